/*
 * Draws the small parts that menu screens share, such as star ratings, capped bars, a description
 * box, a yes/no question and equipment names, and answers a few queries about the item in use. The
 * drawing functions work straight on the shared colour, font and outline state, so several of them
 * set it back before they return. The parameter queries for weapons and armour give 0, and the tab
 * line and armour description functions draw nothing.
 */
#include "menus/drawing_helpers.h"

#include "data/system_texts.h"
#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "economy/inventory.h"
#include "menus/menu_layers.h"
#include "pictures/widgets.h"
#include "pictures/windows.h"
#include "platform/input/game_pads.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "ui/buttons.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kStarPitch = 23;
constexpr int kYesNoAnswers = 11;  // row of `menu_sel_ans_str_tbl`

// Drawing the text can change the current colour and outline, so both are saved first and put back
// afterwards. The outline's alpha is not saved: it ends at 255 whatever it was before.
void DrawEquipmentName(gameSystem& game, int item, int x, int y, int style) {
  auto& app = game.gameLibWork;
  const int colour = game.shared_data.now_col;
  const int outline = app.huti_col;
  drawString_sub(game, GetItemName(item), x, y, style);
  __setColor(game, colour);
  app.huti_col = outline;
  app.huti_alpha = 255;
}

}  // namespace

void MenuStarDraw(gameSystem& game, int x, int y, int value, int s_max, bool isHalfStar) {
  if (!isHalfStar) {
    // Full stars run leftwards from `x` at half the pitch, so they overlap: the offsets are 0, 11,
    // 23 and 34. `s_max` plays no part here.
    for (int i = 0; i < value; ++i) paint::Picture(game, ptn::kFullStar, x - i * kStarPitch / 2, y);
    return;
  }
  // Each star covers two points and `points` is its odd one. With a value of 5 out of 10, the
  // stars at 1 and 3 are full, the one at 5 is empty with a half star laid over it, and those at 7
  // and 9 are empty.
  for (int points = 1; points <= s_max; points += 2, x += kStarPitch) {
    paint::Picture(game, value > points ? ptn::kFullStar : ptn::kEmptyStar, x, y);
    if (value == points) paint::Picture(game, ptn::kHalfStar, x, y);
  }
}

// The middle is scaled in percent to fill what the caps leave: a height of 100 with two caps of 10
// and a middle picture of 8 gives 80 * 100 / 8 = 1000. The height must be at least that of both
// caps, or the scale turns negative.
void DrawBarV(gameSystem& game, int x, int y, int height, int up, int center, int down) {
  const int top = get_ptn_height(game, up);
  const int bottom = get_ptn_height(game, down);
  paint::Stretched(game, center, x, y + top, 100,
                   SafeDiv((height - top - bottom) * 100, get_ptn_height(game, center)));
  paint::Picture(game, up, x, y);
  paint::Picture(game, down, x, y + height - bottom);
}

// The same sum along the other axis, so here the width must hold both caps.
void DrawBarH(gameSystem& game, int x, int y, int width, int left, int center, int right) {
  const int start = get_ptn_width(game, left);
  const int end = get_ptn_width(game, right);
  paint::Stretched(game, center, x + start, y,
                   SafeDiv((width - start - end) * 100, get_ptn_width(game, center)), 100);
  paint::Picture(game, left, x, y);
  paint::Picture(game, right, x + width - end, y);
}

void MenuHanyouSetumeiDraw(gameSystem& game, std::u16string_view str) {
  // The flag picks the taller box, which starts 16 higher and ends 24 lower, and its title; the
  // divider and texts are placed from `y` and move with it.
  const bool details = game.gameLibWork.shousaiDrawFlg;
  const int y = details ? 227 : 243;
  paint::Window(game, 516, y, 430, details ? 180 : 140, window_style::kPanel);
  paint::Stretched(game, ptn::kDivider, 528, y + 46, 206, 100);
  paint::Font(game, 16, color::kWhite);
  paint::TextCentred(game, details ? u"詳　細" : u"説　明", 731, y + 17);
  paint::TextCentred(game, str, 731, y + 65);
  // The font size is shared state, so the change to 16 is undone for whatever is drawn next.
  paint::FontSize(game, paint::kUsualFontSize);
}

