/*
 * Checks what a copied effect's components hold right after a request: the ends and waits of its
 * moves, the volume of its sounds, and whether its number was already asked for in the same frame.
 * Move tests write a small JSON template, spawn a copy of it and read the copy back without
 * stepping it. The results depend on values in game and app, such as area, size, speed and delay,
 * so these have to be set before the spawn.
 */
#include "effects/components/spawners.h"
#include "data/monster_look_tables.h"
#include "effects/components/keyframes.h"
#include "effects/components/movers.h"
#include "effects/components/timing.h"
#include "effects/effect_fixture.h"
#include "effects/effect_ids.h"
#include "effects/placement.h"
#include "engine/scene/audio.h"

namespace cathedrion {
namespace {

using EffectSpawner = EffectTest;

// The row is not checked against the table. Area 14 gives e = 5 in the test below, so its column
// comes from row 2 and its row from row 3.
engine::Vec3 Row(int row) {
  const auto& p = GDAT::btl_emy_pos_dat[row];
  return {p.x, p.y, p.z};
}

// The keys of the actor's move are moved by the code of each, some only for a battler's request.
TEST_F(EffectSpawner, TheActorsKeysAreOffsetByTheirCode) {
  // Requests name a battler by slot plus one, hence spawn(b + 1) below, which leaves 0 to mean no
  // battler.
  const int b = kPartySideSlots;
  const std::string keys = R"({"type": "chr_mov", "mv_dat": [
      {"mode": 0}, {"mode": 1}, {"mode": 2}, {"mode": 3}, {"mode": 4}, {"mode": 5}, {"mode": 6}]})";
  // Puts the template into pool slot 0 again for each request, marks it as loaded, and returns the
  // key ends by value so that they can be compared after the next spawn.
  const auto spawn = [&](int mode) {
    app.poolEffectObject[0] = TemplateOf(R"({"components": [)" + keys + "]}");
    app.poolEffectNo[0] = kOwnEffect;
    app.isPoolEffectLoad[0] = true;
    const auto copy = efe_particle_set_sub(game, kOwnEffect, 0, 0, 0, 0, 1, 1, 0, kSource, kTarget,
                                           {}, mode, true, 0);
    std::vector<engine::Vec3> ends;
    for (const MoveData& key : copy->Get<chr_mov>()->mv_dat) ends.push_back(key.end);
    return ends;
  };
  struct Case {
    int area, size;
  };
  // Only the last code adds this offset, which is the 2 in the x of aimed.
  game.efe_mov_chr_ofs_x = 2;
  // Area 8 is below 9, where codes 1 and 2 give zero. Size 2 takes a fixed column point but still
  // its row from the table: area 13 has e = 4 and so uses row 3.
  for (const auto& [area, size] : {Case{10, 0}, Case{14, 1}, Case{13, 2}, Case{8, 0}}) {
    app.btl_chr_area[b] = static_cast<int16_t>(area);
    app.btl_chr_size[b] = static_cast<int16_t>(size);
    app.area_check = static_cast<int8_t>(area);
    app.btl_chr_width[b] = 100;
    const engine::Vec3 none{};
    const int e = area - 9;
    const engine::Vec3 column = area < 9    ? none
                                : size == 2 ? engine::Vec3{1.76f, 0, 11.5f}
                                            : Row(e % 3);
    const engine::Vec3 row = area < 9 ? none : Row(e - e % 3);
    const engine::Vec3 in_front = btl_chr_ippo_temae_get(game, kTarget, b);
    const engine::Vec3 aimed = BtlKijyunAreaGet(game, b) + engine::Vec3{2, 0, 0};
    const std::vector<engine::Vec3> expected{kTarget, column, row, kSource, none, in_front, aimed};
    const auto ends = spawn(b + 1);
    ASSERT_EQ(ends.size(), expected.size());
    for (size_t k = 0; k < ends.size(); ++k)
      EXPECT_LT(Distance(ends[k], expected[k]), 1e-4f) << "code " << k << " on area " << area;
  }
  // Codes 0 and 3 need only the request's two points. Code 6 stays at zero here although the
  // offset of 2 is still set.
  const std::vector<engine::Vec3> no_battler{kTarget, {}, {}, kSource, {}, {}, {}};
  EXPECT_EQ(spawn(0), no_battler);
}

