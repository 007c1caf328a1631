#include "battle/skills/action/normal_attack.h"

#include <algorithm>
#include <vector>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/placement.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/skills/action/sequence.h"
#include "battle/skills/action/steal.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/outcomes.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "data/battle_tables.h"
#include "data/card_tables.h"
#include "data/monster_look_tables.h"
#include "effects/effect_ids.h"
#include "engine/base/math.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/party/parameters.h"

namespace cathedrion {
namespace {

constexpr int kBlowEffectLag = 10;
constexpr int kSharedHealLag = 60;
constexpr int kSharedHealStagger = 18;
constexpr int kBlowStagger = 2;
constexpr int kMostBlows = 3;

bool IsDollOfKind(gameSystem& game, int battler, int kind) {
  auto& app = game.gameLibWork;
  return !IsMember(game, battler) && IsDoll(game, battler) && app.btl_hitogata_idx[battler] == kind;
}

void ShareDamageAsSp(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int64_t each = SafeDiv(app.all_damage_point, BtlLivingCountGet(game, living::kMembers));
  const int64_t share = each > 1 ? each / 2 : 1;
  for (const int member : LivingMembers(game)) {
    QueueAmount(game, member, share, damage_kind::kSp, app.healWaitOfs + kSharedHealLag);
    app.healWaitOfs += kSharedHealStagger;
  }
}

void StrikeBlow(gameSystem& game, int attacker, int target) {
  auto& app = game.gameLibWork;
  app.btl_damage_point =
      BtlBaceDamageGet(game, attacker, target, attack_type::kNormal, false, true);
  const auto& hits = app.nor_atk_hit_flg[target];
  if (app.norAtkCount >= std::ssize(hits) || !hits[app.norAtkCount] ||
      IsBtlKoukaMukou(game, target)) {
    app.btl_damage_point = 0;
  }

  const bool hurts = app.btl_damage_point > 0;
  const int wait = IsBtlEffectDrawOk(game) ? app.keep_atk_wait : 0;
  app.btl_damage_point =
      -BtlDamageReqCtrl_O(game, target, -app.btl_damage_point, wait, damage_kind::kNormalAttack);
  app.all_damage_point = app.btl_damage_point;
  if (hurts && app.btl_damage_point != 0) BtlComboNumAdd(game, target);
  if (hurts && IsDollOfKind(game, attacker, doll::kSharesDamage)) ShareDamageAsSp(game);
  BtlNormalAttackKoukaChk(game, attacker, target);
}

void NoteEnemyAttacker(gameSystem& game, int attacker) {
  auto& app = game.gameLibWork;
  const int place = app.btl_chr_area[attacker] - kFirstEnemyArea;
  game.now_act_ply_obj_idx = Btl74IdxGet(game, attacker);
  game.now_act_ply_obj = game.cobj3d_tbl[game.now_act_ply_obj_idx];
  game.now_act_ply_pos.x = BtlEmyPositionDataGet(game, attacker, place, 0);
  game.now_act_ply_pos.y = BtlEmyPositionDataGet(game, attacker, place, 1);
  game.now_act_ply_pos.z = BtlEmyPositionDataGet(game, attacker, place, 2);
}

}  // namespace

void BtlActionNorAttack(gameSystem& game) {
  auto& app = game.gameLibWork;
  bool struck = false;
  for (int entry = 0; entry < app.tag_set_idx_max; ++entry) {
    if (app.btl_tag_set_tbl[entry] == kNoBattler) continue;
    app.Attack_Target = app.btl_tag_set_tbl[entry];
    struck = BtlNormalAttackCtrl(game, app.Attack_Target);
  }
  if (struck) ++app.norAtkCount;
  app.atk_hit_draw_flg = false;
}

bool BtlNormalAttackCtrl(gameSystem& game, int target) {
  auto& app = game.gameLibWork;
  if (app.btlCountTime != 0) return false;
  const int attacker = BtlAttackChrIdxGet(game);
  const bool strikes = !IsDoll(game, attacker) || app.norAtkCount == 0;
  if (strikes) StrikeBlow(game, attacker, target);
  app.btl_pha = BattleStep::kAfterAction;
  return strikes;
}

int BtlNormalAttackEffectSet(gameSystem& game, int attacker, int target_number, int wait,
                             engine::Vec3, int) {
  auto& app = game.gameLibWork;
  const int target = target_number - 1;
  if (!IsEnemy(game, attacker) || target < 0) return -1;
  efe_pos_set(game, target, 0);
  NoteEnemyAttacker(game, attacker);
  if (!IsBtlEffectDrawOk(game)) return -1;

  const GDAT::EnemyAttackEffect& blow = GDAT::btl_emy_atk_efe_dat[app.btl_chr_img_no[attacker]];
  app.btlCountTime = blow.wait;
  return RequestEffectBetween(game, blow.effect, attacker, target,
                              wait + kBlowEffectLag + blow.wait);
}

void BtlNormalAttackHitChk(gameSystem& game, int, int) {
  auto& app = game.gameLibWork;
  app.attack_hit_flg = true;
}

void BtlNormalAttackCriticalChk(int, int) {}

void BtlNormalAttackKoukaChk(gameSystem& game, int attacker, int target) {
  auto& app = game.gameLibWork;
  if (app.btl_damage_point < 1 || !IsDollOfKind(game, attacker, doll::kThief)) return;
  if (!RollPercent(game, GDAT::hitogataStatusTbl[doll::kThief][GDAT::kDollStealChance])) return;
  app.selectSkillIdx = card_id::kDollTheft;
  BtlSkillStealSet(game, target, 0, 100);
}

void BtlNormalAttackFlgClear(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.nor_atk_hit_flg = {};
  app.nor_atk_cri_flg = {};
}

int BtlAttackChrIdxGet(gameSystem& game) { return ActingBattler(game); }

bool IsBtlCounter(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  const int kind = app.btl_hitogata_idx[battler];
  if (IsDoll(game, battler) && (kind == doll::kInert || kind == doll::kLocksItems)) return false;
  return app.btl_chr_flg[battler] & chr_flg::kEvadesAttacks;
}

int BtlNormalAttackRangeGet(int) { return card_target::kOne; }

int BtlNormalAttackAreaChk(gameSystem& game, int area) {
  auto& app = game.gameLibWork;
  const int enemy = BtlEmyAreaIdxGet(game, area);
  if (enemy != kNoBattler && app.btl_chr_hp_write[enemy] > 0) return area;
  std::vector<int> areas;
  for (const int target : TargetsOfAction(game)) areas.push_back(app.btl_chr_area[target]);
  return areas.empty() ? area : std::ranges::min(areas);
}

void BtlNormalAttackMultiDamageSet(gameSystem& game, int target, int64_t damage, int wait,
                                   int blows, int, int kind) {
  auto& app = game.gameLibWork;
  const int64_t each = damage == 0 ? 0 : std::max<int64_t>(SafeDiv(damage, blows), 1);
  app.all_damage_point = 0;
  for (int blow = 0; blow < blows; ++blow) {
    app.all_damage_point -=
        BtlDamageReqCtrl_O(game, target, -each, wait + kBlowStagger * blow, kind);
    if (app.all_damage_point != 0) BtlComboNumAdd(game, target);
  }
  app.keep_atk_wait = wait + kBlowStagger * (blows - 1);
}

int BtlNormalAtkKaisuuGet(gameSystem& game) { return std::clamp(MakenLvGet(game), 1, kMostBlows); }

int BtlNormalAttackKaisuuGet(int) { return 1; }

int64_t BtlNormalAttackDamageUpChk(int, int) { return 0; }

int BtlNormalAttackEffectGet(gameSystem& game, int battler, int) {
  return IsDoll(game, battler) ? fx::kBlow : GDAT::nor_atk_efe_no_tbl[GetCharaID(game, battler)];
}

}  // namespace cathedrion
