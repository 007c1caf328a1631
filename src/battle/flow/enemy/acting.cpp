/*
 * Carries out the action an enemy has planned in `btl_emy_act_keep`. `BtlEmyCommandCtrl` aims at
 * the party, loads the plan and passes it to `BtlEmyActonChk`, which settles the target and starts
 * a skill or an escape. A support skill with nobody to act on turns into a normal attack on the
 * way, so `btlAction` has to be read again after that call. An escape is only begun there;
 * `BtlActionEscapeEmy` finishes it once the countdown has run out. `Attack_Target` and
 * `selectSkillIdx` carry the choice between all these steps.
 */
#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/flow/action_end.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/ally_call.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/placement.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/clear.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/enemy/events.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/presentation.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/status_bits.h"
#include "battle/hud/target_markers.h"
#include "battle/skills/action/normal_attack.h"
#include "battle/skills/action/sequence.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/effect_kinds.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "data/card_tables.h"
#include "engine/scene/object.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// Aims at the first enemy battler that fits. False when none does.
template <typename Fits>
bool AimAtFirstAlly(gameSystem& game, Fits fits) {
  const auto allies = EnemyBattlers(game);
  const auto ally = std::ranges::find_if(allies, fits);
  // `Attack_Target` keeps its old value when nobody fits.
  if (ally == allies.end()) return false;
  game.gameLibWork.Attack_Target = *ally;
  return true;
}

// False when there is plainly nobody to heal.
bool AimHeal(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto can_be_healed = [&](int ally) { return HasHp(game, ally) && !IsDoll(game, ally); };
  const auto is_hurt = [&](int ally) {
    return can_be_healed(ally) && app.btl_chr_hp[ally] < app.btl_chr_hp_max[ally];
  };
  // With nobody hurt, the last battler alone decides: the heal is given up if that one is alive
  // and no doll, and kept otherwise.
  return AimAtFirstAlly(game, is_hurt) || !can_be_healed(app.btl_chr_max - 1);
}

bool AimAtOtherAlly(gameSystem& game, int battler, int skill) {
  // With no enemy alive the skill is kept and the target stays as it is.
  if (BtlLivingCountGet(game, living::kEnemySide) == 0) return true;
  if (AimAtFirstAlly(game,
                     [&](int ally) { return HasHp(game, ally) && ally != ActingBattler(game); }))
    return true;
  // Alone, the enemy turns to itself only if the skill carries kSelfWhenAlone; otherwise the skill
  // is given up.
  if (RowOf(skill).effect_b != effect::kSelfWhenAlone) return false;
  game.gameLibWork.Attack_Target = battler;
  return true;
}

bool AimRevival(gameSystem& game) {
  const int target = game.gameLibWork.Attack_Target;
  // A fallen doll that is already the target is kept. The search below passes over dolls, so it
  // would never find one.
  if (target >= 0 && !HasHp(game, target) && IsDoll(game, target)) return true;
  return AimAtFirstAlly(game, [&](int ally) { return !HasHp(game, ally) && !IsDoll(game, ally); });
}

// False when the skill has nobody to act on.
bool AimSupportSkill(gameSystem& game, int battler, int skill) {
  auto& app = game.gameLibWork;
  if (RowOf(skill).param2 == card_mark::kNotSelf) return AimAtOtherAlly(game, battler, skill);
  if (RowOf(skill).effect_b == effect::kAimsAtMonster) {
    return AimAtFirstAlly(game, [&](int ally) {
      // For this effect `param3` holds a monster number, which is compared with that of each
      // living enemy.
      return HasHp(game, ally) && app.btl_emy_no[EnemyOf(game, ally)] == RowOf(skill).param3;
    });
  }
  if (IsSelfTargetType(RowOf(skill).target)) {
    app.Attack_Target = battler;
    return true;
  }
  if (IsAllyCall(skill)) {
    app.Attack_Target = battler;
    // Only in `normalBtlMode` does the call depend on there being room for a battler of the
    // caller's size.
    return !app.normalBtlMode || IsBtlEmyCanPlaced(game, app.btl_chr_size[battler], 1, true);
  }
  if (RowOf(skill).effect_a == effect::kRevive) return AimRevival(game);
  // Enemy battlers are numbered after the party: with 3 members and 2 enemies the draw gives
  // battler 3 or 4. `BtlChangeDeathTarget` then has the last word.
  app.Attack_Target = BtlChangeDeathTarget(
      game, app.btl_ply_max + SafeMod(srnd(game), app.btl_emy_all_max), retarget::kRandom);
  return true;
}

void SettleSkillTarget(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  const int skill = app.selectSkillIdx;
  app.btl_com_dat = BtlSkillModeGet(skill);
  // Other skills keep the target that `Attack_Target` already holds.
  if (!IsSupportTypeSkill(skill)) return;
  // The heal is tested first because `AimHeal` also moves `Attack_Target`; a target set by
  // `AimSupportSkill` afterwards is the one that stands.
  const bool heal_is_useful = RowOf(skill).kind != card_kind::kHeal || AimHeal(game);
  if (!AimSupportSkill(game, battler, skill) || !heal_is_useful)
    app.btlAction = battle_action::kEnemyAttack;
}

