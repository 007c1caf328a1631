/*
 * Stands between the game and `SndDrv`: it checks requests against the saved options, chooses the
 * music of a map and keeps an effect from doubling up, then hands the rest to the driver. Volume
 * options are scaled here before the driver gets them. `PlyKeepSeCtrl` must run every frame, or a
 * repeated effect stays blocked until a different one is requested.
 */
#include "platform/sound/sound_requests.h"

#include <array>

#include "platform/sound/sound_driver.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kRepeatGuardFrames = 2;

// Music that replaces a map's own while a flag is set.
struct MusicChange {
  // -1 means that the map has no replacement.
  int flag = -1;
  int music = kNoSound;
};

constexpr auto map_bgm_chg_tbl = [] {
  std::array<MusicChange, kMapCount> changes{};
  for (const int map : {0, 1, 2, 3, 20, 21, 22, 23})
    changes[map] = {flag::kTownInDanger, music::kStrongBattle};
  return changes;
}();

// A volume option of 0 drops the request altogether, and the suppression value silences effects as
// well as music.
bool IsAudible(const gameSystem& game, int volume_element) {
  const auto& save = game.gameLibWork.sys_save;
  return save[volume_element] != 0 && save[sys::kMusicSuppressed] == 0;
}

// The override wins even if the map number is out of range; next comes the map's flagged
// replacement, then its usual music.
int MusicOfMap(const GameLib& app) {
  if (app.scr_flg[flag::kMapMusicOverride]) return music::kStrongBattle;
  const int map = app.scr_hensu[var::kMap];
  if (map < 0 || map >= std::ssize(map_bgm_chg_tbl)) return kNoSound;
  const MusicChange change = map_bgm_chg_tbl[map];
  if (change.flag >= 0 && app.scr_flg[change.flag]) return change.music;
  // The table starts at map 1, so map 3 reads index 2, `kTown`.
  return map == 0 ? music::kWorld : map_bgm_tbl[map - 1];
}

}  // namespace

void bgm_req(gameSystem& game, int no) {
  if (IsAudible(game, sys::kMusicVolume)) SndDrv::bgm_req(game, no);
  game.shared_data.bgm_no = no;
}

void bgm_stop(gameSystem& game) {
  snd_stop(game, channel::kMusic);
  game.shared_data.bgm_no = kNoSound;
}

void map_bgm_req_set(gameSystem& game) {
  int16_t& request = game.gameLibWork.scr_hensu[var::kMapMusicRequest];
  const int no = request >= 0 ? request : MusicOfMap(game.gameLibWork);
  // A script's request serves once; the next call returns to the map's own music.
  if (request >= 0) request = kMapsOwnMusic;
  // `kNoSound` falls through both branches and leaves the current music playing.
  if (no == kSilentMap) {
    bgm_stop(game);
  } else if (no != kNoSound) {
    bgm_req(game, no);
  }
}

void snd_req_sub(gameSystem& game, int no, int ch) {
  if (ch == channel::kEffect) {
    if (!IsSeReqOk(game, no)) return;
    // The guard is armed even if the options then mute the effect.
    PlyKeepSeSet(game, no);
  }
  if (IsAudible(game, ch == channel::kMusic ? sys::kMusicVolume : sys::kEffectVolume))
    SndDrv::se_req(game, no, ch);
}

void snd_stop(gameSystem& game, int ch) { SndDrv::se_stop(game, ch); }

void snd_req_sub_init(gameSystem& game) {
  for (DelayedSound& sound : game.gameLibWork.snd_req) sound.no = kNoSound;
}

void jingle_play_chk(gameSystem& game) {
  if (IsAudible(game, sys::kEffectVolume)) SndDrv::jingle_play_chk(game);
}

int SndVolGet(gameSystem& game) {
  return MixerVolume(game.gameLibWork.sys_save[sys::kMusicVolume]);
}
int SeVolGet(gameSystem& game) {
  return MixerVolume(game.gameLibWork.sys_save[sys::kEffectVolume]);
}

void snd_vol_chg(gameSystem& game) {
  // An option of 100 becomes 48 percent and reaches the driver as 0.48; integer division turns
  // options 1 and 2 into 0. The voice option skips that scaling.
  const auto share = [](int percent) { return static_cast<float>(percent) / 100; };
  game.shared_data.sound_main_vol = share(SndVolGet(game));
  SndDrv::vol_set(game, game.shared_data.sound_main_vol, share(SeVolGet(game)),
                  share(game.gameLibWork.sys_save[sys::kVoiceVolume]));
}

void snd_vol_chg_idx(gameSystem& game, int idx, float vol) {
  // The -1 leaves the other volumes as they are. `vol` is used directly, without `MixerVolume`.
  const auto volume = [&](int which) { return idx == which ? vol / 100 : -1.f; };
  SndDrv::vol_set(game, volume(0), volume(1), volume(2));
}

// Only the latest effect is held back, so two different ones can alternate freely.
bool IsSeReqOk(gameSystem& game, int no) { return no != game.plyKeepSe || game.plyKeepSeTime == 0; }

void PlyKeepSeSet(gameSystem& game, int no) {
  game.plyKeepSe = no;
  game.plyKeepSeTime = kRepeatGuardFrames;
}

void PlyKeepSeCtrl(gameSystem& game) {
  if (game.plyKeepSeTime != 0) --game.plyKeepSeTime;
}

void vib_ctrl(gameSystem& game) {
  if (game.gameLibWork.vib_cnt > 0) --game.gameLibWork.vib_cnt;
}

void PlayCursorSound(gameSystem& game) { snd_req_sub(game, sound::kCursor); }
void PlayDecideSound(gameSystem& game) { snd_req_sub(game, sound::kDecide); }

}  // namespace cathedrion
