/*
 * Carries a normal attack from its effects to its last blow. BtlNormalAttackEffectSet requests the
 * effects and, for a member, marks which strikes hit and starts btlCountTime. BtlActionNorAttack
 * then hands each target to BtlNormalAttackCtrl: a member strikes whenever the counter has fallen
 * to the next count of its row, an enemy when the counter is 0. StrikeBlow calculates and requests
 * the damage and triggers what follows from it. The number of the current strike is norAtkCount,
 * which goes up only after all targets have been handled.
 */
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
// Bounds both the blow count and the row of the strike counts, so a higher sword level adds
// nothing beyond it.
constexpr int kMostBlows = 3;

bool IsDollOfKind(gameSystem& game, int battler, int kind) {
  auto& app = game.gameLibWork;
  return !IsMember(game, battler) && IsDoll(game, battler) && app.btl_hitogata_idx[battler] == kind;
}

// Reads all_damage_point, so StrikeBlow must have set it first. Damage 300 with three living
// members is 100 each, halved to 50 SP, and never less than 1. From an offset of 0 the numbers
// come at 60, 78 and 96 frames; healWaitOfs keeps growing, so a later share queues up behind this
// one.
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
  // A strike counts only if its flag is set; one beyond the end of the flags is a miss. The damage
  // is then 0 but is still requested below, so the miss goes the same way as a hit.
  const auto& hits = app.nor_atk_hit_flg[target];
  if (app.norAtkCount >= std::ssize(hits) || !hits[app.norAtkCount] ||
      IsBtlKoukaMukou(game, target)) {
    app.btl_damage_point = 0;
  }

  // Taken before the request, because the request's result replaces btl_damage_point. Damage is
  // positive here and negative as a change of HP, hence the two sign flips.
  const bool hurts = app.btl_damage_point > 0;
  const int wait = IsBtlEffectDrawOk(game) ? app.keep_atk_wait : 0;
  app.btl_damage_point =
      -BtlDamageReqCtrl_O(game, target, -app.btl_damage_point, wait, damage_kind::kNormalAttack);
  app.all_damage_point = app.btl_damage_point;
  if (hurts && app.btl_damage_point != 0) BtlComboNumAdd(game, target);
  if (hurts && IsDollOfKind(game, attacker, doll::kSharesDamage)) ShareDamageAsSp(game);
  // Has to come last, as it looks at the damage that was really dealt.
  BtlNormalAttackKoukaChk(game, attacker, target);
}

// The row of `mov_efe_no` and `norAtkWait` for a member's blows: more strikes and later members
// read further down.
int MemberBlowRow(gameSystem& game, int member) {
  return BtlNormalAtkKaisuuGet(game) + GetCharaID(game, member) - 1;
}

// Each strike of a member's attack hits as the attack does, and has an effect of its own; the
// first request gives the slot. Without battle effects the strikes land on consecutive frames.
int PrepareMemberBlows(gameSystem& game, int member, int target, int wait, bool wants_rush) {
  // The counter starts at the first count, so the first strike is due at once and the others as it
  // falls. Flags and counter are set before the check for battle effects, because the blows must
  // land without them too.
  auto& app = game.gameLibWork;
  const List<int8_t> counts = NormalAttackStrikeCounts(game, member);
  for (int strike = 0; strike < std::ssize(counts); ++strike)
    app.nor_atk_hit_flg[target][strike] = app.attack_hit_flg;
  app.btlCountTime = counts[0];
  if (!IsBtlEffectDrawOk(game)) return -1;

  const int rush = NormalAttackRushEffect(game, member, wants_rush);
  if (rush >= 0) RequestEffectBetween(game, rush, member, target, wait);
  int slot = -1;
  for (int strike = 0; strike < std::ssize(counts); ++strike) {
    // Turns a falling count into a delay: counts of 20, 12 and 4 give 0, 8 and 16 frames.
    const int lands = counts[0] - counts[strike];
    const int request =
        RequestEffectBetween(game, BtlNormalAttackEffectGet(game, member, strike), member, target,
                             wait + lands + NormalAttackStrikeWait(game, member, strike));
    if (strike == 0) slot = request;
  }
  return slot;
}

