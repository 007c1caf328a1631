#include <tuple>

#include "battle/skills/outcomes.h"
#include "data/battle_tables.h"
#include "effects/effect_fixture.h"
#include "effects/effect_ids.h"
#include "effects/placement.h"
#include "effects/queues.h"
#include "effects/work_table.h"
#include "engine/graphics/camera.h"
#include "labyrinth/services/service_parts.h"

namespace cathedrion {
namespace {

using EffectRequests = EffectTest;

TEST_F(EffectRequests, AFullBufferRefusesAndIsClearedLater) {
  for (int slot = 0; slot < kEffectSlots; ++slot) ASSERT_EQ(Request(fx::kBlow), slot);
  EXPECT_EQ(Request(fx::kBlow), -1);
  EXPECT_EQ(game.req_efe_idx, kEffectSlots);
  efe_kill(game, 37);
  EXPECT_EQ(Request(kFirstUncountedEffect), 37);
  EXPECT_EQ(game.req_efe_idx, kEffectSlots);
  EfeAllClearChk(game);
  EXPECT_EQ(game.req_efe_idx, 0);
  EXPECT_EQ(Request(fx::kBlow), 0);
}

TEST_F(EffectRequests, AWaitInFramesHoldsTheSpawnAndADelayTheParticles) {
  Request(fx::kBlow, 3);
  Play(3);
  EXPECT_FALSE(CopyOf(fx::kBlow));
  EXPECT_TRUE(app.efe_req_wait_chk);
  Play();
  EXPECT_TRUE(CopyOf(fx::kBlow));

  Request(fx::kRevival, -200);
  Play(125);
  EXPECT_TRUE(CopyOf(fx::kRevival));
  EXPECT_EQ(game.req_efe_idx, 1);
  Play(60);
  EXPECT_EQ(game.req_efe_idx, 0);
  EXPECT_EQ(game.shared_data.effect_req_cnt, 0);
}

TEST_F(EffectRequests, TheCameraCullsNothingByOccludersWhileAnEffectIsCounted) {
  ASSERT_TRUE(game.gcamtblComp[1]);
  const engine::Camera& camera = *game.gcamtblComp[1];
  Play();
  EXPECT_TRUE(camera.occlusion_culling);
  effect_request2(game, fx::kHeal, 0, 0, 0, 0, 0, 1, {}, {}, 1, 0);
  Play();
  EXPECT_FALSE(camera.occlusion_culling);
  Play(60);
  ASSERT_EQ(game.req_efe_idx2, 0);
  Play();
  EXPECT_TRUE(camera.occlusion_culling);
}

TEST_F(EffectRequests, TheActionDoesNotWaitForASecondClassEffect) {
  app.battle_efe_idx = effect_request2(game, fx::kHeal, 0, 0, 0, 0, 0, 1, {}, {}, 1, 0);
  Play();
  EXPECT_EQ(app.battle_efe_idx, -1);
  EXPECT_EQ(game.shared_data.effect_req_cnt, 1);
  Play(60);
  EXPECT_EQ(game.req_efe_idx2, 0);
}

TEST_F(EffectRequests, AnEffectEndsUnderTheClassOfItsTemplate) {
  Request(fx::kPartyReflects);
  Play(60);
  EXPECT_EQ(game.req_efe_idx, 1) << "its requester raised the first counter, which stays up";
  EXPECT_EQ(game.req_efe_idx2, -1);
}

TEST_F(EffectRequests, AMissingTemplateLowersTheCounterThatWasRaised) {
  effect_request2(game, 2999, 0, 0, 0, 0, 0, 1, {}, {}, 1, 0);
  draw_req_effect(game);
  EXPECT_EQ(game.req_efe_idx, 0);
  EXPECT_EQ(game.req_efe_idx2, 0);
}

TEST_F(EffectRequests, LinkedEntriesAddUpWaitsAndSomePlayOnceInATurn) {
  auto table = std::make_shared<EffectWorkTable>();
  table->skills.resize(1);
  table->items.emplace_back().anime_link = {{417, 20}, {418, -10}, {-419, 0}};
  game.effect_work_table = table;

  EXPECT_EQ(Request(kFirstLinkedEffect + 1, 30, 1, 0), 1);
  EXPECT_EQ(game.efe_buff_data_mk_wait[0], -70);
  EXPECT_EQ(game.efe_buff_data_mk_wait[1], 10);
  EXPECT_EQ(Request(kFirstLinkedEffect + 1, 0, 1), 4);
  EXPECT_EQ(Request(kFirstLinkedEffect + 1, 0, 1), 6);
  EXPECT_EQ(Request(kFirstLinkedEffect + 2), -1);
  EXPECT_EQ(Request(-4020), 7);
  EXPECT_EQ(Request(4020), -1);
}

TEST_F(EffectRequests, AnEffectOnTheEnemiesSideIsTurnedRound) {
  Request(fx::kBlow, 0, 1);
  Request(fx::kRevival, 0, kPartySideSlots + 1);
  Play();
  EXPECT_GT(CopyOf(fx::kBlow)->transform().Forward().z, 0);
  EXPECT_LT(CopyOf(fx::kRevival)->transform().Forward().z, 0);
}

TEST_F(EffectRequests, CorrectionsReplaceThePosition) {
  using enum EffectHoseiType;
  const auto corrected = [&](EffectHoseiType type, int area) {
    EffectPoint point{1, 2, 3};
    pos_mov_efe_set(game, static_cast<int>(type) - 1, area, point);
    return point;
  };
  EXPECT_EQ(corrected(None, 0), (EffectPoint{1, 2, 3}));
  EXPECT_EQ(corrected(EHOSEI_WCENTER, -1), (EffectPoint{0, 0, 1050}));
  EXPECT_EQ(corrected(EHOSEI_CCENTER2, 6), (EffectPoint{-340, 0, 1150}));
  EXPECT_EQ(corrected(EHOSEI_TATE2, 3)[0],
            static_cast<int>(GDAT::btl_chr_pos_dat_sub[2].x * 100) - 35);
  EXPECT_EQ(corrected(EHOSEI_TATE, 9), corrected(EHOSEI_KIJYUN, 8));

  app.btl_chr_width[0] = 100;
  EXPECT_FLOAT_EQ(btl_chr_ippo_temae_get(game, {1, 5, 9}, 0).x, 2.025f);
  EXPECT_EQ(btl_chr_ippo_temae_get(game, {8, 5, 9}, 0), (engine::Vec3{7, 0, 9}));
}

TEST_F(EffectRequests, ThePoolKeepsTheFiveLoadedLast) {
  for (int efe_no = 10; efe_no <= 15; ++efe_no) PoolEffectSet(game, efe_no);
  EXPECT_EQ(app.poolEffectNo, (std::array{15, 14, 13, 12, 11}));
  EXPECT_EQ(PoolEffectIdxGet(game, 10), -1);
  EXPECT_EQ(RecycleEffectInit(game, fx::kTargetMarker), 7);
}

TEST_F(EffectRequests, TheFlatQueueWaitsSpawnsOnItsLayerAndFlies) {
  draw_2d_req(game, fx::kGainSparkle, 0, 320, 3000, 3, true, 1000, 320, 40, 0);
  for (int step = 0; step < 3; ++step) draw_2d_req_draw_sub(game, 3);
  EXPECT_FALSE(CopyOf(fx::kGainSparkle));
  draw_2d_req_draw_sub(game, 3);
  engine::SceneObject* copy = CopyOf(fx::kGainSparkle);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->layer, 3);
  EXPECT_TRUE(IsAt(copy, {0, 320, 3100}));
  Step(45);
  EXPECT_NEAR(copy->transform().Position().x, 886, 1);
}

// Emptying the queue frees every row and zeroes its counts; what a row's move was stays in it.
TEST_F(EffectRequests, EmptyingTheFlatQueueFreesItsRowsAndLeavesTheirMoves) {
  draw_2d_req(game, fx::kGainSparkle, 5, 6, 7, 8, false, 1000, 320, 40, 9);
  draw_2d_req(game, kFirstLinkedEffect, 0, 0, 0, 0, true);
  game.req_efe_idx2 = 2;
  draw_2d_req_init(game);

  const QueuedFlatEffect& row = app.draw_2d_req_efe_tbl[0];
  EXPECT_EQ(std::tuple(row.effect, row.x, row.y, row.depth, row.wait, row.mo_flg),
            std::tuple(kNoEffect, -1, -1, -1, 0, true));
  EXPECT_EQ(std::tuple(row.moveX, row.moveY, row.moveTime, row.moveWait),
            std::tuple(1000, 320, 40, 9));
  EXPECT_EQ(std::tuple(game.requestEfectCounter2D, game.req_efe_idx, game.req_efe_idx2),
            std::tuple(0, 0, 0));
  draw_2d_req_draw_sub(game, 3);
  EXPECT_FALSE(CopyOf(fx::kGainSparkle));
}

// A full queue drops a request without a word: the counts of the effects still playing stay, and a
// screen that waits for its effect does not count one that never came.
TEST_F(EffectRequests, AFullQueueDropsARequestAndLeavesTheCounts) {
  for (int row = 0; row < kQueuedEffects; ++row) {
    Draw2D(game, fx::kGainSparkle, 0, 0, 9);
    draw_3d_req(game, fx::kGainSparkle, -1, 0, 0, 0, 9, false);
  }
  game.req_efe_idx = game.req_efe_idx2 = 1;
  for (int effect : {fx::kVictory, fx::kGambleWon, fx::kPartyReflects, kFirstLinkedEffect + 2}) {
    EXPECT_FALSE(Draw2D(game, effect, 0, 0, 0));
    EXPECT_FALSE(draw_3d_req(game, effect, -1, 0, 0, 0, 0, false));
    EXPECT_EQ(std::pair(game.req_efe_idx, game.req_efe_idx2), std::pair(1, 1)) << effect;
  }
  PlayAwaitedEffect(game, fx::kVictory, 0, 0, 0);
  PlayScreenEffect(game, fx::kGambleWon);
  EXPECT_EQ(std::pair(game.req_efe_idx, game.req_efe_idx2), std::pair(1, 1));

  draw_2d_req_init(game);
  EXPECT_TRUE(Draw2D(game, kFirstLinkedEffect + 2, 0, 0, 30));
  draw_2d_req_draw(game);
  EXPECT_TRUE(CopyOf(419));
  EXPECT_EQ(game.req_efe_idx, 1);
}

}  // namespace
}  // namespace cathedrion
