#pragma once

#include <string>
#include <vector>

#include "effects/components/game_component.h"

// Timelines by which an effect moves, turns, tints and animates. What they do to a battler stays
// when the effect has gone.
namespace cathedrion {

// What every key has.
struct TimedKey {
  float wait = 0;                          // when it starts
  float time = 0;                          // how long it lasts
  bool fset_flg = false, end_flg = false;  // it has started, it has finished

  static TimedKey From(const engine::Data& entry);
  // How far along it is at `clock`, from 0 to 1. It finishes on reaching 1.
  float Advance(float clock) { return engine::Clamp01(Share(clock)); }
  // The same share as it is: below 0 for a negative `time`. It finishes on reaching 1.
  float Share(float clock);
};

// A position or a scale to reach.
struct MoveData : TimedKey {
  // What the spawner adds to the position.
  enum Base { kTarget, kColumn, kRow, kSource, kWorld, kBeforeTarget, kAimedArea };

  Base mode = kTarget;
  engine::Vec3 end;  // "x", "y" and "z"

  static MoveData From(const engine::Data& entry);
};
using TMoveData = MoveData;
using ScaleData = MoveData;

// A turn. A `time` of 0 or less is a number of frames, each of which turns by the whole angle.
struct RotData : TimedKey {
  engine::Vec3 axis;  // "x", "y" and "z"; with none it turns back to where the first key began
  float angle = 0;
  int plus_cnt = 0;  // frames applied

  static RotData From(const engine::Data& entry);
};
using TRotData = RotData;

// A tint to fade to.
struct ColSet : TimedKey {
  engine::Color end;                  // "r", "g", "b" and "a", up to 255
  std::vector<engine::Color> kp_col;  // what each material had when it started

  static ColSet From(const engine::Data& entry);
};

// An animation to start.
struct MotionData : TimedKey {
  std::string mo_name;   // "end" only puts the speed back
  float fade_time = 0;   // after which a held animation is released
  bool trigger = false;  // a name that is not in the table is a trigger, not a held state
  float ply_spd = 1.5f;  // the animator's speed, taken from the game's when the key is made

  static MotionData From(const engine::Data& entry);
};

// A value for the animator's parameter "Skill".
struct SklMotionData : TimedKey {
  static constexpr int kNone = -1, kRestoreSpeed = 99;

  int mo_no = kNone;
  float ply_spd = 1.5f;  // the animator's speed, taken from the game's when the key is made

  static SklMotionData From(const engine::Data& entry);
};

// A clock that runs keys from their wait, shifted by the request's delay, until they finish.
class Timeline : public GameComponent {
 public:
  using GameComponent::GameComponent;

 protected:
  template <class Key>
  void Begin(std::vector<Key>& keys, engine::SceneObject* subject) {
    kp_act_obj = subject;
    for (Key& key : keys) key.wait += RequestDelay();
  }

  template <class Key, class Step>
  void Run(std::vector<Key>& keys, Step step) {
    for (Key& key : keys) {
      if (!kp_act_obj || key.wait > act_time || key.end_flg) continue;
      step(key);
      key.fset_flg = true;
    }
    act_time += GameDeltaTime();
  }

  engine::Handle<engine::SceneObject> kp_act_obj;  // what it acts on
  float act_time = 0;

 private:
  float RequestDelay() const;
};

// Moves a battler along its keys.
class BattlerMove : public Timeline {
 public:
  using Timeline::Timeline;

  std::vector<MoveData> mv_dat;

  void Read(const engine::Data& settings) override;
  void OnFrame() override;

 protected:
  engine::Vec3 kp_pos;   // its home, from which a key without a wait starts
  engine::Vec3 now_pos;  // where the latest key started
};

// Moves the acting character.
class chr_mov : public BattlerMove {
 public:
  using BattlerMove::BattlerMove;

  void OnCreate() override;
};

// Moves the target. It is no kind of `chr_mov`, so the spawner leaves its keys as they are.
class tag_mov : public BattlerMove {
 public:
  using BattlerMove::BattlerMove;

  void OnCreate() override;
};

// Scales the acting character, by factors of its base scale.
class chr_scale : public Timeline {
 public:
  using Timeline::Timeline;

  std::vector<ScaleData> sc_dat;

  void Read(const engine::Data& settings) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  engine::Vec3 kp_scale, now_scale;  // the base, and where the latest key started
};

// Turns the acting character: in place about y, and round its bone "body" about any other axis.
class chr_rot : public Timeline {
 public:
  using Timeline::Timeline;

  std::vector<RotData> r_dat;

  void Read(const engine::Data& settings) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Turn(RotData& key);
  void TurnBack(RotData& key);

  engine::Quat kp_qua, now_qua;   // before the first turn, and where turning back began
  bool body_pos_get_flg = false;  // `kp_qua` has been taken
  engine::Vec3 body_pos;
};

// Turns the target.
class tag_rot : public chr_rot {
 public:
  using chr_rot::chr_rot;

  void OnCreate() override;
};

// Tints the effect's own materials.
class col_set : public Timeline {
 public:
  using Timeline::Timeline;

  std::vector<ColSet> c_set;

  void Read(const engine::Data& settings) override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  struct Tint {
    engine::MaterialPtr material;
    std::string_view property;
  };

  std::vector<Tint> tints_;
};

// Starts the acting character's animations by name.
class motion : public Timeline {
 public:
  using Timeline::Timeline;

  std::vector<MotionData> mo_dat;

  void Read(const engine::Data& settings) override;
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Fire(const MotionData& key, engine::Animator& animator);
  void Release(engine::Animator& animator) const;

  std::string del_motion_name;  // the held state last switched on
};

// Starts them by number.
class SklMotion : public Timeline {
 public:
  using Timeline::Timeline;

  std::vector<SklMotionData> mo_dat;

  void Read(const engine::Data& settings) override;
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace cathedrion
