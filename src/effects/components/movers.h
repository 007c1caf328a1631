#pragma once

#include "effects/components/game_component.h"

// What moves its object from one point to another.
namespace cathedrion {

// A straight move in local space.
class StraightMove : public engine::Component {
 public:
  float wait = 0;
  float moveTime = 2;            // 0: it does not move
  engine::Vec3 trigger, target;  // from where, to where
  bool drainFlg = false;         // the other way round
  float plyspd = 1;

  void Read(const engine::Data& settings) override;
  void OnStart() override;

 protected:
  // Runs the clock and places the object; false while it is not under way yet.
  bool Advance();
  bool HasArrived() const { return time2 - wait >= moveTime; }

 private:
  float time2 = 0;
};

// Flies between points that the spawner, or a follower, fills in.
class Move : public StraightMove {
 public:
  // Values of `worldFlg`. With any other, the move runs along an axis of the world.
  static constexpr int kBetweenBattlers = 0;
  static constexpr int kFromSource = 2;

  bool lookFlag = false;  // it faces the way that it goes
  int worldFlg = kBetweenBattlers;
  bool bothTagflg = false;  // both ends are relative to one battler

  void Read(const engine::Data& settings) override;
  void OnStart() override;
  void OnFrame() override;
};

// Drifts from where it was made, and spins.
class Move2 : public StraightMove {
 public:
  float xRot = 0, yRot = 0, zRot = 0;  // degrees in a frame

  void Read(const engine::Data& settings) override;
  void OnStart() override;
  void OnFrame() override;
};

// Goes from where it is to `target`, and vanishes.
class DropItemMove : public StraightMove {
 public:
  void OnStart() override;
  void OnFrame() override;

 private:
  bool destroyFlg = false;  // it has arrived
};

constexpr int EASING_MODE_BACKINOUT = 0;

// An eased move across the screen.
struct EMoveData {
  engine::Vec3 nowPos;  // its start
  float moveX = 0, moveY = 0;
  float wait = 0;
  float time = 0, timeMax = 0;  // left, and in all
  int easingMode = EASING_MODE_BACKINOUT;
};

// Moves a flat effect when it is asked to. It draws back first, and stops a little short.
class EasingMove : public GameComponent {
 public:
  using GameComponent::GameComponent;

  EMoveData movData;

  // `wait` is in seconds, `time` in frames.
  void MoveReqBackInOut(float x, float y, int wait, int time);

  void OnFrame() override;
};

// Takes a message's particle across the screen, and destroys it there. Its times are frames.
class MoveEffect : public engine::Component {
 public:
  // Makes an effect at a point of the screen; null when there is no such template.
  static engine::SceneObject* CreateParticle(int efeID, int x, int y, int layer);
  // The particles start after `delay`, and move after `wait` more.
  void Init(int delay, int wait, int start_x, int start_y, int end_x, int end_y, int frames);

  void OnFrame() override;

 private:
  int delayTime = 0, delayCount = 0;
  int waitTime = 0, waitCount = 0;
  int moveTime = 0, moveCount = 0;
  engine::Vec2 startPos, endPos;
};

}  // namespace cathedrion
