// View moves are instant and refused while an event runs; the cursors follow the view's moves.
#include "core/camera_manager.h"

#include "core/control_tap_object.h"
#include "core/tap_collider.h"
#include "platform/art_ahead.h"
#include "platform/engine.h"
#include "platform/registry.h"
#include "platform/singleton.h"

namespace er {

// The view table must be filled before Start runs, because showing the first view looks it up
// there.
void CameraManager::Awake() {
  _CameraPositionInfoes = ViewGraph::Build();
  instance = this;  // a later controller simply takes over
}

void CameraManager::OnDestroy() { ReleaseSingleton(instance, this); }

void CameraManager::Start() {
  // Each cursor is paired with a pointer to the MoveNames member it follows, so a single Move
  // serves all four directions.
  const std::pair<SceneObject*, std::optional<std::string> MoveNames::*> cursors[] = {{UnderCursor, &MoveNames::Under},
                                                                                      {LeftCursor, &MoveNames::Left},
                                                                                      {RightCursor, &MoveNames::Right},
                                                                                      {UpCursor, &MoveNames::Up}};
  for (const auto& [cursor, move] : cursors) {
    if (!cursor) continue;
    // A cursor without a button is given one; an existing button keeps the handlers it already
    // has.
    if (!cursor->button) cursor->button = Button{};
    // A copy, not the binding: clang before 16 cannot capture structured bindings.
    auto dir = move;
    // The handler holds the direction, not a view name, so each click is resolved against the view
    // shown at that moment and need not be rebound after a move.
    cursor->button->onClick.push_back([this, dir] { Move(dir); });
  }
  // This passes through the same gate as later moves, so the first view is shown here only if no
  // event is running.
  ChangeCameraPosition("1_1");
}

// Before any view is shown the current name is empty and is not found in the table, so the click
// does nothing. A direction the view does not offer is ignored too.
void CameraManager::Move(const std::optional<std::string> MoveNames::*dir) {
  auto it = _CameraPositionInfoes.find(CurrentPositionName);
  if (it == _CameraPositionInfoes.end()) return;
  const auto& target = it->second.moves.*dir;
  if (target) ChangeCameraPosition(*target);
}

// Only onGoingEvent blocks a move here; the other three gate flags are not consulted.
void CameraManager::ChangeCameraPosition(const std::string& positionName) {
  if (positionName.empty() || ControlTapObject::onGoingEvent) return;
  if (!ShowView(positionName, "view")) {
    // Scene data names only views of the table; an unknown one keeps the current view.
    Debug::Log("unknown view '" + positionName + "'");
  }
}

// An unknown name returns before anything is changed. Otherwise the current name must be set
// first, because UpdateButtonActive and PrepareNeighbours both read it.
bool CameraManager::ShowView(const std::string& positionName, const std::string& kind) {
  auto it = _CameraPositionInfoes.find(positionName);
  if (it == _CameraPositionInfoes.end()) return false;
  CurrentPositionName = positionName;
  if (ParentPanel) ParentPanel->localPosition = it->second.Position;
  Engine::get().trace().emit(kind, positionName);
  UpdateButtonActive();
  PrepareNeighbours();
  return true;
}

// The first call walks the view table and the whole scene, and later calls reuse the result. Hot
// spots added or changed after that are not picked up. Views reached both by cursor and by hot
// spot appear twice.
const std::vector<std::string>& CameraManager::Neighbours(const std::string& positionName) {
  if (_neighbours.empty()) {
    for (const auto& [name, info] : _CameraPositionInfoes)
      for (const auto* m : {&info.moves.Left, &info.moves.Right, &info.moves.Under, &info.moves.Up})
        if (*m) _neighbours[name].push_back(**m);
    ForEachObject(*Engine::get().sceneRoot(), [&](SceneObject& o) {
      for (const auto& c : o.components())
        if (auto* hotSpot = dynamic_cast<TapCameraMove*>(c.get()))
          _neighbours[hotSpot->EnableCameraPositionName.value].push_back(hotSpot->MovePositionName.value);
    });
  }
  // A shared empty list lets the function return a reference even for a view with no way out.
  static const std::vector<std::string> none;
  auto it = _neighbours.find(positionName);
  return it == _neighbours.end() ? none : it->second;
}

// Needs both the art loader and the panel. Neighbours come partly from scene data, so a name the
// view table lacks is skipped rather than looked up blindly.
void CameraManager::PrepareNeighbours() {
  ArtAhead* ahead = Ahead();
  if (!ahead || !ParentPanel) return;
  for (const std::string& view : Neighbours(CurrentPositionName))
    if (auto it = _CameraPositionInfoes.find(view); it != _CameraPositionInfoes.end())
      ahead->soonAt(*ParentPanel, it->second.Position);
}

// Every cursor is set on each change, on or off, so none is left over from the previous view.
void CameraManager::UpdateButtonActive() {
  auto it = _CameraPositionInfoes.find(CurrentPositionName);
  if (it == _CameraPositionInfoes.end()) return;
  const MoveNames& m = it->second.moves;
  if (UnderCursor) UnderCursor->SetActive(m.Under.has_value());
  if (LeftCursor) LeftCursor->SetActive(m.Left.has_value());
  if (RightCursor) RightCursor->SetActive(m.Right.has_value());
  if (UpCursor) UpCursor->SetActive(m.Up.has_value());
}

// The static empty string gives the returned reference something lasting to point to when there is
// no controller.
const std::string& CameraManager::CurrentView() {
  static const std::string none;
  return instance ? instance->CurrentPositionName : none;
}

void CameraManager::Register() {
  TypeBuilder<CameraManager>("CameraManager")
      .field("LeftCursor", &CameraManager::LeftCursor)
      .field("RightCursor", &CameraManager::RightCursor)
      .field("UnderCursor", &CameraManager::UnderCursor)
      .field("UpCursor", &CameraManager::UpCursor)
      .field("ParentPanel", &CameraManager::ParentPanel)
      .done();
}

}  // namespace er
