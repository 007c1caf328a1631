/*
 * Checks the operations on loaded model slots: switching shadows, hanging one model on a bone of
 * another, hiding the party and releasing a template or texture. Each test stages a battle, acts
 * on a slot by its number and reads the slot's tables in the game back. Calls on an empty slot,
 * with an unknown bone or with an unknown release mode are mixed in and must leave things as they
 * were.
 */
#include "battle/stage/model_slots.h"

#include "battle/stage/stage_fixture.h"
#include "engine/graphics/renderer.h"

namespace cathedrion {
namespace {

constexpr int kFigure = model_slot::kFirstEnemy;

TEST_F(StageTest, AModelsRealShadowsAreSwitchedBothWays) {
  Stage({0});
  // With no renderers the loop below would pass without checking anything.
  ASSERT_FALSE(game.obj_renderer[kFigure].empty());
  // Starting and ending with on covers the change in both directions, whatever the loaded model
  // began with.
  for (bool on : {true, false, true}) {
    if (on) {
      BtlObjKageOn(game, kFigure);
    } else {
      BtlObjKageOff(game, kFigure);
    }
    for (const auto& renderer : game.obj_renderer[kFigure]) {
      EXPECT_EQ(renderer->casts_shadows, on);
      EXPECT_EQ(renderer->receives_shadows, on);
    }
  }
  BtlObjKageOn(game, model_slot::kLabyrinthMonster);  // an empty slot
}

TEST_F(StageTest, AModelHangsOnANamedBoneOfAnother) {
  Stage({0, 1});
  engine::Transform* bone = ObjBoneTransGet(game, kFigure, "center");
  ASSERT_TRUE(bone);
  engine::Transform& held = ModelIn(game, kFigure + 1)->transform();
  obj_parent_set(game, kFigure, kFigure + 1, "no such bone");
  EXPECT_NE(held.parent(), bone);
  obj_parent_set(game, model_slot::kLabyrinthMonster, kFigure + 1, "center");
  EXPECT_NE(held.parent(), bone);

  // A position and scale other than the defaults show that hanging the model resets both, so that
  // it sits exactly on the bone.
  held.local_position = {1, 2, 3};
  held.local_scale = {2, 2, 2};
  obj_parent_set(game, kFigure, kFigure + 1, "center");
  EXPECT_EQ(held.parent(), bone);
  EXPECT_EQ(held.local_position, (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(held.local_scale, (engine::Vec3{1, 1, 1}));
}

TEST_F(StageTest, ThePartysModelsAreHiddenTogether) {
  Stage({0});
  BtlPlyObjLayerAllOff(game);
  for (int slot = 0; slot < kPartySideSlots; ++slot) {
    if (!IsModelLoaded(game, slot)) continue;
    EXPECT_EQ(ModelIn(game, slot)->layer, kHiddenLayer) << slot;
    for (const auto& part : game.obj_all_transform[slot])
      EXPECT_EQ(part->object().layer, kHiddenLayer) << slot;
  }
  // The enemy's model lies outside the party's slots and must stay visible.
  EXPECT_NE(ModelIn(game, kFigure)->layer, kHiddenLayer);
}

// A template or a texture let go of at once; the instance stays, and other modes do nothing.
TEST_F(StageTest, ATemplateOrATextureIsReleasedAtOnce) {
  Stage({0});
  constexpr int kTexture = kFirstEnemyTexture;
  ASSERT_TRUE(game.isTexLoadSuccess[kTexture]);
  game.res_unload_req_flg = false;
  // Mode 7 is neither a template nor a texture release, so the slot stays loaded and no unload is
  // requested.
  deleteSceneObject(game, kTexture, 7);
  EXPECT_TRUE(game.isTexLoadSuccess[kTexture]);
  EXPECT_FALSE(game.res_unload_req_flg);

  // A deletion already marked must be cleared by the direct release, or the mark would outlive
  // what it was set for.
  game.cobj_tex_del_flg[kTexture] = true;
  deleteSceneObject(game, kTexture, release_mode::kTexture);
  EXPECT_FALSE(game.isTexLoadSuccess[kTexture]);
  EXPECT_FALSE(game.tex_tbl[kTexture]);
  EXPECT_FALSE(game.cobj_tex_del_flg[kTexture]);
  EXPECT_EQ(game.keep_read_tex_name[kTexture], "");
  EXPECT_TRUE(game.res_unload_req_flg);

  game.res_unload_req_flg = false;
  // The slot is already empty, so a second release has nothing to free and must not request
  // another unload.
  deleteSceneObject(game, kTexture, release_mode::kTexture);
  EXPECT_FALSE(game.res_unload_req_flg);

  ASSERT_TRUE(game.isGobj3dLoad[kFigure]);
  game.cobj_data_del_flg[kFigure] = true;
  deleteSceneObject(game, kFigure, release_mode::kTemplate);
  EXPECT_FALSE(game.isGobj3dLoad[kFigure]);
  EXPECT_FALSE(game.gobj3d_tbl[kFigure]);
  EXPECT_EQ(game.keep_read_fbx_name[kFigure], " ");
  EXPECT_EQ(game.cobj_ply_motion_name[kFigure], "");
  EXPECT_FALSE(game.cobj_data_del_flg[kFigure]);
  EXPECT_TRUE(IsModelLoaded(game, kFigure));
  EXPECT_TRUE(game.res_unload_req_flg);
}

}  // namespace
}  // namespace cathedrion
