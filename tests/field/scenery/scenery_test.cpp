/*
 * Tests the scenery of the field: the mini map, treasure boxes, falling leaves, clouds and rain,
 * lights, map effects, area tints and reflections in water. The state lives in the game and app
 * objects of the map fixture, so a test writes the variables it needs, runs the init function,
 * then calls the draw or update function and inspects what was left behind. Drawing is judged by
 * the request list, which has to be emptied with req_init and g2d_req_init before a frame if its
 * count is to mean that frame alone. Lights, map effects and rain are judged by their scene
 * objects instead.
 */
#include "data/shell_field_tables.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "engine/graphics/mesh.h"
#include "engine/stage/particles.h"
#include "field/characters/character_bits.h"
#include "field/characters/visibility.h"
#include "field/map/cells.h"
#include "field/scenery/light_control.h"
#include "field/scenery/lights.h"
#include "field/scenery/map_effects.h"
#include "field/scenery/mini_map.h"
#include "field/scenery/top_objects.h"
#include "field/scenery/treasure_boxes.h"
#include "field/scenery/water.h"
#include "support/map_fixture.h"

namespace cathedrion {
namespace {

// A map of the town, with a sheet of clouds loaded and a frame of drawing begun.
class SceneryTest : public MapTest {
 protected:
  void LoadClouds() {
    // The folder has to be set before the sheet is loaded by name below.
    game.mem_path = CATHEDRION_DATA_DIR "/bundles/";
    app.scr_hensu[var::kMap] = kTown;
    map_top_obj_init(game);
    // No map of the game is misty, so the sheet of the clouds is loaded by hand.
    image_ptn_set_name_png(game, "set1", image_slot::kClouds, kumo02_ptn, 1983, 26);
    req_init(game);
    g2d_req_init(game, 1);
  }

  // The area of the last request, in pixels.
  RectInt LastArea() const {
    // Corners 0 and 2 lie opposite each other, so their difference is the width and height. At
    // least one request must exist, or the index would be -1; callers check req_cnt first or rely
    // on a draw that must have made one.
    const auto& corners = game.req_vert[game.req_cnt - 1];
    const auto whole = [](float value) { return static_cast<int32_t>(std::lround(value)); };
    return {whole(corners[0].x), whole(corners[0].y), whole(corners[2].x - corners[0].x),
            whole(corners[2].y - corners[0].y)};
  }

