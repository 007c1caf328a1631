/*
 * Answers questions about cards from their table rows: kind, effects, levels, cost, power and
 * number of hits. For a list row, GetCardData collects the changes stored in the deck or
 * graveyard, asks ListedHits for the hits and passes all of it to the overload that adds the
 * changes to the printed figures. SklKougekiKaisuuGet does the counting for lists and hand alike.
 * RowOf does not check its index, so functions that read a row without calling IsCard rely on the
 * caller for a valid id.
 */
#include "battle/cards/card_model.h"

#include <algorithm>

#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/queries.h"
#include "battle/flow/battlers/battlers.h"
#include "economy/currencies.h"
#include "economy/gacha/stickers.h"
#include "economy/secret_room.h"
#include "menus/collections/cards.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/party/belongings.h"
#include "ui/lists/list_drawing.h"

namespace cathedrion {
namespace {

// The sticker of a theme card is its id plus the first; that of a dragon card, less the second.
constexpr int kThemeStickerOffset = 25;
constexpr int kDragonStickerOffset = 333;

// Levels count from 0, so a card with 3 levels tops out at 2, and one with none stays at 0.
int HighestLevel(int card) { return std::max(GetCardMaxLv(card) - 1, 0); }

// What a list shows of a card beyond its id.
struct ListedChanges {
  // The level is absolute, while cost and power are differences from the printed card. The
  // defaults describe an unchanged card of level 0.
  int level = 0;
  int cost = 0;
  int power = 0;
};

int ListedCostChange(int card, const PileCard& stored) {
  // Taking away the whole printed cost makes the sum in GetCardData exactly 0, whatever other
  // changes are stored.
  if (stored.flags & card_flg::kFreeThisTurn) return -RowOf(card).cost;
  // A printed cost of 3 with a cost_delta of -1 and a discount of 1 gives -2, so the card shows 1.
  return stored.cost_delta - LevelDiscount(card, stored.level);
}

ListedChanges DeckChanges(gameSystem& game, int card, int row, int position) {
  const auto& app = game.gameLibWork;
  // Here the deck is read from the script variables, where levels and power changes lie in two
  // blocks with the same positions. Otherwise the pile holds the current state.
  if (!app.battle_flg && !app.isBtlHousyuuGetPha) {
    const int level = app.scr_hensu[var::kRunDeckLevels + position];
    return {level, -LevelDiscount(card, level),
            app.scr_hensu[var::kRunDeckPowerChanges + position]};
  }
  const PileCard stored = Deck(game)[position];
  // The power change is worked out from the changed cost, so the cost has to come first.
  const int cost = ListedCostChange(card, stored);
  return {stored.level, cost,
          GetDeckCardPowerChangeKouka(game, row, card, RowOf(card).cost + cost, stored.level)};
}

ListedChanges GraveyardChanges(gameSystem& game, int card, int row, int position) {
  const PileCard stored = Graveyard(game)[position];
  const int cost = ListedCostChange(card, stored);
  return {
      stored.level, cost,
      GetBochiCardPowerChangeKouka(game, row, card, RowOf(card).cost + cost, stored.level, true)};
}

// Cards outside the hand and those of enemies give 0, which ListedHits turns into "X".
int HitsForMana(gameSystem& game, int card, int battler, bool in_hand, int slot, bool in_use) {
  const auto& app = game.gameLibWork;
  if (!in_hand || slot == kNoSlot || !IsPartySide(game, battler)) return 0;
  // With param1 at 2 and a slot cost of 3 the card hits 6 times. Once in use, the recorded cost
  // counts instead of the slot's.
  return RowOf(card).param1 * (in_use ? app.keep_cost : app.tefuda_card_cost_tbl[slot]);
}

int HitsForDiscards(gameSystem& game, int card, int hits, bool for_display, bool in_hand) {
  if (!in_hand) return 0;
  // Once it is no longer a preview, the number of cards actually discarded counts.
  if (!for_display) return game.gameLibWork.tefuda_discard_num;
  if (!HasEffect(card, effect::kDiscardChains)) return hits;
  // The preview takes one off the count: 1 hit with a count of 4 gives 4.
  return hits + GetTefudaNum(game, HandCount::kChain) - 1;
}

}  // namespace

bool HasEffect(int card, int effect_kind) {
  return IsCard(card) &&
         (RowOf(card).effect_a == effect_kind || RowOf(card).effect_b == effect_kind);
}

bool HasAnyEffect(int card, std::initializer_list<int> effect_kinds) {
  return std::ranges::any_of(effect_kinds, [card](int kind) { return HasEffect(card, kind); });
}

// If both columns hold the effect the second wins, and if neither does the result is still param1,
// so ask HasEffect first.
int EffectAmount(int card, int effect_kind) {
  const auto& row = RowOf(card);
  return row.effect_b == effect_kind ? row.param2 : row.param1;
}

// This relies on the order of the kinds, with the attacks first; a new attack kind must not go
// after kLastAttack.
bool IsAttackCard(int card) { return IsCard(card) && RowOf(card).kind <= card_kind::kLastAttack; }

bool IsSupportTypeSkill(int card) {
  return IsCard(card) &&
         (RowOf(card).kind == card_kind::kHeal || RowOf(card).kind == card_kind::kSupport);
}

bool IsBtlSkillMultiAttackType(int card) {
  return IsCard(card) && RowOf(card).kind >= card_kind::kMagicHits &&
         RowOf(card).kind <= card_kind::kRandomHits;
}

bool IsSheepCard(int card) {
  return card >= card_id::kFirstSheep && card <= card_id::kLastSheepRow;
}

bool IsSlashCard(int card) { return IsListed(GDAT::skillSlashNoTbl, card); }

bool IsChainCard(int card) { return IsListed(GDAT::skillChainNoTbl, card); }

int CardGroup(int card) { return GDAT::skillTypeTbl[RowOf(card).kind]; }

int GetCardRank(int card) { return RowOf(card).rank; }

int GetCardMaxLv(int card) { return RowOf(card).levels; }

int GetInitCardLv(gameSystem& game, int card) {
  // An upgraded id already stands for a raised card, so stickers are not asked. Special and sheep
  // cards reach the end and start at 0.
  if (card >= card_id::kFirstUpgraded) return 1;
  if (card >= 0 && card < card_id::kFirstSpecial) {
    return GetStickerData(game, card + kThemeStickerOffset);
  }
  if (card >= card_id::kFirstDragon && card < card_id::kFirstSheep) {
    return GetStickerData(game, card - kDragonStickerOffset);
  }
  return 0;
}

// Each level above 0 leads to the same upgraded id, so the id alone does not tell the level. Cards
// without a pair keep their id.
int GetCardID(int card, int level) {
  if (level <= 0) return card;
  const auto pair = std::ranges::find(GDAT::skillNoChangeTbl, card, &GDAT::CardUpgrade::base);
  return pair == GDAT::skillNoChangeTbl.end() ? card : pair->upgraded;
}

int GetSkillNoBeforeChange(int card) {
  const auto pair = std::ranges::find(GDAT::skillNoChangeTbl, card, &GDAT::CardUpgrade::upgraded);
  return pair == GDAT::skillNoChangeTbl.end() ? card : pair->base;
}

// A listed card gets cheaper by one for each level: level 2 takes off 2.
int LevelDiscount(int card, int level) {
  return level > 0 && IsListed(GDAT::skillCostDownTbl, card) ? level : 0;
}

int BaseCost(int card, int level) { return RowOf(card).cost - LevelDiscount(card, level); }

// With a power of 10 and 3 per level, level 2 gives 16.
int BasePower(int card, int level) {
  return RowOf(card).power + level * RowOf(card).power_per_level;
}

int AttackBoost(gameSystem& game, int card) {
  return IsAttackCard(card) ? GetHimituValue(game, boost::kAttackPower) : 0;
}

int SklKougekiKaisuuGet(gameSystem& game, int card, int mode, int battler, int level,
                        bool for_display, bool in_hand, int slot, bool in_use) {
  const auto& app = game.gameLibWork;
  // An enemy's hits were fixed with its plan, so neither the row nor the effects below are read.
  if (mode == kPlannedHits && IsEnemy(game, battler)) {
    return app.btl_emy_act_keep[EnemyOf(game, battler)][enemy_plan::kHits];
  }
  const auto& row = RowOf(card);
  const auto has = [card](int kind) { return HasEffect(card, kind); };
  const int hits = row.hits + (has(effect::kHitsPerLevel) ? level : 0);
  // The effects below read the state of the battle, so outside it the row and the level alone
  // decide.
  if (!app.battle_flg) return hits;

  // The first matching effect returns, so the order of these tests decides for a card that has two
  // of them.
  if (has(effect::kHitsWhenStrong)) {
    return app.btl_chr_stat[battler] & ailment::kStrengthUp ? hits + row.param1 : hits;
  }
  if (has(effect::kHitsPerMana)) return HitsForMana(game, card, battler, in_hand, slot, in_use);
  if (has(effect::kHitsFromGold)) return SafeMod(GetGold(game), int{row.param1});
  if (has(effect::kHitsPerDiscard)) return HitsForDiscards(game, card, hits, for_display, in_hand);
  // The 1 added lets the card hit once when nothing has returned; the exile count below has no
  // such minimum.
  if (has(effect::kHitsPerReturn)) return app.turn_return_card_num + 1;
  if (has(effect::kHitsPerExile)) return app.turn_jyogai_card_num;
  if (has(effect::kHitsPerSheep)) return GetHaveSheepCard(game) + row.param1;
  // Without the flag a gamble card falls through to its ordinary hits.
  if (has(effect::kGambleHits) && app.tobaku_hit_flg) return row.param1;
  return hits;
}

int ListedHits(gameSystem& game, int card, int battler, int level, bool in_hand) {
  if (!IsBtlSkillMultiAttackType(card)) return 0;
  // A gamble's hits are not known beforehand, so the face shows "X" without counting.
  if (RowOf(card).effect_a == effect::kGambleHits) return kVariableHits;
  const int hits =
      SklKougekiKaisuuGet(game, card, 0, battler, level, true, in_hand, kNoSlot, false);
  return hits == 0 ? kVariableHits : hits;
}

// Unlike ListedHits this passes a 0 on, and BtlCardDraw decides what to show for it.
int HandHits(gameSystem& game, int card, int battler, int level, int slot) {
  if (RowOf(card).effect_a == effect::kGambleHits) return kVariableHits;
  return SklKougekiKaisuuGet(game, card, 0, battler, level, true, true, slot, false);
}

CardData GetCardData(int card, int level, int add_cost, int hits, int add_power, bool mirrored) {
  // The id shown may be the upgraded one, but the figures below come from the row of the id passed
  // in.
  CardData data{GetCardID(card, level), level, 0, 0, hits, add_power, mirrored};
  if (!IsCard(card)) return data;
  const int base_power = BasePower(card, level);
  data.cost = RowOf(card).cost + add_cost;
  // The change is cut so that the power stops at 0: a base of 6 with a change of -9 keeps -6. The
  // cost has no such limit here.
  data.addPower = std::max(add_power, -base_power);
  data.power = base_power + data.addPower;
  return data;
}

CardData GetCardData(gameSystem& game, int mode, const ListData& list, int row) {
  // Rows past the end become a kNoCard entry, which the list buttons draw as an empty slot.
  if (row < 0 || row >= list.length || !IsCard(list.have_item_list[row])) {
    return GetCardData(kNoCard, 0, 0, 0, 0, false);
  }
  const int card = list.have_item_list[row];
  // The list stores positions counted from 1, and a row's place in the list need not match its
  // place in the pile.
  const int position = list.shop_item_list[row] - 1;
  ListedChanges changes;
  if (mode == CardMenuData::LIST_MODE_D_DECK) {
    changes = DeckChanges(game, card, row, position);
  } else if (mode == CardMenuData::LIST_MODE_BOCHI) {
    changes = GraveyardChanges(game, card, row, position);
  } else if (mode == CardMenuData::LIST_MODE_LVMAX) {
    // The power stays at its default of 0 here, because GetCardData adds the gain per level
    // itself. Modes not named here show the card as printed.
    changes = {HighestLevel(card), -LevelDiscount(card, HighestLevel(card))};
  }
  const int battler = game.gameLibWork.battle_flg ? ActingBattler(game) : 0;
  return GetCardData(card, changes.level, changes.cost,
                     ListedHits(game, card, battler, changes.level), changes.power, false);
}

CardData GetCardData(gameSystem& game, int mode, const ListData& list, const ScrollData& scroll) {
  return GetCardData(game, mode, list, scroll.idx);
}

CardData GetCardData(gameSystem& game, const ListData& list, const ScrollData& scroll) {
  return GetCardData(game, game.card_list_mode, list, scroll.idx);
}

CardData GetZukanCardData(gameSystem& game, int card, bool highest_level) {
  const int level = highest_level ? HighestLevel(card) : 0;
  // Unlike the list rows, this adds the secret room's boost to the power. The fields left out keep
  // their defaults: no added power and no reflection.
  return {GetCardID(card, level), level, BaseCost(card, level),
          BasePower(card, level) + AttackBoost(game, card), ListedHits(game, card, 0, level)};
}

int GetCharaMax(gameSystem& game) { return player_num_get(game); }

}  // namespace cathedrion
