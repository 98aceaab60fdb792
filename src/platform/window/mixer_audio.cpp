// Sources own the channels they start; a looping clip streams as music, so long tracks are not decoded up front.
#include "platform/window/mixer_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/window/window_log.h"

namespace er {

// Plays clips for sources, which are known only by their address. A looping clip takes the single
// music stream, which has at most one owner; any other sound takes a mixer channel. The mixer
// reuses channels, so channels_ may list one that has since gone to another source; owner_ tells
// who used it last, and prune drops the stale entries. Loaded files stay cached until the
// destructor. When no device opens, open_ stays false and the playing and control calls return at
// once.
MixerAudio::MixerAudio(std::string dataDir) : dataDir_(std::move(dataDir)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    LogWindowProblem(std::string("no audio device (") + SDL_GetError() + "); the game plays silent");
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    LogWindowProblem(std::string("the audio device cannot be opened (") + Mix_GetError() + "); the game plays silent");
    return;
  }
  Mix_AllocateChannels(16);
  open_ = true;
}

MixerAudio::~MixerAudio() {
  if (!open_) return;
  // Playback stops before the sounds are freed, and they are freed while the mixer is still open.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [f, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  for (auto& [f, m] : musics_)
    if (m) Mix_FreeMusic(m);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Values outside 0 to 1 are clamped; 0.5 becomes 64 of the mixer's 128.
int MixerAudio::level(float volume) { return int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)); }

Mix_Chunk* MixerAudio::chunk(const std::string& file) {
  auto it = chunks_.find(file);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = Mix_LoadWAV((dataDir_ + "/" + file).c_str());
  if (!c) LogWindowProblem("sound '" + file + "' cannot be played: " + Mix_GetError());
  // A failed load is stored as null too, so it is neither tried nor reported again.
  return chunks_[file] = c;
}

Mix_Music* MixerAudio::music(const std::string& file) {
  auto it = musics_.find(file);
  if (it != musics_.end()) return it->second;
  Mix_Music* m = Mix_LoadMUS((dataDir_ + "/" + file).c_str());
  if (!m) LogWindowProblem("music '" + file + "' cannot be played: " + Mix_GetError());
  return musics_[file] = m;
}

void MixerAudio::prune(const void* source) {
  auto it = channels_.find(source);
  if (it == channels_.end()) return;
  // A paused channel still counts as playing and is kept. erase returns the next position, so the
  // loop goes on validly.
  for (auto c = it->second.begin(); c != it->second.end();)
    c = (owner_[*c] != source || !Mix_Playing(*c)) ? it->second.erase(c) : std::next(c);
}

int MixerAudio::freeChannel() {
  // An argument of -1 only asks for the count.
  int total = Mix_AllocateChannels(-1);
  for (int ch = 0; ch < total; ++ch)
    if (!Mix_Playing(ch)) return ch;
  // Every channel busy: more channels, so that no overlapping one-shot is cut short.
  Mix_AllocateChannels(total * 2);
  // The first of the new channels: with 16 busy there are now 32, and number 16 is free.
  return total;
}

void MixerAudio::playOneShot(const void* source, const AudioClip& clip, float volume) {
  if (!open_ || !clip.set()) return;
  Mix_Chunk* c = chunk(clip.file);
  if (!c) return;
  const int ch = Mix_PlayChannel(freeChannel(), c, 0);
  if (ch < 0) return;
  Mix_Volume(ch, level(volume));
  // Taking ownership lets a later prune for the channel's earlier source drop it, so that source
  // cannot stop this sound.
  owner_[ch] = source;
  prune(source);
  channels_[source].insert(ch);
}

void MixerAudio::play(const void* source, const AudioClip& clip, float volume, bool loop) {
  if (!open_ || !clip.set()) return;
  // A new clip replaces all the source is sounding, its one-shots included.
  stop(source);
  if (loop) {
    Mix_Music* m = music(clip.file);
    if (!m) return;
    // An earlier owner no longer matches from here on, so its stop or pause leaves this music
    // alone.
    musicOwner_ = source;
    Mix_VolumeMusic(level(volume));
    Mix_PlayMusic(m, -1);
    return;
  }
  playOneShot(source, clip, volume);
}

void MixerAudio::stop(const void* source) {
  if (!open_) return;
  prune(source);
  if (auto it = channels_.find(source); it != channels_.end()) {
    for (int ch : it->second) Mix_HaltChannel(ch);
    channels_.erase(it);
  }
  if (musicOwner_ == source) {
    Mix_HaltMusic();
    musicOwner_ = nullptr;
  }
}

void MixerAudio::pause(const void* source) {
  if (!open_) return;
  prune(source);
  for (int ch : channels_[source]) Mix_Pause(ch);
  if (musicOwner_ == source) Mix_PauseMusic();
}

void MixerAudio::resume(const void* source) {
  if (!open_) return;
  // Ownership is checked directly, as the list is not pruned first.
  for (int ch : channels_[source])
    if (owner_[ch] == source) Mix_Resume(ch);
  if (musicOwner_ == source) Mix_ResumeMusic();
}

void MixerAudio::pauseAll() {
  if (!open_) return;
  const int total = Mix_AllocateChannels(-1);
  // Sounds a source has paused itself are not held, so resumeAll will not wake them. A second
  // pauseAll finds the held ones already paused and adds nothing.
  for (int ch = 0; ch < total; ++ch)
    if (Mix_Playing(ch) && !Mix_Paused(ch) && heldChannels_.insert(ch).second) Mix_Pause(ch);
  if (Mix_PlayingMusic() && !Mix_PausedMusic()) {
    heldMusic_ = true;
    Mix_PauseMusic();
  }
}

void MixerAudio::resumeAll() {
  if (!open_) return;
  for (int ch : heldChannels_) Mix_Resume(ch);
  heldChannels_.clear();
  if (heldMusic_) Mix_ResumeMusic();
  heldMusic_ = false;
}

void MixerAudio::setVolume(const void* source, float volume) {
  if (!open_) return;
  prune(source);
  for (int ch : channels_[source]) Mix_Volume(ch, level(volume));
  if (musicOwner_ == source) Mix_VolumeMusic(level(volume));
}

int MixerAudio::channelsPlaying(const void* source) {
  prune(source);
  auto it = channels_.find(source);
  return it == channels_.end() ? 0 : int(it->second.size());
}

}  // namespace er
