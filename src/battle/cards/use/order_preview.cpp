/*
 * Works out what the selected card would do to the turn order by really applying its speed and
 * delay effects, rebuilding the order table, and then putting the turn times and speed changes
 * back. An effect that moves turns directly takes precedence; only without one are the battlers
 * sought whose speed changes. The delay that the actor's attacks carry is added on top of either.
 * The flag of whether anybody was reached decides whether the order is checked for moves.
 */
#include "battle/cards/use/targeting.h"

#include <vector>

#include "battle/cards/card_model.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/parameters.h"
#include "battle/skills/action/targets.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Applies a card's effects on speed and order to those whom it would reach, without showing them.
class OrderPreview {
 public:
  OrderPreview(gameSystem& game, int card)
      : game_(game),
        app_(game.gameLibWork),
        card_(card),
        row_(RowOf(card)),
        actor_(ActingBattler(game)),
        target_(BtlAreaChrGet(game, app_.btl_cash_area_idx)) {}

  // True when anybody's place may have changed.
  bool Apply() {
    // A direct effect that finds nobody still counts as handled, so the speed effects of that card
    // are then left out.
    if (!ApplyTimeShift()) ChangeSpeed(SpeedTargets());
    if (app_.btl_chr_flg2[actor_] & chr_flg2::kDelaysTargets && IsAttackCard(card_) &&
        target_ != kNoBattler) {
      BtlAttackKouchokuSet(game_, target_, card_, false);
      changed_ = true;
    }
    return changed_;
  }

 private:
  using Battlers = std::vector<int>;

  bool Has(int effect_kind) const { return HasEffect(card_, effect_kind); }

  // Turns a missing battler or a failed condition into an empty list, which the operations below
  // pass over without marking a change.
  static Battlers Only(int battler, bool condition = true) {
    return condition && battler != kNoBattler ? Battlers{battler} : Battlers{};
  }

  // `end` is exclusive, and battlers at 0 HP or less are dropped.
  static Battlers Living(const PerBattler<int32_t>& hp, int first, int end,
                         int except = kNoBattler) {
    Battlers living;
    for (int battler = first; battler < end; ++battler) {
      if (hp[battler] > 0 && battler != except) living.push_back(battler);
    }
    return living;
  }

  // Judges life by `btl_chr_hp_write`, whereas the other lists here go by `btl_chr_hp`.
  Battlers Allies(bool without_actor) const {
    return Living(app_.btl_chr_hp_write, 0, app_.btl_ply_max, without_actor ? actor_ : kNoBattler);
  }

  Battlers Everybody() const { return Living(app_.btl_chr_hp, 0, app_.btl_chr_max); }
  int Front() const { return FormationTopBattler(game_); }
  int Back() const { return FormationBackBattler(game_); }

  bool HasStatus(int battler, int32_t ailments) const {
    return battler != kNoBattler && app_.btl_chr_stat[battler] & ailments;
  }

  template <typename Operation>
  void ForEach(const Battlers& battlers, Operation operation) {
    for (const int battler : battlers) operation(battler);
    // Being reached is enough to count as a change; whether the operation altered anything is not
    // looked at.
    changed_ |= !battlers.empty();
  }

  void Delay(const Battlers& battlers) {
    ForEach(battlers, [&](int battler) { BtlSkillKouchokuSet(game_, battler, card_, false); });
  }

  void BringForward(const Battlers& battlers) {
    ForEach(battlers, [&](int battler) { BtlSkillKasokuSet(game_, battler, card_, false); });
  }

  void ChangeSpeed(const Battlers& battlers) {
    ForEach(battlers,
            [&](int battler) { BtlSkillStatSpdChangeSet(game_, battler, card_, 0, false); });
    // Here the flag is replaced, not added to: it becomes true only if the target's speed change
    // reads 0 after the call above, so -2 brought to 0 counts and a remaining -1 does not.
    if (Has(effect::kAbsorbDowns) && battlers == Only(target_) && target_ != kNoBattler) {
      changed_ = app_.btl_chr_add_agl[target_] == 0;
    }
  }

  // A card for the whole side speeds up the living allies and stops there. Otherwise one battler
  // is chosen, the aimed one unless a support card names its user or the front, and variant B also
  // brings that same battler's turn forward.
  void ApplyHaste() {
    if (row_.target == card_target::kSide)
      return ChangeSpeed(Allies(row_.param2 == card_mark::kNotSelf));
    int battler = target_;
    if (row_.kind == card_kind::kSupport && row_.target == card_target::kSelf) battler = actor_;
    if (row_.kind == card_kind::kSupport && row_.target == card_target::kFront) battler = Front();
    ChangeSpeed(Only(battler));
    BringForward(Only(battler, row_.param3 == card_mark::kVariantB));
  }

