/*
 * Places the camera of a drawing pass, fits it to the screen, and puts labyrinth models and queued
 * effects on the pass. The tests write the request fields of game and app, call one drawing
 * function and read back the camera, the layers or the counters. g3d_req_init comes before the
 * first draw3d_camera call, and cam_layer picks the layer that both the kept camera position and
 * the models belong to.
 */
#include "battle/stage/draw_passes.h"

#include "battle/flow/presentation.h"

#include "battle/stage/stage_fixture.h"
#include "effects/effect_state.h"
#include "engine/graphics/camera.h"
#include "labyrinth/floor/squares.h"

namespace cathedrion {
namespace {

// The layer camera placed towards a point, or by a matrix, is neither shaken nor letterboxed.
TEST_F(StageTest, ThePassCameraLooksAtAPointOrTakesAMatrix) {
  Stage({0});
  g3d_req_init(game, 0, 0, 1136, 640, 0.3f, 1000, false);
  engine::Camera& camera = *game.gcamComp;
  // An unusual viewport, so that any letterboxing would be seen. The shake is switched on for the
  // same reason: its clock must stay at 0.
  camera.viewport = {0.1f, 0.2f, 0.3f, 0.4f};
  game.cam_shake_flg = true;
  game.cam_shake_time = 0;
  const engine::Vec3 eye{1, 2, -3}, look{1, 2, 7};
  draw3d_camera(game, eye, look, engine::Vec3{0, 1, 0});
  EXPECT_EQ(game.cam_shake_time, 0);
  EXPECT_NEAR(engine::Distance(draw3d_camera_pos_get(game), eye), 0, 1e-4);
  EXPECT_NEAR(
      engine::Distance(draw3d_camera_rot_get(game) * engine::Vec3{0, 0, 1}, engine::Vec3{0, 0, 1}),
      0, 1e-4);
  EXPECT_FLOAT_EQ(camera.viewport.x, 0.1f);
  EXPECT_FLOAT_EQ(camera.viewport.height, 0.4f);
  // The position is also kept for each layer, under the current cam_layer.
  EXPECT_FLOAT_EQ(game.gcam_keepCamPosX[game.cam_layer], 1);
  EXPECT_FLOAT_EQ(game.gcam_keepCamPosY[game.cam_layer], 2);

  // The target now lies along x, so the camera has to turn by 90 degrees and not just keep facing
  // z.
  const engine::Vec3 side{4, 0, 0};
  draw3d_camera(game, eye, eye + side, engine::Vec3{0, 1, 0});
  EXPECT_NEAR(
      engine::Distance(draw3d_camera_rot_get(game) * engine::Vec3{0, 0, 1}, engine::Vec3{1, 0, 0}),
      0, 1e-4);

  // Only moved: the camera stands where the matrix takes the origin from.
  draw3d_camera(game, std::array<float, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -5, -6, -7, 1});
  // The matrix leads from the world to the camera and has its translation in the last four
  // numbers. Without a rotation the camera stands at the negated translation, so (-5, -6, -7)
  // gives (5, 6, 7).
  EXPECT_NEAR(engine::Distance(draw3d_camera_pos_get(game), engine::Vec3{5, 6, 7}), 0, 1e-4);

