/*
 * Paints the description windows, their headings and the equipment rows of the menus, keeping no
 * state of its own. Descriptions and flavour text take one path: an id becomes an entry number,
 * EntryLines cuts that entry's lines out of a flat table, and paint::Lines draws them. A window's
 * frame and divider go down before its text, so that the text lies on top. Flags in gameLibWork
 * choose between description and flavour text, and between a plain title and a comparison heading.
 * Font size and colour carry over from call to call: helpers leave them set for their caller, and
 * several functions put the usual size back at the end.
 */
#include "menus/items/descriptions.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/card_tables.h"
#include "data/number_tables.h"
#include "data/table_types.h"
#include "data/text_store.h"
#include "draw2d/fills.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "economy/inventory.h"
#include "menus/items/equipment.h"
#include "pictures/widgets.h"
#include "pictures/windows.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/layout_types.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// Headings centre themselves with a literal x + 215, half of this width, so the two must change
// together.
constexpr int kShopWindowWidth = 430;
constexpr int kBonusBlue = 0x00FFFF;

// The table is flat, with `length` rows to an entry: entry 3 of length 4 takes rows 12 to 15. Each
// row goes through get_pname_chg, which needs the game, so the lines are built anew on each call.
std::vector<std::u16string> EntryLines(gameSystem& game, List<Text> table, int entry, int length) {
  // Entry 3 of length 4 needs at least 16 rows. The test comes before subspan, whose behaviour is
  // undefined past the end; a negative id such as -1 also ends here.
  if (entry < 0 || (entry + 1) * length > std::ssize(table)) return {u""};
  std::vector<std::u16string> lines;
  for (const Text line : table.subspan(entry * length, length))
    lines.push_back(get_pname_chg(game, line));
  return lines;
}

// Leaves font size 16 and white at the window's opacity, which the shop text drawn next relies on.
void DrawShopWindow(gameSystem& game, int x, int y, int height, int alpha) {
  paint::Window(game, x, y, kShopWindowWidth, height, window_style::kPanel, alpha);
  paint::Divider(game, x + kShopWindowWidth / 2, y + 46, 406);
  paint::FontSize(game, 16);
  // Alpha comes in as a percentage and the colour takes 0 to 255: 100 gives 255, and 50 gives 127.
  __setColor(game, color::kWhite, alpha * 255 / 100);
}

// The count is in digit pictures, its lowest digit where the name's width puts it, and the times
// sign just left of its highest.
void DrawOwnedHeading(gameSystem& game, int itemID, int x, int y) {
  constexpr int kDigitScale = 50;
  const int digit_width = GDAT::num_size_tbl[digit_set::kMiddle].advance;
  paint::FontSize(game, 14);
  // The name is measured with size 14 set; size 16 is put back straight after, for the heading
  // text that the caller draws next.
  const int half_name = get_str_width(game, GetItemName(itemID)) / 2;
  paint::FontSize(game, 16);
  paint::Picture(game, get_item_icon(itemID), x + 165 - half_name, y + 10, 40);
  const int owned = item_get(game, itemID, false);
  const int digits = kazu_keta_get(owned);
  // Each further digit moves the lowest one 14 to the right. With half_name 40, a one-digit count
  // has it at x + 286 and a three-digit count at x + 314.
  const int lowest_digit = x + half_name + 14 * (digits - 2) + 260;
  draw_kazu_img_sub(game, owned, 1, lowest_digit, y + 18, kDigitScale, kDigitScale,
                    digit_color::kWhite, digit_set::kMiddle, 0, 0, 0, 100);
  paint::Picture(game, ptn::kTimesSign, lowest_digit - digit_width * digits, y + 20);
}

// Outside comparison mode this is just the plain title. In it, the label and value are drawn for
// any piece, but the name only for one whose itemListID is -1. Callers rule out an itemID of -1
// first.
void DrawComparisonHeading(gameSystem& game, const EquipmentData& piece, std::u16string_view label,
                           int value, int x, int y) {
  paint::Font(game, 16, color::kWhite);
  if (!game.gameLibWork.hikakuDrawFlg) return paint::TextCentred(game, u"説　明", x + 215, y + 17);
  if (piece.itemListID == -1) paint::TextCentred(game, GetItemName(piece.itemID), x + 215, y + 17);
  paint::TextLeft(game, label, x + 325, y + 17);
  paint::TextRight(game, ToText(value), x + 387, y + 17);
}

