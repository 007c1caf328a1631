#include "battle/hud/order_bar.h"

#include <cstdint>

#include "hud_fixture.h"

namespace cathedrion {
namespace {

using OrderBarTest = HudTest;

// Monster 999 has an icon of its own; the others of 999 to 1003 show one icon while they move,
// and every other enemy shows the icon of its picture.
TEST_F(OrderBarTest, AnEnemysIconFollowsItsMonsterAndItsPicture) {
  StartBattle({{.hp = 50}}, {{.hp = 30}});
  const struct {
    int monster, agility, picture, icon;
  } cases[] = {{999, 5, 0, 524},  {999, 0, 7, 524},  {1000, 5, 7, 557},
               {1003, 1, 7, 557}, {1000, 0, 3, 527}, {1004, 5, 2, 526},
               {998, 5, 0, 524},  {5, 5, 57, 581},   {1001, 0, 10, 534}};
  for (const auto& c : cases) {
    app.btl_emy_no[kFoe - app.btl_ply_max] = static_cast<int16_t>(c.monster);
    app.btl_chr_agl[kFoe] = static_cast<int16_t>(c.agility);
    app.btl_chr_img_no[kFoe] = static_cast<int16_t>(c.picture);
    EXPECT_EQ(BtlActQueEmyIconGet(game, kFoe), c.icon) << c.monster << " " << c.agility;
    EXPECT_EQ(EmyIrregularIconGet(game, kFoe), c.monster == 999 ? 524 : -1) << c.monster;
  }
}

}  // namespace
}  // namespace cathedrion
