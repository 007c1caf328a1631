/*
 * Steps the glide camera frame by frame through its hit zoom, its moves and its set-up, and checks
 * the fixed table camera. A hit sets the field of view wide at once and eases it back over 30
 * frames, while tweens stand still. Moves run as tweens on cameraPosObj, the camera's stand.
 * CopyBattleCamera hands the resulting view to the game object, from which the tests read it.
 */
#include "battle/stage/camera.h"
#include "battle/stage/stage_fixture.h"
#include "engine/scene/tween.h"

namespace cathedrion {
namespace {

class CameraTest : public StageTest {
 protected:
  CameraTest() : glide(*GetGlideCamera(game)) { Step(); }  // which sets the camera up

  // The field of view after each of these frames.
  std::vector<float> Zoom(int frames) {
    std::vector<float> views;
    for (int frame = 0; frame < frames; ++frame) {
      // The frame runs before the view is read, so views[29] is the view after 30 frames.
      Step();
      views.push_back(glide.field_of_view);
    }
    return views;
  }

  // Borrowed from the game, which must outlive it.
  GlideCamera& glide;
};

TEST_F(CameraTest, AHitZoomsInAtOnceAndSettlesInHalfASecond) {
  // The tablet values 21 and 18 count only with bars on a display that is not wide; the other two
  // cases ignore them although they are set.
  const struct {
    bool bars, wide;
    float from, to;
  } displays[] = {{false, false, 16.5f, 16}, {true, true, 16.5f, 16}, {true, false, 21, 18}};
  for (const auto& display : displays) {
    game.frame_flg = display.bars;
    game.frame_flg_wide = display.wide;
    glide.iPadhitCamFieldOfView = 21;
    glide.iPadFieldOfView = 18;
    HitCameraReq(game);
    EXPECT_FLOAT_EQ(glide.field_of_view, display.from);
    // One frame more than the zoom lasts, so it has ended before the next display begins.
    const auto views = Zoom(31);
    EXPECT_GT(views[10], display.to) << display.bars << display.wide;
    EXPECT_LT(views[10], display.from);
    EXPECT_FLOAT_EQ(views[29], display.to);
    CopyBattleCamera(game);
    EXPECT_FLOAT_EQ(game.field_of_view, display.to);
  }
}

TEST_F(CameraTest, ASecondHitStartsTheZoomOver) {
  HitCameraReq(game);
  Zoom(15);
  HitCameraReq(game);
  EXPECT_FLOAT_EQ(glide.field_of_view, 16.5f);
  // This is 35 frames after the first hit, when its zoom would be over, but only 20 after the
  // second.
  EXPECT_GT(Zoom(20).back(), 16);
  EXPECT_FLOAT_EQ(Zoom(30).back(), 16);
}

// The zoom pauses every tween; only those of the camera's stand go on after it.
TEST_F(CameraTest, AfterAHitOnlyTheStandsTweensGoOn) {
  engine::SceneObject& other = *engine::CreateObject("other");
  int stand_steps = 0, other_steps = 0;
  engine::StartTween(*glide.cameraPosObj,
                     {.seconds = 10, .on_step = [&](float) { ++stand_steps; }});
  engine::StartTween(other, {.seconds = 10, .on_step = [&](float) { ++other_steps; }});
  Step(2);
  HitCameraReq(game);
  const int stand_before = stand_steps, other_before = other_steps;
  Step(20);
  EXPECT_EQ(stand_steps, stand_before) << "paused during the zoom";
  // The 40 frames together pass the end of the zoom at 30, so the stand has had time to move
  // again.
  Step(20);
  EXPECT_GT(stand_steps, stand_before);
  EXPECT_EQ(other_steps, other_before);
}

TEST_F(CameraTest, AnActionMoveArrivesAndSaysSo) {
  const std::vector<engine::Vec3> path = {{1, 7, 30}, {2, 6, 28}};
  glide.ActMove(path, 0.5f);
  EXPECT_FALSE(glide.actMoveCompleteGet());
  // Half a second is 30 frames: 20 are too few to arrive and 40 are enough.
  Step(20);
  EXPECT_FALSE(glide.actMoveCompleteGet());
  Step(20);
  EXPECT_TRUE(glide.actMoveCompleteGet());
  const engine::Vec3 at = glide.CameraNowPosition();
  EXPECT_NEAR(at.x, 2, 1e-3f);
  EXPECT_NEAR(at.y, 6, 1e-3f);
  EXPECT_NEAR(at.z, 28, 1e-3f);
}

TEST_F(CameraTest, TheEndlessGlideFlipsItsWayAndPausesResumesAndEnds) {
  glide.movPos = {{0, 7, 38}, {3, 7, 38}};
  glide.time = 1;
  glide.SetMove();
  EXPECT_EQ(glide.rollMuki, 1);
  Step(30);
  glide.PauseMove();
  const engine::Vec3 paused = glide.CameraNowPosition();
  Step(10);
  EXPECT_EQ(glide.CameraNowPosition(), paused);
  glide.ResumeMove();
  // At one second a pass, 200 frames cover more than three passes, so a glide that ran only once
  // would be gone by now.
  Step(200);
  EXPECT_EQ(engine::CountTweens(glide.cameraPosObj.get()), 1) << "it never ends by itself";
  glide.EndMove();
  EXPECT_EQ(engine::CountTweens(glide.cameraPosObj.get()), 0);
  glide.SetMove();
  EXPECT_EQ(glide.rollMuki, 0);
}

TEST_F(CameraTest, TheSetUpRestsTheViewAndReversesThePath) {
  EXPECT_TRUE(glide.isInitEnd);
  EXPECT_FLOAT_EQ(glide.field_of_view, 16);
  game.frame_flg = true;
  glide.iPadFieldOfView = 18;
  glide.movPos = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  glide.rollMuki = 1;
  glide.actMoveComplete = true;
  // Called again by hand, since the set-up already ran in the constructor's step. It has to clear
  // the direction and the arrival mark left by an earlier move.
  glide.OnStart();
  EXPECT_FLOAT_EQ(glide.field_of_view, 18);
  EXPECT_EQ(glide.movPosReverse, (std::vector<engine::Vec3>{{3, 0, 0}, {2, 0, 0}, {1, 0, 0}}));
  EXPECT_EQ(glide.rollMuki, 0);
  EXPECT_FALSE(glide.actMoveComplete);
}

TEST_F(CameraTest, TheTableCameraLooksFromBehindTheEnemies) {
  BtlCameraSet(game, 0);
  EXPECT_EQ(game._cam, (engine::Vec3{0, 7.25f, 38.5f}));
  EXPECT_FLOAT_EQ(game.field_of_view, 15);
  EXPECT_EQ(app._up, (engine::Vec3{0, 1, 0}));
  // The view runs towards negative z and is tipped 10 degrees down, which makes ahead about (0,
  // -0.174, -0.985).
  const engine::Vec3 ahead = game._rot * engine::Vec3{0, 0, 1};
  EXPECT_NEAR(ahead.z, -std::cos(10 * 3.14159265f / 180), 1e-4f);
  EXPECT_NEAR(ahead.y, -std::sin(10 * 3.14159265f / 180), 1e-4f);
  EXPECT_NEAR(ahead.x, 0, 1e-4f);
}

}  // namespace
}  // namespace cathedrion
