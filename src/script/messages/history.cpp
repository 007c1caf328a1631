/*
 * Logs the texts of messages and shows them in a scrolling window. Names and lines share the array
 * scr_keep_msg, told apart by scr_keep_name_idx; scr_keep_msg_idx is both the number of finished
 * entries and the slot written next. rireki_init has to set up the scrolling before rireki_draw
 * shows the view, which also runs rireki_ctrl for keys and drags while rireki_disp_flg is 1.
 * rireki_ret closes the view. Once the array is full, the oldest entry makes room for a new one.
 */
#include "script/messages/history.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "draw2d/requests.h"
#include "draw2d/shapes.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "field/map/field_frame.h"
#include "platform/input/game_pads.h"
#include "platform/input/soft_keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "ui/field_hud.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kTextEntry = -1;  // in `scr_keep_name_idx`
constexpr int kHistoryDragArea = 2;
constexpr int kHistoryPageStep = 7;
constexpr int kHistoryFontSize = 24;

const ScrollLayoutData& HistoryLayout() {
  return LayoutData::Get().m_questMenuLayoutData.rirekiData;
}

void MarkNextEntry(gameSystem& game, bool is_name, int speaker) {
  auto& app = game.gameLibWork;
  // Room is made first: with all 150 slots used, the index would point past the end of both
  // arrays.
  msg_rireki_move_over(game);
  app.scr_keep_name_idx[app.scr_keep_msg_idx] =
      static_cast<int16_t>(is_name ? speaker : kTextEntry);
  if (is_name) app.keep_scr_name_idx = static_cast<int16_t>(speaker);
}

void DrawEntries(gameSystem& game, int x, int y) {
  const auto& app = game.gameLibWork;
  const ScrollData& scroll = game.rirekiScrollData;
  const int first = std::max(scroll.GetStartIdx(), 0);
  const int end = std::min<int>(first + HistoryLayout().DISP_MAX, app.scr_keep_msg_idx);
  paint::BlackOutline(game);
  for (int entry = first; entry < end; ++entry) {
    const bool is_name = app.scr_keep_name_idx[entry] != kTextEntry;
    __setColor(game, is_name ? color::kYellow : color::kWhite);
    // Rows stand at their entry's offset less the scroll position: with a pitch of 30 and a
    // position of 270, entry 10 is drawn 30 below y.
    drawString_sub(game, app.scr_keep_msg[entry], x, y + entry * scroll.margin - scroll.pos,
                   is_name ? text_style::kOutline : text_style::kPlain);
  }
}

void DrawHistoryWindow(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const ScrollLayoutData& layout = HistoryLayout();
  const ScrollData& scroll = game.rirekiScrollData;
  const int x = paint::kMiddleX - layout.main.w / 2;
  const int y = layout.main.y;
  paint::Window(game, x, y, layout.main.w, layout.main.h, window_style::kGeneral);

  setClip(game, x + layout.clip.x, y + layout.clip.y, layout.main.w + layout.clip.w,
          layout.main.h + layout.clip.h);
  paint::Font(game, kHistoryFontSize, color::kWhite);
  if (app.scr_keep_msg_idx == 0) {
    _drawStringCenter(game, u"会話の履歴がありません。", paint::kMiddleX,
                      y + layout.main.h / 2 + app.fonty - game.font_size / 2);
  }
  DrawEntries(game, x + layout.btn.x, y + layout.btn.y);
  if (app.scr_keep_msg_idx >= layout.DISP_MAX) {
    DrawScrollListBar(game, x + layout.bar.x, y + layout.bar.y, layout.bar.h, scroll.pos,
                      scroll.clip_size, scroll.list_size);
  }
  paint::FontSize(game, paint::kUsualFontSize);
  ResetClip(game);
}

}  // namespace

void msg_rireki_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.scr_keep_msg = {};
  app.scr_keep_name_idx.fill(kTextEntry);
  app.scr_keep_msg_idx = 0;
  app.keep_scr_name_idx = -1;
  app.isRirekiStrAdd = false;
}

void msg_rireki_set(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int line = 0; line < kLoggedLines; ++line) {
    std::u16string& text = app.save_now_scr_msg[line];
    // Slot 0 holds the speaker's name and the others the page's lines; blank ones take no entry.
    if (text.empty() || text == u" ") continue;
    MarkNextEntry(game, line == 0, app.name_win_cod);
    // Moving the text out empties its slot, so a second call does not log the same page again.
    app.scr_keep_msg[app.scr_keep_msg_idx++] = std::exchange(text, {});
  }
  app.now_scr_msg = {};
  app.key_zero_cnt_time = 0;
}

void msg_rireki_set(gameSystem& game, std::u16string_view msg, bool isKaigyou) {
  msg_rireki_set(game, msg, kNoNamePlate, false, isKaigyou);
}

void msg_rireki_set(gameSystem& game, std::u16string_view msg, int nameID, bool isName,
                    bool isKaigyou) {
  auto& app = game.gameLibWork;
  // A repeated name is dropped only here; the page version above logs each name it is given. Both
  // update the number that is compared.
  if (isName && nameID == app.keep_scr_name_idx) return;
  MarkNextEntry(game, isName, nameID);
  std::u16string& entry = app.scr_keep_msg[app.scr_keep_msg_idx];
  // An entry without a break is not counted yet, so the next call lands on the same slot: "AB"
  // without isKaigyou and "CD" with it become one entry "ABCD", which is drawn only after that
  // break. A fresh entry must be cleared, because shifting a full history leaves the last slot
  // with unspecified text.
  if (!app.isRirekiStrAdd) entry.clear();
  entry += msg;
  app.isRirekiStrAdd = !isKaigyou;
  if (isKaigyou) ++app.scr_keep_msg_idx;
}

