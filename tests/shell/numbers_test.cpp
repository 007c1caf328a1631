/*
 * Pins the exact results of the low-level number helpers: integers packed into 16-bit and 8-bit
 * arrays, the two random channels, safe division and fixed-point angles, easing curves and text
 * formatting. Most tests call free functions on small local arrays or constants and compare with
 * literals. The random tests instead share the fixture's app state, so the order of their draws
 * matters: each draw moves the channel on, and later expectations depend on how many came before.
 */
#include <gmock/gmock.h>

#include <climits>

#include "shell/curves.h"
#include "shell/maths.h"
#include "shell/packed_values.h"
#include "shell/random.h"
#include "shell/text_util.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

using testing::ElementsAre;

// The first element is the low half and is read unsigned, so {-1, 0} is 65535 and adding 1 carries
// to {0, 1}. Going past INT_MAX wraps to INT_MIN instead of saturating.
TEST(PackedValues, PairsCarryAndWrap) {
  std::array<int16_t, 2> pair = {-1, 0};
  EXPECT_EQ(sint_get(pair, 0), 65535);
  sint_add(pair, 0, 1);
  EXPECT_THAT(pair, ElementsAre(0, 1));
  sint_set(pair, 0, INT_MAX);
  sint_add(pair, 0, 1);
  EXPECT_EQ(sint_get(pair, 0), INT_MIN);
}

TEST(PackedValues, HighHalfCarriesTheSign) {
  EXPECT_EQ(sint_get(std::array<int16_t, 2>{-1, 0x7FFF}, 0), INT_MAX);
  EXPECT_EQ(sint_get(std::array<int16_t, 2>{0, INT16_MIN}, 0), INT_MIN);
  const std::array<int16_t, 2> seven = {7, 0};
  EXPECT_LT(sint_cmp(seven, 0, 8), 0);
  EXPECT_EQ(sint_cmp(seven, 0, 7), 0);
}

// Three words make an unsigned 48-bit value, here 2^48 - 1, while four make a signed 64-bit one.
// Adding 3 wraps to 2 and must not carry into the fourth word, which is a neighbour's data.
TEST(PackedValues, OnlyTheWidestFormIsSigned) {
  std::array<int16_t, 4> parts = {-1, -1, -1, -1};
  EXPECT_EQ(slong_get(parts, 0), 281'474'976'710'655);
  EXPECT_EQ(sint_get2(parts, 0, 1, 2, 3), -1);
  slong_add(parts, 0, 3);
  EXPECT_THAT(parts, ElementsAre(2, 0, 0, -1));
}

TEST(PackedValues, BitSetsStayWithinTheirLength) {
  std::array<int16_t, 3> words{};
  // Word bits are numbered from 1: 16 is the top bit of word 0 and 17 the lowest of word 1. Bit 0
  // names nothing and 33 lies past the two words given, so both are ignored.
  for (const int bit : {0, 16, 17, 33}) sint_bit_set(words, 0, 2, bit, 1);
  EXPECT_THAT(words, ElementsAre(INT16_MIN, 1, 0));
  EXPECT_EQ(sint_bit_get(words, 0, 2, 16), 1);
  EXPECT_EQ(sint_bit_get(words, 0, 1, 17), 0);

  // Byte bits are numbered from 0, unlike word bits: clearing bit 0 turns -1 into -2, and bit 8 is
  // the lowest of byte 1. Bit 16 is past the length of 2.
  std::array<int8_t, 3> bytes = {-1, 0, 0};
  byte_bit_set(bytes, 0, 2, 0, 0);
  for (const int bit : {8, 16}) byte_bit_set(bytes, 0, 2, bit, 1);
  EXPECT_THAT(bytes, ElementsAre(-2, 1, 0));
}

