#include <gtest/gtest.h>

#include "battle/stage/camera_components.h"
#include "battle/stage/stage_fixture.h"
#include "data/option_tables.h"
#include "effects/components/shadow_followers.h"
#include "engine/graphics/renderer.h"
#include "engine/system/screen.h"
#include "menus/settings/options.h"
#include "shell/game_system.h"
#include "shell/vocabulary/save_values.h"

namespace cathedrion {
namespace {

// Models loaded for the last battle, when the quality changes in the options.
class QualityChange : public StageTest {
 protected:
  QualityChange() {
    app.sys_save[sys::kQuality] = quality::kLow;
    engine::SetQualityLevel(quality::kLow);
    Stage({0});
  }
};

// The party is dressed again, and its shadows let go of it before they are released.
TEST_F(QualityChange, ThePartyIsUndressedAndItsShadowsLetGoBeforeTheyGo) {
  const int shadow = model_slot::kFirstPartyShadow;
  ASSERT_TRUE(IsModelLoaded(game, 0));
  ASSERT_TRUE(IsModelLoaded(game, shadow));
  auto* follower = ModelIn(game, shadow)->Get<ObjStalkerKage>();
  ASSERT_NE(follower, nullptr);
  ASSERT_TRUE(follower->kageTrans);
  ASSERT_FALSE(game.obj_renderer[0].front()->materials.empty());

  game.qualitySettingValue = quality::kHigh;
  OnChangeQualitySetting(game);
  EXPECT_EQ(engine::QualityLevel(), quality::kHigh);
  EXPECT_TRUE(game.obj_renderer[0].front()->materials.empty());
  EXPECT_FALSE(follower->kageTrans);
  EXPECT_FALSE(follower->thisTrans);
  EXPECT_TRUE(game.cobj_data_del_flg[shadow]);
  EXPECT_TRUE(game.cobj_data_del_flg[model_slot::kBattleMap]);
  EXPECT_TRUE(game.res_unload_req_flg);

  DrawFrames();
  EXPECT_FALSE(IsModelLoaded(game, shadow));
  EXPECT_TRUE(IsModelLoaded(game, 0)) << "only its materials go";
  BtlPlyObjLoad(game, 0, model_read::kReload);
  EXPECT_FALSE(game.obj_renderer[0].front()->materials.empty());
  EXPECT_FALSE(IsModelLoaded(game, shadow)) << "the member casts a real shadow";
  game.shadow_use_flg = 0;  // as on a device that draws none
  BtlPlyObjLoad(game, 0, model_read::kReload);
  EXPECT_TRUE(IsModelLoaded(game, shadow)) << "a new round shadow";
}

}  // namespace
}  // namespace cathedrion
