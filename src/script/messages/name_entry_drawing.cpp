/*
 * Paints the name entry from the state that its control leaves in `gameLibWork`, and requests the
 * keys that a tap on the buttons or the field stands for. `menu_name_input_draw` picks the painter
 * by the current step, while the `name_input_draw` functions also take a mode. Editing and
 * confirming build the same picture in the same order: sheet, hint, buttons, and last the name
 * field, which opens a layer of its own. The portrait on the sheet also keeps the small clock that
 * changes its expression.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "data/name_texts.h"
#include "data/shell_script_tables.h"
#include "draw2d/gauges.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "engine/scene/object.h"
#include "engine/system/clock.h"
#include "pictures/cursors.h"
#include "pictures/widgets.h"
#include "pictures/windows.h"
#include "platform/input/soft_keys.h"
#include "script/messages/name_entry.h"
#include "script/messages/names.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "ui/buttons.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"
#include "ui/text_entry.h"
#include "ui/ui_object.h"

namespace cathedrion {
namespace {

// Hints and the fieldless name are centred here, as is the editing step's button: 282 + 180 / 2 =
// 372.
constexpr int kSheetMiddle = 372;
constexpr int kIdleExpressions = 4;

// A character without a profile gets none of this, so the tables below are indexed only within the
// size of `personal_data`.
void DrawProfile(gameSystem& game, int character) {
  if (character < 0 || character >= std::ssize(GDAT::personal_data)) return;
  const auto& epithets = GDAT::shougouNameTbl[character];
  // `shougouIdxGet` gives the number of conditions met, used here as an index: none met shows the
  // first epithet. The clamp keeps a full count from running past the last one.
  const int epithet = std::min<int>(shougouIdxGet(game, character), epithets.size() - 1);
  paint::Font(game, 20, color::kWhite);
  _drawStringCenter(game, get_pname_chg(game, epithets[epithet]), 373, game.gameLibWork.fonty + 97);

  paint::FontSize(game, 24);
  // The bound leaves out the last heading: a table of five headings would give four lines, at y
  // 147, 185, 223 and 261.
  for (int line = 0; line + 1 < std::ssize(GDAT::personal_data_idx); ++line) {
    const std::u16string text = std::u16string(GDAT::personal_data_idx[line]) +
                                get_pname_chg(game, GDAT::personal_data[character][line]);
    drawString_sub(game, text, 176, 147 + 38 * line, text_style::kPlain);
  }
}

// The header, portrait and window belong to an entry opened by a script; from the menu only the
// profile, dividers and field are handled here.
void DrawNameSheet(gameSystem& game, int mode) {
  const int character = CharacterBeingNamed(game);
  if (mode == name_entry::kFromScript) {
    MenuHeaderDraw(game, u"名前設定", ptn::kMenuIcon);
    MenuBupAndLoadWaitDraw(game, character, 805, 302, false);
    paint::Window(game, 140, 66, 466, 540, window_style::kGeneral);
  }
  DrawProfile(game, character);
  for (const int y : {130, 420}) paint::Stretched(game, ptn::kDivider, 170, y, 206, 100);
  if (!TextInput::IsInstanceCreate(game)) return;
  // The notice hides the field until it is dismissed; only then does the field come back.
  if (!game.gameLibWork.nameErr && !TextInput::Active(game)) TextInput::Active(game, true);
}

void DrawNameHint(gameSystem& game, std::u16string_view text, int y) {
  paint::Font(game, 20, color::kWhite);
  setShadowColor(game, color::kBlack, 255);
  drawString_sub(game, text, kSheetMiddle, y, text_style::kCentred | text_style::kShadow);
}

// Key 0 greys it out.
void DrawNameButton(gameSystem& game, std::u16string_view label, int x, int width, int key,
                    bool under_cursor) {
  // The highlight needs the key cursor switched on in the settings, not just the cursor's place.
  const bool lit = under_cursor && game.gameLibWork.sys_save[sys::kKeyCursor] != 0;
  draw_win_cur_area(game, x, 539, width, 48,
                    window_style::kButton | (lit ? window_style::kHighlighted : 0), key, false);
  __setColor(game, paint::LabelColour(color::kWhite, lit, key == 0));
  // `x` is the button's left edge, so half the width is added to centre the label.
  drawString_sub_key(game, label, x + width / 2, 553, text_style::kCentred | text_style::kShadow,
                     key);
}

void DrawNameNotice(gameSystem& game) {
  back_mesh_draw(game, paint::kHalfDim);
  paint::Window(game, 0, 205, 960, 216, window_style::kPanel);
  __setColor(game, color::kYellow);
  _drawStringCenter(game, u"対応していない文字が", 480, 290);
  _drawStringCenter(game, u"含まれています", 480, 324);
  paint::Picture(game, ptn::kCursor, 860, 329 + game.gameLibWork.curMov);
  // The request covers the whole screen, starting `screen_ofx` left of the layout's origin, so a
  // tap anywhere counts as the back key.
  sys_key_req(game, name_key::kBack, -game.screen_ofx, 0, game.screen_width, game.screen_height);
}

// The engine draws the field, so it needs a layer of its own above the sheet. Without a field the
// name stands where the field would.
void LayNameField(gameSystem& game) {
  if (!TextInput::IsInstanceCreate(game)) {
    paint::Font(game, 32, color::kWhite);
    _drawStringCenter(game, EnteredName(game), kSheetMiddle, 480);
    return paint::FontSize(game, paint::kUsualFontSize);
  }
  // Both paths leave the usual font size behind, so later drawing does not inherit the large one.
  paint::FontSize(game, paint::kUsualFontSize);
  OpenNextLayer(game);
  // The flag keeps the field from being laid out again each frame; it is placed once, on the layer
  // just opened.
  if (!TextInput::InitFlag(game)) {
    uGUIObject::LayOnScreen(game, *TextInput::Object(game), game.gobj2d->layer);
    TextInput::InitFlag(game, true);
  }
  req_flush(game, 1, /*isForceFlush=*/true);
  g2d_req_init(game, game.layer_zoom[game.cam_layer]);
}

