#pragma once

#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/stage/curve.h"

namespace engine {

// Emits and draws small quads. They age with every step, whether or not a camera sees them.
class ParticleSystem : public Renderer {
 public:
  float playback_speed = 1;
  bool loop = false;
  Range start_size{1, 1};

  void ScaleStartSize(float factor) {
    start_size = {start_size.low * factor, start_size.high * factor};
  }

  // New particles take a blend of the two.
  void SetStartColors(Color first, Color second) {
    color_ = first;
    other_color_ = second;
  }

  // Each also acts on the systems below this one. Play goes on after a pause, and starts over once
  // the emission has ended; Stop ends the emission and lets the particles live out their time.
  void Play();
  void Pause();
  void Stop();
  // Ages this system alone by that long, at once.
  void Simulate(float seconds);
  // Whether this system or one below it is still emitting or has particles.
  bool IsAlive() const;

  bool IsPlaying() const { return !paused_ && HasLife(); }
  // Seconds since it started, for as long as it or one below it lives.
  float time() const { return time_; }
  int particle_count() const { return static_cast<int>(particles_.size()); }

  const Mesh* WorldMesh(const Camera& camera, Mesh& scratch) const override;
  void Read(const Data& settings) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;

 private:
  enum class Shape { kSphere, kCircle, kRing, kBox };
  enum class Facing { kCamera, kVelocity, kObject };

  struct Burst {
    float time;
    int count;
  };

  struct Particle {
    Vec3 position, velocity;
    float age, lifetime, size, angle, spin;
    Color color;
    int first_cell;
  };

  bool HasLife() const { return emitting_ || !particles_.empty(); }
  void Restart();
  void Advance(float seconds);
  void EmitBetween(float from, float to);
  void Emit();
  Vec3 DrawOutward() const;
  Rect CellOf(const Particle& particle) const;

  float duration_ = 1, delay_ = 0, rate_ = 0;
  std::vector<Burst> bursts_;
  bool play_when_enabled_ = true, prewarm_ = false, in_world_ = false;
  Shape shape_ = Shape::kSphere;
  Range radius_, lifetime_{1, 1}, speed_, angle_, spin_;
  Vec3 box_, velocity_, gravity_;
  float drag_ = 0, stretch_ = 0;
  Color color_ = kWhite, other_color_ = kWhite;
  Curve size_over_life_, color_over_life_;
  Vec2 aspect_{1, 1}, pivot_{0.5f, 0.5f};
  Facing facing_ = Facing::kCamera;
  int columns_ = 1, rows_ = 1, cell_count_ = 1;
  Range cell_;

  std::vector<Particle> particles_;
  bool emitting_ = false, paused_ = false;
  float time_ = 0;
  float cycle_time_ = 0;  // below zero during the delay
  float owed_ = 0;        // the part of a particle that the rate has built up
};

}  // namespace engine
