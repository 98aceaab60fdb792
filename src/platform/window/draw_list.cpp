// Building the frame's object list, its change signature and the pointer's hit test.
#include "platform/window/draw_list.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/engine.h"

namespace er {

namespace {

// Flattens the scene trees into one list in drawing order and answers the pointer's questions from
// that same list. build runs collect on each root; topmostAt walks the result backwards, so what
// is drawn last is hit first, and clickTargetAt climbs from that item through its parents to a
// click handler. signature reduces what the items show to one number for comparing frames. The
// items hold plain pointers, so a list must not outlive the objects it names.
bool drawsOrCatches(const SceneObject& o) {
  return o.image || o.label || o.button || o.slider || o.hitArea || o.canvas || o.isInputField;
}

void collect(SceneObject& o, const SceneRect& screen, bool withHidden, std::vector<DrawItem>& out) {
  // Returning here drops the whole subtree; a destroyed object is left out even with withHidden.
  if ((!o.activeSelf() && !withHidden) || o.destroyed()) return;
  // A root has no parent, so it never becomes an item itself; only its descendants can.
  if (o.parent() && drawsOrCatches(o)) {
    const Vec3 w = o.worldPosition();
    DrawItem item{&o, {w.x, w.y, o.size.x, o.size.y}};
    // Off-screen objects are neither drawn nor hit; their children may still be on screen.
    if (item.rect.overlaps(screen)) out.push_back(item);
  }
  for (std::size_t i = 0; i < o.children().size(); ++i) collect(*o.children()[i], screen, withHidden, out);
}

// FNV-1a over the bytes of each value in turn.
struct Hasher {
  std::uint64_t h = 1469598103934665603ull;
  void bytes(const void* p, std::size_t n) {
    auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <class T>
  void add(const T& v) {
    // Hashes the value's own bytes, so it suits plain types without padding; a string must come in
    // as a string_view to have its text hashed.
    bytes(&v, sizeof v);
  }
  void add(std::string_view s) {
    // The length goes first, so that "ab" then "c" differs from "a" then "bc".
    add(s.size());
    bytes(s.data(), s.size());
  }
};

bool insidePolygon(const std::vector<Vec2>& poly, Vec2 p) {
  bool in = false;
  // j starts at the last corner, which closes the outline; for an empty polygon the index wraps,
  // but the loop never runs.
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vec2 a = poly[i], b = poly[j];
    // Each edge crossed to the right of the point flips the answer. The first test skips level
    // edges, so the division never meets a zero height.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

bool hasClickHandler(const SceneObject& o) {
  return o.button || (o.hitArea && o.hitArea->enabled && !o.hitArea->onClick.empty());
}

}  // namespace

DrawList DrawList::build(const std::vector<SceneObject*>& roots, const SceneRect& screen, bool withHidden) {
  DrawList l;
  for (SceneObject* r : roots)
    if (r) collect(*r, screen, withHidden, l.items_);
  return l;
}

bool DrawList::contains(const SceneObject* obj) const {
  return std::any_of(items_.begin(), items_.end(), [&](const DrawItem& i) { return i.obj == obj; });
}

std::uint64_t DrawList::signature() const {
  Hasher h;
  for (const DrawItem& it : items_) {
    const SceneObject& o = *it.obj;
    h.add(it.obj);
    h.add(it.rect);
    if (o.image) {
      h.add(std::string_view(o.image->file));
      h.add(o.image->color);
    }
    if (o.label) {
      h.add(std::string_view(o.label->text));
      h.add(o.label->fontSize);
      h.add(o.label->color);
      h.add(std::string_view(o.label->align));
    }
    if (o.button) h.add(o.button->interactable);
    if (o.slider) h.add(o.slider->value);
    if (o.canvas) {
      h.add(o.canvas->strokes.size());
      if (!o.canvas->strokes.empty()) h.add(o.canvas->strokes.back().size());
    }
  }
  return h.h;
}

bool DrawList::stopsPointer(const SceneObject& o) {
  if (o.button || o.canvas || o.isInputField) return true;
  if (o.hitArea && o.hitArea->enabled) return true;
  // A picture stops the pointer even when faint; only a fully transparent one lets it through.
  return o.image && o.image->color.a * inheritedAlpha(o) > 0.f;
}

float DrawList::inheritedAlpha(const SceneObject& o) {
  float a = 1;
  // The climb ends at the first object that does not fade with its parent. Parents with alphas 0.5
  // and 0.8 give 0.4.
  for (const SceneObject* c = &o; c->fadeWithParent && c->parent(); c = c->parent()) a *= c->parent()->alpha();
  return a;
}

bool DrawList::hits(const DrawItem& item, Vec2 p) {
  const SceneObject& o = *item.obj;
  // The polygon's corners are relative to the box's centre; fewer than three corners enclose
  // nothing, so the box decides.
  if (o.hitArea && o.hitArea->polygon.size() >= 3)
    return insidePolygon(o.hitArea->polygon, {p.x - item.rect.cx, p.y - item.rect.cy});
  return item.rect.contains(p);
}

const DrawItem* DrawList::topmostAt(Vec2 p) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (stopsPointer(*it->obj) && hits(*it, p)) return &*it;
  return nullptr;
}

SceneObject* DrawList::clickTargetAt(Vec2 p) const {
  const DrawItem* top = topmostAt(p);
  if (!top) return nullptr;
  // As with a button's caption or picture: the click goes up to the nearest object that handles clicks.
  for (SceneObject* o = top->obj; o && o->parent(); o = o->parent())
    if (hasClickHandler(*o)) return Engine::acceptsClick(o) ? o : nullptr;
  return nullptr;
}

}  // namespace er
