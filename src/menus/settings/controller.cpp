/*
 * Runs two settings screens, one for the opacity and place of the touch pad and one for a key
 * controller. The pad screen moves a working offset in selEqu and genCnt, which its drawing uses
 * at once, but stores it only when menu_setting_ret closes the screen; opacity is written at each
 * change. The controller screen numbers its choices straight through in selOption, and a shared
 * helper splits that number into a row and a place. Both rely on their init function having reset
 * the cursor fields first.
 */
#include "menus/settings/controller.h"

#include <algorithm>
#include <utility>
#include "data/system_texts.h"
#include "draw2d/fills.h"
#include "draw2d/materials.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/windows.h"
#include "pictures/story_settings.h"
#include "pictures/widgets.h"
#include "platform/input/game_pads.h"
#include "platform/input/key_cursor.h"
#include "platform/input/soft_keys.h"
#include "platform/input/special_pads.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/system_record.h"
#include "shell/vocabulary/phase.h"
#include "shell/vocabulary/save_values.h"
#include "ui/buttons.h"
#include "ui/field_hud.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// The steps of the screen, in which `selEqu` and `genCnt` are the pad's offset.
constexpr int kChoosingOpacity = 0;
constexpr int kMovingPad = 1;

constexpr int kPadImage = 2;
// Where the pad stands at offset 0, before the screen's own shifts are added. Touch and drawing
// both use it, so the pad stays under the finger only while they agree.
constexpr Pos2Int kPadHome = {44, 340};
// Indexed by selPos, and in the order of the captions in DrawOpacityButtons.
constexpr std::array kOpacityElements = {sys::kHomeIconAlpha, sys::kFieldIconAlpha};

constexpr int kLargePadSize = 1;  // values of sys::kPadSize
constexpr int kSmallPadSize = 2;

// A large pad is told by either setting first, a small one after it.
int PadScale(const gameSystem& game) {
  const auto& save = game.gameLibWork.sys_save;
  const int mode = save[sys::kMoveKeyMode];
  const int size = save[sys::kPadSize];
  // Large wins when the settings disagree: a large mode with a small size gives 120, and so does a
  // small mode with a large size.
  if (mode == move_key_mode::kLargePad || size == kLargePadSize) return 120;
  if (size == kSmallPadSize || mode == move_key_mode::kSmallPad) return 80;
  return 100;
}

Pos2Int PadSize(const gameSystem& game) {
  return {get_sys_image_size(kPadImage, 0) * PadScale(game) / 100,
          get_sys_image_size(kPadImage, 1) * PadScale(game) / 100};
}

// The largest offset at which the pad still ends inside its area.
Pos2Int PadAreaEnd(const gameSystem& game) {
  const Pos2Int size = PadSize(game);
  // The end depends on the scale. A pad 150 wide may go to 276, but at 120 percent it is 180 wide
  // and may go only to 246, so an offset that was allowed can fall outside when the size changes.
  return {426 - size.x, 270 - size.y};
}

// The area starts 170 above the pad's home, at 340 - 170 = 170, and reaches 270 below it, to 610,
// which are the edges of the rectangle in menu_setting_draw. The pad may be no larger than 426 by
// 440, since std::clamp needs its lower bound not to exceed the upper.
Pos2Int WithinPadArea(const gameSystem& game, int x, int y) {
  const Pos2Int end = PadAreaEnd(game);
  return {std::clamp(x, 0, end.x), std::clamp(y, -170, end.y)};
}

// The offset as the screen leaves it: a move has already kept it inside the area.
void PlacePad(gameSystem& game, int x, int y) {
  key_pos_chg(game, x, y);
  key_pos_save(game, x, y);
}

