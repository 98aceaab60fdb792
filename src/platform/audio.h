// Audio clips and sources: what the game asks of the sound device, behind a backend the window or the simulator
// supplies.
#pragma once

#include <memory>
#include <string>

#include "component.h"

namespace er {

// A sound file named in scene data; empty means no clip is set.
struct AudioClip {
  std::string file;
  bool set() const { return !file.empty(); }
};

// The sound device. The simulator's is silent; the window's plays through SDL2_mixer.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void playOneShot(const void* source, const AudioClip& clip, float volume) = 0;
  virtual void play(const void* source, const AudioClip& clip, float volume, bool loop) = 0;
  virtual void stop(const void* source) = 0;
  virtual void pause(const void* source) = 0;
  virtual void resume(const void* source) = 0;
  virtual void setVolume(const void* source, float volume) = 0;
  // The app leaves the screen: everything heard pauses; on return exactly that resumes (not what the game paused).
  virtual void pauseAll() {}
  virtual void resumeAll() {}
};

class SilentAudio : public AudioBackend {
 public:
  void playOneShot(const void*, const AudioClip&, float) override {}
  void play(const void*, const AudioClip&, float, bool) override {}
  void stop(const void*) override {}
  void pause(const void*) override {}
  void resume(const void*) override {}
  void setVolume(const void*, float) override {}
};

// An audio output on a scene object: one current clip, plus overlapping one-shots.
class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;

  void Play();
  void PlayOneShot(const AudioClip& c);
  void Stop();
  void Pause();
  void UnPause();
  float volume() const { return volume_; }
  void SetVolume(float v);
  // The player's volume setting for this output (0..1): what is heard is the volume times the mix.
  float mix() const { return mix_; }
  void SetMix(float m);
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  ~AudioSource() override;

 private:
  float volume_ = 1;
  float mix_ = 1;
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace er
