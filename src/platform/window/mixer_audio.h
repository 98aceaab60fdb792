// The sound device through SDL2_mixer: one-shots on mixer channels, a source's looping clip as streamed music.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>

#include "platform/audio.h"

namespace er {

class MixerAudio : public AudioBackend {
 public:
  // Opens the audio device; without one every request stays silent.
  explicit MixerAudio(std::string dataDir);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  bool ok() const { return open_; }

  void playOneShot(const void* source, const AudioClip& clip, float volume) override;
  void play(const void* source, const AudioClip& clip, float volume, bool loop) override;
  void stop(const void* source) override;
  void pause(const void* source) override;
  void resume(const void* source) override;
  void setVolume(const void* source, float volume) override;
  void pauseAll() override;
  void resumeAll() override;

  // What a source sounds now: its channels still playing (one-shots and a clip), and whether it holds the music.
  int channelsPlaying(const void* source);
  bool playsMusic(const void* source) const { return musicOwner_ == source && Mix_PlayingMusic(); }
  bool musicPaused() const { return Mix_PausedMusic() != 0; }
  int musicVolume() const { return Mix_VolumeMusic(-1); }

 private:
  Mix_Chunk* chunk(const std::string& file);
  Mix_Music* music(const std::string& file);
  int freeChannel();
  void prune(const void* source);
  static int level(float volume);

  std::string dataDir_;
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // null: could not be loaded (reported once)
  std::map<std::string, Mix_Music*> musics_;
  std::map<const void*, std::set<int>> channels_;  // the channels each source started
  std::map<int, const void*> owner_;               // the source each channel last played for
  const void* musicOwner_ = nullptr;
  std::set<int> heldChannels_;  // playing when the app left the screen
  bool heldMusic_ = false;
};

}  // namespace er
