#pragma once

#include <span>
#include "platform/input/key_ids.h"
#include "ui/button_data.h"

#include "menus/items/item_data.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;
struct ScrollLayoutData;

// The sticker of a row.
ItemData GetStickerData(gameSystem& game, const ListData& listData, int idx);

// Draws the gacha's first page.
void gatya_top_draw(gameSystem& game);

// Draws the gacha's results.
void gatya_result_draw(gameSystem& game);

// Draws the gacha's help.
void gatya_help_draw(gameSystem& game);

// Draws the gacha's box contents.
void gatya_box_draw(gameSystem& game);

// Draws the window with a relic's name, description and flavour text.
void menu_hihou_description_draw(gameSystem& game, int relic_id, int ofs_x, int ofs_y);

// The steps, prices and keys of the gacha's first page.
struct GatyaMenuData {
  static constexpr int GROUP_LIST = 0, GROUP_DIALOG = 1, GROUP_OK = 2;
  static constexpr int TYPE_GUILD = 0, TYPE_KAKIN = 1;  // paid in coins, or in premium currency
  static constexpr int GUILD_POINT = 100, KAKIN_POINT = 20;  // the price of one draw in each
  static constexpr int64_t LIST_KEY = _KEY_DIR_0 | _KEY_DIR_1, TAB_KEY = _KEY_DIR_16 - _KEY_DIR_10,
                           SOFT_KEY = _KEY_DIR_2, DIALOG_KEY = _KEY_DIR_20 | _KEY_DIR_21,
                           OK_KEY = _KEY_DIR_22;
  static constexpr int TAB_KEY_OFFSET = 10, DIALOG_KEY_OFFSET = 20;
};

// The steps and keys of its results.
struct GatyaResultMenuData {
  static constexpr int GROUP_EFFECT = 0, GROUP_LIST = 1, GROUP_DIALOG = 2, GROUP_OK = 3;
  static constexpr int64_t SKI2 = _KEY_DIR_0;  // skips the capsules

  static constexpr ListKeyData GetKeyData() {
    return {_KEY_DIR_11 - _KEY_DIR_0, 0, _KEY_DIR_23 - _KEY_DIR_20, 20, 0, 0, _KEY_DIR_25};
  }
};

// The first page: the choice of a box and of a draw.
void gatya_top_init(gameSystem& game);
void gatya_top_ctrl(gameSystem& game);
void gatya_top_ret(gameSystem& game);

// The results; opening them performs the confirmed request.
void gatya_result_init(gameSystem& game);
void gatya_result_ctrl(gameSystem& game);
void gatya_result_ret(gameSystem& game);

// The contents of a box.
void gatya_box_init(gameSystem& game);
void gatya_box_ctrl(gameSystem& game);

// The help.
void gatya_help_init(gameSystem& game);
void gatya_help_ctrl(gameSystem& game);

// The gacha as a script opens it, without the shop hub.
void menu_gatya_init(gameSystem& game);
void menu_gatya_ctrl(gameSystem& game);
void menu_gatya_ret(gameSystem& game);

// The message that stops the request; empty when it may go ahead.
std::u16string GetGatyaDialogText(gameSystem& game, bool retryFlag);

// The tabs of the open boxes, and those of `gatya_tab_tbl`.
TabData GetGatyaTabData(gameSystem& game);
TabData GetGatyaResultTabData(gameSystem& game);

// The drawn prizes of one type.
ListData GetGatyaResultListData(gameSystem& game, int type);

// Make the drawn prizes of a type, or the box's rows of a type, the shared list.
void set_gatya_result_list(gameSystem& game, int type);
void set_gatya_box_list(gameSystem& game, int type);

// The gacha's own name; a box's name, motto and description.
inline std::u16string_view GetGatyaName() { return u"zuzガチャ"; }
std::u16string_view GetGatyaName(int gatyaID);
std::u16string_view GetGatyaTitle(int gatyaID);
std::span<const std::u16string_view> GetGatyaText(int gatyaID);

// The question before a draw; `repeatFlag` asks about another.
void gatya_dialog_draw(gameSystem& game, int DIALOG_KEY_OFFSET, bool repeatFlag);

// What is left in the box, and one rank's line of it.
void gatya_rare_win_draw(gameSystem& game, int x, int y);
void gatya_rare_draw(gameSystem& game, int rank, int left, int copies, int x, int y);

// The button of a single draw (`idx` 0) or of ten.
void gatya_button_draw(gameSystem& game, int idx, ButtonData btnData);

// A number in large digits, the last of them at `x`.
void gatya_kazu_draw(gameSystem& game, int num, int x, int middle, int rgb);

// The shared list as prizes of a type; with `boxFlag` the exhausted ones are greyed.
void gatya_list_draw(gameSystem& game, int type, bool boxFlag);

// The chance of a box's row, and how many of it have been drawn.
void gatya_rank_win_draw(gameSystem& game, std::u16string_view text, int ofs_y);
void gatya_num_win_draw(gameSystem& game, int drawn, int copies, int ofs_y);

// The description of a card as it is first obtained, and of a sticker.
void card_description_draw(gameSystem& game, int cardID, int ofs_x, int ofs_y);
void sticker_description_draw(gameSystem& game, const ItemData& data, int ofs_x, int ofs_y);

// The note that a sticker has replaced a card.
void gatya_sticker_description_draw(gameSystem& game);

// A text that ends at `x`.
void drawStringRight(gameSystem& game, std::u16string_view str, int x, int y);

// Sets the shared selection up for the shop hub's four entries.
void kakin_sel_ctrl_init(gameSystem& game, int sel);

// The list that shows prizes of a type.
const ScrollLayoutData& PrizeListLayout(int type);

// One frame of whichever of these pages is up.
void StepGachaPage(gameSystem& game);

// Load and free the sheets of the gacha and of the shop hub.
void LoadGachaPictures(gameSystem& game);
void ReleaseGachaPictures(gameSystem& game);

}  // namespace cathedrion
