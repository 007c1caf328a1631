/*
 * Draws timed messages from a table, each after its own delay, with a fade at both ends and an
 * optional dark band. A message that has run out goes into the history and its row becomes free.
 * `top_msg_draw` is meant to run once a frame, since each call counts the times down by one.
 */
#include <algorithm>
#include <cstdint>
#include <utility>

#include "data/shell_script_tables.h"
#include "draw2d/text.h"
#include "script/messages/history.h"
#include "script/messages/message_window.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kCentredBit = 1;
constexpr int kNoOutlineBit = 2;
constexpr int kUsualTopFontSize = 24;

struct Fade {
  int brightness;  // percent
  int band_alpha;
};

// With 60 frames, the first three and last three are at 33 percent, the next three on either side
// at 66. A message under 13 frames never reaches full brightness.
Fade FadeOf(const TopMessage& message) {
  const int frames_from_edge =
      std::min<int>(message.frames_left - 1, message.frames - message.frames_left);
  if (frames_from_edge < 3) return {33, 31};
  return frames_from_edge < 6 ? Fade{66, 63} : Fade{100, 96};
}

// Scales red, green and blue apart and rounds down: 0xFF at 33 percent becomes 84. Bits above the
// 24 of the colour are lost.
int Dimmed(int colour, int percent) {
  int dimmed = 0;
  for (const int shift : {16, 8, 0}) dimmed |= (colour >> shift & 0xFF) * percent / 100 << shift;
  return dimmed;
}

void DrawTopMessage(gameSystem& game, const TopMessage& message) {
  const auto& app = game.gameLibWork;
  const Fade fade = FadeOf(message);
  // A size of 999 keeps the size before, and a negative one is taken from it.
  paint::FontSize(game, message.font_size != 0 ? message.font_size : kUsualTopFontSize);
  if (app.scr_flg[flag::kTopMessageBand] == 1) {
    // With an offset of 40 the band starts at -45 and is 90 wider than the screen, so it covers
    // the side borders.
    const int margin = game.screen_ofx != 0 ? game.screen_ofx + 5 : 0;
    fillRectRGB(game, -margin, message.y - 7, kScreenWidth + 2 * margin,
                message.font_size != 0 ? game.font_size + 20 : 44,
                Argb(color::kBlack, fade.band_alpha));
  }
  const bool has_colour = message.colour >= 0 && message.colour < std::ssize(top_msg_col_tbl);
  paint::BlackOutline(game);
  // A colour outside the table falls back to its first row.
  __setColor(game, Dimmed(top_msg_col_tbl[has_colour ? message.colour : 0], fade.brightness));
  const int style = (message.style & kNoOutlineBit ? 0 : text_style::kOutline) |
                    (message.style & kCentredBit ? text_style::kCentred : 0);
  drawString_sub(game, get_pname_chg(game, app.top_msg[message.text]), message.x, message.y, style);
  paint::FontSize(game, paint::kUsualFontSize);
}

// The text is moved out of its slot, and must be in `save_now_scr_msg` before `msg_rireki_set`
// runs.
void RetireTopMessage(gameSystem& game, TopMessage& message) {
  auto& app = game.gameLibWork;
  app.keep_scr_name_idx = -1;
  app.save_now_scr_msg = {u"", std::exchange(app.top_msg[message.text], {})};
  msg_rireki_set(game);
  app.not_key_zero_cnt_time = 300;
  message.x = TopMessage::kFree;
  --app.top_msg_tbl_cnt;
}

// Skipping ends the wait at once; an open history stops the clock.
void CountTopFramesDown(const GameLib& app, int16_t& frames) {
  if (app.scr_hensu[var::kMessageSkip] != 0) {
    frames = 0;
  } else if (app.rireki_disp_flg == 0) {
    --frames;
  }
}

}  // namespace

void top_msg_draw(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.key_zero_cnt_time = app.scr_msg_draw_cnt_old = 0;
  app.not_key_zero_cnt_time = 3;
  for (TopMessage& message : app.top_msg_tbl) {
    if (message.x == TopMessage::kFree) continue;
    if (message.delay > 0) {
      CountTopFramesDown(app, message.delay);
      continue;
    }
    if (message.frames_left > 0) {
      DrawTopMessage(game, message);
      CountTopFramesDown(app, message.frames_left);
    }
    // Tested after the countdown, so a message leaves in the same call that draws its last frame.
    if (message.frames_left <= 0) RetireTopMessage(game, message);
  }
}

}  // namespace cathedrion
