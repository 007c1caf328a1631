#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// Brings a newly constructed game object into its starting state.
void game_sys_init(gameSystem& game);

// The work record's share of that.
void appCanvas(gameSystem& game);

// Writes the options of a fresh installation into the system save.
void ResetSystemSave(gameSystem& game);

// Sets the text and the return code of the left soft-key label (`mode` 0) or the right one.
void _setSoftLabel(gameSystem& game, int mode, std::u16string_view msg, int tblIdx);

// Resets the soft keys, touches, drags and tilt. The screen size has no effect.
void sys_key_init(gameSystem& game, int sx, int sy);

// Clears the marks of 3D objects and textures that wait to be deleted.
void obj_del_flg_ini(gameSystem& game);

// The small resets of start-up: the font, the news pop-up, the saving notice, the lock of the
// keys, the areas where taps do not walk, and the lines of the version file.
void font_init(gameSystem& game);
void news_window_init(gameSystem& game);
void initNotifySaveNow(gameSystem& game);
void initLockJoy(gameSystem& game);
void initTapMoveCancelArea(gameSystem& game);
void version_data_init(gameSystem& game);

// 1 when the graphics device can draw real shadows, or `mode` is not 0.
int hard_shadow_chk(int mode);

}  // namespace cathedrion
