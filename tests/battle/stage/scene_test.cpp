/*
 * Whole battle scenes are set up here and judged by their models, their shared state and the
 * pictures they draw. Stage builds the battle, a test then changes state or asks for a motion, and
 * DrawFrames has to run before animators, layers and shadows show the result. Where the look
 * itself matters, two pictures are compared by the number of pixels that differ plainly. The
 * scenes share one set of model slots, in which party models, enemies, their shadows, chests and
 * the map each have their own range.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "battle/flow/action_end.h"
#include "battle/flow/battlers/scene.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/status_bits.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/dissolve.h"
#include "battle/stage/stage_fixture.h"
#include "battle/stage/suspend.h"
#include "data/battle_tables.h"
#include "data/monster_look_tables.h"
#include "engine/graphics/light.h"
#include "engine/graphics/renderer.h"
#include "engine/stage/animator.h"
#include "engine/system/clock.h"
#include "labyrinth/floor/squares.h"
#include "menus/menu_layers.h"

namespace cathedrion {
namespace {

constexpr int kEnemySlot = model_slot::kFirstEnemy;
constexpr int kMap = model_slot::kBattleMap;

TEST_F(StageTest, ThePartyStandsLeftAndTheNearerCoversTheFarther) {
  Stage({0, 1, 2});
  DrawFrames();
  for (int row = 0; row < 3; ++row) {
    EXPECT_LT(app.btl_chr_down_x[row], game.screen_width / 2);
    EXPECT_GT(app.btl_chr_down_x[kFoe + row], game.screen_width / 2);
  }
  const auto layer_of = [&](int slot) { return game.obj_sortingGroup[slot][0]->sorting_layer; };
  // The slots are listed from the farthest figure to the nearest, and party and enemies alternate,
  // so depth and not side decides the layer.
  const std::vector<std::string> far_to_near = {layer_of(1),          layer_of(kEnemySlot + 1),
                                                layer_of(2),          layer_of(0),
                                                layer_of(kEnemySlot), layer_of(kEnemySlot + 2)};
  EXPECT_EQ(far_to_near, (std::vector<std::string>{"Layer1", "Layer2", "Layer3", "Layer9",
                                                   "Layer10", "Layer11"}));
  // A shadow shares the layer of its figure, here that of the first enemy, or it could cover a
  // figure standing farther back.
  EXPECT_EQ(game.obj_renderer[model_slot::kFirstEnemyShadow][0]->sorting_layer, "Layer10");
}

TEST_F(StageTest, OnlyLivingEnemiesCanBeTapped) {
  Stage({0, 1, 2});
  DrawFrames();
  app.btl_chr_hp_write[kFoe + 1] = 0;
  game.gcamComp = game.gcamtblComp[1];
  SetTapNearEmyArea(game);
  ASSERT_EQ(app.btlEmyTapAreaDataMax, 2);
  // The list is packed: with the second enemy at zero hit points, entry 1 belongs to the third
  // enemy. An entry's number is therefore not an enemy's number.
  EXPECT_EQ(app.btlEmyTapAreaData[1], app.btl_chr_area[kFoe + 2]);
  EXPECT_NEAR(app.btlEmyTapPosData[1].x, app.btl_chr_down_x[kFoe + 2], 15);
  EXPECT_LT(app.btlEmyTapPosData[1].y, app.btl_chr_down_y[kFoe + 2] - 30);
}

TEST_F(StageTest, EveryModelHasItsBonesAndTextures) {
  Stage({0});
  const auto check = [&](int model, int colours) {
    for (int colour = 0; colour < colours; ++colour) {
      LoadEnemy(0, model, colour);
      // LoadEnemy looks up the centre bone again for every model. A failed assertion leaves only
      // this lambda, so the remaining models are still checked.
      ASSERT_TRUE(CentreBoneOf(game, kFoe)) << model;
      EXPECT_TRUE(game.obj_renderer[kEnemySlot][0]->materials[0]->main_texture)
          << model << "p" << colour;
    }
  };
  // Models 0 to 40 and the chest come in nine colours, the models after the chest in one.
  for (int model = 0; model <= 40; ++model) check(model, 9);
  check(kChestModel, 9);
  for (int model = kChestModel + 1; model <= 55; ++model) check(model, 1);
}

TEST_F(StageTest, EveryFieldHasALookOfItsOwn) {
  app.sys_save[sys::kQuality] = quality::kHigh;
  Stage({0, 1, 2});
  engine::Image before = Picture("first");
  int model = 0;
  for (int field = 0; field < kBattleMapCount; ++field) {
    for (int pattern : {0, 2}) {
      Btl3DMapLoad(game, field, 0, pattern);
      app.scr_hensu[var::kLabyrinthColumn] = field;
      DungeonMapStartPosSet(game);
      std::array<int, 3> models{};
      // Each scene takes the next three models, 0 to 2, then 3 to 5 and so on, starting again at 0
      // after 40.
      for (int& each : models) each = model++ % 41;
      // A model that stands forward of its area is always first in its group, as in every
      // group of the game: from the back row it would stand at the edge of the view.
      std::ranges::stable_partition(models,
                                    [](int each) { return GDAT::emy_pos_hosei[each].z != 0; });
      for (int enemy = 0; enemy < 3; ++enemy) LoadEnemy(enemy, models[enemy]);
      const engine::Image now =
          Picture("field" + std::to_string(field) + "_" + std::to_string(pattern));
      // The first round shows the same field and pattern as the picture taken before the loop, so
      // only the later rounds are compared with their predecessor.
      if (field + pattern > 0) {
        EXPECT_GT(Difference(before, now), now.width * now.height / 5) << field << "_" << pattern;
      }
      before = now;
    }
  }
}

TEST_F(StageTest, TheSceneryFillsTheViewFromTheFirstSquareToBeyondTheWayOut) {
  Stage({0}, 7);
  game.camPosTrans->local_position.y += kBattleCameraDrop.y;
  // The two positions put the map near either end of its way through the labyrinth.
  for (int x : {-7, 240}) {
    M_postTranslate2(game, kMap, x, 0, 0);
    const engine::Image view = Picture("labyrinth" + std::to_string(x));
    // One pixel column just inside each edge is sampled at every 53rd row. A value of 0 is pure
    // black and is taken as a spot that no scenery covers.
    for (int across : {1, view.width - 2}) {
      for (int down = 1; down < view.height; down += 53) EXPECT_NE(view.RgbAt(across, down), 0);
    }
  }
}

TEST_F(StageTest, MotionsMoveTheFiguresAndEnd) {
  Stage({33, 5, 40}, 6);
  const engine::Image idle = Picture("idle");
  const std::array<std::array<int, 2>, 3> motions = {
      {{party_motion::kAttack, enemy_motion::kAttack},
       {party_motion::kMagic, enemy_motion::kMagic},
       {party_motion::kDamage, enemy_motion::kDamage}}};
  for (int each = 0; each < 3; ++each) {
    BtlPlyAnimationSet(game, each, motions[each][0], 0, 0);
    BtlEmyAnimationSet(game, each, motions[each][1], 0, 0);
  }
  // After 15 frames the motions are in full swing, and 70 frames later each figure must have
  // returned to idle by itself.
  DrawFrames(15);
  EXPECT_GT(Difference(idle, Picture("acting")), 20000);
  DrawFrames(70);
  for (int slot : {0, 1, 2, 6, 7, 8})
    EXPECT_EQ(AnimatorIn(game, slot)->CurrentState().name, "Idle");

  BtlPlyAnimationSet(game, 0, party_motion::kRunOn, 0, 0);
  BtlPlyAnimationSet(game, 1, party_motion::kDeath, 0, 0);
  // One point below a fifth of the maximum counts as dying. With a maximum of 100, 19 shows the
  // pose, and the single point added further down makes it 20 and ends it.
  app.btl_chr_hp[2] = app.btl_chr_hp_max[2] / 5 - 1;
  BtlChrStatusMotionChk(game, 2);
  // Unlike the attacks above, these three motions have to hold until something ends them.
  DrawFrames(53);
  Picture("held");
  EXPECT_EQ(AnimatorIn(game, 0)->CurrentState().name, "Running");
  EXPECT_EQ(AnimatorIn(game, 1)->CurrentState().name, "Death");
  EXPECT_EQ(AnimatorIn(game, 2)->CurrentState().name, "Dying");

  // Each held motion ends in its own way: the run by its counterpart, the death by a stop and the
  // dying pose by the regained hit point.
  BtlPlyAnimationSet(game, 0, party_motion::kRunOff, 0, 0);
  BtlObjAnimationStopAll(game, 1, -1);
  ++app.btl_chr_hp[2];
  BtlChrStatusMotionChk(game, 2);
  DrawFrames(2);
  for (int slot : {0, 1, 2}) EXPECT_EQ(AnimatorIn(game, slot)->CurrentState().name, "Idle");
}

// Of the members who fall and come back to act once more in one action, the one counted last takes
// the pose.
TEST_F(StageTest, OneMemberWhoComesBackToActTakesThePose) {
  Stage({0});
  for (const int member : {1, 2}) {
    app.nonDeathFlg[member] = true;
    app.btl_chr_hp[member] = 0;
    app.btl_chr_flg[member] |= chr_flg::kFellThisAction;
    app.btl_chr_flg2[member] |= chr_flg2::kReviveKept;
    app.btl_chr_rerays_value[member] = 50;
  }
  app.isTurnEnd = false;
  app.btl_pha = BattleStep::kActionEnd;
  // The action end is entered directly at its revivals, so one call of BtlPhaEnd brings both
  // members back.
  app.btlPhaEndChk = ActionEndStage::kRevivals;
  BtlPhaEnd(game);
  const auto posing = [&](int member) {
    return AnimatorIn(game, member)->GetBool(GDAT::anime_name_tbl[party_motion::kAction]);
  };
  // The value of 50 is not a number of hit points, as the member returns with 25. Member 1 is
  // revived like member 2 and only goes without the pose.
  EXPECT_EQ(app.btl_chr_hp[1], 25);
  EXPECT_FALSE(posing(1));
  EXPECT_TRUE(posing(2));
}

TEST_F(StageTest, AnEliteHasAnOutlineAndAFallenEnemyDissolves) {
  Stage({19, 19}, 2);
  // Stopped time keeps the figures from moving, so the pictures differ only by the outline and
  // later by the dissolve.
  engine::SetTimeScale(0);
  DrawFrames();
  // The figure is loaded again because the elite flag takes effect at loading. Setting the state
  // time to 0 gives both pictures the same pose.
  const auto reload = [&] {
    LoadEnemy(0, 19);
    AnimatorIn(game, kEnemySlot)->SetStateTime(0);
  };
  reload();
  const engine::Image plain = Picture("plain");
  app.btl_chr_flg2[kFoe] |= chr_flg2::kGiantElite;
  reload();
  const engine::Image elite = Picture("elite");
  EXPECT_GT(Difference(plain, elite), 1500);
  // The second enemy wears the same model without the flag, so the outline must not reach it
  // through a shared material.
  EXPECT_EQ(game.obj_material[kEnemySlot + 1][0][0]->GetFloat("_LineAlpha"), 0);

  app.btl_chr_hp[kFoe] = 0;
  app.btl_chr_flg[kFoe] |= chr_flg::kKnockedOut;
  app.btldeathTime[kFoe] = 80;
  int frames = 0;
  // The control returns true while the enemy is still dissolving, so the 80 set as its death time
  // has to give exactly 80 rounds. The picture is taken halfway.
  while (BtlDeathAlphaCtrl(game)) {
    if (++frames == 40) {
      EXPECT_GT(Difference(elite, Picture("dissolving")), 5000);
    }
  }
  EXPECT_EQ(frames, 80);
  // The figure and its shadow are not released at the end, only moved to the layer that is not
  // shown.
  EXPECT_EQ(ModelIn(game, kEnemySlot)->layer, kHiddenLayer);
  EXPECT_EQ(ModelIn(game, model_slot::kFirstEnemyShadow)->layer, kHiddenLayer);
  EXPECT_FALSE(app.btl_chr_flg[kFoe] & chr_flg::kKnockedOut);
}

TEST_F(StageTest, AChestOpens) {
  Stage({0}, 5);
  app.btl_chr_hp[kFoe] = 0;
  app.isTakaraHihouMode = true;
  for (int chest = 0; chest < 2; ++chest) {
    // The square fought on decides the look of the chest: a boss gives 2 and a strong enemy 1,
    // which the pair checked below records in chest order.
    app.actionPieceID = chest == 0 ? square::kBoss : square::kStrongEnemy;
    BtlTakaraObjLoad(game, chest, 0);
    BtlTakaraTextureSet(game, chest);
    SetModelActive(game, model_slot::kFirstChest + chest, true);
    SetModelActive(game, model_slot::kFirstChestShadow + chest, true);
    M_postTranslate2(game, model_slot::kFirstChest + chest, -0.6f - 2.4f * chest, 0, 12.5f);
  }
  EXPECT_EQ(app.takaraTexColKeep, (std::array{2, 1}));
  DungeonObjResourceLoad(game, 52, 0);
  M_postTranslate2(game, model_slot::kLabyrinthMonster, -5.8f, 0, 10);
  const engine::Transform* lid = ObjBoneTransGet(game, model_slot::kFirstChest, "lid");
  DrawFrames();
  // The lid's own angle tells whether the chest is open: near 0 before the motion and beyond 60
  // degrees 40 frames into it.
  EXPECT_NEAR(lid->LocalEuler().z, 0, 1);
  BtlObjAnimationSet(game, model_slot::kFirstChest, "Tbox_Open");
  DrawFrames(40);
  Picture("chests");
  EXPECT_GT(lid->LocalEuler().z, 60);

  // Only the labyrinth, as it sets its chests out, forgets the looks they wear.
  BtlTakaraObjLoad(game, 1, 0);
  EXPECT_EQ(app.takaraTexColKeep, (std::array{2, 1}));
}

TEST_F(StageTest, AShadowIsLaidEvenUnderAFigureThatCouldNotBeRead) {
  constexpr int kUnmadeCharacter = 3;
  constexpr int kUnmadeMonster = 57;
  Stage({0});
  app.scr_hensu[var::kFormation + 1] = kUnmadeCharacter;
  BtlPlyObjLoad(game, 1, model_read::kFirstLoad);
  LoadEnemy(1, kUnmadeMonster);
  // These two assertions make sure that neither model could be read, as otherwise the shadows
  // below would prove nothing.
  ASSERT_FALSE(IsModelLoaded(game, kUnmadeCharacter));
  ASSERT_FALSE(IsModelLoaded(game, kEnemySlot + 1));
  // Party models and their shadows are found by character, not by place: character 3 stands in the
  // second place, yet its shadow lies 3 slots after the first. Enemies go by their place.
  EXPECT_TRUE(IsModelLoaded(game, model_slot::kFirstPartyShadow + kUnmadeCharacter));
  EXPECT_TRUE(IsModelLoaded(game, model_slot::kFirstEnemyShadow + 1));

  // A battle that keeps its models only binds them again, and makes no shadow.
  app.btl_retry_flg = 1;
  app.scr_hensu[var::kFormation + 2] = kUnmadeCharacter + 1;
  BtlPlyObjLoad(game, 2, model_read::kFirstLoad);
  EXPECT_FALSE(IsModelLoaded(game, model_slot::kFirstPartyShadow + kUnmadeCharacter + 1));
}

// At the highest quality the sun casts the figures' shadows onto the ground and no round shadow is
// laid; at the standard quality the round shadows come back and the sun casts none.
TEST_F(StageTest, AtTheHighestQualityTheFiguresCastRealShadows) {
  game.shadow_use_flg = 1;
  game.ply_speed = 0;  // so that only the shadows tell the two pictures apart
  app.sys_save[sys::kQuality] = quality::kHigh;
  Stage({0, 1, 2});
  EXPECT_FALSE(IsModelLoaded(game, model_slot::kFirstPartyShadow));
  EXPECT_FALSE(IsModelLoaded(game, model_slot::kFirstEnemyShadow));
  const engine::Image shaded = Picture("real_shadows");
  // The same scene without the sun's shadows serves as the measure of what they darken.
  app.d_light->casts_shadows = false;
  const engine::Image plain = Picture("no_real_shadows");

  int darker = 0, lighter = 0, darker_left = 0;
  for (int y = 0; y < shaded.height; ++y) {
    for (int x = 0; x < shaded.width; ++x) {
      // Only the lowest colour byte is compared, and a difference of up to 12 is ignored as noise.
      // Shadows can only darken, so not one pixel may turn out lighter.
      const int shade = shaded.RgbAt(x, y) & 0xFF, light = plain.RgbAt(x, y) & 0xFF;
      darker += shade + 12 < light;
      lighter += shade > light + 12;
      darker_left += shade + 12 < light && x < shaded.width / 2;
    }
  }
  EXPECT_GT(darker, shaded.width * shaded.height / 200);
  EXPECT_EQ(lighter, 0);
  EXPECT_GT(darker_left, darker / 5);  // the party's shadows as well as the enemies'

  app.d_light->casts_shadows = true;  // left over from a battle at the highest quality
  app.sys_save[sys::kQuality] = quality::kMiddle;
  Stage({0, 1, 2});
  EXPECT_TRUE(IsModelLoaded(game, model_slot::kFirstPartyShadow));
  EXPECT_TRUE(IsModelLoaded(game, model_slot::kFirstEnemyShadow));
  EXPECT_FALSE(app.d_light->casts_shadows);
}

TEST_F(StageTest, ATransformedMemberGetsItsOwnModelBackInWhicheverPlaceItStands) {
  Stage({0});
  std::swap(app.scr_hensu[var::kFormation], app.scr_hensu[var::kFormation + 2]);
  // The kept model belongs to slot 2, whose character now stands in the first place. Giving it
  // back by place would put it in slot 0.
  constexpr int kKeptSlot = model_slot::kFirstKeptPartyModel + 2;
  fbx_data_read(game, kKeptSlot, "chr/cha020");
  const engine::SceneObject* own = ModelIn(game, kKeptSlot);
  ASSERT_TRUE(own);
  ReleaseTransformedModels(game);
  // The same object has to come back, so the kept model is moved and not read a second time.
  EXPECT_EQ(ModelIn(game, 2), own);
  EXPECT_FALSE(IsModelLoaded(game, kKeptSlot));
}

TEST_F(StageTest, TheMapSlidesByASquareAndAPauseLosesNothing) {
  app.scr_hensu[var::kLabyrinthColumn] = 3;
  Stage({0, 1});
  DungeonMapStartPosSet(game);
  const float start = ModelPosition(game, kMap).x;
  BtlMapSlide(game, 40);
  // A move over 40 frames at speed 1 needs 41 checks, the last of which sets the exact end.
  for (int frame = 0; frame <= 40; ++frame) BtlObjPositionChgReqChk(game);
  const engine::Vec3 arrived = ModelPosition(game, kMap);
  EXPECT_FLOAT_EQ(arrived.x, start + kSquareLength);

  app.mnuFlg |= layer::kLabyrinth;
  SuspendObjDataRelease(game);
  // The second suspension finds the models already gone and must not replace what the first one
  // kept with that empty state.
  SuspendObjDataRelease(game);
  EXPECT_FALSE(IsModelLoaded(game, kMap));
  EXPECT_FALSE(IsModelLoaded(game, model_slot::kFirstEnemyShadow));
  ResumeObjDataReset(game);
  // One frame has to be drawn before the shadows lie under their figures again.
  DrawFrames();
  EXPECT_EQ(ModelPosition(game, kMap), arrived);
  for (int enemy = 0; enemy < 2; ++enemy) {
    EXPECT_NEAR(ModelPosition(game, model_slot::kFirstEnemyShadow + enemy).x,
                ModelPosition(game, kEnemySlot + enemy).x, 0.2);
  }
  // Only two enemies were staged, so resuming must not make a third shadow.
  EXPECT_FALSE(IsModelLoaded(game, model_slot::kFirstEnemyShadow + 2));
}

TEST_F(StageTest, AMapIsUsedAgainUntilTheFieldChanges) {
  app.scr_hensu[var::kMap] = 7;
  ASSERT_TRUE(BtlMapLoad(game, 0));
  EXPECT_EQ(game.keep_read_fbx_name[kMap].substr(game.keep_read_fbx_name[kMap].size() - 4), "06_0");
  engine::SceneObject* first = ModelIn(game, kMap);
  const size_t shown = first->Tree().size();
  for (int use = 0; use < 4; ++use) {
    ASSERT_TRUE(BtlMapLoad(game, 0));
    ASSERT_EQ(ModelIn(game, kMap), first);
    // The tree loses one object after the first load and then has to stay at that size. Reuse may
    // neither take away more nor pile anything up.
    EXPECT_EQ(first->Tree().size(), shown - 1);
  }

  app.scr_hensu[var::kMap] = 19;
  app.scr_hensu[var::kBattleBackground] = 500;
  // The first call after the change fails while the old map is in its slot. Once the marked models
  // are released, the same call succeeds.
  EXPECT_FALSE(BtlMapLoad(game, 0));
  deleteSceneObject(game, 0, release_mode::kAllMarked);
  EXPECT_TRUE(BtlMapLoad(game, 0));
  EXPECT_EQ(app.keep_btl_field, 0);
}

}  // namespace
}  // namespace cathedrion
