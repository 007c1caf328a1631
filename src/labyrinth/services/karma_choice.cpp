/*
 * Runs and draws the screen on which karma is picked before a run. `DungeonKarmaInit` fills the
 * grid, `DungeonKarmaCtrl` passes each frame's input to the handler for the focus in `karmaGrp`,
 * and the draw functions show that state and register the keys that taps produce. The ticks stay
 * in `karma_chk_list` until the start question is accepted; then `set_karma` copies them to
 * `scr_hensu`, and `DungeonKarmaEnd` moves on once the fade is over. Several functions rely on the
 * ticks being an unbroken run from slot 0.
 */
#include "labyrinth/services/karma_choice.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "data/labyrinth_tables.h"
#include "draw2d/fills.h"
#include "draw2d/font.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/push_buttons.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "effects/transitions.h"
#include "labyrinth/result/records.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/run/state_machine.h"
#include "labyrinth/services/karma.h"
#include "labyrinth/services/service_parts.h"
#include "labyrinth/services/theme_choice.h"
#include "menus/driver.h"
#include "menus/home/warp_menu.h"
#include "pictures/labyrinth_services.h"
#include "pictures/run_setup.h"
#include "pictures/widgets.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/maths.h"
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
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kKarmaColumns = 3;
// The grid's slots take the keys from KEY_DIR_0 up, so the screen's other keys start after them. A
// question is given two keys from this one on, so KEY_DIR_10 must stay free too.
constexpr int kKarmaAnswerKey = KEY_DIR_9;
constexpr int kKarmaResetKey = KEY_DIR_11;
constexpr int kSortieKey = KEY_DIR_12;
constexpr int kKarmaMessageKey = KEY_DIR_13;
constexpr int kResetPadButton = 102;

const DungeonKarmaLayoutData& KarmaLayout() { return LayoutData::Get().karmaMenuData; }

void ToggleKarma(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The tick's present state is passed as `clear`, which makes this a toggle. With slots 0 to 4
  // ticked, choosing slot 2 leaves 0 and 1; choosing slot 6 then ticks 0 to 6. A slot holding 0 is
  // locked and brings up the message instead.
  if (app.karma_list[app.karmaIdx] != 0)
    return karma_list_on(game, app.karmaIdx, app.karma_chk_list[app.karmaIdx] != 0);
  app.karmaGrp = karma_focus::kMessage;
  SetDialogText(game, u"未解放なので、使用できません。");
}

void ToggleAllKarma(gameSystem& game) {
  PlayDecideSound(game);
  // Ticks always start at slot 0, so that slot alone tells whether anything is selected. Selecting
  // up to the last slot passes over the locked ones.
  if (game.gameLibWork.karma_chk_list[0] != 0) return karma_reset(game);
  karma_list_on(game, kKarmaSlots - 1, false);
}

void AskToStart(gameSystem& game) {
  auto& app = game.gameLibWork;
  PlayDecideSound(game);
  app.karmaPha = 1;
  // The focus is kept so that a refusal can put it back on the grid or the button, wherever the
  // question was asked from.
  app.keepKarmaGrp = std::exchange(app.karmaGrp, karma_focus::kAskingToStart);
  app.selAsk = 0;
}

void SteerKarmaGrid(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (OnSelect(game, -1)) {
    PlayDecideSound(game);
    ToggleKarma(game);
  } else if (MoveKarmaCursor(game) && app.karmaSortieFlg) {
    app.karmaGrp = karma_focus::kSortieButton;
  }
}

// Only the keys act here: a tap on a slot or a button is for the grid's focus alone.
void SteerSortieButton(gameSystem& game) {
  // Both are slots, not cells: 7 is the middle of the bottom row and 1 the middle of the top row,
  // so the button behaves like a further row between the bottom and the top.
  constexpr int kAboveButton = 7;
  constexpr int kTopMiddle = 1;
  auto& app = game.gameLibWork;
  if (IsButtonDownSoftKey(game, kResetPadButton, true)) return ToggleAllKarma(game);
  if (OnSelect(game, -1)) return AskToStart(game);
  // The arrows are read as the grid's cursor reads them, in the frame in which they go down, so
  // that the press that brought the focus here does not take it back.
  const int64_t pressed = app.joyTrg & (_KEY_DIR_UP | _KEY_DIR_DOWN);
  if (pressed == 0) return;
  PlayCursorSound(game);
  app.karmaIdx = pressed & _KEY_DIR_UP ? kAboveButton : kTopMiddle;
  app.karmaGrp = karma_focus::kGrid;
  // Left raised, the flag would send the focus back to the button at the next move in the grid,
  // even a sideways one.
  app.karmaSortieFlg = false;
}

