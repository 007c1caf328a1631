/*
 * Follows effect requests from the moment they are queued until their objects are gone and their
 * counts are back down. Battle requests take slots in a fixed buffer, while flat and 3D requests
 * wait in row queues that the draw calls empty. Two counters, req_efe_idx and req_efe_idx2, keep
 * two classes of effect apart, and other code reads them to decide whether to wait, cull or clear.
 * Many tests therefore check the counters as closely as the spawned objects, and seed them by hand
 * where a wrong change would otherwise not show.
 */
#include <tuple>

#include "battle/flow/battle_steps.h"
#include "battle/skills/outcomes.h"
#include "data/battle_tables.h"
#include "effects/effect_fixture.h"
#include "effects/effect_ids.h"
#include "effects/placement.h"
#include "effects/queues.h"
#include "effects/work_table.h"
#include "engine/graphics/camera.h"
#include "engine/scene/object.h"
#include "labyrinth/services/service_parts.h"

namespace cathedrion {
namespace {

using EffectRequests = EffectTest;

TEST_F(EffectRequests, AFullBufferRefusesAndIsClearedLater) {
  for (int slot = 0; slot < kEffectSlots; ++slot) ASSERT_EQ(Request(fx::kBlow), slot);
  EXPECT_EQ(Request(fx::kBlow), -1);
  EXPECT_EQ(game.req_efe_idx, kEffectSlots);
  // Killing an effect frees its slot but does not lower the counter. The next request reuses slot
  // 37, and being uncounted it does not raise the counter either.
  efe_kill(game, 37);
  EXPECT_EQ(Request(kFirstUncountedEffect), 37);
  EXPECT_EQ(game.req_efe_idx, kEffectSlots);
  // This clears only because the request beyond the last slot was refused earlier. Afterwards
  // numbering starts again at slot 0.
  EfeAllClearChk(game);
  EXPECT_EQ(game.req_efe_idx, 0);
  EXPECT_EQ(Request(fx::kBlow), 0);
}

TEST_F(EffectRequests, AWaitInFramesHoldsTheSpawnAndADelayTheParticles) {
  // A wait of 3 uses up three frames, and the copy appears on the fourth.
  Request(fx::kBlow, 3);
  Play(3);
  EXPECT_FALSE(CopyOf(fx::kBlow));
  EXPECT_TRUE(app.efe_req_wait_chk);
  Play();
  EXPECT_TRUE(CopyOf(fx::kBlow));

  // A negative wait is a delay of the particles: the object is created without being held back and
  // lives longer. It is still there after 125 frames, when the blow requested earlier has already
  // left the count.
  Request(fx::kRevival, -200);
  Play(125);
  EXPECT_TRUE(CopyOf(fx::kRevival));
  EXPECT_EQ(game.req_efe_idx, 1);
  Play(60);
  EXPECT_EQ(game.req_efe_idx, 0);
  EXPECT_EQ(game.shared_data.effect_req_cnt, 0);
}

// Culling follows the second counter one frame late. When the counter has reached 0, one more
// frame has to pass before culling is on again, hence the extra Play.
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

// battle_efe_idx names the slot the action waits for. For a second class effect it is dropped to
// -1 after one frame, although the effect itself is still counted in effect_req_cnt.
TEST_F(EffectRequests, TheActionDoesNotWaitForASecondClassEffect) {
  app.battle_efe_idx = effect_request2(game, fx::kHeal, 0, 0, 0, 0, 0, 1, {}, {}, 1, 0);
  Play();
  EXPECT_EQ(app.battle_efe_idx, -1);
  EXPECT_EQ(game.shared_data.effect_req_cnt, 1);
  Play(60);
  EXPECT_EQ(game.req_efe_idx2, 0);
}

// The counter to lower is chosen by the template, not by the request. Here the request raised the
// first and the template lowers the second, which goes from 0 to -1. The class given in a request
// has to match its template for the counts to balance.
TEST_F(EffectRequests, AnEffectEndsUnderTheClassOfItsTemplate) {
  Request(fx::kPartyReflects);
  Play(60);
  EXPECT_EQ(game.req_efe_idx, 1) << "its requester raised the first counter, which stays up";
  EXPECT_EQ(game.req_efe_idx2, -1);
}

// Without a template there is no class to look up, so the request's own class decides, and both
// counters end at 0.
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

