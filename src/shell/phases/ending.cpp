/*
 * Runs the ending's scrolling text and the notice that follows it. StepEnding clears the screen,
 * moves genCnt on and hands over to RunEndingStep, which goes by proPha from fade-in through
 * scrolling to fade-out and then leaves for the notice. The scroll is worked out from genCnt and
 * pro_str_idx together, so these two must start from matching values. StepStoryClear is a phase of
 * its own that waits for the select key and goes on to the title.
 */
#include "data/shell_script_tables.h"
#include "data/system_texts.h"
#include "draw2d/fills.h"
#include "draw2d/image_slots.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "effects/transitions.h"
#include "engine/base/text.h"
#include "pictures/cursors.h"
#include "platform/input/key_ids.h"
#include "platform/sound/sound_driver.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/phases/steps.h"
#include "shell/screen_parts.h"
#include "shell/title/title_picture.h"
#include "ui/menu_frame.h"

namespace cathedrion {
namespace {

constexpr int kEndingBackground = 0x0C063A;
constexpr int kEndingFadeTime = 20;
constexpr int kEndingLinesShown = 9;
constexpr int kFramesPerEndingLine = 26;
// Two pixels for each frame, so that a line has moved by exactly its height when the next row
// takes its place.
constexpr int kEndingLineHeight = 2 * kFramesPerEndingLine;
constexpr int kHastenedScroll = 8;

struct NoticeLine {
  int y;
  std::u16string_view text;
};

constexpr auto kStoryClearLines = std::to_array<NoticeLine>({
    {100, u"ストーリークリアおめでとうございます！！"},
    {140, u"タイトルにもどり、『つづきから』を選択すると"},
    {180, u"追加要素が解放された状態で、拠点からスタートします。"},
    {260, u"■■■クリア後の追加要素■■■"},
    {340, u"新たなラビリンス【タイトウカ横丁】【メイドインフォレスト】に"},
    {380, u"挑戦するためのオファーが相談所に登場。"},
    {420, u"【試練の塔】の６階層以上に挑戦が可能に。"},
});

// Answers whether the transition has finished.
bool StepEndingTransition(gameSystem& game) {
  // The transition is moved on before its end is tested, and the frame in which it ends draws
  // nothing of it.
  disp_efe_ctrl(game);
  if (game.gameLibWork.efe_draw_flg & transition::kEnded) return true;
  efe_draw(game);
  return false;
}

void ScrollEndingText(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int rows = static_cast<int>(GDAT::prologue2_str.size());
  // Keeps pro_str_idx at genCnt / 26 - 9: it goes from -9 to -8 when genCnt reaches 26. Only one
  // row is stepped per call, which suffices while genCnt grows by less than 26 a frame.
  if ((app.pro_str_idx + kEndingLinesShown + 1) * kFramesPerEndingLine <= app.genCnt)
    ++app.pro_str_idx;

  setClipPush(game);
  setClip(game, 0, 115, kScreenWidth, 429);
  for (int line = 0; line < kEndingLinesShown; ++line) {
    const int row = line + app.pro_str_idx;
    // The index runs from -9 to beyond the last row, so the text can scroll in from empty space
    // and out again.
    if (row < 0 || row >= rows) continue;
    __setColor(game, col_tbl[engine::ParseInt(GDAT::prologue2_str[row].colour).value_or(0)]);
    const int y = 128 + kEndingLineHeight * line - 2 * (app.genCnt % kFramesPerEndingLine);
    drawString_sub(game, GDAT::prologue2_str[row].text, kScreenWidth / 2, y, text_style::kCentred);
  }
  setClipPop(game);

  if (app.genCnt <= rows * kFramesPerEndingLine + 238) return;
  app.proPha = EndingStep::kFadeOut;
  efe_set(game, transition::kFadeOut, kEndingFadeTime, 0, 0, 0);
}

void LeaveEnding(gameSystem& game, Phase next) {
  auto& app = game.gameLibWork;
  FillScreenBlack(game);
  image_delete(game, title_image::kLettering, false);
  snd_stop(game, channel::kMusic);
  app.gamPha = next;
  // Clears the finished transition, so its end flag does not stay behind for the next phase.
  app.efe_draw_flg = 0;
  app.sftKeyChg = soft_key_label::kEmpty;
}

void RunEndingStep(gameSystem& game) {
  auto& app = game.gameLibWork;
  switch (app.proPha) {
    case EndingStep::kStart:
      bgm_req(game, music::kElegy);
      app.proPha = EndingStep::kFadeIn;
      app.pro_fill_ht = 40;
      efe_set(game, transition::kFadeIn, kEndingFadeTime, 0, 0, 0);
      // The first step of the fade-in runs in the same frame, so the screen is not seen bare
      // before it.
      [[fallthrough]];
    case EndingStep::kFadeIn:
      if (!StepEndingTransition(game)) return;
      // genCnt also ran during the fade. It goes back to 0 together with an index of -9, the pair
      // that the scroll starts from.
      app.genCnt = 0;
      app.pro_str_idx = -kEndingLinesShown;
      app.proPha = EndingStep::kScroll;
      return;
    case EndingStep::kScroll: return ScrollEndingText(game);
    case EndingStep::kFadeOut:
      if (!StepEndingTransition(game)) return;
      app.credit_idx = 0;
      app.sftKeyChg2 = soft_key_label::kEmpty;
      return LeaveEnding(game, Phase::kStoryClear);
    case EndingStep::kBackToField: return LeaveEnding(game, Phase::kMapChange);
  }
}

}  // namespace

void StepEnding(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Position scaling is off for the whole step and put back at the end. RunEndingStep has many
  // returns, so this is done around it and not inside.
  const auto position_scaling = std::exchange(game.draw_pos_bai_flg, 0);
  __setColor(game, kEndingBackground);
  _fillRect(game, 0, 0, kScreenWidth, kScreenHeight);
  RegisterScreenAsSelectKey(game);
  // Holding the select key, or the screen, which is registered as that key, scrolls 16 pixels a
  // frame in place of 2.
  app.genCnt += (app.joy | app.joyPad) & _KEY_DIR_SELECT ? kHastenedScroll : 1;
  RunEndingStep(game);
  game.draw_pos_bai_flg = position_scaling;
}

void StepStoryClear(gameSystem& game) {
  auto& app = game.gameLibWork;
  FillScreenBlack(game);
  OpenNextLayer(game);
  window_draw(game, 0, 0, kScreenWidth, kScreenHeight, window_style::kGeneral, back_fill::kOnce,
              100, 100, 0);
  setFont(game, 0, kDefaultFontSize);
  for (const NoticeLine& line : kStoryClearLines) DrawCentredLine(game, line.text, line.y);
  draw_ptnF(game, ptn::kCursor, 944, 584 + app.curMov);
  RegisterScreenAsSelectKey(game);

  // The select key is heeded only once genCnt has run down to 0.
  if (app.genCnt > 0) {
    --app.genCnt;
  } else if (KeyPressed(game, KEY_DIR_SELECT)) {
    PlayDecideSound(game);
    app.gamPha = Phase::kTitleSetUp;
    app.title_jump = true;
    app.isSeStopCancel = true;
  }
}

}  // namespace cathedrion
