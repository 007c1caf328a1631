#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "ui/lists/list_control.h"

namespace cathedrion {

struct gameSystem;

// Frames a dialog takes to fade in.
inline constexpr int kDialogFadeFrames = 5;

// Opens the system dialog with a text, or draws it when the text is "rewrite".
void dialog(gameSystem& game, std::u16string_view bstr);
// Runs the system dialog; answers whether it owns this frame.
bool DialogCtrl(gameSystem& game);
// Draws the open system dialog and closes it when it is confirmed; answers 0 when it was closed.
int drawDialog(gameSystem& game);
// Forgets the system message that waits to be shown.
void sys_dialog_ctrl_init(gameSystem& game);

// A question with two answers, on the keys from `KEY_OFFSET` on.
void sel_dialog_draw(gameSystem& game, std::span<const std::u16string_view> str_tbl,
                     std::span<const std::u16string_view> ans_tbl, int KEY_OFFSET);
// Question `idx` of the table of questions.
void sel_dialog_draw(gameSystem& game, int idx, int KEY_OFFSET);
// The same at height `dialog_y`, with the answers moved right by `dialog_x`.
void sel_dialog_draw(gameSystem& game, int dialog_x, int dialog_y, int idx, int KEY_OFFSET);
// A message to confirm, made of `diaStr` and the lines after it.
void menu_dialog_draw(gameSystem& game, int KEY_OFFSET, int font_color);
// Darkens the screen under a menu dialog as it fades in, by half once `dialogAniTime` is at its
// end.
void DimUnderMenuDialog(gameSystem& game);
// A message of several lines on the narrow layout.
void menu_dialog_draw(gameSystem& game, std::span<const std::u16string_view> str_tbl,
                      int OK_KEY_OFFSET);
// A message of one line over a dimmed screen.
void menu_dialog_draw(gameSystem& game, std::u16string_view str_tbl, int KEY_OFFSET);
// The dimmed screen and the band under a message in dialog style, faded in by `dialogAniTime`,
// with the colour set for its text; a tap anywhere below the top band is `key`, unless that is 0.
void DialogStyleBandDraw(gameSystem& game, int key);
// A message of one line that fades in; a tap anywhere is `key`, unless that is 0.
void dialog_style_msg_draw(gameSystem& game, std::u16string_view str, int key);
// Empties the texts and the icon of a menu dialog.
void menu_dialog_reset(gameSystem& game);
void reset_dialog(gameSystem& game);

// One frame of a question's input; true once it is decided, with the answer in `selAsk`.
bool dialog_ctrl(gameSystem& game, int64_t DIALOG_KEY, int DIALOG_KEY_OFFSET, int KEY_CANCEL,
                 bool seFlag, bool isSelectWait);
// Whether a message was confirmed: by a key of the mask, the select key or the back key.
bool get_ok_key(gameSystem& game, int64_t key);

// Makes `text` the only line of the menu dialog.
void SetMessage(gameSystem& game, std::u16string_view text);

// Whether the message was confirmed, by key number `key` or as above; it then plays the sound.
bool ConfirmMessage(gameSystem& game, int key);

}  // namespace cathedrion
