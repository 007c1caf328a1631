/*
 * Reacts when effects move cards: into the graveyard, out of play or back from the graveyard. A
 * discard is sorted by the first effect that matches and mostly leaves notes in gameLibWork, such
 * as a pending draw, pending mana or a graveyard trigger. GivePendingMana pays the noted mana and
 * clears the note. Discards and exiles also feed two relic counts kept in gameLibWork, which
 * PayManaAtCount pays out and restarts.
 */
#include "battle/skills/triggers/pile_hooks.h"

#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/use/graveyard_triggers.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/presentation.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/triggers/relic_counters.h"
#include "data/card_tables.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

void NoteManaForDiscard(gameSystem& game, const GDAT::CardRow& row, bool from_deck) {
  auto& app = game.gameLibWork;
  // A variant A card earns mana only when it comes from the deck; other cards earn it from either
  // place. Amounts add up, so discards worth 1 and 2 leave 3 pending.
  if (row.param3 != card_mark::kVariantA || from_deck) {
    app.mana_add_flg = true;
    app.mana_add_num += row.param1;
  }
  // That card's discard comes after the step that would hand the mana out.
  if (HasEffect(app.selectSkillIdx, effect::kDiscardAfter)) GivePendingMana(game);
}

void NoteGraveyardCast(gameSystem& game, int card, int level, int power, bool from_deck) {
  auto& app = game.gameLibWork;
  if (RowOf(card).param3 == card_mark::kVariantA) {
    if (!from_deck) return;
    app.btl_bochi_hatudou_flg = false;
  }
  // Raises a negative index to 0 and leaves one that has already moved on alone.
  app.btl_bochi_hatudou_idx = std::max(app.btl_bochi_hatudou_idx, 0);
  AddGraveyardTrigger(game, card, level, power);
}

}  // namespace

void SendBochiCardKoukaChk(gameSystem& game, int card, int level, int power, bool from_deck) {
  auto& app = game.gameLibWork;
  if (HasEffect(card, effect::kDrawsWhenDiscarded)) {
    app.draw_card_flg = true;
    app.draw_card_num += RowOf(card).param1;
  } else if (HasEffect(card, effect::kManaWhenDiscarded)) {
    NoteManaForDiscard(game, RowOf(card), from_deck);
  } else if (HasEffect(card, effect::kFiresInGraveyard)) {
    NoteGraveyardCast(game, card, level, power, from_deck);
  } else if (HasEffect(card, effect::kNoDamageWhileHeld) &&
             !ChkTefudaSpecificCard(game, effect::kNoDamageWhileHeld)) {
    // The bit is cleared only when the hand check finds no card with this effect, so a second copy
    // keeps it.
    app.btl_chr_flg2[ActingBattler(game)] &= ~chr_flg2::kDealsNothing;
  }

  if (!from_deck) {
    // A full list leaves the card out, but the mana check below still runs.
    if (app.btl_kouka_bochi_card_num < kPileSize) {
      app.btl_kouka_bochi_card[app.btl_kouka_bochi_card_num++] = card;
    }
    BtlKoukaBochiMana(game);
  }
  // Unlike the list above, this count also takes cards sent from the deck.
  if (HihouKoukaChk(game, relic::kManaPerDiscards) != 0) {
    app.btl_kouka_bochi_card_num2 =
        PayManaAtCount(game, relic::kManaPerDiscards, app.btl_kouka_bochi_card_num2 + 1);
  }
}

void GivePendingMana(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!app.mana_add_flg) return;
  // Paid before the reset below, which wipes the sum.
  GiveMana(game, ActingBattler(game), app.mana_add_num);
  app.mana_add_flg = false;
  app.mana_add_num = 0;
  ShowMessage(game, u"カード効果でマナを得た");
}

void BtlJyogaiRanEmyDamageSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  // When the relic gives 0, an amount armed earlier stays as it was.
  if (const int damage = HihouKoukaChk(game, relic::kDamageOnExile, true); damage != 0) {
    app.jyogaiDamage = damage;
  }
}

void BtlTurnJyogaiManaAdd(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (HihouKoukaChk(game, relic::kManaPerExiles) != 0) {
    app.oneTurnJogaiValue2 =
        PayManaAtCount(game, relic::kManaPerExiles, app.oneTurnJogaiValue2 + 1);
  }
}

void ReturnCardKoukaChk(gameSystem& game, int card) {
  auto& app = game.gameLibWork;
  if (HasEffect(card, effect::kManaWhenReturned)) {
    GiveMana(game, ActingBattler(game), RowOf(card).param1 * app.BochiReturnCardCnt);
  }
}

}  // namespace cathedrion
