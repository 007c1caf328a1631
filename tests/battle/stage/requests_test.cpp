/*
 * Model changes, moves, motions and camera effects are asked for here through the battle's own
 * calls, and the outcome is read back from models, animators and shared state. A queued request
 * takes a row in a table, and its matching check call, made once per frame, carries it forward, so
 * several tests count calls of that check. Releasing a model also takes two steps: a mark first,
 * then the removal at the start of the next drawn frame. The later camera and hit-stop tests spawn
 * components from JSON and let engine steps run their time.
 */
#include "battle/flow/presentation.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/camera_components.h"
#include "battle/stage/dissolve.h"
#include "battle/stage/stage_fixture.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/template.h"
#include "engine/stage/animator.h"
#include "engine/system/clock.h"
#include "shell/startup.h"

namespace cathedrion {
namespace {

class StageRequestTest : public StageTest {
 protected:
  // An effect with one component, given as JSON.
  engine::SceneObject* Spawn(const std::string& component) {
    // The text is spliced into the array as it is, so a caller can pass several components
    // separated by commas, as the hit test does. The child exists so that a camera component can
    // name an object, here "eye".
    const auto root = engine::Data::Parse(R"({"children": [{"name": "eye"}], "components": [)" +
                                          component + "]}");
    return engine::Instantiate(engine::Template("test", root.value()));
  }

