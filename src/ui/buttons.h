#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "shell/geometry.h"
#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// Buttons are drawn every frame and register their soft key as they are drawn; key 0 is none.
// Those that answer a number answer the press offset, by which the caller moves their content.

// Registers the key of `data` over `area`, cut to the band of `data` when it has one: a cell
// scrolled half out of its list answers only where it can still be seen.
void RegisterClippedKey(gameSystem& game, const ButtonData& data, RectInt area);

// A pressable window, with a shadow unless `nonKageFlg`.
int draw_win_cur_area(gameSystem& game, int x, int y, int wh, int ht, int mode, int key_req,
                      bool nonKageFlg);
// The same with a back fill and a brightness.
int draw_win_cur_area(gameSystem& game, int x, int y, int wh, int ht, int mode, int backDraw,
                      int rgb_alpha, int key_req, bool nonKageFlg);

// An empty button in window style `win_type`. Leaves the colour set for its label.
int button_draw(gameSystem& game, int win_w, int win_h, int win_type, const ButtonData& data,
                int color);
// The same in the ordinary style.
int button_draw(gameSystem& game, int win_w, int win_h, const ButtonData& data, int color);
// An ordinary button with a centred label in the current font size; `win_type` is not used.
int button_draw(gameSystem& game, std::u16string_view str, int win_w, int win_h, int win_type,
                const ButtonData& data, int color);

// A labelled button in any style. A negative `str_size` is relative to the current font size.
void text_button_draw(gameSystem& game, std::u16string_view str, int win_x, int win_y, int win_w,
                      int win_h, int win_type, bool active, int keyID, int str_size);
// An ordinary labelled button; the forms without a height are 36 high.
void text_button_draw(gameSystem& game, std::u16string_view str, int btn_x, int btn_y, int btn_w,
                      int btn_h, bool active, int keyID, int rgb);
void text_button_draw(gameSystem& game, std::u16string_view str, int btn_x, int btn_y, int btn_w,
                      bool active, int keyID, int rgb);
void text_button_draw(gameSystem& game, std::u16string_view str, int btn_w, const ButtonData& data);
void text_button_draw(gameSystem& game, std::u16string_view str, int btn_w, int btn_h,
                      const ButtonData& data);

// A picture that presses onto its shadow.
void DrawStartButton(gameSystem& game, int ptn, int x, int y, int key_req, int num, int rgb_alpha,
                     int alpha);
// An icon that shrinks while pressed, with its key over the given area; answers the scale used.
int draw_menu_icon_button(gameSystem& game, int ptn, int x, int y, int scale, int key_req,
                          int alpha, int rgb_alpha, int key_x, int key_y, int key_wh, int key_ht);
int draw_menu_icon_buttonF(gameSystem& game, int ptn, float x, float y, int scale, int key_req,
                           int alpha, int rgb_alpha, int key_x, int key_y, int key_wh, int key_ht);
// An icon that shrinks and sinks while a key registered elsewhere is held; answers the scale used.
int draw_zoom_type_button(gameSystem& game, int ptn, int x, int y, int scale, int key_req,
                          int alpha, int rgb_alpha, int zoomOfsY);
int draw_zoom_type_buttonF(gameSystem& game, int ptn, float x, float y, int scale, int key_req,
                           int alpha, int rgb_alpha, float zoomOfsY);

// The row of an item, with the number owned.
int item_button_draw(gameSystem& game, int itemID, const ButtonData& data, bool isEquip);
// An item row from its parts. An `amount` of -1, or equipment, has no badge.
int item_button_draw(gameSystem& game, int iconID, std::u16string_view name, int amount,
                     const ButtonData& data, bool isEquip);
// The small cell of an item list: icon, and unless `listNo` is the equipment row, name and count.
void ItemButtonDataDraw(gameSystem& game, int xw, int yw, int listNo, int itemNo, int rgb);
// Page tabs, and the equipment cells of the older lists, draw nothing in this game.
constexpr void page_window_draw() {}
constexpr void WeaponButtonDataDraw() {}
constexpr void ArmorButtonDataDraw() {}
constexpr void ArmorSlotDraw() {}
constexpr void ArmorSlotIconDraw() {}
constexpr void ArmorSlotIconDrawSimple() {}
constexpr void ArmorSlotEmptyDraw() {}
// Forgets the touch that a page tab follows.
void page_window_touch_init(gameSystem& game);
// A row of `max` tabs, `width` wide and `ofx` apart, centred on `x` with its top at `y`: answers
// the tab + 1 on which a touch came down and was lifted, with no move onto an earlier tab; else 0.
int page_window_touch_ctrl(gameSystem& game, int x, int y, int width, int ofx, int max, int sel);
// The large item button of a paged list.
void item_button_draw(gameSystem& game, int itemID, int win_x, int win_y, bool active, int keyID,
                      int rgb);
// An item's icon with the badge of its count.
void item_icon_draw(gameSystem& game, int iconID, int win_x, int win_y, int rgb, int amount,
                    bool isEquip);
// An item's name, in the current colour.
void item_name_draw(gameSystem& game, std::u16string_view name, int win_x, int win_y, int win_w = 0,
                    int rgb = kFullBrightness);
// A shop row: the item, its price and how many are being bought.
void shop_button_draw(gameSystem& game, int itemID, int price, int num, int amount,
                      const ButtonData& data, bool wepFlag);
// A page of eight large item buttons of the shared item list.
void item_list_draw(gameSystem& game, int base_x, int base_y, int itemIdxSta, bool activeFlag,
                    int keyID);
// The mark that says whether a row is picked.
void item_sel_draw(gameSystem& game, bool flag, int sel_x, int sel_y, int rgb);
// The brightness of an item's row outside battle.
int GetItemRGB(gameSystem& game, int itemID);
// How many of an item are owned; 0 for no item.
int GetItemHaveNum(gameSystem& game, int itemID, bool allFlag);
// The places of a gacha button's count and rank; the buttons show neither.
void gatya_button_num_draw(gameSystem& game, int gatyaID, int win_x, int win_y);
void gatya_button_rank_draw(gameSystem& game, int gatyaID, int ptn_x, int ptn_y, int rgb,
                            bool centerFlag);

// The mask of `keyCnt` free keys from key number `keySta` on.
int64_t tap_key_get(int keySta, int keyCnt);
// The place in that run of the lowest key in `trg`; negative when there is none.
int get_tap_key_idx(int64_t trg, int keySta, int keyCnt);
// The number of the lowest set bit; 64 for none.
int GetBitShiftCount(int value);
// A value that dips from `max` by up to `num` + 1 and back, once in 91 * `spd` frames.
int ping_pong_num_get(gameSystem& game, int max, int num, int spd);
// `expValue` to the power of `nowTime` / `maxTime`, but 0 at time 0: the curve of the slides.
double ExponentValueGet(double expValue, double nowTime, double maxTime);
// The width of the widest text.
int getStringsWidth(gameSystem& game, std::span<const std::u16string_view> str);
// The widths of the consent and licence buttons in the current font size.
int getWidthButtonEula(gameSystem& game);
int getWidthButtonNasuFont(gameSystem& game);
// Whether the consent button has just been pressed.
bool isActiveButtonEula(gameSystem& game);

}  // namespace cathedrion
