// Tap targets: the gated box and polygon targets of the views, and the ungated UI targets.
#pragma once

#include <span>
#include <string_view>

#include "platform/component.h"
#include "platform/registry.h"

namespace er {

// A gated target: its hit area is enabled only in its own view and while no gate flag is set.
class TapCollider : public Component {
 public:
  ViewName EnableCameraPositionName;

  void Start() override;
  void Update() override;
  virtual void OnTap() {}

  // Whether the gate lets a target of this view be tapped now.
  static bool GateOpenFor(const std::string& view);
  static void Register();
};

// The same gate over a free-shaped (polygon) hit area.
class TapColliderCircle : public TapCollider {
 public:
  static void Register();
};

// A target on a UI element: listens on the element's button and is never disabled by the gate.
class TapColliderForUI : public Component {
 public:
  void Start() override;
  virtual void OnTap() {}
  static void Register();
};

// Views whose arrival through a hot spot saves a flag: the player has looked there.
struct ArrivalFlag {
  std::string_view view, flag;
};
std::span<const ArrivalFlag> ArrivalFlags();

// A view-change hot spot.
class TapCameraMove : public TapCollider {
 public:
  ViewName MovePositionName;
  std::string PlaySoundName;
  void OnTap() override;
  static void Register();
};

// Button handler that plays the move sound when no event runs.
class PlayMoveSound : public Component {
 public:
  void OnClick();
  static void Register();
};

// Registers TapCollider's field on a derived type builder (the base's fields come along).
template <class T>
TypeBuilder<T> TapTargetType(const std::string& name, const std::string& base = "TapCollider") {
  TypeBuilder<T> b(name);
  b.base(base);
  return b;
}

}  // namespace er
