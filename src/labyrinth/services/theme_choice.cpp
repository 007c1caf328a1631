/*
 * Runs the screen on which the player picks a run's theme, with the card list that opens from it.
 * Once DungeonDeckSelectInit has seen the transition end, control and drawing both branch on
 * selectPha (themes or card list) and selectGrp (the row or dialog in focus). The highlight is
 * selectPos and the run's choice is scr_hensu[var::kRunTheme]; after a refused tap the two differ.
 * Drawing registers the touch areas for the keys that control reads, so both must use the same key
 * constants. The way onward is ProceedWithTheme, which tests the theme before it sets
 * LabyrinthStep::kThemeChosen.
 */
#include "labyrinth/services/theme_choice.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "data/card_tables.h"
#include "data/economy_texts.h"
#include "data/labyrinth_tables.h"
#include "data/relic_tables.h"
#include "draw2d/fills.h"
#include "draw2d/font.h"
#include "draw2d/patterns.h"
#include "draw2d/push_buttons.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "effects/transitions.h"
#include "labyrinth/result/records.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/run/state_machine.h"
#include "labyrinth/services/karma.h"
#include "labyrinth/services/service_parts.h"
#include "menus/collections/cards.h"
#include "menus/home/warp_menu.h"
#include "pictures/labyrinth_services.h"
#include "pictures/piles.h"
#include "pictures/run_setup.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/packed_values.h"
#include "shell/screen_parts.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/chart_numbers.h"
#include "ui/charts.h"
#include "ui/dialogs.h"
#include "ui/field_hud.h"
#include "ui/layout/labyrinth_layouts.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// The themes take the keys from KEY_DIR_0 up, one each, so these start after the fifth. The answer
// key is the first of two, one for each answer.
constexpr int kThemeNextKey = KEY_DIR_5;
constexpr int kThemeCardsKey = KEY_DIR_6;
constexpr int kThemeMessageKey = KEY_DIR_7;
constexpr int kThemeAnswerKey = KEY_DIR_8;
constexpr int kCardListPadButton = 125;
constexpr int kRelicsPerTheme = 18;

const DeckSelectLayoutData& ThemeLayout() { return LayoutData::Get().deckSelectData; }

int FixedTheme(gameSystem& game) { return GDAT::dungeonData[GetDungeonID(game)].theme; }

// The theme must be unlocked, whatever the labyrinth. Beyond that, a labyrinth with a fixed theme
// takes just that one until IsDungeonKarmaLVSet holds for it; then any unlocked theme will do.
bool IsThemeAllowed(gameSystem& game, int theme) {
  return ChkDeckUnLock(game, theme) &&
         (IsDungeonKarmaLVSet(game, GetDungeonID(game)) || FixedTheme(game) == GDAT::kAnyTheme ||
          FixedTheme(game) == theme);
}

// Makes the highlighted theme the run's, or says why it cannot be.
bool AcceptTheme(gameSystem& game) {
  auto& app = game.gameLibWork;
  PlayDecideSound(game);
  if (IsThemeAllowed(game, app.selectPos)) {
    // Written on success alone, so a refusal leaves the run's earlier theme in place while the
    // highlight stays on the refused one.
    app.scr_hensu[var::kRunTheme] = app.selectPos;
    return true;
  }
  app.selectGrp = theme_focus::kMessage;
  // A theme can be refused for two reasons. If it is unlocked, the labyrinth's fixed theme barred
  // it, and the message names that theme; otherwise the theme itself is still locked.
  if (ChkDeckUnLock(game, app.selectPos)) {
    SetDialogText(game,
                  u"このラビリンスでは、" + GetDeckThemeStr(FixedTheme(game)) + u"でクリアすると");
    app.diaSubStr = u"別テーマを選択できるようになります。";
  } else {
    SetDialogText(game, u"未解放のテーマを選択しています。");
  }
  return false;
}

// Tests the theme again even if it was accepted before, because steering with the keys stores a
// theme untested. On refusal the step stays as it is and the message has the focus.
void ProceedWithTheme(gameSystem& game) {
  if (!AcceptTheme(game)) return;
  game.gameLibWork.selectGrp = theme_focus::kThemes;
  game.gameLibWork.dungeonPha = LabyrinthStep::kThemeChosen;
}