// A member strikes once for each count of its row that the falling counter has reached, and ends
// the action with the last. A counter that falls by more than one a frame still lands them all.
bool MemberBlowCtrl(gameSystem& game, int member, int target) {
  // At most one strike lands per call. With counts of 20, 12 and 4, norAtkCount 1 and the counter
  // at 10, the second strike lands now, and the third waits until the counter is 4 or less. The
  // action ends in the call that lands the last one.
  auto& app = game.gameLibWork;
  const List<int8_t> counts = NormalAttackStrikeCounts(game, member);
  const int strike = app.norAtkCount;
  if (strike < std::ssize(counts) && app.btlCountTime > counts[strike]) return false;
  if (strike < std::ssize(counts)) StrikeBlow(game, member, target);
  if (strike + 1 >= std::ssize(counts)) app.btl_pha = BattleStep::kAfterAction;
  return strike < std::ssize(counts);
}

// Keeps the acting enemy's model and position in the game state. The place is counted within the
// enemy side, so the number of its first area is taken off.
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
  // Raised once after the loop and not per target, so that all targets of an attack get the same
  // strike in the same frame.
  if (struck) ++app.norAtkCount;
  app.atk_hit_draw_flg = false;
}

bool BtlNormalAttackCtrl(gameSystem& game, int target) {
  auto& app = game.gameLibWork;
  const int attacker = BtlAttackChrIdxGet(game);
  if (!IsEnemy(game, attacker)) return MemberBlowCtrl(game, attacker, target);
  if (app.btlCountTime != 0) return false;
  // A doll on the enemy side strikes only while no strike has been counted; after that its action
  // ends without a blow.
  const bool strikes = !IsDoll(game, attacker) || app.norAtkCount == 0;
  if (strikes) StrikeBlow(game, attacker, target);
  app.btl_pha = BattleStep::kAfterAction;
  return strikes;
}

// Battlers are passed counted from 1, so 0 means no target and gives -1.
int BtlNormalAttackEffectSet(gameSystem& game, int attacker, int target_number, int wait,
                             engine::Vec3, int still) {
  auto& app = game.gameLibWork;
  const int target = target_number - 1;
  if (target < 0) return -1;
  efe_pos_set(game, target, 0);
  if (!IsEnemy(game, attacker)) return PrepareMemberBlows(game, attacker, target, wait, still == 0);
  // Done before the check for battle effects, so the attacker is noted even when no effect is
  // drawn. In that case btlCountTime keeps the value it had.
  NoteEnemyAttacker(game, attacker);
  if (!IsBtlEffectDrawOk(game)) return -1;

  const GDAT::EnemyAttackEffect& blow = GDAT::btl_emy_atk_efe_dat[app.btl_chr_img_no[attacker]];
  // The blow's own wait both starts the counter and delays the effect: with a wait of 5 and a blow
  // of 20, the effect is requested for frame 35.
  app.btlCountTime = blow.wait;
  return RequestEffectBetween(game, blow.effect, attacker, target,
                              wait + kBlowEffectLag + blow.wait);
}

// PrepareMemberBlows copies this flag to each strike, so it must be set before the effects of a
// member's attack are.
void BtlNormalAttackHitChk(gameSystem& game, int, int) {
  auto& app = game.gameLibWork;
  app.attack_hit_flg = true;
}

void BtlNormalAttackCriticalChk(int, int) {}

// The chance is rolled only for a thieving doll whose blow did damage. The theft then runs as a
// card of its own, so selectSkillIdx is replaced before the steal is set up and no longer names
// the earlier card.
void BtlNormalAttackKoukaChk(gameSystem& game, int attacker, int target) {
  auto& app = game.gameLibWork;
  if (app.btl_damage_point < 1 || !IsDollOfKind(game, attacker, doll::kThief)) return;
  if (!RollPercent(game, GDAT::hitogataStatusTbl[doll::kThief][GDAT::kDollStealChance])) return;
  app.selectSkillIdx = card_id::kDollTheft;
  BtlSkillStealSet(game, target, 0, 100);
}

