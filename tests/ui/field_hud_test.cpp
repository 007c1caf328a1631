/*
 * Checks the action button, the icon opacity and the items of the field display by the draw
 * requests they leave behind. The tests set ride, key and option state in app, call one function,
 * then collect the requests of the frame as texture cells or patterns. Collecting them also starts
 * a new frame, so each drawing is examined alone.
 */
#include <cmath>

#include "draw2d/draw_fixture.h"
#include "draw2d/materials.h"
#include "draw2d/patterns.h"
#include "field/player/vehicles.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "shell/vocabulary/flags.h"
#include "shell/vocabulary/system_save.h"
#include "ui/field_hud.h"

namespace cathedrion {
namespace {

// Adds to the drawing fixture a view of requests as texture cells in pixels, for images that are
// told apart by their cell.
class FieldHud : public DrawTest {
 protected:
  struct Cell {
    int texture, x, y, at_x, at_y, width;
    // Lets whole vectors of cells be compared at once, while PrintTo makes a mismatch readable.
    bool operator==(const Cell&) const = default;
    friend void PrintTo(const Cell& cell, std::ostream* out) {
      *out << "texture " << cell.texture << " cell " << cell.x << "," << cell.y << " at "
           << cell.at_x << "," << cell.at_y << " width " << cell.width;
    }
  };
  // Which texture and which cell of it each request of this frame shows, and where.
  std::vector<Cell> TakeCells() {
    std::vector<Cell> cells;
    for (int i = 0; i < game.req_cnt; ++i) {
      const int texture = game.req_tno[i];
      const auto x = std::lround(game.req_uv[i][0].x * game.tex_width[texture]);
      // Texture v runs from the bottom while cells count from the top, hence 1 - v: in a texture
      // 256 high, v 0.5 is row 128. Rounding removes the float error before the exact comparison.
      const auto y = std::lround((1 - game.req_uv[i][0].y) * game.tex_height[texture]);
      cells.push_back({texture, static_cast<int>(x), static_cast<int>(y), AreaOf(i).x, AreaOf(i).y,
                       AreaOf(i).width});
    }
    // Drops the requests just read; without it the next drawing would be appended to them.
    StartFrame();
    return cells;
  }
};

TEST_F(FieldHud, TheActionButtonFitsTheRideAndTheShipButton) {
  const struct {
    int ride, ship;
    bool pad;
    int type;
  } cases[] = {
      {4, vehicle_button::kGetOff, true, action_button::kDismount},
      {4, vehicle_button::kNone, false, action_button::kRiding},
      {4, vehicle_button::kAirship, true, action_button::kRiding},
      {1, vehicle_button::kGetOff, false, action_button::kLeaveShip},
      {1, vehicle_button::kNone, true, action_button::kPlain},
      {1, vehicle_button::kAirship, false, action_button::kNone},
      {2, vehicle_button::kGetOff, false, action_button::kLandAirship},
      {3, vehicle_button::kGetOff, false, action_button::kLandAirship},
      {3, vehicle_button::kShip, true, action_button::kPlain},
      {0, vehicle_button::kAirship, false, action_button::kBoardAirship},
      {0, vehicle_button::kShip, false, action_button::kBoardShip},
      {0, vehicle_button::kGetOff, true, action_button::kPlain},
      {0, vehicle_button::kNone, false, action_button::kNone},
      {9, vehicle_button::kShip, false, action_button::kBoardShip},
  };
  for (const auto& [ride, ship, pad, type] : cases) {
    app.scr_flg[flag::kRide] = static_cast<int8_t>(ride);
    app.ship_btn_ctrl_typ = ship;
    // Mode 2 stands for the pad in these cases and 1 for no pad.
    app.sys_save[sys::kMoveKeyMode] = static_cast<int8_t>(pad ? 2 : 1);
    app.sys_save[sys::kKeyCursor] = 0;
    EXPECT_EQ(select_btn_typ_get(game), type) << "ride " << ride << " ship " << ship;
  }
  app.scr_flg[flag::kRide] = 0;
  app.ship_btn_ctrl_typ = vehicle_button::kNone;
  // Mode 3 with the key cursor on must not bring up the plain button either.
  app.sys_save[sys::kMoveKeyMode] = 3;
  app.sys_save[sys::kKeyCursor] = 1;
  EXPECT_EQ(select_btn_typ_get(game), action_button::kNone);
}

TEST_F(FieldHud, TheActionButtonLaysItsIconOverThePlainCell) {
  // The textures have to be loaded before their numbers are read below.
  app_image_load(game);
  const int plain = game.shared_data.sys_tex_font[0];
  const int pressed = game.shared_data.sys_tex_font[1];
  constexpr int kX = 300, kY = 200;
  const struct {
    int type;
    // Several types share an icon: 2 and 6 use the cell at (0, 128), and 3, 5 and 7 the one at
    // (128, 128).
    int icon_x, icon_y;
  } cases[] = {{2, 0, 128}, {3, 128, 128}, {4, 128, 0}, {5, 128, 128}, {6, 0, 128}, {7, 128, 128}};
  for (const auto& [type, icon_x, icon_y] : cases) {
    select_btn_draw(game, type, kX, kY, 100);
    // Order matters in this comparison: the plain cell is requested first and the icon second,
    // both at the same place.
    EXPECT_EQ(TakeCells(),
              (std::vector<Cell>{{plain, 0, 0, kX, kY, 128}, {plain, icon_x, icon_y, kX, kY, 128}}))
        << type;
  }
  select_btn_draw(game, action_button::kNone, kX, kY, 100);
  EXPECT_EQ(game.req_cnt, 0);
  select_btn_draw(game, action_button::kPlain, kX, kY, 100);
  EXPECT_EQ(TakeCells(), (std::vector<Cell>{{plain, 0, 0, kX, kY, 128}}));
  // Held down, the button takes the other texture and shifts by one pixel each way.
  app.joy = _KEY_DIR_SELECT;
  app.not_flip_cnt = 0;
  select_btn_draw(game, action_button::kPlain, kX, kY, 100);
  EXPECT_EQ(TakeCells(), (std::vector<Cell>{{pressed, 0, 0, kX + 1, kY + 1, 128}}));
  // The key is still held, but a count other than 0 keeps the button in its normal look.
  app.not_flip_cnt = 1;
  select_btn_draw(game, action_button::kPlain, kX, kY, 100);
  EXPECT_EQ(TakeCells(), (std::vector<Cell>{{plain, 0, 0, kX, kY, 128}}));
  app.joy = 0;
  // This type is drawn as a pattern, so it is read with TakePatterns and not as a cell.
  select_btn_draw(game, action_button::kPicture, kX, kY, 100);
  const std::vector<Placed> drawn = TakePatterns();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0], (Placed{428, kX, kY}));
}