  game.cam_shake_flg = false;
  const engine::Quat turn = engine::FromEuler({10, 20, 0});
  draw3d_camera(game, eye, turn, engine::Vec3{0, 1, 0}, 30);
  EXPECT_NEAR(engine::Distance(draw3d_camera_pos_get(game), eye), 0, 1e-4);
  // The directions are compared and not the quaternions, because a quaternion and its negative
  // stand for the same rotation.
  EXPECT_NEAR(engine::Distance(draw3d_camera_rot_get(game) * engine::Vec3{0, 0, 1},
                               turn * engine::Vec3{0, 0, 1}),
              0, 1e-4);
}

TEST_F(StageTest, ThePassCameraKeepsTheShapeOfTheLogicalScreen) {
  struct Case {
    int width, height;
    engine::Rect viewport;
  };
  // Height over width of the logical screen, about 0.563. At 1280 by 640 the ratio is 0.5, so the
  // picture fills 0.5 / 0.563 = 0.888 of the height and starts at 0.056. At 1136 by 852 it is
  // 0.75, which leaves 0.751 of the width.
  const float d = 640.0f / 1136.0f;
  const Case cases[] = {
      {1136, 640, {0, 0, 1, 1}},
      {1280, 640, {0, (1 - 0.5f / d) / 2, 1, 0.5f / d}},    // bars above and below
      {1136, 852, {(1 - d / 0.75f) / 2, 0, d / 0.75f, 1}},  // bars left and right
  };
  engine::Camera& camera = *game.gcamtblComp[2];
  for (const Case& c : cases) {
    game.screen_width = c.width;
    game.screen_height = c.height;
    // Spoilt before each case, so that even the full viewport of the matching screen has to be
    // written.
    camera.viewport = {0.5f, 0.5f, 0.1f, 0.1f};
    cam_aspect_chk(game, camera);
    EXPECT_NEAR(camera.viewport.x, c.viewport.x, 1e-4) << c.width << "x" << c.height;
    EXPECT_NEAR(camera.viewport.y, c.viewport.y, 1e-4) << c.width << "x" << c.height;
    EXPECT_NEAR(camera.viewport.width, c.viewport.width, 1e-4) << c.width << "x" << c.height;
    EXPECT_NEAR(camera.viewport.height, c.viewport.height, 1e-4) << c.width << "x" << c.height;
  }
}

// What a labyrinth square sets out is put on the pass: one chest or two, and the monster.
TEST_F(StageTest, TheLabyrinthPassPutsOutTheChestsOfTheSquare) {
  Stage({0}, 5);
  for (int chest = 0; chest < 2; ++chest) {
    BtlTakaraObjLoad(game, chest, 0);
    SetModelActive(game, model_slot::kFirstChest + chest, true);
    SetModelActive(game, model_slot::kFirstChestShadow + chest, true);
  }
  DungeonObjResourceLoad(game, 52, 0);
  ASSERT_TRUE(IsModelLoaded(game, model_slot::kFirstChestShadow + 1));
  struct Case {
    bool hihou;
    int square;
    bool shadows_off;
    std::vector<int> shown;
  };
  const std::vector<int> all = {9, 10, 35, 36, 24};
  // The first case shows that isTakaraHihouMode sets out both chests on a square that otherwise
  // has none. Slots 35 and 36 are the shadows, which the last case drops while the chests 9 and 10
  // stay.
  const Case cases[] = {
      {true, square::kBattle, false, {9, 10, 35, 36, 24}},
      {false, square::kTicketTreasure, false, {9, 35, 24}},
      {false, square::kStrongTicketTreasure, false, {9, 10, 35, 36, 24}},
      {false, square::kBattle, false, {24}},
      {false, square::kStrongTicketTreasure, true, {9, 10, 24}},
  };
  // The models are taken off their layer first, so one found on layer 3 was put there by this very
  // draw. Each model shown must also count as one request.
  for (const Case& c : cases) {
    for (int slot : all)
      if (IsModelLoaded(game, slot)) ObjLayerDisable(game, slot);
    app.isTakaraHihouMode = c.hihou;
    app.actionPieceID = c.square;
    app.shadowOffBtlFlg = c.shadows_off;
    game.cam_layer = 3;
    game.g3d_req_cnt = 0;
    DungeonObjDraw(game);
    std::vector<int> shown;
    for (int slot : all)
      if (IsModelLoaded(game, slot) && ModelIn(game, slot)->layer == 3) shown.push_back(slot);
    EXPECT_EQ(shown, c.shown) << c.hihou << " " << c.square << " " << c.shadows_off;
    EXPECT_EQ(game.g3d_req_cnt, std::ssize(c.shown)) << c.square;
  }
  app.shadowOffBtlFlg = false;
}

TEST_F(StageTest, AQueuedSceneEffectWaitsItsFramesAndFiresOnce) {
  Stage({0});
  app.draw_3d_req_efe_tbl.fill({});
  // The wait of 2 uses up two calls and the third fires: the entry is freed with -1 and the count
  // of pending requests falls to 0.
  app.draw_3d_req_efe_tbl[4] = {1, -1, 100, 200, 300, 2, true};
  game.requestEfectCounter3D = 1;
  for (int call = 1; call <= 3; ++call) {
    draw_3d_req_draw(game);
    EXPECT_EQ(app.draw_3d_req_efe_tbl[4].effect, call < 3 ? 1 : -1) << call;
    EXPECT_EQ(game.requestEfectCounter3D, call < 3 ? 1 : 0) << call;
  }
  // One more call finds the entry free and must not take the count below 0.
  draw_3d_req_draw(game);
  EXPECT_EQ(game.requestEfectCounter3D, 0);
}

}  // namespace
}  // namespace cathedrion