TEST(PackedValues, BytesAreLittleEndian) {
  std::array<int8_t, 4> bytes = {-1, -1, -1, -1};
  EXPECT_EQ(bdat_get(bytes, 0, 4), -1);
  EXPECT_EQ(bdat_get(bytes, 0, 2), 65535);
  std::array<int16_t, 2> words = {0x1234, -2};
  data_move_short2byte(bytes, words, 0, 0, 2);
  EXPECT_THAT(bytes, ElementsAre(0x34, 0x12, -2, -1));
  // The single word is read from byte 2, where FE FF gives -2 again.
  data_move_byte2short(words, bytes, 0, 2, 1);
  EXPECT_EQ(words[0], -2);

  bdat_set(bytes, 0, 258, 4);
  EXPECT_THAT(bytes, ElementsAre(2, 1, 0, 0));
  bytes.fill(-1);
  bdat_set(bytes, 0, 258, 2);
  EXPECT_THAT(bytes, ElementsAre(2, 1, -1, -1));
  EXPECT_EQ(byte_bit_get(bytes, 0, 4, 8), 1);
  EXPECT_EQ(byte_bit_get(bytes, 0, 4, 9), 0);
  EXPECT_EQ(bdat_get2(std::array<int8_t, 2>{-1, 0x7F}, 0, 1), 32767);

  // Counts of zero or below move nothing in either direction.
  const std::array<int16_t, 2> before = words;
  data_move_byte2short(words, bytes, 0, 0, 0);
  data_move_short2byte(bytes, words, 0, 0, -1);
  EXPECT_EQ(words, before);
  EXPECT_THAT(bytes, ElementsAre(2, 1, -1, -1));
}

using RandomTest = GameTest;

TEST_F(RandomTest, GeneralChannelIsThePublishedXorshift128) {
  EXPECT_EQ(srnd(game), 3701687786u & 0x7FFFFFFF);
  // Channel 2 does not exist, so this answers 0 without a draw, and the next line still gets the
  // second output of the sequence.
  EXPECT_EQ(srnd_i(game, 2, 100), 0);
  EXPECT_EQ(srnd_i(game, -7), 458299110 % 7);
  // A bound of 0 returns the whole word as a signed number, with no remainder taken.
  EXPECT_EQ(srnd_i(game, 0), static_cast<int32_t>(2500872618u));
}

TEST_F(RandomTest, BoundsAndChannelsOutOfRange) {
  const auto words = [&] { return std::tuple(app.srnd_x, app.srnd_y, app.srnd_z, app.srnd_w); };
  const auto start = words();
  EXPECT_EQ(srnd_i(game, 1), 0);
  EXPECT_NE(words(), start);  // a bound of 1 still draws
  EXPECT_EQ(srnd_i(game, -1), 0);

  // Neither drawing from nor seeding a missing channel may disturb the words of the real ones.
  const auto drawn = words();
  EXPECT_EQ(srnd_i(game, 2, 100), 0);
  set_seed(game, 2, 5);
  set_seed(game, 2, 1, 2, 3, 4);
  EXPECT_EQ(words(), drawn);
  for (int draw = 0; draw < 100; ++draw) {
    const int value = srnd_i(game, -7);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 7);
  }
}

TEST_F(RandomTest, GachaChannelContinuesFromTheSystemSave) {
  SeedGachaChannel(game, 1);
  EXPECT_EQ(app.srnd_x[random_channel::kGacha], 1812433253);
  for (int draw = 0; draw < 10; ++draw) srnd_i(game, random_channel::kGacha, 100);
  // The copy is taken after ten draws and put back after the eleventh. Restoring from it must
  // repeat the eleventh, which shows that the save follows the channel draw by draw.
  const SystemSave stored = app.sys_save;
  const int next = srnd_i(game, random_channel::kGacha, 1'000'003);

  app.sys_save = stored;
  ASSERT_TRUE(RestoreGachaChannel(game));
  EXPECT_EQ(srnd_i(game, random_channel::kGacha, 1'000'003), next);
  app.sys_save.fill(0);
  EXPECT_FALSE(RestoreGachaChannel(game));
}

