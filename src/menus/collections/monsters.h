#pragma once

#include <string>
#include <string_view>

#include "platform/input/key_ids.h"
#include "ui/button_data.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// The icon of an entry.
int GetZukanIcon(gameSystem& game, int zukanID);

// An entry's name, or question marks until the monster has been seen.
std::u16string GetZukanName(gameSystem& game, int zukanID);

// The icon of a heading.
int GetZukanLabelIcon(int zukanID);

// The area that heading row `idx` names.
std::u16string GetZukanLabelName(gameSystem& game, const ListData& listData, int idx);

// Draws an entry's row; answers the press offset.
int zukan_button_draw(gameSystem& game, int iconID, std::u16string_view name, bool newFlag,
                      const ButtonData& btnData);

// Draws a heading row; answers 0.
int zukan_label_button_draw(gameSystem& game, int iconID, std::u16string_view name,
                            const ButtonData& btnData);

// Records a monster as seen.
void mon_zukan_set(gameSystem& game, int monster);

// Whether it has been; a heading never is.
bool IsZukanShowFlag(gameSystem& game, int zukanID);
bool IsEmyZukanTouroku(gameSystem& game, int emyID);
// Whether its entry has been opened since.
bool IsZukanViewed(gameSystem& game, int zukanID);
// Whether the area of heading row `startIdx` is known.
bool IsZukanShowMap(gameSystem& game, const ListData& listData, int startIdx);

// The keys of the monster encyclopedia.
struct ZukanMenuData {
  static constexpr int64_t LIST_KEY = _KEY_DIR_10 - _KEY_DIR_0, SOFT_KEY = _KEY_DIR_10,
                           DRAG_KEY = _KEY_DIR_24;
  static constexpr int LIST_KEY_OFFSET = 0, SOFT_KEY_OFFSET = 10, DRAG_KEY_OFFSET = 24;

  static constexpr ListKeyData GetKeyData() {
    return {LIST_KEY, LIST_KEY_OFFSET, 0, 0, SOFT_KEY, SOFT_KEY_OFFSET, DRAG_KEY};
  }
};

// Its opening, one frame, its drawing and its closing.
void menu_zukan_init(gameSystem& game);
void menu_zukan_ctrl(gameSystem& game);
void menu_zukan_draw(gameSystem& game);
void menu_zukan_ret(gameSystem& game);
// The monsters under the headings of their areas.
ListData GetZukanListData();
// Makes them the open list.
void set_zukan_list(gameSystem& game);
// One frame of that list, whose cursor skips the headings; answers a `ListData::RESULT_`.
int zukan_list_ctrl(gameSystem& game, const ListData& listData, ScrollData& scrollData,
                    const ListKeyData& keyData);
// The cursor has come onto an entry: asks for its record and its model.
void OnZukanButton(gameSystem& game, int zukanID);
// Sets up, and draws, the view of the model.
void zukan_model_init(gameSystem& game);
void zukan_model_draw(gameSystem& game);
// A heading row with an area's name.
void zukan_map_button_draw(gameSystem& game, std::u16string_view name, int win_x, int win_y,
                           int win_w);
// Fills the shared work lists with the encyclopedia: entries (-1 for a monster not yet seen),
// names, and 1 in `shop_price_list` for an entry not yet opened; sets up the shared scroll.
void zukan_data_touroku(gameSystem& game);
// The older encyclopedia over the gate map: its opening, one frame and its closing; it is drawn
// as the monster encyclopedia is.
void menu_zukan_map_init(gameSystem& game);
void menu_zukan_map_ctrl(gameSystem& game);
void menu_zukan_map_ret(gameSystem& game);
// Does nothing.
void q_save(gameSystem& game, int x, int y, int muki);
// The window with a monster's model, rewards and skills.
void zukan_description_draw(gameSystem& game, int zukanID, int ofs_x, int ofs_y);
// One of a monster's five skills.
int GetZukanSkillID(int zukanID, int idx);
// The values of the monster under the cursor, hidden until it has been seen.
std::u16string GetZukanEXPText(gameSystem& game, int zukanID);
std::u16string GetZukanGOLDText(gameSystem& game, int zukanID);
std::u16string GetZukanTypeText(gameSystem& game, int zukanID);
// Scaled by the difficulty, except for the arena's own monsters.
std::u16string GetZukanHPText(gameSystem& game, int zukanID);
std::u16string GetZukanSTRText(gameSystem& game, int zukanID);
std::u16string GetZukanSPDText(gameSystem& game, int zukanID);

}  // namespace cathedrion
