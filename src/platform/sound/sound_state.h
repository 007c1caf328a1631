#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/fwd.h"

namespace cathedrion {

constexpr int kNoSound = -1;
constexpr int kSoundSlots = 95;

// One entry of a sound table.
struct AudioTable {
  static constexpr int CH_BGM = 0, CH_SE = 1, CH_SE_MAX = 3, CH_ZIN = 4;
  // Effects stay loaded; music and voices are loaded while they play.
  static constexpr int AFLG_NULL = 0, AFLG_SE = 1, AFLG_BGM = 2, AFLG_VOI = 3;

  std::string name;  // of the clip
  int32_t flg = AFLG_NULL;
};

// The sound driver's state.
struct SoundDriverState {
  int32_t snd_enable = 0;    // music may start
  int32_t init_flg = 0;      // `snd_init` has run
  int32_t pause_flg = 0;     // requests and ticks are ignored
  int32_t snd_drv_wait = 0;  // start-up ticks that swallow music requests
  int32_t req_wait = 0;      // ticks that refuse effects and put music off

  std::array<AudioTable, kSoundSlots> audio_name{};            // the entry of each sound number
  std::array<engine::AudioClipPtr, kSoundSlots> audio_data{};  // its clip, while loaded
  engine::Handle<engine::AudioSource> audio_se;                // plays effects and jingles
  engine::Handle<engine::AudioSource> audio_se2;               // plays the second effect channel
  std::string err_msg;                                         // why the last clip did not load

  // What each channel plays; only the music's is ever set.
  std::array<int32_t, 4> play_snd_no = {kNoSound, kNoSound, kNoSound, kNoSound};
  int32_t req_now_bgm = kNoSound;     // music playing
  int32_t old_bgm_no = kNoSound;      // music started last, unless it was stopped
  int32_t last_snd_no = kNoSound;     // music started last
  int32_t resume_no = kNoSound;       // music to start when `req_wait` ends
  int32_t release_bgm_no = kNoSound;  // music to load again with the effects

  float bgm_vol = 1;  // 0 to 1
  float se_vol = 1;
  float bgm_vol_bk = 0;         // what the music returns to after a jingle
  float jingle_time_start = 0;  // real time at which that began; 0 none
  float jingle_time_end = 0;    // its length
};

// A sound that waits for its frame.
struct DelayedSound {
  int32_t no = kNoSound;
  int32_t channel = 0;
  int32_t wait = 0;
};

struct SoundState {
  std::array<DelayedSound, 20> snd_req{};
  bool isSeStopCancel = false;  // the next stop of the effect channel is skipped
};

// What sound keeps in the game object.
struct SoundSystemState {
  SoundDriverState snd_drv;
  int32_t plyKeepSe = 0;     // the effect asked for last on the first effect channel
  int8_t plyKeepSeTime = 0;  // frames for which it is not played there again
};

}  // namespace cathedrion