TEST_F(FieldHud, TheUnfadedIconAlphaScalesByItsOption) {
  // Works as a percentage: 70 * 50 / 100 = 35.
  app.sys_save[sys::kFieldIconAlpha] = 50;
  for (const auto& [alpha, scaled] : {std::pair{100, 50}, std::pair{70, 35}, std::pair{40, 20}}) {
    app.cock_draw_alpha = static_cast<int8_t>(alpha);
    // Set to 0 in each pass so that no fade affects the result.
    app.cock_half_wait = 0;
    EXPECT_EQ(get_top_field_menu_icon_alpha(game), scaled) << alpha;
  }
}

// The history item is an icon button with its key; an item of an empty table row draws nothing.
TEST_F(FieldHud, TheHistoryItemIsAnIconButtonAndAnEmptyRowDrawsNothing) {
  constexpr int kX = 200, kY = 150;
  menu_ckpt_item_draw(game, hud_item::kHistory, kX, kY, 0, 0, KEY_DIR_SOFT2, 100);
  const int w = get_ptn_width(game, 89);
  const int h = get_ptn_height(game, 89);
  const std::vector<Placed> drawn = TakePatterns();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn[0], (Placed{89, kX, kY}));
  // Registers the expected rectangle under a spare key and compares the stored hits, so the test
  // needn't know how a rectangle is converted. The margin is 10 at the left, right and top and 30
  // below: h + 40 less the 10 above.
  sys_key_req(game, KEY_DIR_31, kX - 10, kY - 10, w + 20, h + 40);
  EXPECT_EQ(game.sys_button_key[KEY_DIR_SOFT2].hit, game.sys_button_key[KEY_DIR_31].hit);
  // The requests of the history item were taken above, so a count of 0 shows that these rows add
  // none.
  for (const int item : {2, 4, 7, 9}) {
    menu_ckpt_item_draw(game, item, kX, kY, 0, 0, KEY_DIR_8, 100);
    EXPECT_EQ(game.req_cnt, 0) << item;
  }
}

}  // namespace
}  // namespace cathedrion