// `genCnt` holds the last digit of the second at which the next change is due. At second 3 the
// expression advances and the digit becomes 2, due nine seconds later at 12. Because the new digit
// differs from the present one, further frames in the same second change nothing.
int IdleExpression(GameLib& app) {
  const int second = engine::LocalNow().second % 10;
  if (app.genCnt == second) {
    app.genFlg = (app.genFlg + 1) % kIdleExpressions;
    app.genCnt = (second + 9) % 10;
  }
  return app.genFlg;
}

void DrawLoadingNotice(gameSystem& game, int x, int y) {
  window_kage(game, x - 100, y - 8, 200, 36, window_style::kPanel);
  paint::Window(game, x - 100, y - 8, 200, 36, window_style::kPanel);
  __setColor(game, color::kWhite);
  _drawStringCenter(game, game.japan ? u"読み込み中..." : u"Now Loading...", x, y);
}

}  // namespace

void name_input_draw0(gameSystem& game, int /*mode*/) {
  back_mesh_draw(game, paint::kHalfDim);
  party_stat_draw(game, game.gameLibWork.selNum, 0, 0, KEY_DIR_0, 0, 0, 100);
}

void name_input_draw1(gameSystem& game, int mode) {
  const auto& app = game.gameLibWork;
  DrawNameSheet(game, mode);
  // Asked once a frame, so the hint and the button agree.
  const bool acceptable = IsEnteredNameAcceptable(game);
  if (acceptable) {
    DrawNameHint(game, u"※名前は最大５文字まで", 431);
  } else {
    DrawNameHint(game, u"非対応の文字があるか、空白のみです。", 439);
  }
  DrawNameButton(game, u"決　定", 282, 180, acceptable ? name_key::kDecide : 0,
                 app.selPos == name_cursor::kDecide);
  // The notice and the field both answer with `kBack`, so only one of them requests it: the whole
  // screen while the notice is up, otherwise just the field's box.
  if (app.nameErr) {
    DrawNameNotice(game);
  } else if (TextInput::IsInstanceCreate(game)) {
    // A tap on the field opens the keyboard.
    const engine::Rect field = TextInput::Box(game);
    sys_key_req(game, name_key::kBack, static_cast<int>(field.x), static_cast<int>(field.y),
                static_cast<int>(field.width), static_cast<int>(field.height));
  }
  LayNameField(game);
}

void name_input_draw2(gameSystem& game, int mode) {
  const int cursor = game.gameLibWork.selAsk;
  DrawNameSheet(game, mode);
  DrawNameHint(game, u"この内容で決定しますか？", 431);
  DrawNameButton(game, u"キャンセル", 197, 170, name_key::kBack, cursor == name_cursor::kCancel);
  DrawNameButton(game, u"決　定", 382, 170, name_key::kDecide, cursor == name_cursor::kDecide);
  LayNameField(game);
}

void menu_name_input_draw(gameSystem& game) {
  switch (NameEntryStep(game)) {
    case -1: return;
    case TextInput::kChooseCharacter: return name_input_draw0(game, name_entry::kFromMenu);
    case TextInput::kEdit: return name_input_draw1(game, name_entry::kFromMenu);
    // Any step other than closed, choosing or editing is drawn as confirming.
    default: return name_input_draw2(game, name_entry::kFromMenu);
  }
}

void MenuBupAndLoadWaitDraw(gameSystem& game, int chr, int x, int y, bool isHyoujyouChg,
                            int setHyoujyou) {
  // While images load, the notice stands in even for a character without a portrait. It is the
  // only user of `y`; the portrait finds its own height below.
  if (game.menu_stat_img_set_flg != 0) return DrawLoadingNotice(game, x, y);
  if (chr < 0 || chr >= std::ssize(chara_offset)) return;

  int expression = 0;
  if (isHyoujyouChg)
    expression = setHyoujyou == -1 ? IdleExpression(game.gameLibWork) : setHyoujyou;
  const int pattern = stat_bup_start_tbl[chr];
  // Centres the portrait on `x` with the character's own shift: 400 wide at x 805 and no shift
  // starts at 605.
  const int left = x + chara_offset[chr] - get_ptn_width(game, pattern) / 2;
  // Subtracting the height stands the portrait on a fixed lower edge, however tall it is.
  const int top = 2 * game.screen_ofy + kScreenHeight - get_ptn_height(game, pattern);
  // The shadow is the same portrait, ten pixels right and down, and must come first so that the
  // portrait covers it.
  menu_bup_draw(game, left + 10, top + 10, chr, 0, false, 50, 0);
  menu_bup_draw(game, left, top, chr, expression, false, 100, 100);
}

}  // namespace cathedrion
