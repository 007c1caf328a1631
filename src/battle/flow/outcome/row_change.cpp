/*
 * Rotates the party's rows, by choice, by a card or because somebody fell, and runs what the
 * rotation sets off. BtlChrChange first rewrites the formation through RotateRows and
 * BtlPosDataSet; a change after a fall then only moves the models, while an ordinary one also
 * books mana, counts the change and goes through ChangeEffects. Those effects share one running
 * delay, so the order of the calls is the order in which heals and strikes are shown. The models
 * stand at their new places while effects are requested, are set back, and then travel over in a
 * few frames.
 */
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "battle/cards/card_model.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/outcome/revival.h"
#include "battle/flow/presentation.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/parameters.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/effect_kinds.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/object_requests.h"
#include "data/card_tables.h"
#include "economy/achievements.h"
#include "effects/effect_ids.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// Also the first delay of ChangeEffects, so that its first heal or strike is due when the models
// have arrived.
constexpr int kChangeFrames = 5;

BattlerRange Fighters(const gameSystem& game) {
  // The clamp keeps battler numbers below kMaxFighters whatever player_max holds.
  return BattlerRange(0, std::clamp<int>(game.gameLibWork.player_max, 0, kMaxFighters));
}

bool Stands(const gameSystem& game, int battler) {
  return game.gameLibWork.btl_chr_hp_write[battler] > 0;
}

int MemberInRowOrNone(gameSystem& game, int row) {
  for (int battler : Fighters(game)) {
    if (game.gameLibWork.btl_chr_pos[battler] == row) return battler;
  }
  return kNoBattler;
}

// The first member, when nobody stands in the row.
int MemberInRow(gameSystem& game, int row) {
  const int battler = MemberInRowOrNone(game, row);
  return battler == kNoBattler ? 0 : battler;
}

bool StandsInRow(gameSystem& game, int battler, int row) {
  return Stands(game, battler) && game.gameLibWork.btl_chr_pos[battler] == row;
}

int StandingMemberInRow(gameSystem& game, int row) {
  for (int battler : Fighters(game)) {
    if (StandsInRow(game, battler, row)) return battler;
  }
  return kNoBattler;
}

// A fallen member rotated to the front changes places with the middle one, standing or not. A
// smaller party has nobody in the middle, so the one behind comes forward instead, if it stands.
void BringForwardOverTheFallen(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int front = MemberInRowOrNone(game, battle_row::kFront);
  if (front == kNoBattler || Stands(game, front)) return;
  const int next = std::ssize(Fighters(game)) == kMaxFighters
                       ? MemberInRowOrNone(game, battle_row::kMiddle)
                       : StandingMemberInRow(game, battle_row::kBack);
  if (next == kNoBattler) return;
  // The front member takes the other's row before that row is overwritten; in the reverse order
  // both would end up in front.
  BtlPosDataSet(game, front, app.btl_chr_pos[next]);
  BtlPosDataSet(game, next, battle_row::kFront);
}

void RotateRows(gameSystem& game, int rotation) {
  const auto& app = game.gameLibWork;
  const bool to_back = rotation != row_rotation::kFrontToBack;
  for (int battler : Fighters(game)) {
    // Adding 2 among three rows is one step towards the front without going negative. With rows
    // counted 0, 1, 2 from the front, kFrontToBack sends 0 to 2, 1 to 0 and 2 to 1.
    int row = (app.btl_chr_pos[battler] + (to_back ? 1 : 2)) % battle_row::kCount;
    // A smaller party leaves the middle empty, so a member headed there goes one row further: with
    // two members, both directions swap front and back.
    if (std::ssize(Fighters(game)) < kMaxFighters && row == battle_row::kMiddle)
      row = to_back ? battle_row::kBack : battle_row::kFront;
    BtlPosDataSet(game, battler, row);
  }
  BringForwardOverTheFallen(game);
}

void PlaceMemberModels(gameSystem& game, const PerPartySlot<std::array<float, 6>>& poses) {
  for (int battler : Fighters(game))
    M_postTranslate2(game, Btl74IdxGet(game, battler), poses[battler][0], poses[battler][1],
                     poses[battler][2]);
}

void SendMemberModelsHome(gameSystem& game) {
  for (int battler : Fighters(game)) {
    const auto& pose = game.gameLibWork.btl_chr_pos_dat[battler];
    BtlObjPositionChgReq(game, battler, {pose[0], pose[1], pose[2]}, game.field_of_view,
                         kChangeFrames, 0, move_curve::kEaseOut);
    BtlObjRotationChgReq(game, battler, {pose[3], pose[4], pose[5]}, kChangeFrames, 0);
  }
}

// What a change sets off, shown one thing after the other.
class ChangeEffects {
 public:
  explicit ChangeEffects(gameSystem& game) : game_(game), app_(game.gameLibWork) {}

