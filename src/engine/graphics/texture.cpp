#include "engine/graphics/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/runtime.h"

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr uint32_t kMaxPictureSide = 16384;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint32_t NumberAt(ByteView file, size_t at) {
  return static_cast<uint32_t>(file[at] << 24 | file[at + 1] << 16 | file[at + 2] << 8 |
                               file[at + 3]);
}

// From the header alone; nothing when `file` is no PNG.
std::optional<Size> PngSize(ByteView file) {
  constexpr size_t kWidthOffset = 16, kHeightOffset = 20, kHeaderSize = 24;
  if (file.size() < kHeaderSize || !AsText(file).starts_with("\x89PNG\r\n\x1a\n"))
    return std::nullopt;
  const uint32_t width = NumberAt(file, kWidthOffset), height = NumberAt(file, kHeightOffset);
  if (std::min(width, height) == 0 || std::max(width, height) > kMaxPictureSide)
    return std::nullopt;
  return Size{static_cast<int>(width), static_cast<int>(height)};
}

// Whether the chunks of a PNG follow one another whole from its signature to its end chunk: a file
// cut short anywhere fails. It reads only the chunks' lengths, not what they hold.
bool IsWholePng(ByteView file) {
  constexpr size_t kSignatureSize = 8, kChunkFrame = 12, kTypeOffset = 4;
  for (size_t at = kSignatureSize; file.size() - at >= kChunkFrame;) {
    const size_t length = NumberAt(file, at);
    if (length > file.size() - at - kChunkFrame) return false;
    if (AsText(file.subspan(at + kTypeOffset, 4)) == "IEND") return true;
    at += kChunkFrame + length;
  }
  return false;
}

constexpr uint8_t kJpegMark = 0xFF, kJpegStuffed = 0x00, kJpegTemporary = 0x01;
constexpr uint8_t kJpegFirstRestart = 0xD0, kJpegLastRestart = 0xD7, kJpegStart = 0xD8,
                  kJpegEnd = 0xD9, kJpegScan = 0xDA;

// The place of the code of the next JPEG marker from `at`, or the end of `file`. It passes over the
// data of a scan, in which FF 00 stands for FF and restart markers may stand, and over fill bytes.
size_t NextJpegMarker(ByteView file, size_t at) {
  for (;; ++at) {
    at = std::find(file.begin() + at, file.end(), kJpegMark) - file.begin();
    if (file.size() - at < 2) return file.size();
    const uint8_t code = file[at + 1];
    const bool restart = code >= kJpegFirstRestart && code <= kJpegLastRestart;
    if (code != kJpegStuffed && code != kJpegMark && !restart) return at + 1;
  }
}

// Whether a JPEG's segments follow one another whole to a scan, and its data run on to the end
// marker. A segment is passed over by its length, so the end marker of a thumbnail inside one does
// not count; bytes after the end marker do not matter.
bool IsWholeJpeg(ByteView file) {
  constexpr size_t kLengthSize = 2;
  if (!AsText(file).starts_with("\xFF\xD8")) return false;
  bool scanned = false;
  for (size_t at = NextJpegMarker(file, 2); at < file.size(); at = NextJpegMarker(file, at)) {
    const uint8_t code = file[at++];
    if (code == kJpegEnd) return scanned;
    if (code == kJpegStart || code == kJpegTemporary) continue;
    if (file.size() - at < kLengthSize) return false;
    const size_t length = static_cast<size_t>(file[at] << 8 | file[at + 1]);
    if (length < kLengthSize || length > file.size() - at) return false;
    at += length;
    scanned = scanned || code == kJpegScan;
  }
  return false;
}

// Whether `file` is a PNG or a JPEG that is not cut short.
bool IsWholePicture(ByteView file) { return PngSize(file) ? IsWholePng(file) : IsWholeJpeg(file); }

}  // namespace

int Image::RgbAt(int x, int y) const {
  const size_t at = (static_cast<size_t>(y) * width + x) * kBytesPerPixel;
  return rgba[at] << 16 | rgba[at + 1] << 8 | rgba[at + 2];
}

std::optional<Image> DecodeImage(ByteView encoded) {
  if (!IsWholePicture(encoded)) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
  const SurfacePtr surface(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
  if (!surface) return std::nullopt;
  const SurfacePtr plain(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0),
                         SDL_FreeSurface);
  if (!plain) return std::nullopt;

  const auto* pixels = static_cast<const uint8_t*>(plain->pixels);
  return Image{plain->w, plain->h, Bytes(pixels, pixels + plain->pitch * plain->h)};
}

Bytes EncodePng(const Image& image) {
  constexpr size_t kRoomForHeaders = 4096;
  const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
                               const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                               32, image.width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
                           SDL_FreeSurface);
  Bytes file(image.rgba.size() * 2 + kRoomForHeaders);
  SDL_RWops* stream = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
  const bool written = surface && IMG_SavePNG_RW(surface.get(), stream, SDL_FALSE) == 0;
  file.resize(written ? SDL_RWtell(stream) : 0);
  SDL_RWclose(stream);
  return file;
}

TexturePtr Texture::Decode(ByteView encoded, Filter filter, Unpack unpack) {
  const std::optional<Size> size = PngSize(encoded);
  if (size && unpack == Unpack::kWhenDrawn) {
    if (!IsWholePng(encoded)) return nullptr;
    TexturePtr texture = FromImage({size->width, size->height, {}}, filter);
    texture->encoded_.assign(encoded.begin(), encoded.end());
    return texture;
  }
  std::optional<Image> image = DecodeImage(encoded);
  return image ? FromImage(std::move(*image), filter) : nullptr;
}

TexturePtr Texture::FromImage(Image image, Filter filter) {
  auto texture = std::make_shared<Texture>();
  texture->filter = filter;
  texture->image_ = std::move(image);
  return texture;
}

const Image& Texture::Pixels() {
  if (!encoded_.empty()) {
    std::optional<Image> image = DecodeImage(std::exchange(encoded_, {}));
    if (image) image_ = std::move(*image);
    if (!image) NoteMissing(name + " (unreadable)");
  }
  const size_t size = static_cast<size_t>(width()) * height() * kBytesPerPixel;
  if (image_.rgba.size() != size) image_.rgba = Bytes(size);
  return image_;
}

void Texture::Write(int x, int y, const Image& patch) {
  if (x < 0 || y < 0 || x + patch.width > width() || y + patch.height > height()) {
    Panic("a patch lies outside its texture");
  }
  Pixels();
  const int row_bytes = patch.width * kBytesPerPixel;
  for (int row = 0; row < patch.height; ++row) {
    std::copy_n(patch.rgba.begin() + row * row_bytes, row_bytes,
                image_.rgba.begin() + ((y + row) * width() + x) * kBytesPerPixel);
  }
  changed_top_ = changed_top_ == changed_bottom_ ? y : std::min(changed_top_, y);
  changed_bottom_ = std::max(changed_bottom_, y + patch.height);
}

Image CaptureScreen() { return TheRuntime().backend->Capture(); }

void PaintScreen() { TheRuntime().backend->Paint(); }

}  // namespace engine