// A cleared strike counts as a miss in StrikeBlow until it is marked again.
void BtlNormalAttackFlgClear(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.nor_atk_hit_flg = {};
  app.nor_atk_cri_flg = {};
}

int BtlAttackChrIdxGet(gameSystem& game) { return ActingBattler(game); }

bool IsBtlCounter(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  const int kind = app.btl_hitogata_idx[battler];
  // These two kinds of doll never counter, whatever their flags say.
  if (IsDoll(game, battler) && (kind == doll::kInert || kind == doll::kLocksItems)) return false;
  return app.btl_chr_flg[battler] & chr_flg::kEvadesAttacks;
}

int BtlNormalAttackRangeGet(int) { return card_target::kOne; }

// If areas 7 and 6 hold targets and the area asked for has no living enemy, the answer is 6, the
// lowest. Without targets the area comes back unchanged.
int BtlNormalAttackAreaChk(gameSystem& game, int area) {
  auto& app = game.gameLibWork;
  const int enemy = BtlEmyAreaIdxGet(game, area);
  if (enemy != kNoBattler && app.btl_chr_hp_write[enemy] > 0) return area;
  std::vector<int> areas;
  for (const int target : TargetsOfAction(game)) areas.push_back(app.btl_chr_area[target]);
  return areas.empty() ? area : std::ranges::min(areas);
}

// `blows` must be at least 1. Damage 100 in four blows is 25 each, 2 frames apart; any damage
// above 0 gives at least 1 per blow, so 2 in four blows adds up to 4. Damage 0 still requests each
// blow.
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
  // The time of the last blow, which StrikeBlow uses as its wait when battle effects are drawn.
  app.keep_atk_wait = wait + kBlowStagger * (blows - 1);
}

// Level 0 still gives one blow, and level 5 gives three.
int BtlNormalAtkKaisuuGet(gameSystem& game) { return std::clamp(MakenLvGet(game), 1, kMostBlows); }

int BtlNormalAttackKaisuuGet(int) { return 1; }

int64_t BtlNormalAttackDamageUpChk(int, int) { return 0; }

int BtlNormalAttackEffectGet(gameSystem& game, int battler, int) {
  return IsDoll(game, battler) ? fx::kBlow : GDAT::nor_atk_efe_no_tbl[GetCharaID(game, battler)];
}

// PrepareMemberBlows takes -1 as no dash and requests only the strikes.
int NormalAttackRushEffect(gameSystem& game, int member, bool wanted) {
  if (!wanted || game.gameLibWork.sys_save[sys::kEffectsShown] < 1) return -1;
  return IsDoll(game, member) ? fx::kBlowRush : GDAT::mov_efe_no[MemberBlowRow(game, member)];
}

int NormalAttackStrikeWait(gameSystem& game, int member, int strike) {
  return GDAT::norAtkWait[MemberBlowRow(game, member)][strike];
}

// Level 2 reads row 1, or row 4 without battle effects, as the second three rows are for that
// case. A battler past the party's members reads the first row of either group, whatever the
// level. PrepareMemberBlows and MemberBlowCtrl both ask here, so they agree on the number of
// strikes only if level and effect setting stay the same during the attack.
List<int8_t> NormalAttackStrikeCounts(gameSystem& game, int member) {
  constexpr int kRowsWithoutEffects = 3;
  const int level = MakenLvGet(game);
  int row = std::clamp(level - 1, 0, kMostBlows - 1);
  if (member >= PartyCount(game)) row = 0;
  if (!IsBtlEffectDrawOk(game)) row += kRowsWithoutEffects;
  return GDAT::norAtkDamageTiming[row];
}

}  // namespace cathedrion
