// The names of the game's sound effects, in the order of the effect player's clip fields.
#pragma once

#include <array>
#include <string_view>

namespace er {

// Position links each name to its clip: PlaySE sizes its clip array from this table, registers
// entry i as the scene field for clips[i] and searches it in PlaySound. Reordering is harmless to
// scene data, which goes by name. The count must grow with the list, since extra names do not
// compile and missing ones become empty names.
inline constexpr std::array<std::string_view, 43> kSoundEffectNames = {
    "TitleUISound",       "TitleCancelSound",   "GameUISound",     "MoveSound",          "MessageSound",
    "MessageTapSound",    "ItemGetSound",       "JoinSound",       "CorrectSound",       "AirconOpenSound",
    "AirconSound",        "DoorNotOpenSound",   "AppearSound",     "MaskMoveSound",      "ResetSound",
    "HundleSetSound",     "DoorOpenSound",      "DoorOpen3Sound",  "CancelSound",        "ChoukokuSound",
    "WhitePaperSound",    "NormalSwitch4Sound", "BoxOpen3Sound",   "DoorOpen2Sound",     "EnpitsuKezuriSound",
    "FallItemSound",      "HoukiSound",         "EnpitsuSound",    "TapFaucetOnceSound", "TapFaucetSound",
    "TapeSetSound",       "KakejikuSound",      "KeyUseSound",     "NormalSwitchSound",  "NormalSwitch2Sound",
    "NormalSwitch3Sound", "NormalSwitch5Sound", "BoxOpenSound",    "BoxOpen2Sound",      "BoxOpen4Sound",
    "BoxOpen5Sound",      "ObjectSetSound",     "ObjectMoveSound",
};

}  // namespace er
