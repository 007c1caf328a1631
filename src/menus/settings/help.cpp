/*
 * Runs the help and play-information screens, each in two forms: one kept in the settings' own
 * state, the other using the shared menu and scroll fields of the game. In both forms of the help
 * a topic is picked, its line count sets up scrolling and its picture sheets are loaded, and the
 * page's lines go one at a time through a shared markup drawer. Leaving a page frees the sheets,
 * so opening and closing must stay paired. The information screens read their rows from a table
 * that tells where each number lies among the script variables and how it is stored.
 */
#include "menus/settings/help.h"

#include <algorithm>
#include <optional>
#include <utility>
#include "data/help_tables.h"
#include "data/menu_tables.h"
#include "draw2d/fills.h"
#include "draw2d/image_slots.h"
#include "draw2d/numbers.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "economy/achievements.h"
#include "field/scenery/treasure_boxes.h"
#include "menus/settings/configuration.h"
#include "menus/settings/options.h"
#include "pictures/home.h"
#include "pictures/widgets.h"
#include "platform/input/soft_keys.h"
#include "script/messages/history.h"
#include "script/messages/message_text.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/packed_values.h"
#include "shell/text_util.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/drag_flick.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

using Help = HelpMenuData;

// Indexed by the digit of a colour mark: "@1" or "%C1" gives 0x00A345. Digits 6 to 9 have no entry
// and give white.
constexpr std::array kHelpColours = {0xDB5D00, 0x00A345, 0xCF00B4, 0x0087DD, 0x4BECFF, 0x4BECFF};
// Centred lines sit about this x on both forms of the help, whatever x or "$" offset they are
// given.
constexpr int kHelpMiddle = 567;
// Strips on one sheet. The second sheet's patterns start this far after the first's, which loading
// and drawing both count on.
constexpr int kHelpStrips = GDAT::help_ptn_tbl.size();
constexpr int kTitleHelpButton = 4;
// The distance the keys move the screen by. Drawing takes its row pitch from the layout instead,
// so a change here has to be matched there.
constexpr int kJyouhouRow = 44;
// The furthest scroll position, three rows of 44. It leaves four resting places for the keys: 0,
// 44, 88 and 132.
constexpr int kJyouhouLastPos = 132;
// Out of 0xFF, this is an opacity of 60 percent.
constexpr int kBandAlpha = 0x99;
// The states of the help screen of its own, in `GameLib::selGrp`.
constexpr int kHelpTopics = 0;
constexpr int kHelpPage = 1;
constexpr int kHelpMessage = 2;
constexpr int kPhaseHelpPitch = 30;
constexpr int kHelpTextX = 463;

// Draws the row's label, its number and the line under it. The row's y already has the scroll
// position taken off, so rows outside the view are simply left to the caller's clip.
void DrawJyouhouRow(gameSystem& game, int idx, int x, int y) {
  const auto& layout = LayoutData::Get().m_jyouhouMenuData;
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  drawString_sub(game, GetInfoText(idx), x + layout.jyouhou_str.x, y, text_style::kShadow);
  const int64_t value = JouhouDataGet(game, idx);
  const int num_x = x + layout.jyouhou_num.x;
  // A maximum of zero marks a number with no limit, which is drawn alone rather than as
  // "value/maximum".
  if (const int maximum = GDAT::jyouhouHensuuTbl[idx].maximum; maximum != 0) {
    draw_kazu_str_slash(game, value, maximum, num_x, y, 0, text_style::kShadow, game.font_size / 2,
                        1);
  } else {
    draw_kazu_str_sub(game, value, 1, num_x, y, 0, text_style::kShadow, game.font_size / 2, false);
  }
  draw_win_line(game, x + layout.line_pos.x, y + layout.line_pos.y, layout.line_len,
                kFullBrightness);
}

