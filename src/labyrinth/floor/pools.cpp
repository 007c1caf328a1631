/*
 * Builds the lists of what a run may offer and draws from them. The Init functions fill fixed
 * arrays in `gameLibWork`, each with its own count, from the run's themes and from what the save
 * has unlocked, so they must run before the draws. A draw picks a random entry, then accepts or
 * refuses it by the odds of its rank or rarity, and falls back to a fixed choice when too many are
 * refused. Relics and events also have counts of how often they were given out, which keep them
 * within their limits.
 */
#include <algorithm>
#include <span>

#include "battle/flow/battlers/character_queries.h"
#include "data/card_tables.h"
#include "data/event_tables.h"
#include "data/labyrinth_tables.h"
#include "data/relic_tables.h"
#include "draw2d/image_groups.h"
#include "economy/secret_room.h"
#include "labyrinth/events/interpreter.h"
#include "labyrinth/floor/square_contents.h"
#include "labyrinth/floor/table_rules.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/run/run_values.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {

// The pools of cards, sheep cards, relics and events, and the draws from them.
namespace {

constexpr int kStartingCardsOfTheme = 2;  // never offered
// Draws thrown back by `IsThrownBack` do not count towards this limit or the next.
constexpr int kRefusalLimit = 100;
constexpr int kRelicAttempts = 150;
constexpr int kStartingRelicOdds = 6;  // row of `GDAT::hihouPopKakurituTbl`

bool IsUnlocked(const GameLib& app, int bit_set, int id) {
  // One bit for each id, sixteen to a variable: id 35 is bit 3 of the third variable, since 35 /
  // 16 = 2 and 35 % 16 = 3.
  return (app.scr_hensu[bit_set + id / 16] >> id % 16 & 1) != 0;
}

bool IsOpen(const GameLib& app, const VariableGate& gate) {
  return app.scr_hensu[gate.variable] >= gate.minimum;
}

void AddThemeCards(GameLib& app, int theme) {
  const int first = theme * card_id::kPerTheme;
  // The ids of a theme are consecutive, and its starting cards are the first two, so the loop
  // begins behind them.
  for (int card = first + kStartingCardsOfTheme; card < first + card_id::kPerTheme; ++card) {
    if (IsUnlocked(app, var::kCardsOwned, card)) app.cardList[app.cardListMax++] = card;
  }
}

void ChooseFavouredSet(gameSystem& game, int theme, int variable) {
  auto& app = game.gameLibWork;
  // A resumed run keeps the set that its variables already hold; a new choice would favour other
  // cards and relics than before.
  if (!app.isDungeonReStart)
    app.scr_hensu[variable] = srnd(game) % GDAT::fastFloorPopRndUpCard[theme].size();
}

void AddRelicsOfType(GameLib& app, int type) {
  // The relics of a type are a block of consecutive ids that ends where the next type begins, so
  // the table needs one more entry after the last type.
  for (int relic = GDAT::kFirstRelicOfType[type]; relic < GDAT::kFirstRelicOfType[type + 1];
       ++relic) {
    if (IsUnlocked(app, var::kRelicsOwned, relic)) app.hihouList[app.hihouListMax++] = relic;
  }
}

bool IsOfType(int relic, int type) {
  return relic >= GDAT::kFirstRelicOfType[type] && relic < GDAT::kFirstRelicOfType[type + 1];
}

bool IsThrownBack(gameSystem& game, int id, bool is_relic) {
  const int chance = GetPopCancelProbability(game, id, is_relic);
  // With a chance of 0 no random number is drawn.
  return chance > 0 && srnd(game) % 100 < chance;
}

// What the secret room adds to the odds of a rank; it takes that from the two lowest.
int BoostedOdds(gameSystem& game, int rank, int normal_boost, int rare_boost) {
  const int normal = GetHimituValue(game, normal_boost);
  const int rare = GetHimituValue(game, rare_boost);
  const int bonus = (normal + rare) * GDAT::cardAddKakurituTbl[rank];
  // With a normal boost of 2 and a rare boost of 1, rank 0 gets three times its table entry less
  // 10, rank 1 three times its entry less 5, and higher ranks three times theirs. The result may
  // be negative, which lowers the odds it is added to.
  if (rank == 0) return bonus - 5 * normal;
  return rank == 1 ? bonus - 5 * rare : bonus;
}

bool TakeFavour(gameSystem& game, int id,
                const std::array<List<List<int16_t>>, GDAT::kThemeCount>& sets,
                FavouredMarks& marks) {
  const auto& vars = game.gameLibWork.scr_hensu;
  // Floors count from 0, so favours are given on the first two floors.
  if (vars[var::kLabyrinthFloor] > 1) return false;
  for (const int which : {0, 1}) {
    const int theme = vars[var::kRunTheme + which];
    const int set = vars[var::kBoostRow + which];
    // A negative theme means the run has none in that place, and a set beyond the table is passed
    // over instead of read.
    if (theme < 0 || set >= std::ssize(sets[theme])) continue;
    const List<int16_t> favoured = sets[theme][set];
    const auto found = std::ranges::find(favoured, id);
    // Each favoured entry works once: the first call finds its mark unset, sets it and returns
    // true, and later calls return false. An id found in the first theme's set is not looked up in
    // the second's.
    if (found != favoured.end())
      return !std::exchange(marks[which][found - favoured.begin()], true);
  }
  return false;
}

bool HoldsOffer(const GameLib& app, int first, int value, int count) {
  // The offers stand in consecutive variables from `first`; with none made yet there is nothing to
  // compare.
  return count > 0 && IsListed(std::span(app.scr_hensu).subspan(first, count), value);
}

int DrawCountedEvent(gameSystem& game) {
  constexpr int kCandidates = 99;
  const auto& app = game.gameLibWork;
  const auto pool = std::span(app.eventList).first(app.eventListMax);
  const auto comes_first = [](int event) {
    return GDAT::deventDataTypeTbl[event].unlock_threshold == 1;
  };
  // Events with an unlock threshold of 1 are given in list order and without a roll until their
  // limits are reached.
  for (const int event : pool) {
    if (comes_first(event) && !IsSetOverEvent(game, event)) return event;
  }
  for (int candidate = 0; candidate < kCandidates && !pool.empty(); ++candidate) {
    const int event = RandomEntry(game, pool);
    // Skipped events use up a candidate too, so the loop ends even when no event in the pool is
    // left to give.
    if (IsSetOverEvent(game, event) || comes_first(event)) continue;
    if (srnd(game) % 100 < GDAT::eventPopKakurituTbl[GDAT::deventDataTypeTbl[event].rarity])
      return event;
  }
  // Reached with an empty pool or after 99 candidates without a hit.
  return kFirstSimpleEvent;
}

}  // namespace

void DungeonPopCardInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int theme = app.scr_hensu[var::kRunTheme];
  app.cardListMax = 0;
  // The beginner labyrinth takes its cards from a fixed list and asks for no unlocks.
  if (InBeginnerLabyrinth(game)) {
    for (const int card : GDAT::beginnerPopItemList[0]) app.cardList[app.cardListMax++] = card;
  } else {
    AddThemeCards(app, theme);
  }
  ChooseFavouredSet(game, theme, var::kBoostRow);
  CardImageLoad(game, theme);

  const int second = app.scr_hensu[var::kRunTheme2];
  // A negative second theme means the run has one theme only. Otherwise its cards are appended to
  // those already listed, so both share one pool.
  if (second < 0) return;
  AddThemeCards(app, second);
  ChooseFavouredSet(game, second, var::kBoostRow2);
  CardImageLoad2(game, second);
}

void DungeonPopSheepCardInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.sheepCardListMax = 0;
  for (int card = card_id::kFirstSheep; card <= card_id::kLastSheep; ++card) {
    const VariableGate& gate = GDAT::sheepPopRequirementTbl[card - card_id::kFirstSheep];
    // Variable 0 in a gate stands for no condition.
    if (gate.variable == 0 || IsOpen(app, gate)) app.sheepCardList[app.sheepCardListMax++] = card;
  }
}

void DungeonPopHihouInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.hihouListMax = 0;
  // The counts start again with the pool; `DungeonHiouSetValueReset` puts back those of the run.
  app.hihouSetValue.fill(0);
  if (InBeginnerLabyrinth(game)) {
    for (const int relic : GDAT::beginnerPopItemList[1]) app.hihouList[app.hihouListMax++] = relic;
    return;
  }
  AddRelicsOfType(app, relic_type::kGeneral);
  for (const int theme : {app.scr_hensu[var::kRunTheme], app.scr_hensu[var::kRunTheme2]}) {
    if (theme >= 0) AddRelicsOfType(app, relic_type::kFirstTheme + theme);
  }
  // Boss relics are listed on each floor, and `GetDungeonPopHihou` leaves them out unless asked
  // for a boss's reward.
  AddRelicsOfType(app, relic_type::kBoss);
}