// A seed whose scrambled product is 0xFFFFFFFF leaves a word of 2^32, whose high bit the steps
// carry on and the 64-bit remainder sees.
TEST_F(RandomTest, AWrappedSeedWordKeepsItsHighBitThroughTheSteps) {
  set_seed(game, random_channel::kGeneral, 1034572074);
  EXPECT_EQ(app.srnd_x[0], 1774682002);
  EXPECT_EQ(app.srnd_y[0], int64_t{1} << 32);
  EXPECT_EQ(app.srnd_z[0], 2954765718);
  EXPECT_EQ(app.srnd_w[0], 353175399);
  EXPECT_EQ(srnd_i(game, 1'000'003), 786036);
  EXPECT_EQ(srnd_i(game, 1'000'003), 742395);
  // The remainder is taken of all 33 bits: 0x14764D957 is 5492758871, which leaves 742395, whereas
  // its low 32 bits alone would leave 787984.
  EXPECT_EQ(app.srnd_w[0], 0x14764D957);
  EXPECT_EQ(srnd(game), 0x061776B8);
  EXPECT_EQ(srnd_i(game, 0), 0x7B5C7F22);
}

TEST(Maths, DivisionNeverTraps) {
  EXPECT_EQ(SafeDiv(7, 0), 0);
  EXPECT_EQ(SafeMod(7, 0), 7);
  // This quotient does not fit in an int, and plain C++ division would be undefined here.
  EXPECT_EQ(SafeDiv(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(SafeMod(INT_MIN, -1), 0);
  EXPECT_EQ(SafeMod(-7, 3), -1);
}

TEST(Maths, SquareRootRoundsDown) {
  for (int r = 0; r < 2000; ++r) ASSERT_EQ(get_sqrt(r), static_cast<int>(std::sqrt(r))) << r;
  // A negative input comes back unchanged instead of failing.
  EXPECT_EQ(get_sqrt(-5), -5);
  EXPECT_EQ(fix_div(7, 0), 0);
  EXPECT_EQ(fixdiv(7, 0), 0);
  // The logarithm is to base 2 and rounds down, so 9 gives 3, and 0 is answered with 0.
  EXPECT_THAT((std::array{math_log(0), math_log(1), math_log(8), math_log(9)}),
              ElementsAre(0, 0, 3, 3));
}

// Screen y grows downwards. Degrees run anticlockwise, so up is 90, while the 4096-step turn runs
// clockwise, so down is 1024. The approximations are pinned as they are: a diagonal gives 46, not
// 45.
TEST(Maths, Directions) {
  const struct {
    int x, y, degrees, turn;
  } cases[] = {{10, 0, 0, 0},       {0, -10, 90, 3073}, {-10, 0, 180, 2049}, {0, 10, 270, 1024},
               {10, -10, 46, 3586}, {10, 10, 314, 511}, {1000, -1, 0, 4095}, {1000, 1, 0, 1}};
  for (const auto& to : cases) {
    SCOPED_TRACE(testing::Message() << to.x << ", " << to.y);
    EXPECT_EQ(sub_deg_get(0, 0, to.x, to.y), to.degrees);
    EXPECT_EQ(search_deg4096(0, 0, to.x, to.y), to.turn);
  }
  EXPECT_EQ(sub_deg_get(0, 0, 3, -1), 19);
  EXPECT_EQ(sub_deg_get(5, 5, 5, 5), 0);
  // Both input and result are scaled by 4096, so 4096 means a slope of 1 and 3212 is about a
  // quarter of pi.
  EXPECT_THAT((std::array{_atan(4096), _atan(-4096), _atan(8192), _atan(2048)}),
              ElementsAre(3212, -3212, 4534, 1899));
  EXPECT_EQ(_atan2(0, 0), 0);
  EXPECT_EQ(_atan2(0, -5), 12867);
  // Four ways: a diagonal counts as horizontal, and no move keeps the old way.
  EXPECT_THAT((std::array{ptn_sub_deg_get(0, 0, 5, -5, 3), ptn_sub_deg_get(0, 0, -5, 5, 3),
                          ptn_sub_deg_get(0, 0, 1, 9, 0), ptn_sub_deg_get(0, 0, 1, -9, 0),
                          ptn_sub_deg_get(4, 4, 4, 4, 3)}),
              ElementsAre(0, 2, 3, 1, 3));
}

TEST(Curves, PassThroughKnownPoints) {
  const engine::Vec2 from = {0, 10}, to = {100, 30};
  EXPECT_EQ(Curve2D::QuadOut(1, 2, from, to), (engine::Vec2{75, 25}));
  // At three quarters of the time the curve is 1 - 4 · 0.25³ = 0.9375 of the way.
  EXPECT_EQ(Curve2D::CubicInOut(3, 4, from, to).x, 93.75f);
  EXPECT_EQ(Curve2D::ExpIn(0, 2, from, to), from);
  EXPECT_EQ(Curve2D::ExpOut(2, 2, from, to), to);
  EXPECT_NEAR(Curve2D::BounceOut(1.5f, 2.75f, from, to).x, 75, 0.01);
  EXPECT_LT(Curve2D::BackIn(1, 4, from, to, 1.7f).x, 0);
}

// u²((s + 1)u - s) eased in, out and in-out; the in-out form overshoots by 1.525 s.
TEST(Curves, BackCurvesOvershootByTheirShareOfTheWay) {
  const engine::Vec2 from = {0, 10}, to = {100, 30};
  constexpr float s = Curve2D::kBackOvershoot;
  // Half way, the formula comes to (1 - s) / 8, or -0.0876975 of the distance of 100.
  EXPECT_NEAR(Curve2D::BackIn(2, 4, from, to, s).x, -8.76975f, 1e-4);
  EXPECT_NEAR(Curve2D::BackOut(2, 4, from, to, s).x, 108.76975f, 1e-4);
  EXPECT_NEAR(Curve2D::BackInOut(1, 4, from, to, s).x, -9.968184f, 1e-4);
  EXPECT_NEAR(Curve2D::BackInOut(3, 4, from, to, s).x, 109.968184f, 1e-4);
  EXPECT_EQ(Curve2D::BackInOut(4, 4, from, to, s), to);
  // Without an overshoot each is the cubic curve.
  for (const float t : {0.5f, 1.5f, 3.f})
    EXPECT_FLOAT_EQ(Curve2D::BackInOut(t, 4, from, to, 0).y, Curve2D::CubicInOut(t, 4, from, to).y)
        << t;
}

TEST(TextUtil, Formats) {
  // The width of 2 pads with a space, and the d2 after the colon adds no leading zero.
  EXPECT_EQ(StringUtils::Format(u"{0}{1, 2:d2}_hs.bin", "data", 7), u"data 7_hs.bin");
  EXPECT_EQ(StringUtils::Format(u"{{{0,-3}}}", u"あ"), u"{あ  }");
  // In turn: an index without an argument, an unclosed brace, a stray closing brace and an index
  // that is not a number.
  for (const auto* format : {u"{1}", u"{0", u"}", u"{x}"})
    EXPECT_THROW(StringUtils::Format(format, 1), std::invalid_argument);
  EXPECT_EQ(ZeroFill(7, 3), u"007");
  EXPECT_EQ(ZeroFill(1234, 3), u"1234");
  // Digits beyond the requested count are cut off, not rounded, and the point stays even with no
  // digits after it.
  EXPECT_EQ(float_str_make(1.239f, 2), u"1.23");
  EXPECT_EQ(float_str_make(1.5f, 3), u"1.500");
  EXPECT_EQ(float_str_make(3, 0), u"3.");
}

// 71 and 72 share the key 7, so the earlier one wins. An empty range has no answer and throws.
TEST(TextUtil, MaxByTakesTheFirstOfEquals) {
  EXPECT_EQ(MaxBy(std::array{30, 71, 72, 10}, [](int value) { return value / 10; }), 71);
  EXPECT_THROW(MaxBy(std::vector<int>{}, std::identity{}), std::invalid_argument);
}

}  // namespace
}  // namespace cathedrion
