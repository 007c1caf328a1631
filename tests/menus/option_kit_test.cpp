/*
 * Checks the option screen's rules without drawing it: how bright a button is in a given game
 * state, which options store a value, and which rows the list holds. Each test sets the state it
 * needs on the fixture's game and then asks the helper directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/option_tables.h"
#include "menus/settings/options.h"
#include "shell/game_system.h"
#include "shell/vocabulary/options.h"
#include "shell/vocabulary/system_save.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class OptionKit : public GameTest {};

TEST_F(OptionKit, OnlyTheDifficultyIsGreyFromTheTitleAndThreeOptionsInALabyrinth) {
  struct Case {
    int id;
    bool title, labyrinth;
    int rgb;
  };
  // 25 is a greyed button and 100 a normal one. The music volume stays at 100 even with both
  // states set.
  const std::vector<Case> cases = {
      {option::kDifficulty, true, false, 25},   {option::kDifficulty, false, true, 25},
      {option::kDifficulty, false, false, 100}, {option::kQuality, true, false, 100},
      {option::kQuality, false, true, 25},      {option::kPadPosition, false, true, 25},
      {option::kCardUseMode, false, true, 100}, {option::kMusicVolume, true, true, 100},
  };
  for (const Case& c : cases) {
    app.title_jump = c.title;
    game.config.dungeonFlag = c.labyrinth;
    EXPECT_EQ(GetOptionButtonRGB(game, c.id), c.rgb) << c.id << " " << c.title << c.labyrinth;
  }
}

TEST_F(OptionKit, ACommandOptionStoresNothingAndOnlyTheEffectSliderIsOfTheSecondKind) {
  const auto saved = app.sys_save;
  SetOptionItemValue(game, option::kResetVolumes, 7);
  SetOptionItemValue(game, option::kPadPosition, 7);
  EXPECT_EQ(app.sys_save, saved);
  // An option with a stored value shows that the setter does write; otherwise one that did nothing
  // would pass.
  SetOptionItemValue(game, option::kMessageSpeed, 2);
  EXPECT_EQ(app.sys_save[sys::kMessageSpeed], 2);
  for (int id = 0; id < option::kCount; ++id)
    EXPECT_EQ(GetOptionVoluemType(id), id == option::kEffectVolume ? 1 : 0) << id;
}

TEST_F(OptionKit, TheOptionListKeepsTheTablesOrderWithoutTheThirdVolume) {
  const ListData list = GetOptionListData();
  // Negative entries take up rows too, so the length is 20. It is asserted before the loop because
  // `order` is indexed by the list's own length.
  const std::vector<int> order = {-1, 1,  2,  0,  -2, 30, 13, 15, 35, -3,
                                  11, 38, 27, -4, 4,  5,  -5, 26, 24, 37};
  ASSERT_EQ(list.length, std::ssize(order));
  for (int row = 0; row < list.length; ++row)
    EXPECT_EQ(list.have_item_list[row], order[row]) << row;
}

}  // namespace
}  // namespace cathedrion