  // False for a card without an effect that moves turns directly.
  bool ApplyTimeShift() {
    // The first match wins: a card with both `kDelay` and `kHaste` is previewed as a delay only.
    if (Has(effect::kDelay)) {
      Delay(row_.target == card_target::kSide
                ? Living(app_.btl_chr_hp, app_.btl_ply_max, app_.btl_chr_max)
                : Only(target_));
    } else if (Has(effect::kDelayFromFrontRow)) {
      // From another row the list is empty, yet the effect still counts as found.
      Delay(Only(target_, app_.btl_chr_pos[actor_] == battle_row::kFront));
    } else if (Has(effect::kHasten)) {
      BringForward(Allies(row_.param2 == card_mark::kNotSelf));
    } else if (Has(effect::kChangeAndHasten)) {
      BringForward(Allies(row_.param3 == card_mark::kVariantB));
    } else if (Has(effect::kHastenOthers)) {
      BringForward(Allies(true));
    } else if (Has(effect::kQuick)) {
      ForEach(Allies(true), [&](int battler) { BtlSkillQuickSet(game_, battler, card_); });
    } else if (Has(effect::kHaste)) {
      ApplyHaste();
    } else if (Has(effect::kChangeOrHasten)) {
      BringForward(Only(Front()));
    } else {
      return false;
    }
    return true;
  }

  // Again the first matching effect decides, so the order of these tests is part of the result. An
  // empty list means that no speed changes.
  Battlers SpeedTargets() const {
    if (Has(effect::kHasteBoth)) return Only(target_);
    if (Has(effect::kSelfSpeed)) return Only(actor_);
    if (Has(effect::kReverseChangeOrHaste)) return Only(Back());
    if (Has(effect::kHastePerChange)) return Living(app_.btl_chr_hp, 0, app_.btl_ply_max);
    if (Has(effect::kRallyFromMiddleRow)) {
      // Returns at once, so the effects listed further down are not tried for an actor outside the
      // middle row.
      if (app_.btl_chr_pos[actor_] != battle_row::kMiddle) return {};
      return Living(app_.btl_chr_hp, 0, app_.btl_ply_max, actor_);
    }
    if (Has(effect::kStrengthAndHaste)) return Only(actor_);
    if (Has(effect::kAbsorbDowns)) return Only(target_);
    if (Has(effect::kExileHandForBoost)) return Only(actor_);
    if (Has(effect::kReverseDowns)) return Only(actor_, HasStatus(actor_, ailment::kSpeedDown));
    if (Has(effect::kClearStatuses)) {
      Battlers battlers = Everybody();
      // Only battlers with a speed status can change place when statuses are cleared, so the
      // others are dropped.
      std::erase_if(battlers, [&](int battler) {
        return !HasStatus(battler, ailment::kSpeedUp | ailment::kSpeedDown);
      });
      return battlers;
    }
    if (Has(effect::kStealBuffs) || Has(effect::kBribeWeaken)) {
      return Only(target_, HasStatus(target_, ailment::kSpeedUp));
    }
    if (Has(effect::kStrengthForSlowness)) return Everybody();
    if (Has(effect::kSlow) || Has(effect::kSlowAndWeaken)) return Only(target_);
    if (Has(effect::kSlowAfterChange)) return Only(target_, app_.isBtlChangeUse);
    if (Has(effect::kBoostWithPoison)) return Only(actor_);
    if (Has(effect::kLifeGift) && row_.param3 == card_mark::kVariantA)
      return Only(GetBtlForwardChrIdx(game_));
    return {};
  }

  gameSystem& game_;
  // Const only through this name: the operations change the same object through `game_`, and later
  // reads here see their results.
  const GameLib& app_;
  int card_;
  const GDAT::CardRow& row_;
  int actor_;
  int target_;
  bool changed_ = false;
};

}  // namespace

void BtlActChgSkillTempSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int card = app.btl_ply_tefuda_card[app.tefudaIdx];
  if (!IsCard(card)) return;
  // These are copies; references would follow the preview's changes and leave nothing to restore.
  const auto times = app.btl_act_que_time_cnt;
  const auto speeds = app.btl_chr_add_agl;

  const bool changed = OrderPreview(game, card).Apply();
  // The table has to be built while the previewed values are in place, and is built even when
  // nobody was reached.
  BtlActOrderTblSet(game);
  if (changed) ActMoveChgChk(game);

  // Only these two are put back. An operation added to the preview that writes another battle
  // field would leave its mark on the real battle.
  app.btl_act_que_time_cnt = times;
  app.btl_chr_add_agl = speeds;
}

}  // namespace cathedrion
