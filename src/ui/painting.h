#pragma once

#include <string_view>

#include "draw2d/fills.h"

namespace cathedrion {

struct gameSystem;

// The few strokes that the widgets are painted with. Scale, alpha and brightness are percentages.
namespace paint {

inline constexpr int kUsualFontSize = 18;
inline constexpr int kHalfDim = 127;  // of 255: how dark the screen is under a dialog
inline constexpr int kMiddleX = 568;

// The colour of a label that is `colour` while it is neither under the cursor nor greyed out.
constexpr int LabelColour(int colour, bool active, bool greyed) {
  if (greyed) return color::kDisabled;
  return active ? color::kYellow : colour;
}

// Sets the font size and the colour of the texts that follow.
void Font(gameSystem& game, int size, int colour);
void FontSize(gameSystem& game, int size);
// Gives outlined texts an opaque black outline.
void BlackOutline(gameSystem& game);
// A plain text whose top edge is at `y`.
void TextLeft(gameSystem& game, std::u16string_view text, int x, int y);
void TextCentred(gameSystem& game, std::u16string_view text, int x, int y);
void TextRight(gameSystem& game, std::u16string_view text, int x, int y);

// The top edge that centres a text of the current size on `middle`.
int TextTop(gameSystem& game, int middle);

// Texts one below the other, `pitch` apart.
template <typename Texts>
void Lines(gameSystem& game, const Texts& lines, int x, int y, int pitch, bool centred = false) {
  for (const std::u16string_view line : lines) {
    (centred ? TextCentred : TextLeft)(game, line, x, y);
    y += pitch;
  }
}

// A divider centred on `middle`.
void Divider(gameSystem& game, int middle, int y, int width);

// A picture whose left edge has its middle at (`x`, `middle`).
void Icon(gameSystem& game, int ptn, int x, int middle, int scale = 100, int rgb = 100);

// A picture by the middle of its top edge.
void PictureCentred(gameSystem& game, int ptn, int middle, int y, int scale = 100, int rgb = 100);

// A picture by its top-left corner.
void Picture(gameSystem& game, int ptn, float x, float y, int scale = 100, int alpha = 100,
             int rgb = 100);
// The same, mirrored.
void MirroredPicture(gameSystem& game, int ptn, float x, float y, int scale, int alpha = 100);
// A picture scaled by each axis on its own.
void Stretched(gameSystem& game, int ptn, int x, int y, int scale_x, int scale_y, int alpha = 100,
               int rgb = 100);
// A whole texture, or nothing for -1.
void Texture(gameSystem& game, int texture, int x, int y, int scale = 100, int alpha = 100);

// A filled window.
void Window(gameSystem& game, int x, int y, int w, int h, int style, int alpha = 100,
            int rgb = 100);
// A filled window across the whole display.
void Band(gameSystem& game, int y, int h, int style, int alpha = 100);

// Registers a soft key over the whole display.
void KeyOverDisplay(gameSystem& game, int key);
// The same, but for the band along its top.
void KeyBelowTopBand(gameSystem& game, int key);

}  // namespace paint

}  // namespace cathedrion