  // A linked request returns the last slot it filled. This call fills slots 0 and 1.
  EXPECT_EQ(Request(kFirstLinkedEffect + 1, 30, 1, 0), 1);
  EXPECT_EQ(game.efe_buff_data_mk_wait[0], -70);
  EXPECT_EQ(game.efe_buff_data_mk_wait[1], 10);
  // This call fills slots 2 to 4 and the next one only 5 and 6, because the entry with the
  // negative number, -419, has already played for this battler. Index 2 lies past the one skill
  // and the one item, so it gives -1.
  EXPECT_EQ(Request(kFirstLinkedEffect + 1, 0, 1), 4);
  EXPECT_EQ(Request(kFirstLinkedEffect + 1, 0, 1), 6);
  EXPECT_EQ(Request(kFirstLinkedEffect + 2), -1);
  EXPECT_EQ(Request(-4020), 7);
  EXPECT_EQ(Request(4020), -1);
}

TEST_F(EffectRequests, AnEffectOnTheEnemiesSideIsTurnedRound) {
  // The third argument is the battler. Battler 1 is on the party's side and keeps the effect
  // facing forward, while a number from kPartySideSlots up turns it.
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
    // The enum starts with None at 0, while pos_mov_efe_set counts its corrections from 0. Taking
    // one off turns None into -1, which changes nothing.
    pos_mov_efe_set(game, static_cast<int>(type) - 1, area, point);
    return point;
  };
  EXPECT_EQ(corrected(None, 0), (EffectPoint{1, 2, 3}));
  EXPECT_EQ(corrected(EHOSEI_WCENTER, -1), (EffectPoint{0, 0, 1050}));
  EXPECT_EQ(corrected(EHOSEI_CCENTER2, 6), (EffectPoint{-340, 0, 1150}));
  EXPECT_EQ(corrected(EHOSEI_TATE2, 3)[0],
            static_cast<int>(GDAT::btl_chr_pos_dat_sub[2].x * 100) - 35);
  // Enemy area 9 falls back to the even area of its pair, which is 8, and for enemies the kijyun
  // point is the standing point, so the two agree.
  EXPECT_EQ(corrected(EHOSEI_TATE, 9), corrected(EHOSEI_KIJYUN, 8));

  // A party member steps the other way: width 100 adds 1.025, so 1 becomes 2.025. From 8 the sum
  // would be 9.025, and it is held at 7.
  app.btl_chr_width[0] = 100;
  EXPECT_FLOAT_EQ(btl_chr_ippo_temae_get(game, {1, 5, 9}, 0).x, 2.025f);
  EXPECT_EQ(btl_chr_ippo_temae_get(game, {8, 5, 9}, 0), (engine::Vec3{7, 0, 9}));
}

// Newest comes first. Loading a sixth effect pushes out the oldest, 10, and looking it up then
// gives -1.
TEST_F(EffectRequests, ThePoolKeepsTheFiveLoadedLast) {
  for (int efe_no = 10; efe_no <= 15; ++efe_no) PoolEffectSet(game, efe_no);
  EXPECT_EQ(app.poolEffectNo, (std::array{15, 14, 13, 12, 11}));
  EXPECT_EQ(PoolEffectIdxGet(game, 10), -1);
  EXPECT_EQ(RecycleEffectInit(game, fx::kTargetMarker), 7);
}

TEST_F(EffectRequests, TheFlatQueueWaitsSpawnsOnItsLayerAndFlies) {
  // After the effect come x, y, depth, wait and sound, then the move: target x and y, time and
  // wait.
  draw_2d_req(game, fx::kGainSparkle, 0, 320, 3000, 3, true, 1000, 320, 40, 0);
  // With a wait of 3 the first three draws only count down, and the fourth spawns the copy.
  for (int step = 0; step < 3; ++step) draw_2d_req_draw_sub(game, 3);
  EXPECT_FALSE(CopyOf(fx::kGainSparkle));
  draw_2d_req_draw_sub(game, 3);
  engine::SceneObject* copy = CopyOf(fx::kGainSparkle);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->layer, 3);
  EXPECT_TRUE(IsAt(copy, {0, 320, 3100}));
  // The move time of 40 is not a number of steps: after 45 steps the copy is still on its way,
  // near 886 of 1000.
  Step(45);
  EXPECT_NEAR(copy->transform().Position().x, 886, 1);
}

