/*
 * Brings fallen battlers back, and restores petrified ones where they stand. BtlRevivalSet settles
 * an enemy's place first, then strips the status, restores the hit points and puts the battler
 * back in the action queue, before the steps that differ between party and enemies. It takes back
 * the counts that BtlDeathSet changed: btl_chr_death, btl_ply_death and btl_emy_max. Whether the
 * battler was down is read before its hit points return, since those counts may only move for one
 * that really fell.
 */
#include "battle/flow/outcome/revival.h"

#include <algorithm>
#include <span>
#include <utility>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/placement.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/outcome/rewards.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/parameters.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/damage/counters.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/model_slots.h"
#include "data/monster_look_tables.h"
#include "data/table_types.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

void RestoreHitPoints(gameSystem& game, int battler, int amount, bool is_percent) {
  auto& app = game.gameLibWork;
  // Without an amount the stored one is used up, and it is always in hit points, never a
  // percentage.
  if (amount < 1) {
    amount = std::exchange(app.keep_raise_hp, 0);
    is_percent = false;
  }
  const int hp = is_percent ? PercentOfMaxHp(game, battler, amount)
                            : std::min(amount, app.btl_chr_hp_max[battler]);
  // A revived battler has at least 1 hit point: 500 with a maximum of 320 gives 320, and a stored
  // 0 gives 1. In that last case the amount is still 0, so the relics below do not act.
  app.btl_chr_hp[battler] = app.btl_chr_hp_write[battler] = std::max(hp, 1);
  if (amount < 1) return;
  if (HihouKoukaChk(game, relic::kDamageFromHealing) != 0)
    BtlPlayerHealRanEmyDamage(game, hp, kNumberLag);
  BtlHihouStrUp(game, battler, kStatusStagger);
}

// One that was granted a last action never left the queue, and is not listed twice: writing it
// behind the living part again would put it over the battler there.
void RejoinQueue(GameLib& app, int battler) {
  // The old count of the fallen is used, then lowered. With 6 battlers and 2 fallen, end is 4:
  // places 0 to 3 hold the living, and the revived one goes into place 4.
  const int end = app.btl_chr_max - app.btl_chr_death--;
  // A battler that kept its place is counted as fallen all the same, so the queue reaches one
  // further than end, and that place has to be searched too.
  const bool queued =
      app.nonDeathFlg[battler] && IsListed(std::span(app.btl_act_que_tbl).first(end + 1), battler);
  if (!queued) app.btl_act_que_tbl[end] = battler;
}

void ReviveMember(gameSystem& game, int battler, bool was_down) {
  BtlObjAnimationStopReq(game, party_motion::kDamage, Btl74IdxGet(game, battler), 1);
  BtlObjAnimationStopReq(game, party_motion::kDeath, Btl74IdxGet(game, battler), 1);
  if (was_down) --game.gameLibWork.btl_ply_death;
  const int boost = HihouKoukaChk(game, relic::kBoostOnRevival);
  // No boost is given once the battle is won.
  if (boost > 0 && !BtlWinChk(game)) BtlAllParameterUpSet(game, battler, boost, 0);
}

void ReviveEnemy(gameSystem& game, int battler, bool was_down) {
  auto& app = game.gameLibWork;
  const int enemy = EnemyOf(game, battler);
  const int slot = model_slot::kFirstEnemy + enemy;
  app.btl_chr_vector[battler] = 0;
  if (was_down) ++app.btl_emy_max;
  app.btl_chr_death_turn[enemy] = 0;
  // Element and race go back to what the monster's record says, whatever they were when it fell.
  app.btl_emy_zoku[enemy] = app.monster_dat_tbl[enemy][monster_column::kElement];
  app.btl_emy_syuzoku[enemy] = app.monster_dat_tbl[enemy][monster_column::kRace];
  // Needs the area that BtlRevivalSet has restored by now.
  BtlEmyAreaDataSet(game, app.btl_chr_area[battler], battler, app.btl_chr_size[battler]);
  ClearEnemyBehaviour(game, enemy);
  BtlJyouchuuKoukaChk(game, battler);

  if (!IsDoll(game, battler)) {
    SetDefaultEnemyScale(game, enemy);
    ApplyModelScale(game, battler);
    // Takes back the dissolve of the fall, so that the model shows in full again.
    SetModelDissolve(game, slot, 0);
  }
  BtlObjAnimationStop(game, slot, GDAT::emy_anime_name_tbl[enemy_motion::kDeath]);
  BtlEmyAnimationReq(game, enemy, enemy_motion::kReset, 0, 0, 5);
  ApplyModelColour(game, battler, 1);
}

}  // namespace

void BtlRevivalSet(gameSystem& game, int battler, int amount, bool is_percent) {
  auto& app = game.gameLibWork;
  // An enemy that fell outside a battle that keeps areas has none: it comes back where it fell,
  // and not at all while another stands there.
  if (IsEnemy(game, battler) && app.btl_chr_area[battler] == kNoArea) {
    // Returns before anything has changed, so an enemy that cannot come back keeps its flags and
    // counts as fallen.
    if (!CanReturnTo(game, battler, app.btl_chr_death_area[battler])) return;
    app.btl_chr_area[battler] = app.btl_chr_death_area[battler];
  }
  // A petrified battler is restored where it stands: it never left the queue and was never counted
  // as down.
  const bool was_down = !HasHp(game, battler);
  // The masks keep only the named bits. All others go, among them the marks that BtlDeathSet and
  // FellEnemy set for the fall.
  app.btl_chr_flg[battler] &= chr_flg::kComesBack;
  app.btl_chr_flg2[battler] &= chr_flg2::kNature;
  app.btl_chr_flg3[battler] &= chr_flg3::kAnyRevivalGranted;
  app.btl_chr_stat[battler] = 0;
  // The wait starts again at a full turn, except for a battler with a last action, whose time runs
  // on.
  if (!app.nonDeathFlg[battler]) app.btl_act_que_time_cnt[battler] = TurnLength(game);
  RestoreHitPoints(game, battler, amount, is_percent);
  if (was_down) RejoinQueue(app, battler);
  if (IsEnemy(game, battler)) {
    ReviveEnemy(game, battler, was_down);
  } else {
    ReviveMember(game, battler, was_down);
  }
}

}  // namespace cathedrion