void StepOpacity(gameSystem& game) {
  auto& app = game.gameLibWork;
  auto& opacity = app.sys_save[kOpacityElements[app.selPos]];
  // Goes up in tens and from 100 back to 10: 90 gives 100, and 100 gives 110 and so 10. A step
  // never ends at 0, which would make the controls invisible.
  const int grown = opacity + 10;
  opacity = static_cast<int8_t>(grown > 100 ? 10 : grown);
  // A tap on a button can come while the pad is being moved, and this ends that move.
  app.selGrp = kChoosingOpacity;
  OnSoundOK(game);
  WriteSystemSave(game);
}

// A touch sets the offset outright, while the keys add to it. Both results go through the same
// limits.
void MovePad(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.joy & _KEY_DIR_ANA_ALL2) {
    // The touch is measured from the device screen's edge, the offset from the pad area's, which
    // a display with rounded corners moves in by their inset: without it the pad would stand that
    // far to the right of the finger that drags it.
    app.selEqu = game.shared_data.analog_gage_x_w[1] - PadSize(game).x / 2 - kPadHome.x -
                 PadCornerInset(game);
    // Half the pad's size is taken off so that its middle, not its corner, lies under the finger.
    app.genCnt = game.shared_data.analog_gage_y_w[1] - PadSize(game).y / 2 - 2 * game.screen_ofy -
                 kPadHome.y;
  } else {
    // The step grows while a direction is held, because selUse counts the frames up to 10: the
    // first frame moves 10, the next 11, and so on up to 20. Opposite keys cancel out.
    const auto held = [&](int64_t key) { return app.joy & key ? app.selUse + 10 : 0; };
    app.selEqu += held(_KEY_DIR_RIGHT) - held(_KEY_DIR_LEFT);
    app.genCnt += held(_KEY_DIR_DOWN) - held(_KEY_DIR_UP);
    app.selUse = app.joy & DEF_KEY_MOVE ? std::min(app.selUse + 1, 10) : 0;
  }
  // Keeps the working offset itself inside the area, not just the picture. Otherwise a key held at
  // the edge would build up distance that had to be undone before the pad came back.
  const Pos2Int offset = WithinPadArea(game, app.selEqu, app.genCnt);
  app.selEqu = offset.x;
  app.genCnt = offset.y;
}

void DrawOpacityButtons(gameSystem& game, int shift) {
  constexpr std::array<std::u16string_view, 2> kCaptions = {u"操作パッド、ボタンの透明度設定",
                                                            u"その他のボタンの透明度設定"};
  const auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().OptionData().pad();
  const auto [x, y, width, height] = layout.custom_win;
  const int middle = shift + x + width / 2;
  paint::Window(game, shift + x, y, width, height, window_style::kGeneral);
  paint::Lines(game, kCaptions, middle, y + layout.custom_str_y(), layout.custom_str_margin_y,
               true);
  for (const int i : {0, 1}) {
    // The highlight needs the key cursor to be on, and goes while the pad is being moved.
    const bool active =
        app.selGrp == kChoosingOpacity && app.selPos == i && app.sys_save[sys::kKeyCursor] != 0;
    text_button_draw(game, get_str_large_num(app.sys_save[kOpacityElements[i]], 1) + u"％",
                     middle - layout.button.w / 2, y + layout.button.y + i * layout.button_margin_y,
                     layout.button.w, 48, window_style::kDimPanel, active, KEY_DIR_0 + i, 24);
  }
  paint::FontSize(game, paint::kUsualFontSize);
}

// The rows of the key-controller screen: an off/on choice, then the two buttons that it assigns.
constexpr int kOnOffRow = 0;
constexpr int kFirstControllerElement = sys::kPadInUse;
constexpr std::array icade_opt_typ_tbl = {kOnOffRow, 1, 1};
// How many choices each row adds to the straight count: choices 0 and 1 are off and on, 2 is the
// first button and 3 the second. DrawControllerRows has to count in the same way.
constexpr std::array icade_opt_idx_cnt = {2, 1, 1};
constexpr std::array icade_opt_syssave_idx = {sys::kPadInUse, sys::kPadButtons,
                                              sys::kPadButtons + 1, 0};