// `alpha` is a percentage for the whole question. It scales the dimming directly and becomes 0 to
// 255 for the text, so 50 gives 127.
void MenuYesNoDraw(gameSystem& game, std::u16string_view str, int cursor, int alpha, int key) {
  back_mesh_draw(game, paint::kHalfDim * alpha / 100);
  // The wide bar keeps its own height, and the question and its divider lie within it; the
  // answers stand on the dimmed screen below.
  paint::Band(game, 240, 160, window_style::kWideBar, alpha);
  paint::Stretched(game, ptn::kDivider, 218, 296, 355, 100, alpha);
  __setColor(game, color::kWhite, alpha * 255 / 100);
  paint::TextCentred(game, str, paint::kMiddleX, 276);

  paint::FontSize(game, paint::kUsualFontSize);
  constexpr int kAnswerTop = 398;
  for (int answer = 0; answer < 2; ++answer) {
    // The answers are centred on 438 and 698, and each button reaches 100 to either side.
    const int middle = 438 + 260 * answer;
    // A cursor other than 0 or 1 highlights neither answer.
    const int style = answer == cursor ? window_style::kDimPanel | window_style::kHighlighted
                                       : window_style::kDimPanel;
    // The window call also ties the button to its key and returns a shift, which the label must
    // follow to stay in place on the button.
    const int offset =
        draw_win_cur_area(game, middle - 100, kAnswerTop, 200, 48, style, back_fill::kOnce,
                          kFullBrightness, alpha, key + answer, false);
    paint::TextCentred(game, GDAT::menu_sel_ans_str_tbl[kYesNoAnswers][answer], middle + offset,
                       kAnswerTop + 15 + offset);
  }
}

// The id alone decides the name; the list id and the data are ignored.
void MenuWepNameDraw(gameSystem& game, int /*wepListID*/, std::span<const int16_t> /*wepData*/,
                     int wepID, int x, int y, int mojiType) {
  DrawEquipmentName(game, wepID, x, y, mojiType);
}

int MenuAmrNameDraw(gameSystem& game, int /*amrListID*/, std::span<const int16_t> /*amrData*/,
                    int amrID, int x, int y, int mojiType) {
  DrawEquipmentName(game, amrID, x, y, mojiType);
  // Centred text starts half its width before `x`: at 400 with a width of 120 the answer is 340.
  return mojiType & text_style::kCentred ? x - str_getWidth(game, GetItemName(amrID)) / 2 : x;
}

int SelectItemIdxGet(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // With no item list, `use_item_num` counts from 1 up, and anything lower gives -1.
  if (app.have_item_list_max < 1) return app.use_item_num >= 1 ? app.use_item_num : -1;
  // Outside battle, the item-use layer works on the item already picked. Otherwise the list entry
  // under the cursor counts, so `itemIdx` must lie within the list.
  const bool is_using = (app.mnuFlg & layer::kItemUse) && !app.battle_flg;
  return is_using ? app.use_item_num : app.have_item_list[app.itemIdx];
}

bool BattleResultOnCancel(gameSystem& game) { return Input_GetButtonDown(game, pad_input::kB); }

// The span is not read in any of these queries, so an empty one will do.
int WeaponParamGet(int, int, std::span<const int16_t>) { return 0; }

int WeaponParamGet(std::span<const int16_t>) { return 0; }

int ArmorParamGet(int, int, std::span<const int16_t>) { return 0; }

int ArmorParamGet(std::span<const int16_t>) { return 0; }

int MenuArmorParamIdxGet(int) { return 0; }

void MenuTabLineDraw(int, int, int, int, bool) {}

void MenuTabLineDrawF(float, float, int, int, bool) {}

void MenuArmorSetumeiDraw(int, std::span<const int16_t>) {}

void MenuArmorSetumeiDraw(int, int, int, std::span<const int16_t>) {}

}  // namespace cathedrion