// Answers the middle of the window.
template <typename Layout>
int DrawTitledWindow(gameSystem& game, const Layout& layout, int ofs_x, int ofs_y) {
  // Works for any layout with win, line_y1 and line_w, which the item and skill layouts share. The
  // binding relies on win holding its four values in this order. White text of size 16 stays set
  // for the caller.
  const auto [x, y, width, height] = layout.win;
  paint::Window(game, x + ofs_x, y + ofs_y, width, height, window_style::kPanel);
  paint::Divider(game, x + ofs_x + width / 2, y + ofs_y + layout.line_y1, layout.line_w);
  paint::Font(game, 16, color::kWhite);
  return x + ofs_x + width / 2;
}

// Only the armour row follows the press.
int DrawEquipmentRow(gameSystem& game, int value, bool armour, const ButtonData& data) {
  const auto& layout = LayoutData::Get().m_itemButton;
  // Drawn first, both because the icon, name and stat lie on top of the button and because its
  // answer is the offset that they may need.
  const int press =
      button_draw(game, layout.win.w, layout.wep_win_h, window_style::kKeyCap, data, color::kWhite);
  const int x = data.win_x + (armour ? press : 0);
  const int y = data.win_y + (armour ? press : 0);
  paint::Picture(game, get_item_icon(0), x + layout.icon_win.x, y + layout.icon_win.y,
                 layout.m_icon_scale, 100, data.rgb);
  item_name_draw(game, GetItemName(0), x + layout.wep_name_pos.x, y + layout.wep_name_pos.y);
  item_atk_draw(game, value, 0, x + layout.atk_win.x, y + layout.atk_win.y, data.rgb, armour,
                false);
  draw_ptn_sub2(game, ptn::kDivider, x, y + (armour ? 44 : 46), 180, 100, 0, 100, data.rgb);
  return press;
}

}  // namespace

// An id of kFirstEventItem + 5 reads entry 5. A negative id passes through unchanged, and
// EntryLines then turns it into one empty line.
int ItemTextEntry(int itemID) {
  return itemID < item::kFirstEventItem ? itemID : itemID - item::kFirstEventItem;
}

std::vector<std::u16string> GetItemDescription(gameSystem& game, int itemID) {
  return EntryLines(game, ISTR::item_setumei_tbl, ItemTextEntry(itemID), ISTR::kItemTextLines);
}

std::vector<std::u16string> GetItemFlavorText(gameSystem& game, int itemID) {
  return EntryLines(game, ISTR::item_flavor_tbl, ItemTextEntry(itemID), ISTR::kItemFlavorLines);
}

std::u16string GetSkillName(int card) {
  // A name is stored as two consecutive pieces: card 3 joins rows 6 and 7. Testing the second
  // row's index covers the first as well.
  if (card < 0 || 2 * card + 1 >= std::ssize(ISTR::skill_name_tbl)) return {};
  return std::u16string(ISTR::skill_name_tbl[2 * card]).append(ISTR::skill_name_tbl[2 * card + 1]);
}

std::vector<std::u16string> GetSkillDescription(gameSystem& game, int skillID) {
  return EntryLines(game, ISTR::skill_setumei_tbl, skillID, ISTR::kCardTextLines);
}

void MenuItemSetumeiDraw(gameSystem& game, int x, int y, int itemID, int alpha,
                         bool isDaimokuItemName, bool isDaimokuDraw) {
  const auto& app = game.gameLibWork;
  const bool tall = app.shousaiDrawFlg && !isDaimokuItemName;
  // The tall window is 40 higher than the usual one; moving it up by 16 makes it grow 16 above and
  // 24 below.
  if (tall) y -= 16;
  // The marker stands for the item in nowSoubiIdx and must be replaced before the id is used for a
  // name or text. If that is -1, the window is left empty.
  if (itemID == worn_marker::kFirst) itemID = app.nowSoubiIdx;
  DrawShopWindow(game, x, y, tall ? 180 : 140, alpha);
  if (itemID != -1) {
    if (isDaimokuItemName) DrawOwnedHeading(game, itemID, x, y);
    // In comparison mode the title is left out, which leaves its place to the heading that
    // WeaponDescriptionDraw adds afterwards.
    if (isDaimokuDraw && !app.hikakuDrawFlg)
      paint::TextCentred(game,
                         isDaimokuItemName ? GetItemName(itemID)
                         : tall            ? u"詳　細"
                                           : u"説　明",
                         x + 215, y + 17);
    // The text follows shousaiDrawFlg alone, so a window headed by the item's name also shows
    // flavour text when the flag is set, though it keeps the height of 140.
    paint::Lines(game, (app.shousaiDrawFlg ? GetItemFlavorText : GetItemDescription)(game, itemID),
                 x + 15, y + 65, 20);
  }
  paint::FontSize(game, paint::kUsualFontSize);
}

