/*
 * Draws the pieces that menu screens share: backdrop, header, windows, divider lines, number
 * boxes, character portraits and descriptions. Public functions are largely thin calls into
 * paint:: with fixed sizes, and the unnamed namespace holds the layout they have in common. Later
 * calls draw over earlier ones, so boxes come before their contents. Font size and colour carry
 * over from call to call, which is why the header functions put the usual size back. Item and
 * skill descriptions follow the shared list's cursor and vanish while a page slides.
 */
#include "ui/menu_frame.h"

#include <algorithm>

#include "data/card_tables.h"
#include "data/shell_script_tables.h"
#include "data/text_store.h"
#include "draw2d/fills.h"
#include "draw2d/font.h"
#include "draw2d/image_tables.h"
#include "draw2d/materials.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "engine/base/text.h"
#include "menus/items/descriptions.h"
#include "pictures/widgets.h"
#include "pictures/windows.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "ui/button_data.h"
#include "ui/field_hud.h"
#include "ui/lists/cursor.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kBackFadeSteps = 8;
constexpr int kCoinShop = 4;
constexpr int kPremiumShop = 8;
// Characters numbered above this get eyes but no separate mouth part.
constexpr int kLastCharacterWithMouth = 3;

// Where the groups of face parts start in `face_ptn_ofs_tbl`, counted so that code 1 is the first.
constexpr int kEyeParts = -1;
// Mouth code 1 gives entry 18, right after the eyes, whose codes 1 to 18 fill entries 0 to 17.
constexpr int kMouthParts = 17;
// With a blush, eye code 0 is drawn too and takes entry 36.
constexpr int kBlushingEyeParts = 36;

// The curve runs to 127 percent, so the first steps of a fade-out leave it opaque.
int BackAlpha(int fade) {
  if (fade == 0) return 100;
  // Positive steps fade out: 1 gives 7 * 127 / 8 = 111, cut to 100, then 2 gives 95 and 8 gives 0.
  // Negative ones rise with their distance from 0: -1 gives 15 and -7 is already opaque.
  return std::min((fade > 0 ? kBackFadeSteps - fade : -fade) * 127 / kBackFadeSteps, 100);
}

// Every shop mode other than the two named ones shows gold.
int CurrencyIcon(int shop_mode) {
  if (shop_mode == kPremiumShop) return ptn::kPremiumIcon;
  return shop_mode == kCoinShop ? ptn::kCoinIcon : ptn::kGoldIcon;
}

void DrawNumberBox(gameSystem& game, int x, int y, int width) {
  __setColor(game, color::kBlack);
  fillRect(game, x, y, width, 18);
}

// Centres the digits on the box's middle, 9 below its top, by the font size now set: at size 16
// they start 1 below the top. Callers should set the size first if it matters.
void DrawBoxedNumber(gameSystem& game, int number, int right, int box_y, int rgb) {
  __setColor(game, rgb == kGreyedOut ? color::kDisabled : color::kWhite);
  draw_kazu_str_sub(game, number, 1, right, box_y + 9 - game.font_size / 2, 0, text_style::kOutline,
                    game.font_size / 2 + 1, false);
}

// The box goes first, as icon and price lie on top of it. The icon is centred by its scaled
// height, so icons of different heights share one middle line.
void DrawPriceBox(gameSystem& game, int icon, int icon_scale, int price, Pos2Int at, int rgb) {
  DrawNumberBox(game, at.x, at.y, 92);
  paint::FontSize(game, paint::kUsualFontSize);
  paint::Picture(game, icon, at.x + 5, at.y + 9 - get_ptn_height(game, icon, icon_scale) / 2,
                 icon_scale, 100, rgb);
  DrawBoxedNumber(game, price, at.x + 77, at.y, rgb);
}

// The entry under the shared list's cursor, or -1 while there is none to describe.
int DescribedEntry(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return IsScroll(game) || app.have_item_list_max < 1 ? -1 : app.have_item_list[app.itemIdx];
}