  void Steps(int count) {
    while (count-- > 0) Step();
  }
};

TEST_F(StageRequestTest, SlotsShareATemplateAndGoAtTheNextFrame) {
  Stage({4, 4});
  // Both enemies wear model 4, so slot 7 shares what slot 6 has read and records no template or
  // texture load of its own.
  EXPECT_FALSE(game.gobj3d_tbl[7]);
  EXPECT_FALSE(game.isTexLoadSuccess[kFirstEnemyTexture + 1]);
  // A handle turns false once its object is destroyed, where a plain pointer would dangle.
  const engine::Handle<engine::SceneObject> first = ModelIn(game, 6);
  deleteSceneObjectRec(game, 6);
  // The call above only marks the slot. The figure stays until DrawFrames releases what is marked.
  EXPECT_TRUE(IsModelLoaded(game, 6));
  DrawFrames();
  EXPECT_FALSE(first);
  EXPECT_FALSE(IsModelLoaded(game, 6));
  // Slot 7 still needs the shared texture, so releasing slot 6 must not take it along.
  EXPECT_TRUE(game.obj_renderer[7][0]->materials[0]->main_texture);

  // A reload cancels the mark, and leaves no figure behind.
  const engine::Handle<engine::SceneObject> second = ModelIn(game, 7);
  deleteSceneObjectRec(game, 7);
  // Enemy 1 stands in slot 7, so this puts another model into the slot just marked. The new figure
  // has to survive the next frame and the old one must not.
  LoadEnemy(1, 5);
  DrawFrames();
  EXPECT_TRUE(IsModelLoaded(game, 7));
  EXPECT_FALSE(second);
}

TEST_F(StageRequestTest, ASlotThatHasReadNothingIsNamedAsAReleasedOne) {
  Stage({4});
  EXPECT_EQ(game.keep_read_fbx_name[7], " ");
  EXPECT_EQ(fbx_read_chk(game, ""), -1);
  // The party's three models fill slots 0 to 2, so the first slot that still carries the single
  // space is 3.
  EXPECT_EQ(fbx_read_chk(game, " "), 3);
}

// The instance tables have a row for each of the 119 instances, though only the first 40 are used.
TEST_F(StageRequestTest, EveryInstanceHasItsRowAndItsDeleteMark) {
  Stage({4});
  constexpr int kLast = 118;
  EXPECT_EQ(game.keep_read_fbx_name[kLast], " ");
  EXPECT_FALSE(game.cobj3d_tbl[kLast]);
  EXPECT_FALSE(game.isCobj3dLoad[kLast] || game.cobj_texture_non_load[kLast]);
  EXPECT_EQ(game.cobj_ply_motion_name[kLast], "");
  EXPECT_EQ(game.cobj_ani_type[kLast], 0);
  game.cobj_data_del_flg[kLast] = true;
  obj_del_flg_ini(game);
  EXPECT_FALSE(game.cobj_data_del_flg[kLast]);
}

TEST_F(StageRequestTest, AMoveTakesItsFramesAtTheGameSpeed) {
  Stage({0});
  // The camera move that opens a battle would be counted with the first case.
  while (std::exchange(app.isChrMove, false)) BtlObjPositionChgReqChk(game);
  struct Case {
    int time, wait, speed, frames;
  };
  float goal = 0;
  // The time is divided by the speed and one closing frame is added: 20 / 1 + 1 = 21 and 20 / 2 +
  // 1 = 11. A wait of 3 at speed 2 rounds up to 2 more frames, giving 13, and a move without time
  // still takes one.
  for (const auto [time, wait, speed, frames] :
       {Case{20, 0, 1, 21}, {20, 0, 2, 11}, {20, 3, 2, 13}, {0, 0, 1, 1}}) {
    game.ply_speed = speed;
    // The goal grows with each case, so a figure left at the previous goal cannot pass the check
    // of its position.
    BtlObjPositionChgReq(game, 0, {++goal, 0, 10}, 0, time, wait, move_curve::kRushing);
    // The loop makes one pass more than there are moving frames, since the last check finds
    // nothing to move and leaves the flag down. Starting at -1 takes that pass off.
    int moving = -1;
    while (std::exchange(app.isChrMove, false)) {
      BtlObjPositionChgReqChk(game);
      ++moving;
    }
    EXPECT_EQ(moving, frames);
    EXPECT_EQ(ModelPosition(game, 0).x, goal);
  }

  for (int row = 0; row < kMoveRequests; ++row) BtlObjPositionChgReq(game, 0, {}, 0, 5, 0, 0);
  // Filling the rows raised the flag. It is lowered here so that only an accepted request could
  // raise it again, and with the table full the next one has to be dropped.
  app.isChrMove = false;
  BtlObjPositionChgReq(game, 0, {}, 0, 5, 0, 0);
  EXPECT_FALSE(app.isChrMove);
}

TEST_F(StageRequestTest, ARequestWithoutTimeJumpsToItsEnd) {
  Stage({0});
  BtlObjPositionChgReq(game, kCameraObject, {0, 5.75f, 38.5f}, 20, 0, 0, move_curve::kEaseOut);
  BtlObjScaleChgReq(game, kFoe, -2, 2, 1, 0, 0);
  BtlObjColorChangeReq(game, kFoe, 255, 0, 0, 0, 0);
  BtlObjAlphaChangeReq(game, kFoe, 50, 0, 0);
  BtlObjPositionChgReqChk(game);
  BtlObjScaleChgReqChk(game);
  BtlObjColorChangeReqChk(game);
  BtlObjAlphaChangeReqChk(game);
  EXPECT_EQ(game.field_of_view, 20);
  EXPECT_EQ(app.btlChrHpDrawPos, -100);
  EXPECT_EQ(ModelIn(game, 6)->transform().local_scale, (engine::Vec3{-2, 2, 1}));
  // Colour is given from 0 to 255 and alpha in percent, so 255 becomes 1 and 50 becomes 0.5. Both
  // end in one renderer colour, and neither request may undo the other.
  EXPECT_EQ(game.obj_renderer[6][0]->color, (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(game.obj_renderer[model_slot::kFirstEnemyShadow][0]->color->a, 0.5f);
}

TEST_F(StageRequestTest, AChangeOfScaleSlowsAndThenJumps) {
  Stage({0});
  app.btl_chr_scale[0] = {1, 1, 1};
  BtlObjScaleChgReq(game, 0, 200, 5, 0);
  // The steps shrink by 0.04 each time: 0.2, 0.16, 0.12, 0.08. A fifth step of 0.04 would reach
  // only 1.6, so the last check sets the goal of 200 percent outright.
  for (float expected : {1.f, 1.2f, 1.36f, 1.48f, 1.56f, 2.f}) {
    BtlObjScaleChgReqChk(game);
    EXPECT_NEAR(ModelIn(game, 0)->transform().local_scale.y, expected, 1e-5);
  }
}

TEST_F(StageRequestTest, QueuedMotionsCountPlainFrames) {
  Stage({0});
  game.ply_speed = 2;
  // The wait of 2 lets two checks pass and starts the motion at the third, although the game speed
  // is 2. The type is recorded at once, before the animator knows of it.
  BtlPlyAnimationReq(game, 0, party_motion::kDeath, 0, 0, 2);
  EXPECT_EQ(game.cobj_ani_type[0], party_motion::kDeath);
  for (bool started : {false, false, true}) {
    BtlObjAnimationReqChk(game);
    EXPECT_EQ(AnimatorIn(game, 0)->GetBool("Death"), started);
  }
  // With a wait of 1 the first check still holds the motion and the second lets it go.
  BtlObjAnimationStopReq(game, party_motion::kDeath, 0, 1);
  for (const char* held : {"Death", ""}) {
    BtlObjAnimationStopReqChk(game);
    EXPECT_EQ(game.cobj_ply_motion_name[0], held);
  }
  BtlObjAnimationSet(game, 6, "no such motion");
  EXPECT_TRUE(AnimatorIn(game, 6)->GetBool("Reset"));
}

TEST_F(StageRequestTest, AStopLetsGoOfTheHeldMotionEvenWhenNoRowIsFree) {
  Stage({0});
  // None of these rows belongs to slot 0, so a row naming it afterwards could only come from the
  // request below.
  for (auto& stop : app.chr_ani_end_req) stop = {party_motion::kAuto, 1, 50};
  BtlPlyAnimationSet(game, 0, party_motion::kDeath, 0, 0);
  ASSERT_EQ(game.cobj_ani_type[0], party_motion::kDeath);
  BtlObjAnimationStopReq(game, party_motion::kDeath, 0, 0);
  EXPECT_EQ(game.cobj_ani_type[0], 0);
  EXPECT_TRUE(std::ranges::none_of(app.chr_ani_end_req,
                                   [](const MotionStop& stop) { return stop.slot == 0; }));
}

TEST_F(StageRequestTest, WhatStandsOnASquareWaitsAndDissolves) {
  DungeonObjResourceLoad(game, 51, 0);
  app.housyuuDeathTimeWait = 10;
  app.housyuuDeathTime = 70;
  // The wait of 10 and the time of 70 make 80 calls. After 79 of them 69 / 70, about 0.986, has
  // dissolved, and the delete mark comes only with the last call.
  for (int frame = 0; frame < 79; ++frame) DungeonObjDeleteOnly(game);
  EXPECT_GT(
      game.obj_renderer[model_slot::kLabyrinthMonster][0]->materials[0]->GetFloat("_DissolveLevel"),
      0.98f);
  EXPECT_FALSE(game.cobj_data_del_flg[model_slot::kLabyrinthMonster]);
  DungeonObjDeleteOnly(game);
  EXPECT_TRUE(game.cobj_data_del_flg[model_slot::kLabyrinthMonster]);
}

// Before a battle has set its slots every index is an enemy's, and one with no area has no anchor.
TEST_F(StageRequestTest, AnIndexBeyondTheBattleSlotsOfThePartyIsAnchoredAsAnEnemy) {
  app.battle_flg = false;
  app.player_max = 3;
  app.btl_ply_max = 0;
  app.btl_chr_area[1] = kNoArea;
  // These values mark the position as untouched, since an index without an area must leave it as
  // it was.
  app.efe_pos = {7, 8, 9};
  efe_pos_set(game, 1, anchor_mode::kHome);
  EXPECT_EQ(app.efe_pos, (decltype(app.efe_pos){7, 8, 9}));
}

TEST_F(StageRequestTest, AMemberGivesWayToOneBeforeItInItsRow) {
  FormParty({{}, {}, {}});
  app.player_max = 3;
  app.scr_hensu[var::kFormationRow] = battle_row::kMiddle;
  BtlChrPosDatSet(game);
  EXPECT_EQ(GetBtlChrPos(game, 0), battle_row::kMiddle);
  EXPECT_EQ(GetBtlChrPos(game, 1), battle_row::kFront);
  EXPECT_FLOAT_EQ(app.btl_chr_pos_dat[1][0], 1.8f);
}

TEST_F(StageRequestTest, FiguresAtOneDepthSortByAreaInABattleAndByExchangeOutside) {
  Stage({0, 0});
  const auto depth_order = [&](std::vector<float> depths) {
    for (int place = 0; place < std::ssize(depths); ++place)
      M_postTranslate2(game, Btl74IdxGet(game, place), 0, 0, depths[place]);
    ObjectSortingLayerCtrl(game);
    return std::vector<int>(app.zSortIdx.begin(), app.zSortIdx.begin() + std::ssize(depths));
  };
  app.battle_flg = false;
  app.player_max = 3;
  // Smaller depths come first. Exchanging the first and last figures puts 2 in front and leaves 1
  // before 0, where a stable sort would give 2, 0, 1.
  EXPECT_EQ(depth_order({5, 5, 3}), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(depth_order({3, 5, 5}), (std::vector<int>{0, 1, 2}));

  app.battle_flg = true;
  for (int enemy : {kFoe, kFoe + 1}) {
    M_postTranslate2(game, Btl74IdxGet(game, enemy), 0, 0, 1);
    // The first enemy gets the higher area, so the order by area has to reverse the two. Their
    // depth of 1 also puts them ahead of the party, left at 3 and 5.
    app.btl_chr_area[enemy] = static_cast<int16_t>(kFirstEnemyArea + 3 - (enemy - kFoe));
  }
  ObjectSortingLayerCtrl(game);
  EXPECT_EQ(app.zSortIdx[0], kFoe + 1);
  EXPECT_EQ(app.zSortIdx[1], kFoe);
}

TEST_F(StageRequestTest, ARemovalTakesAShadowOnlyWhenItFollowsTheFigure) {
  Stage({0});
  ASSERT_TRUE(IsModelLoaded(game, model_slot::kFirstPartyShadow));
  ASSERT_TRUE(IsModelLoaded(game, model_slot::kFirstEnemyShadow));
  constexpr int kKeptBesideFirstShadow = 20;  // removal 33 takes it, and looks at slot 26
  fbx_data_read(game, kKeptBesideFirstShadow, "chr/S");
  app.btl_chr_flg2[kFoe] |= chr_flg2::kDoll;
  BtlObjDestroyReq(game, 33, 0, 0);
  BtlObjDestroyReq(game, kFoe, 0, 0);
  // Neither request has any time to run, so one check is enough to mark the models, and the next
  // DrawFrames releases them.
  BtlObjDestroyReqChk(game);
  DrawFrames();
  EXPECT_FALSE(IsModelLoaded(game, kKeptBesideFirstShadow));
  EXPECT_TRUE(IsModelLoaded(game, model_slot::kFirstPartyShadow));
  EXPECT_FALSE(IsModelLoaded(game, model_slot::kFirstEnemy));
  EXPECT_FALSE(IsModelLoaded(game, model_slot::kFirstEnemyShadow));
}

TEST_F(StageRequestTest, ALineInSpaceKeepsItsThicknessOnTheScreen) {
  req_init(game);
  g2d_req_init(game, 1);
  OpenBattlePass(game);
  drawLine(game, {0, 0, 0}, {3, 2, 20}, engine::kWhite, engine::kWhite, 6);
  const auto on_screen = [&](engine::Vec3 point) {
    // The viewport runs from 0 to 1 across the screen, so the size of the screen turns it into
    // pixels.
    const engine::Vec3 seen = game.gcamComp->WorldToViewport(point);
    return engine::Vec2{seen.x * game.screen_width, seen.y * game.screen_height};
  };
  // Corners 0 and 3 lie at the start of the line, 1 and 2 at its far end. Both pairs must be 6
  // pixels apart despite the difference in depth.
  const auto& band = game.req_vert[0];
  EXPECT_NEAR(Distance(on_screen(band[0]), on_screen(band[3])), 6, 0.1);
  EXPECT_NEAR(Distance(on_screen(band[1]), on_screen(band[2])), 6, 0.1);
  // A corner lies half the thickness, 3 pixels, from the end of the line, so a distance under 4
  // shows that the band really ends there.
  EXPECT_LT(Distance(on_screen(band[1]), on_screen({3, 2, 20})), 4);
}

TEST_F(StageRequestTest, AHitZoomsAndShakesTheCameraForAWhile) {
  game.req_efe_delay = 0.1f;
  Spawn(R"({"type": "HitCamRequest", "hitWait": 0.1}, {"type": "shake", "shake_time": 0.2})");
  // After 4 steps the hit is still waiting, after 10 the camera shakes and has zoomed, and after
  // 45 both effects are over.
  Steps(4);
  EXPECT_FALSE(game.cam_shake_flg);
  Steps(6);
  EXPECT_TRUE(game.cam_shake_flg);
  EXPECT_GT(game.iCamera->GetFieldOfView(), 16.1f);
  Steps(35);
  EXPECT_FALSE(game.cam_shake_flg);
  EXPECT_EQ(game.iCamera->GetFieldOfView(), 16);
}

TEST_F(StageRequestTest, AHitStopAlwaysGivesTimeBack) {
  // The first stop sets the time scale to 0, so its length has to be counted in unscaled time.
  // Counted in scaled time it would never end.
  for (const char* stop :
       {R"({"type": "HitStopEffect", "stopTime": 0.1, "timeScale": 0})",
        R"({"type": "HitStopEffects", "timeScale": 0.1, "data": [{"stopTime": 0.1}]})"}) {
    Spawn(stop);
    Steps(3);
    EXPECT_LT(engine::TimeScale(), 1);
    Steps(7);
    EXPECT_EQ(engine::TimeScale(), 1);

    engine::SceneObject* cut_short = Spawn(stop);
    Steps(3);
    // The time scale belongs to the whole engine, so a stop destroyed halfway has to restore it on
    // its way out.
    engine::Destroy(cut_short);
    Steps(2);
    EXPECT_EQ(engine::TimeScale(), 1);
  }
}

TEST_F(StageRequestTest, AKeyframedCameraGoesToTheTargetAndReturns) {
  game.def_cam_pos = game._cam;
  game.def_cam_rot = game._rot;
  // The type is a std::string because two plain literals cannot be joined with a plus sign.
  for (const std::string type : {"cam_set", "cam_set2"}) {
    Spawn(R"({"type": ")" + type + R"(", "now_cam_obj": "eye", "tag_ver": [-3, 0, 10], "c_dat": [
        {"PosMode": "tag", "camPosZ": 8, "LookMode": "tag", "LookAngY": 180, "camFov": 30, "moveTime": 0},
        {"PosMode": "end", "wait": 0.1, "moveTime": 0.1}]})");
    Steps(2);
    // The key's distance of 8 is added to the target's z of 10, which gives 18. Having no move
    // time, the key is reached within the first steps.
    EXPECT_EQ(game._cam, (engine::Vec3{-3, 0, 18}));
    EXPECT_NEAR((game._rot * engine::kForward).z, -1, 1e-4);
    EXPECT_EQ(game.field_of_view, 30);
    Steps(14);
    EXPECT_EQ(game._cam, game.def_cam_pos);
    EXPECT_EQ(game._rot, game.def_cam_rot);
    EXPECT_EQ(game.field_of_view, 15);
  }
}

}  // namespace
}  // namespace cathedrion
