// Tweens on game time; each runs by itself and dies with its target.
#include "tween.h"

#include <algorithm>

#include "audio.h"
#include "engine.h"
#include "scene_object.h"

namespace er {

namespace {
// Moves alpha, position or volume from the value read when the tween is made to a target, as game
// time advances. The Tweens functions pack start and end into a Tween, and TweenRunner::add gives
// it an id and stores it. Each tick turns elapsed time into a fraction k, which apply bends with
// this easing before writing to the target: OutQuad at k = 0.5 gives 0.75. Killing a tween only
// marks it dead, and the end of tick removes it. Targets are raw pointers, so killTarget or
// killSource must run before one is destroyed.
float eased(Ease e, float k) {
  switch (e) {
    case Ease::Linear: return k;
    case Ease::OutQuad: return 1 - (1 - k) * (1 - k);
  }
  return k;
}

TweenId addTween(TweenRunner::Kind kind, SceneObject* obj, AudioSource* src, Vec3 from, Vec3 to, float s, Ease e,
                 int loops) {
  TweenRunner::Tween t{};
  t.kind = kind;
  t.obj = obj;
  t.src = src;
  t.from = from;
  t.to = to;
  t.duration = s;
  t.ease = e;
  t.loops = loops;
  return Engine::get().tweens().add(t);
}
}  // namespace

TweenId Tweens::Fade(SceneObject* obj, float to, float s, Ease e, int loops) {
  if (!obj) return {};
  return addTween(TweenRunner::Kind::Alpha, obj, nullptr, {obj->alpha(), 0, 0}, {to, 0, 0}, s, e, loops);
}
TweenId Tweens::Move(SceneObject* obj, Vec3 to, float s, Ease e, int loops) {
  if (!obj) return {};
  return addTween(TweenRunner::Kind::Position, obj, nullptr, obj->localPosition, to, s, e, loops);
}
TweenId Tweens::MoveX(SceneObject* obj, float to, float s, Ease e, int loops) {
  if (!obj) return {};
  // Single-value tweens travel in the x slot of from and to, whatever they drive; apply reads x
  // even for PosY, alpha and volume.
  return addTween(TweenRunner::Kind::PosX, obj, nullptr, {obj->localPosition.x, 0, 0}, {to, 0, 0}, s, e, loops);
}
TweenId Tweens::MoveY(SceneObject* obj, float to, float s, Ease e, int loops) {
  if (!obj) return {};
  return addTween(TweenRunner::Kind::PosY, obj, nullptr, {obj->localPosition.y, 0, 0}, {to, 0, 0}, s, e, loops);
}
TweenId Tweens::Volume(AudioSource* src, float to, float s, Ease e, int loops) {
  if (!src) return {};
  return addTween(TweenRunner::Kind::Volume, nullptr, src, {src->volume(), 0, 0}, {to, 0, 0}, s, e, loops);
}
void Tweens::Kill(TweenId id) { Engine::get().tweens().kill(id.value); }

TweenId TweenRunner::add(Tween t) {
  t.id = next_++;
  // A new tween of the same property replaces a running one, so two never fight.
  for (auto& o : tweens_)
    if (!o.dead && o.kind == t.kind && o.obj == t.obj && o.src == t.src) o.dead = true;
  // Applied at once and never stored, which also keeps a zero duration out of the divisions in
  // tick. The returned id then matches nothing in kill.
  if (t.duration <= 0) {
    apply(t, 1);
    return {t.id};
  }
  tweens_.push_back(t);
  return {t.id};
}

void TweenRunner::apply(Tween& t, float k) {
  const float e = eased(t.ease, k);
  auto lerp = [e](float a, float b) { return a + (b - a) * e; };
  switch (t.kind) {
    case Kind::Alpha: t.obj->SetAlpha(lerp(t.from.x, t.to.x)); break;
    case Kind::Position:
      t.obj->localPosition = {lerp(t.from.x, t.to.x), lerp(t.from.y, t.to.y), lerp(t.from.z, t.to.z)};
      break;
    case Kind::PosX: t.obj->localPosition.x = lerp(t.from.x, t.to.x); break;
    case Kind::PosY: t.obj->localPosition.y = lerp(t.from.x, t.to.x); break;
    case Kind::Volume: t.src->SetVolume(lerp(t.from.x, t.to.x)); break;
  }
}

// Dead entries are skipped during the pass and erased after it, so indices stay valid while the
// loop runs.
void TweenRunner::tick(float dt) {
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Tween& t = tweens_[i];
    if (t.dead) continue;
    t.elapsed += dt;
    // Only a negative count loops; 0 and positive counts both play once.
    if (t.loops < 0) {
      // Back and forth without end: even legs go to the target, odd legs come back.
      const float legs = t.elapsed / t.duration;
      const auto leg = static_cast<long>(legs);
      float k = legs - float(leg);
      // With a duration of 2 and 2.5 elapsed, legs is 1.25: leg 1, k 0.25, turned to 0.75 on the
      // way back.
      if (leg % 2 == 1) k = 1 - k;
      apply(t, k);
      continue;
    }
    // The small tolerance ends a tween whose summed float steps land just short of the duration;
    // applying k = 1 then finishes on the target.
    if (t.elapsed + 1e-6f >= t.duration) {
      apply(t, 1);
      t.dead = true;
    } else {
      apply(t, t.elapsed / t.duration);
    }
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.dead; }), tweens_.end());
}

// The target keeps the value it last received; nothing snaps to the end or back to the start.
void TweenRunner::kill(std::uint64_t id) {
  for (auto& t : tweens_)
    if (t.id == id) t.dead = true;
}
void TweenRunner::killTarget(const SceneObject* obj) {
  for (auto& t : tweens_)
    if (t.obj == obj) t.dead = true;
}
void TweenRunner::killSource(const AudioSource* src) {
  for (auto& t : tweens_)
    if (t.src == src) t.dead = true;
}

}  // namespace er