constexpr int kFirstButtonValue = 4;
constexpr int kGrey = 0x808080;
constexpr int kCaptionColour = 0xFCFF00;

int StoredChoice(const gameSystem& game, int row) {
  return game.gameLibWork.sys_save[icade_opt_syssave_idx[row]];
}

// Puts the flat cursor on a choice and splits it into its row and place.
void PlaceControllerCursor(gameSystem& game, int option) {
  auto& app = game.gameLibWork;
  app.selOption = option;
  selOpt_selOptNum_set(game, option, kFirstControllerElement, icade_opt_idx_cnt,
                       icade_opt_syssave_idx);
}

// The first frame, told by a _selNum of -1, only places the cursor; later frames read it. A change
// on the off/on row is stored as soon as the cursor moves, with no confirming key.
void ControlControllerCursor(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool first_frame = game.shared_data._selNum == -1;
  int option = app.selOption;
  if (first_frame) {
    icade_key_csr_set(game, option);
  } else {
    icade_opt_chk(game, icade_opt_idx_cnt, icade_opt_syssave_idx, icade_opt_typ_tbl);
    option = icade_key_csr_get(game, option);
  }
  // The first frame never counts as a move, so opening the screen neither makes a sound nor writes
  // the record.
  const bool moved = !first_frame && option != app.selOption;
  if (moved) OnSoundCur(game);
  // Must come before the tests below, which read the row and the place that it works out.
  PlaceControllerCursor(game, option);
  if (icade_opt_typ_tbl[app.selOptIdx] != kOnOffRow) {
    if (moved) WriteSystemSave(game);
    return;
  }
  auto& stored = app.sys_save[icade_opt_syssave_idx[app.selOptIdx]];
  if (first_frame) {
    // The off/on row begins at choice 0, so adding the stored value lands on the present setting:
    // a stored 1 gives choice 1, which is on. The key cursor is then set to match.
    PlaceControllerCursor(game, option + stored);
    icade_key_csr_set(game, app.selOption);
  } else if (moved) {
    stored = static_cast<int8_t>(app.selOptNum);
    WriteSystemSave(game);
  }
}

void DrawControllerChoice(gameSystem& game, std::u16string_view text, int x, int y, int option,
                          int width, int colour, int tag) {
  paint::Font(game, paint::kUsualFontSize,
              game.gameLibWork.selOption == option ? icade_fnt_col_get(game) : colour);
  paint::TextCentred(game, text, x, y);
  sys_key_req_num_tag(game, option, tag);
  // The touch area is 60 high, the same as the distance between rows, so neighbouring rows meet
  // without overlapping: the row at 112 takes 96 to 156 and the next one starts at 156.
  sys_key_req(game, KEY_DIR_0 + option, x - width / 2, y - 16, width, 60);
}

void DrawControllerRows(gameSystem& game) {
  int option = 0;
  for (int row = 0; row < std::ssize(icade_opt_typ_tbl); ++row) {
    const int y = 112 + 60 * row;
    paint::Font(game, paint::kUsualFontSize, kCaptionColour);
    paint::TextLeft(game, GDAT::icade_opt_str[row], 296, y);
    const int stored = StoredChoice(game, row);
    if (icade_opt_typ_tbl[row] == kOnOffRow) {
      constexpr std::array<std::u16string_view, 2> kChoices = {u"OFF", u"ON"};
      // Steps the straight count along with the choice, so after this row it stands at 2, the
      // number of the first button row.
      for (int choice = 0; choice < std::ssize(kChoices); ++choice, ++option)
        DrawControllerChoice(game, kChoices[choice], 646 + 128 * choice, y, option, 100,
                             stored == choice ? color::kWhite : kGrey, key_tag::kReportStep);
      continue;
    }
    // Button values start at 4, so a stored 4 shows the first name and 6 the third. A value
    // outside the table shows no name and does not index past its ends.
    const int button = stored - kFirstButtonValue;
    const bool known = button >= 0 && button < std::ssize(GDAT::icade_opt_btn_str);
    DrawControllerChoice(game, known ? GDAT::icade_opt_btn_str[button] : u"", 710, y, option, 228,
                         color::kWhite, key_tag::kOptionRow);
    ++option;
  }
}

}  // namespace

