/*
 * Plays the queue of damage and healing: it draws the numbers and moves the HP and SP that the
 * bars show. BtlDamageDraw walks the rows of req_dam_tbl, whose amounts stand at the same index in
 * req_dam_tbl_num; a negative amount is a loss, a positive one a gain and zero a hit without loss.
 * A row is drawn over many frames, but its lasting effects, such as the motion, the combo and the
 * bar, happen only while its `shown` is still 0. Age then advances the row and finally frees it.
 * The battlers' actual btl_chr_hp is only read here.
 */
#include "battle/hud/damage_numbers.h"

#include <algorithm>
#include <initializer_list>

#include "battle/cards/card_model.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/queue.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/effect_kinds.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/effect_requests.h"
#include "data/battle_tables.h"
#include "data/number_tables.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "economy/achievements.h"
#include "effects/effect_ids.h"
#include "effects/requests.h"
#include "pictures/battle_hud.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/packed_values.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kLowestAnchor = 454;  // numbers stay above the command panel
constexpr int kDigitWidth = 27;
constexpr int kMillion = 1'000'000;

bool IsKindAmong(const QueuedDamage& row, std::initializer_list<int> kinds) {
  return std::ranges::find(kinds, row.kind) != kinds.end();
}

// These kinds have no number to draw, and CountHit also leaves them out of the combo.
bool HasNumber(const QueuedDamage& row) {
  using namespace damage_kind;
  return !IsKindAmong(row, {kUnprotected, kHiddenAp, kHiddenApToo, kFullAp});
}

// Runs from 0 for a fresh row to 1 at its end: with 30 of 40 frames left it is 0.25. A row without
// a total time counts as finished, which also avoids dividing by zero.
float LifeOf(const QueuedDamage& row) {
  return row.total_time > 0 ? static_cast<float>(row.total_time - row.time) / row.total_time : 1;
}

Pos2Int AnchorOf(const gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  const int height = app.btl_chr_height[battler];
  Pos2Int anchor{app.btl_chr_down_x[battler] + app.btl_chr_pos_ofs_x[battler],
                 app.btl_chr_down_y[battler] - height / 2};
  // Party members use their centre column, and a vertical scale above 4 lifts the number: at scale
  // 5 and height 100 it goes 50 pixels higher than the middle of the body.
  if (!IsEnemy(game, battler)) {
    anchor.x = app.btl_chr_cen_xd[battler];
    anchor.y -= static_cast<int>((app.btl_chr_scale[battler][1] - 4) * height) / 2;
  }
  return {anchor.x - game.screen_ofx, std::min(anchor.y - game.screen_ofy, kLowestAnchor)};
}

void DrawBouncingNumber(gameSystem& game, QueuedDamage& row, int64_t number, int colour) {
  const Pos2Int anchor = AnchorOf(game, row.target);
  // A place beyond the end of the offset table falls back to the first offset.
  const auto& offset =
      GDAT::multi_dam_pos[row.place < std::ssize(GDAT::multi_dam_pos) ? row.place : 0];
  const int half_width = kazu_keta_get(number) * kDigitWidth / 2;  // every digit, past six too
  const int x = std::max(half_width, std::min(anchor.x + offset.x, game.screen_width - half_width));
  // A row queued for longer is cut to the usual length. Both times are set, so LifeOf starts again
  // from 0 and the bounce runs at its normal pace; this is why the row can't be const.
  if (row.time > kDamageNumberFrames) row.time = row.total_time = kDamageNumberFrames;
  BtlNumDrawF(game, number, 1, x, anchor.y - 14 + offset.y - BezieDamageMoveGet(LifeOf(row)),
              colour, battle_digits::kLarge, 100);
}

// Stores `value` in the record kept from script variable `record` if it beats it.
bool BeatsRecord(GameLib& app, int record, int64_t value) {
  // A tie is not a record, so offering the same value again on the next frame changes nothing.
  if (value <= slong_get(app.scr_hensu, record)) return false;
  slong_set(app.scr_hensu, record, value);
  return true;
}

void PlayHitMotion(gameSystem& game, const QueuedDamage& row) {
  using namespace damage_kind;
  const auto& app = game.gameLibWork;
  // A petrified battler keeps still, as does an enemy whose btl_chr_agl is 0.
  if (app.btl_chr_stat[row.target] & ailment::kPetrified) return;
  if (IsEnemy(game, row.target)) {
    if (app.btl_chr_agl[row.target] != 0)
      BtlEmyAnimationSet(game, EnemyOf(game, row.target), enemy_motion::kDamage, 0, 0);
  } else if (!IsKindAmong(row, {kSelfInflicted, kCounter, kUnprotected, kFullAp})) {
    BtlPlyAnimationSet(game, row.target, party_motion::kDamage, 0, 0);
  }
}

