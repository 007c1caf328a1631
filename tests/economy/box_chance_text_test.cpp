/*
 * Checks that the chance shown in each row of the card box is the chance of one copy times the
 * copies left, cut to three decimals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/gacha/boxes.h"
#include "economy/gacha/screens.h"
#include "shell/party/new_game.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class BoxChanceText : public GameTest {
 protected:
  BoxChanceText() { game_data_init(game); }
};

// Flooring the whole thousandths does the cutting: 0.88495 gives 884. Adding 1000 and dropping the
// first digit keeps leading zeros, so a remainder of 5 becomes 005. The whole part is a single
// character, so the percentage must be at least 0 and below 10.
std::u16string CutChance(double percent) {
  const auto thousandths = static_cast<long>(std::floor(percent * 1000));
  const std::string digits = std::to_string(1000 + thousandths % 1000).substr(1);
  std::u16string text =
      u"抽選確率：" + std::u16string(1, static_cast<char16_t>(u'0' + thousandths / 1000)) + u".";
  for (const char digit : digits) text += static_cast<char16_t>(digit);
  return text + u"％";
}

// The box contents screen says under each chance that it is cut after the third decimal
// ("小数第四位以下切り捨てで表示"); a chance of 0.88495 % must then read 0.884 %, not 0.885 %.
TEST_F(BoxChanceText, IsCutAfterTheThirdDecimalAsTheScreenSays) {
  app.gatya_mode = 0;
  set_gatya_box_list(game, GatyaItemData::TYPE_CARD);
  const std::vector<GatyaItemData> rows = GetGatyaList(game, 0, GatyaItemData::TYPE_CARD);
  ASSERT_FALSE(rows.empty());
  const double chance = GetGatyaItemPopProbability(game, GatyaItemData::TYPE_CARD);
  for (size_t row = 0; row < rows.size(); ++row) {
    const int left = GetGatyaItemLeftNum(game, 0, rows[row].idx);
    EXPECT_EQ(game.gatya_rank_tbl[row], CutChance(chance * left)) << "row " << row;
  }
  EXPECT_EQ(game.gatya_rank_tbl[0], u"抽選確率：0.884％") << "one copy among 113: 0.88495 %";
}

}  // namespace
}  // namespace cathedrion