  void HealArrivals() {
    const int back = StandingMemberInRow(game_, battle_row::kBack);
    // The charge heals by its current value and then drops by one: 3 gives heals of 3, 2 and 1 on
    // successive changes. A blocked heal still uses it up, but a back row where nobody stands does
    // not.
    if (app_.btlChangeHeal >= 1 && back != kNoBattler)
      HealUnlessBlocked(back, app_.btlChangeHeal--);

    if (const int amount = Relic(relic::kFirstMemberHealsAtBack);
        amount != 0 && StandsInRow(game_, 0, battle_row::kBack)) {
      HealUnlessBlocked(0, amount);
      BtlHihouUseEffectReq(game_, relic::kFirstMemberHealsAtBack);
    }
    const int front = StandingMemberInRow(game_, battle_row::kFront);
    if (const int amount = Relic(relic::kChangeHealsFront); amount != 0 && front != kNoBattler)
      QueueHeal(game_, front, amount, NextWait());
    if (const int shield = Relic(relic::kThirdMemberFrontShield);
        shield != 0 && StandsInRow(game_, 2, battle_row::kFront)) {
      BtlShieldAdd(game_, 2, shield);
      BtlHihouUseEffectReq(game_, relic::kThirdMemberFrontShield);
    }
  }

  void StrikeWithHeldCards() {
    constexpr int kStrikingCard = 11;
    for (int cards = TefudaCardChangeDam(game_, effect::kStrikesOnChange); cards > 0; --cards) {
      // Enemies are numbered on from btl_ply_max: with 3 there and four enemies the pick is 3 to
      // 6. Each strike picks anew.
      const int picked = app_.btl_ply_max + SafeMod(srnd(game_), std::ssize(EnemyBattlers(game_)));
      const int target = BtlChangeDeathTarget(game_, picked, retarget::kRandom);
      Strike(target, BtlIsNotSkillDamageGet(game_, target, RowOf(kStrikingCard).param1));
      app_.isNonSkillDamageSet = true;
    }
  }

  void HastenOthers() {
    const int percent = Relic(relic::kChangeHastens);
    if (percent <= 0) return;
    for (int battler : Fighters(game_)) {
      if (!Stands(game_, battler) || battler == ActingBattler(game_)) continue;
      int32_t& time = app_.btl_act_que_time_cnt[battler];
      // The percentage is of a whole turn, not of the time left, and the wait never drops below 1.
      // With 20 percent and a turn of 200, 40 comes off: 90 becomes 50 and 30 becomes 1.
      time = std::max(time - percent * TurnLength(game_) / 100, 1);
      PlayEffectOn(game_, fx::kHaste, battler, wait_);
    }
  }

  void RefundFirstChange() {
    // The flag is spent by the first change made without a card, even when no relic adds mana.
    if (!std::exchange(app_.isFastChgManaHeal, true))
      BtlManaAdd(game_, ActingBattler(game_), Relic(relic::kFirstChangeMana), false);
  }

  // Only the first matching kind below acts, even if the card carries another of them.
  void ApplyCard(int card) {
    const int back = MemberInRow(game_, battle_row::kBack);
    if (HasEffect(card, effect::kChangeAndHealBack)) {
      BtlSkillHealSet(game_, back, app_.keep_power, NextWait());
    } else if (HasEffect(card, effect::kReverseChangeOrHaste)) {
      BtlSkillStatSpdChangeSet(game_, MemberInRow(game_, battle_row::kFront), card, NextWait(),
                               true);
    } else if (HasEffect(card, effect::kChangeAndHasten)) {
      // Variant B leaves out the member who acts; fallen members are skipped in any case.
      for (int battler : Fighters(game_)) {
        if (Stands(game_, battler) &&
            (battler != ActingBattler(game_) || RowOf(card).param3 != card_mark::kVariantB))
          HastenByCard(battler, card);
      }
    } else if (HasEffect(card, effect::kRetreatAndCleanse)) {
      BtlAllStatIjyouReset(game_, back);
      PlayEffectOn(game_, fx::kCure, back, NextWait() + kEventStagger);
    } else if (HasEffect(card, effect::kChangeOrHasten)) {
      HastenByCard(back, card);
    }
  }

  void StrikeWithRelics() {
    // Compares with the rows held in btl_chr_pos_keep. In a standing party of three, three
    // rotations the same way from there bring everyone back.
    const bool full_circle = std::ranges::all_of(Fighters(game_), [&](int battler) {
      return app_.btl_chr_pos[battler] == app_.btl_chr_pos_keep[battler];
    });
    // The relic's damage is not cut down against a negative defence, as the held cards' is.
    if (const int damage = Relic(relic::kDamageOnFullRotation); damage != 0 && full_circle)
      Strike(BtlRandomTargetGet(game_, battle_side::kEnemies, retarget::kRandom), damage);
    if (const int damage = Relic(relic::kChangeHurtsFront); damage != 0) {
      // Unlike Strike, this damage does not pass through AbsorbByShield.
      QueueDamage(game_, MemberInRow(game_, battle_row::kFront), damage, damage_kind::kCounter,
                  wait_);
    }
  }