void msg_rireki_move_over(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.scr_keep_msg_idx < kHistoryEntries) return;
  std::shift_left(app.scr_keep_msg.begin(), app.scr_keep_msg.end(), 1);
  std::shift_left(app.scr_keep_name_idx.begin(), app.scr_keep_name_idx.end(), 1);
  --app.scr_keep_msg_idx;
}

void rireki_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.sftKeyChg = soft_key_label::kBack;
  app.sftKeyChg2 = soft_key_label::kEmpty;
  app.scr_msg_skip_disp_flg = false;
  app.genCnt = 0;
  app.rireki_key_wait = 2;

  const ScrollLayoutData& layout = HistoryLayout();
  game.rirekiScrollData =
      ScrollData(app.scr_keep_msg_idx, layout.btn.h, layout.margin.y, 1, layout.main.h, 0,
                 app.scr_keep_msg_idx + 1, 0, kHistoryDragArea);
  SetScrollPos(app.scr_keep_msg_idx, game.rirekiScrollData);
  // The keys move the first row shown, so that is where they start: from the newest entry, which
  // lies past their range, the first press would scroll all rows but one out of the window.
  game.rirekiScrollData.idx = game.rirekiScrollData.GetStartIdx();
}

void rireki_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.rireki_key_wait > 0) {
    --app.rireki_key_wait;
    return;
  }
  app.sftKeyChg = soft_key_label::kBack;
  if (app.joyOldOffTrg & _KEY_DIR_SOFT1) return rireki_ret(game);

  ScrollData& scroll = game.rirekiScrollData;
  // With 20 entries and room for 10, the keys reach first row 12, two past the start of the last
  // full window. With 8 entries the limit is 0 and the keys move nothing, which leaves scrolling
  // to UpdateScrollPos.
  const int last = app.scr_keep_msg_idx - HistoryLayout().DISP_MAX + 2;
  const int first_shown = GetScrollListKeyMove(game, scroll.idx, 0, last, kHistoryPageStep);
  if (first_shown == scroll.idx) return UpdateScrollPos(game, scroll, _KEY_DIR_0 | _KEY_DIR_SELECT);
  scroll.idx = first_shown;
  scroll.pos = first_shown * scroll.margin;
}

void rireki_draw(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.key_zero_cnt_time = 0;
  // While this is above 0, WatchWindow does not renew the hiding of keys between pages, so each
  // drawing of the view holds that off for the next two scr_go calls.
  app.not_key_zero_cnt_time = 3;
  app.scr_msg_draw_cnt = 0;
  app.scr_msg_draw_cnt_old = 0;
  if (app.rireki_disp_flg == 1) rireki_ctrl(game);

  back_mesh_draw(game, paint::kHalfDim);
  DrawHistoryWindow(game);
  paint::KeyBelowTopBand(game, KEY_DIR_0);
  if (app.isEventRirekiDraw) {
    SoftKeyDraw(game);
  } else {
    cock_waku_draw(game);
  }
}

void rireki_ret(gameSystem& game) {
  auto& app = game.gameLibWork;
  PlayDecideSound(game);
  app.menu_memo_jump = false;
  // A view over an event closes without touching rireki_disp_flg or the kept genFlg.
  if (std::exchange(app.isEventRirekiDraw, false)) {
    app.sftKeyChg = soft_key_label::kEmpty;
    return;
  }
  app.rireki_disp_flg = 0;
  if (Scr_lock_chk(game)) {
    app.sftKeyChg = soft_key_label::kEmpty;
    app.sftKeyChg2 = soft_key_label::kHistory;
  }
  if (std::exchange(app.itemIdxKeepFlag, false)) app.genFlg = app.genFlgKeep;
}

// A jump stops at the end of the list before it wraps: with a range of 0 to 12 and a skip of 7,
// right goes from 8 to 12 and then to 0, left from 3 to 0 and then to 12. Up and down go one row
// and wrap at the ends. When max is 0 or less there is nothing to scroll, and idx comes back
// unchanged.
int GetScrollListKeyMove(gameSystem& game, int idx, int min, int max, int skip) {
  const int64_t keys = game.gameLibWork.joyCnt;
  if (max <= 0) return idx;
  if ((keys & _KEY_DIR_UP) || Input_GetButtonDown(game, pad_input::kA))
    return idx <= min ? max : idx - 1;
  if ((keys & _KEY_DIR_DOWN) || Input_GetButtonDown(game, pad_input::kB))
    return idx >= max ? min : idx + 1;
  if (keys & _KEY_DIR_LEFT) {
    if (idx <= min) return max;
    return idx - skip < min ? 0 : idx - skip;
  }
  if (keys & _KEY_DIR_RIGHT) return idx >= max ? min : std::min(idx + skip, max);
  return idx;
}

bool hp_history_btn_chk(gameSystem& game, int mode) {
  constexpr std::array kButtons = {pad_input::kRightBumper, pad_input::kLeftBumper, pad_input::kB};
  return mode >= 0 && mode < std::ssize(kButtons) && Input_GetButtonDown(game, kButtons[mode]);
}

}  // namespace cathedrion
