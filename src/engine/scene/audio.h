#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/scene/object.h"

namespace engine {

// A piece of music or a sound, as the bytes of an Ogg Vorbis or WAV file.
class AudioClip {
 public:
  // Null when `encoded` is neither.
  static AudioClipPtr Create(std::string name, Bytes encoded);
  AudioClip(std::string name, Bytes encoded, float length)
      : name_(std::move(name)), encoded_(std::move(encoded)), length_(length) {}

  const std::string& name() const { return name_; }
  const Bytes& encoded() const { return encoded_; }
  // In seconds.
  float length() const { return length_; }

 private:
  std::string name_;
  Bytes encoded_;
  float length_;
};

// Plays its one clip, and any number of one-shot sounds over it. What is playing is told by the
// engine's clock, so the game runs the same with and without a sound device.
class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;

  // From 0 to 1; it applies at once to all that the source plays.
  float volume() const { return volume_; }
  void SetVolume(float volume);

  // Starts `clip` from its beginning.
  void Play();
  void PlayDelayed(float seconds);
  void PlayOneShot(const AudioClipPtr& sound);
  void Pause();
  void Resume();
  // Ends the one-shot sounds too.
  void Stop();
  bool IsPlaying() const;

  void Read(const Data& settings) override;
  void OnEnable() override;
  void OnAnimate() override;
  void OnDisable() override { Stop(); }

 private:
  struct Voice {
    int id;
    double end_time;
    bool one_shot;
  };

  void Start(const AudioClipPtr& sound, bool one_shot);
  void StopClip();

  std::vector<Voice> voices_;
  float volume_ = 1;
  std::optional<double> start_time_;  // of a delayed Play
  bool play_when_enabled_ = false;
  bool paused_ = false;
  double paused_at_ = 0;
};

}  // namespace engine