// Accepts ASCII digits only, so a mark written with full-width digits is not taken for a mark.
constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The value of a decimal number with an optional leading minus; nothing for any other text.
std::optional<int> HelpNumber(std::u16string_view text) {
  // For "-12" the sign is set aside, the digits add up as 1 and then 12, and the result is -12. A
  // lone minus leaves no digits and gives nothing. The value has to fit an int.
  const bool negative = text.starts_with(u'-');
  if (negative) text.remove_prefix(1);
  if (text.empty() || !std::ranges::all_of(text, IsDigit)) return std::nullopt;
  int number = 0;
  for (const char16_t digit : text) number = number * 10 + (digit - u'0');
  return negative ? -number : number;
}

// The strip that a picture mark at the start of `line` names: "#" and exactly three digits.
std::optional<int> PictureMark(std::u16string_view line) {
  constexpr size_t kMarkLength = 4;
  if (line.size() < kMarkLength || !line.starts_with(u'#')) return std::nullopt;
  const std::u16string_view digits = line.substr(1, kMarkLength - 1);
  // Checked here although the number reader checks too, because that one would accept a minus and
  // turn "#-12" into a strip of -12.
  if (!std::ranges::all_of(digits, IsDigit)) return std::nullopt;
  return HelpNumber(digits);
}

// A digit beyond the help colours stands for white.
int HelpColour(char16_t digit) {
  // Any character may be passed: a space comes out as -16, fails the range test and gives white.
  const int number = digit - u'0';
  return number >= 0 && number < std::ssize(kHelpColours) ? kHelpColours[number] : color::kWhite;
}

// Draws `text`, in which "%C" and a digit change the colour, centred as the whole `line` is: its
// marks included, its colour marks left out.
void DrawColouredHelp(gameSystem& game, std::u16string_view line, std::u16string_view text, int y) {
  // The width is measured from game.fStr straight after this call, so nothing that rewrites that
  // buffer may come between them.
  del_help_com_str(game, line);
  int x = kHelpMiddle - get_str_width(game, game.fStr) / 2;
  // Each pass draws the run before a mark, moves x by its width, changes the colour and drops
  // everything up to the digit. With "ab%C1cd", "ab" is drawn, colour 1 is set, five characters
  // go, and "cd" is drawn after the loop. The min keeps the cut inside a text that ends in "%C".
  for (size_t mark; (mark = text.find(u"%C")) != text.npos;
       text.remove_prefix(std::min(mark + 3, text.size()))) {
    paint::TextLeft(game, text.substr(0, mark), x, y);
    x += get_str_width(game, text.substr(0, mark));
    __setColor(game, HelpColour(mark + 2 < text.size() ? text[mark + 2] : u' '));
  }
  paint::TextLeft(game, text, x, y);
}

}  // namespace

// A mark that is not written as the markup has it stays in the line as text.
void DrawHelpLine(gameSystem& game, std::u16string_view line, int picture_x, int x, int y) {
  // Kept because the steps below eat marks from the front of the line, while centring a "&" line
  // needs the full text.
  const std::u16string_view whole = line;
  // Marks are read in a fixed order: any number of pictures, then the "$" offset, then the "@"
  // colour, then "*" or "&". A mark out of that order is not recognised.
  for (std::optional<int> strip; (strip = PictureMark(line)); line.remove_prefix(4)) {
    // The hundreds choose the sheet and the rest the strip: "#105" is strip 5 of the second sheet,
    // whose pattern is that of strip 5 plus kHelpStrips.
    const int row = *strip % 100;
    // The loop's own step still runs on continue, so the mark is dropped from the text even though
    // no picture is drawn.
    if (row >= kHelpStrips) continue;  // a strip that the sheets do not have
    const auto& picture = GDAT::help_ptn_tbl[row];
    if (picture.pattern >= 0)
      paint::Picture(game, picture.pattern + *strip / 100 * kHelpStrips, picture_x + picture.x,
                     y + picture.y);
  }
  // "$-20$text" moves the text 20 to the left and leaves "text". The search starts at 1 to pass
  // over the opening sign. An empty pair "$$" holds no number and stays as text.
  if (const size_t end = line.find(u'$', 1); line.starts_with(u'$') && end != line.npos) {
    if (const std::optional<int> offset = HelpNumber(line.substr(1, end - 1))) {
      x += *offset;
      line.remove_prefix(end + 1);
    }
  }
  const bool coloured = line.size() > 1 && line.starts_with(u'@') && IsDigit(line[1]);
  // Set for every line, so a colour changed in the middle of one line does not carry over to the
  // next.
  paint::Font(game, paint::kUsualFontSize, coloured ? HelpColour(line[1]) : color::kWhite);
  if (coloured) line.remove_prefix(2);
  if (line.starts_with(u'*'))
    return paint::TextCentred(game, get_pname_chg(game, line.substr(1)), kHelpMiddle, y);
  if (line.starts_with(u'&'))
    return DrawColouredHelp(game, whole, get_pname_chg(game, line.substr(1)), y);
  paint::TextLeft(game, get_pname_chg(game, line), x, y);
}

