// The one list of the game folders' registration entry points.
#include "game/register_game.h"

#include "ads/register_ads.h"
#include "core/register_core.h"
#include "flow/register_flow.h"
#include "hints/register_hints.h"
#include "items/register_items.h"
#include "language/register_language.h"
#include "locks/register_locks.h"
#include "menus/register_menus.h"
#include "platform/register_platform.h"
#include "sound/register_sound.h"
#include "text/register_text.h"

namespace er {
// Calls the folders' registration functions in a fixed order, platform first and flow last. The
// static flag is set before the first of them, so a repeated or nested call returns at once and no
// list runs twice. A new folder needs its call here.
void RegisterGame() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterPlatformComponents();
  RegisterSoundComponents();
  RegisterLanguageComponents();
  RegisterCoreComponents();
  RegisterTextComponents();
  RegisterAdsComponents();
  RegisterItemsComponents();
  RegisterLocksComponents();
  RegisterHintsComponents();
  RegisterMenusComponents();
  RegisterFlowComponents();
}
}  // namespace er
