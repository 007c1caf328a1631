/*
 * Answers key questions from the bit words of the work record and draws the parts that dialogs
 * share, passing the work on to the window, text and soft-key modules. Nothing is stored here
 * except the key cursor's position.
 */
#include "shell/screen_parts.h"

#include "draw2d/fills.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "platform/input/key_ids.h"
#include "platform/input/soft_keys.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "ui/menu_frame.h"

namespace cathedrion {

// A key id is a bit number, so it is shifted; CursorKeyHeld below uses ready-made masks instead.
bool KeyPressed(const gameSystem& game, int key) { return (game.gameLibWork.joyTrg >> key) & 1; }

bool KeyReleased(const gameSystem& game, int key) {
  return (game.gameLibWork.joyOldOffTrg >> key) & 1;
}

int ReleasedButton(const gameSystem& game, int first_key, int count) {
  for (int button = 0; button < count; ++button) {
    // When several buttons are released in one pass, the lowest index wins.
    if (KeyReleased(game, first_key + button)) return button;
  }
  return -1;
}

bool CursorKeyHeld(const gameSystem& game) {
  return (game.gameLibWork.joyCnt & (DEF_KEY_MOVE | _KEY_DIR_SELECT)) != 0;
}

void PlaceKeyCursor(gameSystem& game, int target) {
  game.shared_data._selNum = target;
  game.check_dim_key_csr_num = target;
  game.check_dim_key_csr_num_chg_wait = -1;
}

void DrawWideWindow(gameSystem& game, int y, int height, int style, int fill) {
  // The window starts in the left margin and spans both: with screen_ofx at 40 it begins at -40
  // and is 80 wider than kScreenWidth.
  window_draw(game, -game.screen_ofx, y, 2 * game.screen_ofx + kScreenWidth, height, style, fill,
              100, 100, 0);
}

void DrawCentredLine(gameSystem& game, std::u16string_view text, int y) {
  __setColor(game, color::kWhite);
  drawString_sub(game, text, kScreenWidth / 2, y, text_style::kCentred);
}

void DrawButtonCaption(gameSystem& game, std::u16string_view text, int x, int y, int key,
                       bool chosen) {
  setHutiColor(game, color::kBlack, 255);
  __setColor(game, chosen ? color::kYellow : color::kWhite);
  drawString_sub_key(game, text, x, y, text_style::kCentred | text_style::kOutline, key);
}

void RegisterScreenAsSelectKey(gameSystem& game) {
  sys_key_req(game, KEY_DIR_SELECT, -game.screen_ofx, -game.screen_ofy, game.screen_width,
              game.screen_height);
}

}  // namespace cathedrion
