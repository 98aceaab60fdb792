// The tables of item actions: remarks, conditions and steps of the twelve uses, the two trades and the faucet.
#include "items/item_use_table.h"

#include <algorithm>

namespace er {

namespace {

// The step builders by their short names (er::Wait is the routines' wait, so it is named here on purpose).
using steps::Call, steps::Closing, steps::FadeIn, steps::FadeOut, steps::Hide, steps::Lists, steps::MoveX,
    steps::Opening, steps::Save, steps::Scene, steps::Show, steps::Sound, steps::StopEvent, steps::Sway, steps::SwayY,
    steps::UiIn, steps::View, steps::Wait;

// The ruler is laid down in two pictures, each with its own sound and a second to be seen. The
// first fades out over 0.5 while the second fades in, with no Wait between them. The listed waits
// add up to 0.5 + 1 + 1 = 2.5 seconds; changing one shifts everything after it. The object names
// matter beyond this list, because ItemUsePictureFields collects them from the steps.
constexpr SequenceStep kJougi[] = {Opening(),
                                   Wait(0.5),
                                   FadeIn("Stage1_5_8_Image_JougiSet1"),
                                   Sound("TapeSetSound"),
                                   Wait(1),
                                   Sound("TapeSetSound"),
                                   FadeOut("Stage1_5_8_Image_JougiSet1", 0.5),
                                   FadeIn("Stage1_5_8_Image_JougiSet2"),
                                   Wait(1),
                                   Closing()};
// The pencil resets the air conditioner's panel and stays in the strip, selected.
constexpr SequenceStep kPencil[] = {Call("KeepItem"),
                                    Opening(),
                                    Wait(0.5),
                                    FadeIn("Stage1_8_3_Image_Pencil1"),
                                    Wait(1),
                                    Sound("TapeSetSound"),
                                    FadeOut("Stage1_8_3_Image_Pencil1", 0.5),
                                    FadeIn("Stage1_8_3_Image_Pencil2"),
                                    Wait(1),
                                    View("8_2"),
                                    Wait(1),
                                    Hide("Stage1_8_2_Image_Error"),
                                    Wait(0.5),
                                    Show("Stage1_8_2_Image_Reset"),
                                    Sound("ResetSound"),
                                    Wait(1),
                                    Closing()};
// The sharpened pencil scribbles over the white paper: it slides right once while shaking up and down.
constexpr SequenceStep kPencilKezuri[] = {Opening(),
                                          Wait(0.5),
                                          FadeIn("Stage1_4_4_Image_Pencil"),
                                          MoveX("Stage1_4_4_Image_Pencil", 800, 5),
                                          SwayY("Stage1_4_4_Image_Pencil", -350, 0.1),
                                          Sound("EnpitsuSound"),
                                          Wait(3.5),
                                          FadeOut("Stage1_4_4_Image_WhitePaperSet", 1.5),
                                          FadeIn("Stage1_4_4_Image_WhitePaperPencil", 1.5),
                                          Wait(2),
                                          FadeOut("Stage1_4_4_Image_Pencil", 0.5),
                                          Wait(0.5),
                                          Closing()};
constexpr SequenceStep kGaban[] = {Opening(),
                                   Wait(0.5),
                                   Show("Stage1_5_18_Image_GabanSet"),
                                   Show("Stage1_5_18_Image_Light"),
                                   Sound("CorrectSound"),
                                   Wait(0.8),
                                   FadeIn("Stage1_5_18_Image_DoorOpen"),
                                   Sound("BoxOpen2Sound"),
                                   Wait(0.5),
                                   Closing()};
// The door behind opens onto room 7, and the player is taken there before the UI comes back.
constexpr SequenceStep kPrepareKey[] = {Opening(),
                                        Sound("KeyUseSound"),
                                        Wait(0.5),
                                        Show("Stage1_2_12_2"),
                                        Wait(0.8),
                                        FadeIn("Stage1_2_12_2_Image_PrepareDoorOpen"),
                                        Sound("DoorOpenSound"),
                                        Wait(1.3),
                                        View("7_1"),
                                        Closing()};
// There is no View step, so the sequence does not change the view itself. The condition for
// fitting the hose is not checked in the steps: it stands in the useHose row as StillWater, with
// the remark for a refusal. The water is shown separately by kFaucetRun, which works on pictures
// of the next view.
constexpr SequenceStep kHose[] = {Opening(), Wait(0.5), FadeIn("Stage1_5_5_Image_HoseSet"), Sound("HundleSetSound"),
                                  Wait(0.5), Closing()};
// The nutrient goes in on one view and its effect shows on another, so View must come before the
// flower's FadeIn; the other way round the flower would begin to open out of sight. The flower
// takes 1 second to fade in and the following Wait is 1.5, which leaves half a second with the
// flower fully open before Closing.
constexpr SequenceStep kFertilizer[] = {
    Opening(),   Wait(0.5), Show("Stage1_8_5_Image_Eiyouzai"),        Sound("BoxOpenSound"), Wait(0.8),
    View("8_6"), Wait(0.5), FadeIn("Stage1_8_6_Image_FlowerOpen", 1), Sound("CorrectSound"), Wait(1.5),
    Closing()};
// The wet sponge scrubs the drinking fountain: one slide left while shaking up and down.
constexpr SequenceStep kSponge[] = {Opening(),
                                    Wait(0.5),
                                    FadeIn("Stage1_5_4_Image_Sponge"),
                                    Wait(1),
                                    MoveX("Stage1_5_4_Image_Sponge", -350, 5),
                                    SwayY("Stage1_5_4_Image_Sponge", -170, 0.15),
                                    Sound("EnpitsuSound"),
                                    Wait(3),
                                    FadeIn("Stage1_5_4_Image_CleanSuido", 2),
                                    Wait(2),
                                    FadeOut("Stage1_5_4_Image_Sponge", 0.5),
                                    Wait(0.5),
                                    Closing()};
// Chisel and hammer carve the stone in two strokes of two blows each; the statue shows with the last blow.
constexpr SequenceStep kNomiHammer[] = {Opening(),
                                        Wait(0.5),
                                        FadeIn("Stage1_7_10_Image_Nomi1"),
                                        Wait(0.5),
                                        FadeIn("Stage1_7_10_Image_Hammer1"),
                                        Wait(0.8),
                                        Sway("Stage1_7_10_Image_Hammer1", -402, 566, 0.3),
                                        Sound("ChoukokuSound"),
                                        Wait(1.25),
                                        Sound("ChoukokuSound"),
                                        Wait(1.25),
                                        FadeOut("Stage1_7_10_Image_Nomi1", 0.2),
                                        FadeOut("Stage1_7_10_Image_Hammer1", 0.2),
                                        Wait(0.5),
                                        FadeIn("Stage1_7_10_Image_Nomi2"),
                                        Wait(0.5),
                                        FadeIn("Stage1_7_10_Image_Hammer2"),
                                        Wait(0.8),
                                        Sway("Stage1_7_10_Image_Hammer2", 358, 719, 0.3),
                                        Sound("ChoukokuSound"),
                                        Wait(1),
                                        Sound("ChoukokuSound"),
                                        FadeIn("Stage1_7_10_Image_Statue", 1.5),
                                        Wait(1.5),
                                        FadeOut("Stage1_7_10_Image_Nomi2", 0.2),
                                        FadeOut("Stage1_7_10_Image_Hammer2", 0.2),
                                        Wait(0.5),
                                        Closing()};
// The statue on its stand turns a key in the altar's close-up, which opens a door of room 6.
constexpr SequenceStep kStatue[] = {
    Opening(), Show("Stage1_6_5_Image_StatueSet"),  Sound("ObjectSetSound"), Wait(0.5), View("6_8"),
    Wait(0.5), FadeIn("Stage1_6_8_Image_KeyOpen"),  Sound("KeyUseSound"),    Wait(1),   View("6_4"),
    Wait(0.5), FadeIn("Stage1_6_4_Image_DoorOpen"), Sound("BoxOpen4Sound"),  Wait(1),   Closing()};
// The battery goes through three pictures: the first two fade out as their successor fades in, and
// BatterySet stays. Only then does the view change to 7_6, where the mask changes. The mask's fade
// and the Wait after its sound are both 1.5 seconds, so the FadeOutSE step comes when the new mask
// is fully in; lengthen one and the other has to follow. The listed waits add up to 5.5 seconds.
constexpr SequenceStep kBattery[] = {Opening(),
                                     FadeIn("Stage1_7_5_Image_Battery1"),
                                     Wait(0.5),
                                     FadeOut("Stage1_7_5_Image_Battery1", 0.5),
                                     FadeIn("Stage1_7_5_Image_Battery2"),
                                     Sound("TapeSetSound"),
                                     Wait(1.5),
                                     FadeOut("Stage1_7_5_Image_Battery2", 0.25),
                                     FadeIn("Stage1_7_5_Image_BatterySet"),
                                     Wait(1),
                                     View("7_6"),
                                     Wait(0.5),
                                     FadeIn("Stage1_7_6_Image_MaskChange", 1.5),
                                     Sound("MaskMoveSound"),
                                     Wait(1.5),
                                     Sound("FadeOutSE"),
                                     Wait(0.5),
                                     Closing()};
// The stage is cleared before the door opens; the stage ends here, so the event is never stopped and the
// lists are not applied.
constexpr SequenceStep kExitKey[] = {Save("isClearedStage1", true),
                                     Save("isGoingOnGame", false),
                                     Opening(),
                                     Show("Stage1_3_8_2"),
                                     Sound("KeyUseSound"),
                                     Wait(0.8),
                                     FadeIn("Stage1_3_8_3", 1),
                                     Sound("DoorOpen3Sound"),
                                     Wait(1.5),
                                     FadeIn("InitializePanel", 3),
                                     Wait(4),
                                     Scene("EndingScene")};

// The broom knocks the ruler off the tall cupboard: it sweeps back and forth, the ruler slides in three
// pictures and falls. The exchange is saved first, and the gate opens before the lists apply.
constexpr SequenceStep kHouki[] = {Call("SaveExchange"),
                                   Opening(),
                                   Wait(0.5),
                                   FadeIn("Stage1_1_8_Image_Houki"),
                                   Wait(1),
                                   Sway("Stage1_1_8_Image_Houki", -341, -280, 0.7),
                                   Sound("HoukiSound"),
                                   Wait(2.8),
                                   Sound("FadeOutSE"),
                                   Wait(0.5),
                                   FadeOut("Stage1_1_8_Image_Houki", 0.3),
                                   FadeIn("Stage1_1_8_Image_NoJougi", 0.3),
                                   FadeIn("Stage1_1_8_Image_Jougi1", 0.3),
                                   Wait(0.6),
                                   FadeOut("Stage1_1_8_Image_Jougi1", 0.3),
                                   FadeIn("Stage1_1_8_Image_Jougi2", 0.3),
                                   Wait(0.6),
                                   FadeOut("Stage1_1_8_Image_Jougi2", 0.3),
                                   FadeIn("Stage1_1_8_Image_Jougi3", 0.3),
                                   Wait(0.6),
                                   FadeOut("Stage1_1_8_Image_Jougi3", 0.3),
                                   Wait(0.5),
                                   Sound("FallItemSound"),
                                   Wait(1),
                                   Call("HandOver"),
                                   UiIn(0.5),
                                   Wait(0.5),
                                   StopEvent(),
                                   Lists()};
// A trade like kHouki, with the same frame: SaveExchange comes before the animation and HandOver
// after it. The steps at the end take the place of Closing. The Wait of 0.5 matches UiIn(0.5), so
// the UI is back before StopEvent ends the event, and the lists apply last. The two seconds after
// the sharpening sound let it run before the pencil fades out. A change to the ending should be
// made in both trades, or they will behave differently.
constexpr SequenceStep kPencilSharpening[] = {Call("SaveExchange"),
                                              Opening(),
                                              Wait(0.5),
                                              FadeIn("Stage1_5_13_Image_PencilSet"),
                                              Wait(0.8),
                                              Sound("EnpitsuKezuriSound"),
                                              Wait(2),
                                              FadeOut("Stage1_5_13_Image_PencilSet", 0.5),
                                              Sound("FadeOutSE"),
                                              Wait(0.5),
                                              Call("HandOver"),
                                              UiIn(0.5),
                                              Wait(0.5),
                                              StopEvent(),
                                              Lists()};
// Water runs through the fitted hose into the basin of the next view.
constexpr SequenceStep kFaucetRun[] = {Opening(),
                                       Sound("TapFaucetSound"),
                                       Wait(0.5),
                                       View("5_4"),
                                       Wait(0.8),
                                       FadeOut("Stage1_5_4_Image_HoseSet", 1),
                                       FadeIn("Stage1_5_4_Image_HoseSetWater", 1.5),
                                       Wait(2),
                                       Sound("FadeOutSE"),
                                       Wait(0.5),
                                       Closing()};

// These two rows are reached only through UseAndGets and FindUseAndGet, so code walking ItemUses
// never meets them. The flag is the key, not the sequence name: "UsePencil" is the sequence both
// of usePencil here and of resetAircon in kUses. Houki has a remark and the pencil has none, so
// that field keeps its default.
constexpr ItemUseRow kUseAndGets[] = {
    {.flag = "useHouki", .sequence = "UseHouki", .remark = "ShowStageMessage_Houki", .steps = kHouki},
    {.flag = "usePencil", .sequence = "UsePencil", .steps = kPencilSharpening},
};

using N = UseNeed;

// Each row ties a flag to its remark, condition and steps; a field that is not named keeps its
// default. The designated names must follow the order in which ItemUseRow declares them, or the
// table does not compile. In the sponge's row one saved flag, turnOnTheFaucet, serves both as the
// condition of use and as the choice between two remarks, so both change together once the water
// runs. Flags must stay unique, because a lookup stops at the first match.
constexpr ItemUseRow kUses[] = {
    // The symbol sheet tapped bare: too dense to read, which is what the ruler is for.
    {.flag = "useJougi", .sequence = "UseJougi", .remark = "ShowStageMessage_Symbols", .steps = kJougi},
    {.flag = "resetAircon", .sequence = "UsePencil", .remark = "ShowStageMessage_Pencil", .steps = kPencil},
    // The blunt pencil held where the sharpened one is wanted: said, rather than ignored.
    {.flag = "usePencilKezuri",
     .sequence = "UsePencilKezuri",
     .remark = "ShowStageMessage_PencilBlunt",
     .remarkOnlyIfShown = "Pencil_Selected",
     .steps = kPencilKezuri},
    {.flag = "useGaban", .sequence = "UseGaban", .steps = kGaban},
    {.flag = "usePrepareKey", .sequence = "UsePrepareKey", .steps = kPrepareKey},
    {.flag = "useHose",
     .sequence = "UseHose",
     .needs = N::StillWater,
     .refusal = "ShowStageMessage_HoseWater",
     .steps = kHose},
    {.flag = "useFertilizer", .sequence = "UseFertilizer", .steps = kFertilizer},
    {.flag = "useSponge",
     .sequence = "UseSponge",
     .remark = "ShowStageMessage_NoSponge",
     .remarkFlag = "turnOnTheFaucet",
     .remarkWithFlag = "ShowStageMessage_NoSpongeWithWater",
     .needs = N::SavedFlag,
     .needsFlag = "turnOnTheFaucet",
     .refusal = "ShowStageMessage_Sponge",
     .steps = kSponge},
    {.flag = "useNomiHammer",
     .sequence = "UseNomiHammer",
     .remark = "ShowStageMessage_NomiHammer",
     .needs = N::SavedFlag,
     .needsFlag = "checkStoneStatue",
     .refusal = "ShowStageMessage_NomiHammerNoCheck",
     .steps = kNomiHammer},
    {.flag = "useStatue", .sequence = "UseStatue", .steps = kStatue},
    {.flag = "useBattery", .sequence = "UseBattery", .remark = "ShowStageMessage_Battery", .steps = kBattery},
    {.flag = "useExitKey",
     .sequence = "UseExitKey",
     .remark = "ShowStageMessage_ExitKey",
     .remarkOnlyIfShown = "PrepareKey_Selected",
     .steps = kExitKey},
    // The white paper is used at once; only its remark is particular.
    {.flag = "useWhitePaper", .remark = "ShowStageMessage_WhitePaper"},
};

// A linear search by exact, case-sensitive flag. The result points into one of the constant tables
// above, so it stays valid for the whole run and must not be freed.
const ItemUseRow* FindRow(std::span<const ItemUseRow> rows, std::string_view flag) {
  // The reference matters: with a copy as loop variable, the returned address would be that of a
  // local that is gone on return.
  for (const ItemUseRow& r : rows)
    if (r.flag == flag) return &r;
  // Null means that the flag has no row in this table, which callers have to check before reading
  // the result.
  return nullptr;
}

}  // namespace

// A view of the table itself, in table order; nothing is copied, and the rows live as long as the
// program.
std::span<const ItemUseRow> ItemUses() { return kUses; }
// Searches the plain uses only. "useHouki" and "usePencil" give null here, because they are
// trades.
const ItemUseRow* FindItemUse(std::string_view flag) { return FindRow(kUses, flag); }
std::span<const ItemUseRow> UseAndGets() { return kUseAndGets; }
// The counterpart for trades: "usePencil" gives the sharpening row, while "resetAircon" gives
// null.
const ItemUseRow* FindUseAndGet(std::string_view flag) { return FindRow(kUseAndGets, flag); }
// The faucet has steps but no row, so neither lookup finds it and its pictures are not part of
// ItemUsePictureFields.
std::span<const SequenceStep> FaucetRun() { return kFaucetRun; }

// Gathers the object names used by the steps of all plain uses, in order of first appearance and
// each once. JougiSet1, for example, is faded in and later faded out by kJougi but is listed a
// single time. Adding a step with a new object name therefore extends this list without any
// further edit.
std::vector<std::string> ItemUsePictureFields() {
  std::vector<std::string> out;
  // Only kUses is walked, so the objects of the trades have to be provided elsewhere. The white
  // paper's row has no steps and adds nothing. Each name is compared before it is moved into the
  // result and is not read afterwards.
  for (const ItemUseRow& r : kUses)
    for (std::string& f : ObjectFields(r.steps))
      if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(std::move(f));
  return out;
}

// Derived from the steps instead of a field of its own, so the answer cannot drift from what the
// sequence does. Among the rows here it is true for useExitKey alone, whose last step loads
// EndingScene. A row without steps gives false.
bool EndsStage(const ItemUseRow& row) {
  // Only the kind of step counts, not its place in the sequence or the scene it names.
  return std::any_of(row.steps.begin(), row.steps.end(),
                     [](const SequenceStep& s) { return s.op == SequenceStep::Op::Scene; });
}

}  // namespace er