 private:
  int Relic(int relic_effect) { return HihouKoukaChk(game_, relic_effect, false); }
  // Hands out the current delay and books the next, so successive events start at 5 frames, then
  // one and two kEventStagger later.
  int NextWait() { return std::exchange(wait_, wait_ + kEventStagger); }

  void HealUnlessBlocked(int battler, int amount) {
    // A blocked heal is queued as 0 and keeps its place in the sequence.
    QueueHeal(game_, battler, app_.btl_chr_flg3[battler] & chr_flg3::kHealBlock ? 0 : amount,
              NextWait());
  }

  void Strike(int battler, int damage) {
    QueueDamage(game_, battler, AbsorbByShield(game_, battler, damage), damage_kind::kCounter,
                NextWait());
  }

  void HastenByCard(int battler, int card) {
    BtlSkillKasokuSet(game_, battler, card, true);
    PlayEffectOn(game_, fx::kHaste, battler, wait_);
  }

  gameSystem& game_;
  GameLib& app_;
  int wait_ = kChangeFrames;
};

void SetOffChangeEffects(gameSystem& game, bool is_non_skill) {
  ChangeEffects effects(game);
  effects.HealArrivals();
  effects.StrikeWithHeldCards();
  effects.HastenOthers();
  if (is_non_skill) {
    effects.RefundFirstChange();
  } else {
    effects.ApplyCard(game.gameLibWork.selectSkillIdx);
  }
  effects.StrikeWithRelics();
}

}  // namespace

void BtlChrChange(gameSystem& game, int mana, int rotation, bool death_change, bool is_recurrence,
                  bool is_non_skill) {
  auto& app = game.gameLibWork;
  // A copy, because the rotation is about to replace the poses and the models must set out from
  // the old ones.
  const auto old_poses = app.btl_chr_pos_dat;
  RotateRows(game, rotation);
  if (rotation == row_rotation::kFrontToBack) {
    PlayEffectOn(game, fx::kStepForward, MemberInRow(game, battle_row::kFront));
  } else {
    PlayEffectOn(game, fx::kStepBack, MemberInRow(game, battle_row::kBack));
  }
  BtlEmyKeepActionResetAll(game);
  // A change forced by a fall books no mana, counts for no mission and sets off no relics or
  // cards.
  if (death_change) return SendMemberModelsHome(game);

  const int actor = ActingBattler(game);
  BtlManaAdd(game, actor, mana, false);
  ++app.turn_change_cnt;
  app.isBtlChangeUse = true;
  if (app.btl_chr_pos[actor] == battle_row::kBack) app.BtlChangeBackDamUpFlg = true;
  // The effects are placed where the models will be, and only then do the models set out.
  PlaceMemberModels(game, app.btl_chr_pos_dat);
  SetOffChangeEffects(game, is_non_skill);
  PanelMissionCounterAdd(game, mission::kFormationChanges, 1);
  PlaceMemberModels(game, old_poses);
  SendMemberModelsHome(game);
  if (is_recurrence && is_non_skill && HihouKoukaChk(game, relic::kDoubleChange) != 0)
    app.isChangeDouble = true;
}

void ChangeAfterFall(gameSystem& game) {
  // The request is cleared before the wipe-out test, so it does not outlast a wipe-out and act
  // later.
  if (std::exchange(game.gameLibWork.isDeathChange, false) && !IsPartyWipedOut(game)) {
    BtlChrChange(game, 0, row_rotation::kFrontToBack, true, false, false);
  }
}

// Keeps the records of a row in step: the battler's row, its first area, the row stored under the
// character's ID, and the pose. Writing btl_chr_pos alone would let them drift apart.
void BtlPosDataSet(gameSystem& game, int battler, int row) {
  auto& app = game.gameLibWork;
  app.btl_chr_pos[battler] = row;
  app.btl_chr_area[battler] = row * kAreasPerRow;
  app.scr_hensu[var::kFormationRow + GetCharaID(game, battler)] = row;
  BtlChrPosDataSet(game, battler, row);
}

// Returns how many cards in hand carry the kind, not an amount of damage; StrikeWithHeldCards
// strikes once for each.
int TefudaCardChangeDam(gameSystem& game, int effect_kind) {
  return std::ranges::count_if(game.gameLibWork.btl_ply_tefuda_card,
                               [&](int card) { return HasEffect(card, effect_kind); });
}

}  // namespace cathedrion
