/*
 * Counts time frame by frame to start sounds and to bend the scene's time scale. `SeWait` stands
 * idle until it is given a `pro_wait`, so its volume and speed must be set by then. The others
 * count their own waits from the start and do nothing more once completed.
 */
#include "effects/components/timing.h"

#include <algorithm>

#include "engine/scene/audio.h"
#include "engine/system/clock.h"
#include "shell/game_system.h"

namespace cathedrion {

void SeWait::Read(const engine::Data& settings) {
  for (const engine::Data& seconds : settings["wait"].items()) wait.push_back(seconds.AsFloat());
}

void SeWait::OnFrame() {
  if (pro_wait == kNotArmed) return;
  const auto sources = object().GetAllInTree<engine::AudioSource>();
  for (size_t i = 0; i < std::min(sources.size(), wait.size()); ++i) {
    sources[i]->SetVolume(set_vol);
    // With a `pro_wait` of 0.5, a wait of 0.25 and a speed of 1.5 the sound starts after 0.5
    // seconds; at volume 0 it is not started.
    if (set_vol > 0) sources[i]->PlayDelayed((pro_wait + wait[i]) / plyspd);
  }
  pro_wait = kNotArmed;
}

void SeRepeat::Init() {
  repeatCount = 0;
  waitCount = delayCount = 0;
  completed = false;
}

void SeRepeat::Read(const engine::Data& settings) {
  repeatNum = settings["repeatNum"].AsInt();
  waitTime = settings["waitTime"].AsFloat();
  delayTime = settings["delayTime"].AsFloat();
}

void SeRepeat::OnFrame() {
  auto* audioSource = object().Get<engine::AudioSource>();
  if (!audioSource || completed) return;
  if (waitCount < waitTime) {
    waitCount += GameDeltaTime();
    if (waitCount < waitTime) return;
  } else {
    delayCount += GameDeltaTime();
    if (delayCount < delayTime) return;
    delayCount = 0;
  }
  audioSource->Play();
  // Counted after playing, so one sound is played even when `repeatNum` is 0.
  completed = ++repeatCount >= repeatNum;
}

SlowEffectData SlowEffectData::From(const engine::Data& entry) {
  return {entry["waitTime"].AsFloat(), entry["slowTime"].AsFloat(), entry["slowSpeed"].AsFloat(1),
          engine::Curve(entry["curve"])};
}

// An empty list counts as ended.
bool SlowEffects::IsEnd() const { return std::ranges::all_of(data, &SlowEffectData::completed); }

void SlowEffects::Read(const engine::Data& settings) {
  data = ReadRecords<SlowEffectData>(settings["data"]);
}

void SlowEffects::OnStart() {
  deltaTime = engine::DeltaTime();
  for (SlowEffectData& span : data) span.waitTime += game_.req_efe_delay;
}

// A waiting span holds back those after it, but a running one does not; where two run at once, the
// later one sets the time scale.
void SlowEffects::OnFrame() {
  for (SlowEffectData& span : data) {
    if (span.completed) continue;
    if (span.waitCount <= span.waitTime) {
      span.waitCount += GameDeltaTime();
      return;
    }
    const float share = span.slowTime > 0 ? std::min(span.slowCount / span.slowTime, 1.f) : 1;
    span.slowCount += deltaTime * game_.ply_speed;
    span.completed = span.slowCount >= span.slowTime;
    // With a `slowSpeed` of 0.2, a curve value of 0.5 gives 1 - 0.8 * 0.5 = 0.6.
    engine::SetTimeScale(span.completed ? 1
                                        : engine::Lerp(1.f, span.slowSpeed, span.curve.At(share)));
  }
}

void SlowEffects::OnDestroy() {
  // The time scale outlives this component, so a slowdown cut short would otherwise stay.
  if (!IsEnd()) engine::SetTimeScale(1);
}

}  // namespace cathedrion
