/*
 * Draws the running event each frame: backdrop and portraits first, then the skip button, the
 * current step, and last the log or its button. DungeonEventDraw is the entry; it picks the step's
 * screen by dEventType, and message and choice steps share one page drawer. Drawing does more than
 * paint here, since it also requests the touch areas and keys of what it shows, counts down the
 * message window and notes when a page is fully revealed. Font size, outline, mirroring and icon
 * offset are shared settings, so code that changes them puts them back for whatever is drawn next.
 */
#include "labyrinth/events/presentation.h"

#include <algorithm>

#include "data/event_tables.h"
#include "data/labyrinth_scripts.h"
#include "data/shell_menu_tables.h"
#include "data/shell_script_tables.h"
#include "draw2d/fills.h"
#include "draw2d/font.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "effects/transitions.h"
#include "labyrinth/events/interpreter.h"
#include "labyrinth/events/removal_list.h"
#include "labyrinth/services/altar.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/rest.h"
#include "labyrinth/services/shop.h"
#include "menus/collections/hub.h"
#include "pictures/cursors.h"
#include "pictures/widgets.h"
#include "platform/input/soft_keys.h"
#include "script/messages/history.h"
#include "script/messages/message_text.h"
#include "script/messages/names.h"
#include "script/messages/portraits.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/logical_screen.h"
#include "shell/maths.h"
#include "ui/buttons.h"
#include "ui/field_hud.h"

#include "labyrinth/rewards/reward_window.h"
#include "labyrinth/services/shop_drawing.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kEventFontSize = 24;
// A run in this colour is a gain: it gets an icon in front and an outline.
constexpr int kGainColour = 7;
constexpr int kGainIconWidth = 30;
// dEventMsgPutCnt grows in finer steps than characters: at 45, two characters are shown.
constexpr int kRevealPerCharacter = 20;
constexpr int kWindowLingerFrames = 5;

void DrawEventPortrait(gameSystem& game, int position) {
  auto& app = game.gameLibWork;
  const EventFace& shown = app.dEventBupIdx[position];
  // -1 marks a position with no portrait.
  if (shown.character == -1) return;
  const EventPortrait& portrait = app.dEventBupData[position];
  const int pattern = stat_bup_start_tbl[position];
  // The portrait hangs from the middle of its lower edge: half the width is taken off x and the
  // full height off y. Its own shake and the shake of the whole event add up.
  const int x =
      portrait.x + portrait.shake_offset + app.eventShakeX - get_ptn_width(game, pattern) / 2;
  // hop_height is a fixed-point number, hence the division by BFIXED; taking it off y lifts the
  // portrait.
  const int y = portrait.y + app.eventShakeY - get_ptn_height(game, pattern) -
                portrait.hop_height / BFIXED + 50;
  // The mirror flag is shared by sprite drawing, so it must be cleared after the portrait or later
  // sprites would be mirrored too.
  game.shared_data.sprite_hanten_flg = portrait.mirrored;
  msg_bup_draw(game, x, y, shown.character, pattern, shown.face, shown.mouth, shown.blush, 0,
               app.dEventBupRgb[position], portrait.alpha);
  game.shared_data.sprite_hanten_flg = false;
}

// While dungeonFlag is set the button is still drawn, but is given 0 in place of its key.
int KeyUnlessInSettings(const gameSystem& game, int key) {
  return game.config.dungeonFlag ? 0 : key;
}

void DrawSkipButton(gameSystem& game) {
  // The icon's width is taken off so that its right edge stays at screen_ofx + 1116, or 60 further
  // left in iPhone X mode.
  const int x =
      game.screen_ofx - get_ptn_width(game, ptn::kSkipIcon) + 1116 - (IsIPhoneXMode(game) ? 60 : 0);
  DungeonButtonIconDraw(game, x, 60 - game.screen_ofy, KeyUnlessInSettings(game, KEY_DIR_12),
                        ptn::kSkipIcon, ptn::kSkipCaption, 100);
}

void DrawLogButton(gameSystem& game) {
  DungeonButtonIconDraw(game, 15 - game.screen_ofx, 60 - game.screen_ofy,
                        KeyUnlessInSettings(game, KEY_DIR_11), ptn::kHistoryIcon,
                        ptn::kHistoryCaption, 100);
}

