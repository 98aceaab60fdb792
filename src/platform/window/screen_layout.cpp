// Letterbox arithmetic of the reference screen.
#include "platform/window/screen_layout.h"

#include <algorithm>
#include <cmath>

namespace er {

// Window pixels and scene units are converted through one scale and viewport, which resize() sets
// and the other methods read; sizes below 1 count as 1, so toScene() has no zero scale to divide
// by.
void ScreenLayout::resize(int pixelWidth, int pixelHeight) {
  const float w = float(std::max(pixelWidth, 1)), h = float(std::max(pixelHeight, 1));
  // The tighter side decides: a 1080x1080 window gives min(1, 0.5625), so the game area is 607.5
  // wide and starts at x = 236.
  scale_ = std::min(w / kReferenceWidth, h / kReferenceHeight);
  const float vw = kReferenceWidth * scale_, vh = kReferenceHeight * scale_;
  // Whole pixels, so the bars do not flicker by a pixel between frames.
  viewport_ = {std::floor((w - vw) / 2), std::floor((h - vh) / 2), vw, vh};
}

Vec2 ScreenLayout::toScene(float px, float py) const {
  return {(px - viewport_.x) / scale_ - kReferenceWidth / 2, kReferenceHeight / 2 - (py - viewport_.y) / scale_};
}

Vec2 ScreenLayout::toPixels(Vec2 p) const {
  return {viewport_.x + (p.x + kReferenceWidth / 2) * scale_, viewport_.y + (kReferenceHeight / 2 - p.y) * scale_};
}

PixelRect ScreenLayout::toPixels(const SceneRect& r) const {
  // Scene y points up, so the top edge is the centre plus half the height.
  const Vec2 topLeft = toPixels(Vec2{r.cx - r.w / 2, r.cy + r.h / 2});
  return {topLeft.x, topLeft.y, r.w * scale_, r.h * scale_};
}

bool ScreenLayout::inGameArea(float px, float py) const {
  return px >= viewport_.x && px < viewport_.x + viewport_.w && py >= viewport_.y && py < viewport_.y + viewport_.h;
}

}  // namespace er
