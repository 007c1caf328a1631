/*
 * Reads a labyrinth's karma from `scr_hensu` and works out its value. One list of choices serves
 * all labyrinths, while the count is kept per labyrinth and serves as the list's length.
 * `karma_kouka_chk` and `GetKarmaTotalValue` both read it through `ActiveKarma`, a view that
 * copies nothing.
 */
#include "labyrinth/services/karma.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "data/economy_texts.h"
#include "data/labyrinth_tables.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/service_state.h"
#include "shell/game_system.h"

namespace cathedrion {

int GetDungeonID(gameSystem& game) { return CurrentLabyrinth(game); }

int karma_kouka_chk(gameSystem& game, int karma_effect) {
  const auto active = ActiveKarma(game, GetDungeonID(game));
  return std::ranges::count(active, karma_effect) > 0
             ? GDAT::dungeonKarmaDataTbl[karma_effect].value
             : 0;
}

std::span<const int16_t> ActiveKarma(gameSystem& game, int dungeonID) {
  // The clamp keeps the view within the choice slots whatever count is stored; 0 gives an empty
  // span.
  return std::span(game.gameLibWork.scr_hensu)
      .subspan(var::kKarmaChoices, std::clamp(GetDungeonKarmaLv(game, dungeonID), 0, kKarmaSlots));
}

int GetDungeonKarmaLv(gameSystem& game, int dungeonID) {
  if (dungeonID < 0 || dungeonID >= GDAT::kLabyrinthCount) return 0;
  return game.gameLibWork.scr_hensu[var::kKarmaLevel + dungeonID];
}

int GetDungeonKarmaLv(gameSystem& game) { return GetDungeonKarmaLv(game, GetDungeonID(game)); }

int KarmaBonus(int karmaNo) { return 10 * GDAT::dungeonKarmaDataTbl[karmaNo].points; }

int GetKarmaTotalValue(gameSystem& game, int dungeonIdx) {
  int bonus = 0;
  for (const int id : ActiveKarma(game, dungeonIdx)) bonus += KarmaBonus(id);
  return bonus;
}

// Names and effects alternate in the table: karma 3 has its name at 6 and its effect at 7.
std::u16string_view GetKarmaName(int karmaNo) { return GDAT::karmaSetumei[2 * karmaNo]; }

std::u16string_view GetKarmaKouka(int karmaNo) { return GDAT::karmaSetumei[2 * karmaNo + 1]; }

}  // namespace cathedrion
