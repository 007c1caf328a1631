/*
 * Emits particles, moves them and builds their quads. OnAnimate and Simulate both go through
 * Advance, which ages the living particles, drops the expired ones and then lets EmitBetween add
 * those due in the step. WorldMesh only reads that state. Positions and velocities are in world
 * space when in_world_ is set and in the object's space otherwise, and Emit and WorldMesh must
 * agree on that.
 */
#include "engine/stage/particles.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/data.h"
#include "engine/graphics/camera.h"
#include "engine/system/clock.h"

namespace engine {
namespace {

constexpr size_t kMaxParticles = 1000;

// The place of `name` among `names` as an enumerator; the first for any other name.
template <class Enum>
Enum Choice(const Data& name, std::initializer_list<std::string_view> names) {
  const auto found = std::ranges::find(names, name.AsString());
  return static_cast<Enum>(found == names.end() ? 0 : found - names.begin());
}

}  // namespace

void ParticleSystem::Read(const Data& settings) {
  Renderer::Read(settings);
  // Never zero, as EmitBetween would then get an empty span and even a burst at 0 would not fire.
  duration_ = std::max(settings["duration"].AsFloat(1), kStepSeconds);
  delay_ = settings["delay"].AsFloat();
  loop = settings["loop"].AsBool();
  prewarm_ = settings["prewarm"].AsBool();
  play_when_enabled_ = settings["play"].AsBool(true);
  rate_ = settings["rate"].AsFloat();
  for (const Data& burst : settings["bursts"].items())
    bursts_.push_back({burst[0].AsFloat(), burst[1].AsInt()});

  in_world_ = settings["world"].AsBool();
  shape_ = Choice<Shape>(settings["shape"], {"sphere", "circle", "ring", "box"});
  radius_ = Range::Read(settings["radius"]);
  box_ = settings["box"].AsVec3();
  lifetime_ = Range::Read(settings["lifetime"], 1);
  speed_ = Range::Read(settings["speed"]);
  velocity_ = settings["velocity"].AsVec3();
  gravity_ = settings["gravity"].AsVec3();
  drag_ = settings["drag"].AsFloat();

  start_size = Range::Read(settings["size"], 1);
  aspect_ = settings["aspect"].AsVec2(aspect_);
  pivot_ = settings["pivot"].AsVec2(pivot_);
  angle_ = Range::Read(settings["angle"]);
  spin_ = Range::Read(settings["spin"]);
  facing_ = Choice<Facing>(settings["facing"], {"camera", "velocity", "object"});
  stretch_ = settings["stretch"].AsFloat();
  color_ = settings["color"].AsColor();
  other_color_ = settings["color2"].AsColor(color_);
  size_over_life_ = Curve(settings["size_over_life"]);
  color_over_life_ = Curve(settings["color_over_life"]);

  // At least one column and row, since CellOf divides by both.
  columns_ = std::max(settings["sheet"][0].AsInt(), 1);
  rows_ = std::max(settings["sheet"][1].AsInt(), 1);
  cell_ = Range::Read(settings["cell"]);
  cell_count_ = std::max(settings["cells_over_life"].AsInt(), 1);
}

void ParticleSystem::OnEnable() {
  if (play_when_enabled_) Restart();
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  emitting_ = paused_ = false;
}

// Particles still alive are kept. The delay is a negative cycle time, and as Advance later wraps
// to 0, only the first cycle waits. A time_ of 0 is also what lets OnAnimate prewarm.
void ParticleSystem::Restart() {
  emitting_ = true;
  time_ = owed_ = 0;
  cycle_time_ = -delay_;
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : object().GetAllInTree<ParticleSystem>()) {
    // The exchange comes first so that the pause is lifted even when nothing lives. A paused
    // system with life resumes, one still emitting runs on, and the others restart, even if old
    // particles remain.
    const bool resumes = std::exchange(system->paused_, false) && system->HasLife();
    if (!resumes && !system->emitting_) system->Restart();
  }
}

void ParticleSystem::Pause() {
  for (ParticleSystem* system : object().GetAllInTree<ParticleSystem>()) system->paused_ = true;
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : object().GetAllInTree<ParticleSystem>())
    system->emitting_ = system->paused_ = false;
}

bool ParticleSystem::IsAlive() const {
  return HasLife() ||
         std::ranges::any_of(object().GetAllInTree<ParticleSystem>(), &ParticleSystem::HasLife);
}

void ParticleSystem::OnAnimate() {
  if (paused_ || !IsAlive()) return;
  if (prewarm_ && time_ == 0) {
    for (float ahead = 0; ahead < lifetime_.high; ahead += kStepSeconds) Advance(kStepSeconds);
  }
  const float seconds = DeltaTime() * playback_speed;
  time_ += seconds;
  Advance(seconds);
}

void ParticleSystem::Simulate(float seconds) {
  // Goes in whole steps, so a span of two and a half steps runs three. Pause and playback_speed
  // play no part here.
  for (const float end = time_ + seconds; time_ < end; time_ += kStepSeconds) Advance(kStepSeconds);
}