void ChooseKarma(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.karmaGrp == karma_focus::kSortieButton) return SteerSortieButton(game);
  if (const int slot = ReleasedButton(game, KEY_DIR_0, kKarmaSlots); slot >= 0) {
    // `karmaIdx` has to hold the tapped slot before `ToggleKarma` runs, since that works on the
    // cursor's slot.
    if (std::exchange(app.karmaIdx, slot) != slot) PlayDecideSound(game);
    app.karmaGrp = karma_focus::kGrid;
    app.karmaSortieFlg = false;
    return ToggleKarma(game);
  }
  // A tap on a slot is all that its frame does; a tap on a button still lets that frame's keys act.
  if (OnTap(game, KeyBit(kKarmaResetKey), kResetPadButton)) {
    ToggleAllKarma(game);
  } else if (OnTap(game, KeyBit(kSortieKey))) {
    AskToStart(game);
  }
  SteerKarmaGrid(game);
}

void AnswerKarmaQuestion(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!dialog_ctrl(game, FreeKeyMask(kKarmaAnswerKey, 2), kKarmaAnswerKey - KEY_DIR_0, 0, true,
                   false))
    return;
  // Any answer sends the focus to the grid first; the old focus tells which of the two questions
  // was answered.
  const bool starting =
      std::exchange(app.karmaGrp, karma_focus::kGrid) == karma_focus::kAskingToStart;
  // Answer 0 is the refusal, and the questions open on it. Refusing to start restores the focus
  // kept by `AskToStart`; refusing to leave stays on the grid.
  if (app.selAsk == 0) {
    if (starting) app.karmaGrp = app.keepKarmaGrp;
    return;
  }
  if (!starting) return DungeonMenuEnd(game, true);
  // The choice is stored as the fade begins. The step set below then leaves this screen's input
  // behind, so the choice is not counted a second time.
  set_karma(game);
  efe_set(game, transition::kFadeOut, 30, 2, 0, 0);
  app.dungeonPha = LabyrinthStep::kKarmaChosen;
  app.sftKeyChg = soft_key_label::kEmpty;
}

}  // namespace

void DungeonKarmaInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.sftKeyChg = soft_key_label::kBack;
  app.karmaIdx = 0;
  app.karmaGrp = app.keepKarmaGrp = karma_focus::kGrid;
  app.karmaSortieFlg = false;
  // This also sets the labyrinth's stored count to 0, from which `set_karma` counts up.
  karma_list_set(game, GetDungeonID(game));
  app.dungeonPha = LabyrinthStep::kKarma;
  menu_chart_init(game, chart::kKarma);
}

void DungeonKarmaCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  // While this reports true, no input reaches the screen.
  if (menu_chart_ctrl(game, chart::kKarma, false)) return;
  // The comparison relies on the order of the `karma_focus` values: the grid and the button come
  // first, and whatever is neither those nor the message is handled as a question.
  if (app.karmaGrp <= karma_focus::kSortieButton) {
    ChooseKarma(game);
  } else if (app.karmaGrp != karma_focus::kMessage) {
    AnswerKarmaQuestion(game);
  } else if (get_ok_key(game, KeyBit(kKarmaMessageKey))) {
    PlayDecideSound(game);
    app.karmaGrp = karma_focus::kGrid;
  }
}

void DungeonKarmaEnd(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Waits for a running fade to end, so that the backdrops are not deleted while they can still be
  // seen.
  if (app.efe_draw_flg != transition::kNone && !(app.efe_draw_flg & transition::kEnded)) return;
  MapBloomOn(game, false);
  image_delete(game, image_slot::kMenuBackdrop);
  image_delete(game, image_slot::kMenuBackdrop2);
  app.dungeonPha = LabyrinthStep::kFloorMapLoad;
}

void DungeonKarmaChgRet(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Back closes an open question or message first. From the grid or the button it slides back to
  // the theme choice if `IsDeckSelectOK` is set, and otherwise asks before leaving.
  if (app.karmaGrp > karma_focus::kSortieButton) {
    app.karmaGrp = karma_focus::kGrid;
  } else if (app.IsDeckSelectOK) {
    app.dungeonPha = LabyrinthStep::kSetUpFade;
    app.dungeonNextPha = LabyrinthStep::kTheme;
    app.karmaWindowFadeOutTime = kSetUpSlideFrames;
  } else {
    app.karmaGrp = karma_focus::kAskingToReturn;
    app.selAsk = 0;
  }
}

