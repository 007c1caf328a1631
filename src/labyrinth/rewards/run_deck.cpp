/*
 * Keeps the deck of a run as parallel columns in the script variables, where one position across
 * all columns describes one card. Cards enter through CardDeckAdd, which sorts them into the deck
 * or the sheep slots, and leave through CardDeckDelete, which closes the gap so that the first
 * RunDeckSize positions stay filled. The battle piles are separate copies: BtlDrawCardInit and
 * BtlEndDeckReset rebuild the draw pile from the columns. The list functions show the deck sorted,
 * yet remember each card's position.
 */
#include "labyrinth/rewards/run_deck.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/pile_state.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/character_queries.h"
#include "data/card_tables.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/karma.h"
#include "labyrinth/services/service_parts.h"
#include "shell/game_system.h"
#include "shell/party/parameters.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_records.h"

namespace cathedrion {
namespace {

void AppendToRunDeck(gameSystem& game, int card) {
  auto& vars = game.gameLibWork.scr_hensu;
  // A full deck drops the card without a report to the caller.
  if (IsRunDeckFull(game)) return;
  // The old size is the new card's position: with 12 cards it goes to position 12 and the size
  // becomes 13.
  const int position = vars[var::kRunDeckSize]++;
  const int level = GetInitCardLv(game, card);
  // Ids from kFirstSpecial upwards are stored unchanged; lower ones are replaced by the id that
  // belongs to their starting level.
  vars[var::kRunDeck + position] = card < card_id::kFirstSpecial ? GetCardID(card, level) : card;
  vars[var::kRunDeckLevels + position] = level;
  vars[var::kRunDeckPowerChanges + position] = 0;
  // A growing card carries its own position as its glow, so whatever moves the card must change
  // this too. CardDeckDelete does that.
  vars[var::kRunDeckGlow + position] = card == card_id::kGrowing ? position : 0;
  vars[var::kRunDeckReserved + position] = 0;
}

void KeepSheepCard(gameSystem& game, int card) {
  const auto slots = std::span(game.gameLibWork.scr_hensu).subspan(var::kSheepCards, kSheepSlots);
  // Takes the first empty sheep slot. When none is free, the card is dropped.
  const auto free = std::ranges::find(slots, kNoCard);
  if (free != slots.end()) *free = card;
}

// A mixed deck takes only two of each theme's two basic cards.
void AddStartingCards(gameSystem& game, int theme, bool mixed) {
  constexpr int kBasicCards = 2;
  int entry = 0;
  for (const auto& [card, copies] : GDAT::defaultDeckTbl[theme]) {
    // The limit goes by order in the table, so the basic cards must be its first two entries.
    // Later entries keep their own number of copies, and an unmixed deck keeps it for all.
    const int count = mixed && entry++ < kBasicCards ? 2 : copies;
    for (int copy = 0; copy < count; ++copy) CardDeckAdd(game, card);
  }
}

void AddKarmaCards(gameSystem& game) {
  for (int id = karma::kThorns; id <= karma::kTimeBombs; ++id) {
    if (karma_kouka_chk(game, id) == 0) continue;
    // The karma ids and the special cards must run in the same order, because the card is found by
    // the distance of the id from kThorns: kThorns itself gives kFirstSpecial, the next id the
    // card after it.
    for (int copy = 0; copy < 2; ++copy)
      CardDeckAdd(game, card_id::kFirstSpecial + id - karma::kThorns);
  }
}

void EmptyHandAndGraveyard(gameSystem& game) {
  for (int slot = 0; slot < kHandSlots; ++slot) Hand(game).Put(slot, {});
  for (int position = 0; position < kPileSize; ++position) Graveyard(game).Put(position, {});
  game.gameLibWork.btl_ply_bochi_num = 0;
}

void CopyRunDeckToDrawPile(gameSystem& game) {
  auto& vars = game.gameLibWork.scr_hensu;
  // This count goes with the copy, since only the positions below it are written to the draw pile.
  vars[var::kBattleDeckSize] = vars[var::kRunDeckSize];
  for (int position = 0; position < RunDeckSize(game); ++position) {
    Deck(game).Put(position, {.id = vars[var::kRunDeck + position],
                              .level = vars[var::kRunDeckLevels + position],
                              .power_delta = vars[var::kRunDeckPowerChanges + position],
                              .glow = vars[var::kRunDeckGlow + position]});
  }
}

}  // namespace

int RunDeckSize(const gameSystem& game) { return game.gameLibWork.scr_hensu[var::kRunDeckSize]; }

bool IsRunDeckFull(const gameSystem& game) { return RunDeckSize(game) >= kRunDeckLimit; }

void CardDeckAdd(gameSystem& game, int cardID) {
  // Sheep cards have to be caught before the ranges, as they never go into the deck columns. An id
  // that is neither a sheep card nor in one of the two ranges is not stored at all.
  if (IsSeepCard(cardID)) {
    KeepSheepCard(game, cardID);
  } else if ((cardID >= 0 && cardID < card_id::kFirstSheep) ||
             (cardID >= card_id::kFirstUpgraded && cardID < card_id::kFirstEnemySkill)) {
    AppendToRunDeck(game, cardID);
  }

  // The relic's value is the gain in maximum HP for each chain card, given to every place in the
  // party; below 1 there is nothing to give.
  const int max_hp = HihouKoukaChk(game, relic::kMaxHpPerChainCard);
  if (max_hp < 1 || !IsChainCard(cardID)) return;
  for (int place = 0; place < game.gameLibWork.player_max; ++place)
    MaxHpAdd(game, GetCharaID(game, place), max_hp);
}

void CardDeckDelete(gameSystem& game, int position) {
  auto& app = game.gameLibWork;
  auto& vars = app.scr_hensu;
  if (position < 0 || position >= RunDeckSize(game)) return;
  bool growing_card_moved = false;
  // Moves each later card down by one. Deleting position 3 of 8 puts cards 4 to 7 at 3 to 6, and a
  // growing card that went from 5 to 4 has its glow lowered from 5 to 4 as well.
  for (int i = position; i + 1 < RunDeckSize(game); ++i) {
    for (const int column :
         {var::kRunDeck, var::kRunDeckLevels, var::kRunDeckPowerChanges, var::kRunDeckGlow})
      vars[column + i] = vars[column + i + 1];
    if (vars[var::kRunDeckGlow + i] <= 0) continue;
    --vars[var::kRunDeckGlow + i];
    growing_card_moved = true;
  }
  --vars[var::kRunDeckSize];
  // The draw pile received its glow values from these columns, so in a battle the piles have to
  // follow the shift.
  if (growing_card_moved && app.battle_flg) BtlGlowIdxShift(game);
}

void DefaultDeckSet(gameSystem& game, int deckType, int deckType2) {
  auto& vars = game.gameLibWork.scr_hensu;
  const bool mixed = deckType2 >= 0;
  // Cards are appended at the current size, which is not reset here, so the run deck must already
  // be empty for a fresh start.
  AddStartingCards(game, deckType, mixed);
  if (mixed) AddStartingCards(game, deckType2, mixed);
  AddKarmaCards(game);
  vars[var::kBattleDeckSize] = vars[var::kRunDeckSize];

  // Clears the columns behind the last card, up to the full size of a pile. This needs the final
  // size, so it comes after all the additions.
  for (int position = RunDeckSize(game); position < kPileSize; ++position) {
    vars[var::kRunDeck + position] = kNoCard;
    for (const int column :
         {var::kRunDeckReserved, var::kRunDeckLevels, var::kRunDeckPowerChanges, var::kRunDeckGlow})
      vars[column + position] = 0;
  }
  EmptyHandAndGraveyard(game);
  for (int position = 0; position < kPileSize; ++position) Deck(game).Put(position, {});
}

void BtlDrawCardInit(gameSystem& game) {
  CopyRunDeckToDrawPile(game);
  // The hand and graveyard are left alone here; DefaultDeckSet has emptied them when it built the
  // deck.
  if (!InBeginnerLabyrinth(game)) BtlDrawCardShuffle(game);
}

void BtlEndDeckReset(gameSystem& game) {
  // Rebuilding from the columns brings back every card of the run deck, wherever the battle had
  // moved it, with its stored level and power change.
  CopyRunDeckToDrawPile(game);
  BtlDrawCardShuffle(game);
  EmptyHandAndGraveyard(game);
}

ListData CreateDeckCardList(gameSystem& game) {
  std::vector<std::pair<int, int>> cards;
  for (int position = 0; position < RunDeckSize(game); ++position)
    cards.emplace_back(game.gameLibWork.scr_hensu[var::kRunDeck + position], position);
  // Pairs sort by card id and then by position, so copies keep their deck order. Ids 7, 3, 7
  // become rows with the values 2, 1, 3.
  std::ranges::sort(cards);
  ListData list(kPileSize);
  for (const auto& [card, position] : cards) list.Add(card, position + 1, 0);
  return list;
}

void DungeonDeckListSet(gameSystem& game) {
  OpenList(game, CreateDeckCardList(game), LayoutData::Get().cardMenuData.listData);
}

int DeckPositionOfRow(const gameSystem& game, int row) {
  // Undoes the + 1 of CreateDeckCardList: a row value of 3 is position 2. Positions date from when
  // the list was built, so a deletion calls for a new list.
  return game.listData.shop_item_list[row] - 1;
}

}  // namespace cathedrion
