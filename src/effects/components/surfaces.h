#pragma once

#include "effects/components/game_component.h"
#include "engine/graphics/light.h"
#include "engine/scene/task.h"

// What animates an effect's pictures and lights.
namespace cathedrion {

// Runs a particle's material through the cells of a sheet, or scrolls it.
class EFE_MeshAnime : public engine::Component {
 public:
  bool onceFlg = false;          // hold the last cell
  bool offsetAnimeYFlg = false;  // scroll instead
  float offsetSpd = 1;           // textures a second
  float animeSpeed = 30;         // cells a second
  int uvX = 0, uvY = 0;          // columns and rows
  float delay = 0;

  void Read(const engine::Data& settings) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void ShowCell();
  void Rearm();

  engine::MaterialPtr thisMaterial;
  engine::Vec2 initOffset;  // the cell that is held; (0, 0) for none
  float delayBck = 0;       // the delay as it was set
  float timer = 0;
};

// Spins and moves its object.
class EFE_ParticleAction : public engine::Component {
 public:
  engine::Vec3 setRot;      // degrees a second
  bool randomFlg = false;   // draw the spin from -setRot to setRot
  bool rotOffFlg = false;   // no spin
  bool moveOnFlg = false;   // move forward at `speed`
  bool moveRndFlg = false;  // or by `spdVec3`
  engine::Vec3 spdVec3;
  float speed = 5;

  void Read(const engine::Data& settings) override;
  void OnStart() override;
  void OnFrame() override;
};

// Makes the light on its object flash, fade and hold.
class LightDriver : public engine::Component {
 public:
  float ply_speed = 1;
  float lighting = 1;  // intensity lost in a second
  bool flashFlg = false;
  float flashTimer = 0.3f;    // with `flashFlg`, the light is off for this long
  bool lightKeepFlg = false;  // it holds
  float revOnTime = 0;        // when it starts to grow instead
  float keepOnTime = 0;       // when the hold begins
  float keepTime = 0;         // and how long it lasts
  bool flashingFlg = false;   // it swings between `minLight` and `maxLight`
  float minLight = 0, maxLight = 1;
  bool lightOffFlg = false;        // it is swinging down
  float flashingOff = 0;           // when the swinging stops
  float flashingOffPower = 0;      // how fast it then fades
  float flashingOffIntensity = 1;  // and from what

  void Read(const engine::Data& settings) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  template <class Action>
  engine::Task After(float seconds, Action action);
  void StopFlashing();

  engine::Handle<engine::Light> lightPower;
};

// One that ignores the request's delay, and one whose flash waits for it.
class Lighting : public LightDriver {};
class LightingWait : public LightDriver {};

// Makes a particle system start its particles in any blend of two opaque colours.
void GradientColorSet(engine::ParticleSystem& par, engine::Color setColorSt,
                      engine::Color setColorEd);

}  // namespace cathedrion