int GetDungeonEventMax(gameSystem& game) {
  constexpr int kEventsPerUnlock = 20;
  const auto& app = game.gameLibWork;
  if (GetHimituValue(game, boost::kOpenLabyrinths) > 0) return kFirstSimpleEvent;
  const int unlocks = std::ranges::count_if(GDAT::eventUnLockHensuuTbl,
                                            [&](const auto& gate) { return IsOpen(app, gate); });
  // Events open in blocks of 20 by the number of gates passed, whichever they are: with two open,
  // ids 0 to 59 may come.
  return kEventsPerUnlock * (1 + unlocks);
}

void DungeonPopEventInit(gameSystem& game, bool isReset) {
  auto& app = game.gameLibWork;
  const int events = GetDungeonEventMax(game);
  app.eventListMax = 0;
  for (int event = 0; event < events; ++event) {
    // With `isReset` the list is built afresh but the counts stay as they are.
    if (!isReset) app.eventSetValue[event] = 0;
    if (IsAllowedToPopEvent(game, event)) app.eventList[app.eventListMax++] = event;
  }
}

void DungeonEventSetValueReset(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Sets the counts back to the plays that the variables record, dropping events drawn since. It
  // goes through the list, so `DungeonPopEventInit` must have run.
  for (const int event : std::span(app.eventList).first(app.eventListMax))
    app.eventSetValue[event] = app.scr_hensu[var::kEventPlays + event];
}

void DungeonHiouSetValueReset(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Relics outside the current pool stay at 0, because the loop below reaches the listed ones
  // only.
  app.hihouSetValue.fill(0);
  for (const int relic : std::span(app.hihouList).first(app.hihouListMax))
    app.hihouSetValue[relic] = app.scr_hensu[var::kRunRelicCounts + relic];
}

int GetDungeonPopEvent(gameSystem& game) {
  // 15 draws in 100 give a simple event, which returns here and is not counted.
  if (srnd(game) % 100 < 15) return kFirstSimpleEvent + srnd(game) % kSimpleEvents;
  const int event = DrawCountedEvent(game);
  // Counted when drawn, not when played, so that further draws for the same floor respect the
  // limit.
  ++game.gameLibWork.eventSetValue[event];
  return event;
}

int GetDungeonPopCard(gameSystem& game, int randTblIdx, bool isYarinaosi) {
  const auto& app = game.gameLibWork;
  const auto pool = std::span(app.cardList).first(app.cardListMax);
  for (int refusals = 0; refusals < kRefusalLimit && !pool.empty();) {
    const int card = RandomEntry(game, pool);
    // No refusal is counted here. The loop still ends, because the chance of being thrown back is
    // at most 90.
    if (IsThrownBack(game, card, false)) continue;
    const int rank = GDAT::skill_data_tbl[card].rank;
    const int odds = GDAT::cardPopKakurituTbl[randTblIdx][rank];
    // The order of the tests matters, since the last one uses up the favour: a card that this
    // table cannot give, or a redraw with `isYarinaosi`, must leave it unspent.
    if (odds > 0 && !isYarinaosi && IsFastFloorKakurituUpCard(game, card)) return card;
    // A sum of 0 or less refuses the card and one of 100 or more accepts it.
    if (srnd(game) % 100 < odds + BoostedOdds(game, rank, boost::kNormalCards, boost::kRareCards))
      return card;
    ++refusals;
  }
  return app.cardList[0];
}

int GetDungeonPopHihou(gameSystem& game, int randTblIdx, bool isBossArea, bool isYarinaosi,
                       bool isHanyou) {
  const auto& app = game.gameLibWork;
  const auto pool = std::span(app.hihouList).first(app.hihouListMax);
  const auto qualifies = [&](int relic) {
    // Boss relics need `isBossArea`, `isHanyou` narrows the draw to the general type, and a relic
    // at its limit is out in either case.
    return (isBossArea || !IsOfType(relic, relic_type::kBoss)) &&
           (!isHanyou || IsOfType(relic, relic_type::kGeneral)) && !IsSetLimitOver(game, relic);
  };
  // Must come before the loop, which does not count draws that fail to qualify and would never end
  // if none could.
  if (std::ranges::none_of(pool, qualifies)) return GetErrorPopHihouID(game);

  for (int attempts = 0; attempts < kRelicAttempts;) {
    const int relic = RandomEntry(game, pool);
    if (!qualifies(relic) || IsThrownBack(game, relic, true)) continue;
    const int rank = GDAT::hihouDataTbl[relic].rank;
    const int odds = GDAT::hihouPopKakurituTbl[randTblIdx][rank];
    if (odds > 0 && !isYarinaosi && IsFastFloorKakurituUpHihou(game, relic)) return relic;
    if (srnd(game) % 100 < odds + BoostedOdds(game, rank, boost::kNormalRelics, boost::kRareRelics))
      return relic;
    ++attempts;
  }
  return GetErrorPopHihouID(game);
}

