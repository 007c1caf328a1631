/*
 * Ends effects when their particles or their time run out. Counted effects leave through
 * EndEffect, which lowers the count and requests an unload of resources after the last one. star2
 * takes the request's size and delay when created, applies them at the start, and then watches for
 * the end in its late frames. star, passiveCtrl and EfeEndReq destroy their object directly,
 * without touching the count.
 */
#include "effects/components/lifetimes.h"

#include <utility>

#include "effects/components/spawners.h"
#include "effects/spawning.h"
#include "engine/scene/audio.h"
#include "engine/system/clock.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// True when no effect of its class is left.
bool EndEffect(gameSystem& game, engine::Component& lifetime, EffectClass effect_class) {
  lifetime.SetEnabled(false);
  engine::Destroy(&lifetime.object());
  if (!CountEffectEnd(game, effect_class)) return false;
  game.res_unload_req_flg = true;
  return true;
}

}  // namespace

void star2::OnCreate() {
  e_size = game_.req_efe_size;
  e_delay = game_.req_efe_delay;
}

void star2::OnStart() {
  for (auto* trail : object().GetAllInTree<engine::TrailRenderer>()) t_ren.emplace_back(trail);
  for (auto* particles : object().GetAllInTree<engine::ParticleSystem>()) {
    d_ps.emplace_back(particles);
    particles->playback_speed *= game_.ply_speed;
    particles->ScaleStartSize(e_size);
    if (e_delay != 0) particles->Pause();
  }
  if (!d_ps.empty()) ps = d_ps.front();
}

// Whether it is delayed is read before StepDelay, so the frame in which the delay runs out does
// not yet test for the end. A cancel ends the effect even during the delay.
void star2::OnLateFrame() {
  if (!ps) return;
  const bool is_delayed = e_delay != 0;
  if (is_delayed) StepDelay();
  if (!IsCancelled() && (is_delayed || !HasPlayedOut())) return;
  if (EndEffect(game_, *this, EffectClass::kFirst)) OnLastEnded();
}

// Time is added after the test: with a delay of 0.05 and frames of 0.02, d_time reaches 0.06 in
// the third call and the particles play in the fourth.
void star2::StepDelay() {
  if (e_delay <= d_time) {
    for (const auto& particles : d_ps) {
      if (particles) particles->Play();
    }
    if (!std::exchange(t_render_flg, true)) {
      for (const auto& trail : t_ren) {
        if (trail) trail->SetEnabled(true);
      }
    }
    d_time = 0;
    e_delay = 0;
  }
  d_time += engine::DeltaTime();
}

bool star2::HasPlayedOut() {
  constexpr int kLongestStandstill = 75;
  // The count restarts whenever the playback time changes, so only 75 calls in a row without
  // progress end an effect that still reports being alive.
  non_mov_time_cnt = ps->time() == now_time ? non_mov_time_cnt + 1 : 0;
  now_time = ps->time();
  return !ps->IsAlive() || non_mov_time_cnt >= kLongestStandstill;
}

bool menu_star::IsCancelled() const { return game_.menuEfeAllDestroyFlg; }

// The flag stays up until the last effect has ended, so that the menu effects still left can see
// it too.
void menu_star::OnLastEnded() { game_.menuEfeAllDestroyFlg = false; }

void ParticleLifetime::OnStart() {
  ps = object().GetInTree<engine::ParticleSystem>();
  for (auto* particles : object().GetAllInTree<engine::ParticleSystem>())
    particles->playback_speed *= game_.ply_speed;
}

void ParticleLifetime::OnFrame() {
  if (ps && !ps->IsAlive()) EndEffect(game_, *this, effect_class_);
}

void starSclipt::OnStart() {
  ParticleLifetime::OnStart();
  for (engine::AudioSource* source : GetParticleComponent(object()).audioSources)
    source->SetVolume(EffectVolume(game_));
}

void star::OnStart() {
  ps = object().Get<engine::ParticleSystem>();
  isPsNull = !ps;
  if (game_.star_efe_destroy != 0) engine::Destroy(&object());
}

void star::OnFrame() {
  object().layer = game_.end_cam_layer;
  if (isPsNull || !ps || !ps->IsAlive() || game_.star_efe_destroy != 0) engine::Destroy(&object());
}

void passiveCtrl::OnFrame() {
  if (object().layer != game_.end_cam_layer) object().SetLayerOfTree(game_.end_cam_layer);
  const auto* ps = object().Get<engine::ParticleSystem>();
  if (ps && !ps->IsAlive()) engine::Destroy(&object());
}

void EfeEndReq::OnFrame() {
  if (wait == 0) return;
  // The clock runs at plyspd: a wait of 3 at speed 2 is over after 1.5 seconds.
  time += engine::DeltaTime() * plyspd;
  if (wait <= time) engine::Destroy(&object());
}

}  // namespace cathedrion
