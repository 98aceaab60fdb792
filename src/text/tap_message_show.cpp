// Maps the hot spot's table key to its remark routine on the live writer; other keys do nothing.
#include "text/tap_message_show.h"

#include "text/text_writer.h"

namespace er {

void TapMessageShow::OnTap() {
  TapCollider::OnTap();
  const Remark* r = TextWriter::HotSpotRemark(MessageOverview);
  if (r && TextWriter::instance) TextWriter::instance->StartRoutine(r->routine);
}

void TapMessageShow::Register() {
  TapTargetType<TapMessageShow>("TapMessageShow").field("MessageOverview", &TapMessageShow::MessageOverview).done();
}

}  // namespace er
