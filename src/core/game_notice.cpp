// Store problems are polled each frame like everything else; each kind is told once, one notice at a time.
#include "core/game_notice.h"

#include "core/control_tap_object.h"
#include "core/ui_calls.h"
#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/singleton.h"
#include "platform/text_table.h"

namespace er {

// Damaged and NotAFile have a fixed key, while NewerVersion depends on `readable`. The other
// reasons fall to the default, where a failed read outranks a failed write: with both flags false
// the key is StoreCannotRead. An empty key means there is nothing to tell.
std::string GameNotice::KeyFor(const StoreHealth& h) {
  using R = StoreHealth::Reason;
  switch (h.reason) {
    case R::None: return "";
    case R::Damaged: return "StoreDamaged";
    case R::NewerVersion: return h.readable ? "StoreNewerVersion" : "StoreNewerVersionUnreadable";
    case R::NotAFile: return "StoreNotAFile";
    default: return !h.readable ? "StoreCannotRead" : !h.writable ? "StoreCannotSave" : "";
  }
}

// Reasons that have a message key of their own, such as Damaged, fall to the default and get no
// second line.
std::string GameNotice::ReasonKeyFor(const StoreHealth& h) {
  using R = StoreHealth::Reason;
  switch (h.reason) {
    case R::Locked: return "ReasonLocked";
    case R::DiskFull: return "ReasonDiskFull";
    case R::ReadOnly: return "ReasonReadOnly";
    case R::IoError: return "ReasonDiskError";
    default: return "";
  }
}

namespace {
// The words of a button are the label of its first child that has one.
void setWords(SceneObject* button, const std::string& words) {
  if (!button) return;
  for (auto& child : button->children())
    if (child->label) {
      child->label->text = words;
      return;
    }
}
}  // namespace

void GameNotice::Awake() { ClaimSingleton(instance, this, true); }

void GameNotice::OnDestroy() { ReleaseSingleton(instance, this); }

void GameNotice::Update() {
  // A holder that did not become the instance must not track the store or open a panel of its own.
  if (instance != this) return;
  Engine& e = Engine::get();
  const StoreHealth& h = e.prefs().health();
  if (h.serial != seenSerial_) {
    seenSerial_ = h.serial;
    const std::string key = KeyFor(h);
    // told_ holds message keys without their reasons. On a readable store, a failed save with
    // DiskFull and a later one with ReadOnly both give StoreCannotSave, so the second is neither
    // logged nor queued.
    if (!key.empty() && told_.insert(key).second) {
      Debug::Log("store: " + key + " (" + h.detail + ")");
      queue_.push_back({key, ReasonKeyFor(h), Answer::Ok});
    }
  }
  // Failed loads bypass told_, so a later failure is told again. Several failures between two
  // frames give one notice, since only a change of the counter is seen.
  if (e.sceneFailures() != seenFailures_) {
    seenFailures_ = e.sceneFailures();
    queue_.push_back({"SceneLoadFailed", "", Answer::Title});
  }
  if (!showing_ && !queue_.empty()) {
    // Copied, because pop_front destroys the element in the queue.
    Notice n = queue_.front();
    queue_.pop_front();
    show(n);
  }
}

void GameNotice::AskNewGameOverUnread(std::function<void()> yes) {
  // Stored at once even if the question has to wait in the queue; close() leaves yes_ alone, so
  // the callback survives the notice in front of it.
  yes_ = std::move(yes);
  const Notice n{"NewGameOverUnread", ReasonKeyFor(Engine::get().prefs().health()), Answer::YesNo};
  // The question comes before any notice still waiting: it answers the tap just made.
  if (showing_) queue_.push_front(n);
  else show(n);
}

void GameNotice::show(const Notice& n) {
  shown_ = n;
  showing_ = true;
  ShowObject(Panel, true);
  ShowObject(OkButton, n.answer == Answer::Ok);
  ShowObject(TitleButton, n.answer == Answer::Title);
  ShowObject(YesButton, n.answer == Answer::YesNo);
  ShowObject(NoButton, n.answer == Answer::YesNo);
  // Gated targets of the stage stay still while the player reads.
  if (!ControlTapObject::isOpenUI) {
    // tookGate_ records that this panel set the flag itself, so close() does not clear a flag that
    // was already set before the notice appeared.
    ControlTapObject::isOpenUI = true;
    tookGate_ = true;
  }
  if (Message && Message->label) Message->label->text.clear();
  TextTable::Fetch(*this, TableName, [this, key = n.key, reason = n.reasonKey](const TextTable& table) {
    // Drops a table that arrives after its notice was closed or replaced by one with another key.
    if (!showing_ || shown_.key != key || !Message || !Message->label) return;
    std::string text = table.GetEntry(key);
    if (!reason.empty()) text += "\n\n" + table.GetEntry(reason);
    Message->label->text = text;
    setWords(OkButton, table.GetEntry("ButtonOk"));
    setWords(TitleButton, table.GetEntry("ButtonTitle"));
  });
}

void GameNotice::close() {
  showing_ = false;
  shown_ = {};
  ShowObject(Panel, false);
  if (tookGate_) ControlTapObject::isOpenUI = false;
  tookGate_ = false;
}

void GameNotice::TapOk() {
  PlayEffect("GameUISound");
  close();
}

void GameNotice::TapTitle() {
  PlayEffect("GameUISound");
  close();
  Engine::get().LoadScene("TitleScene");
}

void GameNotice::TapYes() {
  // The callback is moved out and the panel closed before it runs, so a callback that asks a new
  // question does not have its yes_ or its panel undone here.
  auto yes = std::move(yes_);
  yes_ = nullptr;
  close();
  if (yes) yes();
}

void GameNotice::TapNo() {
  PlayEffect("TitleCancelSound");
  // The refused action is forgotten, so no later yes can run it.
  yes_ = nullptr;
  close();
}

void GameNotice::Register() {
  TypeBuilder<GameNotice>("GameNotice")
      .field("Panel", &GameNotice::Panel)
      .field("Message", &GameNotice::Message)
      .field("OkButton", &GameNotice::OkButton)
      .field("TitleButton", &GameNotice::TitleButton)
      .field("YesButton", &GameNotice::YesButton)
      .field("NoButton", &GameNotice::NoButton)
      .field("TableName", &GameNotice::TableName)
      .method("TapOk", &GameNotice::TapOk)
      .method("TapTitle", &GameNotice::TapTitle)
      .method("TapYes", &GameNotice::TapYes)
      .method("TapNo", &GameNotice::TapNo)
      .done();
}

}  // namespace er
