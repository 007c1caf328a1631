/*
 * Plays lists of timed keys that move, scale, turn, tint or animate a subject. Read turns template
 * entries into keys, OnCreate picks the subject and shifts the waits through Begin, and OnFrame
 * gives Run a step to apply to the keys that are due. Run marks a key as started only after its
 * step, so a step can use `fset_flg` to do first-frame work, while the step itself decides when
 * the key ends. Read has to come before OnCreate, or there are no keys to shift.
 */
#include "effects/components/keyframes.h"

#include "battle/stage/animation_requests.h"
#include "data/battle_tables.h"
#include "engine/graphics/renderer.h"
#include "engine/stage/animator.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr float kSkillMotionSpeed = 1.5f;
// Values of `anime_type_tbl`.
constexpr int kTriggeredMotion = 0, kHeldMotion = 1;

// The keys keep the game's speed of the request that made them.
template <class Key>
void TakeSkillMotionSpeed(std::vector<Key>& keys, float game_speed) {
  // At a game speed of 2 the keys get 3.
  for (Key& key : keys) key.ply_spd = game_speed * kSkillMotionSpeed;
}

engine::Vec3 VectorOfKey(const engine::Data& entry) {
  return {entry["x"].AsFloat(), entry["y"].AsFloat(), entry["z"].AsFloat()};
}

}  // namespace

TimedKey TimedKey::From(const engine::Data& entry) {
  return {entry["wait"].AsFloat(), entry["time"].AsFloat()};
}

float TimedKey::Share(float clock) {
  // A `time` of 0 counts as complete at once, which also avoids dividing by zero. With wait 1 and
  // time 2, a clock of 2 gives 0.5; with time -2 it gives -0.5 and the key never ends.
  const float share = time == 0 ? 1 : (clock - wait) / time;
  // Judged before Advance clamps, so a late frame with a share of 1.1 ends the key and still lands
  // exactly on its end value.
  end_flg = share >= 1;
  return share;
}

MoveData MoveData::From(const engine::Data& entry) {
  // BattlerMove does not look at `mode`; it takes `end` as the final position.
  return {TimedKey::From(entry), static_cast<Base>(entry["mode"].AsInt()), VectorOfKey(entry)};
}

RotData RotData::From(const engine::Data& entry) {
  return {TimedKey::From(entry), VectorOfKey(entry), entry["angle"].AsFloat()};
}

ColSet ColSet::From(const engine::Data& entry) {
  // The float divisor keeps the fraction: 51 becomes 0.2 and 255 becomes 1.
  const auto share = [&](std::string_view channel) { return entry[channel].AsInt() / 255.f; };
  return {TimedKey::From(entry), {share("r"), share("g"), share("b"), share("a")}, {}};
}

MotionData MotionData::From(const engine::Data& entry) {
  return {TimedKey::From(entry), entry["mo_name"].AsString(), entry["fade_time"].AsFloat(),
          entry["trigger"].AsBool()};
}

SklMotionData SklMotionData::From(const engine::Data& entry) {
  // An entry without a number becomes kNone, which SklMotion passes over, and not skill 0.
  return {TimedKey::From(entry), entry["mo_no"].AsInt(kNone)};
}

// Defined here because the header only declares gameSystem.
float Timeline::RequestDelay() const { return game_.req_efe_delay; }

void BattlerMove::Read(const engine::Data& settings) {
  mv_dat = ReadRecords<MoveData>(settings["mv_dat"]);
}

void BattlerMove::OnFrame() {
  Run(mv_dat, [&](MoveData& key) {
    engine::Transform& subject = kp_act_obj->transform();
    // Taken once, when the key starts. `wait` already includes the request's delay, so a key
    // written with 0 starts from the current position if there was a delay. The start point is
    // shared by the keys, so one that begins while another runs moves that one's start too.
    if (!key.fset_flg) now_pos = key.wait == 0 ? kp_pos : subject.Position();
    subject.SetPosition(engine::Lerp(now_pos, key.end, key.Advance(act_time)));
  });
}