void MenuItemSetumeiDraw(gameSystem& game, int itemID) {
  MenuItemSetumeiDraw(game, 516, 243, itemID, 100, false, true);
}

void WeaponDescriptionDraw(gameSystem& game, int win_x, int win_y, const WeaponData& data) {
  MenuItemSetumeiDraw(game, win_x, win_y, data.itemID, 100, false, true);
  // Comes after the window, which would otherwise cover it. Without comparison mode the call above
  // has already drawn the title.
  if (game.gameLibWork.hikakuDrawFlg && data.itemID != -1)
    DrawComparisonHeading(game, data, u"ATK", data.atk, win_x, win_y);
}

void ArmorDescriptionDraw(gameSystem& game, int win_x, int win_y, const ArmorData& data) {
  DrawShopWindow(game, win_x, win_y, 180, 100);
  // Unlike the weapon's window, this one gets its plain title from here too, so the call does not
  // depend on hikakuDrawFlg. An itemID of -1 gets no heading, and its text below is one empty
  // line.
  if (data.itemID != -1) DrawComparisonHeading(game, data, u"DEF", data.def, win_x, win_y);
  // An armour's id is its entry itself: ids from 400 on are not event items here.
  if (game.gameLibWork.shousaiDrawFlg) {
    paint::Lines(game, EntryLines(game, ISTR::item_flavor_tbl, data.itemID, ISTR::kItemFlavorLines),
                 win_x + 15, win_y + 65, 20);
  } else {
    paint::Lines(game, EntryLines(game, ISTR::item_setumei_tbl, data.itemID, ISTR::kItemTextLines),
                 win_x + 15, win_y + 58, 23);
  }
  paint::FontSize(game, paint::kUsualFontSize);
}

// Shows both texts at once, whatever shousaiDrawFlg says, with the second divider set by line_y2.
// Both share one left edge and line spacing.
void ItemDescriptionDraw(gameSystem& game, int itemID, int ofs_x, int ofs_y) {
  const auto& layout = LayoutData::Get().m_itemMenuData.descriptionData;
  const int middle = DrawTitledWindow(game, layout, ofs_x, ofs_y);
  const int x = layout.win.x + ofs_x + layout.str_pos.x;
  const int top = layout.win.y + ofs_y;
  paint::TextCentred(game, u"説　明", middle, top + layout.name_y - 1);
  paint::Lines(game, GetItemDescription(game, itemID), x, top + layout.str_pos.y,
               layout.str_margin_y);
  paint::Divider(game, middle, top + layout.line_y2, layout.line_w);
  paint::Lines(game, GetItemFlavorText(game, itemID), x, top + layout.str_y2, layout.str_margin_y);
  paint::FontSize(game, paint::kUsualFontSize);
}

void NoneDescriptionDraw(gameSystem& game, std::u16string_view str, int ofs_x, int ofs_y) {
  const auto& layout = LayoutData::Get().m_itemMenuData.descriptionData;
  const int middle = DrawTitledWindow(game, layout, ofs_x, ofs_y);
  // The message starts at the height where an item's description would, centred instead of set
  // from the left.
  paint::TextCentred(game, str, middle, layout.win.y + ofs_y + layout.str_pos.y);
}

void SkillDescriptionDraw(gameSystem& game, int skillID, int ofs_x, int ofs_y) {
  const auto& layout = LayoutData::Get().m_skillMenuData.descriptionData;
  const int middle = DrawTitledWindow(game, layout, ofs_x, ofs_y);
  const int x = layout.win.x + ofs_x;
  const int y = layout.win.y + ofs_y;
  paint::Picture(game, get_skill_icon_mini(skillID), x + layout.icon_pos.x, y + layout.icon_pos.y,
                 layout.icon_scale);
  paint::Divider(game, middle, y + layout.line_y2, layout.line_w);
  paint::Lines(game, GetSkillDescription(game, skillID), x + layout.str_pos.x, y + layout.str_pos.y,
               layout.str_margin_y);
  // The order matters: the description lines use the size 16 left by DrawTitledWindow, while the
  // name after them is drawn in the usual size.
  paint::FontSize(game, paint::kUsualFontSize);
  paint::TextLeft(game, GetSkillName(skillID), x + layout.name_pos.x, y + layout.name_pos.y);
}

