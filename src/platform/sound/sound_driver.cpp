/*
 * Maps sound numbers to clips and plays them: music loops on the main camera's source, while
 * effects and jingles are one-shots on sources of their own. A table gives each number a clip name
 * and kind, and a parallel array holds the clips now loaded. `snd_table_trans` loads the effects
 * in bulk, whereas music is loaded when it is requested and dropped when it stops. `snd_init` must
 * run first, and `snd_drv_ctrl` must then be called regularly, because both waits count down only
 * there and it starts the music that was put off. `jingle_play_chk` has to be called as well, or
 * music silenced by a jingle stays silent.
 */
#include "platform/sound/sound_driver.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/scene/audio.h"
#include "engine/scene/template.h"
#include "engine/system/clock.h"
#include "engine/system/device.h"
#include "engine/system/files.h"
#include "platform/files/bundles.h"
#include "shell/game_system.h"
#include "shell/globals.h"

namespace cathedrion {
namespace {

constexpr int kStartUpTicks = 10;
constexpr int kFirstRequestTicks = 5;
constexpr int kJingleFadeFrames = 30;
// Together these bound the wait in `StopMusic` to 10 x 20 = 200 milliseconds, during which the
// calling thread sleeps.
constexpr int kStopPolls = 10;
constexpr int kStopPollMilliseconds = 20;

bool IsSoundNumber(int no) { return no >= 0 && no < kSoundSlots; }

void DropUnusedClips() {
  if (engine::Device().model.find("iPad") == std::string::npos) engine::UnloadUnusedAssets();
}

// An existing bundle takes precedence over the loose clip. If it does not open, the result is
// null, with no second try at the loose clip.
engine::AudioClipPtr LoadMusic(gameSystem& game, int no) {
  const std::string& name = game.snd_drv.audio_name[no].name;
  const std::string path = get_bgm_bundle_name(game, no);
  if (!engine::FileExists(path)) return engine::LoadAudioClip(name);
  const auto bundle = engine::Bundle::Open(path);
  return bundle ? bundle->LoadAudioClip(name) : nullptr;
}

void LoadClip(gameSystem& game, int no, bool as_music) {
  auto& driver = game.snd_drv;
  const std::string& name = driver.audio_name[no].name;
  driver.audio_data[no] = as_music ? LoadMusic(game, no) : engine::LoadAudioClip(name);
  // A later success does not clear the message, so it names the latest failure.
  if (!driver.audio_data[no]) driver.err_msg = "cannot load the clip " + name;
}

void StopMusic(SoundDriverState& driver, int no) {
  driver.req_now_bgm = kNoSound;
  if (engine::AudioSource* source = Wk.mcamAudioSource) {
    source->Stop();
    for (int poll = 0; poll < kStopPolls && source->IsPlaying(); ++poll)
      engine::Sleep(kStopPollMilliseconds);
    source->clip = nullptr;
  }
  // Effects can be started as music too. Their clip has to stay loaded, because `se_req` refuses a
  // number without one.
  if (driver.audio_name[no].flg == AudioTable::AFLG_SE) return;
  driver.audio_data[no] = nullptr;
  DropUnusedClips();
}

void SilenceMusicForJingle(SoundDriverState& driver, float length) {
  // A start time of 0 means that no jingle is pending, so leaving early below keeps
  // `jingle_play_chk` idle.
  driver.jingle_time_start = driver.jingle_time_end = 0;
  engine::AudioSource* music = Wk.mcamAudioSource;
  if (!music || !music->IsPlaying()) return;
  driver.jingle_time_start = engine::RealTimeSinceStart();
  driver.jingle_time_end = length;
  // Taken from the setting and not from the source, which is already at 0 if a second jingle
  // interrupts the first.
  driver.bgm_vol_bk = driver.bgm_vol;
  music->SetVolume(0);
}

void SetSourceVolume(engine::AudioSource* source, float volume) {
  if (source) source->SetVolume(volume);
}

}  // namespace

// The order fixes the sound numbers: 0 to 13 are music, 14 to 16 jingles, 17 is "se_23", and from
// 18 on a number is its "se_" suffix plus 17, so "se_01" is 18 and "se_76" is 93. The ranges must
// add up to exactly 94, since `add` writes without a bounds check.
const std::array<AudioTable, 94> GTbl::sample_table = [] {
  std::array<AudioTable, 94> table;
  auto entry = table.begin();
  const auto add = [&](const std::string& stem, int first, int last, int kind) {
    for (int number = first; number <= last; ++number)
      *entry++ = {stem + (number < 10 ? "0" : "") + std::to_string(number), kind};
  };
  add("bgm_", 1, 14, AudioTable::AFLG_BGM);
  add("jin_", 1, 3, AudioTable::AFLG_SE);
  add("se_", 23, 23, AudioTable::AFLG_SE);
  add("se_", 1, 76, AudioTable::AFLG_SE);
  return table;
}();

namespace SndDrv {

void snd_init(gameSystem& game) {
  auto& driver = game.snd_drv;
  // The flag is set before the search below, so a missing "SEObject" is not looked for again, and
  // `se_req` then finds no source and plays nothing.
  if (std::exchange(driver.init_flg, 1)) return;
  driver.snd_drv_wait = kStartUpTicks;
  driver.req_wait = kFirstRequestTicks;

  engine::SceneObject* first = engine::FindObject("SEObject");
  if (!first) return;
  driver.audio_se = first->Get<engine::AudioSource>();
  driver.audio_se2 =
      engine::CreateObject("SEObject2", first->transform().parent())->Add<engine::AudioSource>();
}

void snd_table_set(gameSystem& game, std::span<const AudioTable> audio_tbl, int record_start,
                   int st, int ed) {
  const int size = static_cast<int>(audio_tbl.size());
  // `ed` is exclusive and cut to the table's size. With `record_start` 20, `st` 5 and `ed` 8,
  // entries 5, 6 and 7 go to numbers 20, 21 and 22. Copying also ends at the first number outside
  // the slots.
  const int end = st == 0 && ed == 0 ? size : std::min(ed, size);
  for (int entry = std::max(st, 0), no = record_start; entry < end && IsSoundNumber(no);
       ++entry, ++no) {
    game.snd_drv.audio_name[no] = audio_tbl[entry];
  }
}

void voi_table_set(gameSystem& game, std::span<const AudioTable> audio_tbl, int idx, int num) {
  // The check matters for `idx` 0: with `num` 0 both bounds would be 0, which `snd_table_set`
  // takes as the whole table.
  if (num > 0) snd_table_set(game, audio_tbl, idx, idx, idx + num);
}

void snd_table_trans(gameSystem& game) {
  // Taking the note also clears it, so one release reloads its music once.
  const int music = std::exchange(game.snd_drv.release_bgm_no, kNoSound);
  for (int no = 0; no < kSoundSlots; ++no) {
    const int kind = game.snd_drv.audio_name[no].flg;
    if (kind == AudioTable::AFLG_SE) {
      LoadClip(game, no, false);
    } else if (kind != AudioTable::AFLG_NULL && no == music) {
      LoadClip(game, no, true);
    }
  }
}

// Call mode 1 before mode 0, because it finds the music by looking at the loaded clips that mode 0
// clears. If several are loaded, the highest number is kept.
void snd_table_release(gameSystem& game, int mode) {
  auto& driver = game.snd_drv;
  if (mode == 0) {
    driver.audio_data.fill(nullptr);
    DropUnusedClips();
    return;
  }
  for (int no = 0; no < kSoundSlots; ++no) {
    if (driver.audio_data[no] && driver.audio_name[no].flg == AudioTable::AFLG_BGM)
      driver.release_bgm_no = no;
  }
}

void snd_dat_release(gameSystem& game, int idx) {
  if (!IsSoundNumber(idx)) return;
  game.snd_drv.audio_name[idx] = {};
  game.snd_drv.audio_data[idx] = nullptr;
}

void bgm_req(gameSystem& game, int no) {
  auto& driver = game.snd_drv;
  engine::AudioSource* source = Wk.mcamAudioSource;
  // In these states a request is dropped, not put off.
  if (driver.snd_enable != 1 || driver.snd_drv_wait != 0 || driver.pause_flg || !source) return;
  if (!IsSoundNumber(no)) return;
  if (driver.req_wait >= 1) {
    // Only the latest request survives the wait.
    driver.resume_no = no;
    return;
  }
  // Comparing clips keeps music from restarting when it is asked for again, for example on
  // entering a map that shares it.
  if (source->clip && source->clip == driver.audio_data[no]) return;

  // This must come before the numbers are set, because stopping resets them to `kNoSound`. The
  // checks above ensure that the stop is not itself refused for a pause or a wait.
  se_stop(game, channel::kMusic);
  driver.last_snd_no = driver.play_snd_no[channel::kMusic] = driver.old_bgm_no =
      driver.req_now_bgm = no;
  if (driver.audio_data[no]) game.res_unload_req_flg = true;
  // Whatever its kind, a clip started as music comes from the music bundle when there is one.
  LoadClip(game, no, true);
  source->clip = driver.audio_data[no];
  source->loop = true;
  source->SetVolume(driver.bgm_vol);
  source->Play();
}

// Does not load anything: a number whose clip is not in `audio_data` is silently ignored.
void se_req(gameSystem& game, int no, int ch) {
  auto& driver = game.snd_drv;
  if (driver.pause_flg || driver.req_wait >= 1 || !IsSoundNumber(no) || !driver.audio_data[no])
    return;
  if (ch == channel::kJingle) SilenceMusicForJingle(driver, driver.audio_data[no]->length());

  engine::AudioSource* source = ch == channel::kEffect2 ? driver.audio_se2 : driver.audio_se;
  if (!source) return;
  source->SetVolume(driver.se_vol);
  source->PlayOneShot(driver.audio_data[no]);
}

void se_stop(gameSystem& game, int ch) {
  auto& driver = game.snd_drv;
  // Negative channels skip both checks, which is how music can be stopped during a pause or a
  // wait.
  if (ch >= 0 && driver.pause_flg) return;
  if (ch >= 0 && driver.req_wait >= 1) {
    // Nothing is stopped during the wait, but music that was put off is cancelled.
    if (ch == channel::kMusic) driver.resume_no = kNoSound;
    return;
  }

  if (ch != channel::kMusic && ch != kMusicAtOnce) {
    // With the length at 0 the jingle counts as over, so the next `jingle_play_chk` begins to
    // bring the music back.
    driver.jingle_time_end = 0;
    if (driver.audio_se) driver.audio_se->Stop();
  } else if (const int no = std::exchange(driver.play_snd_no[channel::kMusic], kNoSound);
             no != kNoSound) {
    driver.old_bgm_no = kNoSound;
    StopMusic(driver, no);
  }
}

int get_now_bgm(gameSystem& game) { return game.snd_drv.req_now_bgm; }

void vol_set(gameSystem& game, float vol1, float vol2, float /*vol3*/) {
  auto& driver = game.snd_drv;
  if (vol1 >= 0) {
    driver.bgm_vol = vol1;
    SetSourceVolume(Wk.mcamAudioSource, vol1);
  }
  if (vol2 >= 0) {
    driver.se_vol = vol2;
    SetSourceVolume(driver.audio_se, vol2);
    SetSourceVolume(driver.audio_se2, vol2);
  }
}

void snd_drv_ctrl(gameSystem& game) {
  auto& driver = game.snd_drv;
  if (driver.pause_flg) return;
  if (driver.snd_drv_wait > 0) {
    --driver.snd_drv_wait;
    return;
  }
  if (driver.snd_enable != 1) return;
  // The second wait begins only after the first has ended and while music is enabled. With the
  // values from `snd_init`, ticks 1 to 10 use up the start-up wait, ticks 11 to 15 take `req_wait`
  // from 5 to 0, and the fifteenth starts the music in `resume_no`.
  if (driver.req_wait > 0) --driver.req_wait;
  if (driver.req_wait == 0 && driver.resume_no != kNoSound)
    SndDrv::bgm_req(game, std::exchange(driver.resume_no, kNoSound));
}

void jingle_play_chk(gameSystem& game) {
  auto& driver = game.snd_drv;
  if (driver.jingle_time_start == 0 ||
      engine::RealTimeSinceStart() - driver.jingle_time_start < driver.jingle_time_end)
    return;

  // Each call adds a thirtieth of the saved volume: from 0 to 0.48 in steps of 0.016, about 30
  // calls.
  const float volume = Wk.mcamAudioSource->volume() + driver.bgm_vol_bk / kJingleFadeFrames;
  const bool restored = volume >= driver.bgm_vol_bk;
  // The last step uses the current setting, so a volume changed during the jingle is respected.
  Wk.mcamAudioSource->SetVolume(restored ? driver.bgm_vol : volume);
  if (restored) driver.bgm_vol_bk = driver.jingle_time_start = driver.jingle_time_end = 0;
}

void snd_drv_pause(gameSystem& game, int mode) { game.snd_drv.pause_flg = mode; }

// Replaces any music already put off, and effects are refused until the wait ends. `wait` must not
// be negative, since the tick starts the music only when the count is exactly 0; with 0 it starts
// on the next tick that gets that far.
void snd_resume(gameSystem& game, int bgm_no, int wait) {
  game.snd_drv.req_wait = wait;
  game.snd_drv.resume_no = bgm_no;
}

}  // namespace SndDrv

void SoundDriverComponent::OnStart() { SndDrv::snd_init(game_); }

void AttachSoundDriver(gameSystem& game) {
  engine::RegisterComponent<SoundDriverComponent>("SndDrv", game);
  if (Wk.base_camera) Wk.base_camera->Add<SoundDriverComponent>(game);
}

}  // namespace cathedrion
