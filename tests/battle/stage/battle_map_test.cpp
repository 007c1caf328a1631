/*
 * Loads battle maps into their model slot and checks what the graphics quality decides about them:
 * the folder, the height, the switching of effects and the sun's shadows. A loaded map may carry
 * an InactiveTable, which draws one group of decorations by weight, hides it and can show it
 * again. The table remembers the hidden group by index, so Init has to come before ActiveReset.
 */
#include "battle/stage/battle_maps.h"
#include "battle/stage/inactive_table.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/stage_fixture.h"
#include "engine/graphics/light.h"
#include "engine/scene/object.h"

namespace cathedrion {
namespace {

// Adds the map's slot number and a builder for small decoration tables, so that the draw can be
// tested without loading a map.
class BattleMapTest : public StageTest {
 protected:
  static constexpr int kMap = model_slot::kBattleMap;

  // A table of groups of one object each, with these weights.
  static InactiveTable* TableOf(const std::vector<int>& weights) {
    engine::SceneObject* root = engine::CreateObject("map");
    auto* table = root->Add<InactiveTable>();
    for (const int weight : weights) {
      // The reference is used up within this pass, since the next emplace_back may move the
      // groups.
      InactiveGroup& group = table->list.emplace_back();
      group.weight = weight;
      group.list.emplace_back(engine::CreateObject("decoration", &root->transform()));
    }
    return table;
  }
};

TEST_F(BattleMapTest, OnlyTheLowestQualitySwitchesTheEffectsOfAMapUsedAgain) {
  for (const auto& [quality, reset] : {std::pair{0, true}, {1, false}, {2, false}}) {
    app.sys_save[sys::kQuality] = quality;
    EXPECT_EQ(IsBtlMapEffectActiveReset(game), reset) << quality;
  }
}

TEST_F(BattleMapTest, TheLoadByFieldReadsTheFolderOfTheQualityAndStandsAtItsHeight) {
  struct Case {
    int quality, field, pattern;
    std::string path;
    float y;
  };
  // Only quality 2 reads the full folder and stands at -0.01; the lower two share the low folder
  // and -0.1. A pattern of -1 loads variant 0 and also writes 0 to the script variable, which the
  // other patterns leave at 7.
  for (const auto& [quality, field, pattern, path, y] :
       {Case{1, 6, 0, "bg_map/prefab_low/btbg06_0", -0.1f},
        {2, 4, kLastFloorPattern, "bg_map/prefab/btbg04_2", -0.01f},
        {0, 3, -1, "bg_map/prefab_low/btbg03_0", -0.1f}}) {
    app.sys_save[sys::kQuality] = quality;
    app.scr_hensu[var::kMapModelChoice] = 7;
    // The slot is emptied before each load, so that the model found afterwards is the one this
    // case asked for.
    deleteSceneObjectRec(game, kMap);
    deleteSceneObject(game, 0, release_mode::kAllMarked);
    BtlMapLoad(game, field, 5, pattern);
    EXPECT_EQ(game.keep_read_fbx_name[kMap], path);
    ASSERT_TRUE(IsModelLoaded(game, kMap)) << path;
    EXPECT_EQ(ModelPosition(game, kMap), (engine::Vec3{0, y, 0})) << path;
    EXPECT_TRUE(app.isBtlMapLoad);
    EXPECT_EQ(app.scr_hensu[var::kMapModelChoice], pattern == -1 ? 0 : 7) << path;
  }
}

TEST_F(BattleMapTest, GroupsAreDrawnByWeightAndTheHiddenOneComesBack) {
  EXPECT_EQ(TableOf({})->GetRandom(), 0);
  for (const auto& [weights, first_share] :
       {std::pair{std::vector{1, 1}, 0.5}, {std::vector{3, 1}, 0.75}, {std::vector{0, 2}, 0.0}}) {
    const InactiveTable* table = TableOf(weights);
    int first = 0;
    constexpr int kDraws = 4000;
    for (int draw = 0; draw < kDraws; ++draw) {
      const int group = table->GetRandom();
      ASSERT_TRUE(group == 0 || group == 1);
      first += group == 0;
    }
    // With 4000 draws the standard deviation of the share is at most about 0.008, so a margin of
    // 0.04 leaves chance hardly any room to fail the test.
    EXPECT_NEAR(first / double(kDraws), first_share, 0.04) << weights[0] << ":" << weights[1];
  }

  InactiveTable* table = TableOf({1, 1});
  const engine::SceneObject& second = *table->list[1].list[0];
  table->Init(1);
  EXPECT_EQ(table->index, 1);
  EXPECT_FALSE(second.active());
  table->ActiveReset();
  EXPECT_TRUE(second.active());

  // A group beyond the table is remembered but hides and shows nothing.
  table->list[1].Init();
  // The second group was just hidden by hand. If ActiveReset fell back to some valid group for
  // index 5, its object could reappear.
  table->Init(5);
  EXPECT_EQ(table->index, 5);
  table->ActiveReset();
  EXPECT_FALSE(second.active());

  // Without an argument Init draws the group itself, returns it and keeps it as the index.
  const int drawn = table->Init();
  EXPECT_EQ(table->index, drawn);
}

TEST_F(BattleMapTest, AMissingMapShowsTheHiddenGroupOfTheOneInTheSlotAgain) {
  app.sys_save[sys::kQuality] = 2;
  Btl3DMapLoad(game, 6, 0, 0);
  ASSERT_TRUE(IsModelLoaded(game, kMap));
  auto* table = ModelIn(game, kMap)->Get<InactiveTable>();
  ASSERT_TRUE(table);
  // Hiding group 0 explicitly settles which group the failed load must bring back, whatever the
  // load had drawn.
  table->Init(0);
  ASSERT_FALSE(table->list[0].list.empty());
  game.obj_color[kMap] = {1, 1, 1, 1};
  Btl3DMapLoad(game, 6, 0, 9);
  EXPECT_EQ(game.obj_color[kMap], (engine::Color{0, 0, 0, 1}));
  for (const auto& object : table->list[0].list) {
    // An entry of the list may be empty, so only objects that exist are asked.
    EXPECT_TRUE(!object || object->active());
  }
}

// The sun keeps what a battle at the highest quality gave it, so a battle after the quality was
// lowered would cast real shadows beside the round ones.
TEST_F(BattleMapTest, ABattleAfterTheQualityWasLoweredCastsNoRealShadows) {
  ASSERT_TRUE(app.d_light);
  app.keep_btl_field = 0;
  for (const int lowered : {quality::kMiddle, quality::kLow}) {
    // Each pass goes back to the high quality first, so the lower one always meets a sun that
    // already casts shadows.
    app.sys_save[sys::kQuality] = quality::kHigh;
    BtlDirectionalLightSet(game);
    ASSERT_TRUE(app.d_light->casts_shadows);
    app.sys_save[sys::kQuality] = static_cast<int8_t>(lowered);
    BtlDirectionalLightSet(game);
    EXPECT_FALSE(app.d_light->casts_shadows) << lowered;
  }
}

}  // namespace
}  // namespace cathedrion