void ParticleSystem::Advance(float seconds) {
  // Held at zero so that strong drag stops a particle instead of turning it back: drag 3 over 0.5
  // seconds would give -0.5.
  const float kept_speed = std::max(1 - drag_ * seconds, 0.f);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + gravity_ * seconds) * kept_speed;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // The tolerance keeps rounding from granting an extra step. What remains is younger than its
  // lifetime, which CellOf relies on.
  std::erase_if(particles_, [](const Particle& particle) {
    return particle.age + kTimeTolerance >= particle.lifetime;
  });
  if (!emitting_) return;

  const float from = std::exchange(cycle_time_, cycle_time_ + seconds);
  EmitBetween(from, std::min(cycle_time_, duration_));
  if (cycle_time_ + kTimeTolerance < duration_) return;
  emitting_ = loop;
  cycle_time_ = 0;
}

void ParticleSystem::EmitBetween(float from, float to) {
  for (const Burst& burst : bursts_) {
    // Half-open, so a burst on the border of two steps fires in the later one alone.
    if (burst.time >= from && burst.time < to) owed_ += burst.count;
  }
  // The delay's share of the step is cut off: from -0.1 to 0.2 at a rate of 10 adds 2. Fractions
  // stay in owed_, so 0.5 a step yields a particle every second step.
  owed_ += rate_ * std::max(to - std::max(from, 0.f), 0.f);
  for (; owed_ >= 1; --owed_) Emit();
}

// A random unit vector: in the xy plane for a circle, in the xz plane for a ring, and over the
// whole sphere otherwise, which also gives a box its directions of speed. An even height with its
// matching girth, such as 0.6 with 0.8, spreads the sphere's points evenly.
Vec3 ParticleSystem::DrawOutward() const {
  const float turn = RandomRange(0, 2 * kPi);
  if (shape_ == Shape::kCircle) return {std::cos(turn), std::sin(turn), 0};
  const float height = shape_ == Shape::kRing ? 0 : RandomRange(-1, 1);
  const float girth = std::sqrt(1 - height * height);
  return {std::cos(turn) * girth, height, std::sin(turn) * girth};
}

void ParticleSystem::Emit() {
  // EmitBetween still counts these as paid, so particles above the limit are lost, not postponed.
  if (particles_.size() >= kMaxParticles) return;
  const Vec3 outward = DrawOutward();
  // A braced list is evaluated in order, so the draws are the same with every compiler.
  Particle particle{.position = shape_ == Shape::kBox ? Scaled(box_, {RandomRange(-0.5f, 0.5f),
                                                                      RandomRange(-0.5f, 0.5f),
                                                                      RandomRange(-0.5f, 0.5f)})
                                                      : outward * radius_.Draw(),
                    .velocity = velocity_ + outward * speed_.Draw(),
                    .age = 0,
                    .lifetime = std::max(lifetime_.Draw(), kStepSeconds),
                    .size = start_size.Draw(),
                    .angle = angle_.Draw(),
                    .spin = spin_.Draw(),
                    .color = Lerp(color_, other_color_, RandomRange(0, 1)),
                    .first_cell = static_cast<int>(cell_.low) +
                                  RandomIndex(static_cast<int>(cell_.high - cell_.low) + 1)};
  if (in_world_) {
    // ToWorld maps a point, so the object's position is taken off again to leave the turned and
    // scaled velocity.
    particle.velocity = transform().ToWorld(particle.velocity) - transform().Position();
    particle.position = transform().ToWorld(particle.position);
  }
  particles_.push_back(particle);
}

Rect ParticleSystem::CellOf(const Particle& particle) const {
  const int cell =
      particle.first_cell + static_cast<int>(particle.age / particle.lifetime * cell_count_);
  const float width = 1.f / columns_, height = 1.f / rows_;
  // Cells run along the rows, starting with the row of the highest y. In a sheet of 4 by 2, cell 5
  // is column 1 of row 1, at x 0.25 and y 0, and cell 8 wraps to the first.
  return {cell % columns_ * width, 1 - (cell / columns_ % rows_ + 1) * height, width, height};
}

const Mesh* ParticleSystem::WorldMesh(const Camera& camera, Mesh& scratch) const {
  if (particles_.empty()) return nullptr;
  const Basis own(transform());
  const Quat view = camera.transform().Rotation();
  const float scale = Length(own.y);
  const bool faces_camera = facing_ != Facing::kObject;
  const Vec3 right = faces_camera ? view * kRight * scale : own.x;
  const Vec3 up = faces_camera ? view * kUp * scale : own.y;

  scratch.Clear();
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    Vec2 size = aspect_ * (particle.size * size_over_life_.At(life, 1));
    float angle = particle.angle * kDegreesToRadians;
    if (facing_ == Facing::kVelocity) {
      const Vec3 velocity = in_world_ ? particle.velocity : own(particle.velocity) - own.origin;
      // The angle of the motion as seen on the quad's plane, so that its x side, lengthened by
      // speed, lies along it.
      angle += std::atan2(Dot(velocity, up), Dot(velocity, right));
      size.x += Length(particle.velocity) * stretch_;
    }

    const Vec3 centre = in_world_ ? particle.position : own(particle.position);
    const Vec3 along = (right * std::cos(angle) + up * std::sin(angle)) * size.x;
    const Vec3 across = (up * std::cos(angle) - right * std::sin(angle)) * size.y;
    const Color color = particle.color * color_over_life_.ColorAt(life);
    const Rect cell = CellOf(particle);
    const auto corner = [&](float x, float y) {
      return Vertex{centre + along * (x - pivot_.x) + across * (y - pivot_.y),
                    {cell.x + cell.width * x, cell.y + cell.height * y},
                    color};
    };
    scratch.AddQuad(corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0));
  }
  return &scratch;
}

}  // namespace engine