// Answers the width of the text and its icon.
int DrawTextRun(gameSystem& game, std::u16string_view text, const EventTextStyle& style, int x,
                int y) {
  const bool is_gain = style.colour == kGainColour;
  if (is_gain)
    paint::Picture(game, kaiwaIconTbl[style.icon].pattern, x + 2, y - 1,
                   kaiwaIconTbl[style.icon].scale);
  // The icon's width is part of the returned width, so the next run on the line starts behind both
  // icon and text.
  const int indent = is_gain ? kGainIconWidth : 0;
  paint::Font(game, kEventFontSize, col_tbl[style.colour]);
  drawString_sub(game, text, x + indent, y, is_gain ? text_style::kOutline : text_style::kPlain);
  return indent + str_getWidth(game, text);
}

// Spends one allowance of characters over the page, line by line and run by run. With three
// characters allowed and the runs "ab" and "cde", the first is drawn whole, the second as "c", and
// drawing stops there.
void DrawPageText(gameSystem& game, int top) {
  auto& app = game.gameLibWork;
  const bool is_whole = IsEventPageShownWhole(game);
  size_t characters_left = app.dEventMsgPutCnt / kRevealPerCharacter;
  // Set before anything is measured, because str_getWidth is given no font size.
  paint::FontSize(game, kEventFontSize);
  for (int line = 0; line < kEventPageLines; ++line) {
    // Centring uses the width of the complete line, not of the part revealed so far, so the text
    // does not slide sideways as it appears.
    int x = app.dEventStrCenterFlg ? paint::kMiddleX - GetDEventStrWidth(game, line) / 2 : 208;
    for (int run = 0; run < app.dEventMsgMax; ++run) {
      if (app.dEventMsgData[run].line != line) continue;
      const std::u16string_view text = app.dEventMsg[run];
      // A run, and a gain's icon with it, comes with its first character.
      if (!is_whole && characters_left == 0 && !text.empty()) return;
      const std::u16string_view shown = is_whole ? text : text.substr(0, characters_left);
      x += DrawTextRun(game, shown, app.dEventMsgData[run], x, top + 32 * line);
      if (shown.size() < text.size()) return;
      // The subtraction is limited because a page shown whole may hold more characters than the
      // allowance, and an unsigned value would wrap around.
      characters_left -= std::min(characters_left, text.size());
    }
  }
  // Reached only when every run was drawn in full, since both returns above leave earlier.
  app.isDEventMsgPutMax = true;
}

void DrawNamePlate(gameSystem& game, int y) {
  const auto& app = game.gameLibWork;
  if (app.dEventNameIdx == -1) return;
  const int x = app.eventShakeX + GDAT::dEventNamePosX[app.dEventNameDrawPos];
  paint::Window(game, x, y, 360, 42, window_style::kNamePlate);
  // Speakers above 12 share the last colour used here: name 15 takes entry 12.
  paint::Font(game, kEventFontSize, chr_name_col[std::min<int>(app.dEventNameIdx, 12)]);
  paint::TextCentred(game, get_chr_name(game, app.dEventNameIdx), x + 180, y + 8);
}

void OfferAdvance(gameSystem& game, int y) {
  paint::Picture(game, ptn::kCursor, 1070, y + ping_pong_num_get(game, 10, 10, 1) / 5);
  // The cursor picture stays, but a tap must not advance the page while a window is open over it.
  if (game.config.openFlag || game.sheep.dialogFlag) return;
  // The area spans the whole width but begins at 140, lower than the places of the skip and log
  // buttons, so that those keep their own taps.
  sys_key_req(game, KEY_DIR_0, -game.screen_ofx, 140, 2 * game.screen_ofx + kScreenWidth,
              2 * game.screen_ofy + 500);
}

