#include <functional>

#include "battle/flow/presentation.h"
#include "battle/stage/stage_fixture.h"
#include "data/card_tables.h"
#include "effects/effect_fixture.h"
#include "effects/effect_ids.h"
#include "effects/image_effects.h"
#include "effects/queues.h"
#include "effects/work_table.h"
#include "engine/system/clock.h"

namespace cathedrion {
namespace {

using EffectTemplates = EffectTest;

TEST_F(EffectTemplates, EachBringsItsOwnCounterBackAndGoes) {
  constexpr int kLongest = 5 * 60;
  int played = 0;
  for (int efe_no = 0; efe_no < std::ssize(EffectWorkTable::Effects(game)); ++efe_no) {
    if (!engine::LoadTemplate(EffectTemplateName(efe_no), engine::Need::kOptional)) continue;
    SCOPED_TRACE(efe_no);
    ++played;
    // With both counters raised, an end of the wrong class would show.
    game.req_efe_idx = game.req_efe_idx2 = 1;
    const engine::Handle copy = SpawnLastingEffect(game, efe_no, {});
    const EffectClass effect_class = EffectWorkOf(game, efe_no).effect_class;
    if (effect_class == EffectClass::kUncounted) LoopEfeEnd(copy);
    for (int frame = 0; copy && frame < kLongest; ++frame) Step();
    ASSERT_FALSE(copy);
    EXPECT_EQ(game.req_efe_idx, effect_class != EffectClass::kFirst);
    EXPECT_EQ(game.req_efe_idx2, effect_class != EffectClass::kSecond);
  }
  EXPECT_GT(played, 150);
  EXPECT_EQ(engine_->missing_assets(), std::set<std::string>{});
}

TEST_F(EffectTemplates, EveryCardHasALookThatTheBattleWaitsFor) {
  ASSERT_EQ(std::ssize(EffectWorkTable::Skills(game)), card_id::kCount);
  for (const SkillWorkData& skill : EffectWorkTable::Skills(game)) {
    const int efe_no = skill.randomFlag ? skill.randomEfeID : skill.anime_link.at(0).efeID;
    EXPECT_TRUE(engine::LoadTemplate(EffectTemplateName(efe_no)));
    EXPECT_EQ(EffectWorkOf(game, efe_no).effect_class, EffectClass::kFirst);
  }
}

class EffectPictures : public StageTest {
 protected:
  static constexpr int kPlainlyVisible = 500;  // pixels

  EffectPictures() {
    Stage({0, 5, 12});
    app.battle_flg = true;
    BtlChrCenterBoneTransformIdxSet(game, -1);
    DrawFrames(2);
  }
};

TEST_F(EffectPictures, EachCameraEffectChangesThePicture) {
  const std::vector<std::pair<std::string, std::function<void()>>> effects = {
      {"bloom",
       [&] {
         StartBloom(game, std::array{1, 300, 0});
       }},
      {"vignette",
       [&] {
         StartVignette(game, std::array{1, 60, 0});
       }},
      {"twirl",
       [&] {
         StartTwirl(game, std::array{1, 120, 0});
       }},
      {"vortex",
       [&] {
         StartVortex(game, std::array{1, 180, 0});
       }},
      {"sepia", [&] { StartSepiaTone(game, std::array{1}); }},
      {"inversion", [&] { StartInvertColor(game, std::array{1}); }},
      {"white_fog", [&] { FadeInWhiteFog(game, 0, 0.7f); }},
      {"wave_fog", [&] { EnableWaveFog(game, 0xff0000, 0.5f, 0, 0); }},
      {"fade", [&] { StartShaderFade(game, true, 0); }}};
  // The figures stand still, so that only the effect can make a difference.
  engine::SetTimeScale(0);
  for (const auto& [name, start] : effects) {
    ResetVortex(game);
    const engine::Image plain = Picture("plain");
    start();
    DrawImageEffects(game);
    EXPECT_GT(Difference(plain, Picture(name)), kPlainlyVisible) << name;
  }
}

TEST_F(EffectPictures, AHitShowsOnItsTarget) {
  PlayEffectOn(game, fx::kHeavyHit, kFoe);
  game.cam_layer = 1;
  draw_req_effect(game);
  DrawFrames(5);
  engine::SetTimeScale(0);
  const engine::Image hit = Picture("hit");
  engine::SceneObject* copy = engine::FindObject(EffectObjectName(fx::kHeavyHit));
  EXPECT_GT(copy->transform().Position().y, 0.2f);
  copy->SetActive(false);
  EXPECT_GT(Difference(hit, Picture("no_hit")), kPlainlyVisible);
}

}  // namespace
}  // namespace cathedrion
