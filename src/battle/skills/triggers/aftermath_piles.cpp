/*
 * Moves cards between deck, hand, graveyard and exile after an action, and changes the power or
 * cost of some of them. ApplyPileAftermath gives RunRule a table that maps the current effect kind
 * to its handler, while DrawForDiscards and ApplyFriendship depend on flags in gameLibWork. Many
 * handlers rely on what the action left there, such as DrawCardID, DrawCardTefudaIdx,
 * skill_draw_num and tefudaLvKeep, so those values must survive until this point. Effects that
 * need a further draw or a choice by the player set the battle step or start a request and go on
 * later.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/piles.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/action_end.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/outcome/rewards.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/buffs.h"
#include "battle/hud/command_panel.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/cast.h"
#include "battle/skills/damage/queue.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/triggers/aftermath.h"
#include "battle/skills/triggers/pile_hooks.h"
#include "data/card_tables.h"
#include "economy/achievements.h"
#include "economy/gacha/stickers.h"
#include "menus/items/descriptions.h"
#include "shell/game_system.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

void ApplyDragonToDeck(gameSystem& game, Cast&) {
  AddNewCardToDeck(game, card_id::kSecondDragon, true);
}

// Gets rid of a drawn card that wasn't an attack and prepares the next draw. Clearing isSkillDraw
// and returning to kAfterAction are what let ApplyDrawUntilAttack carry on.
void DiscardDrawnNonAttack(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int slot = app.DrawCardTefudaIdx;
  app.isSkillDraw = false;
  if (HoldsCard(game, slot)) {
    // The id is read before the slot is emptied, because the graveyard hook below still needs it.
    const int card = app.btl_ply_tefuda_card[slot];
    DiscardSlot(game, slot);
    BtlTefudaMoveOver(game);
    SendBochiCardKoukaChk(game, card, 0, 0, false);
  }
  BtlDamageCommit(game, true);
  // Committing the damage can leave the acting character at 0 HP, and then the action goes to its
  // reset stage instead of drawing again.
  if (app.btl_chr_hp[app.act_chr_idx] == 0) {
    app.btlPhaEndChk = ActionEndStage::kReset;
  } else if (!BtlWinChk(game) || !IsBtlEmyZenmetu(game)) {
    app.btl_pha = BattleStep::kAfterAction;
  }
}

// Works over several passes, with isSkillDraw telling whether a draw is under way. The first pass
// draws, a later one discards a card that isn't an attack and draws again, and once an attack
// arrives the flag stays set and the function returns.
void ApplyDrawUntilAttack(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (app.isSkillDraw && !IsAttackCard(app.DrawCardID)) DiscardDrawnNonAttack(game);
  if (app.isSkillDraw || app.btl_pha != BattleStep::kAfterAction) return;
  // Without an attack card to find, the piles would go round for ever.
  if (!ChkDeckCardTypeAttack(game) && !ChkBochiCard(game, GraveyardHas::kAttack)) return;

  DrawForCard(game, cast.row.param1);
  app.isSkillDraw = true;
  // Everything here runs again when the draw has ended.
  app.btl_act_end_kouka_chk = false;
}

void ApplyDrawFreeCards(gameSystem& game, Cast& cast) {
  const Pile deck = Deck(game);
  // Never asks for more than the hand can take: with param1 at 3 and two free slots, two cards are
  // drawn.
  int left = std::min<int>(cast.row.param1, GetTefudaFreeNum(game));
  for (int position = 0; position < deck.size() && left > 0; ++position) {
    const PileCard card = deck[position];
    // Cards that cost all mana are left out whatever their computed cost. For the others the cost
    // change counts, so a card of base cost 1 with a change of -1 is free.
    if (HasEffect(card.id, effect::kCostsAllMana) ||
        BaseCost(card.id, card.level) + card.cost_delta != 0) {
      continue;
    }
    DrawForCard(game, 1, position);
    --left;
  }
}

// Walks the hand from the last slot down, which takes the drawn cards to be the rightmost ones. It
// counts in a local copy, so skill_draw_num keeps its value, whereas DiscardDrawnCards counts the
// shared field down.
void ReturnDrawnCards(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  int left = app.skill_draw_num;
  for (int slot = kHandSlots - 1; slot >= 0 && left > 0; --slot) {
    if (!HoldsCard(game, slot)) continue;
    const PileCard card = Hand(game)[slot];
    BtlCardDeckAdd(game, card.id, DeckPlace::kTop, card.level, 0, true, slot, true, cast.card,
                   true);
    --left;
  }
}

void DiscardDrawnCards(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int slot = kHandSlots - 1; slot >= 0 && app.skill_draw_num > 0; --slot) {
    if (!HoldsCard(game, slot)) continue;
    DiscardSlot(game, slot);
    --app.skill_draw_num;
  }
  ShowMessage(game, u"ドローしたカードを墓地へ送った");
}

// kVariantC puts the drawn cards back on the deck, and kVariantA discards them only when the
// gamble was lost.
void ApplyDrawVariants(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (cast.row.param3 == card_mark::kVariantC) ReturnDrawnCards(game, cast);
  if (cast.row.param3 == card_mark::kVariantA && !app.tobaku_hit_flg) DiscardDrawnCards(game);
}

void ApplyCopyDrawnChain(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (!IsChainCard(app.DrawCardID) || !HoldsCard(game, app.DrawCardTefudaIdx)) return;
  PileCard copy = Hand(game)[app.DrawCardTefudaIdx];
  copy.id = app.DrawCardID;
  // The copy keeps the level and changes of the drawn card but must not refer to an entry of the
  // run deck.
  copy.glow = kNoRunDeckEntry;
  int added = 0;
  // Stops early when the hand is full: with param2 at 3 and two free slots, two copies are made
  // and the message says two. Each copy appears one kCardStagger after the previous one.
  while (added < cast.row.param2) {
    const int slot = GetNoneTefudaIdx(game);
    if (slot == kNoSlot) break;
    Hand(game).Put(slot, copy);
    ++added;
    ShowHandEntry(game, slot, added * kCardStagger);
  }
  if (added == 0) return ShowMessage(game, u"手札に空きがないため、コピーできません");
  ShowMessage(game, GetSkillName(copy.id),
              StringUtils::Format(u"を{0}枚コピーし手札に加えた", added));
}

void ApplySharpenSlashes(gameSystem& game, Cast& cast) {
  for (int slot = 0; slot < kHandSlots; ++slot) {
    const PileCard card = Hand(game)[slot];
    if (!IsSlashCard(card.id) || !IsAttackCard(card.id)) continue;
    // param1 is a percentage of the base power, so 20 at 50 adds 10. Multiplying before the
    // division keeps percentages under 100 from dropping to zero.
    AddLastingPower(game, slot, BasePower(card.id, card.level) * cast.row.param1 / 100);
  }
}

void ApplyDrawChain(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  if (app.isChainDraw) {
    ShowMessage(game, GetSkillName(app.DrawCardID), u"を手札に加えた");
  } else {
    ShowMessage(game, u"手札に加えられるカードが山札にありませんでした");
  }
}

void ApplyDrawAndStrike(gameSystem& game, Cast&) { DrawForCard(game, 1); }

void ApplyDrawManaForSupport(gameSystem& game, Cast& cast) { DrawForCard(game, cast.row.param1); }

// The kept power change counts only while keep_tefuda_ei_power_flg is set. Otherwise a copy starts
// with no change.
int LastingPowerInUse(gameSystem& game) {
  auto& app = game.gameLibWork;
  return app.keep_tefuda_ei_power_flg ? app.keep_pow_sub_num : 0;
}

void ApplyDearerCopyToDeck(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (!HasRoomForCard(game)) return;
  BtlCardDeckAdd(game, cast.card, DeckPlace::kRandom, app.tefudaLvKeep, LastingPowerInUse(game),
                 false, kNoSlot, true, kNoCard, false);
  ShowMessage(game, u"コストが＋１された増殖増大ボムを１枚山札に加えた");
}

// With an empty hand the battle step stays as it is, so there is no choice to wait for. Otherwise
// the choice comes next, followed by the damage commit.
void ApplyDiscardAfter(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  if (GetTefudaNum(game) < 1) return;
  app.isActEndTefudaDelete = true;
  app.btl_pha = BattleStep::kDiscardChoice;
  app.next_btl_pha = BattleStep::kDamageCommit;
  BtlKeepUseCardAllReturn(game, false);
  app.IsBochiNotBottomIdx = true;
}

void ApplyDrawAfter(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlKeepUseCardAllReturn(game, false);
  // kVariantA draws as many cards as all_jyogai_num holds and zeroes it in the same step, so the
  // same count can't pay out twice.
  DrawForCard(game, cast.row.param3 == card_mark::kVariantA ? std::exchange(app.all_jyogai_num, 0)
                                                            : cast.amount);
}

// Fills the hand with such graveyard cards, and returns how many it took.
int RecoverAll(gameSystem& game, GraveyardPick what, int stagger) {
  int taken = 0;
  // Ends when the hand is full, when no matching card can be recovered, or after kHandSlots cards,
  // which bounds the loop in any case.
  while (GetNoneTefudaIdx(game) != kNoSlot && taken < kHandSlots) {
    if (RecoverFromGraveyard(game, GetBochiCardIdx(game, what), taken * stagger) == kNoSlot) break;
    ++taken;
  }
  return taken;
}

void ApplyRecoverChains(gameSystem& game, Cast&) {
  RecoverAll(game, GraveyardPick::kChain, kCardStagger);
}

void ApplyWearsOut(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Takes the top card of the graveyard to be the one just used, so that card must have been put
  // there already. An empty graveyard gives -1 and nothing happens.
  const int used = app.btl_ply_bochi_num - 1;
  if (used < 0) return;
  BtlBochiCardPowerChange(game, used, -cast.row.param1, 0, app.tefudaLvKeep);
  // A reference into the pile, so the correction below is written straight to the card. When the
  // losses exceed the row's power, the change is set to minus the base power at the kept level,
  // and the two add up to zero.
  int16_t& delta = app.btl_ply_bochi_card_power_sub[used];
  if (cast.row.power + delta < 0) delta = -BasePower(cast.card, app.tefudaLvKeep);
}

void ApplyCheaperCopyToGraveyard(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  PileCard copy = MadeInBattle(cast.card, app.tefudaLvKeep);
  copy.power_delta = LastingPowerInUse(game);
  copy.flags = card_flg::kLastingCost;
  if (!AddCopyToGraveyard(game, copy)) return;
  // keep_bochi_add_card_idx is read after the copy has been added, so the order of these calls
  // matters. The last argument carries over how far the cost already differed: used at 2 with a
  // row cost of 3, it is -1.
  BtlBochiCardCostChange(game, app.keep_bochi_add_card_idx, -cast.amount,
                         app.keep_cost - cast.row.cost);
}

void ApplyNextCardReturns(gameSystem& game, Cast& cast) {
  BtlChrFlgSet3(game, cast.user, chr_flg3::kCardReturnsToDeck);
  SetCounter(game, cast.user, status_counter::kCardReturnsToDeck, kThroughNextTurn);
}

void ApplyDrawNamedCard(gameSystem& game, Cast& cast) {
  const int position = GetBtlDeckCardIdx(game, cast.row.param3);
  // The named card isn't in the deck, so neither the draw nor the cost reduction takes place.
  if (position == -1) return;
  DrawForCard(game, cast.row.param1, position);
  BtlAddCardKoukaCostDown(game, cast.row.param1);
}

void ApplyDevourDeckCard(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int position = GetBtlDeckCardIdx(game, cast.row.param3);
  // Both conditions are checked before the card leaves the deck, or a full exile pile would make
  // it vanish. Nothing else of the effect happens in that case.
  if (position == -1 || ExilePile(game).full()) return;
  const PileCard card = Deck(game).Remove(position);
  // Only the id and level go along, so changes to power and cost end here.
  ExilePile(game).Append({.id = card.id, .level = card.level});
  // Raised ahead of the calls that react to an exile, so this card is already counted when they
  // run.
  ++app.turn_jyogai_card_num;
  BtlJyogaiRanEmyDamageSet(game);
  BtlTurnJyogaiManaAdd(game);
  PanelMissionCounterSet(game, mission::kCardsExiledInTurn, ++app.oneTurnJogaiValue);

  app.isNonSkillDamageSet = true;
  BtlDamageReqCtrl_O(game, cast.user, cast.row.param1, cast.wait, damage_kind::kPlain);
  ChangeParameter(game, cast.user, param_change::kStrengthUp, cast.row.param2, cast.wait);
}

// What a card discarded lies on top of it in the graveyard; these put it back on top.
void ApplyAboveDiscards(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  // Counts down from the top: with six cards in the graveyard and two discarded, the position is 5
  // - 2 = 3.
  const int position = app.btl_ply_bochi_num - 1 - app.tefuda_discard_num;
  if (position >= 0) BtlSkillUseBochiAttackCardMoveBottom(game, position);
}

// Unlike ApplyAboveDiscards, this makes sure that the card in use really lies at the computed
// position before moving it. kDiscardChosen takes the number of discards from param1, other kinds
// from tefuda_discard_num.
void ApplyAboveDiscardsIfThere(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int position =
      app.btl_ply_bochi_num - 1 -
      (cast.kind == effect::kDiscardChosen ? cast.row.param1 : app.tefuda_discard_num);
  if (position >= 0 && position < app.btl_ply_bochi_num &&
      app.btl_ply_bochi_card[position] == cast.card) {
    BtlSkillUseBochiAttackCardMoveBottom(game, position);
  }
}

void ApplyRelay(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Counts uses until param3 is reached: at 3, the first two only raise the counter, and the third
  // draws and starts again from 0.
  if (++app.turn_relay_baton_cnt != cast.row.param3) return;
  DrawForCard(game, cast.row.param1);
  ShowMessage(game, GetSkillName(cast.card), u"の効果でカードをドローした");
  app.turn_relay_baton_cnt = 0;
}

void ApplyDrawRandomToExile(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int slot = app.DrawCardTefudaIdx;
  // The slot may have changed since the draw, so the card is made free only if it is still the one
  // drawn.
  if (HoldsCard(game, slot) && app.btl_ply_tefuda_card[slot] == app.DrawCardID) {
    MakeHandCardFree(game, cast.user, slot);
  }
}

void ApplyRefillHandAndMana(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (!IsEnemy(game, cast.user)) {
    app.btl_ply_mana[cast.user] = GetBtlManaMax(game, cast.user, false);
  }
  // The costs are read again for an enemy user too, although only a member's mana is refilled.
  app.tefuda_card_cost_tbl = GetTefudaCardCost(game);
}

void ApplyLayEgg(gameSystem& game, Cast&) {
  constexpr std::array<int32_t, 1> kEgg = {card_id::kDragonEgg};
  // An egg that is found already ends the effect without a message.
  if (DeckCardChk(game, kEgg)) return;
  AddNewCardToDeck(game, kEgg[0], true);
  ShowMessage(game, u"ドラゴンの卵を１枚山札に追加しました");
}

void ApplyAddFreeCards(gameSystem& game, Cast& cast) {
  AddCardsToHand(game, card_id::kFreeGift, GetStickerData(game, sticker::kFreeGiftLevel),
                 cast.row.param1, true);
}

// ApplyAboveDiscards and ApplyAboveDiscardsIfThere each serve several discard kinds, so a change
// to either affects all of them.
constexpr auto kPileAftermathRules = std::to_array<Rule>({
    {effect::kDraw, ApplyDrawVariants},
    {effect::kDiscardHand, ApplyAboveDiscards},
    {effect::kSharpenSlashes, ApplySharpenSlashes},
    {effect::kDiscardChosen, ApplyAboveDiscardsIfThere},
    {effect::kDiscardAfter, ApplyDiscardAfter},
    {effect::kDrawChain, ApplyDrawChain},
    {effect::kDrawAndStrike, ApplyDrawAndStrike},
    {effect::kDearerCopyToDeck, ApplyDearerCopyToDeck},
    {effect::kDiscardChains, ApplyAboveDiscards},
    {effect::kDrawAfter, ApplyDrawAfter},
    {effect::kDrawUntilAttack, ApplyDrawUntilAttack},
    {effect::kCopyDrawnChain, ApplyCopyDrawnChain},
    {effect::kRecoverChains, ApplyRecoverChains},
    {effect::kDiscardDear, ApplyAboveDiscardsIfThere},
    {effect::kWearsOut, ApplyWearsOut},
    {effect::kCheaperCopyToGraveyard, ApplyCheaperCopyToGraveyard},
    {effect::kNextCardReturns, ApplyNextCardReturns},
    {effect::kDrawNamedCard, ApplyDrawNamedCard},
    {effect::kDrawRandomToExile, ApplyDrawRandomToExile},
    {effect::kRefillHandAndMana, ApplyRefillHandAndMana},
    {effect::kRelay, ApplyRelay},
    {effect::kDrawManaForSupport, ApplyDrawManaForSupport},
    {effect::kDiscardUnplayableAndKept, ApplyAboveDiscards},
    {effect::kDragonToDeck, ApplyDragonToDeck},
    {effect::kDrawFreeCards, ApplyDrawFreeCards},
    {effect::kAddFreeCards, ApplyAddFreeCards},
    {effect::kLayEgg, ApplyLayEgg},
    {effect::kDevourDeckCard, ApplyDevourDeckCard},
});

}  // namespace

void ApplyPileAftermath(gameSystem& game, Cast& cast) { RunRule(game, cast, kPileAftermathRules); }

// The flag and the number are cleared as they are read, so each reward is drawn once even if this
// runs again.
void DrawForDiscards(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!std::exchange(app.draw_card_flg, false)) return;
  DrawForCard(game, std::exchange(app.draw_card_num, 0));
  ShowMessage(game, u"カード効果でカードを引いた");
}

void ApplyFriendship(gameSystem& game, const Cast& cast) {
  auto& app = game.gameLibWork;
  if (!(app.btl_chr_flg3[cast.user] & chr_flg3::kFriendship) ||
      app.use_friend_ship_num == app.turn_use_card_num) {
    return;
  }
  // The status is used up only if at least one card came back. Otherwise the user keeps it for a
  // later card.
  if (RecoverAll(game, GraveyardPick::kCardInUse, 0) > 0) {
    app.btl_chr_flg3[cast.user] &= ~chr_flg3::kFriendship;
    ShowMessage(game, u"フレンドシップの効果発動");
  }
  // Comes after the clearing above, which would otherwise wipe out the friendship just given.
  if (cast.Has(effect::kFriendship)) GiveFriendship(game, cast.user);
}

}  // namespace cathedrion
