/*
 * Shows the dialogs, notices and gauge of the data download, each call drawing one frame and
 * reading its input in the same go. A dialog draws its window, and RunChoices draws the buttons,
 * lets TakeChoiceInput move selAsk and answers kUndecided until a choice is taken.
 * ResetDownloadChoice has to come before a dialog with choices, because selAsk and selMax carry
 * the cursor and the number of buttons from frame to frame. The callers get enum values, so the
 * order of the buttons stays a matter of this code.
 */
#include "shell/phases/download_screens.h"

#include "data/system_texts.h"
#include "draw2d/fills.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "platform/input/key_ids.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/screen_parts.h"
#include "shell/text_util.h"
#include "ui/buttons.h"
#include "ui/lists/cursor.h"
#include "ui/menu_frame.h"

namespace cathedrion {
namespace {

constexpr int kPromptX = 226;
constexpr int kPromptWidth = 684;
constexpr int kPromptLineHeight = 28;
constexpr int kPromptButtonStep = 120;
constexpr int kUndecided = -1;

void DrawPromptWindow(gameSystem& game, int y, int height, int text_y,
                      std::initializer_list<Text> lines) {
  // The height is given by the caller and does not follow the number of lines, so a longer text
  // needs a taller window too.
  window_draw(game, kPromptX, y, kPromptWidth, height, window_style::kPanel, back_fill::kOnce, 100,
              100, 0);
  for (const Text line : lines) {
    DrawCentredLine(game, line, text_y);
    text_y += kPromptLineHeight;
  }
}

void DrawPromptButton(gameSystem& game, int button, int y, Text caption, bool chosen) {
  // The button's index is added to the first key, which is how ReleasedButton can answer the same
  // index for a tap.
  const int key = kFirstButtonKey + button;
  draw_win_cur_area(game, kPromptX, y, kPromptWidth, 80,
                    window_style::kPanel | (chosen ? window_style::kHighlighted : 0), key, false);
  DrawButtonCaption(game, caption, kScreenWidth / 2, y + 28, key, chosen);
}

// A tap moves the cursor, and decides where the cursor already was.
bool TakeChoiceInput(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Taps are left out while a cursor key is held, so that the two cannot move the cursor in one
  // frame.
  const int tapped = CursorKeyHeld(game) ? -1 : ReleasedButton(game, kFirstButtonKey, app.selMax);
  if (tapped >= 0) {
    if (tapped == app.selAsk) return true;
    app.selAsk = app.selNum = tapped;
    PlayCursorSound(game);
    return false;
  }
  if (KeyReleased(game, KEY_DIR_SOFT1)) {
    // The back key takes the last button. Each list of choices here must therefore end with its
    // cancelling one.
    app.selAsk = app.selMax - 1;
    return true;
  }
  if (KeyPressed(game, KEY_DIR_SELECT)) return true;
  app.selAsk = sel_ctrl(game);
  return false;
}

// Answers the choice taken, or kUndecided.
int RunChoices(gameSystem& game, int y, List<Text> choices) {
  auto& app = game.gameLibWork;
  // Buttons are drawn before input is read, so a cursor moved in this frame is seen in the next.
  for (int i = 0; i < std::ssize(choices); ++i)
    DrawPromptButton(game, i, y + kPromptButtonStep * i, choices[i], i == app.selAsk);
  app.sftKeyChg = soft_key_label::kBack;
  if (!TakeChoiceInput(game)) return kUndecided;
  PlayDecideSound(game);
  app.sftKeyChg = soft_key_label::kEmpty;
  return app.selAsk;
}

bool RunNoticeButton(gameSystem& game, int y, Text caption) {
  DrawPromptButton(game, 0, y, caption, true);
  // Either the select key or a tap will do. The single button is always highlighted, so the first
  // tap already counts.
  if (!KeyPressed(game, KEY_DIR_SELECT) && !KeyReleased(game, kFirstButtonKey)) return false;
  PlayDecideSound(game);
  return true;
}

// Both storage dialogs list the same three outcomes in the same order.
StorageChoice ToStorageChoice(int choice, int hidden) {
  constexpr std::array kOutcomes = {StorageChoice::kExternal, StorageChoice::kInternal,
                                    StorageChoice::kCancel};
  // Undecided is tested first: with one choice hidden, -1 + 1 would give index 0 and pass for
  // kExternal. With hidden 1, button 0 becomes index 1, kInternal, and button 1 becomes kCancel.
  return choice == kUndecided ? StorageChoice::kUndecided : kOutcomes[choice + hidden];
}

}  // namespace

void ResetDownloadChoice(gameSystem& game, int choices) {
  game.gameLibWork.selAsk = 0;
  sel_ctrl_init(game, selection::kVertical, 0, choices);
}

StorageChoice AskWhichCopyToKeep(gameSystem& game) {
  // Needs ResetDownloadChoice with 3, as no outcome is hidden here.
  DrawPromptWindow(game, 68, 194, 100,
                   {u"外部データが本体と外部ストレージの両方に存在します。",
                    u"容量削減のために、片方を削除することをおすすめします。",
                    u"データが削除されるまで、時間がかかる場合があります。",
                    u"キャンセル時は本体のデータを使用します。"});
  return ToStorageChoice(RunChoices(game, 238, GDAT::res_del_str), 0);
}

StorageChoice AskWhereToDownload(gameSystem& game) {
  // The number of outcomes left off the front of the list. With three texts and selMax 2 it is 1,
  // which drops external storage and leaves internal storage and cancel.
  const int hidden = static_cast<int>(GDAT::res_down_str.size()) - game.gameLibWork.selMax;
  // A third button needs the lines 60 higher, and the window's top rises with them: left where it
  // stands, the first two lines would sit above the window and the first button over its foot.
  const int raised = hidden == 0 ? 60 : 0;
  const std::u16string size =
      u"約" + ToText(game.dl_all_size) + u"MBのデータがダウンロードされますので、";
  DrawPromptWindow(game, 239 - raised, 134, 254 - raised,
                   {u"アプリに必要なデータをダウンロードします。", size,
                    u"容量を充分に確保し、通信状況のよい環境で実行するようお願いします。",
                    u"また、Wi-Fi環境でのご利用を推奨します。 "});
  // The same offset cuts the captions and is added back to the answer; changing it in one place
  // only would pair a caption with the wrong outcome. Three buttons stand at 354, 474 and 594, two
  // at 414 and 534.
  return ToStorageChoice(
      RunChoices(game, 414 - raised, List<Text>(GDAT::res_down_str).subspan(hidden)), hidden);
}

RepairChoice AskToRepair(gameSystem& game) {
  DrawPromptWindow(game, 244, 120, 266,
                   {u"データが破損しているか、見つからない。", u"または古いデータが存在します。",
                    u"データの再ダウンロードを行う必要があります。"});
  const int choice = RunChoices(game, 408, GDAT::res_redown_str);
  if (choice == kUndecided) return RepairChoice::kUndecided;
  return choice == 0 ? RepairChoice::kDownload : RepairChoice::kCancel;
}

bool ShowDownloadCancelled(gameSystem& game) {
  DrawPromptWindow(game, 230, 152, 288, {u"キャンセルしました。アプリを終了します。"});
  return RunNoticeButton(game, 470, u"終了");
}

bool ShowDownloadError(gameSystem& game) {
  DrawPromptWindow(game, 230, 152, 260,
                   {u"エラーが発生しました。", u"本体に充分な空き容量があるか、",
                    u"また、通信状態が良好であるかご確認下さい。"});
  return RunNoticeButton(game, 470, u"終了");
}

bool ShowDownloadFinished(gameSystem& game) {
  DrawPromptWindow(game, 290, 120, 338, {u"データのダウンロードが終了しました。"});
  return RunNoticeButton(game, 478, u"ゲームを始める");
}

void DrawDownloadProgress(gameSystem& game, int total, std::u16string_view caption) {
  constexpr RectInt kGauge = {288, 380, 560, 50};
  // A finished file counts 100, hence total * 100. With 4 files and a progress of 200 the share is
  // one half, which fills 280 of the 560 pixels.
  const int share =
      fixdiv(game.data_download_progress + game.data_download_progress_add, total * 100);
  // The longest length so far is kept, so a file that starts over does not pull the gauge back. It
  // has to be set to 0 before a new run.
  game.final_gage_len = std::max(game.final_gage_len, share);
  const int filled = fixmul(game.final_gage_len, kGauge.width);

  // The gradient is drawn at full width and the rest is then covered in black, so the colours keep
  // their place while the gauge grows.
  fillRectGradationRGB(game, kGauge.x, kGauge.y, kGauge.width, kGauge.height, 0xFF5500,
                       color::kYellow, 100, 100, 1);
  if (filled < kGauge.width) {
    __setColor(game, color::kBlack);
    _fillRect(game, kGauge.x + filled, kGauge.y, kGauge.width - filled, kGauge.height);
  }
  // The frame comes last and without a back fill, which would hide the gauge.
  window_draw(game, 285, 377, 564, 54, window_style::kPanel, back_fill::kNone, 100, 100, 0);
  DrawButtonCaption(game, caption, kScreenWidth / 2, 394, 0, false);
}

}  // namespace cathedrion
