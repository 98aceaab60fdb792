// The one table of per-lock behaviour: prerequisites, sounds, lengths, press times and opening steps of all 24 locks.
#include "locks/lock_table.h"

#include <algorithm>
#include <array>

namespace er {

namespace {

// The step builders by their short names (er::Wait is the routines' wait, so it is named here on purpose).
using steps::Call, steps::Closing, steps::FadeIn, steps::FadeOut, steps::Hide, steps::MoveX, steps::Opening,
    steps::Save, steps::Scene, steps::Show, steps::Sound, steps::Sway, steps::SwayY, steps::View, steps::Wait;

// Opening middles. Each begins after the common UI fade-out and ends before the common UI fade-in.
constexpr LockStep kChokeBox[] = {
    Wait(0.5), Show("Stage1_1_7_2"), Wait(0.8), FadeIn("Stage1_1_7_2_Image_OpenDrawer"), Sound("BoxOpen5Sound"),
    Wait(0.5)};
// The waits alone come to 1.8 seconds: 0.5 before the close-up object is shown, 0.8 with it still
// closed, and 0.5 on the opened door before the UI returns. The Show and FadeIn strings must match
// fields of the judge that hold the objects, since OpenedObjectFields collects its names from
// these steps.
constexpr LockStep kHangaroShelf[] = {
    Wait(0.5), Show("Stage1_5_19_2"), Wait(0.8), FadeIn("Stage1_5_19_2_Image_DoorOpen"), Sound("BoxOpen4Sound"),
    Wait(0.5)};
constexpr LockStep kPalette[] = {
    Wait(0.5), Show("Stage1_1_12_2"), Wait(0.8), FadeIn("Stage1_1_12_2_Image_OpenPalette"), Sound("BoxOpen2Sound"),
    Wait(0.5)};
constexpr LockStep kHoseShelf[] = {
    Wait(0.5), Show("Stage1_7_7_2"), Wait(0.8), FadeIn("Stage1_7_7_2_Image_HoseDoorOpen"), Sound("BoxOpen5Sound"),
    Wait(0.5)};
constexpr LockStep kCleanLocker[] = {
    Wait(0.5), Show("Stage1_3_7_2"), Wait(0.8), FadeIn("Stage1_3_7_2_Image_OpenLocker"), Sound("BoxOpen4Sound"),
    Wait(0.5)};
// Has no leading wait and neither shows a close-up nor changes the view, so the panel picture
// starts to fade in as soon as the common UI fade-out is done.
constexpr LockStep kCalenderLock[] = {FadeIn("Stage1_7_4_Image_PanelOpen"), Sound("BoxOpen2Sound"), Wait(0.5)};
constexpr LockStep kClothLock[] = {
    Wait(0.5), Show("Stage1_6_14_2"), Wait(1), FadeIn("Stage1_6_14_2_Image_OpenDrawer"), Sound("BoxOpen5Sound"),
    Wait(0.5)};
constexpr LockStep kArtDesk[] = {
    Wait(0.5), Show("Stage1_6_16_2"), Wait(0.8), FadeIn("Stage1_6_16_2_Image_DrawerOpen"), Sound("BoxOpen2Sound"),
    Wait(0.5)};
// Plays in two stages: the NoLock picture stays for 0.8 seconds, then fades out as the OpenBox
// picture fades in, with no Wait between the two so that one replaces the other. The waits add up
// to 2.6 seconds.
constexpr LockStep kJunkBox[] = {Wait(0.5),
                                 Show("Stage1_8_7_2"),
                                 Wait(0.8),
                                 FadeIn("Stage1_8_7_2_Image_NoLock"),
                                 Sound("ObjectSetSound"),
                                 Wait(0.8),
                                 FadeOut("Stage1_8_7_2_Image_NoLock", 0.3),
                                 FadeIn("Stage1_8_7_2_Image_OpenBox"),
                                 Sound("BoxOpen2Sound"),
                                 Wait(0.5)};
// The lock is swapped for its NoLock picture by a Show and a Hide with no Wait between them, and
// only a second later does the close-up appear. Four objects change, so OpenedObjectFields lists
// NoLock, Input, the close-up and OpenDoor, in that order.
constexpr LockStep kBulletinBoard[] = {
    Wait(0.5), Show("Stage1_3_2_Image_NoLock"),       Hide("Stage1_3_2_Input"), Wait(1),  Show("Stage1_3_2_2"),
    Wait(0.8), FadeIn("Stage1_3_2_2_Image_OpenDoor"), Sound("BoxOpen2Sound"),   Wait(0.5)};
// Moves the camera with View instead of showing a close-up object, so only the two pictures count
// as changed objects. NoLock is not faded out again: NoCover comes in one second later while it is
// still on.
constexpr LockStep kPencilSharpener[] = {Wait(0.5),
                                         View("5_13"),
                                         Wait(0.8),
                                         FadeIn("Stage1_5_13_NoLock"),
                                         Sound("BoxOpen2Sound"),
                                         Wait(1),
                                         FadeIn("Stage1_5_13_NoCover"),
                                         Sound("BoxOpenSound"),
                                         Wait(0.5)};
// The lock comes off before the close-up is shown, so the second's wait falls between the two. The
// door then starts to open right after the Show, without the usual pause on the closed picture.
constexpr LockStep kPlasterStatueShelf[] = {Wait(0.5),
                                            FadeIn("Stage1_6_15_Image_NoLock"),
                                            Wait(1),
                                            Show("Stage1_6_15_2"),
                                            FadeIn("Stage1_6_15_2_Image_DoorOpen"),
                                            Sound("BoxOpen2Sound"),
                                            Wait(0.5)};
// The opening is seen on view 4_14, while the button's pressed picture belongs to a 4_19 field, so
// the View step is what brings the result in front of the player.
constexpr LockStep kShowCase[] = {
    Wait(0.5), View("4_14"), Wait(1), FadeIn("Stage1_4_14_Image_TrophyNoCover"), Sound("KakejikuSound"), Wait(0.5)};
constexpr LockStep kKeyBox[] = {
    Wait(0.5), Show("Stage1_2_10_2"), Wait(0.8), FadeIn("Stage1_2_10_2_Image_DoorOpen"), Sound("BoxOpen4Sound"),
    Wait(0.5)};
// The closing wait is 1 second instead of 0.5, which holds the open drawer on screen longer before
// the UI fades back in.
constexpr LockStep kHeartDrawer[] = {
    Wait(0.5), Show("Stage1_1_3_2"), Wait(0.8), FadeIn("Stage1_1_3_2_Image_DrawerOpen"), Sound("BoxOpen5Sound"),
    Wait(1)};
// Here the sound step comes before the picture's fade-in; in the other middles the opening picture
// comes first.
constexpr LockStep kGardeningToolShelf[] = {
    Wait(0.5), Show("Stage1_5_15_2"), Wait(0.8), Sound("BoxOpen5Sound"), FadeIn("Stage1_5_15_2_Image_OpenBox"),
    Wait(1)};
constexpr LockStep kSpongeShelf[] = {
    Wait(0.5), View("5_17"), Wait(0.8), FadeIn("Stage1_5_17_Image_DoorOpen"), Sound("BoxOpen2Sound"), Wait(1)};
constexpr LockStep kPaintBucketLock[] = {
    Wait(0.5), Show("Stage1_7_12_2"), Wait(0.8), FadeIn("Stage1_7_12_2_Image_OpenDrawer"), Sound("BoxOpen5Sound"),
    Wait(1)};
// The balcony door ends by taking the player out onto the balcony before the UI comes back.
constexpr LockStep kBalconyDoor[] = {Wait(0.5),
                                     Show("Stage1_2_11_2"),
                                     Wait(0.8),
                                     FadeIn("Stage1_2_11_2_Image_BalconyDoorOpen"),
                                     Sound("BoxOpen5Sound"),
                                     Wait(1.3),
                                     View("8_1")};
constexpr LockStep kWhitePaperShelf[] = {
    Wait(0.5), Show("Stage1_6_13_2"), Wait(0.8), FadeIn("Stage1_6_13_2_Image_OpenDrawer"), Sound("BoxOpen5Sound"),
    Wait(1)};
// The outdoor unit opens and blows; its long sounds are faded out by the effect player.
constexpr LockStep kOutdoorUnit[] = {Wait(0.5),
                                     View("2_13"),
                                     Wait(1.3),
                                     View("2_14"),
                                     Wait(1.3),
                                     FadeIn("Stage1_2_14_Image_AirconOpen", 1),
                                     Sound("AirconOpenSound"),
                                     Wait(1),
                                     Sound("FadeOutSE"),
                                     Wait(0.5),
                                     FadeIn("Stage1_2_14_Image_AirconBlow", 1),
                                     Sound("AirconSound"),
                                     Wait(3),
                                     Sound("FadeOutSE"),
                                     Wait(0.5)};
// The key is shown turning on its close-up, then the altar's doors open.
constexpr LockStep kAltar[] = {Wait(0.5),
                               View("6_7"),
                               Wait(0.5),
                               FadeIn("Stage1_6_7_Image_KeyOpen"),
                               Sound("KeyUseSound"),
                               Wait(1),
                               View("6_3"),
                               Wait(0.5),
                               FadeIn("Stage1_6_3_Image_Central"),
                               FadeIn("Stage1_6_3_Image_LeftDoorOpen"),
                               FadeIn("Stage1_6_3_Image_RightDoorOpen"),
                               Sound("BoxOpen2Sound"),
                               Wait(0.5)};
constexpr LockStep kAltarBack[] = {
    Wait(0.5), View("6_10"), Wait(0.8), FadeIn("Stage1_6_10_Image_OpenDrawer"), Sound("BoxOpen5Sound"), Wait(0.5)};
// NoLock stays visible under the door picture, as nothing fades it out. The waits add up to 3
// seconds, one of them between removing the lock and opening the door.
constexpr LockStep kStatueArrowShelf[] = {Wait(0.5),
                                          Show("Stage1_7_13_2"),
                                          Wait(0.5),
                                          FadeIn("Stage1_7_13_2_Image_NoLock"),
                                          Sound("TapeSetSound"),
                                          Wait(1),
                                          FadeIn("Stage1_7_13_2_Image_DoorOpen"),
                                          Sound("BoxOpen2Sound"),
                                          Wait(1)};

// The swap locks' answers are part of the game's logic, not of the scene.
constexpr int kAltarOrder[] = {2, 1, 4, 6, 5, 3};
// Read as object numbers from left to right: the lock is in order when x of object 4 < x of 1 < x
// of 3 < x of 2 < x of 5. Each list must hold every number from 1 to its own length once, because
// SwapJudge sizes its positions by the list's length and indexes them with number - 1 without a
// range check.
constexpr int kAltarBackOrder[] = {4, 1, 3, 2, 5};

using K = LockKind;

// A row's place here is its LockIndex, and so its slot in each PerLock. Keep kLockCount equal to
// the number of rows: one row too many does not compile, but one too few leaves a blank row that
// would be registered as a Dial lock with an empty name. Designated initialisers must follow the
// member order of LockRow, and members left out take their defaults, such as no prerequisite or no
// press animation. A NumberEntry length may not exceed 6, the number of position fields and
// display marks.
constexpr std::array<LockRow, kLockCount> kLocks = {{
    {.name = "ChokeBox", .kind = K::Dial, .tapSound = "NormalSwitchSound", .steps = kChokeBox},
    {.name = "HangaroShelf", .kind = K::Dial, .tapSound = "NormalSwitchSound", .steps = kHangaroShelf},
    {.name = "Palette",
     .kind = K::Dial,
     .prerequisite = "usePrepareKey",
     .tapSound = "NormalSwitchSound",
     .steps = kPalette},
    {.name = "HoseShelf",
     .kind = K::Dial,
     .prerequisite = "openPalette",
     .tapSound = "TapeSetSound",
     .steps = kHoseShelf},
    {.name = "CleanLocker",
     .kind = K::Dial,
     .prerequisite = "openChokeBox",
     .tapSound = "NormalSwitch3Sound",
     .steps = kCleanLocker},
    {.name = "CalenderLock", .kind = K::Dial, .tapSound = "NormalSwitchSound", .steps = kCalenderLock},
    {.name = "ClothLock", .kind = K::Dial, .tapSound = "NormalSwitchSound", .steps = kClothLock},
    {.name = "ArtDesk", .kind = K::Dial, .tapSound = "NormalSwitchSound", .steps = kArtDesk},
    {.name = "JunkBox", .kind = K::Dial, .tapSound = "NormalSwitch3Sound", .steps = kJunkBox},
    {.name = "BulletinBoard",
     .kind = K::Dial,
     .prerequisite = "openJunkBox",
     .tapSound = "NormalSwitchSound",
     .steps = kBulletinBoard},
    {.name = "PencilSharpener",
     .kind = K::Dial,
     .prerequisite = "openOutdoorUnit",
     .tapSound = "NormalSwitchSound",
     .steps = kPencilSharpener},
    {.name = "PlasterStatueShelf", .kind = K::Dial, .tapSound = "NormalSwitch2Sound", .steps = kPlasterStatueShelf},

    {.name = "ShowCase",
     .kind = K::ButtonDial,
     .prerequisite = "openPlasterStatueShelf",
     .tapSound = "NormalSwitch5Sound",
     .steps = kShowCase,
     .pressTime = 0.15,
     .buttonType = "PushShowCaseButton",
     .buttonPicture = "Stage1_4_19_Image_ButtonPush",
     .buttonJudgeField = "JudgeShowCaseObject",
     .buttonSound = "NormalSwitch3Sound",
     .judgeOperation = "ButtonPush",
     .judgedAtTap = true},
    {.name = "KeyBox",
     .kind = K::ButtonDial,
     .prerequisite = "useHangaro",
     .tapSound = "NormalSwitch3Sound",
     .steps = kKeyBox,
     .pressTime = 0.15,
     .buttonType = "PushKeyBoxButton",
     .buttonPicture = "ButtonOn",
     .buttonJudgeField = "JudgeKeyBoxObject",
     .buttonSound = "NormalSwitch3Sound",
     .judgeOperation = "KeyBoxJudge",
     .judgedAtTap = false},

    {.name = "HeartDrawer",
     .kind = K::Sequence,
     .prerequisite = "usePencilKezuri",
     .tapSound = "NormalSwitch2Sound",
     .steps = kHeartDrawer,
     .length = 7,
     .pressTime = 0.2},
    {.name = "GardeningToolShelf",
     .kind = K::Sequence,
     .prerequisite = "checkHoseSide",
     .tapSound = "NormalSwitch2Sound",
     .steps = kGardeningToolShelf,
     .length = 12,
     .pressTime = 0.2},
    {.name = "SpongeShelf",
     .kind = K::Sequence,
     .prerequisite = "useFertilizer",
     .tapSound = "NormalSwitch2Sound",
     .steps = kSpongeShelf,
     .length = 5,
     .pressTime = 0.2,
     .takenItemFlag = "getSponge",
     .takenItemField = "Stage1_5_17_ItemGet_Sponge"},
    {.name = "PaintBucketLock",
     .kind = K::Sequence,
     .prerequisite = "useSponge",
     .tapSound = "NormalSwitch2Sound",
     .steps = kPaintBucketLock,
     .length = 6,
     .pressTime = 0.2},
    {.name = "BalconyDoor",
     .kind = K::Sequence,
     .prerequisite = "useJougi",
     .tapSound = "NormalSwitch3Sound",
     .steps = kBalconyDoor,
     .length = 8,
     .pressTime = 0.15},

    {.name = "WhitePaperShelf",
     .kind = K::NumberEntry,
     .prerequisite = "openShowCase",
     .tapSound = "NormalSwitch3Sound",
     .steps = kWhitePaperShelf,
     .length = 6,
     .digitField = "ButtonDiv"},
    {.name = "OutdoorUnit",
     .kind = K::NumberEntry,
     .prerequisite = "openBulletinBoard",
     .tapSound = "NormalSwitch3Sound",
     .steps = kOutdoorUnit,
     .length = 4,
     .pressTime = 0.15,
     .digitField = "UnitButtonNum",
     .entryFlag = "resetAircon",
     .entryCap = 4,
     .correctMove = "CameraMove",
     .openRoutine = "OpenTheSafe"},

    {.name = "Altar",
     .kind = K::Swap,
     .prerequisite = "usePrepareKey",
     .tapSound = "ObjectMoveSound",
     .steps = kAltar,
     .numberField = "BookNumber",
     .order = kAltarOrder},
    {.name = "AltarBack",
     .kind = K::Swap,
     .prerequisite = "openStatueArrowShelf",
     .tapSound = "ObjectSetSound",
     .steps = kAltarBack,
     .numberField = "MotifNumber",
     .order = kAltarBackOrder},

    {.name = "StatueArrowShelf",
     .kind = K::ArrowRoute,
     .prerequisite = "useBattery",
     .tapSound = "NormalSwitch5Sound",
     .steps = kStatueArrowShelf},
}};

}  // namespace

// The span views the static table, so it and pointers to its rows stay valid for the whole run;
// components can keep a row pointer without owning it.
std::span<const LockRow> Locks() { return kLocks; }

// Linear search for an exact, case-sensitive name: "Altar" does not find "AltarBack". An unknown
// name gives null, so callers must check before using the result.
const LockRow* FindLock(std::string_view name) {
  // The loop variable has to be a reference: with a copy, the returned pointer would dangle and
  // LockIndex could not work from it.
  for (const LockRow& s : kLocks)
    if (s.name == name) return &s;
  return nullptr;
}

// Gets the index by pointer subtraction, so the row must be the table's own element, as obtained
// from Locks or FindLock. A copied LockRow would give a meaningless index, which PerLock then uses
// unchecked. For the Palette row the result is 2.
std::size_t LockIndex(const LockRow& row) { return static_cast<std::size_t>(&row - kLocks.data()); }

// The name is converted to std::string first because a string literal and a string_view cannot be
// joined with +.
std::string InputTypeName(const LockRow& row) { return "Input" + std::string(row.name); }
std::string JudgeTypeName(const LockRow& row) { return "Judge" + std::string(row.name); }

// Looks only at the last letter of the lock's name, which is x for ChokeBox, JunkBox and KeyBox.
// These results have to equal the scene's field names, so the plain "s" must not be corrected to
// proper English plurals.
std::string InputListField(const LockRow& row) {
  // "Box" takes "es" (InputChokeBoxes); every other name a plain "s" (InputHoseShelfs).
  return InputTypeName(row) + (row.name.ends_with('x') ? "es" : "s");
}

// For SpongeShelf the steps give only Stage1_5_17_Image_DoorOpen, as its View step names no
// object, and the pick-up Stage1_5_17_ItemGet_Sponge is then added at the end.
std::vector<std::string> OpenedObjectFields(const LockRow& row) {
  std::vector<std::string> out = ObjectFields(row.steps);
  // The pick-up is not part of the opening steps, so it has to be added here. The search keeps a
  // field that a step already names from being listed twice.
  if (!row.takenItemField.empty() && std::find(out.begin(), out.end(), row.takenItemField) == out.end())
    out.emplace_back(row.takenItemField);
  return out;
}

// Positions count from 0, so 0 gives "FirstObject" and 5 gives "SixthObject". Anything outside 0
// to 5, negatives included, gives an empty view instead of an error.
std::string_view PositionField(int position) {
  static constexpr std::string_view names[] = {"FirstObject",  "SecondObject", "ThirdObject",
                                               "FourthObject", "FifthObject",  "SixthObject"};
  // The 6 must stay equal to the size of names. The range is tested before indexing, and the
  // result may outlive the call because it views string literals.
  return position >= 0 && position < 6 ? names[position] : std::string_view{};
}

}  // namespace er
