#pragma once

#include <span>

#include "engine/scene/object.h"

// Scene objects shown on the field.
namespace cathedrion {

struct gameSystem;

// A glow that a field character carries. It shows only in frames that draw the character.
class MapEffect : public engine::Component {
 public:
  // Makes one at a place; null when its template is missing.
  static MapEffect* Create(int efeID, float x, float y, float z);
  // Destroys them all, and empties their handles.
  static void AllDelete(std::span<engine::Handle<MapEffect>> effects);

  // Moves it, keeping its depth.
  void SetPosition(float x, float y);
  // Shows it in this frame, and steps its fade.
  void OnUpdate();
  void SetAlpha(float next);
  void SetColor(engine::Color next);
  // Fades to `next` over `time` updates.
  void OnFade(float next, int time);

  void OnLateFrame() override;

  int efeID = 0;  // as its maker gave it
  float alpha = 1;

 private:
  void ApplyColor();

  engine::Handle<engine::Renderer> renderer;
  engine::Color color = engine::kWhite;
  bool updateFlag = false;  // its character has been drawn in this frame
  bool fadeFlag = false;
  int fadeTime = 0, fadeCount = 0;
  float startAlpha = 0, nextAlpha = 0;
};

// The rain of the field and of battles.
class RainManager {
 public:
  static constexpr float START_TIME = 0.5f;  // seconds for which it has rained when it appears

  // Makes what is missing of the two, and hides them.
  void Reset();
  void SetVisible(bool value);
  // Change to the battle's rain, and back.
  void OnBattleStart();
  void OnBattleEnd();

 private:
  engine::Handle<engine::ParticleSystem> mapRain, battleRain;
  bool battleFlag = false;
};

// Destroys the map's effects and particles.
void DeleteMapEffects(gameSystem& game);

// The strength of the map's white fog.
float GetWhiteFogAlpha(gameSystem& game);

}  // namespace cathedrion
