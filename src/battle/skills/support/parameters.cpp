/*
 * Carries out the support effects that change strength, mind, defence and speed.
 * ApplyParameterSupport gives RunRule a table from effect kind to function; most functions only
 * work out an amount and a list of parameters, then pass them to RaiseInTurn or Strengthen, while
 * speed set by the card itself goes through ApplySpeedChange. These helpers also set
 * attack_hit_flg, which ApplySupportCard reads afterwards to judge whether the column did
 * anything. Which of power, param1 and the variant mark in param3 counts differs from one effect
 * to the next, so check the function before changing a card row.
 */
#include <initializer_list>

#include "battle/flow/presentation.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/parameters.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/cast.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/support/support_rules.h"
#include "data/card_tables.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Gives the same amount to each mode in the order listed, taking a fresh wait from the cast for
// each one so that the numbers do not all appear together. The cast keeps the advanced wait for
// whatever follows.
void RaiseInTurn(gameSystem& game, Cast& cast, std::initializer_list<int> modes, int amount,
                 int stagger) {
  auto& app = game.gameLibWork;
  for (const int mode : modes) {
    ChangeParameter(game, cast.target, mode, amount, cast.TakeWait(stagger));
  }
  app.attack_hit_flg = true;
}

void Strengthen(gameSystem& game, Cast& cast, int amount) {
  RaiseInTurn(game, cast, {param_change::kStrengthUp}, amount, kStatusStagger);
}

void ApplyStrength(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  Strengthen(game, cast, cast.row.power);
  // Variant B also heals, from param1 and not power. The heal block is tested here because this
  // heal does not pass through BaseHeal, which makes the same test for heal cards.
  if (cast.row.param3 == card_mark::kVariantB &&
      !(app.btl_chr_flg3[cast.target] & chr_flg3::kHealBlock)) {
    BtlSkillHealSet(game, cast.target, cast.row.param1, cast.TakeWait(kStatusStagger));
  }
}

// Serves slowing as well as hastening cards: it passes on no sign of its own and leaves the
// direction to ChangeSpeedByCard.
void ApplySpeedChange(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  ChangeSpeedByCard(game, cast, cast.target, cast.TakeWait(kStatusStagger));
  app.attack_hit_flg = true;
}

void ApplyHaste(gameSystem& game, Cast& cast) {
  ApplySpeedChange(game, cast);
  if (cast.row.param3 != card_mark::kVariantB) return;
  BtlSkillKasokuSet(game, cast.target, cast.card, true);
  ShowHastening(game, cast.target);
}

// These kinds have the numbers of their `param_change`.
void ApplyIdleRaise(gameSystem& game, Cast& cast) {
  // Only variant A reads param1; the others, C included, raise by power.
  const int amount = cast.row.param3 == card_mark::kVariantA ? cast.row.param1 : cast.row.power;
  // The variant is tested first, so other cards do not use up a roll. With a power of 10, variant
  // C gives 20 on a success and 10 otherwise.
  const bool doubled = cast.row.param3 == card_mark::kVariantC && RollPercent(game, 50);
  // The kind itself is passed as the mode, so a new table row may point here only if its kind has
  // the number of the parameter to raise.
  RaiseInTurn(game, cast, {cast.kind}, doubled ? 2 * amount : amount, kStatusStagger);
}

void ApplyStrengthAndHaste(gameSystem& game, Cast& cast) {
  Strengthen(game, cast, cast.row.power);
  ApplySpeedChange(game, cast);
}

void ApplyRaiseThree(gameSystem& game, Cast& cast) {
  RaiseInTurn(game, cast,
              {param_change::kStrengthUp, param_change::kMindUp, param_change::kSpeedUp},
              cast.row.param1, kStatusStagger);
}

void ApplyGambleStrength(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // The gamble is settled before this point. It is read once, so the mode, the sign and the
  // message cannot disagree.
  const bool won = app.tobaku_hit_flg;
  ChangeParameter(game, cast.target, won ? param_change::kStrengthUp : param_change::kStrengthDown,
                  won ? cast.row.param1 : -cast.row.param1, cast.wait);
  ShowMessage(game, won ? u"剛力が付与された" : u"脱力が付与された");
}

void ApplyRaiseAll(gameSystem& game, Cast& cast) {
  RaiseInTurn(game, cast, {param_change::kSpeedUp, param_change::kStrengthUp}, cast.row.power,
              kNumberStagger);
  // Speed and strength rise for every variant. Variant C then leaves out defence and variant A
  // leaves out mind, so each of them raises three parameters and the rest raise all four.
  if (cast.row.param3 != card_mark::kVariantC) {
    RaiseInTurn(game, cast, {param_change::kDefenceUp}, cast.row.power, kNumberStagger);
  }
  if (cast.row.param3 != card_mark::kVariantA) {
    RaiseInTurn(game, cast, {param_change::kMindUp}, cast.row.power, kNumberStagger);
  }
}

