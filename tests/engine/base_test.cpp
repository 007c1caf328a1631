/*
 * These tests pin the values that the engine's text, digest and rotation helpers give for fixed
 * input, each call standing alone with no engine running.
 */
#include <gtest/gtest.h>

#include "engine/base/bytes.h"
#include "engine/base/math.h"
#include "engine/base/text.h"

namespace engine {
namespace {

TEST(Text, ConvertsBothWaysAndReplacesBadSequences) {
  EXPECT_EQ(ToUtf16("aéカ𠮷"), u"aéカ𠮷");
  EXPECT_EQ(ToUtf8(u"aéカ𠮷"), "aéカ𠮷");
  // E3 82 opens a three-byte sequence that z breaks off, so the two bytes become one U+FFFD and z
  // is kept.
  EXPECT_EQ(ToUtf16("\xE3\x82z\xFF"), u"\uFFFDz\uFFFD");
  EXPECT_EQ(ToUtf16("\xE0\x80\xAF"), u"\uFFFD");
  EXPECT_EQ(ToUtf8(std::u16string{0xD800, u'x'}), "\uFFFDx");
}

TEST(Text, FormatsPlaceholders) {
  EXPECT_EQ(Format(u"{1}を{0}個", 3, std::u16string(u"薬")), u"薬を3個");
  EXPECT_EQ(Format("efe/ef{0:D3}", 7), "efe/ef007");
  EXPECT_EQ(Format("{0:00}|{1,4}|{1,-4}|", -5, int8_t{12}), "-05|  12|12  |");
  EXPECT_EQ(Format("{0:N0} {1:F1} {2:X2}", -1234567, 2.75f, 10), "-1,234,567 2.8 0A");
  // Doubled braces give one brace, and a placeholder with no argument or no closing brace stays as
  // written.
  EXPECT_EQ(Format("{{{0}}} {1} {x", "a"), "{a} {1} {x");
}

TEST(Text, ParsesOnlyWholeNumbers) {
  EXPECT_EQ(ParseInt(u" +42 "), 42);
  EXPECT_EQ(ParseInt("8140", 16), 0x8140);
  for (const char* bad : {"", "4x", "+-1", "99999999999"})
    EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
}

TEST(Text, CountsDisplayedCharacters) {
  EXPECT_EQ(FirstTextElements(u"e\u0301𠮷abc", 3), u"e\u0301𠮷a");
  EXPECT_EQ(FirstTextElements(u"ab", 5), u"ab");
}

TEST(Digest, MatchesTheKnownValue) {
  constexpr Md5Digest kOfAbc{0x90, 0x01, 0x50, 0x98, 0x3c, 0xd2, 0x4f, 0xb0,
                             0xd6, 0x96, 0x3f, 0x7d, 0x28, 0xe1, 0x7f, 0x72};
  EXPECT_EQ(Md5(AsBytes("abc")), kOfAbc);
}

TEST(Rotations, AreLeftHandedAndTurnAboutZThenXThenY) {
  EXPECT_LT(Distance(FromEuler({0, 90, 0}) * kForward, kRight), 1e-5);
  EXPECT_LT(Distance(FromEuler({90, 0, 0}) * kForward, -kUp), 1e-5);
  // The order shows here: Z takes right to up, then X takes up to forward. With X first, right
  // would end as up.
  EXPECT_LT(Distance(FromEuler({90, 0, 90}) * kRight, kForward), 1e-5);
  EXPECT_LT(Distance(ToEuler(FromEuler({-10, 200, 30})), {350, 200, 30}), 1e-2);
  EXPECT_LT(Distance(LookRotation({1, 2, 3}) * kForward, Normalized({1, 2, 3})), 1e-5);
  EXPECT_LT(Distance(LookRotation(kUp) * kForward, kUp), 1e-5);
}

}  // namespace
}  // namespace engine