void SteerThemes(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (OnSelect(game, -1)) {
    AcceptTheme(game);
  } else if (OnTap(game, _KEY_DIR_LEFT | _KEY_DIR_RIGHT)) {
    // The right-hand assignment runs first, so the highlight and the run's theme get the same new
    // value. No test is made here, which lets the player browse locked themes and read how to
    // unlock them.
    app.scr_hensu[var::kRunTheme] = app.selectPos = SteeredTheme(game, app.selectPos);
    PlayCursorSound(game);
  } else if (OnTap(game, _KEY_DIR_UP | _KEY_DIR_DOWN)) {
    app.selectGrp = theme_focus::kNextButton;
    PlayCursorSound(game);
  }
}

// True when the card-list button opened the list.
bool OpenCardList(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!OnTap(game, KeyBit(kThemeCardsKey), kCardListPadButton)) return false;
  PlayDecideSound(game);
  app.selectPha = theme_view::kCardList;
  deck_card_list_init(game);
  return true;
}

// The row of themes: taps on a theme or on the next button, or the keys.
void ChooseOnThemeRow(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int tapped = ReleasedButton(game, KEY_DIR_0, GDAT::kThemeCount);
  if (tapped >= 0) {
    // Moves the highlight and compares with where it was. With theme 1 highlighted, a tap on 3
    // yields 1, which differs, so 3 is put to the test; a second tap on 3 yields 3 and does
    // nothing.
    if (std::exchange(app.selectPos, tapped) != tapped) AcceptTheme(game);
    return;
  }
  if (OnTap(game, KeyBit(kThemeNextKey))) {
    ProceedWithTheme(game);
    // The run goes on with the theme just validated; a key that moved the highlight now would
    // make the run's theme another one, perhaps locked.
    if (app.dungeonPha == LabyrinthStep::kThemeChosen) return;
  } else {
    OpenCardList(game);
  }
  SteerThemes(game);
}

// The row of buttons, reached by the keys, answers the keys alone.
void ChooseOnButtonRow(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Checked first, with a return, so that the press that opens the list is not also taken as a
  // press of the next button.
  if (OpenCardList(game)) return;
  if (OnSelect(game, -1)) {
    ProceedWithTheme(game);
  } else if (OnTap(game, _KEY_DIR_UP | _KEY_DIR_DOWN)) {
    // With just two rows, up and down lead to the same place, here as on the theme row.
    app.selectGrp = theme_focus::kThemes;
    PlayCursorSound(game);
  }
}

// Stays in the question until dialog_ctrl reports an answer. Answer 0 goes back to the theme row;
// the other one sets isBtlZenmetu and ends the labyrinth menu. The focus is reset before the
// answer is read, so both ways out leave it on the themes.
void AnswerReturnFromThemes(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!dialog_ctrl(game, FreeKeyMask(kThemeAnswerKey, 2), kThemeAnswerKey - KEY_DIR_0, 0, true,
                   false))
    return;
  app.selectGrp = theme_focus::kThemes;
  if (app.selAsk == 0) return;
  app.isBtlZenmetu = true;
  DungeonMenuEnd(game, true);
}

// Counts the set bits for ids first_id to first_id + count - 1. Bits are numbered one above the
// ids: for first_id 0 and count 3 it reads bits 1, 2 and 3.
int CountOwned(gameSystem& game, int bit_set, int words, int first_id, int count) {
  int owned = 0;
  for (int id = first_id; id < first_id + count; ++id)
    owned += sint_bit_get(game.gameLibWork.scr_hensu, bit_set, words, id + 1);
  return owned;
}

void DrawThemeTexts(gameSystem& game, int x, int y) {
  const auto& layout = ThemeLayout();
  const int theme = game.gameLibWork.selectPos;
  const std::u16string name = GetDeckName(game, theme);
  paint::Font(game, 24, color::kWhite);
  paint::TextLeft(game, name, x + layout.name_x(), y + layout.name_y());
  // The mark's place is offset by the width of the name, so it follows names of different lengths.
  if (IsEasyMode(game))
    paint::Picture(game, ptn::kEasyMark, x + layout.icon_x() + str_getWidth(game, name),
                   y + layout.icon_y(), layout.icon_scale);
  draw_win_line(game, x + layout.line_x(), y + layout.line_y(), layout.line_w(), kFullBrightness);
  paint::FontSize(game, 20);
  paint::TextLeft(game, u"～information～", x + layout.info_x(), y + layout.info_y());
  paint::Stretched(game, ptn::kHeadingRule, x + layout.info_line_x(), y + layout.info_line_y(),
                   layout.info_line_w(), 100);
  paint::FontSize(game, 22);
  drawStringList(game, GetDeckFlavorText(game, theme), x + layout.text_x(), y + layout.text_y(),
                 layout.text_margin_y, text_style::kPlain);
}

}  // namespace

void DungeonDeckSelectInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  // While a transition is still running this returns with nothing changed, so it has to be called
  // again until dungeonPha becomes kTheme.
  if (app.efe_draw_flg != transition::kNone && !(app.efe_draw_flg & transition::kEnded)) return;
  app.dungeonPha = LabyrinthStep::kTheme;
  app.sftKeyChg = soft_key_label::kBack;
  if (IsDungeonKarmaLVSet(game, GetDungeonID(game))) menu_chart_init(game, chart::kThemes);
}

// The order sets who gets the frame's input: an open chart first, then the card list, then
// whatever has the focus. The last branch serves the message, which the confirm key or a tap
// closes.
void DungeonDeckSelectCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (menu_chart_ctrl(game, chart::kThemes, false)) return;
  if (app.selectPha == theme_view::kCardList) {
    deck_card_list_ctrl(game);
  } else if (app.selectGrp == theme_focus::kAskingToReturn) {
    AnswerReturnFromThemes(game);
  } else if (app.selectGrp == theme_focus::kThemes) {
    ChooseOnThemeRow(game);
  } else if (app.selectGrp == theme_focus::kNextButton) {
    ChooseOnButtonRow(game);
  } else if (get_ok_key(game, KeyBit(kThemeMessageKey))) {
    PlayDecideSound(game);
    app.selectGrp = theme_focus::kThemes;
  }
}

// Leads to the fade step and notes what follows it. If the karma screen is next, the slide timer
// starts at its full 8 frames, from which SetUpSlide works out the position; otherwise no slide is
// started and the floor map is loaded.
void DungeonDeckSelectEnd(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.dungeonPha = LabyrinthStep::kSetUpFade;
  if (IsDungeonKarmaLVSet(game, GetDungeonID(game))) {
    app.dungeonNextPha = LabyrinthStep::kKarmaOpen;
    app.deckSelectWindowFadeOutTime = kSetUpSlideFrames;
  } else {
    app.dungeonNextPha = LabyrinthStep::kFloorMapLoad;
    app.sftKeyChg = soft_key_label::kEmpty;
  }
}

void DungeonDeckSelectChgRet(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Either row of the theme view asks whether to return. From the card list, the message or the
  // question itself, back leads to the theme row instead, so a second press cancels the question.
  if (app.selectPha == theme_view::kThemes && app.selectGrp <= theme_focus::kNextButton) {
    // Sets the answer to the one that stays, so a question left over from before cannot start out
    // on leaving.
    app.selAsk = 0;
    app.selectGrp = theme_focus::kAskingToReturn;
  } else {
    app.selectPha = theme_view::kThemes;
    app.selectGrp = theme_focus::kThemes;
  }
}

void DungeonDeckSelectDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto& layout = ThemeLayout();
  const bool sliding = app.dungeonPha == LabyrinthStep::kSetUpFade;
  MenuHeaderDraw(game, sliding ? u"" : u"テーマ選択", sliding ? kNoHeaderIcon : ptn::kCardListIcon);
  if (app.selectPha == theme_view::kCardList) return deck_card_list_draw(game);

  // Under a chart, message or question the screen is still drawn, but without its keys, so that a
  // tap meant for the dialog does not reach a theme or button behind it.
  const bool inert = app.menu_chart_mode != kNoChart || app.selectGrp >= theme_focus::kMessage;
  // A slide of 0 leaves the window in place; 1 moves it left by the screen's width plus the margin
  // on both sides, which takes it out of view on wider displays too. At 0.5 it has moved half that
  // distance.
  const int x = layout.main_x() -
                static_cast<int>(SetUpSlide(game, 0) * (kScreenWidth + 2 * game.screen_ofx));
  const int y = layout.main_y();
  paint::Window(game, x, y, layout.main_w(), layout.main_h(), window_style::kGeneral);
  DrawThemeTexts(game, x, y);
  DeckJyouhouDraw(game, x + layout.win_x(), y + layout.win_y(), layout.win_w(), layout.win_h());
  paint::Picture(game, ptn::kThemeEmblem, x + layout.ptn_x(), y + layout.ptn_y());
  draw_win_line(game, x + layout.line2_x(), y + layout.line2_y(), layout.line2_w(),
                kFullBrightness);
  DeckThemeDraw(game, x + layout.deck_x(), y + layout.deck_y(), layout.deck_margin_x, inert);
  const int width = get_ptn_width(game, ptn::kThemeNextButton);
  // btn_x is the middle of the button, hence half the width taken off, while btn_y is its top
  // edge.
  NextButtonDraw(game, ptn::kThemeNextButton, x + layout.btn_x() - width / 2, y + layout.btn_y(),
                 width, get_ptn_height(game, ptn::kThemeNextButton), inert ? 0 : kThemeNextKey);
  if (!sliding)
    MenuSoftButtonDraw(game, ptn::kCardListIcon, ptn::kRunDeckCaption, soft_button::kLeft,
                       inert ? 0 : kThemeCardsKey);
  // The information panel set size 20, so the usual size is put back before the dialogs are drawn.
  paint::FontSize(game, paint::kUsualFontSize);

  // Dialogs and the chart come last so that they lie over the window.
  if (app.selectGrp == theme_focus::kAskingToReturn)
    DrawYesNoQuestion(game, u"拠点へ戻りますか？", kThemeAnswerKey);
  if (app.selectGrp == theme_focus::kMessage)
    menu_dialog_draw(game, kThemeMessageKey, color::kWhite);
  menu_chart_draw(game);
}

