/*
 * Steps slides, opens lists, draws small shared pieces and updates party HP for the service
 * screens. A slide is a frame counter that runs down to zero: StartListFadeIn sets one, StepFade
 * takes a frame off and reports where the slide stands, and DimBehindList turns the same counter
 * into a shade and an offset. Counters, cursors and message text live in `gameLibWork`, which is
 * how a screen's control and its drawing stay in step.
 */
#include "labyrinth/services/service_parts.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "battle/cards/pile_viewers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/draw_passes.h"
#include "data/battle_tables.h"
#include "draw2d/numbers.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "effects/queues.h"
#include "shell/curves.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/music_fade.h"
#include "shell/packed_values.h"
#include "shell/party/parameters.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/layout/list_layouts.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_records.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {

// Clears the slide-out too: StepFade turns to that counter once the slide-in is spent, so a
// leftover value would close the list just opened.
void StartListFadeIn(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.deckWindowFadeInTime = kListFadeInFrames;
  app.deckWindowFadeOutTime = 0;
}

// kOpened and kClosed are reported only in the frame that brings a counter to zero, so callers can
// hang one-time work on them. With `fade_in` at 2 and `fade_out` at 0, successive calls give
// kSliding, kOpened, kAtRest.
ListFade StepFade(int16_t& fade_in, int16_t& fade_out) {
  if (fade_in > 0) return --fade_in == 0 ? ListFade::kOpened : ListFade::kSliding;
  if (fade_out > 0) return --fade_out == 0 ? ListFade::kClosed : ListFade::kSliding;
  return ListFade::kAtRest;
}

ListFade StepListFade(gameSystem& game) {
  auto& app = game.gameLibWork;
  return StepFade(app.deckWindowFadeInTime, app.deckWindowFadeOutTime);
}

// The slides pass a `time` that counts down from `total`, so their motion begins at `to` and
// finishes at `from`.
float EaseOut(int time, int total, float from, float to) {
  return Curve2D::SineOut(time, total, {from, 0}, {to, 0}).x;
}

int DimBehindList(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // The share of a screen height by which the list is displaced: 1 when wholly away, 0 in place.
  // The shade weakens as it grows, and is held at 0 so that it cannot go negative.
  float away = 0;
  if (app.deckWindowFadeInTime > 0) {
    away = EaseOut(app.deckWindowFadeInTime, kListFadeInFrames, 0, 1);
  } else if (app.deckWindowFadeOutTime > 0) {
    away = EaseOut(app.deckWindowFadeOutTime, kListFadeOutFrames, 1, 0);
  }
  back_mesh_draw(game, std::max(paint::kHalfDim - static_cast<int>(away * 128), 0));
  return -static_cast<int>(away * kScreenHeight);
}

void ResetListSelection(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selGrp = app.selPha = app.selTab = app.selPos = 0;
}

void OpenList(gameSystem& game, const ListData& list, const ScrollLayoutData& layout) {
  game.listData = list;
  game.scrollData = CreateScrollData(0, list, layout, 0);
}

void SetDialogText(gameSystem& game, std::u16string_view text) {
  menu_dialog_reset(game);
  game.gameLibWork.diaStr = text;
}

void DrawYesNoQuestion(gameSystem& game, std::u16string_view question, int key) {
  constexpr std::array<std::u16string_view, 2> kAnswers = {u"いいえ", u"はい"};
  sel_dialog_draw(game, std::array{question}, kAnswers, key);
}

void FadeToMapMusic(gameSystem& game) { FadeMusicInto(game, game.gameLibWork.bk_bgm); }

void PlayAwaitedEffect(gameSystem& game, int effect, int x, int y, int depth) {
  // Counted only when the request is accepted, so that no screen waits for an effect that was not
  // started.
  if (draw_2d_req(game, effect, game.screen_ofx + x, game.screen_ofy + y, depth, 0, true, 0, 0, 0,
                  0))
    ++game.req_efe_idx;
}

int CursorGlow(gameSystem& game) { return ping_pong_num_get(game, kFullBrightness, 30, 2); }

void DrawDigits(gameSystem& game, int value, int x, int y, int set, int colour, int alpha) {
  draw_kazu_img_sub(game, value, 1, x, y, 50, 50, colour, set, 0, false, false, alpha);
}

void DrawCentredDivider(gameSystem& game, int x, int y, int width) {
  draw_win_line(game, x - width / 2, y, width, kFullBrightness);
}

void DrawPressablePicture(gameSystem& game, int pattern, int x, int y, int key, int brightness) {
  const int sunk = PressOffset(game, key);
  // The black copy goes first, since drawn second it would cover the picture.
  paint::Picture(game, pattern, x + kPressDepth, y + kPressDepth, 100, 100, 0);
  paint::Picture(game, pattern, x + sunk, y + sunk, 100, 100, brightness);
}

void ChrStatusMotionChk(gameSystem& game, int idx) {
  if (IsNearDeath(game, GetCharaID(game, idx))) {
    BtlPlyAnimationSet(game, idx, party_motion::kDying, 0, 0);
  } else {
    // Stopping needs the battle object's index, while starting takes the place in the party.
    BtlObjAnimationStop(game, Btl74IdxGet(game, idx), GDAT::anime_name_tbl[party_motion::kDying]);
  }
}

bool IsNearDeath(gameSystem& game, int character) {
  // The fifth is rounded down: with a maximum of 52 the limit is 10, so 9 HP counts as near death
  // and 10 does not.
  return chr_para_get(game, character, party_parameter::kHp) <
         chr_para_get(game, character, party_parameter::kMaxHp) / 5;
}

void HealCharacter(gameSystem& game, int character, int amount) {
  const int hp = std::min(chr_para_get(game, character, party_parameter::kHp) + amount,
                          chr_para_get(game, character, party_parameter::kMaxHp));
  // HP is stored as a low and a high part in two variables, so it has to be written through this
  // call.
  sint_set2(game.gameLibWork.scr_hensu, var::kHpLow + character, var::kHpHigh + character, hp);
}

}  // namespace cathedrion
