/*
 * Keeps amounts of damage, healing and skill points in a fixed table until the action commits
 * them. BtlDamageReq fills the first free row and works out when and where its number shows;
 * BtlDamageCommit later walks the rows in order, applies them to the battlers, settles who falls,
 * and frees them. A target of kNoBattler marks a row as free, and dam_req_idx_max bounds the walk,
 * so both must stay in step with the table.
 */
#include "battle/skills/damage/queue.h"

#include <algorithm>
#include <utility>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/presentation.h"
#include "battle/skills/action/normal_attack.h"
#include "battle/skills/outcomes.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/effect_requests.h"
#include "economy/currencies.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kNumberPlaces = 9;
constexpr int kLongNumberDigits = 4;

int NextPlace(int place) { return (place + 1) % kNumberPlaces; }

// kLateHp, 29, lies inside the range from 27 to 32 but has to reach CommitHp, hence the exception.
bool IsOnlyShown(int kind) {
  return kind >= damage_kind::kAp && kind <= damage_kind::kFullAp && kind != damage_kind::kLateHp;
}

// Clamps to the range from 0 to the maximum while still in 64 bits, so a huge amount cannot
// overflow the narrower field. Both copies of the hit points are set to the same value.
void SetHp(gameSystem& game, int battler, int64_t hp) {
  auto& app = game.gameLibWork;
  app.btl_chr_hp[battler] = static_cast<int32_t>(
      std::max<int64_t>(std::min<int64_t>(hp, app.btl_chr_hp_max[battler]), 0));
  app.btl_chr_hp_write[battler] = app.btl_chr_hp[battler];
}

void TurnBackOnHit(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  if ((app.other_flg & action_bit::kDamageShown) ||
      (app.btl_chr_flg[battler] & chr_flg::kTurnedAround)) {
    return;
  }
  // The exchange returns the old direction, so the model is rescaled just when the battler really
  // was turned.
  if (std::exchange(app.btl_chr_vector[battler], 0) != 0) ApplyModelScale(game, battler);
}

// Takes the gold as soon as it succeeds, so FallOrSurvive asks it last, after everything that
// spares a battler for nothing. A price of 0 means that no relic offers this.
bool BuyOffFall(gameSystem& game, int battler) {
  const int price = HihouKoukaChk(game, relic::kGoldAvertsFall);
  if (price == 0 || IsEnemy(game, battler) || PartyGold(game) < price) return false;
  hen_gold_add(game, -price);
  BtlHihouUseEffectReq(game, relic::kGoldAvertsFall);
  return true;
}

void FallOrSurvive(gameSystem& game, int battler, int kind) {
  auto& app = game.gameLibWork;
  const bool spared = kind == damage_kind::kStatus || kind == damage_kind::kSparing ||
                      kind == damage_kind::kSparingToo;
  // One who cannot be knocked out keeps the 1 HP that the damage numbers show it keeping.
  if (spared || app.TurnHusiFlg[battler] || BtlNonDeathChk(game, battler) ||
      BuyOffFall(game, battler)) {
    SetHp(game, battler, 1);
  } else {
    BtlDeathSet(game, battler, knock_out::kOrdinary);
  }
}

void CommitHp(gameSystem& game, int row, int battler, int kind, int64_t amount) {
  auto& app = game.gameLibWork;
  if (IsEnemy(game, battler) && app.scr_hensu[var::kMonsterGroup] == kTreasureBoxGroup) {
    // Whatever the amount, a treasure box goes back to full hit points, so damage does not wear it
    // down.
    SetHp(game, battler, app.btl_chr_hp_max[battler]);
  } else {
    SetHp(game, battler, app.btl_chr_hp[battler] + amount);
    BtlBreakShieldEfeReq(game, battler, app.shiled_dam_num_tbl[row]);
  }
  // Healing and a miss, whose amount is 0, end here: they neither turn the battler round nor make
  // it fall.
  if (amount >= 0) return;
  TurnBackOnHit(game, battler);
  if (app.btl_chr_hp[battler] <= 0) FallOrSurvive(game, battler, kind);
}

void CommitSp(gameSystem& game, int battler, int64_t amount) {
  auto& app = game.gameLibWork;
  // The upper bound is applied first and 0 second: 20 points with a drain of -30 end at 0.
  const int64_t raised =
      std::min<int64_t>(app.btl_chr_sp[battler] + amount, app.btl_chr_sp_max[battler]);
  app.btl_chr_sp[battler] = static_cast<int32_t>(std::max<int64_t>(raised, 0));
  app.btl_chr_sp_write[battler] = app.btl_chr_sp[battler];
}

void CommitRow(gameSystem& game, int row) {
  auto& app = game.gameLibWork;
  const int battler = app.req_dam_tbl[row].target;
  const int kind = app.req_dam_tbl[row].kind;
  const int64_t amount = app.req_dam_tbl_num[row];
  // A battler that is down takes nothing more in this commit, not even healing. With 5 HP and rows
  // of -8 and +10, the first one fells it and the second is dropped.
  if (app.btl_chr_hp[battler] < 1 || (app.btl_chr_flg[battler] & chr_flg::kIgnoresDamage)) return;
  if (kind == damage_kind::kSp || kind == damage_kind::kSpDrain) {
    CommitSp(game, battler, amount);
  } else if (!IsOnlyShown(kind)) {
    CommitHp(game, row, battler, kind, amount);
  }
  SaveSkillPoints(game, battler);
}

