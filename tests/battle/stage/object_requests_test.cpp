#include "battle/stage/object_requests.h"

#include "battle/flow/status/status_bits.h"
#include "battle/stage/stage_fixture.h"
#include "engine/graphics/renderer.h"

namespace cathedrion {
namespace {

float GreenOf(const gameSystem& game, int slot) {
  return game.obj_renderer[slot][0]->color.value_or(engine::kBlack).g;
}
float AlphaOf(const gameSystem& game, int slot) {
  return game.obj_renderer[slot][0]->color.value_or(engine::kBlack).a;
}

// A tint waits, moves by a quarter of the way a frame, and is kept only at its end.
TEST_F(StageTest, ATintWaitsThenMovesEvenlyAndIsKeptAtItsEnd) {
  Stage({0});
  app.btl_chr_color_req.fill({});
  app.btl_chr_col[kFoe] = {1, 1, 1};
  app.btl_chr_alpha[kFoe] = 100;
  BtlObjColorChangeReq(game, kFoe, 255, 0, 0, 4, 2);
  BtlObjColorChangeReqChk(game);
  BtlObjColorChangeReqChk(game);
  for (float green : {1.f, 0.75f, 0.5f, 0.25f}) {
    BtlObjColorChangeReqChk(game);
    EXPECT_NEAR(GreenOf(game, model_slot::kFirstEnemy), green, 1e-4);
    EXPECT_EQ(app.btl_chr_col[kFoe], (std::array<float, 3>{1, 1, 1}));
  }
  BtlObjColorChangeReqChk(game);
  EXPECT_NEAR(GreenOf(game, model_slot::kFirstEnemy), 0, 1e-4);
  EXPECT_EQ(app.btl_chr_col[kFoe], (std::array<float, 3>{1, 0, 0}));
  EXPECT_EQ(app.btl_chr_color_req[0].object, -1);
}

// A fade of a battler starts from its stored opacity; one of a kept model from its battler's,
// and fades it together with the shadow beside it.
TEST_F(StageTest, AFadeRunsFromTheStoredOpacity) {
  Stage({0});
  app.btl_chr_alpha_req.fill({});  // the fade-in of the battle's start
  app.btl_chr_alpha[kFoe] = 80;
  BtlObjAlphaChangeReq(game, kFoe, 40, 4, 0);
  for (float alpha : {0.8f, 0.7f, 0.6f, 0.5f, 0.4f}) {
    BtlObjAlphaChangeReqChk(game);
    EXPECT_NEAR(AlphaOf(game, model_slot::kFirstEnemy), alpha, 1e-4);
  }
  EXPECT_EQ(app.btl_chr_alpha[kFoe], 40);
  EXPECT_EQ(app.btl_chr_alpha_req[0].object, -1);

  constexpr int kKeptModel = model_slot::kFirstKeptPartyModel;
  constexpr int kBesideIt = kKeptModel + 6;
  fbx_data_read(game, kKeptModel, "chr/cha000");
  BtlObjDataPoolInit(game, kKeptModel);
  fbx_data_read(game, kBesideIt, "chr/S");
  BtlKageObjDataPoolInit(game, kBesideIt);
  ASSERT_TRUE(IsModelLoaded(game, kKeptModel) && IsModelLoaded(game, kBesideIt));
  app.btl_chr_alpha[0] = 100;
  app.btl_chr_col[0] = {1, 0.5f, 1};
  BtlObjAlphaChangeReq(game, 25, 0, 4, 0);
  for (float alpha : {1.f, 0.75f, 0.5f, 0.25f, 0.f}) {
    BtlObjAlphaChangeReqChk(game);
    EXPECT_NEAR(AlphaOf(game, kKeptModel), alpha, 1e-4);
    EXPECT_NEAR(AlphaOf(game, kBesideIt), alpha, 1e-4);
    EXPECT_NEAR(GreenOf(game, kKeptModel), 0.5f, 1e-4);
  }
  EXPECT_EQ(app.btl_chr_alpha[0], 100);

  app.btl_chr_alpha[0] = 20;
  BtlObjAlphaChangeReq(game, 25, 60, 2, 0);
  for (float alpha : {0.2f, 0.5f, 0.6f}) {
    BtlObjAlphaChangeReqChk(game);
    EXPECT_NEAR(AlphaOf(game, kKeptModel), alpha, 1e-4);
  }
}

// Between the battlers and the kept models, and past the last kept model, an index names nothing
// to fade: its request runs out its time and changes no figure and no stored opacity.
TEST_F(StageTest, AFadeOfAnIndexThatNamesNoFigureRunsOutAndTouchesNothing) {
  Stage({0});
  app.btl_chr_alpha_req.fill({});
  app.btl_chr_alpha[kFoe] = 80;
  BtlObjAlphaChangeReq(game, kFoe, 80, 1, 0);
  BtlObjAlphaChangeReqChk(game);
  BtlObjAlphaChangeReqChk(game);
  const auto alphas = app.btl_chr_alpha;
  for (const int object : {12, 24, 37, 40}) BtlObjAlphaChangeReq(game, object, 0, 2, 0);
  for (int frame = 0; frame < 3; ++frame) BtlObjAlphaChangeReqChk(game);
  EXPECT_NEAR(AlphaOf(game, model_slot::kFirstEnemy), 0.8f, 1e-4);
  EXPECT_EQ(app.btl_chr_alpha, alphas);
  for (const auto& row : app.btl_chr_alpha_req) EXPECT_EQ(row.object, -1);
}

TEST_F(StageTest, ARemovalWaitsItsTime) {
  Stage({0});
  app.btl_chr_flg2[kFoe] |= chr_flg2::kDoll;
  BtlObjDestroyReq(game, kFoe, 2, 1);
  for (int frame = 0; frame < 3; ++frame) {
    BtlObjDestroyReqChk(game);
    EXPECT_FALSE(game.cobj_data_del_flg[model_slot::kFirstEnemy]) << frame;
  }
  BtlObjDestroyReqChk(game);
  EXPECT_TRUE(game.cobj_data_del_flg[model_slot::kFirstEnemy]);
  EXPECT_FALSE(app.btl_chr_flg2[kFoe] & chr_flg2::kDoll);
  EXPECT_EQ(app.btl_chr_destroy_req[0].object, -1);
}

TEST_F(StageTest, AnObjectIsDrawnForSomeFramesInOneOfFourEntries) {
  Stage({0});
  ShortTimeDrawObjectReq(game, nullptr, 5);
  ShortTimeDrawObjectReq(game, nullptr, 5);
  EXPECT_EQ(app.isSTDrawObjLoad, (std::array<bool, 4>{}));
  engine::SceneObject* figure = ModelIn(game, model_slot::kFirstEnemy);
  for (int frames = 1; frames <= 5; ++frames) ShortTimeDrawObjectReq(game, figure, frames);
  EXPECT_EQ(app.isSTDrawObjLoad, (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(app.shortTimeDrawObjectValue, (std::array<int8_t, 4>{1, 2, 3, 4}));
  EXPECT_EQ(app.shortTimeDrawObject[3].get(), figure);
  EXPECT_EQ(app.shortTimeObjectTrans[0].size(), TransformsOf(*figure, true).size());
}

}  // namespace
}  // namespace cathedrion