void chr_mov::OnCreate() {
  Begin(mv_dat, game_.now_act_ply_obj);
  // Home is the position the game has on record, so a key without a wait jumps there first if the
  // battler stands elsewhere.
  kp_pos = game_.now_act_ply_pos;
}

void tag_mov::OnCreate() {
  Begin(mv_dat, game_.now_tag_obj);
  kp_pos = game_.now_tag_pos;
}

void chr_scale::Read(const engine::Data& settings) {
  sc_dat = ReadRecords<ScaleData>(settings["sc_dat"]);
}

void chr_scale::OnCreate() {
  Begin(sc_dat, game_.now_act_ply_obj);
  kp_scale = game_.now_act_ply_scale;
}

void chr_scale::OnFrame() {
  Run(sc_dat, [&](ScaleData& key) {
    engine::Vec3& scale = kp_act_obj->transform().local_scale;
    if (!key.fset_flg) now_scale = key.wait == 0 ? kp_scale : scale;
    // The key holds factors, not sizes: a base of 2 and a key of 1.5 end at 3, and a mirrored base
    // of -1 ends at -1.5 and stays mirrored.
    scale = engine::Lerp(now_scale, Scaled(key.end, kp_scale), key.Advance(act_time));
  });
}

void chr_rot::Read(const engine::Data& settings) {
  r_dat = ReadRecords<RotData>(settings["r_dat"]);
}

void chr_rot::OnCreate() { Begin(r_dat, game_.now_act_ply_obj); }

void chr_rot::OnFrame() {
  Run(r_dat, [&](RotData& key) {
    // Kept from the first key that runs, before anything here has turned the subject, and shared
    // by the later keys.
    if (!std::exchange(body_pos_get_flg, true)) kp_qua = kp_act_obj->transform().Rotation();
    key.axis == engine::Vec3{} ? TurnBack(key) : Turn(key);
  });
}

void chr_rot::Turn(RotData& key) {
  engine::Transform& subject = kp_act_obj->transform();
  // Looked up in each frame, as the bone moves with the battler. If it is not found, the last
  // known place serves.
  if (const engine::Transform* body = FindBone(*kp_act_obj, "body")) body_pos = body->Position();
  float angle = key.angle;
  if (key.time > 0) {
    // It ends in the frame that reaches the whole angle, also when the clock lands on its end
    // exactly: a frame more would swing the battler round its body by the whole angle again.
    angle *= key.Advance(act_time);
    // The angle is the whole turn so far, so it has to be applied to the kept rotation: 90 degrees
    // at half time gives 45.
    subject.SetRotation(kp_qua);
  } else {
    // Here the angle is added per frame. A `time` of -3 with an angle of 30 turns 90 in three
    // frames, and a `time` of 0 turns once.
    key.end_flg = ++key.plus_cnt >= -key.time;
  }
  // About y alone only the rotation changes; about other axes RotateAround also swings the
  // position round the body.
  if (key.axis.x == 0 && key.axis.z == 0) {
    subject.local_rotation = subject.local_rotation * engine::AngleAxis(angle, key.axis);
  } else {
    subject.RotateAround(body_pos, key.axis, angle);
  }
}

void chr_rot::TurnBack(RotData& key) {
  engine::Transform& subject = kp_act_obj->transform();
  if (!key.fset_flg) now_qua = key.wait == 0 ? kp_qua : subject.Rotation();
  // A negative time never brings it back: its share only falls, and the blend turns on away from
  // the kept rotation.
  const float share = key.Share(act_time);
  // The last frame sets the kept rotation itself, because an unclamped share above 1 would turn
  // past it.
  subject.SetRotation(key.end_flg ? kp_qua : engine::NlerpUnclamped(now_qua, kp_qua, share));
}

void tag_rot::OnCreate() { Begin(r_dat, game_.now_tag_obj); }

void col_set::Read(const engine::Data& settings) { c_set = ReadRecords<ColSet>(settings["c_set"]); }

void col_set::OnCreate() { Begin(c_set, &object()); }