// Looks only at the right and lower ends, the ones that come in when the pad grows. An axis that
// is still within its end is passed as kKeepOffset.
void KeepPadInArea(gameSystem& game) {
  const KeyOfs& offset = game.shared_data.key_disp_ofs[0];
  const Pos2Int end = PadAreaEnd(game);
  key_pos_chg(game, offset.ofsX > end.x ? end.x : kKeepOffset,
              offset.ofsY > end.y ? end.y : kKeepOffset);
  // `offset` is a reference, so this saves the values as they stand after key_pos_chg, not those
  // compared above.
  key_pos_save(game, offset.ofsX, offset.ofsY);
}

void menu_setting_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selGrp = app.selPos = app.selItm = app.selUse = 0;
  // The working offset starts from the one in use, so closing without a move stores the same place
  // again.
  app.selEqu = game.shared_data.key_disp_ofs[0].ofsX;
  app.genCnt = game.shared_data.key_disp_ofs[0].ofsY;
  // With title_jump set the screen is marked by sub_menu_flg and not put on the menu stack.
  // menu_setting_ret has to undo the same one of the two.
  if (app.title_jump) {
    app.sub_menu_flg = 1;
  } else {
    add_menu(game, menu_setting_ctrl, menu_setting_draw, menu_setting_ret);
  }
}

// The opacity buttons are tested first and so work in either step. While the pad is being moved,
// cancel and select both just end the move and keep the offset; a further cancel closes the screen
// and stores it.
void menu_setting_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (int tapped = -1; get_tap_key(game, _KEY_DIR_0 | _KEY_DIR_1, 0, tapped)) {
    app.selPos = tapped;
    return StepOpacity(game);
  }
  if (app.selGrp == kMovingPad) {
    if (!OnCancel(game) && !OnSelect(game, -1)) return MovePad(game);
    OnSoundOK(game);
    app.selGrp = kChoosingOpacity;
  } else if (OnCancel(game)) {
    OnSoundOK(game);
    menu_setting_ret(game);
  } else if (app.joy & _KEY_DIR_ANA_ALL2) {
    // Only changes the step; the pad follows the touch from the next frame on.
    app.selGrp = kMovingPad;
  } else if (OnSelect(game, -1)) {
    StepOpacity(game);
  } else if (app.joyTrg & (_KEY_DIR_UP | _KEY_DIR_DOWN)) {
    OnSoundCur(game);
    // There are just two buttons, so up and down both mean the other one.
    app.selPos = 1 - app.selPos;
  } else if (app.joyTrg & _KEY_DIR_LEFT) {
    OnSoundCur(game);
    app.selGrp = kMovingPad;
  }
}

