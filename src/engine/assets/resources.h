#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/fwd.h"

// Assets are named without their extension: "sjis", "bgm_01", "efe/ef012". A loader that finds
// nothing answers with an empty result, and counts the name as missing unless it is optional.
namespace engine {

// A required miss is also logged; a counted one is left to its caller to report.
enum class Need { kRequired, kCounted, kOptional };

// The built-in resources.
TexturePtr LoadTexture(std::string_view name, Need need = Need::kRequired);      // .png
AudioClipPtr LoadAudioClip(std::string_view name, Need need = Need::kRequired);  // .ogg, .wav
MaterialPtr LoadMaterial(std::string_view name, Need need = Need::kRequired);    // .json
TemplatePtr LoadTemplate(std::string_view name, Need need = Need::kRequired);    // .json
// Any of .bin, .txt, .json and .png, or the name as it stands.
std::optional<Bytes> LoadBytes(std::string_view name, Need need = Need::kRequired);
// Every name under "font/" is served by the one installed font. Throws StartupError without it.
FontPtr LoadFont(std::string_view name);

// Counts an asset, or a part of one, as missing, and logs it the first time unless it is counted.
void NoteMissing(std::string_view name, Need need = Need::kRequired);

// Forgets the loaded assets that nothing points to any more.
void UnloadUnusedAssets();

// The total size of the bundles that came with the program.
int64_t InstalledBundleBytes();

// A ZIP file of assets. What is loaded from it outlives it.
class Bundle {
 public:
  // Nothing when the file is missing or is no ZIP file.
  static std::unique_ptr<Bundle> Open(const std::string& path);
  ~Bundle();

  TexturePtr LoadTexture(std::string_view name, Need need = Need::kRequired) const;
  AudioClipPtr LoadAudioClip(std::string_view name, Need need = Need::kRequired) const;
  std::optional<Bytes> LoadBytes(std::string_view name, Need need = Need::kRequired) const;

 private:
  struct Archive;
  explicit Bundle(std::unique_ptr<Archive> archive);

  std::unique_ptr<Archive> archive_;
};

// The program cannot start. Its message is one line for the player.
struct StartupError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace engine
