#include "platform/files/save_limits.h"

#include <array>
#include <span>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/pile_state.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/stage/battle_maps.h"
#include "data/card_tables.h"
#include "data/labyrinth_tables.h"
#include "data/map_tables.h"
#include "data/monster_tables.h"
#include "data/option_tables.h"
#include "data/quest_tables.h"
#include "data/relic_tables.h"
#include "data/shell_menu_tables.h"
#include "engine/base/text.h"
#include "field/map/map_files.h"
#include "field/map/map_info.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/square_contents.h"
#include "labyrinth/floor/squares.h"
#include "labyrinth/rewards/reward_state.h"
#include "labyrinth/run/run_state.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/service_state.h"
#include "labyrinth/services/shop.h"
#include "platform/files/resources.h"
#include "platform/files/save_slots.h"
#include "platform/input/key_ids.h"
#include "platform/sound/sound_requests.h"
#include "shell/party/party_state.h"

namespace cathedrion {
namespace {

// `count` elements from `first`, and the values that each may hold.
struct SaveLimit {
  int first;
  int count;
  int lowest;
  int highest;
  bool (*exists)(int value) = nullptr;  // for a range with gaps

  bool Admits(int value) const {
    return value >= lowest && value <= highest && (!exists || exists(value));
  }
};

constexpr int kRewardBankSize = RewardBankOffset(kFloorColumns, 0);
constexpr int kLastRelicItem = kRelicIdOffset + kRelicCount - 1;

// The floor's scenery is loaded in the pattern that the run chose; -1 stands for the first.
bool IsMapPattern(int pattern) {
  return pattern == -1 || pattern == kFirstMapPattern || pattern == kLastFloorPattern;
}

bool IsOffer(int item) { return item < card_id::kFirstEnemySkill || item >= kRelicIdOffset; }

bool IsGoods(int item) {
  return item == kRemovalBox || GetSkillNoBeforeChange(item) < std::ssize(GDAT::shopCardPriceTbl);
}

// Whoever indexes a table by a saved value adds its row here, in number order. The range must admit
// all that the game itself stores there, 0 and markers included: a slot outside it does not load.
constexpr auto kVariableLimits = std::to_array<SaveLimit>({
    {var::kHomeTalkRow, 1, 0, std::tuple_size_v<decltype(GDAT::siorData)> - 1},
    {var::kMapMusicRequest, 1, kMapsOwnMusic, kSilentMap},
    {var::kLabyrinthOpen, 1, 0, 1},
    {var::kPartyOrder, kPartySlots, -1, kMemberPlaces - 1},
    {var::kMap, 1, 0, kMapCount - 1},
    {var::kPlace, 1, 0, 3},
    {var::kFormationRow, kMemberPlaces, battle_row::kFront, battle_row::kBack},
    {var::kSavedQuest, 1, -1, GDAT::kQuestCount - 1},
    {var::kGuestMember, 1, -1, kMemberPlaces - 1},
    {var::kFormation, kPartySlots, -1, kMemberPlaces - 1},
    {var::kLeader, 1, 0, kMemberPlaces - 1},
    {var::kRunDeckLevels, kRunDeckLimit, 0, 99},
    {var::kSquareTypes, kFloorColumns* kFloorRows, square::kNone, square::kStoryAltar},
    {var::kRewardBank, kRewardBankSize, kNoItem, kLastRelicItem, IsOffer},
    {var::kSquareContents, kFloorColumns* kFloorRows, kUnrolledContent,
     GDAT::kMonsterGroupCount - 1},
    {GDAT::shopHensuTbl[0], 2 * kShopSlots, kNoCard, kRemovalBox, IsGoods},
    {var::kKarmaChoices, kKarmaSlots, 0, GDAT::kKarmaCount - 1},
    {var::kKarmaUnlocked, GDAT::kLabyrinthCount, 0, kKarmaSlots},
    {GDAT::shopHensuTbl[2], kShopSlots, kNoCard, kRemovalBox, IsGoods},
    {var::kRewardBank2, 3 * kRewardBankSize, kNoItem, kLastRelicItem, IsOffer},
    {var::kSheepCards, SheepCardMenuData::CARD_MAX, kNoCard, card_id::kLastSheepRow},
    {var::kRunDeck, kRunDeckLimit, kNoCard, card_id::kFirstEnemySkill - 1},
    {var::kRunDeckSize, 1, 0, kRunDeckLimit},
    {var::kBattleDeckSize, 1, 0, kPileSize},
    {var::kRunTheme, 1, 0, GDAT::kThemeCount - 1},
    {var::kRunTheme2, 1, -1, GDAT::kThemeCount - 1},
    {var::kBoostRow, 2, 0, 255},
    {var::kSquareSubData, kFloorColumns* kFloorRows, -1, GDAT::kMonsterGroupCount - 1},
    {var::kLabyrinthFloor, 1, 0, 99},
    {var::kLabyrinthColumn, 1, 0, kFloorColumns},
    {var::kLabyrinthRow, 1, 0, kFloorRows - 1},
    {var::kLeadCharacter, 1, 0, 1},
    {var::kCardRemovals, 1, 0, GDAT::shopDeletePriceTbl.size() - 1},
    {var::kAltarOffers, kAltarButtons, 0, saidan_sp_tbl.size() - 1},
    {var::kSquareLines, kFloorColumns* kLinesPerColumn, 0, 1},
    {var::kBattleBackground, 1, 0, 7},
    {var::kMapModelChoice, 1, -1, kLastFloorPattern, IsMapPattern},
    {var::kBattleDeck, kPileSize, kNoCard, card_id::kCount - 1},
    {var::kRunDeckGlow, kPileSize, kNoRunDeckEntry, kPileSize - 1},
    {var::kBattleDeckGlow, kPileSize, kNoRunDeckEntry, kPileSize - 1},
});

constexpr auto kFlagLimits = std::to_array<SaveLimit>({
    {flag::kRide, 1, ride::kOnFoot, ride::kMount},
    {flag::kDifficulty, 1, 0, 3},
});

// Beside the options, whose ranges are in `GDAT::opt_idx_cnt`.
constexpr auto kSystemLimits = std::to_array<SaveLimit>({
    {sys::kLastSlotRow, 1, 0, kSaveRows - 1},
    {sys::kPadSize, 1, 0, 2},
    {sys::kTapStyle, 1, move_key_mode::kTap, move_key_mode::kSimpleTap},
    {sys::kPadButtons, pad_slot::kCount, controller_button::kFirstAction,
     controller_button::kCount - 1},
    {sys::kRouletteSpins, 1, 0, 3},
});

template <typename Values>
std::optional<std::string> FirstRefused(std::string_view kind, const Values& values,
                                        std::span<const SaveLimit> limits) {
  for (const SaveLimit& limit : limits) {
    for (int element = limit.first; element < limit.first + limit.count; ++element) {
      if (limit.Admits(values[element])) continue;
      return engine::Format("{0} {1} is {2}, outside {3} to {4}", kind, element, values[element],
                            limit.lowest, limit.highest);
    }
  }
  return std::nullopt;
}

void RepairSettings(SystemSave& save, const SystemSave& defaults, const SaveLimit& limit) {
  for (int element = limit.first; element < limit.first + limit.count; ++element) {
    if (!limit.Admits(save[element])) save[element] = defaults[element];
  }
}

// A map is entered by the files of the row of its place, and the map table names some that the
// game does not have (the world map's), so the files decide. A game continued from the slot puts
// the party back where it was saved, which must be a place that the map shows.
std::optional<std::string> RefusedPlace(gameSystem& game, const Variables& variables) {
  const int map = variables[var::kMap], place = variables[var::kPlace];
  const int row = gctrl_map_idx_get(map, place);
  if (row >= kMapCount || !HasDataAsset(game, GDAT::map_ptn_file_tbl[row][map_file::kBase])) {
    return engine::Format("variable {0} is {1}, a map that the game does not have at place {2}",
                          var::kMap, map, place);
  }
  const Pos2Int point{variables[var::kSavedPlayerX], variables[var::kSavedPlayerY]};
  if (IsOnMap(game, variables, map, place, point)) return std::nullopt;
  return engine::Format("variables {0} and {1} are {2}, {3}, outside what map {4} shows",
                        var::kSavedPlayerX, var::kSavedPlayerY, point.x, point.y, map);
}

// A game continued with the mark set opens the labyrinth of its map, which a map must have.
std::optional<std::string> RefusedLabyrinthOpening(const Variables& variables) {
  const int map = variables[var::kMap];
  if (variables[var::kLabyrinthOpen] == 0 || IsDungeonMap(map)) return std::nullopt;
  return engine::Format("variable {0} is {1} on map {2}, which has no labyrinth",
                        var::kLabyrinthOpen, variables[var::kLabyrinthOpen], map);
}

// A battle is fought by the members in the leading places of the formation, and every member of
// the party, in whatever place, is drawn on the formation screen and given a run's first relic.
std::optional<std::string> RefusedFormation(const Variables& variables) {
  const auto formation = std::span(variables).subspan(var::kFormation, kPartySlots);
  if (const int place = FirstUnfitLeadingPlace(formation); place >= 0)
    return engine::Format("variable {0} is {1}, which cannot stand in leading place {2}",
                          var::kFormation + place, formation[place], place);
  for (const int first : {var::kFormation, var::kPartyOrder}) {
    const auto places = std::span(variables).subspan(first, kPartySlots);
    if (const int place = FirstUnfitMember(places); place >= 0)
      return engine::Format("variable {0} is {1}, a member whom the game cannot draw",
                            first + place, places[place]);
  }
  return std::nullopt;
}

// Every entry that a deck's count takes in is a card, which its lists and its battles look up.
std::optional<std::string> RefusedDeck(const Variables& variables, int first, int size) {
  for (int position = 0; position < variables[size]; ++position) {
    const int card = variables[first + position];
    if (IsCard(card)) continue;
    return engine::Format("variable {0} is {1}, which variable {2} counts as a card of its deck",
                          first + position, card, size);
  }
  return std::nullopt;
}

// Each square holds what its kind looks up, and a run under way can go on from where it stands.
std::optional<std::string> RefusedFloor(const Variables& variables) {
  for (int square = 0; square < kFloorColumns * kFloorRows; ++square) {
    const int kind = variables[var::kSquareTypes + square];
    const int content = variables[var::kSquareContents + square];
    if (IsContentOfKind(kind, content)) continue;
    return engine::Format("variable {0} is {1}, which a square of kind {2} cannot hold",
                          var::kSquareContents + square, content, kind);
  }
  if (OffersAWayOn(variables)) return std::nullopt;
  return engine::Format(
      "variables {0} and {1} are {2}, {3}, from where the floor offers no square to go on to",
      var::kLabyrinthColumn, var::kLabyrinthRow, variables[var::kLabyrinthColumn],
      variables[var::kLabyrinthRow]);
}

}  // namespace

std::optional<std::string> FindRefusedValue(gameSystem& game, const Flags& flags,
                                            const Variables& variables) {
  if (auto refused = FirstRefused("flag", flags, kFlagLimits)) return refused;
  if (auto refused = FirstRefused("variable", variables, kVariableLimits)) return refused;
  if (auto refused = RefusedFormation(variables)) return refused;
  if (auto refused = RefusedDeck(variables, var::kRunDeck, var::kRunDeckSize)) return refused;
  if (auto refused = RefusedDeck(variables, var::kBattleDeck, var::kBattleDeckSize)) return refused;
  if (auto refused = RefusedFloor(variables)) return refused;
  if (auto refused = RefusedLabyrinthOpening(variables)) return refused;
  return RefusedPlace(game, variables);
}

void RepairSystemSave(SystemSave& save, const SystemSave& defaults) {
  for (int number = 0; number < option::kCount; ++number) {
    const int element = GDAT::sys_sav_tbl[number];
    if (element >= 0)
      RepairSettings(save, defaults, {element, 1, 0, GDAT::opt_idx_cnt[number] - 1});
  }
  for (const SaveLimit& limit : kSystemLimits) RepairSettings(save, defaults, limit);
  for (int id = 0; id < kBoostCount; ++id) {
    RepairSettings(save, defaults, {himitu_open_tbl[id], 1, 0, himitu_buy_max_tbl[id]});
    RepairSettings(save, defaults, {himitu_save_tbl[id], 1, 0, himitu_buy_max_tbl[id]});
  }
}

}  // namespace cathedrion
