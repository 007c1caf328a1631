/*
 * Plays the game's own effect templates and checks them against the tables that describe them,
 * then compares drawn pictures with and without an effect. The link between the tests is the class
 * of an effect: it decides which of the two request counters, req_efe_idx or req_efe_idx2, goes
 * down when the effect ends, or that neither does. Whoever requests an effect must therefore raise
 * the counter of that same class. The picture tests need a staged battle and a time scale of 0, so
 * that two pictures differ only by what the test changes.
 */
#include <cstdlib>
#include <functional>
#include <numeric>
#include <vector>

#include "battle/flow/presentation.h"
#include "battle/stage/stage_fixture.h"
#include "data/card_tables.h"
#include "effects/components/timing.h"
#include "effects/effect_fixture.h"
#include "effects/effect_ids.h"
#include "effects/image_effects.h"
#include "effects/queues.h"
#include "effects/requests.h"
#include "effects/work_table.h"
#include "engine/graphics/light.h"
#include "engine/system/clock.h"

namespace cathedrion {
namespace {

using EffectTemplates = EffectTest;

TEST_F(EffectTemplates, EachBringsItsOwnCounterBackAndGoes) {
  // In steps. An effect that is still there after 300 of them fails the test.
  constexpr int kLongest = 5 * 60;
  int played = 0;
  for (int efe_no = 0; efe_no < std::ssize(EffectWorkTable::Effects(game)); ++efe_no) {
    // Not every number has a template; those without one are passed over, and the count at the end
    // guards against passing over nearly all of them.
    if (!engine::LoadTemplate(EffectTemplateName(efe_no), engine::Need::kOptional)) continue;
    SCOPED_TRACE(efe_no);
    ++played;
    // With both counters raised, an end of the wrong class would show.
    game.req_efe_idx = game.req_efe_idx2 = 1;
    const engine::Handle copy = SpawnLastingEffect(game, efe_no, {});
    const EffectClass effect_class = EffectWorkOf(game, efe_no).effect_class;
    // Uncounted effects are told to end at once, while the counted ones have to end by themselves.
    if (effect_class == EffectClass::kUncounted) LoopEfeEnd(copy);
    for (int frame = 0; copy && frame < kLongest; ++frame) Step();
    // The handle turns false once the object is gone. An effect that stays stops the whole test,
    // since it could still change the counters during the next round.
    ASSERT_FALSE(copy);
    // The comparison gives the expected count: 0 for the counter of the effect's own class and 1
    // for the other. An uncounted effect leaves both at 1.
    EXPECT_EQ(game.req_efe_idx, effect_class != EffectClass::kFirst);
    EXPECT_EQ(game.req_efe_idx2, effect_class != EffectClass::kSecond);
  }
  EXPECT_GT(played, 150);
  EXPECT_EQ(engine_->missing_assets(), std::set<std::string>{});
}

// Lights and slow motion come and go with the effect that carries them.
TEST_F(EffectTemplates, AFlashLightsTheSceneAndSlowMotionGivesTimeBack) {
  int lit = 0, slowed = 0;
  for (int efe_no = 0; efe_no < std::ssize(EffectWorkTable::Effects(game)); ++efe_no) {
    if (!engine::LoadTemplate(EffectTemplateName(efe_no), engine::Need::kOptional)) continue;
    SCOPED_TRACE(efe_no);
    // Raised anew for each effect, because the one before may have taken a counter down.
    game.req_efe_idx = game.req_efe_idx2 = 1;
    const engine::Handle copy = SpawnLastingEffect(game, efe_no, {});
    engine::Light* light = copy->GetInTree<engine::Light>(true);
    // Noted before the first step, as the copy can no longer be asked once it has ended.
    const bool slows = copy->Get<SlowEffect>() != nullptr;
    if (!light && !slows) {
      engine::Destroy(copy);
      Step();
      continue;
    }
    if (EffectWorkOf(game, efe_no).effect_class == EffectClass::kUncounted) LoopEfeEnd(copy);
    float brightest = 0, slowest = 1;
    for (int frame = 0; copy && frame < 5 * 60; ++frame) {
      Step();
      // The light belongs to the copy, so the pointer may be followed only while the handle still
      // holds. After the loop it is merely compared with null.
      if (copy && light && light->enabled()) brightest = std::max(brightest, light->intensity);
      slowest = std::min(slowest, engine::TimeScale());
    }
    ASSERT_FALSE(copy);
    // Checked after each effect, since a time scale left low would also slow every effect played
    // after it.
    EXPECT_EQ(engine::TimeScale(), 1);
    // Both checks pass outright for an effect that lacks the part in question; one that only has a
    // light is not asked to slow time.
    EXPECT_TRUE(!light || brightest > 1.5f) << brightest;
    EXPECT_TRUE(!slows || slowest < 0.5f) << slowest;
    lit += light != nullptr;
    slowed += slows;
  }
  // Keeps the test from passing when no template with a light or slow motion was found.
  EXPECT_GE(lit, 6);
  EXPECT_GE(slowed, 1);
}

// The battle counts every effect of a card's look as it asks for it: each entry of the linked
// animation, the hits drawn at random and the last hit's own.
TEST_F(EffectTemplates, EveryCardHasALookThatTheBattleWaitsFor) {
  // The loop below uses card ids as indexes into this table, so the sizes must match first.
  ASSERT_EQ(std::ssize(EffectWorkTable::Skills(game)), card_id::kCount);
  for (int card = 0; card < card_id::kCount; ++card) {
    const SkillWorkData& skill = EffectWorkTable::Skills(game)[card];
    SCOPED_TRACE(card);
    // A card that draws its hits at random shows the random effect, any other the first entry of
    // its animation. A card with neither makes at(0) throw.
    const int shown = skill.randomFlag ? skill.randomEfeID : skill.anime_link.at(0).efeID;
    EXPECT_TRUE(engine::LoadTemplate(EffectTemplateName(shown)));
    std::vector<int> effects;
    // Entries of the animation may be negative; the class is looked up under the number without
    // its sign.
    for (const auto& link : skill.anime_link) effects.push_back(std::abs(link.efeID));
    if (skill.randomFlag) effects.push_back(skill.randomEfeID);
    if (skill.ranEndFlag) effects.push_back(skill.ranEndEfeID);
    for (const int efe_no : effects)
      EXPECT_EQ(EffectWorkOf(game, efe_no).effect_class, EffectClass::kFirst) << efe_no;
  }
}

// The requesters as the game has them, by the counter each raises: an end under another class
// than its requester's would leave one counter up and take one below what was raised.
TEST_F(EffectTemplates, EachRequestIsCountedUnderTheClassItsEffectEndsUnder) {
  using enum EffectClass;
  // The requester's name serves only the failure message; the check needs the class and the effect
  // numbers.
  struct Request {
    const char* requester;
    EffectClass raised;
    std::vector<int> effects;
  };
  // Consecutive numbers: from(n, 5) gives n to n + 4. The capsule groups below start one past
  // their base number.
  const auto from = [](int first, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
  };
  // A number placed by its area plays the effect it stands for.
  const auto placed = [](int number) { return std::abs(number) - kFirstAreaEffect; };
  // An effect number has one class, so a look that is requested both with and without waiting has
  // two numbers: kAppear is counted first and kUnawaitedAppear not at all, kHaste is second and
  // kAwaitedHaste first. A new requester has to pick the number whose class fits the counter it
  // raises. The sign of a placed number does not matter: kFirstAreaEffect + 7 and its negative
  // both stand for effect 7.
  const std::vector<Request> requests = {
      {"target mark, stolen items, chest glows",
       kUncounted,
       {fx::kTargetMarker, 18, 19, 20, 403, 404, 405, 480, 481, 482, fx::kRichChestGlow,
        fx::kChestGlow}},
      {"gamble, time limit", kUncounted, {fx::kGambleWon, fx::kGambleLost, fx::kTimeLimitWarning}},
      {"battle: chests of the reward", kUncounted, {fx::kUnawaitedAppear}},
      {"battle: a card leaves the hand", kUncounted, {fx::kUnawaitedCardVanishes}},
      {"labyrinth: event gains", kUncounted, {fx::kUnawaitedGainSparkle}},
      {"labyrinth: event damage, floor map, banners",
       kUncounted,
       {fx::kEventDamage, fx::kRareSquare, fx::kDeathTicket, fx::kFloorBanner,
        fx::kFloorBannerText}},
      {"older gacha capsules", kUncounted, {243, 244, 245, 246, 247, 248, 249}},
      {"battle: entrance smoke, boss warnings, verdict banners",
       kFirst,
       {fx::kAppear, fx::kBossWarning, fx::kLastBossWarning, fx::kVictory, fx::kStrongEnemyVictory,
        fx::kBossVictory, fx::kFloorCleared}},
      {"battle: end of a turn, revival, graveyard card",
       kFirst,
       {fx::kAwaitedHaste, fx::kRevival, fx::kCardVanishes}},
      {"battle: attacks and what starts a skill",
       kFirst,
       {fx::kPartyCasts, fx::kEnemyCasts, fx::kPartyReadies, fx::kEnemyReadies, fx::kBlow,
        fx::kBlowRush, fx::kPartyEvades, fx::kEnemyEvades}},
      {"labyrinth: chests, altar, services, rewards, sheep, clear",
       kFirst,
       {fx::kAppear, fx::kAltarLight, fx::kCardVanishes, fx::kCardUpgraded, fx::kGainSparkle,
        fx::kLabyrinthCleared}},
      {"labyrinth: what shows on a member",
       kFirst,
       {fx::kGrowth, fx::kMaxHpGained, fx::kSpeedGained, fx::kPartyHeal, fx::kCoinsCaption,
        fx::kPremiumCaption, fx::kGoldFound, fx::kLevelUpLight, fx::kLevelUpCaption,
        fx::kExperienceGained, fx::kSpGained}},
      {"roulette, missions, gacha",
       kFirst,
       {fx::kRoulettePrize, fx::kAchievementReward, fx::kStickerCapsule}},
      {"gacha boxes", kFirst, from(fx::kGachaOpening, 5)},
      {"gacha capsules of cards", kFirst, from(fx::kCardCapsule + 1, 5)},
      {"gacha capsules of relics", kFirst, from(fx::kRelicCapsule + 1, 5)},
      {"gacha capsules of spare cards", kFirst, from(fx::kSpareCardCapsule + 1, 5)},
      {"battle: banner of the start, screen effects",
       kSecond,
       {fx::kBattleStart, fx::kManaRefill, fx::kReshuffle, fx::kManaGained, fx::kManaSpent,
        fx::kBind, fx::kHandLock}},
      {"battle: beside the action",
       kSecond,
       {fx::kActAgain,      fx::kDelay,       fx::kHaste,      fx::kCure,        fx::kFlinch,
        fx::kPoison,        fx::kStepForward, fx::kStepBack,   fx::kResistance,  fx::kCapture,
        fx::kStrengthDown,  fx::kSpeedDown,   fx::kStrengthUp, fx::kSpeedUp,     fx::kPartyReflects,
        fx::kEnemyReflects, fx::kHeal,        fx::kPlainDrain, fx::kEnemiesGrow, fx::kExplosion}},
      {"battle: burns, the bell of the end, a random revival",
       kSecond,
       {fx::kBurn, placed(fx::kBellOfTheEnd), placed(fx::kRandomRevival)}},
      {"battle: jackpots", kFirst, {placed(fx::kJackpotHits), placed(fx::kJackpot)}},
      {"battle: battle start skills",
       kSecond,
       {fx::kStartShield, fx::kStartLastingShield, fx::kStartShieldEachTurn, fx::kStartReflection,
        fx::kStartResistance, fx::kStartPoisonHeals}},
      {"battle: hits, shields, captions, falls",
       kSecond,
       {fx::kLightHit, fx::kSolidHit, fx::kHeavyHit, fx::kEnemyShield, fx::kPartyShield,
        fx::kShieldBreaks, fx::kResistedCaption, fx::kNoEffectCaption, fx::kEnemyFalls,
        fx::kGrandFall, fx::kFewCoins, fx::kSomeCoins, fx::kManyCoins, fx::kCoinHeap,
        fx::kCoinFlood}},
  };
  // Mismatches do not stop the loop, so one run names every requester and effect that disagree.
  for (const auto& [requester, raised, effects] : requests) {
    for (const int efe_no : effects) {
      EXPECT_EQ(EffectWorkOf(game, efe_no).effect_class, raised)
          << requester << ": effect " << efe_no;
    }
  }
}

// Each picture test starts from a battle that is already staged and has been drawn for two frames.
class EffectPictures : public StageTest {
 protected:
  // A difference must exceed this, so a few stray pixels do not count as a visible effect.
  static constexpr int kPlainlyVisible = 500;  // pixels

