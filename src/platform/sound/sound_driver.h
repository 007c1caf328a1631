#pragma once

#include <array>
#include <span>

#include "engine/scene/object.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_state.h"

namespace cathedrion {

struct gameSystem;

namespace GTbl {
// The entry of each sound number.
extern const std::array<AudioTable, 94> sample_table;
}  // namespace GTbl

// Plays clips on the main camera's audio sources; its state is `game.snd_drv`. The game asks
// through platform/sound/sound_requests.h, which applies the options.
namespace SndDrv {

// As a channel: the music, even while the driver pauses or waits.
constexpr int kMusicAtOnce = -1;

// Finds the audio sources. Only the first call does anything.
void snd_init(gameSystem& game);
// Copies entries `st` up to `ed`, or all if both are 0, to the sound numbers from `record_start`.
void snd_table_set(gameSystem& game, std::span<const AudioTable> audio_tbl, int record_start,
                   int st, int ed);
// Copies `num` entries from `idx` to the same sound numbers.
void voi_table_set(gameSystem& game, std::span<const AudioTable> audio_tbl, int idx, int num);
// Loads every effect, and the music that `snd_table_release` noted.
void snd_table_trans(gameSystem& game);
// Mode 1 notes which music is loaded; mode 0 unloads every clip.
void snd_table_release(gameSystem& game, int mode);
// Forgets a sound number.
void snd_dat_release(gameSystem& game, int idx);

// Starts looped music, unless it is playing already.
void bgm_req(gameSystem& game, int no);
// Plays an effect once on a `channel::`.
void se_req(gameSystem& game, int no, int ch);
// Stops a channel; -1 - `ch` does so even while the driver pauses or waits.
void se_stop(gameSystem& game, int ch);
// The music playing, or -1.
int get_now_bgm(gameSystem& game);
// Sets the volumes of music, effects and voices, 0 to 1; a negative one stays. Voices have none.
void vol_set(gameSystem& game, float vol1, float vol2, float vol3);

// The tick of every frame.
void snd_drv_ctrl(gameSystem& game);
// Brings the music back once a jingle has ended.
void jingle_play_chk(gameSystem& game);
// Pauses the driver, or with 0 lets it go on.
void snd_drv_pause(gameSystem& game, int mode);
// Starts that music after `wait` ticks.
void snd_resume(gameSystem& game, int bgm_no, int wait);

}  // namespace SndDrv

// The driver as a component, known to scenes as "SndDrv": its start starts the driver, unless the
// main component has already done so; the game step, not the component, ticks it.
class SoundDriverComponent : public engine::Component {
 public:
  explicit SoundDriverComponent(gameSystem& game) : game_(game) {}

  void OnStart() override;
  void OnFrame() override {}

 private:
  gameSystem& game_;
};

// Lets scenes hold the driver's component, and puts one on the main camera, beside the music's
// source.
void AttachSoundDriver(gameSystem& game);

}  // namespace cathedrion