void CountHit(gameSystem& game, const QueuedDamage& row) {
  using namespace damage_kind;
  auto& app = game.gameLibWork;
  if (!HasNumber(row) ||
      IsKindAmong(row, {kSelfInflicted, kStatus, kSpDrain, kCounter, kUncounted}))
    return;
  // The bonus is one extra hit on top of the relic's: with a relic effect of 1 and a doubling
  // card, a single row adds 3.
  const bool doubled =
      IsCard(app.selectSkillIdx) && RowOf(app.selectSkillIdx).effect_a == effect::kDoubleCombo;
  BtlComboNumForDrawCtrlAdd(game, 1 + HihouKoukaChk(game, relic::kExtraComboHits) + doubled, false);
  app.skl_combo_num_flg = true;
  // An enemy's combo shows on screen but does not feed the counters, and a party combo feeds them
  // only when it passes the highest one so far.
  if (IsEnemy(game, row.attacker) || app.skl_combo_draw_num_max >= app.skl_combo_draw_num_sub)
    return;
  app.skl_combo_draw_num_max = app.skl_combo_draw_num_sub;
  Update_Counter(game, var::kPlayCounterC, app.skl_combo_draw_num_max);
  PanelMissionCounterSet(game, mission::kLongestCombo, app.skl_combo_draw_num_max);
}

// Works on the damage gathered over the turn, so TakeLoss must add the new loss first. With a
// threshold of 500, hits of 300 and 250 cause the flinch on the second.
void FlinchFromHeavyDamage(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  const int threshold = HihouKoukaChk(game, relic::kFlinchOnHeavyDamage);
  if (threshold == 0 || !IsEnemy(game, battler) || app.isDamHirumiSet[battler] ||
      app.btl_chr_one_turn_damage[battler] < threshold)
    return;
  // An enemy immune to flinching gets a zero-damage row that shows the resisted caption instead.
  // Either way the flag below is set, so later hits don't repeat this while it stays set.
  if (IsStatusNonDown(game, battler, true)) {
    BtlDamageReqCtrl(game, battler, 0, damage_kind::kResisted, kDamageNumberFrames, 0);
  } else {
    HirumuSet(game, battler, 0, 1);
  }
  app.isDamHirumiSet[battler] = true;
  BtlHihouKoukaHatudouEfectPlay(game, app.checkedBeforeHihouID);
}

void LowerShownHp(gameSystem& game, const QueuedDamage& row, int64_t loss) {
  using namespace damage_kind;
  auto& app = game.gameLibWork;
  int32_t& shown = app.btl_chr_hp_write[row.target];
  // A bar that is already empty stays so; without this the rescue below could raise a fallen
  // battler's bar to 1.
  if (shown < 1) return;
  shown = static_cast<int32_t>(std::max<int64_t>(shown - loss, 0));
  if (shown > 0) return;
  // A bar that would reach 0 stops at 1 for kinds that cannot kill, for battlers that cannot die
  // and for a guard that held. With 30 shown, a status loss of 50 leaves 1. Stopping also uses up
  // kuisibariWriteFlg.
  if (IsKindAmong(row, {kStatus, kSparing, kSparingToo}) || BtlNonDeathChk(game, row.target) ||
      ((app.btl_chr_flg[row.target] & chr_flg::kTurnGuard) && app.kuisibariWriteFlg)) {
    shown = 1;
    app.kuisibariWriteFlg = false;
  }
}

// The enemy of the damage trial keeps a full bar; only the total counts.
void ScoreDamageTrial(gameSystem& game, int battler, int64_t loss) {
  auto& app = game.gameLibWork;
  // The total has to grow before it is compared, so that this hit counts toward the record.
  app.btl_total_dam += loss;
  if (BeatsRecord(app, var::kDamageRecord, app.btl_total_dam)) {
    if (app.btl_total_dam >= kMillion) app.scr_flg[flag::kMillionDamage] = true;
    app.scr_flg[flag::kNewDamageRecord] = true;
    trophy_data_chk(game, var::kDamageRecord);
  }
  app.btl_chr_hp_write[battler] = app.btl_chr_hp_max[battler];
}

