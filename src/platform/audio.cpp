// Audio sources forward to the active sound backend.
#include "audio.h"

#include "engine.h"

namespace er {

void AudioSource::Play() {
  playing_ = true;
  paused_ = false;
  if (clip.set()) Engine::get().audio().play(this, clip, volume_ * mix_, loop);
}
// One-shots leave playing_ and paused_ alone, so isPlaying() speaks only for the main clip.
void AudioSource::PlayOneShot(const AudioClip& c) {
  if (c.set()) Engine::get().audio().playOneShot(this, c, volume_ * mix_);
}
void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  Engine::get().audio().stop(this);
}
void AudioSource::Pause() {
  // playing_ stays true through a pause; paused_ alone lets UnPause resume.
  if (!playing_) return;
  paused_ = true;
  Engine::get().audio().pause(this);
}
void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  Engine::get().audio().resume(this);
}
void AudioSource::SetVolume(float v) {
  volume_ = v;
  Engine::get().audio().setVolume(this, volume_ * mix_);
}
void AudioSource::SetMix(float m) {
  // Clamped to 0..1, while volume_ is not: volume 0.8 with mix 0.5 is sent as 0.4.
  mix_ = m < 0 ? 0 : m > 1 ? 1 : m;
  Engine::get().audio().setVolume(this, volume_ * mix_);
}
AudioSource::~AudioSource() {
  // Tweens and the backend know this source by its address, so both must let go before it dies.
  Engine::get().tweens().killSource(this);
  Engine::get().audio().stop(this);
}

}  // namespace er
