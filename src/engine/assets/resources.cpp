/*
 * Finds assets by name in the resource folder or in a ZIP bundle, and decodes them. Both sources
 * go through `LoadAsset`, which tries the extensions in order and reports misses. Textures, clips,
 * materials and templates from the folder are also kept by name in the runtime's maps, so repeated
 * loads share one object until `UnloadUnusedAssets` drops it. Raw bytes, data and bundle contents
 * are loaded afresh on each call.
 */
#include "engine/assets/resources.h"

#include <zip.h>

#include <array>
#include <filesystem>
#include <span>

#include "engine/assets/data.h"
#include "engine/graphics/font.h"
#include "engine/graphics/material.h"
#include "engine/graphics/texture.h"
#include "engine/runtime.h"
#include "engine/scene/audio.h"
#include "engine/system/files.h"

namespace engine {
namespace {

using Extensions = std::span<const std::string_view>;

// Earlier extensions win. The empty one comes last and lets a name carry its own extension.
constexpr std::array<std::string_view, 2> kPictureExtensions{".png", ""};
constexpr std::array<std::string_view, 3> kSoundExtensions{".ogg", ".wav", ""};
constexpr std::array<std::string_view, 1> kDataExtensions{".json"};
constexpr std::array<std::string_view, 5> kByteExtensions{".bin", ".txt", ".json", ".png", ""};

constexpr std::array<std::string_view, 3> kFontFiles{
    "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf",
    "/usr/share/fonts/vlgothic/VL-Gothic-Regular.ttf",
    "/usr/share/fonts/TTF/VL-Gothic-Regular.ttf",
};

// 256 MiB, the largest unpacked size accepted for one bundle entry.
constexpr zip_uint64_t kMaxEntryBytes = 256 << 20;

// Names can come from data files, and must not lead out of the resources.
std::optional<Bytes> ReadResourceFile(const std::string& file) {
  // Refuses two dots in a row anywhere, so a plain name like "a..b" is refused as well.
  if (file.find("..") != file.npos) return std::nullopt;
  return ReadFile(TheRuntime().settings.install_directory + "/resources/" + file);
}

// Reads `name` with the first extension that `read` knows, and makes an asset of it with `decode`.
template <class Read, class Decode>
auto LoadAsset(std::string_view name, Need need, Extensions extensions, Read read, Decode decode) {
  // The result type is whatever `decode` returns; the call inside `decltype` is not executed.
  decltype(decode(name, Bytes())) asset{};
  for (const std::string_view extension : extensions) {
    std::optional<Bytes> bytes = read(std::string(name).append(extension));
    if (!bytes) continue;
    asset = decode(name, std::move(*bytes));
    // The first file that can be read decides. If it does not decode, later extensions are not
    // tried, and the failure is noted even for an optional asset.
    if (!asset) NoteMissing(std::string(name) + " (unreadable)", need);
    return asset;
  }
  if (need != Need::kOptional) NoteMissing(name, need);
  return asset;
}

template <class Asset, class Decode>
Asset LoadShared(ByName<Asset>& loaded, std::string_view name, Need need, Extensions extensions,
                 Decode decode) {
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  Asset asset = LoadAsset(name, need, extensions, ReadResourceFile, decode);
  // Failures are not kept, so a missing name is looked for on disk again at the next call.
  if (asset) loaded.emplace(name, asset);
  return asset;
}

TexturePtr DecodeTexture(std::string_view name, const Bytes& bytes) {
  TexturePtr texture = Texture::Decode(bytes);
  if (texture) texture->name = name;
  return texture;
}

AudioClipPtr DecodeClip(std::string_view name, Bytes bytes) {
  return AudioClip::Create(std::string(name), std::move(bytes));
}

std::optional<Bytes> KeepBytes(std::string_view, Bytes bytes) { return bytes; }

std::optional<Data> DecodeData(std::string_view, const Bytes& bytes) {
  return Data::Parse(AsText(bytes));
}

MaterialPtr DecodeMaterial(std::string_view name, const Bytes& bytes) {
  const std::optional<Data> data = DecodeData(name, bytes);
  MaterialPtr material = data && data->is_object() ? ReadMaterial(*data) : nullptr;
  // Takes the part after the last slash: "efe/ef007" gives "ef007". Without a slash, `rfind` gives
  // `npos`, and adding 1 wraps to 0, which keeps the whole name.
  if (material && material->name.empty()) material->name = name.substr(name.rfind('/') + 1);
  return material;
}

TemplatePtr DecodeTemplate(std::string_view name, const Bytes& bytes) {
  std::optional<Data> data = DecodeData(name, bytes);
  if (!data || !data->is_object()) return nullptr;
  // The name must be read before `*data` is moved from. As one expression in the call below, the
  // order of the two would not be fixed.
  std::string root_name = (*data)["name"].AsString(name.substr(name.rfind('/') + 1));
  return std::make_shared<Template>(std::move(root_name), std::move(*data));
}

template <class Asset>
void DropUnused(ByName<Asset>& loaded) {
  // A count of 1 means that the map itself holds the sole reference.
  std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace

void NoteMissing(std::string_view name, Need need) {
  // `emplace` reports true just for a new name, so each is logged at most once. A name first noted
  // as `kCounted` is not logged later either, even by a required load.
  if (TheRuntime().assets.missing.emplace(name).second && need != Need::kCounted) {
    LogWarning("missing asset: " + std::string(name));
  }
}

TexturePtr LoadTexture(std::string_view name, Need need) {
  return LoadShared(TheRuntime().assets.textures, name, need, kPictureExtensions, DecodeTexture);
}

AudioClipPtr LoadAudioClip(std::string_view name, Need need) {
  return LoadShared(TheRuntime().assets.clips, name, need, kSoundExtensions, DecodeClip);
}

MaterialPtr LoadMaterial(std::string_view name, Need need) {
  return LoadShared(TheRuntime().assets.materials, name, need, kDataExtensions, DecodeMaterial);
}

TemplatePtr LoadTemplate(std::string_view name, Need need) {
  return LoadShared(TheRuntime().assets.templates, name, need, kDataExtensions, DecodeTemplate);
}

std::optional<Bytes> LoadBytes(std::string_view name, Need need) {
  return LoadAsset(name, need, kByteExtensions, ReadResourceFile, KeepBytes);
}

std::optional<Data> LoadData(std::string_view name, Need need) {
  return LoadAsset(name, need, kDataExtensions, ReadResourceFile, DecodeData);
}

FontPtr LoadFont(std::string_view name) {
  if (!name.starts_with("font/")) {
    NoteMissing(name);
    return nullptr;
  }
  FontPtr& font = TheRuntime().assets.font;
  for (const std::string_view file : kFontFiles) {
    // Once a font is open, the remaining paths are skipped, and later calls reuse it whatever name
    // they give.
    if (!font) font = Font::Open(std::string(file));
  }
  if (!font)
    throw StartupError("the font VL Gothic is missing; install the package fonts-vlgothic");
  return font;
}

// The game asks for this after nearly every effect, so small pictures, which effects share and
// which cost more to read again than to keep, stay.
void UnloadUnusedAssets() {
  constexpr int kSmallPicturePixels = 512 * 512;
  LoadedAssets& assets = TheRuntime().assets;
  // Textures are dropped last, so one whose last other holder was an asset dropped above can go in
  // the same call.
  DropUnused(assets.templates);
  DropUnused(assets.materials);
  DropUnused(assets.clips);
  std::erase_if(assets.textures, [](const auto& entry) {
    const TexturePtr& texture = entry.second;
    // The limit is on area, and is itself allowed: 512 by 512 and 1024 by 256 stay, while 1024 by
    // 512 goes when unused.
    return texture.use_count() == 1 && texture->width() * texture->height() > kSmallPicturePixels;
  });
}

int64_t InstalledBundleBytes() {
  int64_t total = 0;
  std::error_code error;
  const std::string folder = TheRuntime().settings.install_directory + "/bundles";
  // With the error code, a missing folder gives an empty range instead of an exception, and the
  // total is 0.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    total += FileSize(entry.path().string()).value_or(0);
  }
  return total;
}

// Callable like `ReadResourceFile`, so that `LoadAsset` can read from either source.
struct Bundle::Archive {
  std::optional<Bytes> operator()(const std::string& file) const {
    zip_stat_t facts;
    // The size is checked before the buffer is allocated, so an oversized entry costs no memory.
    if (zip_stat(zip.get(), file.c_str(), 0, &facts) != 0 || facts.size > kMaxEntryBytes) {
      return std::nullopt;
    }
    // The entry closes itself on each of the returns below.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen_index(zip.get(), facts.index, 0), zip_fclose);
    if (!entry) return std::nullopt;

    // Reading on to the end is what makes the library check the entry's checksum.
    Bytes bytes(facts.size + 1);
    // The buffer has one spare byte, which exposes an entry longer than its stated size: for 10
    // bytes it holds 11, and a count of 11 fails the comparison.
    const zip_int64_t count = zip_fread(entry.get(), bytes.data(), bytes.size());
    if (count != static_cast<zip_int64_t>(facts.size)) return std::nullopt;
    // At the true end this reads 0 bytes; more data or a checksum error gives another result. The
    // spare byte gives it a place to read to, even for an empty entry.
    if (zip_fread(entry.get(), &bytes.back(), 1) != 0) return std::nullopt;
    bytes.pop_back();
    return bytes;
  }