void menu_setting_draw(gameSystem& game) {
  constexpr std::array<std::u16string_view, 4> kAdvice = {
      u"左下の操作パッドをドラッグ、", u"またはエリア内を選択すると配置場所が変更できます。",
      u"左上のアイコンは｢その他のボタンの透明度設定｣の", u"確認用サンプルです。"};
  const auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().OptionData().pad();
  const int shift = PadCornerInset(game) - game.disp_size_ofs;
  draw_menu_back(game, kCurrentBackFade);
  MenuHeaderDraw(game, u"オプション", ptn::kSettingsIcon);

  const int left = shift + kPadHome.x;
  __setColor(game, 0xFF22FF, 0xCC);
  __fillRect(game, left, game.screen_ofy + 170, 424, 440);
  // Covers the same rectangle as the fill above, so that what looks like the pad area is also what
  // answers to touch. Change the two together.
  sys_key_req(game, KEY_DIR_ANA_ALL2, left, game.screen_ofy + 170, 424, 440);
  // Drawn from the working offset, at the scale and opacity now set, so the picture shows each
  // change before the place is stored.
  paint::Texture(game, game.shared_data.sys_tex_font[kPadImage], left + app.selEqu,
                 game.screen_ofy + kPadHome.y + app.genCnt, PadScale(game),
                 app.sys_save[sys::kHomeIconAlpha]);

  const LayoutRect& sample = layout.icon_win;
  paint::Window(game, shift + sample.x, sample.y, sample.w, sample.h, window_style::kGeneral);
  paint::Picture(
      game, ptn::kMenuIcon, shift + sample.x + layout.icon_x,
      sample.y + (sample.h - get_ptn_height(game, ptn::kMenuIcon, layout.icon_scale)) / 2,
      layout.icon_scale, app.sys_save[sys::kFieldIconAlpha]);
  paint::Font(game, 20, color::kWhite);
  paint::TextLeft(game, u"：その他のボタン透明度", shift + sample.x + layout.icon_str_x,
                  paint::TextTop(game, sample.y + sample.h / 2));

  const LayoutRect& advice = layout.description_win;
  paint::Window(game, shift + advice.x, advice.y, advice.w, advice.h, window_style::kGeneral);
  paint::FontSize(game, paint::kUsualFontSize);
  paint::Lines(game, kAdvice, shift + advice.x + layout.description.x,
               advice.y + layout.description.y, 20);
  DrawOpacityButtons(game, shift);
}

void menu_setting_ret(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The step is put back in any case. If the pad was being moved with the key cursor on, that is
  // all that happens, and the screen stays open for another call to close it.
  if (std::exchange(app.selGrp, kChoosingOpacity) == kMovingPad &&
      app.sys_save[sys::kKeyCursor] != 0)
    return;
  PlacePad(game, app.selEqu, app.genCnt);
  // Must follow PlacePad: cleared any earlier, the offset would be stored as 0 and the pad would
  // go back to its home.
  app.genFlg = app.genCnt = app.selEqu = 0;
  // Drops the key that closed the screen, so that nothing later in the frame takes it as its own.
  app.joy = app.joyTrg = 0;
  if (app.title_jump) {
    app.sub_menu_flg = 0;
  } else {
    kill_menu(game);
  }
}

void icade_config_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.sftKeyChg2 = soft_key_label::kEmpty;
  app.sftKeyChg = soft_key_label::kBack;
  app.selOption = 0;
  icade_key_csr_init(game);
  // Switched on whatever the setting says, so that a controller works here even while the setting
  // is off. icade_config_ctrl goes back to the setting on leaving.
  game.icade_active = true;
}

void icade_config_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.shared_data.key_spr_not_draw = 0;
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::TextCentred(game, game.japan ? u"iCade 設定" : u"iCade Setting", kScreenWidth / 2, 24);
  game.shared_data.menu_select_flg = 0;

  // The cursor is moved before the rows are drawn, so a new choice is coloured in the same frame.
  ControlControllerCursor(game);
  DrawControllerRows(game);
  paint::FontSize(game, paint::kUsualFontSize);
  menu_ckpt_item_draw(game, hud_item::kBack, 872, 525, 0, 0, KEY_DIR_SOFT1, 100);
  // On the release, which the options would otherwise take as their own back key.
  if (OnCancel(game)) {
    snd_req_sub(game, sound::kDecide);
    app.selOpt = app.selOption = 0;
    app.gamPha = Phase::kOptionsOpen;
    // Takes the stored off/on choice into use, ending the forced state from icade_config_init.
    game.icade_active = app.sys_save[sys::kPadInUse] != 0;
  }
}

}  // namespace cathedrion