// The timer of the theme screen leads towards 1 and that of the karma screen back towards 0; if
// both were running, the first would count. With neither, the caller's at_rest decides, so each
// screen can name its own resting place.
float SetUpSlide(gameSystem& game, float at_rest) {
  const auto& app = game.gameLibWork;
  if (app.deckSelectWindowFadeOutTime > 0)
    return EaseOut(app.deckSelectWindowFadeOutTime, kSetUpSlideFrames, 1, 0);
  if (app.karmaWindowFadeOutTime > 0)
    return EaseOut(app.karmaWindowFadeOutTime, kSetUpSlideFrames, 0, 1);
  return at_rest;
}

int SteeredTheme(gameSystem& game, int theme) {
  // Adding the count before taking one off keeps the remainder from going negative: with five
  // themes, left from 0 gives (0 + 5 - 1) % 5 = 4, and right from 4 gives 0.
  if (OnTap(game, _KEY_DIR_LEFT)) return (theme + GDAT::kThemeCount - 1) % GDAT::kThemeCount;
  return OnTap(game, _KEY_DIR_RIGHT) ? (theme + 1) % GDAT::kThemeCount : theme;
}

std::u16string GetDeckName(gameSystem& game, int idx) {
  // The table holds pairs, number then name: theme 2 uses entries 4 and 5. The number is shown
  // even for a locked theme.
  return std::u16string(GDAT::DeckThemeName[2 * idx])
      .append(ChkDeckUnLock(game, idx) ? GDAT::DeckThemeName[2 * idx + 1] : u"－－－－－");
}

std::span<const std::u16string_view> GetDeckFlavorText(gameSystem& game, int idx) {
  constexpr int kLines = 4;
  return std::span(ChkDeckUnLock(game, idx) ? GDAT::DeckThemeSetumei : GDAT::DeckThemeUnLockSetumei)
      .subspan(kLines * idx, kLines);
}

int ThemePicture(gameSystem& game, int theme) {
  return ChkDeckUnLock(game, theme) ? ptn::kFirstTheme + theme : ptn::kLockedTheme;
}

void DeckJyouhouDraw(gameSystem& game, int win_x, int win_y, int win_w, int win_h) {
  constexpr std::array<std::u16string_view, 2> kUnlocked = {u"カードの解放数", u"秘宝の解放数"};
  constexpr std::array<std::u16string_view, 2> kRecords = {u"クリア回数：", u"最高カルマ："};
  const auto& layout = ThemeLayout().jyouhouData;
  paint::Window(game, win_x, win_y, win_w, win_h, window_style::kInset);
  paint::Font(game, 20, color::kWhite);
  for (int row = 0; row < 2; ++row) {
    const int y = win_y + layout.win_str_y() + layout.win_str_margin_y() * row;
    paint::TextLeft(game, kUnlocked[row], win_x + layout.win_str_x(), y);
    drawStringRight_sub(game, GetJyouhouNum(game, row, theme_numbers::kUnlocked),
                        win_x + layout.num_x(), y, text_style::kPlain);
    paint::TextLeft(game, kRecords[row], win_x + layout.win_str_margin_x(), y);
    drawStringRight_sub(game, GetJyouhouNum(game, row, theme_numbers::kRecords),
                        win_x + layout.num2_x(), y, text_style::kPlain);
  }
}