void ApplyRaiseAllToLimit(gameSystem& game, Cast& cast) {
  RaiseInTurn(game, cast,
              {param_change::kSpeedUp, param_change::kStrengthUp, param_change::kDefenceUp,
               param_change::kMindUp},
              param_change::kLimit, kNumberStagger);
}

void ApplyRandomBoosts(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  constexpr int kBoosts = 2;
  constexpr int kCanRise = 0;
  for (int boost = 0; boost < kBoosts; ++boost) {
    // Asked again on each pass, so the second pick is made with the first raise already requested.
    const int parameter = BtlRandomChgStatsGet(game, cast.target, kCanRise);
    // -1 means that no parameter was found, and it must not reach ChangeParameter as a mode.
    if (parameter == -1) break;
    ChangeParameter(game, cast.target, parameter, cast.row.power, cast.TakeWait(kStatusStagger));
  }
  // Set even when the first pick already failed, so a target with nothing left to raise is not
  // reported as resisting.
  app.attack_hit_flg = true;
}

// The row is not tested here; the function raises by power wherever the target stands.
void ApplyMiddleRowStrength(gameSystem& game, Cast& cast) {
  Strengthen(game, cast, cast.row.power);
}

void ApplyStrengthPerCardUsed(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // The first card of the turn gives param1 alone, and each further one adds power: with param1 5
  // and power 3, a count of 3 gives 5 + 2 * 3 = 11.
  const int amount = cast.row.param1 + (app.turn_use_card_num - 1) * cast.row.power;
  // A sum of zero or less changes nothing and leaves attack_hit_flg unset.
  if (amount > 0) Strengthen(game, cast, amount);
}

void ApplyExileHandForBoost(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Multiplies the number of exiled cards, which is counted before this runs: 4 cards at a param1
  // of 3 give 12 strength.
  Strengthen(game, cast, app.all_jyogai_num * cast.row.param1);
  ApplySpeedChange(game, cast);
}

void ApplyHastePerChange(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // The row changes are added to param1, not multiplied by it: 3 changes and a param1 of 2 give 5.
  ChangeParameter(game, cast.target, param_change::kSpeedUp, app.turn_change_cnt + cast.row.param1,
                  cast.wait);
}

void ApplyReverseDowns(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (app.btl_chr_stat[cast.target] & ailment::kStrengthDown) {
    // Read before the ailment is taken off, so the amount cannot depend on what the removal does
    // to the stored value. The loss is held as a negative number, so -8 turns into a raise of 8.
    const int weakness = app.btl_chr_add_str[cast.target];
    BtlStatusFlgOff(game, cast.target, ailment::kStrengthDown);
    Strengthen(game, cast, -weakness);
  }
  // Tested apart from strength, so a target with both losses gets both changes. The speed goes
  // through the card's own change and does not negate a stored loss.
  if (app.btl_chr_stat[cast.target] & ailment::kSpeedDown) ApplySpeedChange(game, cast);
}

constexpr auto kParameterSupportRules = std::to_array<Rule>({
    {effect::kHaste, ApplyHaste},
    {effect::kStrength, ApplyStrength},
    {effect::kDefenceUp, ApplyIdleRaise},
    {effect::kMindUp, ApplyIdleRaise},
    {effect::kSlow, ApplySpeedChange},
    {effect::kRaiseAll, ApplyRaiseAll},
    {effect::kRaiseThree, ApplyRaiseThree},
    {effect::kRaiseAllToLimit, ApplyRaiseAllToLimit},
    {effect::kOverdrive, ApplyRaiseAllToLimit},
    {effect::kRandomBoosts, ApplyRandomBoosts},
    {effect::kMiddleRowStrength, ApplyMiddleRowStrength},
    {effect::kHastePerChange, ApplyHastePerChange},
    {effect::kRallyFromMiddleRow, ApplyStrengthAndHaste},
    {effect::kStrengthPerCardUsed, ApplyStrengthPerCardUsed},
    {effect::kExileHandForBoost, ApplyExileHandForBoost},
    {effect::kReverseDowns, ApplyReverseDowns},
    {effect::kGambleStrength, ApplyGambleStrength},
    {effect::kStrengthAndHaste, ApplyStrengthAndHaste},
});

}  // namespace

void ApplyParameterSupport(gameSystem& game, Cast& cast) {
  RunRule(game, cast, kParameterSupportRules);
}

}  // namespace cathedrion
