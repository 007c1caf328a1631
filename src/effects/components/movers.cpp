/*
 * Moves effects from a start to an end, by the clock or by counted frames. The straight moves
 * share Advance, which runs their clock and writes the local position. StraightMove::OnStart swaps
 * the ends if asked to, and the subclasses adjust the result, so they have to call it first.
 * EasingMove and MoveEffect stand apart: they idle until MoveReqBackInOut or Init gives them a
 * move.
 */
#include "effects/components/movers.h"

#include <algorithm>
#include <utility>

#include "effects/spawning.h"
#include "engine/base/text.h"
#include "engine/scene/tween.h"
#include "engine/stage/particles.h"
#include "engine/system/clock.h"

namespace cathedrion {

void StraightMove::Read(const engine::Data& settings) {
  wait = settings["wait"].AsFloat();
  moveTime = settings["moveTime"].AsFloat(moveTime);
  trigger = settings["trigger"].AsVec3();
  target = settings["target"].AsVec3();
  drainFlg = settings["drainFlg"].AsBool();
}

void StraightMove::OnStart() {
  if (drainFlg) std::swap(trigger, target);
  wait = std::max(wait, 0.f);
}

// The share of the way is the time since the wait, divided by moveTime: wait 0.5, moveTime 2 and a
// clock at 1.5 give 0.5, which is halfway. A moveTime of 0 leaves before that division.
bool StraightMove::Advance() {
  if (moveTime == 0) return false;
  time2 += engine::DeltaTime() * plyspd;
  if (wait > time2) return false;
  transform().local_position = engine::Lerp(trigger, target, (time2 - wait) / moveTime);
  return true;
}

void Move::Read(const engine::Data& settings) {
  StraightMove::Read(settings);
  lookFlag = settings["lookFlag"].AsBool();
  worldFlg = settings["worldFlg"].AsInt();
  bothTagflg = settings["bothTagflg"].AsBool();
}

void Move::OnStart() {
  StraightMove::OnStart();
  transform().SetPosition(trigger);
}

void Move::OnFrame() {
  if (Advance() && lookFlag) transform().local_rotation = engine::LookRotation(target - trigger);
}

void Move2::Read(const engine::Data& settings) {
  StraightMove::Read(settings);
  xRot = settings["xRot"].AsFloat();
  yRot = settings["yRot"].AsFloat();
  zRot = settings["zRot"].AsFloat();
  plyspd = settings["plyspd"].AsFloat(plyspd);
}

void Move2::OnStart() {
  StraightMove::OnStart();
  trigger += transform().local_position;
  target += transform().local_position;
}

void Move2::OnFrame() {
  // The result is not needed: the object spins during the wait as well, by the same angle in each
  // frame whatever plyspd is.
  Advance();
  transform().Rotate({xRot, yRot, zRot});
}

void DropItemMove::OnStart() {
  StraightMove::OnStart();
  trigger = transform().Position();
}

void DropItemMove::OnFrame() {
  // Destruction comes in the frame after arrival. With a move time of 0 Advance returns false, so
  // the item never counts as arrived.
  if (destroyFlg) return engine::Destroy(&object());
  // A negative move time would carry the item on away from its target for ever, and it would never
  // vanish: such a move stays where it starts and counts as arrived at once.
  destroyFlg = Advance() && HasArrived();
}

// A new request replaces a running one and starts from wherever the object is by then.
void EasingMove::MoveReqBackInOut(float x, float y, int wait, int time) {
  const float seconds = static_cast<float>(time) / engine::kStepsPerSecond;
  movData = {transform().Position(), x, y, static_cast<float>(wait), seconds, seconds};
}

void EasingMove::OnFrame() {
  auto& [from, x, y, wait, time, length, easing] = movData;
  // A finished move and one that was never requested both stop here, which also keeps `length`
  // from being 0 in the division below.
  if (time < engine::kTimeTolerance) return;
  if (wait > 0) {
    wait = std::max(wait - GameDeltaTime(), 0.f);
    return;
  }
  if (easing == EASING_MODE_BACKINOUT) {
    // The share uses the time left before this frame is taken off. kInBack dips below 0 at first,
    // which only an unclamped blend can follow.
    const float share = engine::Eased(engine::Ease::kInBack, (length - time) / length);
    transform().SetPosition(engine::LerpUnclamped(from, {x, y, from.z}, share));
  }
  time = std::max(time - GameDeltaTime(), 0.f);
}

engine::SceneObject* MoveEffect::CreateParticle(int efeID, int x, int y, int layer) {
  engine::SceneObject* particle = particle_obj_req(engine::Format("efe/ef{0}", efeID));
  if (!particle) return nullptr;
  particle->transform().local_position = {static_cast<float>(x), static_cast<float>(y), 1000};
  particle->SetLayerOfTree(layer);
  return particle;
}

void MoveEffect::Init(int delay, int wait, int start_x, int start_y, int end_x, int end_y,
                      int frames) {
  delayTime = delay;
  waitTime = wait;
  moveTime = frames;
  delayCount = waitCount = moveCount = 0;
  startPos = {static_cast<float>(start_x), static_cast<float>(start_y)};
  endPos = {static_cast<float>(end_x), static_cast<float>(end_y)};
  if (auto* particles = object().Get<engine::ParticleSystem>(); particles && delay > 0)
    particles->Pause();
}

// The three counters run one after another. With delay 2, wait 3 and 10 frames, the particles play
// in call 2, the first tenth of the way is covered in call 6, and call 15 arrives and destroys the
// object.
void MoveEffect::OnFrame() {
  if (moveCount >= moveTime) return;
  if (delayCount < delayTime) {
    auto* particles = object().Get<engine::ParticleSystem>();
    if (++delayCount == delayTime && particles) particles->Play();
  } else if (waitCount < waitTime) {
    ++waitCount;
  } else {
    const engine::Vec2 at =
        engine::Lerp(startPos, endPos, static_cast<float>(++moveCount) / moveTime);
    transform().local_position = {at.x, at.y, transform().local_position.z};
    if (moveCount >= moveTime) engine::Destroy(&object());
  }
}

}  // namespace cathedrion
