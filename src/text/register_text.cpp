// Registers the typewriter boards, the stage remarks, the paged panel, the opening, the ending and late pictures.
#include "text/register_text.h"

#include "text/ending_management.h"
#include "text/message_game.h"
#include "text/opening_management.h"
#include "text/show_later.h"
#include "text/table_text.h"
#include "text/tap_message_show.h"
#include "text/text_language.h"
#include "text/text_writer.h"
#include "text/text_writer_ending.h"
#include "text/text_writer_opening.h"
#include "text/typewriter.h"

namespace er {
void RegisterTextComponents() {
  UseLanguageCodeForTextTables();
  UIText::Register();
  TableText::Register();
  UITextOpening::Register();
  UITextEnding::Register();
  TextWriter::Register();
  TapMessageShow::Register();
  MessageGame::Register();
  TextWriterOpening::Register();
  OpeningManagement::Register();
  TextWriterEnding::Register();
  EndingManagement::Register();
  ShowLater::Register();
}
}  // namespace er