void DrawDescriptionLine(gameSystem& game, std::u16string_view text, int line, int middle,
                         int main_y) {
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  drawString_sub(game, text, middle, main_y + 16 + 26 * line,
                 text_style::kCentred | text_style::kShadow);
}

}  // namespace

void draw_menu_back(gameSystem& game, int fadeTime) {
  auto& app = game.gameLibWork;
  // kCurrentBackFade is a marker, not a step: it selects the fade stored in menuBackFadeTime.
  const int alpha = BackAlpha(fadeTime == kCurrentBackFade ? app.menuBackFadeTime : fadeTime);
  // The backdrop is two pictures meeting at the screen's middle. The left one is placed by its own
  // width so that its right edge touches the seam, and -1 means there is none to measure or draw.
  const int left = game.shared_data.all_img[image_slot::kMenuBackdrop];
  if (left != -1)
    paint::Texture(game, left, paint::kMiddleX - tex_getWidth(game, left), -50, 100, alpha);
  paint::Texture(game, game.shared_data.all_img[image_slot::kMenuBackdrop2], paint::kMiddleX, -50,
                 100, alpha);
  app.menuBackDrawFlg = true;
}

void MenuHeaderDraw(gameSystem& game, std::u16string_view hyoudai, int icon, int ofsY) {
  paint::Band(game, ofsY, 53, window_style::kStrip);
  if (icon != kNoHeaderIcon) paint::Picture(game, icon, 30, ofsY + 5, 60);
  paint::Font(game, kMenuHeaderFontSize, color::kWhite);
  paint::BlackOutline(game);
  drawString_sub(game, hyoudai, 82, ofsY + 12, text_style::kOutline);
  paint::FontSize(game, paint::kUsualFontSize);
}

// Measures at the header's size, because the width depends on the font now set. The title starts
// at x 82, so a width of 100 means it ends at 182. Afterwards the usual size is set, not the one
// the caller had.
int MenuHeaderTitleWidth(gameSystem& game, std::u16string_view hyoudai) {
  paint::FontSize(game, kMenuHeaderFontSize);
  const int width = str_getWidth(game, hyoudai);
  paint::FontSize(game, paint::kUsualFontSize);
  return width;
}

void MenuHeaderDraw(gameSystem& game, std::u16string_view hyoudai, std::u16string_view setumei,
                    int icon, bool /*isBackDouble*/) {
  MenuHeaderDraw(game, hyoudai, icon, 0);
  // Relies on the header having set the usual font size again; at the title's size this text would
  // be too large.
  if (!setumei.empty()) _drawString(game, setumei, 220, 18);
}

void KakinMenuHeaderDraw(gameSystem& game, std::u16string_view str, int iconID) {
  MenuHeaderDraw(game, str, iconID, 0);
  menu_time_gold_drawF(game, 672, 10, money_panel::kHome, false);
}

void window_draw(gameSystem& game, int win_x, int win_y, int win_w, int win_h, int win_type,
                 int rgb) {
  paint::Window(game, win_x, win_y, win_w, win_h, win_type, 100, rgb);
}

void draw_win_line(gameSystem& game, int line_x, int line_y, int line_w, int rgb) {
  MenuLineImgDraw(game, line_x, line_y, line_w, 100, rgb, 0);
}

void MenuLineImgDraw(gameSystem& game, int x, int y, int wh, int lineType) {
  MenuLineImgDraw(game, x, y, wh, 100, kFullBrightness, lineType);
}

void MenuLineImgDraw(gameSystem& game, int x, int y, int wh, int alpha, int rgb, int /*lineType*/) {
  // Only the length is stretched, through DividerZoom; the thickness stays at 100 percent.
  // lineType has no effect on the picture.
  paint::Stretched(game, ptn::kDivider, x, y, DividerZoom(wh), 100, alpha, rgb);
}

