// A free-hand drawing surface: while the pointer is held on it, strokes follow the pointer.
#pragma once

#include "component.h"

namespace er {

// The strokes live on the object's canvas, so a hidden canvas keeps its drawing.
class DrawingCanvas : public Component {
 public:
  // Points closer than this to the last one are not added (reference-screen units).
  float MinPointDistance = 4;

  void Awake() override;
  void Update() override;
  void OnDisable() override { drawing_ = false; }
  void Clear();

  static void Register();

 private:
  bool contains(Vec2 p) const;
  bool drawing_ = false;
};

}  // namespace er
