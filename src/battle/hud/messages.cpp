/*
 * Each request stores its text in one of two lines and restarts the timer `moji_time`, which both
 * lines share. BtlMojiDraw runs once the text is posted: it draws the lines, counts the timer down
 * and shows the tap cursor when the flag asks for it. The lines' own times are only tested against
 * zero here.
 */
#include "battle/hud/messages.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/stage/effect_requests.h"
#include "draw2d/text.h"
#include "pictures/battle_hud.h"
#include "pictures/cursors.h"
#include "script/messages/message_text.h"
#include "shell/game_system.h"
#include "shell/text_util.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kLingerFrames = 10;
constexpr int kHurriedFrames = 8;  // the longest wait while effects are skipped
constexpr int kPlateWidth = 184;

// With 30 frames both times become 40. With 0 the line is hidden at once, though `moji_time` is
// still set to 10. A negative time is stored as it is and shows the line, since only 0 hides it.
void PostLine(GameLib& app, int line, std::u16string text, int frames) {
  app.btl_msg_log_tbl[line] = std::move(text);
  app.btl_msg_log_time[line] = frames >= 1 ? frames + kLingerFrames : frames;
  app.moji_time = frames + kLingerFrames;
}

void DrawMessageLine(gameSystem& game, std::u16string_view text, int y) {
  const int width = str_getWidth(game, text);
  game.shared_data.sprite_hanten_flg = 1;
  // A text 119 wide gives (119 + 65) * 100 / 184, the plate at 100 percent.
  paint::Stretched(game, ptn::kMessagePlate, game.screen_ofx - width + 1071, y,
                   (width + 65) * 100 / kPlateWidth, 100);
  game.shared_data.sprite_hanten_flg = 0;
  del_com_str(game, text);
  _code_drawString2(game, text, game.screen_ofx - str_getWidth(game, game.fStr) + 1131, y + 4, 0, 0,
                    0);
}

}  // namespace

void BtlMessageReq(gameSystem& game, std::u16string_view text, std::u16string_view more, int frames,
                   bool /*is_enemy*/) {
  auto& app = game.gameLibWork;
  std::u16string& joined = game.fStr3;
  // If either text already lies in `fStr3`, assigning in place could overwrite it before it is
  // read, so the joined text is built apart first.
  if (IsViewOf(text, joined) || IsViewOf(more, joined)) {
    joined = std::u16string(text).append(more);
  } else {
    joined.assign(text).append(more);
  }
  PostLine(app, 0, joined, frames);
  app.btl_skl_msg_flg = app.isSkillNameReq = false;
}

void BtlMessageReq2(gameSystem& game, std::u16string_view text, int frames, bool /*is_enemy*/) {
  PostLine(game.gameLibWork, 1, std::u16string(text), frames);
}

void BtlMessageDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  int y = 96 - game.screen_ofy;
  for (int line = 0; line < std::ssize(app.btl_msg_log_tbl); ++line) {
    // A hidden line takes no height, so the second line alone moves up to the top.
    if (app.btl_msg_log_time[line] == 0) continue;
    DrawMessageLine(game, app.btl_msg_log_tbl[line], y);
    y += 28;
  }
}

void BtlMojiDraw(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.result_start_flg) return;
  BtlMessageDraw(game);
  if (app.moji_time == 0) return;
  app.moji_time = std::max(0, app.moji_time - static_cast<int>(game.ply_speed));
  if (app.moji_time == 0) app.btl_moji_flg = 0;
  // The cap follows the countdown: at speed 1 a wait of 40 drops to 39, then to 8.
  if (!IsBtlEffectDrawOk(game) && !app.kaiwa_flg)
    app.moji_time = std::min(app.moji_time, kHurriedFrames);
  if (app.btl_moji_flg & battle_message::kAwaitsTap)
    paint::Picture(game, ptn::kCursor, 898, app.curMov + 106 - game.screen_ofy, 40);
}

}  // namespace cathedrion