void empty_win_draw(gameSystem& game, const IMainWinData& layout, std::u16string_view str,
                    int ofs_x, int ofs_y) {
  const int x = layout.main_x() + ofs_x;
  const int y = layout.main_y() + ofs_y;
  paint::Window(game, x, y, layout.main_w(), layout.main_h(), window_style::kGeneral);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::TextCentred(game, str, x + layout.main_w() / 2, y + layout.main_h() / 2 - 9);
}

// Picks the icon from the current shop mode; the overload below takes it from the caller and draws
// it smaller.
void gold_win_draw(gameSystem& game, int num, int win_x, int win_y, int rgb) {
  DrawPriceBox(game, CurrencyIcon(game.gameLibWork.shop_mode), CurrencyIconScale(60), num,
               {win_x, win_y}, rgb);
}

void gold_win_draw(gameSystem& game, int iconID, int num, int win_x, int win_y, int rgb) {
  DrawPriceBox(game, iconID, CurrencyIconScale(40), num, {win_x, win_y}, rgb);
}

void shop_num_win_draw(gameSystem& game, int num, int win_x, int win_y, int rgb) {
  DrawNumberBox(game, win_x, win_y, 36);
  DrawBoxedNumber(game, num, win_x + 18, win_y, rgb);
}

// Keys stay at the resting place while the pictures swing apart by curMov, so the touch areas do
// not move under the finger. With centre 400, width 30 and margin 50 the arrows rest at 320 and
// 450.
void shop_count_arrow_draw(gameSystem& game, int center_x, int y, int margin_x, int scale) {
  const int width = get_ptn_width(game, ptn::kPageArrow, scale);
  const int height = get_ptn_height(game, ptn::kPageArrow, scale);
  const int left = center_x - width - margin_x;
  const int right = center_x + margin_x;
  const int bob = static_cast<int>(game.gameLibWork.curMov);
  sys_key_req(game, KEY_DIR_15, left, y, width, height);
  sys_key_req(game, KEY_DIR_16, right, y, height, height);
  paint::Picture(game, ptn::kPageArrow, left - bob, y, scale);
  paint::MirroredPicture(game, ptn::kPageArrow, right + bob, y, scale);
}

// Darkens the screen around a hole with four rectangles. The side ones take the full height and
// the upper and lower ones only the hole's width, so none overlap; a translucent overlap would
// show darker. The hole must lie inside the screen, or some sizes turn negative.
void back_mesh_draw(gameSystem& game, const RectInt& unmask, int alpha) {
  const int left = -game.screen_ofx - 5;
  const int right = kScreenWidth + game.screen_ofx + 5;
  const int hole_right = unmask.x + unmask.width;
  const int hole_bottom = unmask.y + unmask.height;
  __setColor(game, color::kBlack, alpha);
  fillRect(game, left, 0, unmask.x - left, kScreenHeight);
  fillRect(game, unmask.x, 0, unmask.width, unmask.y);
  fillRect(game, unmask.x, hole_bottom, unmask.width, kScreenHeight - hole_bottom);
  fillRect(game, hole_right, 0, right - hole_right, kScreenHeight);
}

void draw_kazu_img(gameSystem& game, int num, int num_x, int num_y, int rgb, bool centerFlag) {
  // Only the greyed-out value matters here; any other rgb gives white digits.
  const int colour = rgb == kGreyedOut ? digit_color::kDark : digit_color::kWhite;
  draw_kazu_img_sub(game, num, 1, num_x, num_y, 50, 50, colour, digit_set::kSmall, 0, false,
                    centerFlag, 100);
}

void draw_ptn(gameSystem& game, int ptn, int ptn_x, int ptn_y, int rgb) {
  paint::Picture(game, ptn, ptn_x, ptn_y, 100, 100, rgb);
}

void draw_ptn_sub(gameSystem& game, int ptn, int ptn_x, int ptn_y, int rgb) {
  draw_ptn(game, ptn, ptn_x, ptn_y, rgb);
}