namespace {

// Places the topic's two sheets in neighbouring slots, their patterns kHelpStrips apart, just as
// DrawHelpLine computes them. A negative table entry means the topic has no such sheet, and that
// slot is left alone.
void LoadHelpSheets(gameSystem& game, int topic) {
  for (const int sheet : {0, 1}) {
    if (const int number = GDAT::help_img_tbl[topic][sheet]; number >= 0)
      image_ptn_set_name_png(game, "set", image_slot::kHelp + sheet, help_ptn,
                             GDAT::help_ptn_tbl[0].pattern + sheet * kHelpStrips, number);
  }
}

// Releases both slots, whether or not the topic filled them.
void DeleteHelpSheets(gameSystem& game) {
  image_delete(game, image_slot::kHelp);
  image_delete(game, image_slot::kHelp + 1);
}

// Keys move the first line by one or by `skip`; otherwise the text follows the finger.
void ScrollConfigText(gameSystem& game, int lines_shown, int skip) {
  ScrollData& scroll = game.config.scrollData;
  const int first = scroll.pos / scroll.margin;
  // The last allowed first line is the length less the lines in view: 30 lines with 12 shown stop
  // at 18. A text shorter than the view would give a negative limit, so it is held at 0.
  const int moved = GetScrollListKeyMove(
      game, first, 0, std::max(0, game.config.listData.length - lines_shown), skip);
  if (moved == first) return UpdateScrollPos(game, scroll, _KEY_DIR_0);
  scroll.idx = moved;
  scroll.pos = moved * scroll.margin;
}

void StepHelpPage(gameSystem& game) {
  // The lines in view are rounded down here, so only whole lines count and the last one can be
  // scrolled fully into sight.
  if (!OnCancel(game))
    return ScrollConfigText(game, game.config.scrollData.clip_size / game.config.scrollData.margin,
                            Help::SKIP_NUM);
  OnSoundOK(game);
  game.config.selGrp = Help::GROUP_TOP;
  DeleteHelpSheets(game);
}

// Answers whether the player wants to leave the help.
bool StepHelpView(gameSystem& game) {
  // An open page takes the whole frame. Cancelling there goes back to the topics, so the answer is
  // still false.
  if (game.config.selGrp == Help::GROUP_LIST) {
    StepHelpPage(game);
    return false;
  }
  if (OnCancel(game)) {
    OnSoundOK(game);
    return true;
  }
  int32_t& cursor = game.config.selPos;
  int tapped = -1;
  // A tap on another topic only moves the cursor to it. Opening takes a second tap on the chosen
  // topic or the select key, and this flag keeps one tap from doing both.
  const bool on_other =
      get_tap_key(game, Help::LIST_KEY, Help::LIST_KEY_OFFSET, tapped) && tapped != cursor;
  if (!on_other && OnSelect(game, tapped)) {
    OnSoundOK(game);
    game.config.selGrp = Help::GROUP_LIST;
    set_help_list(game);
    return false;
  }
  const int moved =
      on_other ? tapped : GetCursorMove(game, cursor, Help::X_MAX, Help::Y_MAX, Help::DISP_MAX);
  // The cursor is stored and compared in one step, so the sound is heard only when it really
  // moves.
  if (std::exchange(cursor, moved) != moved) OnSoundCur(game);
  return false;
}

// Left and right change the column; up and down change the row, round the ends.
int PhaseHelpCursorMove(gameSystem& game, int pos) {
  // This is the number of cells, not of rows. Adding it before the remainder keeps a step up from
  // the top row from going negative.
  constexpr int kRows = Help::Y_MAX * Help::X_MAX;
  // Flipping the lowest bit swaps the two cells of a row, such as 4 and 5, so left and right do
  // the same. This holds only while the grid has two columns.
  if (OnHoldLeftKey(game) || OnHoldRightKey(game)) return pos ^ 1;
  if (OnHoldUpKey(game)) return (pos - Help::X_MAX + kRows) % kRows;
  if (OnHoldDownKey(game)) return (pos + Help::X_MAX) % kRows;
  return pos;
}

// A tap on another topic is handled first and ends the frame, ahead of even the back key.
void StepPhaseHelpTopics(gameSystem& game) {
  auto& app = game.gameLibWork;
  int tapped = -1;
  const bool on_other =
      get_tap_key(game, Help::LIST_KEY, Help::LIST_KEY_OFFSET, tapped) && tapped != app.selPos;
  if (on_other) {
    OnSoundCur(game);
    app.selPos = static_cast<int16_t>(tapped);
    return;
  }
  if (OnCancel(game)) {
    OnSoundOK(game);
    return menu_help_ret(game);
  }
  if (OnSelect(game, tapped)) {
    OnSoundOK(game);
    app.selGrp = kHelpPage;
    // Remembers that a page is open, apart from selGrp, which tells what takes the input. Drawing
    // and the return from a message both go by it.
    app.selPha = 1;
    return set_help_list(game, app.selPos);
  }
  const int moved = PhaseHelpCursorMove(game, app.selPos);
  if (moved == app.selPos) return;
  OnSoundCur(game);
  app.selPos = static_cast<int16_t>(moved);
}

void StepPhaseHelpPage(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (OnCancel(game)) {
    OnSoundOK(game);
    app.selGrp = kHelpTopics;
    app.selPha = 0;
    return DeleteHelpSheets(game);
  }
  const int pitch = game.scroll_btn_margin_y;
  // Rounds up, so a line partly in view counts: a view of 290 with a pitch of 30 gives 10.
  const int shown = SafeDiv(game.scroll_clip_size + pitch - 1, pitch);
  const int first = SafeDiv(game.scroll_pos_y, pitch);
  const int moved = GetScrollListKeyMove(
      game, first, 0, std::max(0, app.have_item_list_max - shown), Help::SKIP_NUM);
  if (moved == first) return UpdateScrollPos(game);
  game.scroll_pos_y = moved * pitch;
  // The remaining scroll state is reset along with the position, so that a flick still under way
  // does not carry the text on from the line the key chose.
  game.scroll_pos_y_bk = 0;
  game.scroll_spd_y = 0;
  game.scroll_sta_y = -1;
}

void StepPhaseHelpMessage(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Nothing else is answered until the key of the dialog is pressed. Then control goes back to the
  // page or the topics, whichever selPha says was open.
  if (!get_ok_key(game, _KEY_DIR_22)) return;
  OnSoundOK(game);
  app.selGrp = app.selPha == 1 ? kHelpPage : kHelpTopics;
}

void DrawPhaseHelpTopics(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().m_helpMenuData;
  const int y = layout.help_main.y;
  // The buttons are given their keys only while the topics take the input. Behind a message they
  // are drawn with key 0.
  const bool live = app.selGrp == kHelpTopics;
  paint::Font(game, 16, color::kWhite);
  paint::Lines(game, GetHelpDescription(game, app.selPos), paint::kMiddleX,
               y + layout.description_pos.y, 26, true);
  draw_win_line(game, layout.line_pos.x, y + layout.line_pos.y, layout.line_len, kFullBrightness);
  paint::FontSize(game, paint::kUsualFontSize);
  const LayoutRect& button = layout.help_btn;
  for (int i = 0; i < Help::DISP_MAX; ++i) {
    // Cells run across and then down: topic 5 is in the second column of the third row.
    text_button_draw(game, GetHelpButtonText(game, i),
                     button.x + (i % 2) * layout.help_btn_margin.x,
                     y + button.y + layout.help_btn_margin.y * (i / 2), button.w, button.h,
                     i == app.selPos, live ? KEY_DIR_0 + i : 0, kFullBrightness);
  }
  if (app.selGrp == kHelpMessage) menu_dialog_draw(game, KEY_DIR_22, color::kWhite);
}

}  // namespace

