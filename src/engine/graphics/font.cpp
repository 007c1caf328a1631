#include "engine/graphics/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/runtime.h"
#include "engine/system/clock.h"

namespace engine {
namespace {

constexpr int kAtlasSide = 2048;
// A glyph's box holds a clear rim, so that its edge is not cut short when it is drawn small; and
// its cell a wider one, so that filtering never reaches a neighbour.
constexpr int kBoxRim = 2;
constexpr int kCellRim = 4;

// Upside down: the glyph's top is to have the lower texture coordinate.
Image GlyphCell(const FT_Bitmap& bitmap) {
  const int columns = static_cast<int>(bitmap.width), rows = static_cast<int>(bitmap.rows);
  Image cell{columns + 2 * kCellRim, rows + 2 * kCellRim, {}};
  cell.rgba.resize(cell.width * cell.height * 4);
  for (int row = 0; row < rows; ++row) {
    const uint8_t* cover = bitmap.buffer + (rows - 1 - row) * bitmap.pitch;
    uint8_t* pixel = &cell.rgba[((row + kCellRim) * cell.width + kCellRim) * 4];
    for (int column = 0; column < columns; ++column, pixel += 4) {
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = cover[column];
    }
  }
  return cell;
}

}  // namespace

struct Font::Face {
  Face() = default;
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  ~Face() { FT_Done_FreeType(library); }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

FontPtr Font::Open(const std::string& path) {
  auto face = std::make_unique<Face>();
  if (FT_Init_FreeType(&face->library) != 0 ||
      FT_New_Face(face->library, path.c_str(), 0, &face->face) != 0 ||
      FT_Set_Pixel_Sizes(face->face, 0, kNativeSize) != 0) {
    return nullptr;
  }
  return FontPtr(new Font(std::move(face)));
}

Font::Font(std::unique_ptr<Face> face)
    : face_(std::move(face)), atlas_(Texture::FromImage({kAtlasSide, kAtlasSide, {}})) {}

Font::~Font() = default;

bool Font::HasCharacter(char16_t character) const {
  return character >= u' ' && FT_Get_Char_Index(face_->face, character) != 0;
}

void Font::Request(char16_t character) {
  // Starting afresh in the middle of a step would spoil the meshes already built in it, so the
  // first request of a step makes room ahead of need.
  if (std::exchange(last_request_frame_, FrameCount()) != FrameCount() &&
      shelf_y_ > kAtlasSide * 3 / 4) {
    Repack();
  }
  if (const auto found = entries_.find(character); found != entries_.end()) {
    found->second.last_requested = FrameCount();
  } else if (HasCharacter(character) && !Place(character)) {
    Repack();
    Place(character);
  }
}

void Font::Request(std::u16string_view text) {
  for (const char16_t character : text) Request(character);
}

const Glyph* Font::Find(char16_t character) const {
  const auto found = entries_.find(character);
  return found == entries_.end() ? nullptr : &found->second.glyph;
}

// False when the atlas has no room.
bool Font::Place(char16_t character) {
  if (FT_Load_Char(face_->face, character,
                   FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return true;
  }
  const FT_GlyphSlotRec& slot = *face_->face->glyph;
  const Image cell = GlyphCell(slot.bitmap);
  if (shelf_x_ + cell.width > kAtlasSide) {
    shelf_x_ = 0;
    shelf_y_ += std::exchange(shelf_height_, 0);
  }
  if (shelf_y_ + cell.height > kAtlasSide) return false;
  atlas_->Write(shelf_x_, shelf_y_, cell);

  constexpr float kInset = kCellRim - kBoxRim, kSide = kAtlasSide;
  const float width = cell.width - 2 * kInset, height = cell.height - 2 * kInset;
  const Glyph glyph{.advance = static_cast<int>((slot.advance.x + 32) >> 6),
                    .box = {static_cast<float>(slot.bitmap_left - kBoxRim),
                            static_cast<float>(slot.bitmap_top + kBoxRim), width, -height},
                    .uv = {(shelf_x_ + kInset) / kSide, 1 - (shelf_y_ + kInset) / kSide,
                           width / kSide, -height / kSide}};
  entries_[character] = {glyph, FrameCount()};
  shelf_x_ += cell.width;
  shelf_height_ = std::max(shelf_height_, cell.height);
  return true;
}

void Font::Repack() {
  std::vector<char16_t> in_use;
  for (const auto& [character, entry] : entries_) {
    if (entry.last_requested == FrameCount()) in_use.push_back(character);
  }
  std::ranges::sort(in_use);
  entries_.clear();
  shelf_x_ = shelf_y_ = shelf_height_ = 0;
  for (const char16_t character : in_use) Place(character);
}

void NoteDrawnText(std::u16string_view text) {
  Runtime& runtime = TheRuntime();
  if (runtime.settings.record_drawn_text) runtime.drawn_text += text;
}

}  // namespace engine
