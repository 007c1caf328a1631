#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/button_data.h"

namespace cathedrion {

struct gameSystem;

// Where the save and load screens are (`sys_menu_pha`).
namespace save_step {
constexpr int kLoadList = 21;
constexpr int kLoadQuestion = 22;
constexpr int kSaveList = 25;
constexpr int kSaveQuestion = 26;
constexpr int kSaved = 27;
constexpr int kFailed = 28;
}  // namespace save_step

// Which of them is open (`selSys`).
namespace slot_screen {
constexpr int kSave = 1;
constexpr int kLoad = 2;
}  // namespace slot_screen

// A slot as its panels show it.
struct SaveInfoData {
  struct CharaData {
    int charaID, lv, nowHP, nowMP, maxHP, maxMP, ap;
  };

  bool exist = false;
  int dataID = 0;                // the row
  std::vector<CharaData> party;  // the three front places
  int storyNo = 0;               // the quest's number, counted from 1
  int questID = -1;
  int gold = 0;
  int guild = 0;  // coins
};

// A slot as its row shows it.
struct SaveButtonData {
  bool exist = false;
  int dataID = 0;
  int storyNo = 0;
  int questID = -1;
  int mapID = 0;
  int hour = 0, minutes = 0, seconds = 0;  // the play time
};

// The load screen: a phase when the title opens it, else on the menu stack.
void menu_load_init(gameSystem& game);
void menu_load_ctrl(gameSystem& game);
void menu_load_draw(gameSystem& game);
void menu_load_ret(gameSystem& game);

// The save screen: likewise, or a page of the shop hub.
void menu_save_init(gameSystem& game);
void menu_save_ctrl(gameSystem& game);
void menu_save_draw(gameSystem& game);
void menu_save_ret(gameSystem& game);

// Saves into row `menu_csr`, and into the autosave.
void menu_game_save(gameSystem& game);

// Replaces the running game by a row's; a damaged slot is refused with a message.
void menu_game_load(gameSystem& game, int dataID);

// What a row's slot holds.
SaveInfoData GetSaveInfoData(gameSystem& game, int saveID);
SaveButtonData GetSaveButtonData(gameSystem& game, int saveID);

// The marks of a finished story that its name begins with: "◆ ", "◆◆ " or nothing.
std::u16string_view SaveSlotMark(gameSystem& game, int dataID);
// Its name, after those marks.
std::u16string GetSaveFileName(gameSystem& game, int dataID);

// Whether the autosave has been played ten minutes longer, or more.
bool IsOldSaveData(gameSystem& game, int saveID);

// A quest's title and synopsis, and any text, with the names of a slot's party.
std::u16string GetSaveQuestTitle(gameSystem& game, int dataID, int questID);
std::vector<std::u16string> GetSaveQuestText(gameSystem& game, int dataID, int questID);
std::u16string get_sav_pname_chg(gameSystem& game, std::u16string_view name, int slot);

// The name of a map; empty for an unknown one.
std::u16string_view GetMapName(int mapID);
// The second part of its name, which follows the first after a space.
std::u16string_view GetMapSubName(int mapID);

// Whether the save is asked for by the shop hub, or by the end of the story.
bool GetSaveKakinMode(gameSystem& game);
bool GetSaveClearMode(gameSystem& game);

// The list of slots, in which `list_mode` 1 greys the empty ones; and one of its rows.
void save_scroll_list_draw(gameSystem& game, int list_mode, bool activeFlag, int keyID, int ofs_x,
                           int ofs_y);
void save_button_draw(gameSystem& game, const SaveButtonData& saveData, const ButtonData& data);

// The panels of a slot, and the one of them that shows its quest.
void SaveDescriptionDraw(gameSystem& game, const SaveInfoData& data, int ofs_x, int ofs_y);
void SaveQuestDraw(gameSystem& game, const SaveInfoData& data, int win_x, int win_y);

// An amount of gold, of coins, or of the premium currency after its icon.
void menu_gold_draw(gameSystem& game, int num, int icon_x, int icon_y);
void menu_guild_draw(gameSystem& game, int num, int icon_x, int icon_y);
void menu_kakin_draw(gameSystem& game, int num, int icon_x, int icon_y);

// Slot `sel` as a page of its own, under the label `idx` of `menu_one_page_data`.
void save_item_draw(gameSystem& game, int idx, int x, int y, int sel, int ofsY);

// In `mode` 3, the status changes of battler `party_idx`; `act_flg`, `tag_flg` and `alpha` change
// nothing.
void ply_stat_one_draw(gameSystem& game, int x, int y, int party_idx, int mode, int act_flg,
                       int tag_flg, int alpha);

// How `num` differs from `num2`, in coloured digits of set `size`, and as text in number `mode`
// with the advance `ofx` (`size` changes nothing there).
void para_num_draw(gameSystem& game, int num, int num2, int x, int y, int size);
void para_num_str_draw(gameSystem& game, int num, int num2, int x, int y, int size, int mode,
                       int ofx);

// Portrait pattern `mode` + `def_ptn`, once its picture is loaded, less `ofs_w` of its width;
// `cen_flg` 1 centres it on `x`, and 2 stands it on `y` too. `chr`, `hyoujyou`, `sin` and
// `def_face_ptn` change nothing.
void menu_bup_draw_sub(gameSystem& game, int x, int y, int chr, int mode, int hyoujyou,
                       int gray_flg, int ofs_w, int sin, int key, int cen_flg, int def_ptn,
                       int def_face_ptn, int alpha);

}  // namespace cathedrion