std::u16string GetHelpButtonText(gameSystem& game, int idx) {
  return get_pname_chg(game, GDAT::help_head[idx]);
}

// Each topic owns two neighbouring lines in the table, so topic 3 uses entries 6 and 7.
std::array<std::u16string, 2> GetHelpDescription(gameSystem& game, int idx) {
  return {get_pname_chg(game, GDAT::help_head_setumei[2 * idx]),
          get_pname_chg(game, GDAT::help_head_setumei[2 * idx + 1])};
}

void menu_config_help_init(gameSystem& game) {
  if (game.gameLibWork.title_jump) {
    // Replaces the whole settings state, so it has to come before the view, group and cursor are
    // set below. Only an opening from outside the title counts towards the mission.
    game.config = ConfigMenuData(false, true);
  } else {
    PanelMissionCounterAdd(game, mission::kHelpOpened, 1);
  }
  game.config.selView = ConfigMenuData::VIEW_HELP;
  game.config.selGrp = Help::GROUP_TOP;
  game.config.selPos = 0;
}

void menu_config_help_ctrl(gameSystem& game) {
  if (StepHelpView(game)) menu_config_help_ret(game);
}

// Inside the settings the help is titled by its word alone; the help of its own carries the icon.
void menu_config_help_draw(gameSystem& game) {
  MenuHeaderDraw(game, u"ヘルプ", kNoHeaderIcon);
  if (game.config.selGrp == Help::GROUP_LIST) return help_list_draw(game);
  help_top_draw(game);
}