void karma_list_set(gameSystem& game, int dungeonIdx) {
  auto& app = game.gameLibWork;
  // With the count at 0, `ActiveKarma` is empty for this labyrinth until `set_karma` runs.
  app.scr_hensu[var::kKarmaLevel + dungeonIdx] = 0;
  karma_reset(game);
  for (int slot = 0; slot < kKarmaSlots; ++slot) {
    app.scr_hensu[var::kKarmaChoices + slot] = 0;
    // Unlocked karma fill the grid from the front. At an unlocked level of 4, slots 0 to 3 get
    // their karma and the rest hold 0, which the other functions read as locked.
    app.karma_list[slot] = slot < GetDungeonSelectKarmaLV(game, dungeonIdx)
                               ? GDAT::dungeonKarmaListTbl[dungeonIdx][slot]
                               : 0;
  }
}

void karma_list_on(gameSystem& game, int start, bool clear) {
  auto& app = game.gameLibWork;
  // The bonus is summed afresh from all the ticks on each call, so it cannot drift from them.
  app.karmaBounsNum = 0;
  for (int slot = 0; slot < kKarmaSlots; ++slot) {
    // Slots outside the range keep their ticks. Selecting up to 5 with three slots unlocked ticks
    // 0 to 2, because a locked slot is never ticked.
    if (clear ? slot >= start : slot <= start)
      app.karma_chk_list[slot] = !clear && app.karma_list[slot] != 0;
    if (app.karma_chk_list[slot] != 0) app.karmaBounsNum += KarmaBonus(app.karma_list[slot]);
  }
}

void karma_reset(gameSystem& game) { karma_list_on(game, 0, true); }

void set_karma(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int slot = 0; slot < kKarmaSlots; ++slot) {
    if (app.karma_chk_list[slot] == 0) continue;
    // The choices keep their slot numbers while the count goes up by one for each. This works
    // because the ticks have no gaps: slots 0 to 2 give a count of 3, and `ActiveKarma` then views
    // exactly those three.
    app.scr_hensu[var::kKarmaChoices + slot] = app.karma_list[slot];
    ++app.scr_hensu[var::kKarmaLevel + GetDungeonID(game)];
  }
}

int karma_list_ctrl(gameSystem& game, int x, int y, int X_MAX, int Y_MAX) {
  // The middle row runs from right to left, so that slots which follow each other are neighbours.
  // Down from slot 2, at column 2 of row 0, leads to cell 5, which is slot 3.
  constexpr std::array<int, kKarmaSlots> kSlotOfCell = {0, 1, 2, 5, 4, 3, 6, 7, 8};
  const int64_t pressed = game.gameLibWork.joyTrg;
  const int old_y = y;
  if (pressed & _KEY_DIR_LEFT) {
    x = (x + X_MAX - 1) % X_MAX;
  } else if (pressed & _KEY_DIR_RIGHT) {
    x = (x + 1) % X_MAX;
  } else if (pressed & _KEY_DIR_UP) {
    y = (y + Y_MAX - 1) % Y_MAX;
  } else if (pressed & _KEY_DIR_DOWN) {
    y = (y + 1) % Y_MAX;
  }
  // With three rows a plain step changes `y` by 1 and a wrap by 2. With two rows a wrap could not
  // be told from a step. The flag is raised here but not lowered; that is left to the callers.
  if (j_abs(y - old_y) > 1) game.gameLibWork.karmaSortieFlg = true;
  return kSlotOfCell[y * X_MAX + x];
}

bool MoveKarmaCursor(gameSystem& game) {
  int16_t& cursor = game.gameLibWork.karmaIdx;
  // Turns the slot into its cell, and `karma_list_ctrl` turns the new cell back into a slot. This
  // table and `kSlotOfCell` must stay inverse to each other, or the cursor would move with no key
  // pressed.
  const auto [column, row] = GDAT::karma_win_pos_tbl[cursor];
  const int slot = karma_list_ctrl(game, column, row, kKarmaColumns, kKarmaColumns);
  if (std::exchange(cursor, slot) == slot) return false;
  PlayCursorSound(game);
  return true;
}

void DungeonKarmaDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto& layout = KarmaLayout();
  // When `SetUpSlide` gives 1 the parts are in place; at 0 they are pushed right by the screen's
  // width plus twice `screen_ofx`.
  const int slide = (1 - SetUpSlide(game, 1)) * (kScreenWidth + 2 * game.screen_ofx);
  const bool sliding = app.dungeonPha == LabyrinthStep::kSetUpFade;
  // While a chart or a dialog is up, the buttons are still drawn but get key 0, so they take no
  // taps.
  const bool busy = app.menu_chart_mode != kNoChart || app.karmaGrp > karma_focus::kSortieButton;
  if (sliding) {
    MenuHeaderDraw(game, u"", kNoHeaderIcon);
  } else {
    KarmaHraderDraw(game, u"カルマ設定",
                    InTower(game) ? u"" : GetDeckName(game, app.scr_hensu[var::kRunTheme]),
                    ptn::kKarmaIcon);
  }
  karma_list_draw(game, layout.win_x() + slide, layout.win_y(), layout.win_w(), layout.win_h());
  karma_kouka_draw(game, slide);
  SortieButtonDraw(game, ptn::kSortieButton, layout.btn_x() + slide, layout.btn_y(),
                   get_ptn_width(game, ptn::kSortieButton),
                   get_ptn_height(game, ptn::kSortieButton), busy ? 0 : kSortieKey);
  if (!sliding)
    MenuSoftButtonDraw(game, ptn::kToggleAllIcon,
                       app.karma_chk_list[0] != 0 ? ptn::kClearAllCaption : ptn::kSelectAllCaption,
                       soft_button::kLeft, busy ? 0 : kKarmaResetKey);
  paint::FontSize(game, paint::kUsualFontSize);

  // Dialogs are drawn after the grid and panel so that they lie over them, and the chart comes
  // last, over everything.
  if (app.karmaGrp == karma_focus::kAskingToReturn)
    DrawYesNoQuestion(game, u"拠点へ戻りますか？", kKarmaAnswerKey);
  if (app.karmaGrp == karma_focus::kAskingToStart)
    DrawYesNoQuestion(game, u"出撃しますか？", kKarmaAnswerKey);
  if (app.karmaGrp == karma_focus::kMessage)
    menu_dialog_draw(game, kKarmaMessageKey, color::kWhite);
  menu_chart_draw(game);
}

void KarmaHraderDraw(gameSystem& game, std::u16string_view hyoudai, std::u16string_view setumei,
                     int icon) {
  const auto& layout = KarmaLayout();
  paint::Band(game, 0, 53, window_style::kStrip);
  paint::Picture(game, icon, 30, 5, 60);
  paint::Font(game, kMenuHeaderFontSize, color::kWhite);
  paint::BlackOutline(game);
  drawString_sub(game, hyoudai, 82, 12, text_style::kOutline);
  if (!setumei.empty()) drawString_sub(game, setumei, 220, 12, text_style::kOutline);
  if (!IsEasyMode(game)) return;
  // The mark follows both texts, so a longer title or subtitle pushes it right.
  paint::Picture(game, ptn::kEasyMark,
                 str_getWidth(game, hyoudai) + str_getWidth(game, setumei) + layout.icon_x(),
                 layout.icon_y(), layout.icon_scale);
}

Pos2Int DrawKarmaSlot(gameSystem& game, const RectInt& first, int slot, int karmaNo, bool lit,
                      bool greyed, bool takes_key) {
  const auto& layout = KarmaLayout();
  const auto [column, row] = GDAT::karma_win_pos_tbl[slot];
  const int x = first.x + layout.win_margin_x() * column;
  const int y = first.y + layout.win_margin_y() * row;
  // The link is drawn before the window, which covers the end that reaches under it. The last slot
  // has no next one to link to.
  if (slot + 1 < kKarmaSlots)
    karma_line_draw(game, x, y, first.width, first.height, slot, kKarmaColumns);
  paint::Window(game, x, y, first.width, first.height,
                lit ? window_style::kLitChoiceBar : window_style::kChoiceBar, 100,
                greyed ? kGreyedOut : kFullBrightness);
  if (takes_key) sys_key_req(game, KEY_DIR_0 + slot, x, y, first.width, first.height);
  paint::Font(game, 26, paint::LabelColour(color::kWhite, lit, greyed));
  paint::TextLeft(game, GetKarmaName(karmaNo), x + layout.name_x(), y + layout.name_y());
  paint::FontSize(game, paint::kUsualFontSize);
  drawStringRight_sub(game, GetKarmaKouka(karmaNo), x + layout.kouka_x(), y + layout.kouka_y(),
                      text_style::kPlain);
  return {x, y};
}