  EffectPictures() {
    Stage({0, 5, 12});
    app.battle_flg = true;
    BtlChrCenterBoneTransformIdxSet(game, -1);
    DrawFrames(2);
  }
};

TEST_F(EffectPictures, EachCameraEffectChangesThePicture) {
  // The name of an entry is used both for its picture and in the failure message.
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
  // The plain picture is taken again in each round. Whatever an earlier effect may have left on is
  // then in both pictures and does not count for the next one.
  for (const auto& [name, start] : effects) {
    ResetVortex(game);
    const engine::Image plain = Picture("plain");
    start();
    DrawImageEffects(game);
    EXPECT_GT(Difference(plain, Picture(name)), kPlainlyVisible) << name;
  }
}

TEST_F(EffectPictures, AHitShowsOnItsTarget) {
  // This only makes the request; the copy is looked up after draw_req_effect has run and frames
  // have been drawn.
  PlayEffectOn(game, fx::kHeavyHit, kFoe);
  game.cam_layer = 1;
  draw_req_effect(game);
  DrawFrames(5);
  engine::SetTimeScale(0);
  const engine::Image hit = Picture("hit");
  engine::SceneObject* copy = engine::FindObject(EffectObjectName(fx::kHeavyHit));
  // The picture would differ for a copy at floor level too, so its height is checked separately.
  EXPECT_GT(copy->transform().Position().y, 0.2f);
  // Hidden while time stands still, so the copy is all that differs between the two pictures.
  copy->SetActive(false);
  EXPECT_GT(Difference(hit, Picture("no_hit")), kPlainlyVisible);
}

TEST_F(EffectPictures, AFlashBrightensWhatStandsNearIt) {
  constexpr int explosion = 111;                 // the look that cards call "explosion"
  app.sys_save[sys::kQuality] = quality::kHigh;  // a lower one has no lights in effects
  PlayEffectOn(game, explosion, kFoe);
  game.cam_layer = 1;
  draw_req_effect(game);
  DrawFrames();
  // Held by a handle because the copy is destroyed before the test ends.
  const engine::Handle copy = engine::FindObject(EffectObjectName(explosion));
  ASSERT_TRUE(copy);
  engine::Light* light = copy->GetInTree<engine::Light>(true);
  ASSERT_TRUE(light);
  // It flashes with the blast, after the swing.
  for (int frame = 0; frame < 30 && !light->enabled(); ++frame) DrawFrames();
  // An enabled light on an inactive object would not shine, so both are required.
  ASSERT_TRUE(light->enabled() && light->object().IsActiveInScene());
  // Time has to stop while the flash is on, or it could fade before the pictures are taken.
  engine::SetTimeScale(0);
  // Only its light is to be seen.
  light->transform().SetParent(nullptr);
  // The light was detached first; destroying the copy would otherwise take it along.
  engine::Destroy(copy);
  const engine::Image lit = Picture("flash");
  light->SetEnabled(false);
  EXPECT_GT(Difference(lit, Picture("no_flash")), kPlainlyVisible);
}

}  // namespace
}  // namespace cathedrion
