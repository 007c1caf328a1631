/*
 * Plays sounds through SDL_mixer, or hands out a silent Speaker when the audio device cannot be
 * opened. Play sends a looped clip to the music stream if that is free, and otherwise decodes the
 * clip once and plays it on a mixer channel. The later calls find a sound again by its voice
 * number, held either in music_voice_ or in the channel table.
 */
#include "engine/backend/mixer_speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "engine/scene/audio.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kMixerChannels = 32;

// Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// Reads the clip's bytes in place, without a copy, so the clip must outlive the stream.
SDL_RWops* StreamOf(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.encoded().data(), static_cast<int>(clip.encoded().size()));
}

// One looped sound at a time is streamed as the music; all others are unpacked once and kept.
class MixerSpeaker final : public Speaker {
 public:
  MixerSpeaker() { Mix_AllocateChannels(kMixerChannels); }
  // Music and chunks must be freed while the mixer is still open.
  ~MixerSpeaker() override {
    StopMusic();
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(int voice, const AudioClipPtr& clip, float volume, bool loop) override {
    if (loop && !music_) return PlayMusic(voice, clip, volume);
    Mix_Chunk* chunk = ChunkOf(*clip);
    int channel = Mix_GroupAvailable(-1);
    // With all channels busy, the sound that has played longest gives way. Its voice is
    // overwritten in the table, so later calls for it find nothing.
    if (channel < 0) channel = Mix_GroupOldest(-1);
    if (!chunk || channel < 0) return;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    channel_voices_[channel] = voice;
  }

  void SetVolume(int voice, float volume) override {
    if (voice == music_voice_) Mix_VolumeMusic(MixerVolume(volume));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
  }

  void SetPaused(int voice, bool paused) override {
    if (voice == music_voice_) (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
    if (const auto channel = ChannelOf(voice)) (paused ? Mix_Pause : Mix_Resume)(*channel);
  }

  void Stop(int voice) override {
    if (voice == music_voice_) StopMusic();
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

 private:
  using ChunkPtr = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  void PlayMusic(int voice, const AudioClipPtr& clip, float volume) {
    // SDL_TRUE makes the mixer close the stream itself. Music is decoded as it plays, so the clip
    // is held until StopMusic.
    music_ = Mix_LoadMUS_RW(StreamOf(*clip), SDL_TRUE);
    if (!music_) return LogWarning("cannot play " + clip->name() + ": " + Mix_GetError());
    music_clip_ = clip;
    music_voice_ = voice;
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(music_, -1);
  }

  // Frees the music before letting go of the clip that it reads from.
  void StopMusic() {
    Mix_FreeMusic(std::exchange(music_, nullptr));
    music_clip_.reset();
    music_voice_ = 0;
  }

  // Decodes a clip on first use and keeps it under its name, so clips with different sounds need
  // different names. A failure is kept as null: the warning comes once, and Play then skips the
  // clip.
  Mix_Chunk* ChunkOf(const AudioClip& clip) {
    const auto [entry, is_new] = chunks_.try_emplace(clip.name(), nullptr, Mix_FreeChunk);
    if (is_new) {
      entry->second.reset(Mix_LoadWAV_RW(StreamOf(clip), SDL_TRUE));
      if (!entry->second) LogWarning("cannot play " + clip.name() + ": " + Mix_GetError());
    }
    return entry->second.get();
  }

  // The index in the table is the channel number. An entry stays after its sound has ended, until
  // the channel is used again.
  std::optional<int> ChannelOf(int voice) const {
    const auto found = std::ranges::find(channel_voices_, voice);
    if (found == channel_voices_.end()) return std::nullopt;
    return static_cast<int>(found - channel_voices_.begin());
  }

  Mix_Music* music_ = nullptr;
  AudioClipPtr music_clip_;  // the stream reads from it
  int music_voice_ = 0;
  std::unordered_map<std::string, ChunkPtr> chunks_;
  std::array<int, kMixerChannels> channel_voices_{};
};

}  // namespace

std::unique_ptr<Speaker> OpenSpeaker() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0) {
    return std::make_unique<MixerSpeaker>();
  }
  LogWarning(std::string("playing without sound: ") + SDL_GetError());
  return std::make_unique<Speaker>();
}

}  // namespace engine
