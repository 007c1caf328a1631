#pragma once

namespace cathedrion {

struct gameSystem;

// Frames in which input is swallowed after a notice was asked for.
constexpr int kNoticeGuardFrames = 8;

// The agreement button: its drawing, one frame of it, and what it does.
void drawButtonEula(gameSystem& game, bool eula_cur, int ofsx, int ofsy);
void ctrlButtonEula(gameSystem& game);
void RequestAgreement(gameSystem& game);

// The licence button with its window: its set-up, drawing, one frame of it, and what it does.
void initButtonNasuFont(gameSystem& game);
void drawButtonNasuFont(gameSystem& game, bool nasu_cur);
void ctrlButtonNasuFont(gameSystem& game);
void OpenLicences(gameSystem& game);
// Whether it has the input.
bool isActiveButtonNasuFont(const gameSystem& game);
// This build always shows both buttons.
constexpr bool IsUseEula() { return true; }
constexpr bool IsUseNasuFont() { return true; }

// The version, or the build's stamp while `selEqu` is set.
void option_varsion_draw(gameSystem& game, int ver_x, int ver_y, int key);

}  // namespace cathedrion
