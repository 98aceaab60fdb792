// Tweens: image alpha, local position and audio volume moved to a target over a duration, on game time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "types.h"

namespace er {

// Callers start tweens through the static functions of Tweens, which hand them to the engine's
// TweenRunner and return an id for Kill. The runner owns the running tweens but not their targets,
// and moves them on when tick is called with the seconds passed.
class SceneObject;
class AudioSource;

enum class Ease { OutQuad, Linear };
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Ids count up from 1, so the default 0, returned for a null target, matches no tween.
struct TweenId {
  std::uint64_t value = 0;
};

class Tweens {
 public:
  // Loops: 0 plays once; -1 goes back and forth without end.
  static TweenId Fade(SceneObject* obj, float to, float seconds, Ease ease = kDefaultEase, int loops = 0);
  static TweenId Move(SceneObject* obj, Vec3 to, float seconds, Ease ease = kDefaultEase, int loops = 0);
  static TweenId MoveX(SceneObject* obj, float to, float seconds, Ease ease = kDefaultEase, int loops = 0);
  static TweenId MoveY(SceneObject* obj, float to, float seconds, Ease ease = kDefaultEase, int loops = 0);
  static TweenId Volume(AudioSource* src, float to, float seconds, Ease ease = kDefaultEase, int loops = 0);
  static void Kill(TweenId id);
};

class TweenRunner {
 public:
  enum class Kind { Alpha, Position, PosX, PosY, Volume };
  struct Tween {
    std::uint64_t id;
    Kind kind;
    // The Tweens functions set one of obj and src and leave the other null.
    SceneObject* obj = nullptr;
    AudioSource* src = nullptr;
    // Position uses all three components; the other kinds use x alone.
    Vec3 from, to;
    float duration;
    float elapsed = 0;
    Ease ease;
    int loops;
    bool dead = false;
  };
  TweenId add(Tween t);
  void tick(float dt);
  void kill(std::uint64_t id);
  void killTarget(const SceneObject* obj);
  void killSource(const AudioSource* src);
  void clear() { tweens_.clear(); }
  // Includes tweens killed since the last tick.
  std::size_t count() const { return tweens_.size(); }

 private:
  void apply(Tween& t, float k);
  std::vector<Tween> tweens_;
  std::uint64_t next_ = 1;
};

}  // namespace er