// Emptying the queue frees every row and zeroes its counts; what a row's move was stays in it.
TEST_F(EffectRequests, EmptyingTheFlatQueueFreesItsRowsAndLeavesTheirMoves) {
  draw_2d_req(game, fx::kGainSparkle, 5, 6, 7, 8, false, 1000, 320, 40, 9);
  // A linked request also raises req_efe_idx, so together with the value set below all three
  // counters have something to lose.
  draw_2d_req(game, kFirstLinkedEffect, 0, 0, 0, 0, true);
  game.req_efe_idx2 = 2;
  draw_2d_req_init(game);

  const QueuedFlatEffect& row = app.draw_2d_req_efe_tbl[0];
  // The sound flag returns to true although the row was queued with false.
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
  // A wait of 9 keeps every row occupied, and no draw call runs in between to free one.
  for (int row = 0; row < kQueuedEffects; ++row) {
    Draw2D(game, fx::kGainSparkle, 0, 0, 9);
    draw_3d_req(game, fx::kGainSparkle, -1, 0, 0, 0, 9, false);
  }
  // Both counters start at 1 so that a wrong raise and a wrong lowering would both show.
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
  // The wait of 30 has no effect: a linked number is replaced by its table entry, here 419 with
  // its own wait, so a single draw is enough to spawn it.
  EXPECT_TRUE(Draw2D(game, kFirstLinkedEffect + 2, 0, 0, 30));
  draw_2d_req_draw(game);
  EXPECT_TRUE(CopyOf(419));
  EXPECT_EQ(game.req_efe_idx, 1);
}

TEST_F(EffectRequests, TheOptionsAndTheActorChooseEffects) {
  for (const auto& [option, light] : {std::pair{0, true}, {1, false}, {2, false}}) {
    app.sys_save[sys::kEffectsShown] = option;
    EXPECT_EQ(IsBtlEffectLight(game), light) << option;
  }
  struct Case {
    int actor, command, effect;
  };
  // Actors 0 to 5 are the party, higher ones the enemies. Only kCard picks the card effect, 5 or
  // 706. Other commands give 8 or 705, and that includes kSecondCardForm.
  for (const Case& each : {Case{0, command_kind::kCard, 5},
                           {5, command_kind::kCard, 5},
                           {0, command_kind::kAttack, 8},
                           {3, command_kind::kItem, 8},
                           {6, command_kind::kCard, 706},
                           {11, command_kind::kCard, 706},
                           {6, command_kind::kAttack, 705},
                           {9, command_kind::kSecondCardForm, 705}}) {
    app.btl_act_que_tbl[0] = each.actor;
    app.btl_act_que_tbl[1] = 6;
    app.btl_com_dat = each.command;
    EXPECT_EQ(BtlSkillHatudouEffectNoGet(game), each.effect) << each.actor << ", " << each.command;
  }
}

TEST_F(EffectRequests, MenusAreAskedToEndTheirEffectsOnlyWhileSomeAreCounted) {
  MenuEffectDestroy(game);
  EXPECT_FALSE(game.menuEfeAllDestroyFlg);
  game.req_efe_idx = 1;
  MenuEffectDestroy(game);
  EXPECT_TRUE(game.menuEfeAllDestroyFlg);
}

TEST_F(EffectRequests, TheEffectsOfABattleAreDestroyedByName) {
  // Only the exact names of spawned copies match. An object called ef006 without the suffix stays,
  // and so does a copy with another number.
  for (const char* name : {"ef006(Clone)", "ef990(Clone)", "ef006", "ef007(Clone)"})
    engine::CreateObject(name);
  // The result tells whether anything was found to destroy. Objects are gone only after the next
  // step, so a caller has to repeat the call until it returns false.
  EXPECT_TRUE(next_btl_efe_delete_wait(game));
  Step();
  EXPECT_FALSE(engine::FindObject("ef006(Clone)"));
  EXPECT_FALSE(engine::FindObject("ef990(Clone)"));
  EXPECT_TRUE(engine::FindObject("ef006"));
  EXPECT_TRUE(engine::FindObject("ef007(Clone)"));
  EXPECT_FALSE(next_btl_efe_delete_wait(game));
}