// Expects selPos to hold the chosen topic already, since it picks both the text and the sheets.
void set_help_list(gameSystem& game) {
  ConfigMenuData& config = game.config;
  const int lines = std::ssize(GDAT::help[config.selPos]);
  config.listData = ListData(lines);
  // No rows are added, because the lines are drawn straight from the help table. The length is
  // therefore set by hand, before the scroll data is made from the list; ScrollConfigText also
  // takes its limit from it.
  config.listData.length = lines;
  config.scrollData =
      CreateScrollData(0, config.listData, LayoutData::Get().m_helpMenuData.listData, 1);
  LoadHelpSheets(game, config.selPos);
}

void help_top_draw(gameSystem& game) {
  const auto& layout = LayoutData::Get().m_helpMenuData.topData;
  const int x = paint::kMiddleX - layout.main.w / 2;
  const int y = layout.main.y;
  paint::Window(game, x, y, layout.main.w, layout.main.h, window_style::kGeneral);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::Lines(game, GetHelpDescription(game, game.config.selPos), paint::kMiddleX,
               y + layout.str_y, layout.str_margin_y, true);
  paint::Divider(game, paint::kMiddleX, y + layout.line.y, layout.line.w);
  for (int i = 0; i < Help::DISP_MAX; ++i) {
    button_draw(game, GetHelpButtonText(game, i), layout.btn.w, layout.btn.h, window_style::kKeyCap,
                {x + layout.btn.x + layout.margin.x * (i % Help::X_MAX),
                 y + layout.btn.y + layout.margin.y * (i / Help::X_MAX), i == game.config.selPos,
                 KEY_DIR_0 + i},
                color::kWhite);
  }
}