void FinishCommittedAction(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  if (!(app.other_flg & action_bit::kDecided) && actor != kNoBattler) {
    app.btl_chr_flg[actor] &= ~chr_flg::kActionFixed;
  }
  for (int battler = 0; battler < app.btl_chr_max; ++battler) {
    app.btl_chr_flg[battler] &= ~chr_flg::kUntilCommit;
  }
  BtlNormalAttackFlgClear(game);
  app.other_flg &= ~action_bit::kCritical;
}

}  // namespace

void ClearDamageQueue(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.req_dam_tbl.fill({});
  app.req_dam_tbl_num.fill(0);
  app.dam_req_idx_max = 0;
}

void BtlDamageReq(gameSystem& game, int64_t amount, int time, int attacker, int target, int kind,
                  int wait) {
  auto& app = game.gameLibWork;
  const auto free = std::ranges::find(app.req_dam_tbl, kNoBattler, &QueuedDamage::target);
  // When all the rows are taken, the request is dropped without notice.
  if (free == app.req_dam_tbl.end()) return;
  const int index = static_cast<int>(free - app.req_dam_tbl.begin());

  QueuedDamage& row = *free;
  row = {};
  row.target = target;
  row.attacker = attacker;
  row.kind = kind;
  row.time = time;
  row.place = app.dam_draw_position[target];
  // Successive numbers on one battler move through the places 0 to 8 and then start again at 0.
  app.dam_draw_position[target] = NextPlace(row.place);
  app.req_dam_tbl_num[index] = amount;
  if (IsBtlEffectDrawOk(game)) {
    // The row's target is already set, so its index is passed along to keep it from clashing with
    // itself. The call may also move row.place on.
    row.wait = BtlDamageWaitDuplicationChk(game, target, wait + app.btl_req_wait_time[attacker],
                                           index, row.place);
    if (const int digits = BtlDamageBunkaiSet(amount); digits >= kLongNumberDigits) {
      // Long numbers stay longer: 4 digits add 2 frames and 5 digits add 3. total_time is copied
      // below so that it includes this.
      row.time += digits - 2;
    }
  }
  row.total_time = row.time;
  // A request may fill a gap low in the table, which must not pull the bound below rows that are
  // still waiting.
  app.dam_req_idx_max = std::max<int>(app.dam_req_idx_max, index + 1);
}

// Pushes the new number back by a frame for each row of the same target found at the same wait, in
// one pass up to the first free row. Against rows waiting 10 and 11, a wait of 10 becomes 11 and
// then 12.
int BtlDamageWaitDuplicationChk(gameSystem& game, int target, int wait, int own_row,
                                int16_t& place) {
  auto& app = game.gameLibWork;
  for (int index = 0; index < kDamageRows; ++index) {
    const QueuedDamage& row = app.req_dam_tbl[index];
    if (index == own_row) continue;
    if (row.target == kNoBattler) break;
    if (row.target != target || row.wait != wait) continue;
    if (row.place == place) place = NextPlace(place);
    ++wait;
  }
  return wait;
}

int BtlDamageBunkaiSet(int64_t amount) {
  int digits = 0;
  // Division rounds toward 0, so the sign does not matter: -1234 has 4 digits. An amount of 0
  // counts as none.
  for (; amount != 0; amount /= 10) ++digits;
  return digits;
}

void BtlDamageCommit(gameSystem& game, bool outside_action) {
  auto& app = game.gameLibWork;
  app.btl_pha = BattleStep::kActionEnd;
  // A fall can queue more.
  for (int index = 0; index < app.dam_req_idx_max; ++index) {
    QueuedDamage& row = app.req_dam_tbl[index];
    if (row.target == kNoBattler) continue;
    CommitRow(game, index);
    if (!outside_action && app.btl_com_dat == command_kind::kAttack) {
      app.nor_atk_heel_flg = false;
      app.kyouseiCounterCheckFlg = false;
    }
    // Freed after CommitRow, so that a request made during it cannot take this row. The timing and
    // place stay until BtlDamageReq blanks the row.
    row.target = kNoBattler;
    row.attacker = 0;
    row.kind = damage_kind::kPlain;
    app.req_dam_tbl_num[index] = 0;
  }
  app.dam_req_idx_max = 0;
  app.brakeChkEndDamIdx = 0;

  // The phase was set to kActionEnd at the start; if it has changed while the rows were committed,
  // the action's flags are left alone.
  if (!outside_action && app.btl_pha == BattleStep::kActionEnd) FinishCommittedAction(game);
  // Motions are checked after the last row, when the hit points are final.
  for (int battler = 0; battler < app.btl_chr_max; ++battler) {
    if (app.btl_chr_hp_write[battler] > 0) BtlChrStatusMotionChk(game, battler);
  }
}

void SaveSkillPoints(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  // Membership is tested first, and a negative character number would point below the block of
  // variables that starts at kMp.
  if (!IsMember(game, battler) || GetCharaID(game, battler) < 0) return;
  app.scr_hensu[var::kMp + GetCharaID(game, battler)] = app.btl_chr_sp[battler];
}

bool BtlNonDeathChk(gameSystem& game, int battler, bool) {
  auto& app = game.gameLibWork;
  return app.btl_chr_flg[battler] & chr_flg::kEndures;
}

bool BtlOverKillChk(gameSystem& game, int battler, int) { return BtlNonDeathChk(game, battler); }

}  // namespace cathedrion