void karma_list_draw(gameSystem& game, int win_x, int win_y, int win_w, int win_h) {
  const auto& app = game.gameLibWork;
  const auto& layout = KarmaLayout();
  for (int slot = 0; slot < kKarmaSlots; ++slot) {
    // The highlight goes out when the focus leaves the grid, though `karmaIdx` keeps its slot.
    const bool lit = slot == app.karmaIdx && app.karmaGrp == karma_focus::kGrid;
    const bool takes_key =
        app.karmaGrp != karma_focus::kAskingToStart && app.karmaGrp != karma_focus::kMessage;
    const auto [x, y] = DrawKarmaSlot(game, {win_x, win_y, win_w, win_h}, slot,
                                      app.karma_list[slot], lit, false, takes_key);
    // A locked slot shows the texts of karma 0 and gets no tick box.
    if (app.karma_list[slot] == 0) continue;
    paint::Picture(game, app.karma_chk_list[slot] != 0 ? ptn::kChecked : ptn::kUnchecked,
                   x + layout.chk_box_x(), y + layout.chk_box_y(), layout.chk_box_scale);
  }
}

void karma_line_draw(gameSystem& game, int x, int y, int win_w, int win_h, int idx,
                     int row_length) {
  const auto& layout = KarmaLayout();
  // A link is bright when the slot it leaves is ticked, so with slots 0 and 1 ticked the link from
  // 1 to 2 is bright as well.
  const int brightness = game.gameLibWork.karma_chk_list[idx] != 0 ? kFullBrightness : kGreyedOut;
  // In rows of three, slots 2 and 5 end a row and link downwards.
  if (idx % row_length == row_length - 1) {
    return paint::Picture(game, ptn::kLinkDown,
                          x + (win_w - get_ptn_width(game, ptn::kLinkDown)) / 2,
                          y + win_h + layout.line_y(), 100, 100, brightness);
  }
  // Even rows run right and odd rows left: slot 4 is in row 1, so its link leaves by the left
  // side. Either way the link overlaps the window by `line_x`.
  const bool runs_right = idx / row_length % 2 == 0;
  const int left = runs_right ? x + win_w - layout.line_x()
                              : x - get_ptn_width(game, ptn::kLinkAcross) + layout.line_x();
  paint::Picture(game, ptn::kLinkAcross, left,
                 y + (win_h - get_ptn_height(game, ptn::kLinkAcross)) / 2, 100, 100, brightness);
}

void karma_kouka_draw(gameSystem& game, int ofsX) {
  const auto& app = game.gameLibWork;
  const auto& layout = KarmaLayout().koukaData;
  const int x = layout.win_x() + ofsX;
  const int y = layout.win_y();
  paint::Window(game, x, y, layout.win_w(), layout.win_h(), window_style::kGeneral);
  paint::Font(game, 24, color::kWhite);
  paint::TextLeft(game, u"選択中のカルマ", x + layout.str_x(), y + layout.str_y());
  paint::TextCentred(game,
                     StringUtils::Format(u"カルマボーナス『{0}％報酬アップ』",
                                         get_str_large_num(app.karmaBounsNum, 1)),
                     x + layout.bouns_x(), y + layout.bouns_y());
  paint::FontSize(game, 20);
  // Stopping at the first slot without a tick is enough, as the ticks have no gaps. The names are
  // laid out from left to right in each row, unlike the grid: slot 3 comes first in the second
  // row.
  for (int slot = 0; slot < kKarmaSlots && app.karma_chk_list[slot] != 0; ++slot) {
    paint::TextLeft(game, GetKarmaName(app.karma_list[slot]),
                    x + layout.name_x() + slot % kKarmaColumns * layout.name_margin_x(),
                    y + layout.name_y() + slot / kKarmaColumns * layout.name_margin_y());
  }
  for (const int below : {0, layout.line_margin_y})
    draw_win_line(game, x + layout.line_x(), y + layout.line_y() + below, layout.line_w(),
                  kFullBrightness);
}

void SortieButtonDraw(gameSystem& game, int pattern, int x, int y, int wh, int ht, int key) {
  DrawPressablePicture(game, pattern, x, y, key, kFullBrightness);
  if (game.gameLibWork.karmaGrp == karma_focus::kSortieButton)
    paint::Window(game, x - 2, y - 2, wh + 2, ht + 2, window_style::kOutline);
  // With key 0 the button is just a picture.
  if (key != 0) RegisterExactKey(game, key, x, y, wh, ht);
}

}  // namespace cathedrion
