/*
 * Resolves support effects that bring new cards into a battle: into the hand, into the deck as
 * copies, or into the stored sheep slots. ApplyNewCardSupport passes the cast and the rule table
 * to RunRule. Copies of a chosen card start from the hand slot in tefudaIdx and go through
 * CopyChosenToDeck, while copies of a random deck card go through AddDeckCopy. Handlers that
 * depend on a source card or a free slot stop quietly when there is none.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/piles.h"
#include "battle/cards/piles/queries.h"
#include "battle/flow/presentation.h"
#include "battle/skills/cast.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/support/support_rules.h"
#include "battle/skills/triggers/card_draw.h"
#include "data/card_tables.h"
#include "economy/gacha/stickers.h"
#include "menus/items/descriptions.h"
#include "shell/game_system.h"
#include "shell/random.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

// Upper limit for one cast of ApplyAddBubbles: a tally of 8 still adds 5 bubbles.
constexpr int kMostBubbles = 5;

// The copies of a chosen card do not look at the cards held.
void CopyChosenToDeck(gameSystem& game, const Cast& cast, DeckPlace place, bool add_its_power) {
  auto& app = game.gameLibWork;
  // With no card in the chosen slot nothing is added, so callers need no check of their own for
  // the copy.
  if (!HoldsCard(game, app.tefudaIdx)) return;
  const PileCard card = Hand(game)[app.tefudaIdx];
  // The copy keeps the level of the original, but takes its power delta along only on request;
  // otherwise it starts from 0.
  BtlCardDeckAdd(game, card.id, place, card.level, add_its_power ? card.power_delta : 0, false,
                 app.tefudaIdx, true, cast.card, true);
}

void AddDeckCopy(gameSystem& game, const Cast& cast, const PileCard& card, int add_power) {
  // The source lies in the deck, so there is no hand slot to name and kNoSlot is passed.
  BtlCardDeckAdd(game, card.id, DeckPlace::kRandom, card.level, add_power, false, kNoSlot, true,
                 cast.card, false);
}

void ApplyAddShards(gameSystem& game, Cast& cast) {
  // The level comes from the sticker data and the number of cards from the card's param1.
  AddCardsToHand(game, card_id::kShard, GetStickerData(game, sticker::kShardLevel),
                 cast.row.param1);
}

void ApplyAddBubbles(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  AddCardsToHand(game, card_id::kBubble, GetStickerData(game, sticker::kBubbleLevel),
                 std::min(app.use_skill_awa_num, kMostBubbles));
}

void ApplyAddRandomAttacks(gameSystem& game, Cast& cast) {
  const std::vector<int> attacks = SetThemeAttackCardtbl(game);
  // Testing for an empty list in the condition keeps the remainder below from dividing by zero.
  // Picks are independent, so the same attack can come up more than once.
  for (int added = 0; added < cast.row.param1 && !attacks.empty(); ++added) {
    const int card = attacks[srnd(game) % attacks.size()];
    const int slot = GetNoneTefudaIdx(game);
    // A full hand ends the effect early, and the cards already added stay.
    if (slot == kNoSlot) break;
    // The card must be in its slot first, because the draw check, the free flag and the display
    // that follow all refer to it by slot.
    Hand(game).Put(slot, MadeInBattle(card, GetInitCardLv(game, card)));
    BtlDrawCardKoukaChk(game, card, slot, false);
    BtlTefudaCardFlgSet(game, slot, card_flg::kFreeThisTurn);
    // The display delay grows with each card, and the first one already waits one step.
    ShowHandEntry(game, slot, (added + 1) * kCardStagger);
  }
}

void ApplyCopyToDeckTop(gameSystem& game, Cast& cast) {
  CopyChosenToDeck(game, cast, DeckPlace::kTop, false);
}

void ApplyCopyCheapCard(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Checked here as well as in CopyChosenToDeck, because the flag and the message also need a card
  // in the slot.
  if (!HoldsCard(game, app.tefudaIdx)) return;
  // So that the copy takes the cost delta along.
  BtlTefudaCardFlgSet(game, app.tefudaIdx, card_flg::kLastingCost);
  CopyChosenToDeck(game, cast, DeckPlace::kRandom, false);
  ShowMessage(game, StringUtils::Format(u"{0}のコピーを山札に加えた",
                                        GetSkillName(app.btl_ply_tefuda_card[app.tefudaIdx])));
}

void ApplyCopyExilingCard(gameSystem& game, Cast& cast) {
  for (int added = 0; added < cast.row.param1; ++added) {
    // Passes true so that the copies, unlike those of the other chosen-card effects, keep the
    // power gained by the original.
    CopyChosenToDeck(game, cast, DeckPlace::kRandom, true);
  }
}

void ApplyCopyRandomForFree(gameSystem& game, Cast& cast) {
  const int position = RandomDeckPosition(game);
  if (position == -1) return;
  // Held by value, since adding to the deck may move the cards and the name is still needed for
  // the message.
  const PileCard card = Deck(game)[position];
  AddDeckCopy(game, cast, card, 0);
  ShowMessage(game, GetSkillName(card.id), u"のコピーをコスト０で山札に加えた");
}

void ApplyCopyRandomAtCost(gameSystem& game, Cast& cast) {
  const int position = RandomDeckPosition(game);
  if (position == -1) return;
  const PileCard card = Deck(game)[position];
  int added = 0;
  // Room is tested again before each copy, so the loop may stop short of param1. The variable
  // added then holds the real number, which both the cost reduction and the message use.
  for (; added < cast.row.param1 && HasRoomForCard(game); ++added) {
    AddDeckCopy(game, cast, card, card.power_delta);
  }
  BtlAddCardKoukaCostDown(game, added);
  ShowMessage(game,
              StringUtils::Format(u"{0}を{1}枚山札に追加しました", GetSkillName(card.id), added));
}

void ApplyAddFreePair(gameSystem& game, Cast& cast) {
  // The results are used as the numbers really added, and a card with none added is left out of
  // the message.
  const int firsts = AddNewCardsToDeck(game, card_id::kAddedFirst, cast.row.param1, true);
  const int seconds = AddNewCardsToDeck(game, card_id::kAddedSecond, cast.row.param1, true);
  std::u16string text;
  if (firsts > 0) {
    text = StringUtils::Format(u"{0}を{1}枚", GetSkillName(card_id::kAddedFirst), firsts);
  }
  if (seconds > 0) {
    text += StringUtils::Format(u"、{0}を{1}枚", GetSkillName(card_id::kAddedSecond), seconds);
  }
  ShowMessage(game, text, u"山札に加えた");
}

void ApplyGainSheep(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  const int slot = GetHaveSheepCardFreeIdx(game);
  // Both a free slot and a non-empty list are required; the second test also protects the
  // remainder below from a zero divisor.
  if (slot == kNoSlot || app.sheepCardListMax < 1) return;
  const int card = app.sheepCardList[srnd(game) % app.sheepCardListMax];
  // Sheep cards live in the script variables, one per slot counted from kSheepCards: slot 2 is
  // stored at kSheepCards + 2.
  app.scr_hensu[var::kSheepCards + slot] = card;
  ShowMessage(game, GetSkillName(card), u"を追加した");
}

// Pairs effect kinds with handlers; the three chosen-card copies have separate entries because
// they differ in place, number and power.
constexpr auto kNewCardSupportRules = std::to_array<Rule>({
    {effect::kAddShards, ApplyAddShards},
    {effect::kGainSheep, ApplyGainSheep},
    {effect::kCopyCheapCard, ApplyCopyCheapCard},
    {effect::kCopyExilingCard, ApplyCopyExilingCard},
    {effect::kCopyRandomAtCost, ApplyCopyRandomAtCost},
    {effect::kAddRandomAttacks, ApplyAddRandomAttacks},
    {effect::kCopyToDeckTop, ApplyCopyToDeckTop},
    {effect::kAddFreePair, ApplyAddFreePair},
    {effect::kCopyRandomForFree, ApplyCopyRandomForFree},
    {effect::kAddBubbles, ApplyAddBubbles},
});

}  // namespace

void ApplyNewCardSupport(gameSystem& game, Cast& cast) {
  RunRule(game, cast, kNewCardSupportRules);
}

}  // namespace cathedrion
