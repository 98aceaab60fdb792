// A new game wipes the store and writes exactly the three game-level keys before the opening loads.
#include "flow/title_scene.h"

#include "core/bool_save_data.h"
#include "core/game_notice.h"
#include "core/ui_calls.h"
#include "language/localization_controller.h"
#include "platform/engine.h"

namespace er {

void TitleSceneManagement::Start() { ShowLanguageObjects(ENObjects, JPObjects, CTObjects, KRObjects); }

void StartNewGame::Start() {
  ReadGameKeys();
  storeSerial_ = Engine::get().prefs().health().serial;
}

void StartNewGame::ReadGameKeys() {
  isInitializeOnce = BoolSaveData::GetBool("isInitializeOnce", false);
  isGoingOnGame = BoolSaveData::GetBool("isGoingOnGame", false);
  // Shown either way; it can be pressed only while a game is under way.
  if (LoadGameButton && LoadGameButton->button)
    LoadGameButton->button->interactable = isInitializeOnce && isGoingOnGame;
}

void StartNewGame::Update() {
  // A saved game that could not be read at start (another program held it) shows up once it can be.
  const unsigned serial = Engine::get().prefs().health().serial;
  if (serial == storeSerial_ || isTapYesButton) return;
  storeSerial_ = serial;
  ReadGameKeys();
}

void StartNewGame::OnClick() {
  // A saved game that could not be read may well exist: a new game would replace it, so the player decides.
  if (!Engine::get().prefs().health().readable && !isTapYesButton) {
    if (GameNotice* notice = GameNotice::Instance()) {
      PlayEffect("TitleUISound");
      notice->AskNewGameOverUnread([this] { TapYesButton(); });
      return;
    }
  }
  if (isInitializeOnce) {
    PlayEffect("TitleUISound");
    ShowConfirmation();
    return;
  }
  if (isTapYesButton) return;
  BeginNewGame();
}

void StartNewGame::TapYesButton() {
  if (isTapYesButton) return;
  BeginNewGame();
}

void StartNewGame::TapNoButton() {
  PlayEffect("TitleCancelSound");
  if (Confirmation) Confirmation->SetActive(false);
}

void StartNewGame::ShowConfirmation() {
  if (Confirmation) Confirmation->SetActive(true);
}

void StartNewGame::BeginNewGame() {
  isTapYesButton = true;
  PlayEffect("TitleUISound");
  SavedStore::DeleteAll();
  BoolSaveData::SetBool("isInitializeOnce", true);
  BoolSaveData::SetBool("isGoingOnGame", true);
  BoolSaveData::SetBool("isFirstGame", true);
  LoadNextScene("OpeningScene");
}

void TitleSceneManagement::Register() {
  TypeBuilder<TitleSceneManagement>("TitleSceneManagement")
      .field("ENObjects", &TitleSceneManagement::ENObjects)
      .field("JPObjects", &TitleSceneManagement::JPObjects)
      .field("CTObjects", &TitleSceneManagement::CTObjects)
      .field("KRObjects", &TitleSceneManagement::KRObjects)
      .done();
}

void StartNewGame::Register() {
  TypeBuilder<StartNewGame> b("StartNewGame");
  AddLoadingFields(b)
      .field("Confirmation", &StartNewGame::Confirmation)
      .field("LoadGameButton", &StartNewGame::LoadGameButton)
      .method("OnClick", &StartNewGame::OnClick)
      .method("TapYesButton", &StartNewGame::TapYesButton)
      .method("TapNoButton", &StartNewGame::TapNoButton)
      .method("ShowConfirmation", &StartNewGame::ShowConfirmation)
      .done();
}

}  // namespace er