void TakeLoss(gameSystem& game, const QueuedDamage& row, int64_t loss) {
  using namespace damage_kind;
  auto& app = game.gameLibWork;
  const int target = row.target;
  // These kinds touch neither bar. SP losses lower the SP bar and stop there, and whatever is left
  // counts as HP damage.
  if (IsKindAmong(row, {kSpHeal, kAp, kHiddenAp, kApToo, kHiddenApToo, kFullAp})) return;
  if (IsKindAmong(row, {kSp, kSpDrain})) {
    app.btl_chr_sp_write[target] =
        static_cast<int32_t>(std::max<int64_t>(app.btl_chr_sp_write[target] - loss, 0));
    return;
  }
  app.btl_chr_one_turn_damage[target] += loss;
  FlinchFromHeavyDamage(game, target);
  LowerShownHp(game, row, loss);
  // Must follow LowerShownHp, because the trial puts the bar it has just lowered back to full.
  if (IsEnemy(game, target) && app.scr_hensu[var::kMonsterGroup] == kTreasureBoxGroup)
    ScoreDamageTrial(game, target, loss);
  // Status damage stays out of this total, which is capped at kMaxDamage.
  if (row.kind != kStatus) app.btl_total_dam2 = std::min(app.btl_total_dam2 + loss, kMaxDamage);
}

void ShowLoss(gameSystem& game, QueuedDamage& row, int64_t loss) {
  using namespace damage_kind;
  auto& app = game.gameLibWork;
  if (row.kind != kUnprotected) {
    app.dam_bar_write_flg[row.target] = true;
    // Reached on every frame of the row, but after the first the same loss only ties with the
    // record, so the trophy check does not repeat.
    if (IsEnemy(game, row.target) && BeatsRecord(app, var::kPlayCounterK, loss))
      trophy_data_chk(game, var::kPlayCounterK);
  }
  const int colour = IsKindAmong(row, {kSp, kSpDrain}) ? number_color::kPurple
                     : row.kind == kSparingToo         ? number_color::kPaleRed
                                                       : number_color::kWhite;
  if (HasNumber(row)) DrawBouncingNumber(game, row, loss, colour);
  // Age adds to `shown` at the end of the frame, so everything below runs on the row's first drawn
  // frame. Without this test the loss would be taken again each frame.
  if (row.shown != 0) return;
  PlayHitMotion(game, row);
  CountHit(game, row);
  TakeLoss(game, row, loss);
}

void ShowGain(gameSystem& game, const QueuedDamage& row, int64_t gain) {
  using namespace damage_kind;
  auto& app = game.gameLibWork;
  const int target = row.target;
  const bool is_sp = IsKindAmong(row, {kSp, kSpHeal});
  if (HasNumber(row)) {
    const Pos2Int anchor = AnchorOf(game, target);
    const int colour = is_sp                             ? number_color::kGreen
                       : IsKindAmong(row, {kAp, kApToo}) ? number_color::kYellow
                                                         : number_color::kBlue;
    // Gains float up evenly instead of bouncing: halfway through its life an SP gain is 25 pixels
    // up, the others 15.
    BtlNumDrawF(game, gain, 1, anchor.x, anchor.y - FloatValueLerp(0, is_sp ? 50 : 30, LifeOf(row)),
                colour, battle_digits::kLarge, 100);
  }
  // The sum is made in 64 bits and cut to the maximum before it is narrowed, so a huge gain can't
  // overflow the shown value.
  const auto raise = [gain](int32_t& shown, int64_t most) {
    shown = static_cast<int32_t>(std::min(shown + gain, most));
  };
  if (is_sp) {
    // An empty HP bar is not refilled here: gains other than SP need at least 1 shown HP to touch
    // it.
    if (row.shown == 0) raise(app.btl_chr_sp_write[target], app.btl_chr_sp_max[target]);
  } else if (app.btl_chr_hp_write[target] >= 1) {
    app.dam_bar_write_flg[target] = true;
    // AP kinds lie in the range from kAp to kFullAp; they are drawn like gains but must not raise
    // HP.
    if (row.shown == 0 && (row.kind < kAp || row.kind > kFullAp))
      raise(app.btl_chr_hp_write[target], app.btl_chr_hp_max[target]);
  }
}

// An effect that the battle does not wait for.
void PopUp(gameSystem& game, int effect, int battler) {
  auto& app = game.gameLibWork;
  efe_pos_set(game, battler, 0);
  if (effect_request_sub(game, effect, app.efe_pos[0], app.efe_pos[1], app.efe_pos[2], battler + 1,
                         0, 1, 0, {}, {}, 0, 1) == -1)
    return;
  // The request is moved from one count to the other, and this happens only if it was accepted; a
  // result of -1 leaves both counts alone.
  --game.req_efe_idx;
  ++game.req_efe_idx2;
}

