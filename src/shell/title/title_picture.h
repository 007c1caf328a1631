#pragma once

namespace cathedrion {

struct gameSystem;

// Image slots of the title's pictures.
namespace title_image {
constexpr int kLettering = 2;
constexpr int kBackground = 3;
constexpr int kCaption = 4;
constexpr int kTapPrompt = 14;
}  // namespace title_image

constexpr int kTitleFadeFrames = 90;

// Draws the start screen; `mode` has no effect.
void init_start_draw(gameSystem& game, int mode);

// Releases the start screen's picture.
void init_start_end(gameSystem& game);

// Loads the background and the lettering that the download dialogs stand on, and draws them.
void LoadDownloadBackdrop(gameSystem& game);
void DrawDownloadBackdrop(gameSystem& game);

// Loads the title's pictures and creates its logo.
void LoadTitlePicture(gameSystem& game);

// Releases them again.
void ReleaseTitlePicture(gameSystem& game);

// Shows or hides the logo, if there is one.
void ShowTitleLogo(gameSystem& game, bool shown);

// Ends the fade and the logo's animation at once.
void SkipTitleAnimation(gameSystem& game);

// Stirs the general random channel and puts it back as it was.
void draw_title_init(gameSystem& game);

// The title's background, logo, prompt and caption.
void draw_title(gameSystem& game);

// The fade from black; once that is over, it runs the logo's animation on.
void title_fade_draw(gameSystem& game);

}  // namespace cathedrion
