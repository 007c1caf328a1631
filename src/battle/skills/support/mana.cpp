/*
 * Resolves support effects that give mana, together with the draws, stat changes and refill blocks
 * tied to them, and one that refunds gold. ApplyManaSupport passes the cast and the rule table to
 * RunRule. The amount comes from cast.amount, from a column of cast.row or from a tally in
 * game.gameLibWork, such as the cards discarded or the cost exiled, and most of it is paid out
 * through GiveMana. Two of those tallies are reset when they are spent.
 */
#include <algorithm>
#include <utility>

#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/piles.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/buffs.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/cast.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/support/support_rules.h"
#include "data/card_tables.h"
#include "economy/currencies.h"
#include "menus/items/descriptions.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

// Enemies count as having no maximum, and the array is not indexed for them. Effects built on the
// maximum therefore give an enemy nothing for that part.
int ManaMaximumOf(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  return IsEnemy(game, battler) ? 0 : app.btl_ply_mana_max[battler];
}

// The flag states the block and the counter limits how long it lasts; the two are set together so
// that the block does not outstay the next turn.
void BlockNextRefill(gameSystem& game, int battler) {
  BtlChrFlgSet2(game, battler, chr_flg2::kManaBlock);
  SetCounter(game, battler, status_counter::kManaBlock, kThroughNextTurn);
}

void BlockOthersRefill(gameSystem& game, int battler) {
  // Only living party members are visited, and the one who received the mana is spared.
  for (const int member : LivingMembers(game)) {
    if (member != battler) BlockNextRefill(game, member);
  }
}

void ApplyMana(gameSystem& game, Cast& cast) {
  GiveMana(game, cast.target, cast.amount);
  if (cast.row.param3 == card_mark::kVariantA) BlockOthersRefill(game, cast.target);
  if (cast.row.param3 == card_mark::kVariantC) {
    ChangeParameter(game, cast.target, param_change::kStrengthUp, 1, cast.wait);
  }
}

void ApplyManaAfterChange(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Without a change having been used, the card does nothing here.
  if (app.isBtlChangeUse) GiveMana(game, cast.target, cast.amount);
}

void ApplyManaAndDraw(gameSystem& game, Cast& cast) {
  GiveMana(game, cast.target, cast.amount);
  DrawForCard(game, 1);
}

void ApplyManaWithoutSheep(gameSystem& game, Cast& cast) {
  GiveMana(game, cast.target, cast.row.param1);
  ShowMessage(game, GetSkillName(cast.card), u"の効果でマナを得た");
  if (cast.row.param3 == card_mark::kVariantB) DrawForCard(game, 1);
}

void ApplyManaWhenAllyDying(gameSystem& game, Cast& cast) {
  GiveMana(game, cast.target, cast.row.param1);
  if (cast.row.param3 != card_mark::kVariantA) return;
  ChangeParameter(game, cast.target, param_change::kStrengthUp, cast.row.param2,
                  cast.TakeWait(kStatusStagger));
  ChangeParameter(game, cast.target, param_change::kSpeedUp, cast.row.param2,
                  cast.TakeWait(kStatusStagger));
}

// Gives the target a full maximum of mana now and blocks its own next refill in return.
// ApplyBorrowMana differs in that the others pay.
void ApplyAdvanceMana(gameSystem& game, Cast& cast) {
  GiveMana(game, cast.target, ManaMaximumOf(game, cast.target));
  BlockNextRefill(game, cast.target);
}

void ApplyBorrowMana(gameSystem& game, Cast& cast) {
  // Here param3 is a multiplier, not a variant mark: with param1 2 and a maximum of 5, a param3 of
  // 1 gives 7 and a param3 of 0 gives 2.
  GiveMana(game, cast.target, cast.row.param1 + ManaMaximumOf(game, cast.target) * cast.row.param3);
  BlockOthersRefill(game, cast.target);
}

void ApplyDiscardForMana(gameSystem& game, Cast& cast) {
  // The mana goes to the user, not to the target, and param3 is the amount itself.
  GiveMana(game, cast.user, cast.row.param3);
}

void ApplyExileDearForMana(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // The exchange empties the stored cost as it reads it, so the same exiled cards cannot pay
  // twice. The division drops the fraction: a cost of 7 at power 2 gives 3 mana.
  GiveMana(game, cast.user, SafeDiv(std::exchange(app.keep_jyogai_card_cost, 0), cast.row.power));
}

void ApplyManaForEqualCosts(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Kept in a variable so that the message names the amount given: a tally of 3 with param1 2
  // gives 6.
  const int mana = app.healMana * cast.row.param1;
  GiveMana(game, cast.target, mana);
  app.attack_hit_flg = true;
  ShowMessage(game, GetSkillName(cast.card),
              StringUtils::Format(u"の効果でマナが{0}回復した", mana));
}

