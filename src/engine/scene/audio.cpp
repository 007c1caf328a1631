/*
 * Works out how long an Ogg or WAV clip lasts from its bytes, and lets a source tell what is
 * playing by the clock alone. Start notes each voice with the time at which it will end and hands
 * it to the speaker; IsPlaying then needs only that list. A delayed play is no more than a start
 * time that OnAnimate watches, and lifting a pause moves the end times on.
 */
#include "engine/scene/audio.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/assets/data.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// Zero when the number would lie beyond the end.
uint64_t LittleEndianAt(std::string_view file, size_t at, size_t size) {
  if (at > file.size() || size > file.size() - at) return 0;
  uint64_t value = 0;
  while (size-- > 0) value = value << 8 | static_cast<uint8_t>(file[at + size]);
  return value;
}

// The header gives the rate, and the last page the number of samples up to its end.
std::optional<float> OggSeconds(std::string_view file) {
  // The rate follows the mark (7 bytes), a version (4) and a channel count (1), hence 12.
  constexpr size_t kRateOffset = 12, kSampleCountOffset = 6;
  const size_t header = file.find("\x01vorbis");
  if (header == file.npos) return std::nullopt;
  const uint64_t rate = LittleEndianAt(file, header + kRateOffset, 4);
  if (rate == 0) return std::nullopt;
  // Create has seen "OggS" at the front, so the search from the end finds a page. 88200 samples at
  // a rate of 44100 give 2 seconds.
  const uint64_t samples = LittleEndianAt(file, file.rfind("OggS") + kSampleCountOffset, 8);
  return static_cast<float>(samples) / static_cast<float>(rate);
}

std::optional<float> WavSeconds(std::string_view file) {
  constexpr size_t kByteRateOffset = 16, kSizeOffset = 4;
  const size_t format = file.find("fmt "), data = file.find("data");
  if (format == file.npos || data == file.npos) return std::nullopt;
  const uint64_t rate = LittleEndianAt(file, format + kByteRateOffset, 4);
  if (rate == 0) return std::nullopt;
  // Bytes of sound over bytes per second: 352800 at 176400 last 2 seconds.
  return static_cast<float>(LittleEndianAt(file, data + kSizeOffset, 4)) / static_cast<float>(rate);
}

Speaker& TheSpeaker() { return TheRuntime().backend->speaker(); }

double AudioTime() { return TheRuntime().backend->SecondsSinceStart(); }

}  // namespace

AudioClipPtr AudioClip::Create(std::string name, Bytes encoded) {
  const std::string_view file = AsText(encoded);
  const std::optional<float> length = file.starts_with("OggS")   ? OggSeconds(file)
                                      : file.starts_with("RIFF") ? WavSeconds(file)
                                                                 : std::nullopt;
  if (!length) return nullptr;
  return std::make_shared<AudioClip>(std::move(name), std::move(encoded), *length);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  for (const Voice& voice : voices_) TheSpeaker().SetVolume(voice.id, volume_);
}

void AudioSource::Play() {
  StopClip();
  Start(clip, /*one_shot=*/false);
}

void AudioSource::PlayDelayed(float seconds) {
  StopClip();
  // OnAnimate calls Play once this time has come; a second call before then replaces the wait.
  start_time_ = AudioTime() + seconds;
}

void AudioSource::PlayOneShot(const AudioClipPtr& sound) { Start(sound, /*one_shot=*/true); }

void AudioSource::Start(const AudioClipPtr& sound, bool one_shot) {
  if (!sound || !IsRunning()) return;
  // Comes before the clean-up below: voices held by a pause still have their old end times, and
  // would be dropped as finished if these were not moved on first.
  Resume();
  const double now = AudioTime();
  std::erase_if(voices_, [now](const Voice& voice) { return voice.end_time <= now; });

  const bool looped = loop && !one_shot;
  // The counter belongs to the whole engine, so voices of different sources never share a number.
  const int id = ++TheRuntime().last_voice;
  // A looped voice never ends by the clock, so only StopClip or Stop takes it off the list.
  const double end_time = looped ? std::numeric_limits<double>::infinity() : now + sound->length();
  voices_.push_back({id, end_time, one_shot});
  TheSpeaker().Play(id, sound, volume_, looped);
}

void AudioSource::Pause() {
  if (std::exchange(paused_, true)) return;
  paused_at_ = AudioTime();
  for (const Voice& voice : voices_) TheSpeaker().SetPaused(voice.id, true);
}

void AudioSource::Resume() {
  if (!std::exchange(paused_, false)) return;
  for (Voice& voice : voices_) {
    // A voice due to end at 10, paused at 4 and resumed at 7, now ends at 13.
    voice.end_time += AudioTime() - paused_at_;
    TheSpeaker().SetPaused(voice.id, false);
  }
}

void AudioSource::StopClip() {
  start_time_.reset();
  // Play stops the old clip before it starts the new one, so at most one voice is not a one-shot.
  const auto voice = std::ranges::find(voices_, false, &Voice::one_shot);
  if (voice == voices_.end()) return;
  TheSpeaker().Stop(voice->id);
  voices_.erase(voice);
}

void AudioSource::Stop() {
  for (const Voice& voice : voices_) TheSpeaker().Stop(voice.id);
  voices_.clear();
  start_time_.reset();
  paused_ = false;
}

bool AudioSource::IsPlaying() const {
  const auto is_sounding = [](const Voice& voice) { return voice.end_time > AudioTime(); };
  // A delayed play counts as playing while it still waits.
  return !paused_ && (start_time_ || std::ranges::any_of(voices_, is_sounding));
}

void AudioSource::Read(const Data& settings) {
  if (settings["clip"].is_string()) clip = LoadAudioClip(settings["clip"].AsString());
  loop = settings["loop"].AsBool();
  volume_ = settings["volume"].AsFloat(1);
  play_when_enabled_ = settings["play"].AsBool();
}

// Not at once, since whoever made the object has yet to set its volume.
void AudioSource::OnEnable() {
  if (play_when_enabled_) PlayDelayed(0);
}

void AudioSource::OnAnimate() {
  if (start_time_ && *start_time_ <= AudioTime()) Play();
}

}  // namespace engine
