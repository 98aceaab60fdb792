// A mark is a translucent box over each target that would take a tap now (its view current, the gate open).
#include "menus/show_tap_areas.h"

#include <algorithm>
#include <memory>

#include "core/control_tap_object.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/registry.h"

namespace er {

namespace {
const Color kMark{1.f, 0.86f, 0.2f, 0.42f};
const char* kMarkPrefix = "TapAreaMark_";
}  // namespace

void ShowTapAreas::Update() {
  // A long press that began on nothing tappable, while no panel or sequence holds the gate.
  if (Input::GetLongPress() && !ControlTapObject::AnySet()) Show();
}

void ShowTapAreas::Show() {
  if (!Views || !Overlay) return;
  if (_showing) StopRoutine(_showing);
  clear();
  _showing = StartRoutine(Showing());
}

void ShowTapAreas::clear() {
  for (const auto& c : Overlay->children())
    if (c->name().rfind(kMarkPrefix, 0) == 0) Destroy(c.get());
}

Routine ShowTapAreas::Showing() {
  // Two frames: a menu closed by the same tap gives the gate back, and the targets enable themselves again.
  co_await NextFrame();
  co_await NextFrame();
  const Vec3 origin = Overlay->worldPosition();
  int marks = 0;
  ForEachObject(*Views, [&](SceneObject& o) {
    if (!o.hitArea || !Engine::acceptsClick(&o)) return;
    Vec2 centre{o.worldPosition().x, o.worldPosition().y}, size = o.size;
    if (!o.hitArea->polygon.empty()) {
      // A free-shaped area is marked by its bounding box.
      float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
      for (Vec2 p : o.hitArea->polygon) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
      }
      centre = {centre.x + (x0 + x1) / 2, centre.y + (y0 + y1) / 2};
      size = {x1 - x0, y1 - y0};
    }
    auto mark = std::make_unique<SceneObject>(kMarkPrefix + o.name());
    mark->localPosition = {centre.x - origin.x, centre.y - origin.y, 0};
    mark->size = size;
    mark->image = Image{"", kMark};
    Overlay->addChild(std::move(mark));
    ++marks;
  });
  Engine::get().trace().emit("tapareas", std::to_string(marks));
  co_await Wait(ShowSeconds);
  clear();
  _showing = {};
}

void ShowTapAreas::Register() {
  TypeBuilder<ShowTapAreas>("ShowTapAreas")
      .field("Views", &ShowTapAreas::Views)
      .field("Overlay", &ShowTapAreas::Overlay)
      .field("ShowSeconds", &ShowTapAreas::ShowSeconds)
      .method("Show", &ShowTapAreas::Show)
      .done();
}

}  // namespace er
