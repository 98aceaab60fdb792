// Draws a frame's objects with SDL_Renderer: pictures, plain boxes, texts, controls, memo strokes and video frames.
#pragma once

#include <SDL.h>

#include "platform/window/draw_list.h"
#include "platform/window/screen_layout.h"
#include "platform/window/texture_cache.h"
#include "platform/window/window_video.h"

namespace er {

// What the pointer and the keyboard add to the scene's own looks.
struct PointerLooks {
  const SceneObject* pressed = nullptr;       // a button held down
  const SceneObject* focusedField = nullptr;  // the input field taking typed text
  std::string composition;                    // text being composed by an input method
  bool caretOn = false;
};

class Painter {
 public:
  // A button's tint while held down, and its tint and alpha while not interactable.
  static constexpr float kPressedTint = 0.78f, kDisabledTint = 0.78f, kDisabledAlpha = 0.5f;

  Painter(SDL_Renderer* r, TextureCache& cache, const WindowVideo* video) : r_(r), cache_(cache), video_(video) {}
  void draw(const DrawList& list, const ScreenLayout& layout, const PointerLooks& looks);

 private:
  static Color shownTint(const SceneObject& o, const PointerLooks& looks);
  void fill(const PixelRect& r, Color c);
  void placeholder(const PixelRect& r);
  void picture(const DrawItem& it, const PixelRect& px, Color tint);
  void text(const Label& l, const PixelRect& box, float scale, float alphaMul, float tintMul, bool left);
  void strokes(const DrawItem& it, const ScreenLayout& layout);
  void slider(const Slider& s, const PixelRect& px, float alpha);
  void inputField(const DrawItem& it, const PixelRect& px, float scale, const PointerLooks& looks);

  SDL_Renderer* r_;
  TextureCache& cache_;
  const WindowVideo* video_;
};

}  // namespace er