void ApplyDiscardDear(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // A local copy is needed because the field may be set to zero below, before the draw that still
  // uses the count.
  const int discarded = app.tefuda_discard_num;
  if (discarded < 1) return;
  if (cast.row.param3 != card_mark::kVariantA) {
    GiveMana(game, cast.target, discarded);
    ShowMessage(game,
                StringUtils::Format(u"{0}の効果で{1}マナ得た", GetSkillName(cast.card), discarded));
    app.tefuda_discard_num = 0;
  }
  DrawForCard(game, discarded);
}

// Sends up to param3 hand cards of one name to the bottom of the deck and then gives param1 mana.
// Cards set aside for use are returned first, so that the search runs on the hand after that. If
// no name qualifies, the loop is skipped but the mana is still given.
void ApplySameNameInHand(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlKeepUseCardAllReturn(game, false);
  const int name = GetTefudaCardNoSame(game, cast.row.param3, false);
  int left = name == kNoCard ? 0 : cast.row.param3;
  for (int slot = 0; slot < kHandSlots && left > 0; ++slot) {
    // A matching number is not enough; the slot must also hold a card at the moment.
    if (app.tefuda_card_no_tbl[slot] != name || !HoldsCard(game, slot)) continue;
    BtlCardDeckAdd(game, name, DeckPlace::kBottom, app.btl_ply_tefuda_card_lv_sub[slot], 0, true,
                   slot, true, cast.card, true);
    --left;
  }
  // Runs after the loop, so that the slot numbers being walked do not shift midway.
  BtlTefudaMoveOver(game);
  GiveMana(game, cast.target, cast.row.param1);
}

void ApplyGambleMana(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // The outcome of the gamble was settled before this point. A miss shows its message and leaves
  // the hit flag as it was.
  if (!app.tobaku_hit_flg) {
    ShowMessage(game, StringUtils::Format(u"{0}の効果でマナを得ることができなかった",
                                          GetSkillName(cast.card)));
    return;
  }
  app.attack_hit_flg = true;
  GiveMana(game, cast.target, cast.row.power);
  if (cast.row.param3 == card_mark::kVariantA) {
    ChangeParameter(game, cast.target, param_change::kSpeedUp, cast.row.param1,
                    cast.TakeWait(kStatusStagger));
    ChangeParameter(game, cast.target, param_change::kStrengthUp, cast.row.param1,
                    cast.TakeWait(kStatusStagger));
  }
  ShowMessage(game, StringUtils::Format(u"{0}の効果でマナを{1}得た", GetSkillName(cast.card),
                                        cast.row.power));
}

void ApplyManaForNextAlly(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int next = GetNextActChrIdx(game, cast.user);
  if (next == kNoBattler) return;
  BtlChrFlgSet3(game, next, chr_flg3::kExtraMana);
  SetCounter(game, next, status_counter::kExtraMana, kThroughNextTurn);
  // Adds to what is already waiting, so grants of 2 and 3 for the same battler make 5, while the
  // flag and counter are simply set again. Variant A's boost count grows in the same way.
  app.btl_add_mana[next] += cast.amount;
  if (cast.row.param3 != card_mark::kVariantA) return;
  BtlChrFlgSet2(game, next, chr_flg2::kNextTurnBoost);
  ++app.next_chr_strup_num;
}

void ApplyRefundGold(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  // The refund is the gold used this turn, capped at kMaxGold, and the message shows the capped
  // figure. The explicit int lets the two arguments differ in type.
  const int gold = std::min<int>(app.turn_use_gold_num, kMaxGold);
  hen_gold_add(game, gold);
  ShowMessage(game, ToText(gold), u"ＧＯＬＤ入手した！！");
}

// Pairs effect kinds with handlers; a handler missing from this table is not reachable through
// ApplyManaSupport.
constexpr auto kManaSupportRules = std::to_array<Rule>({
    {effect::kManaAfterChange, ApplyManaAfterChange},
    {effect::kManaForNextAlly, ApplyManaForNextAlly},
    {effect::kMana, ApplyMana},
    {effect::kRefundGold, ApplyRefundGold},
    {effect::kDiscardForMana, ApplyDiscardForMana},
    {effect::kManaForEqualCosts, ApplyManaForEqualCosts},
    {effect::kDiscardDear, ApplyDiscardDear},
    {effect::kExileDearForMana, ApplyExileDearForMana},
    {effect::kManaWithoutSheep, ApplyManaWithoutSheep},
    {effect::kAdvanceMana, ApplyAdvanceMana},
    {effect::kManaWhenAllyDying, ApplyManaWhenAllyDying},
    {effect::kSameNameInHand, ApplySameNameInHand},
    {effect::kGambleMana, ApplyGambleMana},
    {effect::kManaAndDraw, ApplyManaAndDraw},
    {effect::kBorrowMana, ApplyBorrowMana},
});

}  // namespace

void ApplyManaSupport(gameSystem& game, Cast& cast) { RunRule(game, cast, kManaSupportRules); }

}  // namespace cathedrion