// Unselected themes shrink about the middle of their full-size slot: a 200-pixel picture at 80
// percent is 160 wide and moves 20 right. The touch area shrinks with it.
void DeckThemeDraw(gameSystem& game, int win_x, int win_y, int win_w, bool DIALOG) {
  for (int theme = 0; theme < GDAT::kThemeCount; ++theme) {
    const int picture = ThemePicture(game, theme);
    const int scale = theme == game.gameLibWork.selectPos ? 100 : ThemeLayout().deck_scale;
    const int width = get_ptn_width(game, picture, scale);
    const int height = get_ptn_height(game, picture, scale);
    const int x = win_x + win_w * theme + (get_ptn_width(game, picture) - width) / 2;
    const int y = win_y + (get_ptn_height(game, picture) - height) / 2;
    // Greys out just the themes that are unlocked but barred by this labyrinth; locked ones
    // already show the picture for locked themes.
    const bool barred = ChkDeckUnLock(game, theme) && !IsThemeAllowed(game, theme);
    paint::Picture(game, picture, x, y, scale, 100, barred ? kGreyedOut : kFullBrightness);
    if (!DIALOG) sys_key_req(game, KEY_DIR_0 + theme, x, y, width, height);
  }
}

// A greyed button keeps its key, since pressing it is what brings up the reason for the refusal.
// Key 0 draws the button without a touch area.
void NextButtonDraw(gameSystem& game, int pattern, int x, int y, int wh, int ht, int key) {
  const auto& app = game.gameLibWork;
  DrawPressablePicture(game, pattern, x, y, key,
                       IsThemeAllowed(game, app.selectPos) ? kFullBrightness : kGreyedOut);
  if (app.selectGrp == theme_focus::kNextButton)
    paint::Window(game, x - 2, y - 2, wh + 2, ht + 2, window_style::kOutline);
  if (key != 0) RegisterExactKey(game, key, x, y, wh, ht);
}

std::u16string GetJyouhouNum(gameSystem& game, int idx, int mode) {
  const bool first_row = idx % 2 == 0;
  if (mode == theme_numbers::kUnlocked) {
    return first_row ? StringUtils::Format(u"{0}/{1}", GetUnLockDeckCard(game), card_id::kPerTheme)
                     : StringUtils::Format(u"{0}/{1}", GetUnLockHihou(game), kRelicsPerTheme);
  }
  // The two calls take their arguments in opposite order: labyrinth then theme for the clears,
  // theme then labyrinth for the karma.
  const int theme = game.gameLibWork.selectPos;
  return ToText(first_row ? GetDungeonClearNum(game, GetDungeonID(game), theme)
                          : GetDungeonKarmaCount(game, theme, GetDungeonID(game)));
}

int GetUnLockDeckCard(gameSystem& game) {
  // The size of the bit set is the distance to the variable that follows it, so kRelicsOwned must
  // stay directly behind the card bits. The relic count below relies on kRunRelicCounts in the
  // same way.
  return CountOwned(game, var::kCardsOwned, var::kRelicsOwned - var::kCardsOwned,
                    card_id::kPerTheme * game.gameLibWork.selectPos, card_id::kPerTheme);
}

int GetUnLockHihou(gameSystem& game) {
  return CountOwned(game, var::kRelicsOwned, var::kRunRelicCounts - var::kRelicsOwned,
                    GDAT::kFirstRelicOfType[relic_type::kFirstTheme + game.gameLibWork.selectPos],
                    kRelicsPerTheme);
}

int GetDungeonKarmaCount(gameSystem& game, int idx, int dungeonIdx) {
  return GetDungeonClearKarmaLv(game, dungeonIdx, idx);
}

// Prepares the list but does not show it: OpenCardList sets selectPha beforehand, and the back key
// resets it through DungeonDeckSelectChgRet.
void deck_card_list_init(gameSystem& game) {
  ResetListSelection(game);
  game.gameLibWork.sftKeyChg = soft_key_label::kBack;
  game.card_list_mode = CardMenuData::LIST_MODE_DECK;
  set_card_collection_list(game, 0);
  game.tabData = GetCardCollectionTabData(game);
}

void deck_card_list_ctrl(gameSystem& game) { menu_card_collection_ctrl(game); }

void deck_card_list_draw(gameSystem& game) { menu_card_collection_draw(game, 0, false); }

}  // namespace cathedrion