void PrepareSkill(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  app.btl_chr_flg[battler] |= chr_flg::kActionFixed;
  BtlEmySkillTargetAreaSet(game);
  EndAction(game);
  // Replaces the kAction step that `BtlEmyCommandCtrl` has set. `isActOver` is read only after
  // `EndAction`.
  if (app.isActOver) app.btl_pha = BattleStep::kCommand;
}

void BeginEscape(gameSystem& game, int battler) {
  constexpr float kOffScreenX = -16;
  constexpr int kRunFrames = 30;
  constexpr int kEscapeFrames = 60;
  auto& app = game.gameLibWork;
  app.btl_chr_flg[battler] |= chr_flg::kFleeing;
  app.Attack_Target = 0;
  ShowMessage(game, BtlEmyNameGet(game, battler), u"は逃げ出した");
  // Twice as long as the run of 30 frames, so the enemy is not removed while it is still moving.
  app.btlCountTime = kEscapeFrames;
  // Such a battler gets the message and the wait, but is neither turned nor moved.
  if (IsBtlChrHanten(game, battler)) return;

  app.btl_chr_vector[battler] = 1;
  const int slot = Btl74IdxGet(game, battler);
  // The model is dereferenced next, so an unloaded one has to stop here. The escape itself still
  // goes on.
  if (!IsModelLoaded(game, slot)) return;
  engine::Transform& model = game.cobj3d_tbl[slot]->transform();
  // A negative width mirrors the model.
  model.local_scale.x = -model.local_scale.x;
  BtlObjPositionChgReq(game, battler, {kOffScreenX, model.local_position.y, model.local_position.z},
                       game.field_of_view, kRunFrames, 0, move_curve::kRushing);
}

void BeginNormalAttack(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  app.selectSkillIdx = 0;
  app.btl_pha = BattleStep::kAction;
  app.btl_com_dat = command_kind::kAttack;
  app.btl_chr_flg[battler] &= ~chr_flg::kActionFixed;
  // `BtlTargetSet` may answer another battler than the one asked for, so its result replaces
  // `Attack_Target` and is used for the hit, the effect and the flag below.
  const int target = app.Attack_Target = BtlTargetSet(game, app.Attack_Target, true);
  BtlEmyAnimationSet(game, EnemyOf(game, battler), enemy_motion::kAttack, 0, 0);
  BtlNormalAttackHitChk(game, battler, target);
  app.battle_efe_idx = BtlNormalAttackEffectSet(game, battler, target + 1, 0, {0, 0, 0.01f}, 0);
  // Read after the hit check, so that the flag belongs to this attack.
  app.nor_atk_hit_flg[target][0] = app.attack_hit_flg;
}

void RemoveFleeingEnemy(gameSystem& game, int battler) {
  // Unlike a fallen or pushed enemy, one that flees leaves the remembered area at 255; nothing
  // reads it until a default target is chosen again.
  constexpr int kAreaLeftByFlight = 255;
  auto& app = game.gameLibWork;
  const int enemy = EnemyOf(game, battler);
  ClearEntry(battler, app.btl_chr_hp, app.btl_chr_hp_write, app.btl_chr_flg, app.btl_chr_flg3,
             app.btl_chr_stat, app.btl_chr_alpha, app.dam_bar_write_flg);
  // Of this set only these three marks outlive the flight; the entries above are cleared entirely.
  app.btl_chr_flg2[battler] &=
      chr_flg2::kReadyToFlee | chr_flg2::kGiantElite | chr_flg2::kSwiftElite;
  ApplyModelColour(game, battler, 0);
  BtlActQueTblIdxDelete(game, battler);
  ++app.btl_chr_death;
  ObjLayerDisable(game, model_slot::kFirstEnemy + enemy);
  ObjLayerDisable(game, model_slot::kFirstEnemyShadow + enemy);
  // Aim and area data are dealt with while `btl_chr_area` still holds the place, which is given up
  // only afterwards.
  MoveAimOff(game, battler, kAreaLeftByFlight);
  BtlEmyAreaDataDelete(game, battler);
  app.btl_chr_area[battler] = kNoArea;
  --app.btl_emy_max;
}

}  // namespace

// Out of turn this only settles the target of a planned skill, which may already turn the plan
// into an attack. Nothing is started then.
void BtlEmyActonChk(gameSystem& game, int battler, bool is_its_turn) {
  auto& app = game.gameLibWork;
  if (app.btlAction == battle_action::kSkill) SettleSkillTarget(game, battler);
  if (!is_its_turn) return;
  // A support skill that was given up can leave the target on the enemy's own side, so the attack
  // is aimed at the party again.
  if (app.btlAction == battle_action::kEnemyAttack && IsEnemy(game, app.Attack_Target))
    BtlEmyFastTargetSet(game);
  if (app.btlAction == battle_action::kSkill) PrepareSkill(game, battler);
  if (app.btlAction == battle_action::kEscape) BeginEscape(game, battler);
}

void BtlEmyCommandCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  const int enemy = EnemyOf(game, actor);
  app.btl_pha = BattleStep::kAction;
  app.btlCountTime = 0;
  app.btl_com_dat = command_kind::kChoosing;
  app.btl_chr_flg[actor] &= chr_flg::kLasting;

  // Needed before the plan is checked: a skill that is not of the support type relies on this
  // target.
  BtlEmyFastTargetSet(game);
  app.btlAction = app.btl_emy_act_keep[enemy][enemy_plan::kAction];
  app.selectSkillIdx = app.btl_emy_act_keep[enemy][enemy_plan::kSkill];
  BtlEmyActonChk(game, actor, true);
  if (app.btlAction == battle_action::kEnemyAttack) {
    BeginNormalAttack(game, actor);
  } else if (app.btlAction == battle_action::kSkill) {
    app.btl_chr_skill[actor] = app.selectSkillIdx;
    // Reached only if the skill was not turned into an attack, so in that case the event stays
    // unspent.
    SpendPlannedEvent(game, enemy);
  }
}

// Aims at the party member that `GetBtlForwardChrIdx` answers, and notes that member's area for
// the acting enemy.
void BtlEmyFastTargetSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.Attack_Target = GetBtlForwardChrIdx(game);
  BtlEmySkillTargetSet(game, ActingBattler(game), app.btl_chr_area[app.Attack_Target]);
}

void BtlEmySkillTargetSet(gameSystem& game, int battler, int area) {
  // The entry is an area, not a battler number.
  game.gameLibWork.btl_chr_skill_tag[battler] = area;
}

// Anchors the skill's range at its target. If the cursor of the skill can move and the anchor
// reaches nobody, the areas of the side are tried in order and the first that reaches somebody is
// taken. When none does, the anchor stays.
void BtlEmySkillTargetAreaSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  const int skill = app.selectSkillIdx;
  const int aimed = BtlSkillTargetChk(game, app.btl_chr_area[app.Attack_Target]);
  BtlEmySkillTargetSet(game, actor, aimed);
  const int range = skillTargetGet(game, skill, actor);
  if (!IsBtlCursorMoveSkill(game, skill)) return;

  // Each try writes the real target list, so after a success the list already belongs to the area
  // chosen.
  const auto has_targets = [&](int area) {
    BtlTargetReset(game);
    if (area >= 0) BtlTargetSetRange(game, area, range, false);
    return app.tag_set_idx_max != 0;
  };
  app.have_item_list_max = 0;
  if (has_targets(aimed)) return;
  // Support skills search the enemies' own side, the others the party's.
  const int first = IsSupportTypeSkill(skill) ? kFirstEnemyArea : 0;
  for (int area = first; area < first + kAreasPerSide; ++area) {
    if (has_targets(area)) return BtlEmySkillTargetSet(game, actor, area);
  }
}

void BtlActionEscapeEmy(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.btlCountTime > 0) return;
  const int actor = ActingBattler(game);
  // An enemy without hit points is not taken off a second time, which would lower `btl_emy_max`
  // again.
  if (HasHp(game, actor)) RemoveFleeingEnemy(game, actor);
  // Treasure enemies do not keep a battle going: with 1 of them and 1 other enemy, the flight of
  // the other leaves `btl_emy_max` at 1, equal to `takara_num`.
  if (app.btl_emy_max == app.takara_num && IsBtlEmyZenmetu(game)) {
    app.renzoku_koudou_cnt = 0;
    EndAction(game);
    app.other_flg |= action_bit::kDecided;
  } else {
    app.btl_pha = BattleStep::kTurnStart;
    app.act_chr_flg = false;
  }
  // Rebuilt in both cases, after the enemy has left the queue.
  BtlActOrderTblSet(game);
}

int BtlGyousiTaregtChangeCheck(gameSystem& game, int battler, int target) {
  constexpr int kAdmiredCharacter = 1;
  constexpr int kDivertChance = 65;
  const auto& app = game.gameLibWork;
  // A negative answer means that the character has no place in the party, and must be tested
  // before it is used as an index.
  const int admired = tairetu_idx_get(game, kAdmiredCharacter);
  if (!(app.btl_chr_stat[battler] & ailment::kFavoured) || admired < 0 ||
      app.btl_chr_hp_write[admired] <= 0)
    return target;
  // Results 0 to 64 out of 100 divert the attack, so a chance of 65 percent. The number is drawn
  // only when diverting is possible.
  return srnd(game) % 100 < kDivertChance ? admired : target;
}

int BtlEmyKyouseiTargetChk(gameSystem& game) {
  // Indexed by enemy and not by battler, hence the conversion.
  return game.gameLibWork.tag_lock_idx[EnemyOf(game, ActingBattler(game))];
}

}  // namespace cathedrion
