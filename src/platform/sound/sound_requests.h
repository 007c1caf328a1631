#pragma once

#include <array>
#include <cstdint>

#include "platform/sound/sound_ids.h"
#include "shell/vocabulary/save_values.h"

namespace cathedrion {

struct gameSystem;

// The music of maps 1 to 23.
inline constexpr std::array<int8_t, kMapCount - 1> map_bgm_tbl = {
    music::kHome,   music::kHome,   music::kTown,    music::kRuins,  music::kRuins,  music::kDepths,
    music::kDepths, music::kRuins,  music::kRuins,   music::kForest, music::kDepths, music::kRuins,
    music::kRuins,  music::kDepths, music::kSanctum, music::kForest, music::kRuins,  music::kRuins,
    music::kDepths, music::kHome,   music::kHome,    music::kHome,   music::kHome};

// In var::kMapMusicRequest, beside the music numbers.
constexpr int kMapsOwnMusic = -1;
constexpr int kSilentMap = 99;

// Starts a `music::` if the options allow, and remembers it in `bgm_no` either way.
void bgm_req(gameSystem& game, int no);
// Stops the music.
void bgm_stop(gameSystem& game);
// Starts the music that a script asked for, or else that of the current map.
void map_bgm_req_set(gameSystem& game);
// Plays a `sound::` on a `channel::`, if the options allow.
void snd_req_sub(gameSystem& game, int no, int ch = channel::kEffect);
// Stops a channel.
void snd_stop(gameSystem& game, int ch);
// Drops the sounds that wait for their frame.
void snd_req_sub_init(gameSystem& game);
// Brings the music back once a jingle has ended.
void jingle_play_chk(gameSystem& game);

// A volume option, 0 to 100, as the driver's percentage.
constexpr int MixerVolume(int option) { return option * 24 / 50; }
// That of the music, and of the effects.
int SndVolGet(gameSystem& game);
int SeVolGet(gameSystem& game);
// Applies the volume options.
void snd_vol_chg(gameSystem& game);
// Sets one volume in percent: `idx` 0 the music's, 1 the effects', 2 the voices'.
void snd_vol_chg_idx(gameSystem& game, int idx, float vol);

// Whether the first effect channel would play `no` now.
bool IsSeReqOk(gameSystem& game, int no);
// Keeps `no` off that channel for this frame and the next.
void PlyKeepSeSet(gameSystem& game, int no);
// Count that wait, and the vibration, down by a frame.
void PlyKeepSeCtrl(gameSystem& game);
void vib_ctrl(gameSystem& game);

// The sounds of a cursor that moves, and of a choice that is taken.
void PlayCursorSound(gameSystem& game);
void PlayDecideSound(gameSystem& game);

}  // namespace cathedrion