// The ends of a move between the battlers, of one from the source and of one along the world.
TEST_F(EffectSpawner, AMovesEndsAreSetByItsKind) {
  struct Case {
    const char* settings;
    engine::Vec3 trigger, target;
  };
  const engine::Vec3 at = kTarget;  // the request's position
  // By default the trigger is relative to the source and the target to the request's position.
  // With worldFlg 2 one end is left as written, and drainFlg swaps which one. With worldFlg 1 a
  // move along x or y takes the other two coordinates from the position, while one along z adds
  // the position's z to both ends and keeps x and y at 0.
  for (const auto& [settings, trigger, target] : {
           Case{R"("trigger": [1, 0, 0], "target": [0, 1, 0])", kSource + engine::Vec3{1, 0, 0},
                at + engine::Vec3{0, 1, 0}},
           Case{R"("bothTagflg": 1, "trigger": [1, 0, 0], "target": [0, 1, 0])",
                at + engine::Vec3{1, 0, 0}, at + engine::Vec3{0, 1, 0}},
           Case{R"("bothTagflg": 1, "drainFlg": 1, "trigger": [1, 0, 0], "target": [0, 1, 0])",
                kSource + engine::Vec3{1, 0, 0}, kSource + engine::Vec3{0, 1, 0}},
           Case{R"("worldFlg": 2, "trigger": [1, 0, 0], "target": [0, 1, 0])",
                kSource + engine::Vec3{1, 0, 0},
                {0, 1, 0}},
           Case{R"("worldFlg": 2, "drainFlg": 1, "trigger": [1, 0, 0], "target": [0, 1, 0])",
                {1, 0, 0},
                kSource + engine::Vec3{0, 1, 0}},
           Case{R"("worldFlg": 1, "trigger": [1, 0, 0], "target": [0, 0, 0])",
                {1, at.y, at.z},
                {0, at.y, at.z}},
           Case{R"("worldFlg": 1, "trigger": [0, 1, 0], "target": [0, 0, 0])",
                {at.x, 1, at.z},
                {at.x, 0, at.z}},
           Case{R"("worldFlg": 1, "trigger": [0, 0, 1], "target": [0, 0, 0])",
                {0, 0, 1 + at.z},
                {0, 0, at.z}},
       }) {
    game.ply_speed = 1.5f;
    const auto copy =
        Spawn(std::string(R"({"type": "Move", "wait": 0.25, )") + settings + "}", 0.5f);
    const Move& move = *copy->Get<Move>();
    EXPECT_EQ(move.trigger, trigger) << settings;
    EXPECT_EQ(move.target, target) << settings;
    EXPECT_FLOAT_EQ(move.plyspd, 1.5f) << settings;
    engine::Destroy(copy);
  }
  game.ply_speed = 1;
  // Only a move between the battlers waits for the request's delay as well as its own.
  EXPECT_FLOAT_EQ(Spawn(R"({"type": "Move", "wait": 0.25})", 0.5f)->Get<Move>()->wait, 0.75f);
  EXPECT_FLOAT_EQ(
      Spawn(R"({"type": "Move", "wait": 0.25, "worldFlg": 2})", 0.5f)->Get<Move>()->wait, 0.25f);
}

TEST_F(EffectSpawner, AnyResourceCanBeCopiedWithTheVolumeOfItsSounds) {
  EXPECT_EQ(particle_obj_req("efe/ef2999"), nullptr);
  EXPECT_EQ(particle_obj_req(game, "efe/ef2999", 0.5f), nullptr);
  engine::SceneObject* plain = particle_obj_req(EffectTemplateName(fx::kBlow));
  ASSERT_NE(plain, nullptr);
  engine::SceneObject* copy = particle_obj_req(game, EffectTemplateName(fx::kBlow), 0.3f);
  ASSERT_NE(copy, nullptr);
  // Where the template has a SeWait, volume and delay are handed to that component; otherwise the
  // volume is set directly on each audio source in the tree.
  if (const SeWait* sound = copy->Get<SeWait>()) {
    EXPECT_FLOAT_EQ(sound->set_vol, 0.3f);
    EXPECT_FLOAT_EQ(sound->pro_wait, game.req_efe_delay);
  } else {
    for (const auto* source : copy->GetAllInTree<engine::AudioSource>())
      EXPECT_FLOAT_EQ(source->volume(), 0.3f);
  }
}

// Ten effects are listed in a frame; once they are, no repeat is told, until the next frame.
TEST_F(EffectSpawner, TheSameFrameListHoldsTenEffects) {
  ParticleScript2& spawner = *game.particleReqObj;
  ++app.sysTim;
  for (int efe_no = 1; efe_no <= 10; ++efe_no) EXPECT_FALSE(spawner.RequestTimeChk(efe_no));
  // Effect 10 is the last one listed, yet its repeat is not told because the list is full. Effect
  // 11 never gets in, so both of its requests look new.
  EXPECT_FALSE(spawner.RequestTimeChk(10));
  EXPECT_FALSE(spawner.RequestTimeChk(11));
  EXPECT_FALSE(spawner.RequestTimeChk(11));
  ++app.sysTim;
  EXPECT_FALSE(spawner.RequestTimeChk(10));
  EXPECT_TRUE(spawner.RequestTimeChk(10));
}

}  // namespace
}  // namespace cathedrion