  // `zip_discard` closes the archive without writing anything back.
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip;
};

std::unique_ptr<Bundle> Bundle::Open(const std::string& path) {
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY, nullptr);
  if (!zip) return nullptr;
  // Uses `new` because the constructor is private and out of reach of `std::make_unique`.
  return std::unique_ptr<Bundle>(
      new Bundle(std::make_unique<Archive>(Archive{{zip, zip_discard}})));
}

Bundle::Bundle(std::unique_ptr<Archive> archive) : archive_(std::move(archive)) {}

// Defined here, where `Archive` is complete, as the `unique_ptr` needs that to delete it.
Bundle::~Bundle() = default;

TexturePtr Bundle::LoadTexture(std::string_view name, Need need) const {
  // Passed by reference because `Archive` owns its ZIP handle and cannot be copied. The texture
  // does not enter the shared maps, so the same name in the folder remains a separate asset.
  return LoadAsset(name, need, kPictureExtensions, std::cref(*archive_), DecodeTexture);
}

AudioClipPtr Bundle::LoadAudioClip(std::string_view name, Need need) const {
  return LoadAsset(name, need, kSoundExtensions, std::cref(*archive_), DecodeClip);
}

std::optional<Bytes> Bundle::LoadBytes(std::string_view name, Need need) const {
  return LoadAsset(name, need, kByteExtensions, std::cref(*archive_), KeepBytes);
}

}  // namespace engine
