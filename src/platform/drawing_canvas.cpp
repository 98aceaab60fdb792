// Strokes start where a held pointer enters the canvas and end when it is released or leaves.
#include "drawing_canvas.h"

#include <cmath>

#include "input.h"
#include "registry.h"

namespace er {

void DrawingCanvas::Awake() {
  // A canvas the object already has is kept with its strokes; Update and Clear dereference it
  // unchecked, so one must exist by then.
  if (!gameObject().canvas) gameObject().canvas = Canvas{};
}

bool DrawingCanvas::contains(Vec2 p) const {
  const Vec3 c = gameObject().worldPosition();
  const Vec2 s = gameObject().size;
  return std::fabs(p.x - c.x) <= s.x / 2 && std::fabs(p.y - c.y) <= s.y / 2;
}

void DrawingCanvas::Update() {
  const Vec2 p = Input::mousePosition();
  if (!Input::GetMouseButton(0) || !contains(p)) {
    // Leaving the canvas ends the stroke even while the button stays held, so coming back in
    // starts a new one.
    drawing_ = false;
    return;
  }
  auto& strokes = gameObject().canvas->strokes;
  const Vec3 c = gameObject().worldPosition();
  const Vec2 local{p.x - c.x, p.y - c.y};
  if (!drawing_) {
    strokes.push_back({local});
    drawing_ = true;
    return;
  }
  const Vec2 last = strokes.back().back();
  // Measured from the last stored point, not last frame's pointer, so slow movement adds up: at
  // distance 4, steps of 1.5 store a point on the third frame (4.5).
  if (std::hypot(local.x - last.x, local.y - last.y) >= MinPointDistance) strokes.back().push_back(local);
}

void DrawingCanvas::Clear() { gameObject().canvas->strokes.clear(); }

void DrawingCanvas::Register() {
  TypeBuilder<DrawingCanvas>("DrawingCanvas")
      .field("MinPointDistance", &DrawingCanvas::MinPointDistance)
      .method("Clear", &DrawingCanvas::Clear)
      .done();
}

}  // namespace er
