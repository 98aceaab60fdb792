// The view controller: which view is shown, moving the view panel, and the edge cursors the view allows.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/view_graph.h"
#include "platform/component.h"

namespace er {

class CameraManager : public Component {
 public:
  static inline CameraManager* instance = nullptr;
  static CameraManager* Instance() { return instance; }

  SceneObject* LeftCursor = nullptr;
  SceneObject* RightCursor = nullptr;
  SceneObject* UnderCursor = nullptr;
  SceneObject* UpCursor = nullptr;
  SceneObject* ParentPanel = nullptr;

  // The view shown now; empty before the first move.
  std::string CurrentPositionName;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void ChangeCameraPosition(const std::string& positionName);
  void UpdateButtonActive();
  // Shows a view whatever the gate says, tracing it under `kind` (test aid; writes nothing).
  bool ShowView(const std::string& positionName, const std::string& kind);
  const std::map<std::string, CameraPositionInfo>& Views() const { return _CameraPositionInfoes; }
  // The views one tap away from a view: where its edge cursors and the hot spots shown in it lead.
  const std::vector<std::string>& Neighbours(const std::string& positionName);

  static void Register();
  // The current view, or "" when there is no view controller.
  static const std::string& CurrentView();

 private:
  void Move(const std::optional<std::string> MoveNames::*dir);
  // Tells the window which views the player can reach next, so their pictures are ready on arrival.
  void PrepareNeighbours();
  std::map<std::string, CameraPositionInfo> _CameraPositionInfoes;
  // Per view: the views one tap away (the edge cursors and the hot spots shown in it); built on first need.
  std::map<std::string, std::vector<std::string>> _neighbours;
};

}  // namespace er
