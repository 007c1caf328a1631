/*
 * Opens a battler's turn and leads it up to the card draw. DealNewHand sets the order: the mana
 * refill comes first because it overwrites the pool, then follow one-off mana bonuses, the effects
 * of cards kept in the hand, special opening draws and last the request for the ordinary hand.
 * Relic values come from HihouKoukaChk, where zero means that there is nothing to apply.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battle_kind.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/parameters.h"
#include "battle/flow/status/status_bits.h"
#include "battle/flow/status/status_check.h"
#include "battle/hud/command_panel.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/effect_kinds.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "data/table_types.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "effects/requests.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/services/karma.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kMaxMana = 99;

// The first slot from `first` on that a drawn card could take, or kHandSlots.
int FreeHandSlot(const GameLib& app, int first) {
  for (int slot = first; slot < kHandSlots; ++slot) {
    // A negative card number is not enough to make a slot free: it must carry no kept flag either,
    // and the locked marker is tested apart so that it does not pass for empty.
    const bool reserved = app.tefuda_card_flg[slot] & card_flg::kAnyKept;
    const int card = app.btl_ply_tefuda_card[slot];
    if (!reserved && card < 0 && card != kLockedSlot) return slot;
  }
  return kHandSlots;
}

void RequestTurnStartDraw(gameSystem& game, int count, int deck_index = 0, int flags = -1) {
  BtlDrawCardReq(game, count, deck_index, BattleStep::kTurnStartHand, flags, -1, -1);
}

void DrawBonusAttackCard(gameSystem& game) {
  if (HihouKoukaChk(game, relic::kOpeningFreeAttack, true) == 0) return;
  const auto cards = SetThemeAttackCardtbl(game);
  if (cards.empty()) return;
  // Only a full deck turns the card away, however many cards the other piles hold.
  const int card = cards[srnd(game) % cards.size()];
  BtlCardDeckAdd(game, card, DeckPlace::kNewOnTop, 0, 0, false, kNoSlot, false, kNoCard, false);
  // The card was put on top of the deck, so index 0 draws it. With no free slot it is left in the
  // deck and nothing is requested.
  if (FreeHandSlot(game.gameLibWork, 0) < kHandSlots)
    RequestTurnStartDraw(game, 1, 0, card_flg::kFreeUntilUsed);
}

void DrawSoughtCards(gameSystem& game) {
  constexpr std::array kSoughtCards{256, 213};
  const auto& app = game.gameLibWork;
  if (HihouKoukaChk(game, relic::kOpeningDrawNamed) == 0) return;
  int slot = -1;
  for (int index = 0; index < app.scr_hensu[var::kBattleDeckSize]; ++index) {
    if (!IsListed(kSoughtCards, app.scr_hensu[var::kBattleDeck + index])) continue;
    // Starting behind the slot counted for the previous match keeps two cards from counting on the
    // same one. With slots 2 and 4 free, the first match takes 2, the second 4, and a third ends
    // the search.
    slot = FreeHandSlot(app, slot + 1);
    if (slot == kHandSlots) return;
    RequestTurnStartDraw(game, 1, index);
    BtlHihouUseEffectReq(game, relic::kOpeningDrawNamed);
  }
}

int RelicManaAtTurnStart(gameSystem& game, int battler) {
  constexpr int kTurnOfHope = 10;
  auto& app = game.gameLibWork;
  int mana = 0;
  // The relic's value is the HP threshold. It is read without the show argument, because the relic
  // should be seen to act only when the HP test passes.
  if (app.btl_chr_hp[battler] < HihouKoukaChk(game, relic::kManaAtLowHp)) {
    ++mana;
    BtlHihouKoukaHatudouEfectPlay(game, app.checkedBeforeHihouID);
  }
  if (app.btl_chr_pos[battler] == battle_row::kFront)
    mana += HihouKoukaChk(game, relic::kFrontRowMana, true);
  if (battler == 1 && app.btl_chr_turn[battler] == 1)
    mana += HihouKoukaChk(game, relic::kSecondMemberMana, true);
  // The count is reset only when the relic pays out; without a bonus it is left as it stands.
  if (app.hihou_kibou_cnt == kTurnOfHope) {
    if (const int bonus = HihouKoukaChk(game, relic::kManaEveryTenTurns); bonus != 0) {
      mana += bonus;
      app.hihou_kibou_cnt = 0;
      BtlHihouDataUpdate(game, relic::kHealEveryTenTurns, 0);
    }
  }
  // Any leftover is worth one mana, so 3 carried over still adds 1. It is used up only if the
  // relic is there.
  if (app.btl_motikosi_mana > 0 && HihouKoukaChk(game, relic::kCarryOverMana, true) != 0) {
    ++mana;
    app.btl_motikosi_mana = 0;
  }
  return mana;
}

// Applies what one kept card does at the start of the acting battler's turn. The wait is shared by
// reference, so each raise pushes the next one back, also across cards.
void ApplyKeptCard(gameSystem& game, int slot, int& wait) {
  constexpr int kPanicCosts = 4;
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  const int card = app.btl_ply_tefuda_card[slot];
  const int parameter = RowOf(card).param1;
  const auto raise = [&](int mode) {
    RaiseParameter(game, actor, mode, parameter, wait);
    wait += kStatusStagger;
  };

  if ((app.btl_chr_flg2[actor] & chr_flg2::kPanic) && !HasEffect(card, effect::kChangeChosenCost)) {
    const int roll = srnd(game) % kPanicCosts;
    // The slot stores a difference and not a cost: a roll of 1 (from 0 to 3) for a card that costs
    // 3 stores -2.
    app.btl_ply_tefuda_card_cost_sub[slot] = roll - GetBtlCardCost(game, actor, card, slot, 0);
  }
  if (HasEffect(card, effect::kStrengthWhileHeld)) {
    raise(param_change::kStrengthUp);
    BtlTefudaCardFlgSet(game, slot, card_flg::kKept);
  }
  if (HasEffect(card, effect::kBeastWhileHeld)) {
    BtlStatusCounterSet(game, actor, status_counter::kStrength, 0, 0);
    raise(param_change::kStrengthUp);
  }
  if (HasEffect(card, effect::kSpeedWhileHeld) && app.btl_chr_pos[actor] != battle_row::kMiddle)
    raise(param_change::kSpeedUp);
  // These two grow cheaper for each turn that they are kept, and the second wins once it is free.
  if (HasEffect(card, effect::kReflectWhenFree)) BtlTefudaCardCostChange(game, slot, -1, 0, true);
  if (HasEffect(card, effect::kFixedCost)) {
    BtlTefudaCardCostChange(game, slot, -parameter, 0, true);
    // The cost is read after the reduction above, so the effect fires in the same turn in which
    // the card becomes free.
    if (GetBtlCardCost(game, actor, card, slot, 0) == 0) {
      app.turnInitMsgFlg = app.skill_syuuen_flg = true;
      ShowMessage(game, u"終焉を告げる鐘の効果発動");
    }
  }
  if (HasEffect(card, effect::kNoDamageWhileHeld))
    app.btl_chr_flg2[actor] |= chr_flg2::kDealsNothing;
}

}  // namespace

void BtlManaHeal(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  if (!IsBtlPlayer(game, battler)) return;
  // The block is spent on one refill. Returning here leaves the relics and the stored extra mana
  // below untouched for a later turn.
  if (app.btl_chr_flg2[battler] & chr_flg2::kManaBlock) {
    app.btl_chr_flg2[battler] &= ~chr_flg2::kManaBlock;
    app.btl_ply_mana[battler] = 0;
    return;
  }

  int mana = GetBtlManaMax(game, battler, true);
  // This replaces the normal refill instead of adding to it: a value of 6 gives 0 to 6, and the
  // bonuses below still come on top.
  if (const int most = HihouKoukaChk(game, relic::kRandomMana, true); most > 0)
    mana = srnd(game) % (most + 1);
  mana += RelicManaAtTurnStart(game, battler);
  // This bonus is cleared as it is read and counts once, while the one below stays for further
  // refills.
  if (app.btl_chr_flg3[battler] & chr_flg3::kRaised)
    mana += std::exchange(app.raise_add_mana[battler], 0);
  if (app.btl_chr_flg3[battler] & chr_flg3::kExtraMana) mana += app.btl_add_mana[battler];
  // The second flag is read and cleared only if the first was set. With both set, everything added
  // so far gives way to a single mana.
  if (std::exchange(app.hihou_act_two_flg, false) &&
      std::exchange(app.hihou_act_two_mana_one_flg, false))
    mana = 1;
  if (app.btl_chr_turn[battler] <= 1 && karma_kouka_chk(game, karma::kLessFirstMana) != 0)
    mana = std::max(mana - 1, 0);
  app.btl_ply_mana[battler] = std::min(mana, kMaxMana);

  const int gauge_y = app.player_max == 1 ? 542 : 506;
  // The request index moves on only when the request was accepted.
  if (draw_2d_req(game, fx::kManaRefill, game.screen_ofx + 53, game.screen_ofy + gauge_y, 2000, 0,
                  true, 0, 0, 0, 0))
    ++game.req_efe_idx2;
}

void BtlHoziCardKoukaChk(gameSystem& game, bool /*no_card*/) {
  const auto& hand = game.gameLibWork.btl_ply_tefuda_card;
  int wait = kNumberLag;
  // The first empty slot ends the loop, so cards behind a gap are not reached; locked slots are
  // merely skipped.
  for (int slot = 0; slot < kHandSlots && hand[slot] != kNoCard; ++slot) {
    if (hand[slot] != kLockedSlot) ApplyKeptCard(game, slot, wait);
  }
  // The relic's value is the number of kept cards needed. Holding more than that still gives one
  // mana.
  const int needed = HihouKoukaChk(game, relic::kManaForKeptCards);
  if (needed != 0 && GetTefudaNum(game, HandCount::kKept) >= needed) {
    BtlManaAdd(game, ActingBattler(game), 1, false);
    BtlHihouUseEffectReq(game, relic::kManaForKeptCards);
  }
}

void DealNewHand(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  BtlManaHeal(game, battler);
  if (app.btl_chr_turn[battler] == 1 && (IsBossBattle(game) || IsStrongEnemyBattle(game))) {
    BtlManaAdd(game, battler, HihouKoukaChk(game, relic::kStrongBattleMana, true), false);
  }
  if (std::exchange(app.isDeathNextManaPlus, false)) BtlManaAdd(game, battler, 1, false);
  BtlHoziCardKoukaChk(game);
  // The flag is set even if the relic is missing, so this is tried once until something clears the
  // flag again. The same holds for the next line.
  if (!std::exchange(app.isFastAtkCardDraw, true)) DrawBonusAttackCard(game);
  if (!std::exchange(app.isFastHDCardDraw, true)) DrawSoughtCards(game);
  // Comes after the special draws, so that those are requested before the rest of the hand is
  // filled.
  RequestTurnStartDraw(game, kHandSlots);
  app.btl_pha = BattleStep::kCardDraw;
}

}  // namespace cathedrion
