#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/fwd.h"

namespace engine {

// One character at the font's native size.
struct Glyph {
  int advance = 0;
  // Relative to the pen on the baseline: x is the left edge, y the top edge above the baseline,
  // and the height is negative.
  Rect box;
  // In the atlas: (x, y) is the bottom left corner's texture coordinate, and (x + width,
  // y + height) the top right one's. The height is negative too.
  Rect uv;
  bool turned = false;  // this font stores no glyph turned
};

// A font that draws characters into its atlas as they are asked for. When the atlas is full it
// starts afresh, so a Glyph's `uv` holds only until the next Request of a new character; what was
// requested in the current step is always kept.
class Font {
 public:
  static constexpr int kNativeSize = 46;

  // Null when the file cannot be read as a font.
  static FontPtr Open(const std::string& path);
  ~Font();

  // White, with the coverage as alpha. It is the same texture, of the same size, for good.
  const TexturePtr& atlas() const { return atlas_; }

  bool HasCharacter(char16_t character) const;
  void Request(char16_t character);
  void Request(std::u16string_view text);
  // Null when the character is not in the atlas: not requested yet, or not in the font.
  const Glyph* Find(char16_t character) const;

 private:
  struct Face;
  struct Entry {
    Glyph glyph;
    int64_t last_requested = 0;
  };

  explicit Font(std::unique_ptr<Face> face);
  bool Place(char16_t character);
  void Repack();

  std::unique_ptr<Face> face_;
  TexturePtr atlas_;
  std::unordered_map<char16_t, Entry> entries_;
  int shelf_x_ = 0, shelf_y_ = 0, shelf_height_ = 0;
  int64_t last_request_frame_ = 0;
};

// Tells play tests of a text that this step draws. Costs nothing when none is listening.
void NoteDrawnText(std::u16string_view text);

}  // namespace engine