void NoneSkillDescriptionDraw(gameSystem& game, int ofs_x, int ofs_y) {
  const auto& layout = LayoutData::Get().m_skillMenuData.descriptionData;
  const int middle = DrawTitledWindow(game, layout, ofs_x, ofs_y);
  paint::TextCentred(game, u"使用可能なスキルがありません。", middle,
                     layout.win.y + ofs_y + layout.str_pos.y);
}

void description_win_draw(gameSystem& game) {
  const LayoutData& layout = LayoutData::Get();
  // The rectangle is relative to layout.main, so both origins are added here and again in
  // description_draw.
  const auto [x, y, width, height] = layout.description_win;
  paint::Window(game, layout.main.x + x, layout.main.y + y, width, height, window_style::kPanel);
}

void description_draw(gameSystem& game, std::span<const std::u16string_view> lines) {
  const LayoutData& layout = LayoutData::Get();
  const LayoutRect& window = layout.description_win;
  description_win_draw(game);
  paint::Font(game, 16, color::kWhite);
  paint::Lines(game, lines, layout.main.x + window.x + window.w / 2, layout.main.y + window.y + 20,
               26, true);
}

void item_price_draw(gameSystem& game, int iconID, int num, int win_x, int win_y, int rgb) {
  const auto& layout = LayoutData::Get().m_itemButton;
  // Icon and number are both placed from this middle line; TextTop turns it into the top edge that
  // the text call takes.
  const int middle = win_y + layout.price_win.h / 2;
  paint::Window(game, win_x, win_y, layout.price_win.w, layout.price_win.h, window_style::kPanel,
                100, rgb);
  paint::Icon(game, iconID, win_x + layout.price_icon.x, middle, layout.price_icon_scale, rgb);
  paint::TextRight(game, ToText(num), win_x + layout.price_num.x, paint::TextTop(game, middle));
}

void item_atk_draw(gameSystem& game, int num, int add, int win_x, int win_y, int rgb, bool defFlag,
                   bool addColBlue) {
  const int colour = paint::LabelColour(color::kWhite, false, rgb == kGreyedOut);
  paint::Font(game, paint::kUsualFontSize, colour);
  paint::TextLeft(game, defFlag ? u"DEF" : u"ATK", win_x, win_y - (defFlag ? 2 : 1));
  paint::TextRight(game, ToText(num), win_x + 63, win_y - 1);
  // A bonus of zero or less draws neither plus sign nor number. The colour has not been changed
  // yet, so nothing needs putting back.
  if (add < 1) return;
  if (addColBlue) __setColor(game, kBonusBlue);
  paint::TextLeft(game, u"+", win_x + 65, win_y - 1);
  paint::TextRight(game, ToText(add), win_x + 103, win_y - 1);
  // Undoes the bonus blue, so that text drawn after this has the row's own colour again.
  __setColor(game, colour);
}

void item_def_draw(gameSystem& game, int def, int add, int win_x, int win_y, int rgb) {
  item_atk_draw(game, def, add, win_x, win_y, rgb, true, false);
}

void wep_skill_draw(gameSystem& game, int skillID, int win_x, int win_y, int rgb) {
  fillRectRGB(game, win_x, win_y, 162, 18, Argb(color::kBlack, 255));
  __setColor(game, paint::LabelColour(color::kWhite, false, rgb == kGreyedOut));
  // A negative id shows the word for none. An id past the end of the name table gives an empty
  // name and leaves the black strip bare. The 81 is half of the strip's 162.
  paint::TextCentred(game, skillID < 0 ? u"なし" : GetSkillName(skillID), win_x + 81, win_y);
}

// Whatever the row, it shows item 0.
int wep_button_draw(gameSystem& game, int /*wepID*/, const ButtonData& data) {
  return DrawEquipmentRow(game, GetItemATK(0), false, data);
}

int amr_button_draw(gameSystem& game, int /*amrID*/, const ButtonData& data) {
  return DrawEquipmentRow(game, GetItemDEF(0), true, data);
}

void MenuLineImgDrawF(gameSystem& game, float x, float y, int wh) {
  // `wh` is the wanted width, turned into a horizontal scale in percent: 300 over a picture 200
  // wide gives 150. The vertical scale stays at 100.
  draw_ptn_sub2F(game, ptn::kDivider, x, y, wh * 100 / get_ptn_width(game, ptn::kDivider), 100, 0,
                 100, 100);
}

}  // namespace cathedrion
