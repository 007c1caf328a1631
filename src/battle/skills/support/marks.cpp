
/*
 * Resolves support effects that mostly leave a mark for other battle code to act on.
 * ApplyMarkSupport passes the cast and the rule table to RunRule, and the chosen handler sets
 * flags, counters or totals in game.gameLibWork. Some marks belong to one battler and may carry a
 * status counter for their duration; others are single fields that hold for the battle as a whole.
 */
#include "battle/cards/piles/piles.h"
#include "battle/flow/status/buffs.h"
#include "battle/skills/cast.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/support/support_rules.h"
#include "shell/game_system.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

// Sets a mark that the battle reads later; the card counts as a hit.
void RaiseBattleMark(gameSystem& game, bool GameLib::*mark) {
  auto& app = game.gameLibWork;
  // The pointer to member lets one function serve several bool fields of GameLib; the caller names
  // the field.
  app.*mark = true;
  app.attack_hit_flg = true;
}

void ApplyNextAttackUp(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Replaces the percentage instead of adding to it: 20 after 30 leaves 20.
  app.next_dam_up_per = cast.row.param1;
  BtlChrFlgSet2(game, cast.target, chr_flg2::kNextAttackUp);
  SetCounter(game, cast.target, status_counter::kNextAttackUp, kThroughNextTurn);
}

void ApplyAttacksHitAll(gameSystem& game, Cast& cast) {
  BtlChrFlgSet2(game, cast.target, chr_flg2::kHitsWholeSide);
  // The duration comes from the card's param1, unlike the neighbouring marks that use
  // kThroughNextTurn.
  SetCounter(game, cast.target, status_counter::kHitsWholeSide, cast.row.param1);
}

void ApplyNextCardTwice(gameSystem& game, Cast& cast) {
  BtlChrFlgSet2(game, cast.target, chr_flg2::kCastTwiceAndExile);
  SetCounter(game, cast.target, status_counter::kCastTwiceAndExile, kThroughNextTurn);
}

void ApplyNoSelfDamage(gameSystem& game, Cast& cast) {
  // No counter is set here, so the flag has no duration from this function. ApplyLifeGift checks
  // it on its user before charging hit points.
  BtlChrFlgSet2(game, cast.target, chr_flg2::kNoSelfDamage);
}

void ApplyGamblesSucceed(gameSystem& game, Cast& cast) {
  BtlChrFlgSet3(game, cast.target, chr_flg3::kGamblesSucceed);
}

void ApplyBetterGambles(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Adds up over several casts: two cards with param1 10 raise the total by 20.
  app.tobaku_up_num += cast.row.param1;
}

void ApplyPoisonedAttacks(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  app.attack_poison_flg = true;
}

void ApplyFallAtTurnEnd(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  app.TurnEndDeath = true;
}

void ApplyRewindCards(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  // Raised before BtlCardReset, so the flag is already set while the reset runs.
  app.skill_time_reaper_flg = true;
  BtlCardReset(game);
}

void ApplyOncePerBattleWard(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Recorded for the user, not for the target.
  app.hajaUseFlg[cast.user] = true;
  app.attack_hit_flg = true;
}

void ApplyMoreGold(gameSystem& game, Cast&) { RaiseBattleMark(game, &GameLib::btl_gold_up_flg); }

void ApplyMoreSkillPoints(gameSystem& game, Cast&) {
  RaiseBattleMark(game, &GameLib::btl_sp_up_flg);
}

void ApplyMoreExperience(gameSystem& game, Cast&) {
  RaiseBattleMark(game, &GameLib::btl_exp_up_flg);
}

void ApplyEvasionMark(gameSystem& game, Cast&) { RaiseBattleMark(game, &GameLib::ply3KaihiFlg); }

void ApplyCountUp(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // The count belongs to the target and accumulates with each cast.
  app.skl_count[cast.target] += cast.row.power;
  app.attack_hit_flg = true;
}

void ApplyAddCombo(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlComboNumForDrawCtrlAdd(game, cast.row.param1, true);
  ShowSecondMessage(game, ToText(cast.row.param1) + u"回ヒット数が増加！！");
  app.skl_combo_num_flg = true;
}

// Finishes both kinds of call. The old message bits are cleared first, even if the call then turns
// out to have failed.
void ApplyCallAlly(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  app.btl_moji_flg &= ~(battle_message::kCallFailed | battle_message::kAllyCalled);
  // Only the single call depends on kAllyJoined; kCallAllies goes on without it.
  if (cast.kind == effect::kCallAlly && !(app.other_flg & action_bit::kAllyJoined)) return;
  app.btlPhaEndChk = ActionEndStage::kReset;
  // The bit is used up here, so a later call cannot mistake this arrival for its own.
  app.other_flg &= ~action_bit::kAllyJoined;
  app.attack_hit_flg = true;
}

// Both call effects share ApplyCallAlly, which tells them apart by cast.kind.
constexpr auto kMarkSupportRules = std::to_array<Rule>({
    {effect::kCallAlly, ApplyCallAlly},
    {effect::kCallAllies, ApplyCallAlly},
    {effect::kOncePerBattleWard, ApplyOncePerBattleWard},
    {effect::kAddCombo, ApplyAddCombo},
    {effect::kCountUp, ApplyCountUp},
    {effect::kMoreGold, ApplyMoreGold},
    {effect::kMoreSkillPoints, ApplyMoreSkillPoints},
    {effect::kMoreExperience, ApplyMoreExperience},
    {effect::kEvasionMark, ApplyEvasionMark},
    {effect::kNextAttackUp, ApplyNextAttackUp},
    {effect::kAttacksHitAll, ApplyAttacksHitAll},
    {effect::kNoSelfDamage, ApplyNoSelfDamage},
    {effect::kRewindCards, ApplyRewindCards},
    {effect::kPoisonedAttacks, ApplyPoisonedAttacks},
    {effect::kFallAtTurnEnd, ApplyFallAtTurnEnd},
    {effect::kGamblesSucceed, ApplyGamblesSucceed},
    {effect::kBetterGambles, ApplyBetterGambles},
    {effect::kNextCardTwice, ApplyNextCardTwice},
});

}  // namespace

void ApplyMarkSupport(gameSystem& game, Cast& cast) { RunRule(game, cast, kMarkSupportRules); }

}  // namespace cathedrion
