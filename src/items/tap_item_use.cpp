// The use rule and the twelve use sequences; each sequence's lines are its steps and waits.
#include "items/tap_item_use.h"

#include "core/bool_save_data.h"
#include "core/camera_manager.h"
#include "core/control_tap_object.h"
#include "core/fade_common_ui.h"
#include "core/sequence_steps.h"
#include "core/ui_calls.h"
#include "items/tap_faucet.h"
#include "platform/engine.h"
#include "platform/tween.h"
#include "text/text_writer.h"

namespace er {

namespace {

void fadeOutUI(float t) {
  if (auto* ui = FadeCommonUI::Instance()) ui->FadeOutUIObjects(t);
}
void fadeInUI(float t) {
  if (auto* ui = FadeCommonUI::Instance()) ui->FadeInUIObjects(t);
}
// Back and forth without end; the sequence later fades the picture out.
void swayY(SceneObject* o, float y, float t) { Tweens::MoveY(o, y, t, Ease::Linear, -1); }
void sway(SceneObject* o, Vec3 p, float t) { Tweens::Move(o, p, t, Ease::Linear, -1); }

// Which sequence a flag plays, and which remark a tap without the item gives.
struct UseEntry {
  const char* flg;
  Routine (TapItemUse::*sequence)();
};
constexpr UseEntry kSequences[] = {
    {"useJougi", &TapItemUse::UseJougi},       {"resetAircon", &TapItemUse::UsePencil},
    {"usePencilKezuri", &TapItemUse::UsePencilKezuri}, {"useGaban", &TapItemUse::UseGaban},
    {"usePrepareKey", &TapItemUse::UsePrepareKey}, {"useHose", &TapItemUse::UseHose},
    {"useFertilizer", &TapItemUse::UseFertilizer}, {"useSponge", &TapItemUse::UseSponge},
    {"useNomiHammer", &TapItemUse::UseNomiHammer}, {"useStatue", &TapItemUse::UseStatue},
    {"useBattery", &TapItemUse::UseBattery},   {"useExitKey", &TapItemUse::UseExitKey},
};

const char* const kPictures[] = {
    "Stage1_5_8_Image_JougiSet1", "Stage1_5_8_Image_JougiSet2", "Stage1_8_3_Image_Pencil1", "Stage1_8_3_Image_Pencil2",
    "Stage1_8_2_Image_Error", "Stage1_8_2_Image_Reset", "Stage1_4_4_Image_Pencil", "Stage1_4_4_Image_WhitePaperSet",
    "Stage1_4_4_Image_WhitePaperPencil", "Stage1_5_18_Image_GabanSet", "Stage1_5_18_Image_Light",
    "Stage1_5_18_Image_DoorOpen", "Stage1_2_12_2", "Stage1_2_12_2_Image_PrepareDoorOpen", "Stage1_5_5_Image_HoseSet",
    "Stage1_8_5_Image_Eiyouzai", "Stage1_8_6_Image_FlowerOpen", "Stage1_5_4_Image_Sponge", "Stage1_5_4_Image_CleanSuido",
    "Stage1_7_10_Image_Nomi1", "Stage1_7_10_Image_Hammer1", "Stage1_7_10_Image_Nomi2", "Stage1_7_10_Image_Hammer2",
    "Stage1_7_10_Image_Statue", "Stage1_6_5_Image_StatueSet", "Stage1_6_8_Image_KeyOpen", "Stage1_6_4_Image_DoorOpen",
    "Stage1_7_5_Image_Battery1", "Stage1_7_5_Image_Battery2", "Stage1_7_5_Image_BatterySet",
    "Stage1_7_6_Image_MaskChange", "Stage1_3_8_2", "Stage1_3_8_3",
};

}  // namespace

void StartStageMessage(const std::string& routineName) {
  if (TextWriter::instance) TextWriter::instance->StartRoutine(routineName);
}

SceneObject* TapItemUse::pic(const char* name) const {
  auto it = pictures.find(name);
  return it == pictures.end() ? nullptr : it->second;
}

void TapItemUse::OnTap() {
  if (!Shown(ItemImage)) {
    std::string message;
    if (Flg == "useExitKey") message = Shown(PrepareKey_Selected) ? "ShowStageMessage_ExitKey" : "";
    else if (Flg == "useWhitePaper") message = "ShowStageMessage_WhitePaper";
    else if (Flg == "useSponge")
      message = BoolSaveData::GetBool("turnOnTheFaucet", false) ? "ShowStageMessage_NoSpongeWithWater" : "ShowStageMessage_NoSponge";
    else if (Flg == "useBattery") message = "ShowStageMessage_Battery";
    else if (Flg == "useNomiHammer") message = "ShowStageMessage_NomiHammer";
    else if (Flg == "resetAircon") message = "ShowStageMessage_Pencil";
    // The blunt pencil held where the sharpened one is wanted: said, rather than ignored.
    else if (Flg == "usePencilKezuri") message = Shown(Pencil_Selected) ? "ShowStageMessage_PencilBlunt" : "";
    // The symbol sheet tapped bare: too dense to read, which is what the ruler is for.
    else if (Flg == "useJougi") message = "ShowStageMessage_Symbols";
    if (!message.empty()) StartStageMessage(message);
    return;
  }
  useItem = true;
  if (!ItemName.empty()) BoolSaveData::SetBool("has" + ItemName, false);
  if (!Flg.empty()) BoolSaveData::SetBool(Flg, true);
  if (!PlaySoundName.empty()) PlayEffect(PlaySoundName);
  Hide(ItemImage);
  bool started = false;
  for (auto& e : kSequences)
    if (Flg == e.flg) {
      StartRoutine((this->*e.sequence)());
      started = true;
      break;
    }
  if (!started) {
    ShowAndHideObjects();
    gameObject().SetActive(false);
  }
  // Not cancelled when the target hides itself: the delayed call belongs to the component.
  if (!OpenPositionName.empty()) Invoke("CameraMove", 0.5);
}

void TapItemUse::ShowAndHideObjects() { ShowAndHide(ShowObjects, HideObjects); }

void TapItemUse::CameraMove() {
  if (auto* cam = CameraManager::Instance()) cam->ChangeCameraPosition(OpenPositionName);
}

void TapItemUse::TakeBack() {
  useItem = false;
  if (!ItemName.empty()) BoolSaveData::SetBool("has" + ItemName, true);
  if (!Flg.empty()) BoolSaveData::SetBool(Flg, false);
  Show(ItemImage);
}

Routine TapItemUse::Opening() {
  ControlTapObject::StartEvent();
  fadeOutUI(0.5f);
  co_await Wait(0.5);
}

Routine TapItemUse::Closing() {
  fadeInUI(0.5f);
  co_await Wait(0.5);
  ShowAndHideObjects();
  ControlTapObject::StopEvent();
}

Routine TapItemUse::UseJougi() {
  co_await Opening();
  co_await Wait(0.5);
  FadeInImage(pic("Stage1_5_8_Image_JougiSet1"), 0.5f);
  PlayEffect("TapeSetSound");
  co_await Wait(1);
  PlayEffect("TapeSetSound");
  FadeOutImage(pic("Stage1_5_8_Image_JougiSet1"), 0.5f);
  FadeInImage(pic("Stage1_5_8_Image_JougiSet2"), 0.5f);
  co_await Wait(1);
  co_await Closing();
}

Routine TapItemUse::UsePencil() {
  useItem = false;  // the pencil stays in the strip, selected
  Show(ItemImage);
  co_await Opening();
  co_await Wait(0.5);
  FadeInImage(pic("Stage1_8_3_Image_Pencil1"), 0.5f);
  co_await Wait(1);
  PlayEffect("TapeSetSound");
  FadeOutImage(pic("Stage1_8_3_Image_Pencil1"), 0.5f);
  FadeInImage(pic("Stage1_8_3_Image_Pencil2"), 0.5f);
  co_await Wait(1);
  ChangeCamera("8_2");
  co_await Wait(1);
  Hide(pic("Stage1_8_2_Image_Error"));
  co_await Wait(0.5);
  Show(pic("Stage1_8_2_Image_Reset"));
  PlayEffect("ResetSound");
  co_await Wait(1);
  co_await Closing();
}

Routine TapItemUse::UsePencilKezuri() {
  co_await Opening();
  co_await Wait(0.5);
  SceneObject* pencil = pic("Stage1_4_4_Image_Pencil");
  FadeInImage(pencil, 0.5f);
  Tweens::MoveX(pencil, 800, 5, Ease::Linear);
  swayY(pencil, -350, 0.1f);
  PlayEffect("EnpitsuSound");
  co_await Wait(3.5);
  FadeOutImage(pic("Stage1_4_4_Image_WhitePaperSet"), 1.5f);
  FadeInImage(pic("Stage1_4_4_Image_WhitePaperPencil"), 1.5f);
  co_await Wait(2);
  FadeOutImage(pencil, 0.5f);
  co_await Wait(0.5);
  co_await Closing();
}

Routine TapItemUse::UseGaban() {
  co_await Opening();
  co_await Wait(0.5);
  Show(pic("Stage1_5_18_Image_GabanSet"));
  Show(pic("Stage1_5_18_Image_Light"));
  PlayEffect("CorrectSound");
  co_await Wait(0.8);
  FadeInImage(pic("Stage1_5_18_Image_DoorOpen"), 0.5f);
  PlayEffect("BoxOpen2Sound");
  co_await Wait(0.5);
  co_await Closing();
}

Routine TapItemUse::UsePrepareKey() {
  co_await Opening();
  PlayEffect("KeyUseSound");
  co_await Wait(0.5);
  Show(pic("Stage1_2_12_2"));
  co_await Wait(0.8);
  FadeInImage(pic("Stage1_2_12_2_Image_PrepareDoorOpen"), 0.5f);
  PlayEffect("DoorOpenSound");
  co_await Wait(1.3);
  ChangeCamera("7_1");
  fadeInUI(0.5f);
  co_await Wait(0.5);
  ShowAndHideObjects();
  ControlTapObject::StopEvent();
}

Routine TapItemUse::UseHose() {
  auto* faucet = TapFaucetObject ? TapFaucetObject->GetComponent<TapFaucet>() : nullptr;
  if (faucet && faucet->isFlowingWater) {
    StartStageMessage("ShowStageMessage_HoseWater");
    TakeBack();
    co_return;
  }
  co_await Opening();
  co_await Wait(0.5);
  FadeInImage(pic("Stage1_5_5_Image_HoseSet"), 0.5f);
  PlayEffect("HundleSetSound");
  co_await Wait(0.5);
  co_await Closing();
}

Routine TapItemUse::UseFertilizer() {
  co_await Opening();
  co_await Wait(0.5);
  Show(pic("Stage1_8_5_Image_Eiyouzai"));
  PlayEffect("BoxOpenSound");
  co_await Wait(0.8);
  ChangeCamera("8_6");
  co_await Wait(0.5);
  FadeInImage(pic("Stage1_8_6_Image_FlowerOpen"), 1);
  PlayEffect("CorrectSound");
  co_await Wait(1.5);
  co_await Closing();
}

Routine TapItemUse::UseSponge() {
  if (!BoolSaveData::GetBool("turnOnTheFaucet", false)) {
    TakeBack();
    StartStageMessage("ShowStageMessage_Sponge");
    co_return;
  }
  co_await Opening();
  co_await Wait(0.5);
  SceneObject* sponge = pic("Stage1_5_4_Image_Sponge");
  FadeInImage(sponge, 0.5f);
  co_await Wait(1);
  Tweens::MoveX(sponge, -350, 5, Ease::Linear);
  swayY(sponge, -170, 0.15f);
  PlayEffect("EnpitsuSound");
  co_await Wait(3);
  FadeInImage(pic("Stage1_5_4_Image_CleanSuido"), 2);
  co_await Wait(2);
  FadeOutImage(sponge, 0.5f);
  co_await Wait(0.5);
  co_await Closing();
}

Routine TapItemUse::UseNomiHammer() {
  if (!BoolSaveData::GetBool("checkStoneStatue", false)) {
    TakeBack();
    StartStageMessage("ShowStageMessage_NomiHammerNoCheck");
    co_return;
  }
  co_await Opening();
  co_await Wait(0.5);
  SceneObject *nomi1 = pic("Stage1_7_10_Image_Nomi1"), *hammer1 = pic("Stage1_7_10_Image_Hammer1");
  SceneObject *nomi2 = pic("Stage1_7_10_Image_Nomi2"), *hammer2 = pic("Stage1_7_10_Image_Hammer2");
  FadeInImage(nomi1, 0.5f);
  co_await Wait(0.5);
  FadeInImage(hammer1, 0.5f);
  co_await Wait(0.8);
  sway(hammer1, {-402, 566, 0}, 0.3f);
  PlayEffect("ChoukokuSound");
  co_await Wait(1.25);
  PlayEffect("ChoukokuSound");
  co_await Wait(1.25);
  FadeOutImage(nomi1, 0.2f);
  FadeOutImage(hammer1, 0.2f);
  co_await Wait(0.5);
  FadeInImage(nomi2, 0.5f);
  co_await Wait(0.5);
  FadeInImage(hammer2, 0.5f);
  co_await Wait(0.8);
  sway(hammer2, {358, 719, 0}, 0.3f);
  PlayEffect("ChoukokuSound");
  co_await Wait(1);
  PlayEffect("ChoukokuSound");
  FadeInImage(pic("Stage1_7_10_Image_Statue"), 1.5f);
  co_await Wait(1.5);
  FadeOutImage(nomi2, 0.2f);
  FadeOutImage(hammer2, 0.2f);
  co_await Wait(0.5);
  co_await Closing();
}

Routine TapItemUse::UseStatue() {
  co_await Opening();
  Show(pic("Stage1_6_5_Image_StatueSet"));
  PlayEffect("ObjectSetSound");
  co_await Wait(0.5);
  ChangeCamera("6_8");
  co_await Wait(0.5);
  FadeInImage(pic("Stage1_6_8_Image_KeyOpen"), 0.5f);
  PlayEffect("KeyUseSound");
  co_await Wait(1);
  ChangeCamera("6_4");
  co_await Wait(0.5);
  FadeInImage(pic("Stage1_6_4_Image_DoorOpen"), 0.5f);
  PlayEffect("BoxOpen4Sound");
  co_await Wait(1);
  co_await Closing();
}

Routine TapItemUse::UseBattery() {
  co_await Opening();
  FadeInImage(pic("Stage1_7_5_Image_Battery1"), 0.5f);
  co_await Wait(0.5);
  FadeOutImage(pic("Stage1_7_5_Image_Battery1"), 0.5f);
  FadeInImage(pic("Stage1_7_5_Image_Battery2"), 0.5f);
  PlayEffect("TapeSetSound");
  co_await Wait(1.5);
  FadeOutImage(pic("Stage1_7_5_Image_Battery2"), 0.25f);
  FadeInImage(pic("Stage1_7_5_Image_BatterySet"), 0.5f);
  co_await Wait(1);
  ChangeCamera("7_6");
  co_await Wait(0.5);
  FadeInImage(pic("Stage1_7_6_Image_MaskChange"), 1.5f);
  PlayEffect("MaskMoveSound");
  co_await Wait(1.5);
  PlayEffect("FadeOutSE");
  co_await Wait(0.5);
  co_await Closing();
}

Routine TapItemUse::UseExitKey() {
  BoolSaveData::SetBool("isClearedStage1", true);
  BoolSaveData::SetBool("isGoingOnGame", false);
  ControlTapObject::StartEvent();
  fadeOutUI(0.5f);
  co_await Wait(0.5);
  Show(pic("Stage1_3_8_2"));
  PlayEffect("KeyUseSound");
  co_await Wait(0.8);
  FadeInImage(pic("Stage1_3_8_3"), 1);
  PlayEffect("DoorOpen3Sound");
  co_await Wait(1.5);
  FadeInImage(InitializePanel, 3);
  co_await Wait(4);
  // The stage ends here: the event is never stopped, the lists are not applied.
  Engine::get().LoadScene("EndingScene");
}

void TapItemUse::Register() {
  auto b = TapTargetType<TapItemUse>("TapItemUse");
  b.field("ItemImage", &TapItemUse::ItemImage)
      .field("ItemName", &TapItemUse::ItemName)
      .field("Flg", &TapItemUse::Flg)
      .field("PlaySoundName", &TapItemUse::PlaySoundName)
      .field("OpenPositionName", &TapItemUse::OpenPositionName)
      .field("HideObjects", &TapItemUse::HideObjects)
      .field("ShowObjects", &TapItemUse::ShowObjects)
      .field("PrepareKey_Selected", &TapItemUse::PrepareKey_Selected)
      .field("Pencil_Selected", &TapItemUse::Pencil_Selected)
      .field("TapFaucetObject", &TapItemUse::TapFaucetObject)
      .field("InitializePanel", &TapItemUse::InitializePanel)
      .method("CameraMove", &TapItemUse::CameraMove)
      .method("ShowAndHideObjects", &TapItemUse::ShowAndHideObjects);
  for (const char* name : kPictures) {
    b.custom(name, "object reference", [name](TapItemUse& t, const nlohmann::json& v, LoadContext& ctx) {
      return fields::setObject(t.pictures[name], v, ctx);
    });
  }
  const std::pair<const char*, Routine (TapItemUse::*)()> routines[] = {
      {"UseJougi", &TapItemUse::UseJougi},         {"UsePencil", &TapItemUse::UsePencil},
      {"UsePencilKezuri", &TapItemUse::UsePencilKezuri}, {"UseGaban", &TapItemUse::UseGaban},
      {"UsePrepareKey", &TapItemUse::UsePrepareKey}, {"UseHose", &TapItemUse::UseHose},
      {"UseFertilizer", &TapItemUse::UseFertilizer}, {"UseSponge", &TapItemUse::UseSponge},
      {"UseNomiHammer", &TapItemUse::UseNomiHammer}, {"UseStatue", &TapItemUse::UseStatue},
      {"UseBattery", &TapItemUse::UseBattery},     {"UseExitKey", &TapItemUse::UseExitKey}};
  for (auto& [n, r] : routines) b.routine(n, r);
  b.done();
}

}  // namespace er
