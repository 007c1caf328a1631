/*
 * Checks the less travelled branches of the battle stage: a transformed member turning back, a
 * retried battle, materials with a filter, battlers without a model, tap areas, the closing camera
 * and the party's run-in. Each stage test builds a battle, puts values in place that the call must
 * overwrite or leave alone, and reads the game's tables afterwards. Many of the calls are made on
 * purpose with nothing to act on, such as an empty slot, and have to return without harm.
 * Per-frame work such as deletion or movement is seen only after frames are drawn or its check is
 * called.
 */
#include "battle/stage/animation_requests.h"
#include "battle/stage/dissolve.h"
#include "battle/stage/effect_requests.h"
#include "battle/stage/model_materials.h"
#include "battle/stage/object_requests.h"
#include "battle/stage/stage_fixture.h"
#include "battle/stage/suspend.h"
#include "data/battle_tables.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/stage/animator.h"
#include "shell/party/parameters.h"

namespace cathedrion {
namespace {

TEST_F(StageTest, ATransformedMembersOwnModelTakesItsSlotButKeepsItsMaterials) {
  Stage({0});
  constexpr int kPlace = 1;
  const int character = app.scr_hensu[var::kFormation + kPlace];
  // A member's own model waits in a second range of slots, offset by the character's number.
  const int kept = model_slot::kFirstKeptPartyModel + character;
  fbx_data_read(game, kept, "chr/cha000");
  BtlObjDataPoolInit(game, kept);
  engine::SceneObject* own = ModelIn(game, kept);
  ASSERT_TRUE(own);
  // Put aside switched off, so that its being active later shows the release turned it on.
  own->SetActive(false);
  const engine::Animator* own_animator = AnimatorIn(game, kept);
  // Noted before the swap: these belong to the character's slot and must survive it, while model,
  // animator and transform are replaced.
  const auto materials = game.obj_material[character];
  const engine::Color colour = game.obj_color[character];
  // A stale index that must give way to the place of the bone in the model now in the slot.
  app.btl74CenterBoneTransformIdx[kPlace] = 99;
  AjinkaRelease(game, kPlace);
  EXPECT_EQ(ModelIn(game, character), own);
  EXPECT_TRUE(own->active());
  EXPECT_EQ(AnimatorIn(game, character), own_animator);
  EXPECT_EQ(game.obj_transform[character].get(), &own->transform());
  EXPECT_EQ(game.obj_material[character], materials);
  EXPECT_EQ(game.obj_color[character], colour);
  EXPECT_FALSE(IsModelLoaded(game, kept));
  EXPECT_TRUE(own);  // forgotten, not destroyed
  EXPECT_EQ(app.btl74CenterBoneTransformIdx[kPlace], BoneIndexOf(game, character, "center"));

  // With nothing kept aside only the centre bone is looked up again.
  app.btl74CenterBoneTransformIdx[kPlace] = 99;
  AjinkaRelease(game, kPlace);
  EXPECT_EQ(ModelIn(game, character), own);
  EXPECT_EQ(app.btl74CenterBoneTransformIdx[kPlace], BoneIndexOf(game, character, "center"));
}

TEST_F(StageTest, ARetriedBattleTurnsThePartyBackToItsPlaces) {
  Stage({0});
  for (int place = 0; place < app.btl_ply_max; ++place) {
    app.btl_chr_pos_dat[place][3] = 0;
    // Gives every place a different angle, 30 for the first, 60 for the second and so on, so a
    // mix-up of places would show.
    app.btl_chr_pos_dat[place][4] = 30.f * (place + 1);
    app.btl_chr_pos_dat[place][5] = 0;
  }
  const int slot = Btl74IdxGet(game, 1);
  game.obj_transform[slot]->SetLocalEuler({0, 5, 0});
  game.ply_speed = 2;
  // With no flag raised, the angle of 5 set above must stay.
  BtlPlyObjResumeReset(game);  // neither retry nor next battle: nothing changes
  EXPECT_NEAR(game.obj_transform[slot]->LocalEuler().y, 5, 1e-3);

  app.btl_retry_flg = 1;
  BtlPlyObjResumeReset(game);
  for (int place = 0; place < app.btl_ply_max; ++place) {
    const int model = Btl74IdxGet(game, place);
    // A place may have no model, and then there is no transform or animator to compare.
    if (!IsModelLoaded(game, model)) continue;
    EXPECT_NEAR(game.obj_transform[model]->LocalEuler().y, 30.f * (place + 1), 1e-3) << place;
    EXPECT_FLOAT_EQ(AnimatorIn(game, model)->speed, 2) << place;
  }
}

TEST_F(StageTest, NothingOnTheSquareEndsItsDissolveAtOnce) {
  // Both times are set above zero so that their being cleared can be seen.
  app.housyuuDeathTimeWait = 10;
  app.housyuuDeathTime = 70;
  DungeonObjDeleteOnly(game);
  EXPECT_EQ(app.housyuuDeathTimeWait, 0);
  EXPECT_EQ(app.housyuuDeathTime, 0);
  ObjLayerDisable(game, model_slot::kLabyrinthMonster);  // an empty slot is left alone
  EXPECT_FALSE(IsModelLoaded(game, model_slot::kLabyrinthMonster));
}

TEST(ModelMaterialTest, NamesFiltersAndRowsOfTextureSlots) {
  struct Case {
    std::string_view name;
    int slot;
  };
  // The name up to the blank has to match in full: "cha_001" begins like "cha_00" and still gives
  // -1.
  for (const Case& c : {Case{"cha_00", 100}, Case{"cha_01 (Instance)", 101}, Case{"CHA_02", 102},
                        Case{"Cha_03 x", 103}, Case{"cha_04", -1}, Case{"", -1},
                        Case{" cha_00", -1}, Case{"cha_001", -1}}) {
    EXPECT_EQ(tex_name_to_no(c.name), c.slot) << c.name;
  }
  const std::vector<int> only = {113, 115};
  // An empty list means no filter, so any slot passes; a list with entries lets through only those
  // it holds.
  EXPECT_TRUE(SetTexIdxChk({}, 112));
  EXPECT_TRUE(SetTexIdxChk(only, 115));
  EXPECT_FALSE(SetTexIdxChk(only, 112));
  for (int slot = 0; slot < kModelSlots; ++slot) EXPECT_EQ(multiMaterialTexObjChk(slot), -1);
}

TEST_F(StageTest, AFilteredMaterialCallTexturesOnlyTheAllowedSlots) {
  Stage({0});
  const int slot = model_slot::kFirstEnemy;
  ASSERT_TRUE(game.isTexLoadSuccess[kFirstEnemyTexture]);
  // Read from the renderer anew on each call, because the calls below change what the material
  // holds.
  const auto main_texture = [&] { return game.obj_renderer[slot][0]->materials[0]->main_texture; };
  const std::vector<int> other = {kFirstEnemyTexture + 1};
  const std::vector<int> own = {kFirstEnemyTexture};
  // The filter names the neighbouring slot, so the call must leave the material without a texture.
  set_material(game, slot, kFirstEnemyTexture, 0, 0, -1, other);
  EXPECT_FALSE(main_texture());
  set_material(game, slot, kFirstEnemyTexture, 0, 0, -1, own);
  EXPECT_TRUE(main_texture());
  material_del_tex(game, slot, true);
  EXPECT_FALSE(main_texture());
  material_del_tex(game, model_slot::kBattleMap + 0, false);  // no crash on any slot
  set_material(game, model_slot::kFirstEnemy + 5, kFirstEnemyTexture, 0, 0, -1, {});  // empty

  // A negative index names no slot, and the slot used next holds no texture; neither call may mark
  // a deletion.
  deleteTexRec(game, -1);
  deleteTexRec(game, kFirstEnemyTexture + 5);  // holds nothing
  EXPECT_FALSE(game.cobj_tex_del_flg[kFirstEnemyTexture + 5]);
  // The texture was taken off above and has to be put back, or the material would have nothing to
  // keep when its slot goes.
  set_material(game, slot, kFirstEnemyTexture, 0, 0, -1, {});
  // This only marks the slot for deletion; the slot is emptied while the frames below are drawn.
  deleteTexRec(game, kFirstEnemyTexture);
  EXPECT_TRUE(game.cobj_tex_del_flg[kFirstEnemyTexture]);
  DrawFrames();  // the slot goes, the material keeps its texture
  EXPECT_FALSE(game.isTexLoadSuccess[kFirstEnemyTexture]);
  ASSERT_TRUE(main_texture());
  EXPECT_GT(main_texture()->width(), 0);
}

TEST_F(StageTest, ABattlerWithoutAModelStandsAtItsFallbackPoint) {
  Stage({0});
  const int enemy = kFoe + 2;  // no model
  ASSERT_FALSE(IsModelLoaded(game, Btl74IdxGet(game, enemy)));
  struct Case {
    int battler;
    int area;
    GDAT::ScreenFraction point;
  };
  // Areas from 6 on select a point of the table by area - 6, so 10 gives point 4. Area -1 has no
  // point and falls back to 0, 0, which is the lower left corner of the screen.
  for (const Case& c : {Case{enemy, 6 + 4, GDAT::cpos_tbl[4]}, Case{enemy, -1, {0, 0}},
                        Case{enemy, 6 + 3, GDAT::cpos_tbl[3]}}) {
    app.btl_chr_area[c.battler] = static_cast<int16_t>(c.area);
    // An odd height shows that the half is rounded down: 101 / 2 is 50, and the centre is expected
    // 50 above the feet.
    app.btl_chr_height[c.battler] = 101;
    app.btl_chr_keep_pos[c.battler] = {1, 2, 3};
    btl_chr_2d_pos_set(game, c.battler, Btl74IdxGet(game, c.battler));
    const int x = static_cast<int>(c.point.x * game.screen_width);
    // The points measure upwards from the bottom, while screen rows count from the top: 0.25 on a
    // screen 640 high gives row 480.
    const int y = static_cast<int>((1 - c.point.y) * game.screen_height);
    EXPECT_EQ(app.btl_chr_down_x[c.battler], x) << c.area;
    EXPECT_EQ(app.btl_chr_down_y[c.battler], y) << c.area;
    EXPECT_EQ(app.btl_chr_cen_x[c.battler], x);
    EXPECT_EQ(app.btl_chr_cen_xd[c.battler], x);
    EXPECT_EQ(app.btl_chr_cen_y[c.battler], y - 50);
    EXPECT_EQ(app.btl_chr_keep_pos[c.battler], (engine::Vec3{0, 0, 0}));
  }
  // Outside a battle an index takes its own point.
  app.battle_flg = false;
  constexpr int kEmptySlot = 17;
  btl_chr_2d_pos_set(game, 4, kEmptySlot);
  EXPECT_EQ(app.btl_chr_down_x[4], static_cast<int>(GDAT::cpos_tbl[4].x * game.screen_width));
}

TEST_F(StageTest, OnlyLivingEnemiesWithACentreBoneCanBeTapped) {
  Stage({0, 0, 0});
  DrawFrames();
  game.gcamComp = game.gcamtblComp[1];
  for (int enemy = kFoe; enemy < kFoe + 3; ++enemy) app.btl_chr_hp_write[enemy] = 5;
  SetTapNearEmyArea(game);
  ASSERT_EQ(app.btlEmyTapAreaDataMax, 3);
  // Each enemy now fails for a different reason: no health left, no centre bone, and a bone index
  // one past the last transform.
  app.btl_chr_hp_write[kFoe] = 0;
  app.btl74CenterBoneTransformIdx[kFoe + 1] = -1;
  app.btl74CenterBoneTransformIdx[kFoe + 2] =
      static_cast<int16_t>(game.obj_all_transform[Btl74IdxGet(game, kFoe + 2)].size());
  SetTapNearEmyArea(game);
  // The count starts afresh with each call, so the three areas found before do not linger.
  EXPECT_EQ(app.btlEmyTapAreaDataMax, 0);
}

TEST_F(StageTest, TheEndOfABattleTakesOnlyTheCountedMembersOffTheCamera) {
  Stage({0});
  const auto shown = [&](int slot) { return ModelIn(game, slot)->layer != kHiddenLayer; };
  // With a limit of 2, mode 0 hides places 0 and 1 and leaves place 2 in view; mode 1 then hides
  // place 2 as well.
  app.sys_save[sys::kBattleCameraLimit] = 2;
  Btl74VisibleCamera(game, 0);
  EXPECT_FALSE(shown(Btl74IdxGet(game, 0)));
  EXPECT_FALSE(shown(Btl74IdxGet(game, 1)));
  EXPECT_TRUE(shown(Btl74IdxGet(game, 2)));
  Btl74VisibleCamera(game, 1);
  EXPECT_FALSE(shown(Btl74IdxGet(game, 2)));
}

TEST_F(StageTest, ABadlyHurtMemberDroopsAndAMiddleRowIsTheBackInASmallParty) {
  Stage({0});
  const int character = app.scr_hensu[var::kFormation];
  FormParty({{.hp = 100}, {}, {}});
  ASSERT_EQ(chr_para_get(game, character, party_parameter::kMaxHp), 100);
  // Drooping starts below a fifth of the greatest health: with 100, a member at 19 droops and one
  // at 20 does not.
  for (const auto& [hp, droops] : {std::pair{19, true}, std::pair{20, false}}) {
    app.scr_hensu[var::kHpLow + character] = hp;
    ASSERT_EQ(chr_para_get(game, character, party_parameter::kHp), hp);
    engine::Animator* animator = AnimatorIn(game, Btl74IdxGet(game, 0));
    // Cleared before each check so that the first row's result cannot carry over into the second.
    animator->SetBool("Dying", false);
    DungeonChrStatusMotionChk(game, 0);
    EXPECT_EQ(animator->GetBool("Dying"), droops) << hp;
  }
  // With two members a saved middle row of 1 is read as the back row, 2; with three it stays 1.
  // Front and back rows are returned as saved, even in a party of one or two.
  for (const auto& [members, saved, row] :
       {std::tuple{2, 1, 2}, std::tuple{3, 1, 1}, std::tuple{2, 0, 0}, std::tuple{1, 2, 2}}) {
    app.player_max = members;
    app.scr_hensu[var::kFormationRow + 4] = saved;
    EXPECT_EQ(GetBtlChrPos(game, 4), row) << members << saved;
  }
  M_postTranslate2(game, model_slot::kFirstEnemy + 5, 1, 2, 3);  // an empty slot is left alone
}

TEST_F(StageTest, ThePartyRunsInFromSevenSquaresBeside) {
  Stage({0});
  app.battle_flg = false;
  app.player_max = 3;
  const int slot = Btl74IdxGet(game, 0);
  // Taken before the run begins, because starting it moves the model 7 along x at once.
  const engine::Vec3 home = ModelPosition(game, slot);
  DungeonChrRun(game, 30, 0, 0);
  EXPECT_FLOAT_EQ(ModelPosition(game, slot).x, home.x + 7);
  EXPECT_TRUE(AnimatorIn(game, slot)->GetBool("Start"));
  // One check more than the 30 frames asked for, by which time the model must be home again.
  for (int frame = 0; frame < 31; ++frame) BtlObjPositionChgReqChk(game);
  EXPECT_NEAR(ModelPosition(game, slot).x, home.x, 1e-3);
}

}  // namespace
}  // namespace cathedrion