void col_set::OnStart() {
  for (auto* renderer : object().GetAllInTree<engine::Renderer>()) {
    for (const engine::MaterialPtr& material : renderer->OwnMaterials()) {
      if (!material) continue;
      // Materials with neither property are left out. The view may be stored, since both names are
      // string literals that outlive it.
      const std::string_view property =
          material->HasProperty("_TintColor") ? "_TintColor" : "_Color";
      if (material->HasProperty(property)) tints_.push_back({material, property});
    }
  }
}

void col_set::OnFrame() {
  Run(c_set, [&](ColSet& key) {
    const float share = key.Advance(act_time);
    for (size_t i = 0; i < tints_.size(); ++i) {
      const auto& [material, property] = tints_[i];
      // The start colours are gathered in the order of `tints_`, so index i means the same
      // material in both lists. `tints_` must not change once a key has started.
      if (!key.fset_flg) key.kp_col.push_back(material->GetColor(property));
      material->SetColor(property, engine::Lerp(key.kp_col[i], key.end, share));
    }
  });
}

void motion::Read(const engine::Data& settings) {
  mo_dat = ReadRecords<MotionData>(settings["mo_dat"]);
}

void motion::OnCreate() {
  Begin(mo_dat, game_.now_act_ply_obj);
  TakeSkillMotionSpeed(mo_dat, game_.ply_speed);
}

void motion::OnFrame() {
  Run(mo_dat, [&](MotionData& key) {
    auto* animator = kp_act_obj->Get<engine::Animator>();
    if (!animator || key.mo_name.empty()) return;
    // A key here lasts for `fade_time`, and `time` plays no part: wait 1 and fade 0.5 end it at
    // 1.5.
    key.end_flg = key.fade_time <= act_time - key.wait;
    // Releasing comes before firing, so a key with a `fade_time` of 0 lets go of an earlier key's
    // state and leaves its own switched on.
    if (key.end_flg) Release(*animator);
    if (!key.fset_flg) Fire(key, *animator);
  });
}

void motion::Fire(const MotionData& key, engine::Animator& animator) {
  if (key.mo_name == "end") {
    animator.speed = game_.ply_speed;
    return;
  }
  animator.speed = key.ply_spd;
  const int row = BtlPlyAniNameIdxGet(key.mo_name, -1);
  const int unlisted_kind = key.trigger ? kTriggeredMotion : kHeldMotion;
  // The table is read only for a listed name, as -1 is no valid row.
  const int kind = row == -1 ? unlisted_kind : GDAT::anime_type_tbl[row];
  if (kind == kTriggeredMotion) animator.SetTrigger(key.mo_name);
  if (kind != kHeldMotion) return;
  // One name is remembered, so a newly held state takes the place of the one before it.
  del_motion_name = key.mo_name;
  animator.SetBool(key.mo_name, true);
}

void motion::Release(engine::Animator& animator) const {
  if (del_motion_name.empty()) return;
  if (GDAT::anime_type_tbl[BtlPlyAniNameIdxGet(del_motion_name, 0)] == kHeldMotion)
    animator.SetBool(del_motion_name, false);
}

void SklMotion::Read(const engine::Data& settings) {
  mo_dat = ReadRecords<SklMotionData>(settings["mo_dat"]);
}

void SklMotion::OnCreate() {
  Begin(mo_dat, game_.now_act_ply_obj);
  TakeSkillMotionSpeed(mo_dat, game_.ply_speed);
}

void SklMotion::OnFrame() {
  Run(mo_dat, [&](SklMotionData& key) {
    // Set before the early returns, so the key runs for one frame whatever it holds, and the
    // number is sent once.
    key.end_flg = true;
    auto* animator = kp_act_obj->Get<engine::Animator>();
    if (!animator || key.mo_no == SklMotionData::kNone) return;
    if (key.mo_no == SklMotionData::kRestoreSpeed) {
      animator->speed = game_.ply_speed;
      return;
    }
    animator->speed = key.ply_spd;
    animator->SetInteger("Skill", key.mo_no);
  });
}

}  // namespace cathedrion
