#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/fwd.h"

namespace cathedrion {

class ParticleScript;
struct gameSystem;

// What the main component does with a frame.
enum class FrameLoopMode : int32_t { kNotStarted = -1, kFirstFrame = 0, kRunning = 2 };

// The graphics quality as the quality file holds it; sys::kQuality numbers it differently.
namespace quality_level {
constexpr int kStandard = 0;
constexpr int kSpeed = 1;
constexpr int kHigh = 2;
}  // namespace quality_level

// What the whole system reaches without going through the game object.
struct GlobalWork {
  gameSystem* game_system = nullptr;  // the one game object, owned by the main component
  FrameLoopMode GameMode = FrameLoopMode::kNotStarted;
  engine::Handle<engine::SceneObject> base_camera;      // the main camera's object
  engine::Handle<engine::Camera> main_camear;           // its camera
  engine::Handle<engine::AudioSource> mcamAudioSource;  // its audio source, which plays the music
  engine::Handle<ParticleScript> touch_particle;        // shows sparks where the screen is touched
  int32_t rnd_num = 13;      // state of the main component's small generator
  int32_t mv_req_flg = 0;    // a movie has been asked for
  int32_t mv_nexus_flg = 0;  // read by the movie player; nothing sets it

  int32_t qualityLevel = 0;    // a quality_level
  int32_t defScreenWidth = 0;  // the display's resolution at start-up
  int32_t defScreenHeight = 0;
  int32_t setResolutionMode = 0;  // 1 while the reduced resolution is applied
  bool iphone_wide = false;       // nothing sets it
  // Settings that could not be written before the game object stood, for it to tell.
  std::vector<std::string> unwritten_settings;
};

// The one global record. The main component resets it when its scene ends.
inline GlobalWork Wk;

// Named constants of the whole system.
namespace Def {
constexpr int NUL = -1;             // no value
constexpr int FPS = 60;             // frames a second
constexpr int BFPS = 60;            // the same in battle
constexpr int DFPS = 40;            // the reduced rate
constexpr int TexMax = 80;          // textures
constexpr int TexPar = 100;         // texture scale in percent
constexpr int SprMax = 1200;        // sprites
constexpr int FontSprMax = 256;     // glyph sprites
constexpr int FillSprMax = 256;     // fill sprites
constexpr int MAP_PARTS_MAX = 256;  // tiles of a map picture
constexpr int SeMax = 95;           // sound effects
constexpr int SeMax2 = 95;
constexpr int BVoiMax = 0;          // battle voices
constexpr int ChMax = 4;            // sound channels
constexpr int SoundFileMax = 95;    // sound clips
constexpr int TEXT_FLG_SHADOW = 1;  // text with a shadow

// Blend modes of sprites.
constexpr int SPR_BLEND_NORMAL = 0;
constexpr int SPR_BLEND_HALF = 1;
constexpr int SPR_BLEND_ADD = 2;
constexpr int SPR_BLEND_LIGHT_OFF = 3;
constexpr int SPR_BLEND_YOKO = 4;

// Image sets: battle, font, resident, and two that come and go.
constexpr int IMG_MAP_SET_BTL = 0;
constexpr int IMG_MAP_SET_FONT = 1;
constexpr int IMG_MAP_SET_JYOU = 2;
constexpr int IMG_MAP_SET_HIJYOU = 3;
constexpr int IMG_MAP_SET_HIJYOU2 = 4;
constexpr int IMG_MAP_SET_MAX = 5;
}  // namespace Def

}  // namespace cathedrion