TEST_F(EffectRequests, OnlyTheThirdFormLeavesAPlainEffectWhereItWasAsked) {
  constexpr int centred = 25;
  auto table = std::make_shared<EffectWorkTable>();
  table->effects.resize(30);
  table->effects[centred].posType = EffectPosType::Center;
  game.effect_work_table = table;
  const auto placed = [&](int slot) {
    const auto& shared = game.shared_data;
    return std::tuple(shared.efe_buff_data_x[slot], shared.efe_buff_data_y[slot],
                      shared.efe_buff_data_z[slot]);
  };
  using Place = std::tuple<int16_t, int16_t, int16_t>;

  app.efe_pos = {100, 200, 300};
  app.efe_ofs_pos = {1, 2, 3};
  // The third form has to be asked first. It uses the passed position and leaves the offset alone,
  // while the second form adds the offset to efe_pos, giving 101, 202, 303, and then sets it to
  // zero.
  const int third = effect_request3(game, centred, 7, 8, 9, 1, 0, 1, {}, {}, 1, 0);
  EXPECT_EQ(placed(third), (Place{7, 8, 9}));
  EXPECT_EQ(app.efe_ofs_pos, (std::array{1, 2, 3}));
  EXPECT_EQ(std::pair(game.req_efe_idx, game.req_efe_idx2), std::pair(0, 1));

  const int second = effect_request2(game, centred, 7, 8, 9, 1, 0, 1, {}, {}, 1, 0);
  EXPECT_EQ(placed(second), (Place{101, 202, 303}));
  EXPECT_EQ(app.efe_ofs_pos, (std::array{0, 0, 0}));
  EXPECT_EQ(std::pair(game.req_efe_idx, game.req_efe_idx2), std::pair(0, 2));

  // A request that finds no slot moves no count.
  for (int slot = 2; slot < kEffectSlots; ++slot) Request(kFirstUncountedEffect);
  EXPECT_EQ(effect_request3(game, 10, 0, 0, 0, 0, 0, 1, {}, {}, 1, 0), -1);
  EXPECT_EQ(std::pair(game.req_efe_idx, game.req_efe_idx2), std::pair(0, 2));
}

TEST_F(EffectRequests, TheOncePerTurnListHoldsSeventeenPairs) {
  auto& list = game.shared_data.one_draw_efe_idx;
  list.fill(-1);
  // This element lies just behind the 17 pairs, which take up 0 to 33. It serves as a guard that
  // an 18th pair must not overwrite.
  list[34] = 77;
  // Each pair is an effect number and a second value from -1 to 15. The first pair stores -1, the
  // same as an empty element, so the second value alone cannot tell whether a pair is free. Both
  // values must match for a check to succeed.
  for (int pair = 0; pair < 17; ++pair) one_draw_efe_no_set(game, 100 + pair, pair - 1);
  one_draw_efe_no_set(game, 500, 0);
  EXPECT_EQ(list[34], 77);
  EXPECT_TRUE(one_draw_efe_chk(game, 116, 15));
  EXPECT_TRUE(one_draw_efe_chk(game, 100, -1));
  EXPECT_FALSE(one_draw_efe_chk(game, 100, 0));
  EXPECT_FALSE(one_draw_efe_chk(game, 500, 0));
  EXPECT_EQ(list[0], 100);
  EXPECT_EQ(list[1], -1);
  EXPECT_EQ(list[33], 15);
}

TEST_F(EffectRequests, AFullBufferIsEmptiedOnlyOnceItHasRefused) {
  Request(fx::kBlow);
  game.req_efe_idx2 = 3;
  // Nonzero counters alone do not trigger the clearing. Without efe_clear_flg the slot and all
  // counts stay as they are.
  EfeAllClearChk(game);
  EXPECT_EQ(game.shared_data.efe_buff_data_efe_no[0], fx::kBlow);
  EXPECT_EQ(std::tuple(game.req_efe_idx, game.req_efe_idx2, game.requestEfectCounter),
            std::tuple(1, 3, 1));
  game.efe_clear_flg = true;
  // The flag is used up by the call, so the buffer is emptied once for each time it is raised.
  EfeAllClearChk(game);
  EXPECT_FALSE(game.efe_clear_flg);
  EXPECT_EQ(game.shared_data.efe_buff_data_efe_no[0], kNoEffect);
  EXPECT_EQ(game.shared_data.effect_req_cnt, 0);
  EXPECT_EQ(std::tuple(game.req_efe_idx, game.req_efe_idx2, game.requestEfectCounter),
            std::tuple(0, 0, 0));
}

