// One pass over the frame's objects; each draws its picture, then its control, strokes and text.
#include "platform/window/painter.h"

#include <algorithm>
#include <cmath>

namespace er {

namespace {
Uint8 byte(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }
SDL_FRect frect(const PixelRect& r) { return {r.x, r.y, r.w, r.h}; }
}  // namespace

void Painter::fill(const PixelRect& r, Color c) {
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r_, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  const SDL_FRect f = frect(r);
  SDL_RenderFillRectF(r_, &f);
}

// A missing picture shows as a magenta box crossed out, so it is seen at once.
void Painter::placeholder(const PixelRect& r) {
  fill(r, {0.85f, 0.1f, 0.75f, 1});
  SDL_SetRenderDrawColor(r_, 30, 30, 30, 255);
  SDL_RenderDrawLineF(r_, r.x, r.y, r.x + r.w, r.y + r.h);
  SDL_RenderDrawLineF(r_, r.x + r.w, r.y, r.x, r.y + r.h);
  const SDL_FRect f = frect(r);
  SDL_RenderDrawRectF(r_, &f);
}

void Painter::picture(const DrawItem& it, const PixelRect& px, Color tint) {
  const SceneObject& o = *it.obj;
  const Color c = o.image ? o.image->color : Color{};
  const Color shown{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
  SDL_Texture* frame = nullptr;
  const auto video = video_ ? video_->showOn(&o, &frame) : WindowVideo::Show::Nothing;
  if (video == WindowVideo::Show::Broken) return placeholder(px);
  if (video == WindowVideo::Show::Frame) {
    SDL_SetTextureColorMod(frame, byte(shown.r), byte(shown.g), byte(shown.b));
    SDL_SetTextureAlphaMod(frame, byte(shown.a));
    const SDL_FRect f = frect(px);
    SDL_RenderCopyF(r_, frame, nullptr, &f);
    return;
  }
  if (!o.image || shown.a <= 0) return;
  if (o.image->file.empty()) return fill(px, shown);
  bool pending = false;
  const CachedTexture* t = cache_.image(o.image->file, int(std::lround(px.w)), int(std::lround(px.h)), o, &pending);
  // A picture still being read is left out of this frame; the frame it arrives in is drawn again.
  if (!t) return pending ? void() : placeholder(px);
  SDL_SetTextureColorMod(t->texture, byte(shown.r), byte(shown.g), byte(shown.b));
  SDL_SetTextureAlphaMod(t->texture, byte(shown.a));
  SDL_FRect f = frect(px);
  if (t->trim.trimmed()) {
    // Only the drawn part of the picture was kept: it goes where it lies in the whole.
    const float kx = px.w / float(t->trim.fullW), ky = px.h / float(t->trim.fullH);
    f = {px.x + float(t->trim.part.x) * kx, px.y + float(t->trim.part.y) * ky, float(t->trim.part.w) * kx,
         float(t->trim.part.h) * ky};
  }
  SDL_RenderCopyF(r_, t->texture, nullptr, &f);
}

void Painter::text(const Label& l, const PixelRect& box, float scale, float alphaMul, float tintMul, bool left) {
  Label shown = l;
  if (left) shown.align = "left";
  const CachedTexture* t = cache_.text(shown, l.fontSize * scale, box.w);
  if (!t) return;
  SDL_SetTextureColorMod(t->texture, byte(l.color.r * tintMul), byte(l.color.g * tintMul), byte(l.color.b * tintMul));
  SDL_SetTextureAlphaMod(t->texture, byte(l.color.a * alphaMul));
  // The text block sits in the middle of the box, horizontally placed by its alignment.
  float x = box.x + (box.w - t->w) / 2;
  if (shown.align == "left") x = box.x;
  else if (shown.align == "right") x = box.x + box.w - t->w;
  const SDL_FRect f{x, box.y + (box.h - t->h) / 2, float(t->w), float(t->h)};
  SDL_RenderCopyF(r_, t->texture, nullptr, &f);
}

void Painter::strokes(const DrawItem& it, const ScreenLayout& layout) {
  // Each segment is a quad of two triangles, as thick as a felt pen at any window size.
  const float half = std::max(1.f, 4.f * layout.scale());
  const SDL_Color ink{25, 25, 35, 255};
  std::vector<SDL_Vertex> v;
  auto at = [&](Vec2 local) { return layout.toPixels(Vec2{it.rect.cx + local.x, it.rect.cy + local.y}); };
  for (const auto& stroke : it.obj->canvas->strokes) {
    for (std::size_t i = 0; i < stroke.size(); ++i) {
      const Vec2 a = at(stroke[i]), b = at(stroke[i + 1 < stroke.size() ? i + 1 : i]);
      float dx = b.x - a.x, dy = b.y - a.y;
      const float len = std::sqrt(dx * dx + dy * dy);
      if (len < 0.01f) dx = half, dy = 0;
      else dx *= half / len, dy *= half / len;
      // A short cap on each end makes joints and single dots round enough.
      const SDL_FPoint p[4] = {{a.x - dx - dy, a.y - dy + dx},
                               {a.x - dx + dy, a.y - dy - dx},
                               {b.x + dx + dy, b.y + dy - dx},
                               {b.x + dx - dy, b.y + dy + dx}};
      for (int k : {0, 1, 2, 0, 2, 3}) v.push_back({p[k], ink, {0, 0}});
    }
  }
  if (!v.empty()) SDL_RenderGeometry(r_, nullptr, v.data(), int(v.size()), nullptr, 0);
}

void Painter::slider(const Slider& s, const PixelRect& px, float alpha) {
  fill(px, {0.15f, 0.15f, 0.18f, 0.6f * alpha});
  const float v = std::clamp(s.value, 0.f, 1.f);
  fill({px.x, px.y, px.w * v, px.h}, {0.95f, 0.82f, 0.42f, alpha});
}

void Painter::inputField(const DrawItem& it, const PixelRect& px, float scale, const PointerLooks& looks) {
  const SceneObject& o = *it.obj;
  const bool focused = looks.focusedField == &o;
  if (!o.image) {
    fill(px, {1, 1, 1, 1});
    SDL_SetRenderDrawColor(r_, focused ? 60 : 120, focused ? 110 : 120, focused ? 200 : 120, 255);
    const SDL_FRect f = frect(px);
    SDL_RenderDrawRectF(r_, &f);
  }
  const float pad = 16 * scale;
  const PixelRect inner{px.x + pad, px.y, std::max(1.f, px.w - 2 * pad), px.h};
  Label l = o.label ? *o.label : Label{"", 40, {0, 0, 0, 1}, "left"};
  if (focused) l.text += looks.composition;
  if (!l.text.empty()) text(l, inner, scale, 1, 1, true);
  if (focused && looks.caretOn) {
    const float h = l.fontSize * scale * 1.2f;
    fill({inner.x + inner.w - 2 * scale, px.y + (px.h - h) / 2, std::max(1.f, 3 * scale), h}, {0.1f, 0.1f, 0.1f, 1});
  }
}

// A button's own look, times that of every parent it is drawn as a part of, with their pictures' alphas.
Color Painter::shownTint(const SceneObject& o, const PointerLooks& looks) {
  Color tint{1, 1, 1, 1};
  if (o.button && !o.button->interactable) tint = {kDisabledTint, kDisabledTint, kDisabledTint, kDisabledAlpha};
  else if (o.button && looks.pressed == &o) tint = {kPressedTint, kPressedTint, kPressedTint, 1};
  if (o.fadeWithParent && o.parent()) {
    const Color p = shownTint(*o.parent(), looks);
    tint = {tint.r * p.r, tint.g * p.g, tint.b * p.b, tint.a * p.a * o.parent()->alpha()};
  }
  return tint;
}

void Painter::draw(const DrawList& list, const ScreenLayout& layout, const PointerLooks& looks) {
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_RenderClear(r_);
  const PixelRect& vp = layout.viewport();
  const SDL_Rect clip{int(vp.x), int(vp.y), int(std::lround(vp.w)), int(std::lround(vp.h))};
  SDL_RenderSetClipRect(r_, &clip);
  const float scale = layout.scale();
  for (const DrawItem& it : list.items()) {
    const SceneObject& o = *it.obj;
    const PixelRect px = layout.toPixels(it.rect);
    const Color tint = shownTint(o, looks);
    picture(it, px, tint);
    if (o.slider) slider(*o.slider, px, tint.a);
    if (o.canvas) strokes(it, layout);
    if (o.isInputField) inputField(it, px, scale, looks);
    else if (o.label) text(*o.label, px, scale, tint.a, tint.r, false);
  }
  SDL_RenderSetClipRect(r_, nullptr);
}

}  // namespace er