void help_list_draw(gameSystem& game) {
  const auto& layout = LayoutData::Get().m_helpMenuData.listData;
  const auto [x, y, width, height] = layout.main;
  const ScrollData& scroll = game.config.scrollData;
  const auto page = GDAT::help[game.config.selPos];
  paint::Window(game, x, y, width, height, window_style::kGeneral);
  // The clip's width and height in the layout are corrections added to the window's size, not
  // sizes of their own.
  setClip(game, x + layout.clip.x, y + layout.clip.y, width + layout.clip.w,
          height + layout.clip.h - layout.clip.y);
  // Held at 0 so that a start before the first line never indexes the page.
  const int first = std::max(0, scroll.GetStartIdx());
  for (int line = first; line < std::min<int>(page.size(), first + Help::LIST_DISP_MAX); ++line)
    DrawHelpLine(game, page[line], x, x + layout.btn.x,
                 y + layout.clip.y + layout.btn.y + layout.margin.y * line - scroll.pos);
  // Lifted before the scroll bar, which would otherwise be cut to the text's area.
  ResetClip(game);
  sys_key_req(game, KEY_DIR_0, x, y, width, height);
  DrawScrollListBar(game, x + layout.bar.x, y + layout.bar.y, layout.bar.h, scroll.pos,
                    scroll.clip_size, scroll.list_size);
}

void menu_help_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.sftKeyChg2 = soft_key_label::kEmpty;
  app.help_idx = app.help_sub_idx = app.help_idx_sta = 0;
  app.sftKeyChg = soft_key_label::kBack;
  game.res_unload_req_flg = true;
  // From the title the help runs as a phase of its own; elsewhere it goes on the menu stack.
  // menu_help_ret undoes whichever was done by testing the same flag, so title_jump must not
  // change in between.
  if (app.title_jump) {
    app.gamPha = Phase::kHelp;
  } else {
    add_menu(game, menu_help_ctrl, menu_help_draw, menu_help_ctrl);
    PanelMissionCounterAdd(game, mission::kHelpOpened, 1);
  }
  app.genCnt = 0;
  app.selGrp = kHelpTopics;
  app.selPha = 0;
  app.selPos = 0;
}

void menu_help_ctrl(gameSystem& game) {
  switch (game.gameLibWork.selGrp) {
    case kHelpTopics: return StepPhaseHelpTopics(game);
    case kHelpPage: return StepPhaseHelpPage(game);
    default: return StepPhaseHelpMessage(game);
  }
}

void menu_help_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().m_helpMenuData;
  // Decided by selPha rather than selGrp, so the page stays on view while a message holds the
  // input.
  const bool on_page = app.selPha == 1;
  const std::u16string caption = GetHelpButtonText(game, app.selPos);
  const std::u16string description = on_page ? StringUtils::Format(u"{0}の説明。", caption)
                                             : std::u16string(u"項目を選択して下さい。");
  MenuHeaderDraw(game, u"ヘルプ", description, ptn::kHelpIcon, false);
  const LayoutRect& main = layout.help_main;
  // Starts screen_ofx left of the origin and is twice that wider, so it also covers the margins on
  // both sides of the base screen.
  fillRectRGB(game, -game.screen_ofx, main.y, kScreenWidth + 2 * game.screen_ofx, main.h,
              Argb(color::kBlack, kBandAlpha));
  if (on_page) return help_list_draw(game, 0, main.y, 0, main.h);
  DrawPhaseHelpTopics(game);
}

void set_help_list(gameSystem& game, int idx) {
  auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().m_helpMenuData;
  // Holds the number of lines in the page, which StepPhaseHelpPage uses for its scroll limit.
  app.have_item_list_max = static_cast<int16_t>(std::ssize(GDAT::help[idx]));
  LoadHelpSheets(game, idx);
  InitScrollPos(game, 0, kPhaseHelpPitch, kPhaseHelpPitch, layout.help_drag_area.w,
                layout.help_drag_area.h, 0, app.have_item_list_max);
}

