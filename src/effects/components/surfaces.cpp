/*
 * Animates textures, objects and lights by adding up `engine::DeltaTime()` from frame to frame.
 * Settings come in through `Read`, `OnStart` looks up or draws what is needed once, and `OnFrame`
 * advances it; the texture and light components do nothing without a material or a light. A light
 * also has timed changes, started as tasks in `OnStart`, which alter the same fields that
 * `OnFrame` reads.
 */
#include "effects/components/surfaces.h"

#include <algorithm>

#include "engine/stage/particles.h"
#include "engine/system/clock.h"
#include "shell/maths.h"

namespace cathedrion {

void EFE_MeshAnime::Read(const engine::Data& settings) {
  onceFlg = settings["onceFlg"].AsBool();
  offsetAnimeYFlg = settings["offsetAnimeYFlg"].AsBool();
  offsetSpd = settings["offsetSpd"].AsFloat(offsetSpd);
  animeSpeed = settings["animeSpeed"].AsFloat(animeSpeed);
  uvX = settings["uvX"].AsInt();
  uvY = settings["uvY"].AsInt();
  delay = settings["delay"].AsFloat();
}

void EFE_MeshAnime::OnStart() {
  if (auto* renderer = object().Get<engine::Renderer>()) thisMaterial = renderer->OwnMaterial();
  // Saved before `Rearm`, which sets `delay` back from it.
  delayBck = delay;
  if (thisMaterial) Rearm();
}

void EFE_MeshAnime::OnFrame() {
  if (!thisMaterial) return;
  // While the delay runs, `timer` stays at 0 and a playing system shows cell 0; scrolling does not
  // wait for it.
  if (delay > 0) {
    delay -= engine::DeltaTime();
  } else {
    timer += engine::DeltaTime();
  }
  if (offsetAnimeYFlg) {
    thisMaterial->texture_offset.y += engine::DeltaTime() * offsetSpd;
  } else if (const auto* thisPS = object().Get<engine::ParticleSystem>()) {
    // A system that is not playing is rearmed on every frame, so its next run starts with the full
    // delay and the first cell.
    thisPS->IsPlaying() ? ShowCell() : Rearm();
  }
}

// With 4 columns, 2 rows and 30 cells a second, a timer of 0.21 gives cell 6, which is row 1, with
// a size of (0.25, 0.5) and an offset of (0.5, 0). Row 0 has the y offset 0.5, as rows count down
// from the top.
void EFE_MeshAnime::ShowCell() {
  const int cells = uvX * uvY;
  const int cell = SafeMod(static_cast<int>(timer * animeSpeed), cells);
  const int row = SafeDiv(cell, uvX);
  // A sheet of no columns or rows shows no cell, where 1 / 0 would stretch the picture without end.
  const auto part = [](int count) { return count != 0 ? 1.f / count : 0.f; };
  const engine::Vec2 size{part(uvX), part(uvY)};
  const engine::Vec2 offset{size.x * (cell - row * uvX), 1 - size.y - size.y * row};
  if (onceFlg && cell == cells - 1) initOffset = offset;
  thisMaterial->texture_offset = initOffset == engine::Vec2{} ? offset : initOffset;
  thisMaterial->texture_scale = size;
}

void EFE_MeshAnime::Rearm() {
  thisMaterial->texture_offset = thisMaterial->texture_scale = initOffset = {};
  timer = 0;
  delay = delayBck;
}

void EFE_ParticleAction::Read(const engine::Data& settings) {
  setRot = settings["setRot"].AsVec3();
  randomFlg = settings["randomFlg"].AsBool();
  rotOffFlg = settings["rotOffFlg"].AsBool();
  moveOnFlg = settings["moveOnFlg"].AsBool();
  moveRndFlg = settings["moveRndFlg"].AsBool();
  spdVec3 = settings["spdVec3"].AsVec3();
  speed = settings["speed"].AsFloat(speed);
}

// Drawn once, so the spin then stays the same: 90 gives a rate between -90 and 90.
void EFE_ParticleAction::OnStart() {
  if (!randomFlg) return;
  for (float* spin : {&setRot.x, &setRot.y, &setRot.z}) *spin = engine::RandomRange(-*spin, *spin);
}

void EFE_ParticleAction::OnFrame() {
  const float seconds = engine::DeltaTime();
  if (!rotOffFlg) transform().Rotate(setRot * seconds);
  if (moveRndFlg || moveOnFlg)
    transform().Translate((moveRndFlg ? spdVec3 : engine::kForward * speed) * seconds);
}

void LightDriver::Read(const engine::Data& settings) {
  lighting = settings["lighting"].AsFloat(lighting);
  flashFlg = settings["flashFlg"].AsBool();
  flashTimer = settings["flashTimer"].AsFloat(flashTimer);
  lightKeepFlg = settings["lightKeepFlg"].AsBool();
  revOnTime = settings["revOnTime"].AsFloat();
  keepOnTime = settings["keepOnTime"].AsFloat();
  keepTime = settings["keepTime"].AsFloat();
  flashingFlg = settings["flashingFlg"].AsBool();
  minLight = settings["minLight"].AsFloat();
  maxLight = settings["maxLight"].AsFloat(maxLight);
  lightOffFlg = settings["lightOffFlg"].AsBool();
  flashingOff = settings["flashingOff"].AsFloat();
  flashingOffPower = settings["flashingOffPower"].AsFloat();
  flashingOffIntensity = settings["flashingOffIntensity"].AsFloat(flashingOffIntensity);
}

// At a `ply_speed` of 2 a wait of 0.3 takes 0.15 seconds. The light is checked again because it
// may have gone during the wait.
template <class Action>
engine::Task LightDriver::After(float seconds, Action action) {
  co_await engine::WaitSeconds(seconds / ply_speed);
  if (lightPower) action();
}

void LightDriver::OnStart() {
  lightPower = object().Get<engine::Light>();
  if (!lightPower) return;
  lightPower->intensity = minLight;
  if (flashFlg) {
    lightPower->SetEnabled(false);
    StartTask(After(flashTimer, [this] { lightPower->SetEnabled(true); }));
  }
  // `OnFrame` subtracts `lighting`, so a negative one makes the light grow, but only if it has not
  // faded to 0 by then.
  if (revOnTime > 0) StartTask(After(revOnTime, [this] { lighting = -lighting; }));
  if (keepOnTime > 0) StartTask(After(keepOnTime, [this] { lightKeepFlg = true; }));
  if (flashingOff > 0) StartTask(After(flashingOff, [this] { StopFlashing(); }));
}

void LightDriver::StopFlashing() {
  flashingFlg = false;
  // Without a power the light fades on from where the swing left it.
  if (flashingOffPower <= 0) return;
  lightPower->intensity = flashingOffIntensity;
  lighting = flashingOffPower;
}

void LightDriver::OnFrame() {
  constexpr float kBrightest = 8;
  if (!lightPower) return;
  maxLight = std::min(maxLight, kBrightest);
  const float seconds = engine::DeltaTime() * ply_speed;
  float& intensity = lightPower->intensity;
  if (flashingFlg) {
    intensity += (lightOffFlg ? -lighting : lighting) * seconds;
    // Going up, the flag turns on above `maxLight`; going down, it stays on until `minLight` is
    // reached. With a maximum of 1, a step from 0.98 to 1.03 makes the next one go down.
    lightOffFlg = intensity > (lightOffFlg ? minLight : maxLight);
  } else if (intensity > 0 && lightPower->enabled() && !lightKeepFlg) {
    intensity -= lighting * seconds;
  }
  // A hold without a `keepTime` has no end.
  if (!lightKeepFlg || keepTime <= 0) return;
  keepTime -= seconds;
  lightKeepFlg = keepTime > 0;
}

void GradientColorSet(engine::ParticleSystem& par, engine::Color setColorSt,
                      engine::Color setColorEd) {
  // The colours are copies, so the caller's keep their alpha.
  setColorSt.a = setColorEd.a = 1;
  par.SetStartColors(setColorSt, setColorEd);
}

}  // namespace cathedrion
