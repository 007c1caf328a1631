/*
 * Gathers drawing and lookup helpers for menus. The arrows, buttons and message bands are painted
 * and given their keys in the same call. The skill helpers work on six areas in three rows of two,
 * numbered 2 * row + column: SkillTargetKijyunAreaGet finds the area a skill is measured from, and
 * SkillTargetAreaWhetherSet marks what it reaches from such an area.
 */
#include "menus/items/item_list.h"

#include <algorithm>
#include "battle/flow/battlers/character_queries.h"
#include "battle/stage/model_loading.h"
#include "data/behaviour_tables.h"
#include "data/card_tables.h"
#include "data/menu_tables.h"
#include "draw2d/fills.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "pictures/cursors.h"
#include "pictures/widgets.h"
#include "platform/input/hard_keys.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_control.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

void DrawPageArrow(gameSystem& game, int key, int x, int y, int bob, bool mirrored) {
  // The arrow shrinks while its key is held, but not while the key's bit in joyTrg is set.
  const bool held = IsKeyOshikomi(game, key) && !(game.gameLibWork.joyTrg & KeyBit(key));
  const int scale = held ? 80 : 100;
  if (mirrored) {
    paint::MirroredPicture(game, ptn::kPageArrow, x + bob, y, scale, 70);
  } else {
    paint::Picture(game, ptn::kPageArrow, x - bob, y, scale, 70);
  }
  // The key area keeps still while the arrow bobs, because `bob` is left out here.
  sys_key_req(game, key, x - 20, y - 15, 68, 80);
}

}  // namespace

void menu_allow_draw(gameSystem& game, int x, int a, int y) {
  const int bob = static_cast<int>(BezieCursorMoveGet(game, 8));
  DrawPageArrow(game, KEY_DIR_SC_UP, x, y, bob, false);
  DrawPageArrow(game, KEY_DIR_SC_DN, a, y, bob, true);
}

int menu_button_draw(gameSystem& game, int x, int y, int win_width, int win_height, bool act_flg,
                     int col, int key, bool key_non_chk, std::u16string_view b_str, bool btn_mode,
                     int def_font_col) {
  constexpr int kGreyedLabel = 0x949494;
  const bool active = act_flg && (key_non_chk || game.gameLibWork.sys_save[sys::kKeyCursor] != 0);
  // A `col` of 50 dims the window to 50; one of 51 counts as not greyed and is drawn at full
  // brightness.
  const bool greyed = col <= 50;
  const int press = PressOffset(game, key);
  const int style = (btn_mode ? window_style::kMessage : window_style::kDimPanel) |
                    (active ? window_style::kHighlighted : 0);
  paint::Window(game, x + press, y + press, win_width, win_height, style, 100,
                greyed ? col : kFullBrightness);
  __setColor(game, greyed ? kGreyedLabel : paint::LabelColour(def_font_col, active, false));
  drawString_sub(game, b_str, x + press + win_width / 2,
                 paint::TextTop(game, y + press + win_height / 2),
                 text_style::kCentred | text_style::kShadow);
  // Dim-panel buttons take presses 8 above and below their edges, so one 40 high has a key area 56
  // high.
  const int reach = btn_mode ? 0 : 8;
  sys_key_req(game, key, x, y - reach, win_width, win_height + 2 * reach);
  return 100;
}

void dialog_style_msg_draw2(gameSystem& game, std::u16string_view str, std::u16string_view str2,
                            int key) {
  DialogStyleBandDraw(game, key);
  paint::Lines(game, std::array{str, str2}, paint::kMiddleX, 300, 22, true);
  paint::Picture(game, ptn::kCursor, 902, 335 + game.gameLibWork.curMov);
}

void dialog_style_code_draw(gameSystem& game, std::u16string_view str, int key) {
  DialogStyleBandDraw(game, key);
  _code_drawString2(game, str, paint::kMiddleX, 311, 0, 1, 0);
  if (game.gameLibWork.selectWait < 1)
    paint::Picture(game, ptn::kCursor, 902, 346 + game.gameLibWork.curMov);
}

void SkillTargetAreaWhetherSet(int targetRange, int area, std::array<bool, 6>& skill_pos) {
  constexpr int kSingleRanges = 3;
  constexpr int kFirstRowRange = 23;
  constexpr int kRangeOfFifthShape = 17;
  // Overwrites all six entries, true for a whole side and false otherwise, so the first one alone
  // tells whether the work is done.
  skill_pos.fill(targetRange == card_target::kSide || targetRange == card_target::kSide + 1);
  if (skill_pos[0]) return;
  if (targetRange < kSingleRanges) {
    skill_pos[area] = true;
  } else if (targetRange == kFirstRowRange) {
    skill_pos[0] = skill_pos[1] = true;
  } else {
    const int shape =
        targetRange == kRangeOfFifthShape ? 4 : SkillTargetCheckAreaTblIdxGet(targetRange);
    // From area 3, which is row 1 and column 1, an offset of row +1 and column -1 marks area 4; an
    // offset of column +1 leaves the grid and is dropped.
    for (const auto& offset : GDAT::skillTargetCheckAreaTbl[shape]) {
      const int row = area / 2 + offset.row;
      const int column = area % 2 + offset.column;
      if (row >= 0 && row < 3 && column >= 0 && column < 2) skill_pos[2 * row + column] = true;
    }
  }
}

void hard_key_data_init(gameSystem& game, int key_tbl_idx, int key) {
  const auto rows = GDAT::hard_key_tbl[key_tbl_idx];
  Pos2Int place{};
  int longest = 0;
  for (int row = 0; row < std::ssize(rows); ++row) {
    longest = std::max<int>(longest, rows[row].size());
    // There is no early stop, so a key found in several rows ends on the last of them; a key found
    // in none leaves the cursor at 0, 0.
    if (const auto found = std::ranges::find(rows[row], key); found != rows[row].end())
      place = {static_cast<int>(found - rows[row].begin()), row};
  }
  hard_key_init(game, key_tbl_idx, place.x, place.y, longest, rows.size());
}

int SkillTargetKijyunAreaGet(gameSystem& game, int targetRange, int chr) {
  if (targetRange < 0 || targetRange >= std::ssize(GDAT::targetRangeKijyunAreaIdxTbl)) return 0;
  const int area = GDAT::targetRangeKijyunAreaIdxTbl[targetRange];
  // kUsersArea is a marker, not an area: it stands for the member's current formation slot.
  return area == GDAT::kUsersArea ? game.gameLibWork.scr_hensu[var::kFormationSlot + chr] : area;
}

void otomon_img_del(gameSystem& game, int idx) { zukan_mon_img_del(game, idx); }

bool tougijyou_monster_chk(int emy_no) {
  return std::ranges::count(GDAT::tougijyou_senyou_monster, emy_no) > 0;
}

}  // namespace cathedrion