void help_list_draw(gameSystem& game, int main_x, int main_y, int /*main_w*/, int main_h) {
  auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().m_helpMenuData;
  const auto page = GDAT::help[app.selPos];
  const int pitch = game.scroll_btn_margin_y;
  // Held at 0 because a scroll position more than a line above the top would give a negative
  // index.
  app.itemIdxSta = static_cast<int16_t>(std::max(0, SafeDiv(game.scroll_pos_y, pitch)));
  const LayoutRect& drag = layout.help_drag_area;
  // The drag area is asked for only while the page takes the input, and reaches 10 beyond the
  // text's area above and below.
  if (app.selGrp == kHelpPage)
    drag_area_set(game, 0, -game.screen_ofx, main_y + drag.y - 10,
                  kScreenWidth + 2 * game.screen_ofx, drag.h + 20);
  setClipPush(game);
  setClip(game, -game.screen_ofx, main_y + drag.y, kScreenWidth + 2 * game.screen_ofx, main_h);
  // Two lines more than the rounded-up view are drawn, because scrolling between lines leaves part
  // of one at each end. The clip hides what is beyond, and the next step stops at the end of the
  // page.
  const int shown = SafeDiv(game.scroll_clip_size + pitch - 1, pitch) + 2;
  const int last = std::min<int>(std::ssize(page), app.itemIdxSta + shown);
  for (int line = app.itemIdxSta; line < last; ++line)
    DrawHelpLine(game, page[line], 0, kHelpTextX,
                 layout.help_str_start_y + pitch * line - game.scroll_pos_y);
  setClipPop(game);
  paint::FontSize(game, paint::kUsualFontSize);
  const LayoutRect& bar = layout.help_bar_pos;
  DrawScrollListBar(game, main_x + bar.x, main_y + bar.y, bar.h, game.scroll_pos_y,
                    game.scroll_clip_size, game.scroll_list_size);
}

void menu_help_ret(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.genCnt = 0;
  // Off the stack is all that is needed in the game; the title's menu has to be set up again.
  if (!app.title_jump) return kill_menu(game);
  ReturnToTitleMenu(game, kTitleHelpButton);
  app.sys_menu_pha = 0;
  game.res_unload_req_flg = true;
}

// Each item carries its own row number, which is the index into the information table.
ListData GetInfoList() {
  ListData list(GDAT::jyouhouHensuuTbl.size());
  for (int row = 0; row < std::ssize(GDAT::jyouhouHensuuTbl); ++row) list.Add(row, 0, 0);
  return list;
}

std::u16string GetInfoText(int idx) { return std::u16string(GDAT::jyouhouStrTbl[idx]); }

// The table's form tells how the value is stored: in one variable, in the form sint_get reads, or
// spread over three in a row for all other forms. A value counted from one is stored one lower, so
// a stored 4 is shown as 5.
int64_t JouhouDataGet(gameSystem& game, int listIdx) {
  enum Form { kShort, kLong, kCountedFromOne };
  const auto& vars = game.gameLibWork.scr_hensu;
  const int at = GDAT::jyouhouHensuuTbl[listIdx].variable;
  switch (GDAT::jyouhouHensuuTbl[listIdx].form) {
    case kShort: return vars[at];
    case kLong: return sint_get(vars, at);
    case kCountedFromOne: return vars[at] + 1;
    default: return sint_get2(vars, at, at + 1, at + 2);
  }
}

void menu_config_info_init(gameSystem& game) {
  game.config.selView = ConfigMenuData::VIEW_INFO;
  set_info_list(game);
}

std::u16string GetHelpDialogText(gameSystem& /*game*/, int /*idx*/) { return {}; }

void menu_jyouhou_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  get_map_item_init(game);
  app.selSys = get_box_data_cnt(game);
  app.jyouhou_idx_sta = 0;
  add_menu(game, menu_jyouhou_ctrl, menu_jyouhou_draw, menu_jyouhou_ret);
  const auto& layout = LayoutData::Get().m_jyouhouMenuData;
  // The height passed is that of all rows less 132, so the list exceeds it by exactly the furthest
  // scroll position.
  InitScrollPos(game, 0, kJyouhouRow, kJyouhouRow, layout.drag_area.w,
                std::ssize(GDAT::jyouhouHensuuTbl) * kJyouhouRow - kJyouhouLastPos, 0,
                std::ssize(GDAT::jyouhouHensuuTbl));
}

