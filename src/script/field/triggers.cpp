/*
 * Judges whether a field character's event may start, and carries out the warp or object making
 * that a message has left pending. Scr_event_go_chk_sub writes the list address, target and player
 * position to script variables before it looks for an event kind, since the block walk reads its
 * tests from there. A real start, unlike a probe, then raises the running flag, which refuses
 * further starts while it is set.
 */
#include "script/field/triggers.h"

#include "effects/transitions.h"
#include "field/characters/character_bits.h"
#include "field/map/map_info.h"
#include "field/map/view.h"
#include "field/player/talk_checks.h"
#include "platform/sound/sound_requests.h"
#include "script/field/made_objects.h"
#include "script/field/treasure_rows.h"
#include "script/interpreter/conditions.h"
#include "script/interpreter/script_store.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kSilentCharacterType = 1;

bool CanStartEvent(const GameLib& app, int character) {
  return character >= 0 && character < std::ssize(app.gchr_flg) &&
         !(app.gchr_flg[character] & chr_bit::kStartsNoEvent) &&
         app.gchr_char_type[character] != kSilentCharacterType &&
         app.scr_flg[flag::kEventRunning] == 0 &&
         app.scr_hensu[var::kEventKind] == event_kind::kNone;
}

// Hands the box's number, content and amount over in slots 0 to 2, in that order. A probe comes
// through here too, so it also overwrites them.
int PrepareBoxEvent(gameSystem& game, int character) {
  auto& app = game.gameLibWork;
  const int16_t number = static_cast<int16_t>(app.gchr_para1[character]);
  const TreasureRow box = TreasureRowAt(game, number);
  app.makParDat[0] = number;
  app.makParDat[1] = box.content;
  app.makParDat[2] = box.amount;
  return event_kind::kTreasure;
}

int FindEventKind(gameSystem& game, int character, bool only_check) {
  auto& app = game.gameLibWork;
  const int picture = app.gchr_image_num[character];
  if (picture == box_picture::kWooden || picture == box_picture::kOrnate) {
    return PrepareBoxEvent(game, character);
  }
  const int block = WalkList(game, BlockList::kEvents, 0, only_check);
  if (block < 0) return event_kind::kNone;
  const int kind = get_byte_code(game, block + 1);
  // Each walk resets set_par_flg, and a parameter item raises it if its block has passed so far. A
  // talk without one thus starts with no parameters left from an earlier event.
  if (kind == event_kind::kTalk && !app.set_par_flg) app.makParCnt = 0;
  // eve_msg_go_chk also prepares a message, so it is asked last and for this kind alone.
  return kind == event_kind::kAutomatic && !eve_msg_go_chk(game) ? event_kind::kNone : kind;
}

void WarpWithinMap(gameSystem& game) {
  enum { kIrisOpens = 2, kFadesIn = 4 };
  auto& app = game.gameLibWork;
  chara_worp(game, app.worpPosX, app.worpPosY, app.worpMuki);
  // Reading the flag also zeroes it, so one request gives one effect.
  switch (std::exchange(app.scr_flg[flag::kFirstStoryFlag], 0)) {
    case kFadesIn: efe_set(game, transition::kFadeIn, 80, 0, 0, 0); break;
    case kIrisOpens: OpenIrisAfterWarp(game); break;
  }
  if (app.scr_hensu[var::kMapMusicRequest] != -1) map_bgm_req_set(game);
}

void WarpToOtherMap(gameSystem& game) {
  auto& app = game.gameLibWork;
  set_map_pos(game, app.scr_hensu[var::kMapName]);
  app.scr_hensu[var::kEventEndCode] = event_end::kWarp;
  if (app.scr_flg[flag::kKeepMapName] == 0) app.map_name_cancel = 1;
  app.worp_name_bk = -1;
  app.worp_bit_bk = -1;
}

}  // namespace