TEST_F(EffectRequests, TheShortFormsQueueAtDepthHundredWithSoundAndStepOnLayerTwo) {
  // An unusual layer is set here to show that the draw below spawns on layer 2 and still leaves
  // cam_layer at 7.
  game.cam_layer = 7;
  EXPECT_TRUE(Draw2D(game, fx::kGainSparkle, 568, 320, 2));
  // This is a reference into the queue, so the later checks see whatever request holds row 0 at
  // that time.
  const QueuedFlatEffect& row = app.draw_2d_req_efe_tbl[0];
  EXPECT_EQ(std::tuple(row.effect, row.x, row.y, row.depth, row.wait, row.mo_flg),
            std::tuple(fx::kGainSparkle, 568, 320, 100, 2, true));
  EXPECT_EQ(std::tuple(row.moveX, row.moveY, row.moveTime, row.moveWait), std::tuple(0, 0, 0, 0));
  EXPECT_EQ(game.requestEfectCounter2D, 1);
  // A plain flat request counts only in requestEfectCounter2D, whereas a linked one also raises
  // req_efe_idx.
  EXPECT_EQ(game.req_efe_idx, 0);
  draw_2d_req_draw(game);
  draw_2d_req_draw(game);
  EXPECT_FALSE(CopyOf(fx::kGainSparkle));
  draw_2d_req_draw(game);
  engine::SceneObject* copy = CopyOf(fx::kGainSparkle);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->layer, 2);
  EXPECT_TRUE(IsAt(copy, {568, 320, 100}));
  EXPECT_EQ(game.cam_layer, 7);
  EXPECT_EQ(game.requestEfectCounter2D, 0);
  EXPECT_EQ(app.draw_2d_req_efe_tbl[0].effect, -1);

  EXPECT_TRUE(Draw2D(game, kFirstLinkedEffect + 1, 1, 2, 30));
  EXPECT_EQ(std::tuple(row.effect, row.wait, row.depth), std::tuple(418, 0, 100));
  EXPECT_EQ(game.req_efe_idx, 1);
  game.req_efe_idx2 = 3;
  DrawInit2D(game);
  EXPECT_EQ(std::tuple(row.effect, row.x, row.y, row.depth, row.wait, row.mo_flg),
            std::tuple(-1, -1, -1, -1, 0, true));
  EXPECT_EQ(std::tuple(game.requestEfectCounter2D, game.req_efe_idx, game.req_efe_idx2),
            std::tuple(0, 0, 0));
}

// A linked number past the table queues nothing.
TEST_F(EffectRequests, OnlyFiveLinkedNumbersExist) {
  for (int linked = 0; linked < 5; ++linked) {
    // Emptying the queue first puts each request in row 0, where the next check looks for it. The
    // five numbers map to 417 through 421.
    DrawInit2D(game);
    EXPECT_TRUE(Draw2D(game, kFirstLinkedEffect + linked, 0, 0, 0)) << linked;
    EXPECT_EQ(app.draw_2d_req_efe_tbl[0].effect, 417 + linked);
    EXPECT_TRUE(draw_3d_req(game, kFirstLinkedEffect + linked, -1, 0, 0, 0, 9, false));
  }
  DrawInit2D(game);
  EXPECT_FALSE(Draw2D(game, kFirstLinkedEffect + 5, 0, 0, 0));
  EXPECT_EQ(game.requestEfectCounter2D, 0);
}

// A number with no template frees its row all the same.
TEST_F(EffectRequests, ARowWithoutATemplateIsFreed) {
  EXPECT_EQ(Draw2dEfeSet(game, 999, 0, 0, 0, 3, true), nullptr);
  // The queue accepts the number because the template is looked up only at draw time. The draw
  // then has to free the row and lower the count itself, or the row would stay occupied for good.
  EXPECT_TRUE(draw_2d_req(game, 999, 0, 0, 0, 0, true, 5, 5, 40, 0));
  draw_2d_req_draw_sub(game, 3);
  EXPECT_EQ(app.draw_2d_req_efe_tbl[0].effect, -1);
  EXPECT_EQ(game.requestEfectCounter2D, 0);
}

}  // namespace
}  // namespace cathedrion
