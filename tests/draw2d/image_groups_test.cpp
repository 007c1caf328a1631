/*
 * Checks which texture slots a pause empties through map_img_free and what map_img_set puts back,
 * along with the loaders for town scenery, portraits and field characters. The tests fill slots,
 * release them, set map_img_set_cnt to a step and call the reload, then compare isTexLoadSuccess
 * and image_files with what they expect. The outcome depends on shared state such as the phase,
 * mnuFlg and the scr_hensu variables, so these are set before the calls that read them.
 */
#include "data/labyrinth_tables.h"
#include "data/shell_field_tables.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/image_slots.h"
#include "menus/menu_layers.h"
#include "shell/vocabulary/save_values.h"

namespace cathedrion {
namespace {

using ImageGroupsTest = DrawTest;

constexpr int kSystemImage0 = 72;  // texture slot of system image 0

bool Loaded(const gameSystem& game, int slot) { return game.isTexLoadSuccess[slot]; }

// The first map whose sky is none (-1), or else one with the ordinary clouds.
int MapOfSkyKind(bool want_none) {
  // Maps count from 1 while the table's rows count from 0, so map 1 reads row 0. If no row fits,
  // the result is -1, which a caller must reject before using it as a map number.
  for (int m = 1; m < kMapCount; ++m) {
    const int kind = top_obj_make_area_tbl[m - 1].kind;
    if (want_none ? kind == -1 : kind != -1 && kind != 2) return m;
  }
  return -1;
}

// Which field pictures a pause releases, and what the reload brings back, by phase.
TEST_F(ImageGroupsTest, APauseReleasesTheFieldPicturesOnlyWhereTheyAreShown) {
  struct Case {
    Phase phase;
    int mnu;
    bool field_released;
    bool story_released;
  };
  // A field pause keeps its pictures while the labyrinth layer is up. Of these rows, the warp menu
  // alone gives up the story pictures as well, yet system image 0 stays loaded there.
  const Case cases[] = {
      {Phase::kField, 0, true, false},
      {Phase::kField, layer::kLabyrinth, false, false},
      {Phase::kWarpMenu, 0, true, true},
      {Phase::kTitle, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    app.gamPha = c.phase;
    app.mnuFlg = c.mnu;
    app.scr_hensu[460] = 0;
    char_font_set(game, image_group::kField | image_group::kWorldClouds);
    image_set_png(game, "set_026", image_slot::kStoryBackdrop);
    image_set_png(game, "set_027", image_slot::kStoryPicture);
    // Without these preconditions, a slot that had not been loaded in the first place would pass
    // for one that the pause released.
    ASSERT_TRUE(Loaded(game, image_slot::kCharacters));
    ASSERT_TRUE(Loaded(game, kSystemImage0 + 10));
    ASSERT_TRUE(Loaded(game, image_slot::kClouds));

    map_img_free(game);
    for (const int slot : {1, 13, 18, 49}) EXPECT_EQ(Loaded(game, slot), !c.field_released) << slot;
    EXPECT_EQ(Loaded(game, kSystemImage0), !(c.field_released && c.phase == Phase::kField));
    for (const int slot : {2, 15}) EXPECT_EQ(Loaded(game, slot), !c.story_released) << slot;
    EXPECT_FALSE(app.titleLogoObj);

    // The reload's own counter serves as the loop variable, because map_img_set picks its work by
    // it. The loop leaves it at 5, outside the steps.
    for (game.map_img_set_cnt = 1; game.map_img_set_cnt <= 4; ++game.map_img_set_cnt)
      EXPECT_EQ(map_img_set(game), 1);
    for (const int slot : {1, 13, 18, 49}) EXPECT_TRUE(Loaded(game, slot)) << slot;
    EXPECT_TRUE(Loaded(game, kSystemImage0));
    EXPECT_EQ(game.image_files[image_slot::kClouds], "set1_024");
    if (c.story_released) {
      EXPECT_EQ(game.image_files[image_slot::kStoryBackdrop], "set_026");
      EXPECT_EQ(game.image_files[image_slot::kStoryPicture], "set_027");
      EXPECT_TRUE(Loaded(game, image_slot::kStoryBackdrop));
      EXPECT_TRUE(Loaded(game, image_slot::kStoryPicture));
    }
  }
}

// Outside steps 1 to 4 the reload idles, letting the caller on every tenth call in a row.
TEST_F(ImageGroupsTest, TheReloadIdlesOutsideItsStepsAndLetsGoEveryTenthCall) {
  // The values just outside the steps. Call 9 returns 0 with reset_cnt at 9; call 10 returns 1 and
  // puts it back to 0.
  for (const int step : {0, 5}) {
    game.map_img_set_cnt = step;
    app.reset_cnt = 0;
    for (int call = 1; call <= 20; ++call) {
      EXPECT_EQ(map_img_set(game), call % 10 == 0 ? 1 : 0) << call;
      EXPECT_EQ(app.reset_cnt, call % 10) << call;
    }
  }
  // A real step clears the count left by idle calls, here from 7 to 0, so idle calls on either
  // side of it do not add up to ten.
  app.reset_cnt = 7;
  game.map_img_set_cnt = 1;
  EXPECT_EQ(map_img_set(game), 1);
  EXPECT_EQ(app.reset_cnt, 0);
}

// A labyrinth run's card pictures come back by its themes; a second theme of -1 has none.
TEST_F(ImageGroupsTest, TheReloadBringsBackTheCardPicturesOfTheRunsThemes) {
  app.sys_img_read = true;
  app.map_op_del_flg = true;
  app.scr_hensu[4522] = 2;
  app.scr_hensu[4523] = -1;
  // The loads here take 1 and 3, not the 2 and -1 held in the variables, so the file name checked
  // below shows that the reload follows the variables and not the earlier contents.
  CardImageLoad(game, 1);
  CardImageLoad2(game, 3);
  SheepCardImageLoad(game);
  app.dialogSuspendWait = true;
  map_img_free(game);
  for (const int slot : {25, 47, 32}) EXPECT_FALSE(Loaded(game, slot)) << slot;
  game.map_img_set_cnt = 2;
  EXPECT_EQ(map_img_set(game), 1);
  EXPECT_EQ(game.image_files[image_slot::kThemeCards],
            "set_0" + std::to_string(GDAT::cardImageDefine[2].image_set));
  EXPECT_TRUE(Loaded(game, image_slot::kThemeCards));
  EXPECT_FALSE(Loaded(game, image_slot::kSecondThemeCards));
  EXPECT_TRUE(Loaded(game, image_slot::kSpecialCards));
  EXPECT_FALSE(Loaded(game, image_slot::kMenuBackdrop));
  EXPECT_FALSE(app.dialogSuspendWait);
}

// No map of the game has the misty sky of kind 2, so only the other two rows are tried.
TEST_F(ImageGroupsTest, TheTownSceneryLoadsTheCloudsOfItsMapsRow) {
  struct Case {
    int map;
    const char* clouds;  // nullptr: none
  };
  const Case cases[] = {{MapOfSkyKind(true), nullptr}, {MapOfSkyKind(false), "set1_027"}};
  for (const auto& c : cases) {
    ASSERT_GE(c.map, 1);
    SCOPED_TRACE(c.map);
    image_delete(game, image_slot::kClouds);
    image_delete(game, image_slot::kTownObjects);
    app.scr_hensu[460] = c.map;
    char_font_set(game, image_group::kTownScenery);
    EXPECT_TRUE(Loaded(game, image_slot::kTownObjects));
    EXPECT_EQ(Loaded(game, image_slot::kClouds), c.clouds != nullptr);
    if (c.clouds) {
      EXPECT_EQ(game.image_files[image_slot::kClouds], c.clouds);
    }
  }
}

// The two loaders treat a character without a picture differently: for 3 the home base keeps the
// earlier picture and sets its index to -1, while for 11 the event loader empties the slot but
// still records the character.
TEST_F(ImageGroupsTest, PortraitsOfTheHomeBaseAndOfLabyrinthEvents) {
  KyotenBupLoad(game, 1);
  EXPECT_EQ(game.image_files[image_slot::kHomePortrait], "set1_001");
  EXPECT_EQ(app.bup_read_img_idx_kyoten, 1);
  KyotenBupLoad(game, 3);
  EXPECT_EQ(game.image_files[image_slot::kHomePortrait], "set1_001");
  EXPECT_TRUE(Loaded(game, image_slot::kHomePortrait));
  EXPECT_EQ(app.bup_read_img_idx_kyoten, -1);

  for (auto& position : app.dEventBupIdx) position.character = -1;
  DungeonEventBupLoad(game, 4, 1, true);
  EXPECT_EQ(game.image_files[image_slot::kEventPortrait + 1], "set1_004");
  // Already shown: the picture stays, the position comes to the front all the same.
  DungeonEventBupLoad(game, 4, 1, false);
  EXPECT_TRUE(Loaded(game, image_slot::kEventPortrait + 1));
  EXPECT_EQ(app.dEventBupRgb[1], 100);
  EXPECT_EQ(app.dEventBupRgb[0], 25);
  EXPECT_EQ(app.dEventBupRgb[2], 25);
  // A character without a portrait empties the position's slot.
  DungeonEventBupLoad(game, 11, 1, true);
  EXPECT_FALSE(Loaded(game, image_slot::kEventPortrait + 1));
  EXPECT_EQ(app.dEventBupIdx[1].character, 11);
}

TEST_F(ImageGroupsTest, OnlyTheAbsentFieldCharacterSheetsAreLoadedAgain) {
  map_chr_img_set(game, 0);
  image_delete(game, image_slot::kCharacters2);
  // A made-up file name marks the sheet that is still loaded. Loading it again would overwrite the
  // name, so finding it unchanged shows that the slot was skipped.
  game.image_files[image_slot::kCharacters] = "kept";
  map_chr_img_load_chk(game);
  EXPECT_TRUE(Loaded(game, image_slot::kCharacters2));
  EXPECT_EQ(game.image_files[image_slot::kCharacters], "kept");
}

}  // namespace
}  // namespace cathedrion