void menu_jyouhou_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (OnCancel(game)) {
    OnSoundOK(game);
    return menu_jyouhou_ret(game);
  }
  if (const int step = app.joyTrg & _KEY_DIR_UP ? -1 : app.joyTrg & _KEY_DIR_DOWN ? 1 : 0) {
    OnSoundCur(game);
    constexpr int kPlaces = kJyouhouLastPos / kJyouhouRow + 1;
    // Steps round the four places: up from 0 gives (0 - 1 + 4) % 4 = 3, position 132, and down
    // from there gives 0. A position left between rows by the finger, such as 100, counts as place
    // 2.
    const int place = (game.scroll_pos_y / kJyouhouRow + step + kPlaces) % kPlaces;
    SetScrollStartPos(game, place);
    // Written after SetScrollStartPos so that the position ends up exactly on the row, whatever
    // that call leaves there.
    game.scroll_pos_y = app.jyouhou_idx_sta = place * kJyouhouRow;
    return;
  }
  UpdateScrollPos(game);
  // Keeps the finger within the same range that the keys can reach.
  game.scroll_pos_y = std::clamp(game.scroll_pos_y, 0, kJyouhouLastPos);
}

void menu_jyouhou_draw(gameSystem& game) {
  const auto& layout = LayoutData::Get().m_jyouhouMenuData;
  MenuHeaderDraw(game, u"情報", u"さまざまなプレイ情報を確認することができます。", ptn::kMenuIcon,
                 false);
  const LayoutRect& main = layout.jyouhou_main;
  fillRectRGB(game, 0, main.y, kScreenWidth, main.h, Argb(color::kBlack, kBandAlpha));
  const int rows = std::ssize(GDAT::jyouhouHensuuTbl);
  const LayoutRect& drag = layout.drag_area;
  drag_area_set(game, 0, drag.x, drag.y, drag.w, drag.h, 0, 0, rows, 1, drag.w, drag.h, 0, 0);
  setClipPush(game);
  setClip(game, 0, main.y + layout.clip_y, kScreenWidth, main.h - layout.clip_h);
  // All rows are drawn every frame, shifted by the scroll position, and the clip cuts off those
  // outside the band.
  for (int row = 0; row < rows; ++row)
    DrawJyouhouRow(
        game, row, main.x,
        main.y + layout.jyouhou_str.y + row * layout.jyouhou_str_margin_y - game.scroll_pos_y);
  setClipPop(game);
  paint::FontSize(game, paint::kUsualFontSize);
  MenuScrollbarDraw(game, layout.bar_pos.x, layout.bar_pos.y, layout.bar_pos.h, rows, rows, 0);
}

void menu_jyouhou_ret(gameSystem& game) { kill_menu(game); }

// The list has to be filled before the scroll data, which is made from it.
void set_info_list(gameSystem& game) {
  game.config.listData = GetInfoList();
  game.config.scrollData =
      CreateScrollData(0, game.config.listData, LayoutData::Get().infoMenuData.listData, 1);
}

void menu_config_info_ctrl(gameSystem& game) {
  // Scrolls as the help page does, but the skip keys move nine rows.
  if (!OnCancel(game))
    return ScrollConfigText(game, game.config.scrollData.clip_size / game.config.scrollData.margin,
                            9);
  OnSoundOK(game);
  menu_config_info_ret(game);
}

void menu_config_info_draw(gameSystem& game) {
  MenuHeaderDraw(game, u"プレイ情報", ptn::kMenuIcon);
  scroll_list_draw(game, ListData::MENU_INFO, 0, game.config.listData, game.config.scrollData,
                   LayoutData::Get().infoMenuData.listData, KEY_DIR_0, KEY_DIR_0);
}

}  // namespace cathedrion
