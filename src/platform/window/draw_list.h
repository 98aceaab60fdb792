// What a frame shows: the visible objects in drawing order, their boxes, and which of them the pointer reaches.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene_object.h"
#include "platform/window/screen_layout.h"

namespace er {

struct DrawItem {
  SceneObject* obj = nullptr;
  SceneRect rect;  // the object's box in scene units
};

class DrawList {
 public:
  // Collects the shown objects of the trees in order (parents before children, earlier siblings first):
  // those with something to draw or a hit area, whose box meets the screen.
  // With `withHidden`, hidden objects and their subtrees are collected as well (what may be shown soon).
  static DrawList build(const std::vector<SceneObject*>& roots, const SceneRect& screen = ScreenLayout::screen(),
                        bool withHidden = false);

  const std::vector<DrawItem>& items() const { return items_; }
  bool contains(const SceneObject* obj) const;
  // A hash of everything the items show: an unchanged frame need not be drawn again.
  std::uint64_t signature() const;

  // The topmost item under the point that stops the pointer: a picture, a control, an enabled hit area.
  const DrawItem* topmostAt(Vec2 p) const;
  // The object a click at the point goes to: the topmost item or its nearest ancestor with a click handler;
  // null when that handler would not take the click or something without one lies on top.
  SceneObject* clickTargetAt(Vec2 p) const;

  // Whether the point lies on the item: its hit polygon when it has one, else its box.
  static bool hits(const DrawItem& item, Vec2 p);
  static bool stopsPointer(const SceneObject& o);
  // The alpha an object's parents lend it: the product of their pictures' alphas up the chain of objects
  // drawn as a part of their parent; 1 for any other object.
  static float inheritedAlpha(const SceneObject& o);

 private:
  std::vector<DrawItem> items_;
};

}  // namespace er