int KaniMenuWindowOfsW() { return -80; }

// chr and hyoujyou index their tables unchecked, so both must be valid.
void menu_bup_draw(gameSystem& game, int x, int y, int chr, int hyoujyou, bool tere, int alpha,
                   int rgb) {
  const int body = stat_bup_start_tbl[chr];
  if (get_ptn_width(game, body) == 0) return;
  paint::Picture(game, body, x, y, 100, alpha, rgb);
  // At rgb 0 the body is a plain silhouette. Face parts are drawn without the tint and would show
  // up on it.
  if (rgb == 0) return;

  const auto [eyes, mouth] = hyoujyou_set[hyoujyou];
  const FacePosition& face = face_pos_tbl[chr];
  const auto draw_part = [&](int part, int part_x, int part_y) {
    // Part codes can lead past the table's end; such parts are left out.
    if (part < std::ssize(face_ptn_ofs_tbl))
      paint::Picture(game, body + face_ptn_ofs_tbl[part], x + part_x, y + part_y, 100, alpha);
  };
  if (tere || eyes != 0)
    draw_part(eyes + (tere ? kBlushingEyeParts : kEyeParts), face.eye_x, face.eye_y);
  if (chr <= kLastCharacterWithMouth && mouth != 0)
    draw_part(mouth + kMouthParts, face.mouth_x, face.mouth_y);
}

void description_draw(gameSystem& game, std::span<const std::u16string_view> str_tbl, int main_x,
                      int main_y, int main_w) {
  paint::Font(game, 16, color::kWhite);
  paint::BlackOutline(game);
  drawStringList(game, str_tbl, main_x + main_w / 2, main_y + 14, 26,
                 text_style::kCentred | text_style::kOutline);
}

void item_description_draw(gameSystem& game, int main_x, int main_y, int main_w) {
  const int number = ItemTextEntry(DescribedEntry(game));
  const int first = ISTR::kItemTextLines * number;
  // Testing first + 1 covers both lines read below, so an entry cut off at the table's end is not
  // drawn at all.
  if (number < 0 || first + 1 >= std::ssize(ISTR::item_setumei_tbl)) return;
  for (int line = 0; line < 2; ++line) {
    DrawDescriptionLine(game, get_pname_chg(game, ISTR::item_setumei_tbl[first + line]), line,
                        main_x + main_w / 2, main_y);
  }
}

void skill_description_draw(gameSystem& game, int charaID, int main_x, int main_y, int main_w) {
  const int skill = DescribedEntry(game);
  const int first = ISTR::kCardTextLines * skill;
  if (skill < 0 || first + 1 >= std::ssize(ISTR::skill_setumei_tbl)) return;
  for (int line = 0; line < 2; ++line) {
    DrawDescriptionLine(
        game, skl_setumei_chk(game, charaID, ISTR::skill_setumei_tbl[first + line], skill), line,
        main_x + main_w / 2, main_y);
  }
}

// Replaces each number between two & marks with large digits. In "Deal &12& now" open is 5 and
// close is 8, so 12 is converted and " now" remains. Without a closing mark the number runs to the
// end of the text, and anything that is not a number becomes 0. Names are substituted last, over
// the joined text.
std::u16string skl_setumei_chk(gameSystem& game, int /*idx*/, std::u16string_view str,
                               int /*skl_no*/) {
  std::u16string text;
  // The character after a closing mark never opens a number, hence the search from 1.
  for (size_t open = str.find(u'&'); open != str.npos; open = str.find(u'&', 1)) {
    const size_t close = std::min(str.find(u'&', open + 1), str.size());
    const int number = engine::ParseInt(str.substr(open + 1, close - open - 1)).value_or(0);
    text += str.substr(0, open);
    text += get_str_large_num(number, 1);
    str.remove_prefix(std::min(close + 1, str.size()));
  }
  text += str;
  return get_pname_chg(game, text);
}

}  // namespace cathedrion
