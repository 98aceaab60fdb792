// The portrait reference screen scaled into any window: letterboxing, and the mapping between window pixels and scene
// units.
#pragma once

#include "platform/types.h"

namespace er {

// A box in scene units: centre (y up) and size.
struct SceneRect {
  float cx = 0, cy = 0, w = 0, h = 0;
  bool contains(Vec2 p) const {
    return p.x >= cx - w / 2 && p.x <= cx + w / 2 && p.y >= cy - h / 2 && p.y <= cy + h / 2;
  }
  bool overlaps(const SceneRect& o) const {
    return cx - w / 2 < o.cx + o.w / 2 && o.cx - o.w / 2 < cx + w / 2 && cy - h / 2 < o.cy + o.h / 2 &&
           o.cy - o.h / 2 < cy + h / 2;
  }
};

// A box in window pixels: top-left corner (y down) and size.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
};

class ScreenLayout {
 public:
  static constexpr float kReferenceWidth = 1080, kReferenceHeight = 1920;

  // The window's drawable size in pixels.
  void resize(int pixelWidth, int pixelHeight);
  // Pixels per scene unit: the reference screen fits the window whole, keeping its shape.
  float scale() const { return scale_; }
  // The game area inside the window; the bars beside or above it stay black.
  const PixelRect& viewport() const { return viewport_; }
  // The reference screen in scene units (origin at its centre).
  static SceneRect screen() { return {0, 0, kReferenceWidth, kReferenceHeight}; }

  Vec2 toScene(float px, float py) const;
  Vec2 toPixels(Vec2 scenePoint) const;
  PixelRect toPixels(const SceneRect& r) const;
  bool inGameArea(float px, float py) const;

 private:
  float scale_ = 0.5f;
  PixelRect viewport_{0, 0, 540, 960};
};

}  // namespace er
