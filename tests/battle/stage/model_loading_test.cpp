/*
 * Checks when a party model or its textures must be read again, which picture an item shows, how
 * an enemy's shadow and a kept party model are set back to their places, and which texture a
 * material's name stands for. The stage tests build a battle with Stage, overwrite a few saved or
 * live values, call the function under test and compare its result or the fields of the model. The
 * name test works on plain strings and needs no stage.
 */
#include "battle/stage/model_loading.h"
#include "battle/stage/model_materials.h"

#include "battle/stage/stage_fixture.h"
#include "battle/stage/table_values.h"
#include "data/enemy_layouts.h"
#include "data/item_tables.h"
#include "effects/components/shadow_followers.h"
#include "engine/stage/animator.h"

namespace cathedrion {
namespace {

// Whether the party's models are still the right ones after the quality or the armour changed.
TEST_F(StageTest, APartyModelIsReadAgainForAnotherTextureLevelOrAnotherArmour) {
  Stage({0});
  struct Case {
    bool low_textures;
    int quality;
    int character;
    int armour;
    int loaded_colour;
    bool model_reload;
    bool texture_reload;
  };
  // Both reloads are due when the low-texture flag disagrees with the quality being low; middle
  // and high count alike. A loaded colour that differs from the armour asks for the texture alone,
  // and armour -1 counts as colour 0: it agrees with loaded colour 0 and differs from 1.
  const Case cases[] = {
      {false, quality::kMiddle, 0, 0, 0, false, false},
      {false, quality::kHigh, 1, -1, 0, false, false},
      {true, quality::kMiddle, 0, 0, 0, true, true},
      {true, quality::kLow, 0, 0, 0, false, false},
      {false, quality::kLow, 2, 0, 0, true, true},
      {false, quality::kMiddle, 0, 0, 1, false, true},
      {false, quality::kMiddle, 0, -1, 1, false, true},
      {false, quality::kMiddle, 5, 0, 0, true, false},  // not in the formation
  };
  for (const Case& c : cases) {
    app.isBtlChrTextureLow = c.low_textures;
    app.sys_save[sys::kQuality] = static_cast<int8_t>(c.quality);
    app.scr_hensu[var::kArmour + c.character] = static_cast<int16_t>(c.armour);
    app.btl_ply_tex_col[c.character] = static_cast<int8_t>(c.loaded_colour);
    EXPECT_EQ(IsModelReload(game, c.character), c.model_reload)
        << c.low_textures << c.quality << " " << c.character;
    EXPECT_EQ(IsTextuerReload(game, c.character), c.texture_reload)
        << c.low_textures << c.quality << " " << c.character << " " << c.loaded_colour;
  }
}

TEST_F(StageTest, EveryWeaponAndEveryItemShowsTheOnePicture) {
  Stage({0});
  for (int item : {-1, 0, 3, 9998}) {
    for (int kind = 0; kind < 7; ++kind) {
      // The formation gives the character at place 1, and the table gives the start of the cells
      // for this kind of equipment, so the item lands in the cell of the member asked about below.
      app.scr_hensu[GDAT::soubi_idx_tbl[kind] + app.scr_hensu[var::kFormation + 1]] =
          static_cast<int16_t>(item);
      EXPECT_EQ(BtlChrWeaponImgIdxGet(game, 1, kind), 0) << item << " " << kind;
    }
    EXPECT_EQ(BtlChrFastWeaponIdxGet(game, 1), 0) << item;
  }
  for (int picture : {0, 17, 57}) EXPECT_EQ(BtlEmyChangeTextureGet(picture), picture);
  for (int item : {-1, 0, 40}) EXPECT_EQ(tex_fbx_chg_soubi_chk(item), 0);
}

TEST_F(StageTest, AnEnemyShadowTakesItsOffsetAndSizeFromTheLayoutAgain) {
  Stage({0, 3});
  const int slot = model_slot::kFirstEnemyShadow + 1;
  engine::SceneObject* shadow = ModelIn(game, slot);
  ASSERT_TRUE(shadow);
  auto* stalker = shadow->Get<BoneStalkerXZ>();
  ASSERT_TRUE(stalker);
  // Nine here and seven below are deliberately wrong, so the values compared later can come only
  // from the update.
  stalker->ofsx = stalker->ofsz = 9;
  game.obj_transform[slot]->local_scale = {7, 7, 7};
  app.btl_chr_img_no[kFoe + 1] = 5;
  UpdateEnemyShadowOffset(game, kFoe + 1);
  const auto& layout = BattleEnemyTable::Get().tbl[5];
  EXPECT_FLOAT_EQ(stalker->ofsx, layout.shadow_x());
  EXPECT_FLOAT_EQ(stalker->ofsz, layout.shadow_y());
  EXPECT_FLOAT_EQ(game.obj_transform[slot]->local_scale.x, layout.shadow_w());
  EXPECT_FLOAT_EQ(game.obj_transform[slot]->local_scale.y, layout.shadow_h());
  // The layout gives a width and a height; the third scale is expected to go from 7 back to 1.
  EXPECT_FLOAT_EQ(game.obj_transform[slot]->local_scale.z, 1);
}

// A retried battle keeps the party's models and only binds them again.
TEST_F(StageTest, AKeptPartyModelIsBoundAgainAndFacesItsPlace) {
  Stage({0});
  const int character = app.scr_hensu[var::kFormation + 1];
  engine::Animator* animator = AnimatorIn(game, character);
  ASSERT_TRUE(animator);
  animator->speed = 0.25f;
  game.obj_transform[character]->SetLocalEuler({10, 20, 30});
  game.obj_transform[character]->local_scale = {1, 1, 1};
  app.btl_chr_alpha_now[1] = 0.5f;
  // The retry flag outweighs the reload asked for below: the same animator must still be in the
  // slot afterwards. It is lowered again right after the call.
  app.btl_retry_flg = 1;
  game.ply_speed = 2;
  BtlPlyObjLoad(game, 1, model_read::kReload);
  app.btl_retry_flg = 0;
  EXPECT_EQ(AnimatorIn(game, character), animator);
  EXPECT_FLOAT_EQ(animator->speed, 2);
  const engine::Vec3 angles = AnglesOfPlace(app.btl_chr_pos_dat[1]);
  const engine::Vec3 now = game.obj_transform[character]->Euler();
  // Different Euler angles can describe one rotation, so the directions faced are compared, not
  // the angles. A roll about that direction would not show.
  EXPECT_NEAR(engine::Distance(engine::FromEuler(angles) * engine::Vec3{0, 0, 1},
                               engine::FromEuler(now) * engine::Vec3{0, 0, 1}),
              0, 1e-3);
  EXPECT_FLOAT_EQ(game.obj_transform[character]->local_scale.x, 4);
  EXPECT_FLOAT_EQ(game.obj_transform[character]->local_scale.y, 4);
  EXPECT_FLOAT_EQ(app.btl_chr_alpha_now[1], 1);
}

// "CHA_02 (Instance)" is cut at its blank to "CHA_02" and gives 102. "cha_02(Instance)" has no
// blank, so the whole of it is looked up and gives -1, as does a name that starts with a blank.
TEST(MaterialNames, AMaterialTakesTheTextureOfItsNameUpToTheFirstBlankInAnyCase) {
  for (const auto& [name, texture] : {std::pair<std::string_view, int>{"cha_00", 100},
                                      {"cha_01", 101},
                                      {"CHA_02 (Instance)", 102},
                                      {"Cha_03 x", 103},
                                      {"cha_02(Instance)", -1},
                                      {" cha_01", -1},
                                      {"cha_0", -1},
                                      {"cha_04", -1},
                                      {"", -1}}) {
    EXPECT_EQ(tex_name_to_no(name), texture) << name;
  }
}

}  // namespace
}  // namespace cathedrion
