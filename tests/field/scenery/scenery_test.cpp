#include "data/shell_field_tables.h"
#include "engine/graphics/mesh.h"
#include "field/scenery/light_control.h"
#include "field/scenery/lights.h"
#include "field/scenery/map_effects.h"
#include "field/scenery/top_objects.h"
#include "field/scenery/treasure_boxes.h"
#include "support/map_fixture.h"

namespace cathedrion {
namespace {

using SceneryTest = MapTest;

TEST_F(SceneryTest, EachMapsBoxesStartAtAByteOfTheSave) {
  std::vector<int16_t> records;
  for (const int map : {2, 2, 2, 5}) {
    records.push_back(map);
    records.insert(records.end(), 18, 1);
  }
  get_map_item_init(game, records);
  for (const auto& [map, box] : {std::pair{2, 2}, {5, 0}, {5, 1}, {7, 0}, {2, -1}})
    tbox_open(game, map, box);
  EXPECT_EQ(app.scr_hensu[var::kTreasureBoxes + 1], 0x104);
  EXPECT_EQ(tbx_open_num_get(game, 2), 1);
  EXPECT_EQ(get_box_data_cnt(game), 4);

  app.scr_hensu[var::kTreasureBoxes] = 1;
  EXPECT_EQ(tbox_open_chk(game, 5, 0), 0);
  EXPECT_EQ(app.scr_hensu[var::kTreasureBoxes + 1], 0);
}

TEST_F(SceneryTest, ABoxLooksAsItsItemAsksAndAThirtyThirdIsLeftAlone) {
  for (const auto& [item, picture] : {std::pair{4001, 53}, {0, 51}, {250, 53}}) {
    EXPECT_EQ(getClassItemTbxPicChangeTbl(game, item, 1)->picCl, picture);
  }
  EXPECT_EQ(getClassItemTbxPicChangeTbl(game, 600, 1), nullptr);

  app.tboxIdx = 2;
  app.gchr_image_num[2 + kMapBoxLimit] = 53;
  RegisterTreasureBox(game, 2 + kMapBoxLimit, 1);
  EXPECT_EQ(app.gchr_image_num[2 + kMapBoxLimit], 53);
  EXPECT_EQ(map_item_max_get(game, 1), 0);
}

TEST_F(SceneryTest, LeavesFallInTheTownButNotInTheCave) {
  for (const auto& [map, leaves] : {std::pair{3, 2}, {4, 0}}) {
    app.scr_hensu[var::kMap] = map;
    map_top_obj_init(game);
    for (int frame = 0; frame < 2400; ++frame) map_top_obj_draw(game);
    EXPECT_EQ(std::ranges::count(app.map_top_obj_use, top_object::kLeaf), leaves);
  }
}

TEST_F(SceneryTest, ALightShowsInTheDrawnAreaAboveTheLowestQuality) {
  InitMapLightCtrl(game);
  game.mapLightCtrl->CreateLight(1, -1, 600, 300, 60, 60, 0, 0, 0xFFFFFF, 50, 100, true);
  const struct {
    int quality, view_x, stop_right;
    bool drawn, shown;
  } cases[] = {{quality::kHigh, 0, 3000, true, true},    {quality::kLow, 0, 3000, true, false},
               {quality::kHigh, 900, 3000, true, false}, {quality::kHigh, 0, 480, true, false},
               {quality::kMiddle, 0, 3000, true, true},  {quality::kHigh, 0, 3000, false, false}};
  for (const auto& each : cases) {
    app.sys_save[sys::kQuality] = each.quality;
    if (each.drawn)
      SetScrlPointerMapLightCtrl(game, each.view_x, 0, 19, 11, 0, 0, each.stop_right, 3000);
    StepMapLights(game);
    EXPECT_EQ(game.mapLightCtrl->listCtrlDat[0].light->enabled(), each.shown) << &each - cases;
  }
}

TEST_F(SceneryTest, AColliderCutsALightShortAndAScreenLightGoesWhenUndrawn) {
  InitMapLightCtrl(game);
  MapLightCtrl& lights = *game.mapLightCtrl;
  lights.CreateLight(1, -1, 100, 100, 0, 0, 0, 0, 0xFFFFFF, 50, 200, false);
  lights.CreateCollider(2, 150, -400, 60, 1000, true);
  lights.DrawLight(1, 100, 100, 0xFFFFFF, 50, 200);
  StepMapLights(game);
  const auto [left, right] =
      std::ranges::minmax(lights.listCtrlDat[0].light->mesh->vertices, {},
                          [](const auto& vertex) { return vertex.position.x; });
  EXPECT_LT(left.position.x, -190);
  EXPECT_NEAR(right.position.x, 50, 0.01);

  StepMapLights(game);
  EXPECT_FALSE(lights.IsActive(1));
}

TEST_F(SceneryTest, AMapEffectFadesOnlyWhileItsCharacterIsDrawn) {
  MapEffect* effect = MapEffect::Create(1, 0, 0, 800);
  ASSERT_NE(effect, nullptr);
  effect->OnFade(0, 4);
  effect->OnLateFrame();
  EXPECT_FALSE(effect->object().active());
  effect->OnUpdate();
  EXPECT_TRUE(effect->object().active());
  EXPECT_FLOAT_EQ(effect->alpha, 0.75f);
}

}  // namespace
}  // namespace cathedrion
