#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/fwd.h"

namespace engine {

// Pixels in memory: rows from the top, four bytes (red, green, blue, alpha) to a pixel.
struct Image {
  int width = 0, height = 0;
  Bytes rgba;

  // The pixel as 0xRRGGBB.
  int RgbAt(int x, int y) const;
};

// From PNG or JPEG, nothing when it is neither or is cut short; and to PNG.
std::optional<Image> DecodeImage(ByteView encoded);
Bytes EncodePng(const Image& image);

// What the renderer keeps for an asset. It goes when the asset does.
struct GpuResource {
  virtual ~GpuResource() = default;
};

enum class Filter { kPoint, kBilinear };
enum class Wrap { kClamp, kRepeat };
// When a PNG's pixels are unpacked: at once, so that a picture whose pixels are spoilt is refused,
// or when it is first drawn, which keeps loading quick but finds a spoilt picture only then.
enum class Unpack { kNow, kWhenDrawn };

// A picture to draw with. Texture coordinates run from (0, 0) at its bottom left to (1, 1).
class Texture {
 public:
  // From PNG or JPEG; null when it is neither, or is cut short, or is unpacked now and cannot be.
  // A JPEG is always unpacked now.
  static TexturePtr Decode(ByteView encoded, Filter filter = Filter::kBilinear,
                           Unpack unpack = Unpack::kWhenDrawn);
  static TexturePtr FromImage(Image image, Filter filter = Filter::kBilinear);

  std::string name;
  Filter filter = Filter::kBilinear;
  Wrap wrap = Wrap::kClamp;

  int width() const { return image_.width; }
  int height() const { return image_.height; }
  const Image& Pixels();
  // Copies `patch` in, with its top left corner at (x, y).
  void Write(int x, int y, const Image& patch);

 private:
  friend class GpuTextures;

  Image image_;
  Bytes encoded_;
  int changed_top_ = 0, changed_bottom_ = 0;  // the rows that the renderer has yet to take
  std::unique_ptr<GpuResource> gpu_;
};

// The picture of the last step. Throws StartupError when a headless engine finds no OpenGL.
Image CaptureScreen();
// Draws the last step and waits for the picture, reading nothing back: what a shown frame costs.
void PaintScreen();

}  // namespace engine