void DrawMessagePage(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool is_choice = app.dEventType == event_step::kChoice;
  // The window outlives its content briefly. Each frame with something to show and no transition
  // sets the counter to 5; after that it is drawn at 4, 3, 2 and 1 and is gone at 0, which bridges
  // short gaps between pages.
  if (app.efe_draw_flg == transition::kNone && (is_choice || app.dEventMsgMax > 0)) {
    app.dEventKaiwaWindowDrawCnt = kWindowLingerFrames;
  } else if (app.dEventKaiwaWindowDrawCnt > 0) {
    --app.dEventKaiwaWindowDrawCnt;
  }
  if (app.dEventKaiwaWindowDrawCnt == 0) return;

  // Window, text, name plate and cursor are all placed from this one value, so an event shake
  // moves them together.
  const int top = app.eventShakeY - game.screen_ofy;
  if (app.dEventMsgMax > 0) {
    paint::Window(game, app.eventShakeX - game.screen_ofx - 3, top + 494,
                  2 * game.screen_ofx + 1142, 150, window_style::kMessage);
    DrawPageText(game, top + 520);
    DrawNamePlate(game, top + 456);
  }
  // A choice is answered through its own buttons, so the tap that advances is not offered. On a
  // plain page it is held back until no motion is queued.
  if (is_choice) {
    DungeonEventSelectDraw(game);
  } else if (app.dMoveDataMax == 0) {
    OfferAdvance(game, top + 604);
  }
  paint::FontSize(game, paint::kUsualFontSize);
}

// A step without a case here draws nothing of its own.
void DrawEventStep(gameSystem& game) {
  switch (game.gameLibWork.dEventType) {
    case event_step::kMessage:
    case event_step::kChoice: DrawMessagePage(game); break;
    case event_step::kTreasure: BtlPhaHousyuuDraw(game); break;
    case event_step::kShop: DungeonShopDraw(game); break;
    case event_step::kRest: DungeonKyuukeiDraw(game); break;
    case event_step::kAltar: DungeonSaidanDraw(game); break;
    case event_step::kBlacksmith: DungeonKajiyaDraw(game); break;
    case event_step::kCardRemoval: DEventCardDeleteDraw(game); break;
    case event_step::kRelicRemoval: DEventHihouDeleteDraw(game); break;
  }
}

// What the player has learnt of a choice by taking it before; empty until then. A story scene
// remembers no choice, and the event whose number its scene shares says nothing of its choices.
std::u16string KnownOutcome(gameSystem& game, int choice) {
  const auto& app = game.gameLibWork;
  if (app.isScenarioMode || !IsDEventSelectSaved(game, app.actionPieceData, choice)) return {};
  const ScriptLines outcomes = DEVE::eventSclipt[2 * app.actionPieceData + 1];
  if (2 * choice + 1 >= std::ssize(outcomes)) return {};
  return get_pname_chg(game, outcomes[2 * choice]) + get_pname_chg(game, outcomes[2 * choice + 1]);
}

void DrawOutcome(gameSystem& game, std::u16string_view outcome, bool is_open, int x, int y) {
  paint::FontSize(game, 22);
  if (is_open) {
    _code_drawString2(game, outcome, x, y, 0, 1, 0);
    return;
  }
  // del_com_str leaves its result in game.fStr, which is what gets drawn; the greyed label colour
  // set by DrawChoice stays in force.
  del_com_str(game, outcome);
  drawString_sub(game, game.fStr, x, y, text_style::kCentred);
}

void DrawChoice(gameSystem& game, int choice, int y) {
  auto& app = game.gameLibWork;
  const bool is_open = IsAllowedToDEventSelectOption(game, app.actionPieceData, choice);
  const bool has_cursor = app.sys_save[sys::kKeyCursor] != 0 && choice == app.dEventSelectIdx;
  // While a dialog or the log is open the button passes 0 as its key. A closed choice is greyed
  // but still passes its key.
  const int key = app.dialogFlg != 0 || app.isEventRirekiDraw ? 0 : KEY_DIR_0 + choice;
  // The button answers how far it has sunk, and label, outcome and icons are moved by the same
  // amount so that they stay on it.
  const int sunk = draw_win_cur_area(
      game, 228, y - 69, 680, 92, has_cursor ? window_style::kTab : window_style::kDimTab,
      back_fill::kOnce, is_open ? kFullBrightness : kGreyedOut, app.dEventSelectAlpha, key, false);

  const std::u16string outcome = KnownOutcome(game, choice);
  // Turns a percentage into the 0 to 255 range: 50 becomes 127.
  const int alpha = app.dEventSelectAlpha * 255 / 100;
  const int x = paint::kMiddleX + sunk;
  // The label moves up by 17 to make room for the outcome beneath it.
  const int text_y = y + sunk - (outcome.empty() ? 0 : 17);
  paint::FontSize(game, 26);
  __setColor(game, paint::LabelColour(color::kWhite, has_cursor, !is_open), alpha);
  setHutiColor(game, color::kBlack, alpha);
  drawString_sub(game, app.dEventSelectStr[choice], x, text_y - 36,
                 text_style::kCentred | (has_cursor && is_open ? text_style::kOutline : 0));
  // Shifts the icons inside the outcome text; it is set back to 0 below so that other text is not
  // shifted.
  app.icon_ofs_x2 = sunk;
  if (!outcome.empty()) DrawOutcome(game, outcome, is_open, x, text_y);
  app.icon_ofs_x2 = 0;
}

}  // namespace

void DungeonEventDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.dEventType != event_step::kRest && !IsSimpleEventID(app.actionPieceData)) {
    if (!app.isDEventNonBackMesh) {
      back_mesh_draw(game, app.backDownTime * 127 / 5);
      // The backdrop darkens step by step, 76 at time 3, and until it is complete nothing else is
      // drawn, neither buttons nor the step.
      if (app.backDownTime < kEventBackdropFrames) return;
    }
    for (int position = 0; position < kEventPortraits; ++position)
      DrawEventPortrait(game, position);
  }
  if (IsAllowedToDEventSkipDraw(game)) DrawSkipButton(game);
  paint::BlackOutline(game);
  DrawEventStep(game);
  // The log is drawn last, over the step, and replaces its own button while it is open.
  if (app.isEventRirekiDraw) {
    rireki_draw(game);
  } else if (IsEventLogOffered(game)) {
    DrawLogButton(game);
  }
}

void DungeonEventSelectDraw(gameSystem& game) {
  if (IsDungeonDialogFlag(game)) return;
  const int choices = game.gameLibWork.dEventSelectMax;
  // Keeps the stack centred on 297 whatever its size: two choices lie at 237 and 357, three at
  // 177, 297 and 417.
  for (int choice = 0; choice < choices; ++choice)
    DrawChoice(game, choice, 357 - 60 * choices + 120 * choice);
  // DrawChoice leaves behind a faded outline and its own font size.
  paint::BlackOutline(game);
  paint::FontSize(game, paint::kUsualFontSize);
}

// Adds up the full texts of the runs on one line, in the font size set at the time of the call.
int GetDEventStrWidth(gameSystem& game, int drawLine) {
  const auto& app = game.gameLibWork;
  int width = 0;
  for (int run = 0; run < app.dEventMsgMax; ++run) {
    if (app.dEventMsgData[run].line == drawLine) width += str_getWidth(game, app.dEventMsg[run]);
  }
  return width;
}

bool IsDEventHeaderDraw(gameSystem& game) {
  const int step = game.gameLibWork.dEventType;
  return step != event_step::kCardRemoval && step != event_step::kRelicRemoval;
}

void DEventBupDataClear(gameSystem& game, int bupPos) {
  auto& app = game.gameLibWork;
  app.dEventBupRgb[bupPos] = kFullBrightness;
  // Character -1 makes DrawEventPortrait skip the position. Here and in the record below, fields
  // that are not named return to their defaults, which ends any mirroring, shake or hop.
  app.dEventBupIdx[bupPos] = {.character = -1};
  app.dEventBupData[bupPos] = {
      .x = GDAT::dEventBupPosX[bupPos], .y = kScreenHeight + 2 * game.screen_ofy, .alpha = 100};
  app.dMoveTime[bupPos] = app.dMoveAlphaTime[bupPos] = 1;
  app.dMovePyonY[bupPos] = app.dMovePyonWait[bupPos] = app.dMovePyonCnt[bupPos] =
      app.dMovePuruCnt[bupPos] = 0;
}

void DungeonEventBupRgbSet(gameSystem& game, int pos) {
  // Dims every position first and then lights one, so `pos` has to be a valid position even if no
  // portrait stands there.
  game.gameLibWork.dEventBupRgb.fill(kGreyedOut);
  game.gameLibWork.dEventBupRgb[pos] = kFullBrightness;
}

}  // namespace cathedrion