  static constexpr int kTown = 3;
};

// The mini map's window is cut around the walker, who stands where the window's own width puts
// him, on every display: a display with rounded corners moves the window, not the view in it.
TEST_F(SceneryTest, TheMiniMapKeepsTheWalkerAtItsMiddleOnEveryDisplay) {
  constexpr int kMiniMapTexture = 5;
  SetLimits(100 * kCellSize, 60 * kCellSize);
  app.map_size_x = 100;
  game.shared_data.all_img[image_slot::kMiniMap] = kMiniMapTexture;
  game.isTexLoadSuccess[kMiniMapTexture] = true;
  app.sys_save[sys::kMiniMapOn] = 1;
  app.sys_save[sys::kMiniMapSteps] = 1;
  app.mini_map_alpha = 255;
  app.v2_scr_chr = 0;
  app.gchr_x[0] = 50 * kCellSize;
  app.gchr_y[0] = 30 * kCellSize;
  struct Display {
    int margin;
    bool rounded_corners;
  };
  // The second display is 72 px wider on both sides, 1136 + 144 = 1280 px, and has rounded
  // corners.
  for (const auto [margin, rounded_corners] : {Display{0, false}, Display{72, true}}) {
    game.screen_ofx = game.disp_size_ofs = margin;
    game.screen_width = kScreenWidth + 2 * margin;
    game.kadomaruFlg = rounded_corners;
    ResetClip(game);
    req_init(game);
    g2d_req_init(game, 1);
    ASSERT_EQ(mini_map_draw(game), 1);

    // The window is found by its texture, since other requests surround it. A later match replaces
    // an earlier one, and -1 means that nothing was drawn with the texture.
    int window = -1;
    for (int request = 0; request < game.req_cnt; ++request)
      if (game.req_tno[request] == kMiniMapTexture) window = request;
    ASSERT_GE(window, 0) << margin;
    const auto& picture = game.req_vert[window];
    // The walker's marker is expected to be the last request of the mini map, on top of the rest.
    const auto& marker = game.req_vert[game.req_cnt - 1];
    // Half the window's width in pixels: the window takes 8 px for each cell that CellsToCover
    // reports, half of them on either side of the walker.
    const int half = 4 * CellsToCover(game.screen_width);
    EXPECT_EQ(std::lround(picture[2].x - picture[0].x), 2 * half) << margin;
    EXPECT_EQ(std::lround(marker[0].x - picture[0].x), half) << margin;
    // The right edge follows the margin outwards and rounded corners pull it back by 54 px: 1126
    // on the plain display, 1126 + 72 - 54 = 1144 on the other.
    EXPECT_EQ(std::lround(picture[2].x), 1126 + margin - (rounded_corners ? 54 : 0)) << margin;
  }
}

// A tap on the mini map goes back to its first size at once only when the window already
// showed the whole stop area with room to spare on both sides.
TEST_F(SceneryTest, OnlyAnAreaSmallerThanTheWindowCountsAsShownWhole) {
  constexpr int kMiniMapTexture = 5;
  game.screen_ofx = game.disp_size_ofs = 0;
  game.screen_width = kScreenWidth;
  game.kadomaruFlg = false;
  ResetClip(game);
  game.shared_data.all_img[image_slot::kMiniMap] = kMiniMapTexture;
  game.isTexLoadSuccess[kMiniMapTexture] = true;
  app.sys_save[sys::kMiniMapSteps] = 1;
  app.mini_map_alpha = 255;
  app.v2_scr_chr = 0;
  struct Case {
    // An area of 37 x 21 cells is smaller than 38 x 22 both ways and counts as whole. Being equal
    // in just one direction, as with 38 x 21 or 37 x 22, is enough to fail. At size step 3 the
    // view is wide enough even for 100 x 60.
    int size_step, cells_x, cells_y;
    bool whole;
  };
  // At the first size the window covers 38 x 22 cells of a 1136 x 640 screen.
  for (const auto [size_step, cells_x, cells_y, whole] : {Case{1, 37, 21, true},
                                                          {1, 38, 22, false},
                                                          {1, 38, 21, false},
                                                          {1, 37, 22, false},
                                                          {1, 39, 23, false},
                                                          {3, 100, 60, true}}) {
    SetLimits(cells_x * kCellSize, cells_y * kCellSize);
    app.map_size_x = cells_x;
    app.sys_save[sys::kMiniMapOn] = size_step;
    // The walker stands near the middle of the area, so the result depends on the sizes and not on
    // a view pushed against one edge.
    app.gchr_x[0] = cells_x / 2 * kCellSize;
    app.gchr_y[0] = cells_y / 2 * kCellSize;
    req_init(game);
    g2d_req_init(game, 1);
    ASSERT_EQ(mini_map_draw(game), 1);
    EXPECT_EQ(app.isMini24DrawArea, whole) << size_step << ": " << cells_x << " x " << cells_y;
  }
}

// Map 2 has three boxes in bits 0 to 2, and map 5 skips ahead to bit 8 and does not go on at bit
// 3. Opening box 2 of map 2 and box 0 of map 5 therefore gives 0x004 + 0x100 = 0x104.
TEST_F(SceneryTest, EachMapsBoxesStartAtAByteOfTheSave) {
  std::vector<int16_t> records;
  for (const int map : {2, 2, 2, 5}) {
    // A record is 19 values long: the map's number, then 18 more whose value does not matter here.
    records.push_back(map);
    records.insert(records.end(), 18, 1);
  }
  get_map_item_init(game, records);
  // The last three of these name no box: map 5 has a single one, map 7 has none, and -1 is below
  // the first. They must leave the bits untouched.
  for (const auto& [map, box] : {std::pair{2, 2}, {5, 0}, {5, 1}, {7, 0}, {2, -1}})
    tbox_open(game, map, box);
  EXPECT_EQ(app.scr_hensu[var::kTreasureBoxes + 1], 0x104);
  EXPECT_EQ(tbx_open_num_get(game, 2), 1);
  EXPECT_EQ(get_box_data_cnt(game), 4);

  // A 1 in this variable asks for every box to be closed. The next test of an existing box carries
  // it out before it answers, so the box reads as closed and the bits are gone.
  app.scr_hensu[var::kTreasureBoxes] = 1;
  EXPECT_EQ(tbox_open_chk(game, 5, 0), 0);
  EXPECT_EQ(app.scr_hensu[var::kTreasureBoxes + 1], 0);
}

// No records are laid here, so the counts come from the table the fixture starts with. Map 99
// checks a number far outside the others. The request set first must survive all these questions,
// because a map without boxes is answered before the request is looked at.
TEST_F(SceneryTest, TheGivenTableHasNoBoxesSoARequestToCloseAllWaits) {
  app.scr_hensu[var::kTreasureBoxes] = 1;
  for (const int map : {0, 3, 29, 99}) {
    EXPECT_EQ(get_map_item_cnt(game, map), 0) << map;
    EXPECT_EQ(tbx_open_num_get(game, map), 0) << map;
    EXPECT_EQ(tbox_open_chk(game, map, 0), 0) << map;
  }
  EXPECT_EQ(get_box_data_cnt(game), 0);
  EXPECT_EQ(app.scr_hensu[var::kTreasureBoxes], 1) << "a map without boxes answers first";
}

// On map 29 the boxes from number 8 on are kept in variable 552, under their own number: box 9 is
// bit 9 there, not bit 1. Box 7 stays in the ordinary variable, and the count of opened boxes has
// to add up both places.
TEST_F(SceneryTest, LaterBoxesOfOneMapKeepTheirBitsElsewhereAndAnOpenedBoxShowsItsLid) {
  std::vector<int16_t> records;
  for (int box = 0; box < 10; ++box) {
    records.push_back(29);
    records.insert(records.end(), 18, 1);
  }
  get_map_item_init(game, records);
  tbox_open(game, 29, 7);
  tbox_open(game, 29, 9);
  EXPECT_EQ(app.scr_hensu[var::kTreasureBoxes + 1], 1 << 7);
  EXPECT_EQ(app.scr_hensu[552], 1 << 9);
  EXPECT_EQ(tbx_open_num_get(game, 29), 2);
  tbox_close(game, 29, 9);
  EXPECT_EQ(app.scr_hensu[552], 0);

  // With no item recorded for the box and no row for item 600, the picture alone decides.
  app.tboxIdx = 4;
  std::ranges::fill(game.itemNumTbxTbl, 600);
  // A closed picture turns into the open one after it, 53 into 54 and 51 into 52. A picture that
  // is no closed box, such as 20, becomes 0. In each case the character is also barred from
  // starting an event.
  for (const auto& [before, after] : {std::pair{53, 54}, {51, 52}, {20, 0}}) {
    app.gchr_image_num[5] = before;
    app.gchr_flg[5] = 0;
    tbx_open_set(game, 5);
    EXPECT_EQ(app.gchr_image_num[5], after) << before;
    EXPECT_NE(app.gchr_flg[5] & chr_bit::kStartsNoEvent, 0);
  }
  // Character 5 is box 5 - 4 = 1, counted from tboxIdx. Item 4001 opens as 54, whereas picture 51
  // by itself would have led to 52, so the result shows which of the two was used.
  game.itemNumTbxTbl[1] = 4001;
  app.gchr_image_num[5] = 51;
  tbx_open_set(game, 5);
  EXPECT_EQ(app.gchr_image_num[5], 54) << "the item's row wins over the picture";
}

// A row of box pictures made with three or four values, or none, gives its item name no colour.
TEST(BoxPictures, ARowWithoutAColourNamesNone) {
  // The values fill the closed picture, the open picture, the first item, the last item and the
  // colour in that order. A missing last item becomes 0 but a missing colour must become -1, since
  // a plain zero fill would look like a real colour index.
  struct Case {
    ItemTbxPicChangeTbl row;
    int last_item, colour;
  };
  for (const auto& [row, last_item, colour] : {Case{{}, 0, -1},
                                               {{53, 54, 4001}, 0, -1},
                                               {{53, 54, 0, 400}, 400, -1},
                                               {{53, 54, 0, 400, 3}, 400, 3}}) {
    EXPECT_EQ(row.itemEd, last_item) << row.itemSt;
    EXPECT_EQ(row.colIdx, colour) << row.itemSt << " " << row.itemEd;
  }
}

TEST_F(SceneryTest, ABoxLooksAsItsItemAsksAndAThirtyThirdIsLeftAlone) {
  // Mode 1 looks the row up by item number. Item 250 lies inside a range of items and not at a
  // listed end, and 600 belongs to no row, which gives a null pointer.
  for (const auto& [item, picture] : {std::pair{4001, 53}, {0, 51}, {250, 53}}) {
    EXPECT_EQ(getClassItemTbxPicChangeTbl(game, item, 1)->picCl, picture);
  }
  EXPECT_EQ(getClassItemTbxPicChangeTbl(game, 600, 1), nullptr);

  app.tboxIdx = 2;
  // Box numbers count from tboxIdx and end at kMapBoxLimit - 1, so this character is the first one
  // past the limit. Registering it must change neither its picture nor the tally.
  app.gchr_image_num[2 + kMapBoxLimit] = 53;
  RegisterTreasureBox(game, 2 + kMapBoxLimit, 1);
  EXPECT_EQ(app.gchr_image_num[2 + kMapBoxLimit], 53);
  EXPECT_EQ(map_item_max_get(game, 1), 0);
}

TEST_F(SceneryTest, LeavesFallInTheTownButNotInTheCave) {
  // The map is set before map_top_obj_init in both rounds, and the same 2400 frames are run, so
  // the difference comes from the map alone.
  for (const auto& [map, leaves] : {std::pair{3, 2}, {4, 0}}) {
    app.scr_hensu[var::kMap] = map;
    map_top_obj_init(game);
    // Drawing also advances the objects and brings new ones in; no separate update is called.
    for (int frame = 0; frame < 2400; ++frame) map_top_obj_draw(game);
    EXPECT_EQ(std::ranges::count(app.map_top_obj_use, top_object::kLeaf), leaves);
  }
}

TEST_F(SceneryTest, ALightShowsInTheDrawnAreaAboveTheLowestQuality) {
  InitMapLightCtrl(game);
  game.mapLightCtrl->CreateLight(1, -1, 600, 300, 60, 60, 0, 0, 0xFFFFFF, 50, 100, true);
  // The light stands at x 600. A view starting at 900 has passed it and a stop area ending at 480
  // does not reach it, so both hide it. The last case has the values of the first but skips the
  // call that reports the view, and that alone must switch the light off.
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
    UpdateMapLightCtrl(game);
    // The difference of the two addresses is the index of the case, which names it when the check
    // fails. It works because the loop holds a reference and not a copy.
    EXPECT_EQ(game.mapLightCtrl->listCtrlDat[0].light->enabled(), each.shown) << &each - cases;
  }
}

TEST_F(SceneryTest, AColliderCutsALightShortAndAScreenLightGoesWhenUndrawn) {
  InitMapLightCtrl(game);
  MapLightCtrl& lights = *game.mapLightCtrl;
  lights.CreateLight(1, -1, 100, 100, 0, 0, 0, 0, 0xFFFFFF, 50, 200, false);
  // The collider's left side is at x 150 and it reaches from y -400 to 600, well past the light's
  // range of 200 both ways, so no ray slips around it.
  lights.CreateCollider(2, 150, -400, 60, 1000, true);
  lights.DrawLight(1, 100, 100, 0xFFFFFF, 50, 200);
  UpdateMapLightCtrl(game);
  // The vertices are relative to the light at x 100. The open left side reaches almost the full
  // 200, while the right side stops at the collider: 150 - 100 = 50.
  const auto [left, right] =
      std::ranges::minmax(lights.listCtrlDat[0].light->mesh->vertices, {},
                          [](const auto& vertex) { return vertex.position.x; });
  EXPECT_LT(left.position.x, -190);
  EXPECT_NEAR(right.position.x, 50, 0.01);

  // DrawLight counts for one update. No call came before this second one, so the light is removed.
  UpdateMapLightCtrl(game);
  EXPECT_FALSE(lights.IsActive(1));
}

// Before the view first moves them, a light stands half its width right of and below its corner,
// and a collider at the centre of its box.
TEST_F(SceneryTest, ANewLightAndColliderStandWhereTheirBoxesSay) {
  InitMapLightCtrl(game);
  MapLightCtrl& lights = *game.mapLightCtrl;
  lights.CreateLight(1, -1, 600, 300, 60, 20, 0, 0, 0xFFFFFF, 50, 100, true);
  lights.CreateCollider(2, 600, 300, 60, 20, true);
  const auto at = [&](int entry) {
    const auto position = lights.listCtrlDat[entry].object->transform().Position();
    return std::pair{position.x, position.y};
  };
  // Half the width is used both ways for the light: 600 + 30 and 300 + 30. The collider uses half
  // its height downwards, 300 + 10, which the box of 60 x 20 makes visible.
  EXPECT_EQ(at(0), (std::pair{630.f, 330.f}));
  EXPECT_EQ(at(1), (std::pair{630.f, 310.f}));
  EXPECT_EQ(lights.listCtrlDat[0].object->name, "Light_1");
  EXPECT_EQ(lights.listCtrlDat[1].object->name, "Collider_2");
}

TEST_F(SceneryTest, UndrawnScreenLightsGoTenInAFrameAndADrawnOneStays) {
  InitMapLightCtrl(game);
  MapLightCtrl& lights = *game.mapLightCtrl;
  // Thirteen lights are made and the last is drawn, which leaves twelve to remove. The first
  // update takes keys 0 to 9 and leaves 10, 11 and 12.
  for (int key = 0; key < 13; ++key)
    lights.CreateLight(key, -1, 100, 100, 0, 0, 0, 0, 0xFFFFFF, 50, 80, false);
  lights.DrawLight(12, 100, 100, 0xFFFFFF, 50, 80);
  UpdateMapLightCtrl(game);
  EXPECT_EQ(lights.listCtrlDat.size(), 3u);
  EXPECT_TRUE(lights.IsActive(10));
  EXPECT_TRUE(lights.IsActive(11));
  EXPECT_TRUE(lights.listCtrlDat.back().light->enabled());
  // The drawn light has to be drawn again before the second update, or it would be removed along
  // with 10 and 11.
  lights.DrawLight(12, 100, 100, 0xFFFFFF, 50, 80);
  UpdateMapLightCtrl(game);
  ASSERT_EQ(lights.listCtrlDat.size(), 1u);
  EXPECT_EQ(lights.listCtrlDat[0].key, 12);
}

TEST_F(SceneryTest, AMapEffectFadesOnlyWhileItsCharacterIsDrawn) {
  MapEffect* effect = MapEffect::Create(1, 0, 0, 800);
  ASSERT_NE(effect, nullptr);
  effect->OnFade(0, 4);
  // The late frame arrives without an OnUpdate before it, so the effect is hidden and its fade
  // stands still. The next OnUpdate shows it again and takes the first of four steps: 1 - 1/4 =
  // 0.75.
  effect->OnLateFrame();
  EXPECT_FALSE(effect->object().active());
  effect->OnUpdate();
  EXPECT_TRUE(effect->object().active());
  EXPECT_FLOAT_EQ(effect->alpha, 0.75f);
}

TEST_F(SceneryTest, AMapEffectGoesAtTheEndOfAFrameThatDidNotDrawItsCharacter) {
  MapEffect* effect = MapEffect::Create(1, 0, 0, 800);
  ASSERT_NE(effect, nullptr);
  Step();
  EXPECT_FALSE(effect->object().active());
  // One OnUpdate keeps the effect alive through one Step. The second Step finds no new update and
  // hides it.
  effect->OnUpdate();
  Step();
  EXPECT_TRUE(effect->object().active());
  Step();
  EXPECT_FALSE(effect->object().active());
}

TEST_F(SceneryTest, AMapEffectKeepsItsDepthAndItsFadeEndsAtTheTarget) {
  MapEffect* effect = MapEffect::Create(1, 10, 20, 800);
  ASSERT_NE(effect, nullptr);
  auto* renderer = effect->object().GetInTree<engine::Renderer>();
  ASSERT_NE(renderer, nullptr);
  effect->SetPosition(30, 40);
  EXPECT_EQ(effect->transform().Position(), (engine::Vec3{30, 40, 800}));

  effect->OnFade(0, 4);
  // Four steps of 0.25 lead to 0, and the further updates must hold it there and not run below it.
  const float faded[] = {0.75f, 0.5f, 0.25f, 0, 0, 0};
  for (const float alpha : faded) {
    effect->OnUpdate();
    EXPECT_FLOAT_EQ(effect->alpha, alpha);
  }
  // A fade of zero frames takes effect inside the call, on the renderer's colour as well, without
  // waiting for an update.
  effect->OnFade(0.5f, 0);
  EXPECT_FLOAT_EQ(effect->alpha, 0.5f);
  EXPECT_FLOAT_EQ(renderer->color.value_or(engine::kClear).a, 0.5f);
  effect->OnUpdate();
  EXPECT_FLOAT_EQ(effect->alpha, 0.5f) << "the ended fade moves it no more";

  // This fade runs from 0.5 to 1, so its first step gives 0.625. The instant change to 0.2 does
  // not end it, and the second step is worked out from the fade's own ends: 0.5 + 0.5 * 2/4 =
  // 0.75.
  effect->OnFade(1, 4);
  effect->OnUpdate();
  effect->OnFade(0.2f, 0);
  EXPECT_FLOAT_EQ(effect->alpha, 0.2f);
  effect->OnUpdate();
  EXPECT_FLOAT_EQ(effect->alpha, 0.75f) << "a running fade goes on from its own ends";

  effect->SetColor({1, 0, 0, 1});
  EXPECT_EQ(renderer->color, (engine::Color{1, 0, 0, 0.75f}));
  // The renderer's colour is altered behind the effect's back, so that a repeated SetColor can be
  // seen to write nothing. SetAlpha then writes colour and alpha together again.
  renderer->color = engine::kBlack;
  effect->SetColor({1, 0, 0, 1});
  EXPECT_EQ(renderer->color, engine::kBlack) << "the same colour leaves the shader alone";
  effect->SetAlpha(0.5f);
  EXPECT_EQ(renderer->color, (engine::Color{1, 0, 0, 0.5f}));
}

TEST_F(SceneryTest, RainShownAgainAfterHidingHasBeenFallingAlready) {
  RainManager rain;
  rain.Reset();
  rain.SetVisible(true);
  rain.SetVisible(false);
  rain.SetVisible(true);
  // No frame is run between showing the rain and counting its drops, so any that are found come
  // from SetVisible itself. The second argument makes the search include inactive objects.
  const auto objects = engine::FindObjects("ef1002", true);
  ASSERT_EQ(objects.size(), 1u);
  int count = 0;
  for (const auto* layer : objects[0]->GetAllInTree<engine::ParticleSystem>())
    count += layer->particle_count();
  EXPECT_GT(count, 0);
}

TEST_F(SceneryTest, ACloudSwellsAndFadesAlongItsPhase) {
  LoadClouds();
  constexpr int kCloud = 1983, kPhase = 2;
  app.map_top_obj_on = 1;
  app.map_top_obj_type = top_object::kCloud;
  // The low 24 bits hold the pattern number and the byte above them the phase. The result 0 is the
  // slot taken, which the checks below read.
  ASSERT_EQ(map_top_obj_make(game, top_object::kCloud, 400, 300, kCloud | kPhase << 24, 0, 0), 0);
  const RectInt sheet{0, 0, get_ptn_width(game, kCloud), get_ptn_height(game, kCloud)};
  ASSERT_GT(sheet.width, 0);

  // Phase 2 swings its width from 120 % to 130 % and back over 320 frames, and its alpha from
  // 20 % to 35 % over 330. It is taller than the screen, which cuts it.
  const struct {
    // The frames add up, so the cloud is examined after 1, 160, 320 and 480 frames. That is half a
    // width swing each time, while the slower alpha falls 5 frames further behind its own turning
    // point at each stop. The total stays below the 1200 frames after which another cloud would
    // come.
    int frames, width;
    float alpha;
  } cases[] = {{1, 120, 0.20f}, {159, 130, 0.34f}, {160, 120, 0.21f}, {160, 130, 0.33f}};
  for (const auto& each : cases) {
    for (int frame = 0; frame < each.frames; ++frame) {
      // The list is emptied for each frame, so the single request checked below belongs to the
      // last one.
      req_init(game);
      g2d_req_init(game, 1);
      map_top_obj_draw(game);
    }
    const int time = app.map_top_obj_time[0];
    ASSERT_EQ(game.req_cnt, 1) << time;
    const RectInt area = LastArea();
    EXPECT_NEAR(area.width, sheet.width * each.width / 100, 1) << time;
    // The cloud grows evenly to both sides, so its middle stays at the x it was made with.
    EXPECT_NEAR(area.x + area.width / 2, 400, 1) << time;
    EXPECT_EQ(area.height, kScreenHeight) << time;
    EXPECT_NEAR(game.req_col[0][0].a, each.alpha, 0.001f) << time;
  }
}

TEST_F(SceneryTest, AMadeCloudComesEveryTwentySecondsAndStillsUnderAMenu) {
  LoadClouds();
  app.map_top_obj_on = 1;
  app.map_top_obj_type = top_object::kCloud;
  for (int frame = 0; frame < 1200; ++frame) map_top_obj_draw(game);
  ASSERT_EQ(std::ranges::count(app.map_top_obj_use, top_object::kCloud), 1);
  EXPECT_EQ(app.map_top_obj_ptn[0] & 0xFFFFFF, 1983);
  // A new cloud starts above the top of the view.
  EXPECT_LT(app.map_top_obj_y[0], app.scr_y);

  // With the menu open, another 1200 frames must neither move the cloud nor advance the counter
  // that brings the next one, which stays at 1.
  app.menuBackDrawFlg = 1;
  const float x = app.map_top_obj_x[0];
  for (int frame = 0; frame < 1200; ++frame) map_top_obj_draw(game);
  EXPECT_EQ(app.map_top_obj_x[0], x);
  EXPECT_EQ(app.map_top_obj_make_time, 1);
}

// An area's tint covers the whole display, the margins of a wide one too, once its flag is set.
TEST_F(SceneryTest, AnAreaTintCoversTheWholeDisplay) {
  constexpr int kFlag = 300, kMargin = 72;
  LayMap({"...."});
  app.scr_hensu[var::kMap] = kTown;
  // The row has to name the flag, the map and the stop area now in view, or nothing would be
  // drawn. The area is asked for after LayMap, because it depends on the map laid.
  const std::array<int32_t, 6> tint = {kFlag, kTown, 0x3366CC, 40, 1, GetMapStopAreaView(game, 0)};
  const std::array<List<int32_t>, 1> rows = {tint};
  // The table only views its rows, so both arrays have to outlive the drawing below.
  game.top_half_area_tbl = rows;
  game.screen_ofx = game.disp_size_ofs = kMargin;
  game.screen_width = kScreenWidth + 2 * kMargin;
  ResetClip(game);
  for (const int flag : {0, 1}) {
    app.scr_flg[kFlag] = static_cast<int8_t>(flag);
    req_init(game);
    g2d_req_init(game, 1);
    top_half_draw(game);
    // The flag's value doubles as the expected number of requests: none while it is 0, one when it
    // is 1.
    ASSERT_EQ(game.req_cnt, flag) << flag;
  }
  EXPECT_EQ(LastArea(), (RectInt{-kMargin, 0, kScreenWidth + 2 * kMargin, kScreenHeight}));
  EXPECT_EQ(game.shared_data.alpha_mode, 0);
}

TEST_F(SceneryTest, AReflectionIsCutToItsWaterCell) {
  LoadClouds();
  constexpr int kSheet = image_slot::kClouds;
  // A figure of 60 x 80 px drawn at (130, 170): the cell below its first one holds rows 60 to
  // 120 of the cell grid, so 10 px are cut on the right and 10 at the top and the bottom.
  const struct {
    // The cell spans y 180 to 240. A clip of 20 moves the upper edge to 200 and leaves 40 px; a
    // clip of 70 would put it at 250, past the cell's end. An empty area stands for no request at
    // all.
    int clip, mirrored, turns;
    RectInt area;
  } cases[] = {
      {0, 0, 0, {130, 180, 50, 60}},
      {20, 0, 0, {130, 200, 50, 40}},  // the water begins 20 px down the cell
      {0, 1, 0, {130, 180, 50, 60}},
      {70, 0, 0, {}},  // the surface lies below the cell
  };
  for (const auto& each : cases) {
    req_init(game);
    g2d_req_init(game, 1);
    game.shared_data.sprite_hanten_flg = each.mirrored;
    app.trans_mode = each.turns;
    water_ref_draw(game, kSheet, 130, 170, 0, 0, 120, 0.5f, 0.5f, 160, 0, 1, each.clip);
    if (each.area.width == 0) {
      EXPECT_EQ(game.req_cnt, 0) << each.clip;
      continue;
    }
    ASSERT_EQ(game.req_cnt, 1) << each.clip;
    EXPECT_EQ(LastArea(), each.area) << each.clip;
    EXPECT_FLOAT_EQ(game.req_col[0][0].a, 0.5f);
  }
  game.shared_data.sprite_hanten_flg = 0;
  app.trans_mode = 0;

  // The shipped tile sets have neither water nor sinking tiles.
  EXPECT_FALSE(CheckWaterChip(game, 1, 0, 0));
  EXPECT_FALSE(CheckWaterChip(game, 1, -1, 0));
  EXPECT_EQ(GetSinkID(1, 0), -1);
  EXPECT_EQ(GetSinkID(99, 0), -1);
}

TEST_F(SceneryTest, RainFallsInTheFieldAndMovesToTheBattle) {
  RainManager rain;
  rain.Reset();
  // Searches inactive objects too, since both rains start hidden. With nothing found, at() throws
  // instead of handing out a bad reference.
  const auto find = [](const char* name) -> engine::SceneObject& {
    const auto objects = engine::FindObjects(name, true);
    EXPECT_EQ(objects.size(), 1u) << name;
    return *objects.at(0);
  };
  const auto drops = [](engine::SceneObject& rain) {
    int count = 0;
    for (const auto* layer : rain.GetAllInTree<engine::ParticleSystem>())
      count += layer->particle_count();
    return count;
  };
  engine::SceneObject& field = find("ef1002");
  engine::SceneObject& battle = find("ef1003");
  EXPECT_FALSE(field.active());

  rain.SetVisible(true);
  EXPECT_TRUE(field.active());
  EXPECT_GT(drops(field), 0);  // it has been raining for half a second already
  EXPECT_FALSE(battle.active());

  // The battle has a rain object of its own, which must also start with drops in the air.
  rain.OnBattleStart();
  EXPECT_TRUE(battle.active());
  EXPECT_GT(drops(battle), 0);
  // Hiding the rain during the battle switches off both objects and clears the field's drops. The
  // end of the battle then brings the field's rain back and leaves the battle's off.
  rain.SetVisible(false);
  EXPECT_FALSE(field.active());
  EXPECT_FALSE(battle.active());
  EXPECT_EQ(drops(field), 0);
  rain.OnBattleEnd();
  EXPECT_TRUE(field.active());
  EXPECT_FALSE(battle.active());
}

}  // namespace
}  // namespace cathedrion
