/*
 * Raises and lowers battlers' parameters as the hit effect of a card. ApplyParameterHit gives
 * RunRule the table kParameterHitRules, and the handler for the kind takes its amounts from
 * cast.amount or from the row's power and param fields, whose meaning changes from handler to
 * handler. Lowerings are passed as negative amounts, for the most part through Afflict, and raises
 * through ChangeParameter. Handlers set attack_hit_flg to report a landed effect, or cast.ending
 * to report a resisted one.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/parameters.h"
#include "battle/hud/command_panel.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/cast.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/on_hit/hit_rules.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/parameter_table.h"
#include "data/card_tables.h"
#include "shell/game_system.h"
#include "shell/random.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

// Decides by whose turn it is, not by cast.user: an enemy target is on its own side during the
// enemies' turn, a party target during the party's.
bool TargetsOwnSide(gameSystem& game, const Cast& cast) {
  return IsEnemy(game, cast.target) ? IsBtlEmyActionTurn(game) : IsBtlChrActionTurn(game);
}

void ApplyStrength(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  ChangeParameter(game, cast.target, param_change::kStrengthUp, cast.row.power,
                  cast.TakeWait(kStatusStagger));
  app.attack_hit_flg = true;
}

// Shared by haste and slow kinds alike. It passes the whole cast because it settles neither
// direction nor amount itself.
void ApplySpeedOfCard(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  ChangeSpeedByCard(game, cast, cast.target, cast.TakeWait(kStatusStagger));
  app.attack_hit_flg = true;
}

// The two raises have separate sizes: power for the target, param1 for the user.
void ApplyStrengthBoth(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  ChangeParameter(game, cast.target, param_change::kStrengthUp, cast.row.power,
                  cast.TakeWait(kStatusStagger));
  ChangeParameter(game, cast.user, param_change::kStrengthUp, cast.row.param1,
                  cast.TakeWait(kStatusStagger));
  app.attack_hit_flg = true;
}

void ApplySlowAfterChange(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (app.isBtlChangeUse) ApplySpeedOfCard(game, cast);
}

// These kinds have the numbers of their `param_change`.
void ApplyLowering(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // The mark is tested first, so other cards draw no random number here. An amount of 3 becomes -6
  // when doubled and -3 otherwise.
  const bool doubled = cast.row.param3 == card_mark::kVariantA && RollPercent(game, 50);
  Afflict(game, cast.target, cast.kind, doubled ? -2 * cast.amount : -cast.amount,
          cast.TakeWait(kStatusStagger));
  app.attack_hit_flg = true;
}

void ApplyWeakenAndSlow(gameSystem& game, Cast& cast) {
  Afflict(game, cast.target, param_change::kStrengthDown, -cast.amount,
          cast.TakeWait(kStatusStagger));
  Afflict(game, cast.target, param_change::kSpeedDown, -cast.amount, cast.TakeWait(kStatusStagger));
}

void ApplyBribeWeaken(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  Afflict(game, cast.target, param_change::kStrengthDown, -cast.row.power,
          cast.TakeWait(kStatusStagger));
  Afflict(game, cast.target, param_change::kSpeedDown, -cast.row.param1,
          cast.TakeWait(kStatusStagger));
  app.attack_hit_flg = true;
  // Afflict returns nothing, so the gold is charged whether or not the weakening took hold.
  PayGold(game, cast.row.param2);
  ShowMessage(game, StringUtils::Format(u"{0}ＧＯＬＤ失った", cast.row.param2), {},
              kShortMessageFrames);
}

void ApplyStrengthForSlowness(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  ChangeParameter(game, cast.target, param_change::kStrengthUp, cast.row.param1,
                  cast.TakeWait(kStatusStagger));
  Afflict(game, cast.target, param_change::kSpeedDown, -cast.row.param2,
          cast.TakeWait(kStatusStagger));
  app.attack_hit_flg = true;
}

// The choice depends on which side the target belongs to, not on whose turn it is, so
// TargetsOwnSide is not used. Both branches use the size in param1.
void ApplyStrengthForMember(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (IsEnemy(game, cast.target)) {
    Afflict(game, cast.target, param_change::kDefenceDown, -cast.row.param1,
            cast.TakeWait(kStatusStagger));
  } else {
    ChangeParameter(game, cast.target, param_change::kStrengthUp, cast.row.param1,
                    cast.TakeWait(kStatusStagger));
  }
  app.attack_hit_flg = true;
}

void ApplyDrainMind(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  Afflict(game, cast.target, param_change::kMindDown, -cast.row.param1, cast.wait);
  // Each target loses param1, but the user gains it once while the flag stays set. Three targets
  // at param1 of 2 lose 2 each, and the user gains 2, not 6.
  if (!std::exchange(app.oneChkKoukaFlg, true)) {
    ChangeParameter(game, cast.user, param_change::kMindUp, cast.row.param1,
                    cast.TakeWait(kStatusStagger));
  }
}

void ApplyLowerAll(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlAllParameterDownSet(game, cast.target, cast.row.param1, 100, 0, 0, 0);
  app.attack_hit_flg = true;
}

void ApplyRandomDowns(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Each threshold reached adds one fall to the first: rolls of 0 to 34 give one, 35 to 64 two, 65
  // to 89 three and 90 to 99 four.
  constexpr std::array kRollsForMore = {35, 65, 90};
  constexpr int kCanFall = 1;
  // A roll of 0 reaches no threshold, so these cards lower exactly one parameter, and no random
  // number is drawn for them.
  const int roll =
      cast.row.power == 1 || cast.row.param3 == card_mark::kVariantA ? 0 : srnd(game) % 100;
  const auto downs =
      1 + std::ranges::count_if(kRollsForMore, [&](int least) { return least <= roll; });
  for (int down = 0; down < downs; ++down) {
    // Asked again on each pass, since the fall just applied may change which parameters can still
    // go down. -1 ends the loop early.
    const int parameter = BtlRandomChgStatsGet(game, cast.target, kCanFall);
    if (parameter == -1) break;
    // The parameter number is an offset from kSpeedDown, so the lowering values of param_change
    // must stay consecutive and in the order BtlRandomChgStatsGet uses.
    ChangeParameter(game, cast.target, param_change::kSpeedDown + parameter, -cast.row.param1,
                    cast.TakeWait(8));
  }
  app.attack_hit_flg = true;
}

void ApplyStrengthOrWeaken(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  app.attack_hit_flg = true;
  if (TargetsOwnSide(game, cast)) {
    ChangeParameter(game, cast.target, param_change::kStrengthUp, cast.row.power, cast.wait);
  } else {
    Afflict(game, cast.target, param_change::kStrengthDown, -cast.row.power, cast.wait);
  }
}

void ApplyStrengthBySide(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  app.attack_hit_flg = true;
  if (TargetsOwnSide(game, cast)) {
    ChangeParameter(game, cast.target, param_change::kStrengthUp, cast.row.power, cast.wait);
  } else {
    // Unlike ApplyStrengthOrWeaken, the lowering goes through ChangeParameter here and so bypasses
    // the bad status request made by Afflict.
    ChangeParameter(game, cast.target, param_change::kStrengthDown, -cast.row.power, cast.wait);
  }
}

// One size serves both parameters and both directions: with param1 at 4, an ally gets +4 strength
// and +4 defence, a foe -4 and -4. The second change waits kNumberStagger longer than the first.
void ApplyGuardOrBreak(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  app.attack_hit_flg = true;
  const bool ally = TargetsOwnSide(game, cast);
  const int change = ally ? cast.row.param1 : -cast.row.param1;
  ChangeParameter(game, cast.target, ally ? param_change::kStrengthUp : param_change::kStrengthDown,
                  change, cast.wait);
  ChangeParameter(game, cast.target, ally ? param_change::kDefenceUp : param_change::kDefenceDown,
                  change, cast.wait + kNumberStagger);
}

void ApplyWeakenWithRecoil(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // QueueAmount takes a signed change, so the negated power is a loss of hit points for the user.
  QueueAmount(game, cast.user, -cast.row.power, damage_kind::kCounter, cast.wait);
  Afflict(game, cast.target, param_change::kStrengthDown, -cast.row.param1, cast.wait);
  app.attack_hit_flg = true;
  ShowMessage(game,
              StringUtils::Format(u"{0}は反動でダメージを受けた", BtlChrNameGet(game, cast.user)));
}

// Turns a standing change into its opposite: at +3 the raise is removed and a lowering of -3
// applied, while at -2 the lowering is removed and a raise of 2 applied. Without either status bit
// there is nothing to turn.
void InvertChange(gameSystem& game, Cast& cast, const Parameter& parameter) {
  auto& app = game.gameLibWork;
  if (!(app.btl_chr_stat[cast.target] & (parameter.up_bit | parameter.down_bit))) return;
  // Read before the bit and counter are cleared, so that the size is still known when the opposite
  // change is applied.
  const int change = ChangeOf(game, cast.target, parameter);
  BtlStatusFlgOff(game, cast.target, change > 0 ? parameter.up_bit : parameter.down_bit);
  SetCounter(game, cast.target, parameter.counter, 0);
  if (change > 0) {
    Afflict(game, cast.target, parameter.lower, -change, cast.TakeWait(kStatusStagger));
  } else {
    ChangeParameter(game, cast.target, parameter.raise, -change, cast.TakeWait(kStatusStagger));
  }
}

void ApplyInvertChanges(gameSystem& game, Cast& cast) {
  // Tested once before either parameter is touched, so a resisting target keeps both changes
  // whole. ApplyHitColumn reacts to kResisted by showing the resistance.
  if (IsStatusNonDown(game, cast.target, true)) {
    cast.ending = Ending::kResisted;
    return;
  }
  InvertChange(game, cast, kStrengthParameter);
  InvertChange(game, cast, kSpeedParameter);
  // Done after both inversions, so an enemy's plan is refreshed from the final values.
  RefreshPlan(game, cast.target);
}

// `added` keeps the amount, which the end of the turn takes back.
void DeepenDown(gameSystem& game, Cast& cast, const Parameter& parameter, int16_t& added) {
  auto& app = game.gameLibWork;
  if (!(app.btl_chr_stat[cast.target] & parameter.down_bit)) return;
  // A standing fall is negative, so the product is too: at -2 with param1 of 2, a further -4 is
  // applied. Afflict gets the stored 16-bit value, which keeps the amount applied and the amount
  // recorded the same.
  added = cast.row.param1 * ChangeOf(game, cast.target, parameter);
  Afflict(game, cast.target, parameter.lower, added, cast.TakeWait(kStatusStagger));
  app.attack_hit_flg = true;
}

void ApplyDeepenDowns(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  DeepenDown(game, cast, kStrengthParameter, app.tyoutin_add_str[cast.target]);
  DeepenDown(game, cast, kSpeedParameter, app.tyoutin_add_agl[cast.target]);
  // ApplyHitColumn cleared attack_hit_flg for this column, and DeepenDown sets it for either
  // parameter, so one deepened fall is enough to mark the target.
  if (app.attack_hit_flg) BtlChrFlgSet2(game, cast.target, chr_flg2::kDownsDeepened);
}

constexpr auto kParameterHitRules = std::to_array<Rule>({
    {effect::kHaste, ApplySpeedOfCard},
    {effect::kStrength, ApplyStrength},
    {effect::kSlow, ApplySpeedOfCard},
    {effect::kWeaken, ApplyLowering},
    {effect::kDefenceDown, ApplyLowering},
    {effect::kMindDown, ApplyLowering},
    {effect::kLowerAll, ApplyLowerAll},
    {effect::kRandomDowns, ApplyRandomDowns},
    {effect::kStrengthOrWeaken, ApplyStrengthOrWeaken},
    {effect::kDrainMind, ApplyDrainMind},
    {effect::kStrengthForMember, ApplyStrengthForMember},
    {effect::kGuardOrBreak, ApplyGuardOrBreak},
    {effect::kWeakenAndSlow, ApplyWeakenAndSlow},
    {effect::kBribeWeaken, ApplyBribeWeaken},
    {effect::kStrengthForSlowness, ApplyStrengthForSlowness},
    {effect::kSlowAndWeaken, ApplySpeedOfCard},
    {effect::kSlowAfterChange, ApplySlowAfterChange},
    {effect::kDeepenDowns, ApplyDeepenDowns},
    {effect::kStrengthBySide, ApplyStrengthBySide},
    {effect::kStrengthBoth, ApplyStrengthBoth},
    {effect::kHasteBoth, ApplySpeedOfCard},
    {effect::kWeakenWithRecoil, ApplyWeakenWithRecoil},
    {effect::kInvertChanges, ApplyInvertChanges},
});

}  // namespace

void ApplyParameterHit(gameSystem& game, Cast& cast) { RunRule(game, cast, kParameterHitRules); }

}  // namespace cathedrion