void ShowNothingLost(gameSystem& game, QueuedDamage& row) {
  using namespace damage_kind;
  auto& app = game.gameLibWork;
  // Parameter changes and uncapped rows pass without a sign. Of the rest, resisted and pop-up rows
  // get a caption once, and other kinds bounce a 0.
  if (row.kind == kUncapped || (row.kind >= kFirstParameterChange && row.kind <= kMindLowered))
    return;
  if (row.kind != kPopUp && row.kind != kResisted)
    return DrawBouncingNumber(game, row, 0, number_color::kWhite);
  if (row.shown != 0) return;
  if (row.kind == kResisted) return PopUp(game, fx::kResistedCaption, row.target);
  // The offset is meant for this one caption and goes back to 0 so that it does not shift the next
  // effect.
  app.efe_ofs_pos[1] += 100;
  PopUp(game, fx::kNoEffectCaption, row.target);
  app.efe_ofs_pos[1] = 0;
}

void Age(gameSystem& game, QueuedDamage& row) {
  auto& app = game.gameLibWork;
  const int speed = static_cast<int>(game.ply_speed);
  app.btl_chr_hp_write[row.target] =
      std::min(app.btl_chr_hp_write[row.target], app.btl_chr_hp_max[row.target]);
  row.shown += speed;
  // When effects are not to be drawn, numbers run out twice as fast.
  row.time -= IsBtlEffectDrawOk(game) ? speed : 2 * speed;
  if (row.time >= 0) return;
  row.time = -1;
  // A row lives on at time 0 and ends below it: at speed 2, a time of 3 goes to 1 and then to -1.
  // Clearing `shown` lets the next use of the row have its first-frame effects.
  row.shown = row.wait = 0;
}

}  // namespace

void BtlDamageDraw(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.draw_dam_num_chk = false;
  // The whole queue stands still during this wait, and draw_dam_num_chk reads false meanwhile.
  if (app.sensei_msg_wait > 0) {
    --app.sensei_msg_wait;
    return;
  }
  for (int i = 0; i < app.dam_req_idx_max; ++i) {
    QueuedDamage& row = app.req_dam_tbl[i];
    // The test for kNoBattler comes first because the target is an index into the HP table. Rows
    // of battlers without HP are dropped, even halfway through.
    if (row.target == kNoBattler || row.time == -1 || app.btl_chr_hp[row.target] <= 0) {
      row.time = row.total_time = -1;
      row.wait = 0;
      continue;
    }
    app.draw_dam_num_chk = true;
    if (row.wait >= 1) {
      // In scenario mode a delayed row keeps waiting until isBtlBack is set. It already counts as
      // live, since draw_dam_num_chk was set above.
      if (!app.isScenarioMode || app.isBtlBack) row.wait -= static_cast<int>(game.ply_speed);
      continue;
    }
    const int64_t amount = app.req_dam_tbl_num[i];
    if (amount < 0) ShowLoss(game, row, -amount);
    if (amount > 0) ShowGain(game, row, amount);
    if (amount == 0) ShowNothingLost(game, row);
    Age(game, row);
  }
}

void BtlHitAndTotalDamDraw(gameSystem& game) {
  const int hits = game.gameLibWork.skl_combo_draw_num;
  if (hits <= 0) return;
  paint::Picture(game, ptn::kHitsCaption, 1090, 77 - game.screen_ofy);
  BtlNumDraw(game, hits, 1, 1066, 63 - game.screen_ofy);
}

void BtlNumDraw(gameSystem& game, int64_t number, int digits, int x, int y, int colour,
                int digit_set, int alpha) {
  BtlNumDrawF(game, number, digits, x, y, colour, digit_set, alpha);
}

// Draws from the last digit at `x` towards the left. `digits` is a minimum filled with zeros: 7
// with 3 digits gives 007, while 405 with 1 still shows in full. The loop body runs at least once,
// so 0 appears as a digit, and negative numbers are drawn as 0.
void BtlNumDrawF(gameSystem& game, int64_t number, int digits, float x, float y, int colour,
                 int digit_set, int alpha) {
  const GDAT::BattleDigits& style = GDAT::btlDrawNumTbl[digit_set];
  number = std::max<int64_t>(number, 0);
  do {
    draw_ptn_sub_rgbF(game, style.zero + number % 10, x, y, style.scale, style.scale, 0,
                      GDAT::btl_ptn_col_tbl[colour], alpha);
    x -= style.advance;
    number /= 10;
    --digits;
  } while (number != 0 || digits > 0);
}

// Gives the height of the bounce: a leap of 40 over the first half of the life, a small one of 8
// up to 0.8, then rest. Each leap gets its own time from 0 to 1, so a life of 0.25 is the middle
// of the first and 0.65 the middle of the second.
float BezieDamageMoveGet(float life) {
  const auto leap = [](float height, float t) {
    return FloatValueLerp(0, height, BezieCurveValue(0, 2, 0, t));
  };
  if (life <= 0.5f) return leap(40, 2 * life);
  return life <= 0.8f ? leap(8, (life - 0.5f) / 0.3f) : 0;
}

}  // namespace cathedrion