int GetDungeonPopSheepCard(gameSystem& game, int randTblIdx) {
  const auto& app = game.gameLibWork;
  const auto pool = std::span(app.sheepCardList).first(app.sheepCardListMax);
  // Sheep cards are drawn without the secret room's bonus, without favours and without being
  // thrown back.
  for (int refusals = 0; refusals < kRefusalLimit && !pool.empty(); ++refusals) {
    const int card = RandomEntry(game, pool);
    if (srnd(game) % 100 < GDAT::cardPopKakurituTbl[randTblIdx][GDAT::skill_data_tbl[card].rank])
      return card;
  }
  return pool.empty() ? card_id::kFirstSheep : pool.front();
}

bool IsDungeonPopCardDuplication(gameSystem& game, int hIdx, int popCardID, int chkMax) {
  return HoldsOffer(game.gameLibWork, hIdx, popCardID, chkMax);
}

bool IsDungeonPopHihouDuplication(gameSystem& game, int hIdx, int popHihouID, int chkMax) {
  // Offered relics are stored with `kRelicIdOffset` added, so the plain id has to be shifted
  // before it is compared.
  return HoldsOffer(game.gameLibWork, hIdx, popHihouID + kRelicIdOffset, chkMax);
}

bool IsSetLimitOver(gameSystem& game, int hihouID) {
  return game.gameLibWork.hihouSetValue[hihouID] >= GDAT::hihouDataTbl[hihouID].limit;
}

int GetPopCancelProbability(gameSystem& game, int dataID, bool isHihou) {
  const auto& vars = game.gameLibWork.scr_hensu;
  if (vars[var::kLabyrinthFloor] == 0) return 0;
  // Ten in a hundred for each earlier offer: 3 offers give 30, and 12 give 90. The cap leaves one
  // chance in ten, without which a pool of often-offered cards could keep a draw from ending.
  return std::min(10 * vars[(isHihou ? var::kRelicOffers : var::kCardOffers) + dataID], 90);
}

bool IsFastFloorKakurituUpCard(gameSystem& game, int cardID) {
  return TakeFavour(game, cardID, GDAT::fastFloorPopRndUpCard,
                    game.gameLibWork.fastFloorKakurituUpChkC);
}

bool IsFastFloorKakurituUpHihou(gameSystem& game, int hihouID) {
  return TakeFavour(game, hihouID, GDAT::fastFloorPopRndUpHihou,
                    game.gameLibWork.fastFloorKakurituUpChkH);
}

int GetErrorPopHihouID(gameSystem& game) {
  int32_t& next = game.gameLibWork.errorPopIdx;
  const int relic = GDAT::errorPopHihouID[next];
  // Each call moves one entry on, and the last entry is repeated once it is reached.
  if (next + 1 < std::ssize(GDAT::errorPopHihouID)) ++next;
  return relic;
}

void DungeonFastHihouSet(gameSystem& game, int deckTheme, int deckTheme2) {
  const int members = game.gameLibWork.player_max;
  if (!InBeginnerLabyrinth(game) && members > 1) {
    for (int place = 0; place < members; ++place) {
      // Each member gets a relic of either theme with even odds; without a second theme nothing is
      // rolled.
      const int theme = deckTheme2 >= 0 && srnd(game) % 100 < 50 ? deckTheme2 : deckTheme;
      AddDungeonHihou(game, GDAT::defaultHihouTbl[theme][GetCharaID(game, place)], 1);
    }
  }
  // Apart from the members' relics, the secret room's boost gives so many random ones, in any
  // labyrinth and for any party size.
  for (int left = GetHimituValue(game, boost::kStartingRelics); left > 0; --left)
    AddDungeonHihou(game, GetDungeonPopHihou(game, kStartingRelicOdds, false, false, false), 1);
}

}  // namespace cathedrion