bool Scr_event_go_chk_sub(gameSystem& game, int ev_num, int mode) {
  auto& app = game.gameLibWork;
  if (!CanStartEvent(app, ev_num)) return false;
  // Position and target items test these variables, so they must be filled before FindEventKind
  // walks the list.
  app.scr_hensu[var::kTriggerListAddress] = app.scr_hensu[var::kEventListAddress];
  app.scr_hensu[var::kEventTarget] = static_cast<int16_t>(ev_num);
  app.scr_hensu[var::kSavedPlayerX] = app.gchr_object_x[app.plyIdx];
  app.scr_hensu[var::kSavedPlayerY] = app.gchr_object_y[app.plyIdx];

  const int kind = FindEventKind(game, ev_num, mode != 0);
  if (kind == event_kind::kNone) return false;
  if (mode != 0) return true;
  app.movKey = 0;
  app.eve_chr_num = ev_num;
  app.scr_hensu[var::kEventKind] = static_cast<int16_t>(kind);
  app.scr_hensu[var::kEventRequest] = event_request::kCharacter;
  app.scr_flg[flag::kEventRunning] = 1;
  return true;
}

int talk_chk(gameSystem& game, int num, int x, int y, int vec, int mode) {
  constexpr int kOnlyProbe = 99;
  auto& app = game.gameLibWork;
  const int met = talk_chk_sub(game, num, x, y, vec, mode, -1, -1);
  // A probe, or a meeting with nothing, leaves the last noted place as it was.
  if (num >= 0 && num < std::ssize(app.chr_eve_pos_fall_x) && mode != kOnlyProbe && met >= 1) {
    app.chr_eve_pos_fall_x[num] = app.chr_eve_pos_x;
    app.chr_eve_pos_fall_y[num] = app.chr_eve_pos_y;
  }
  return met;
}

int kakoi_hit_chk(gameSystem& game, int num) {
  const auto& app = game.gameLibWork;
  for (int i = 0; i < app.kakoi_cnt; ++i) {
    const int enclosure = app.kakoi_num[i];
    const int x = app.gchr_x[num] - app.gchr_x[enclosure];
    const int y = app.gchr_y[num] - app.gchr_y[enclosure];
    // The far edges lie outside: an enclosure at x 10 with size 3 takes in 10, 11 and 12. Where
    // two overlap, the first in the list wins.
    if (x >= 0 && x < app.gchr_atr_size_x[enclosure] && y >= 0 &&
        y < app.gchr_atr_size_y[enclosure]) {
      return enclosure;
    }
  }
  return -1;
}

void mes_chr_make_chk(gameSystem& game) {
  const int list = AddressInVariable(game, var::kMakeListAddress);
  // Without a list the request stays raised for a later call.
  if (!game.gameLibWork.chrMakChk || list == 0) return;
  MakeObjectsOfList(game, list);
  // Cleared after the making, so changes made during it ask for no second pass.
  game.gameLibWork.chrMakChk = false;
}

void mes_worp_chk(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!app.mes_worp_flg) return;
  // A target of 207 or the current map's own number moves the player within the map, unless the
  // flag below forces the other way.
  const bool same_map = app.worpMap == kSameMap || app.worpMap == app.mapNum;
  if (same_map && app.scr_flg[flag::kWarpAlwaysReloads] == 0) {
    WarpWithinMap(game);
  } else {
    WarpToOtherMap(game);
  }
  app.mes_worp_flg = 0;
}

void setMapInEveTyp(gameSystem& game, EMapInEveTyp typ) {
  auto& app = game.gameLibWork;
  if (typ != EMapInEveTyp::FadeOut && typ != EMapInEveTyp::FadeOutHideName) return;
  if (typ == EMapInEveTyp::FadeOutHideName) app.map_name_cancel = 1;
  app.scr_flg[flag::kMapEntryFade] = 1;
  app.efe_wait_pha = warp_transition::kIdle;
}

EMapInEveTyp getMapInEveTyp(gameSystem& game) { return game.m_MapInEveTyp; }

void clearMapInEveTyp(gameSystem& game) {
  auto& alpha = game.gameLibWork.gchr_alpha[game.gameLibWork.plyIdx];
  // Alpha is restored from 0 alone, so another value set meanwhile is kept. The type must be
  // tested before it becomes Null.
  if (game.m_MapInEveTyp == EMapInEveTyp::HidePlayer && alpha == 0) alpha = 100;
  game.m_MapInEveTyp = EMapInEveTyp::Null;
}

// The end is exclusive. IsOpenFlag relies on this range to let these flags be written without
// lifting the protection.
bool isFlgMapInEveTyp(int idx) {
  return idx >= flag::kMapEntryEvents && idx < flag::kMapEntryEvents + kScriptedMapCount;
}

}  // namespace cathedrion
