/*
 * Carries out the named markup commands that act on the field: view, characters, their scale,
 * effects and balloons. kFieldCommands pairs each name with a handler, and a handler gets the
 * numbers that were read as Values, with msg_num_cnt telling how many there were. OnCharacter
 * stands in front of handlers whose first value is a character, so these may index the gchr arrays
 * with it unchecked. Most of the work is to set goals, steps and counters in GameLib, not to move
 * or draw anything on the spot.
 */
#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

#include "data/number_tables.h"
#include "field/characters/character_bits.h"
#include "field/map/event_camera.h"
#include "field/map/view.h"
#include "field/movement/scripted_moves.h"
#include "field/movement/special_floors.h"
#include "field/scenery/map_effects.h"
#include "field/scenery/top_objects.h"
#include "script/markup/move_steps.h"
#include "script/markup/named_commands.h"
#include "shell/game_system.h"

namespace cathedrion::markup {
namespace {

constexpr int kBalloonRiseFrames = 12;
constexpr float kGlowDepth = 800;

// Runs a command only if its first value is a field character.
template <void (*run)(gameSystem&, int, const Values&)>
void OnCharacter(gameSystem& game, const Values& values) {
  if (IsFieldCharacter(values[0])) run(game, values[0], values);
}

void HoldViewAt(GameLib& app, int x, int y) {
  // Both pairs are written together, so neither keeps a place from before.
  app.view_x = app.view_object_x = x;
  app.view_y = app.view_object_y = y;
}

void LockView(gameSystem& game, const Values& values) {
  auto& app = game.gameLibWork;
  int8_t& locked = app.scr_flg[flag::kViewLocked];
  // A value equal to the lock's state does nothing, and a different one flips it. Repeating a
  // command with 0 or 1 is therefore harmless.
  if (static_cast<int8_t>(values[0]) == locked) return;
  locked = locked == 0;
  locked != 0 ? HoldViewAt(app, app.scr_x, app.scr_y) : initScrView(game);
}

void FollowCharacter(gameSystem& game, int num, const Values& values) {
  auto& app = game.gameLibWork;
  // With one value the command means view 0.
  const int view = app.msg_num_cnt >= 2 ? values[1] : 0;
  if (view < 0 || view >= std::ssize(app.v2_scr_x) ||
      app.scr_hensu[var::kViewCharacter + view] == num)
    return;

  gctrl_map_stop_set(game, app.gchr_x[num], app.gchr_y[num]);
  scroll_base_pos_get(game, app.gchr_x[num], app.gchr_y[num]);
  // The view copies the shared scroll fields, so this has to follow the two calls that are given
  // the character's place.
  app.v2_scr_x[view] = app.scr_x;
  app.v2_scr_y[view] = app.scr_y;
  app.v2_mini_scr_x[view] = app.mini_scr_x;
  app.v2_mini_scr_y[view] = app.mini_scr_y;
  app.scr_hensu[var::kViewCharacter + view] = static_cast<int16_t>(num);
  v2_scr_stop_set(game, 0, app.scr_min_x, app.scr_min_y, app.scr_max_x, app.scr_max_y);
  // What follows is for a scrolled view only: it ends the lock and drops the view's own movement,
  // so that the view starts afresh.
  if (!IsViewScroll(game)) return;

  app.scr_flg[flag::kViewLocked] = 0;
  game.m_ViewMoveX = game.m_ViewMoveY = 0;
  ClearViewPosition(game);
  HoldViewAt(app, app.v2_scr_x[0], app.v2_scr_y[0]);
  initScrView(game);
}

void RenewTopObjects(gameSystem& game, const Values&) { map_top_obj_init(game); }

void ForceCrossingLayers(gameSystem& game, const Values& values) {
  int8_t& forced = game.gameLibWork.scr_flg[flag::kForceCrossingLayers];
  // This flips like the view lock, but the layers can be forced only if MLCDataTbl has entries;
  // without them the flag stays or becomes 0.
  if (static_cast<int8_t>(values[0]) != forced) forced = forced == 0 && !game.MLCDataTbl.empty();
}

float ScaleStep(float scale, int percent, int frames) {
  // The step is the share of one frame: from scale 1 to 150 percent in 10 frames it is (1.5 - 1) /
  // 10 = 0.05. The number of frames must not be 0.
  return (static_cast<float>(percent) / 100 - scale) / static_cast<float>(frames);
}

void ScaleWidth(GameLib& app, int num, int percent, int frames) {
  // At least one frame keeps ScaleStep from dividing by 0; a command with 0 frames makes the whole
  // change in one step. The count is stored first because the step is worked out from it.
  app.gchr_scaleW_cnt[num] = std::max(frames, 1);
  app.gchr_scaleW_add[num] = ScaleStep(app.gchr_scaleW[num], percent, app.gchr_scaleW_cnt[num]);
}

void ScaleHeight(GameLib& app, int num, int percent, int frames) {
  app.gchr_scaleH_cnt[num] = std::max(frames, 1);
  app.gchr_scaleH_add[num] = ScaleStep(app.gchr_scaleH[num], percent, app.gchr_scaleH_cnt[num]);
}

void SetScaleWH(gameSystem& game, int num, const Values& values) {
  auto& app = game.gameLibWork;
  ScaleWidth(app, num, values[1], values[3]);
  ScaleHeight(app, num, values[2], values[3]);
  // The wait is the optional fifth value. Leaving it out clears a wait from an earlier command.
  app.gchr_scale_wait_cnt[num] = app.msg_num_cnt >= 5 ? values[4] : 0;
}

void SetScaleW(gameSystem& game, int num, const Values& values) {
  ScaleWidth(game.gameLibWork, num, values[1], values[2]);
}

void SetScaleH(gameSystem& game, int num, const Values& values) {
  ScaleHeight(game.gameLibWork, num, values[1], values[2]);
}

void SetScale(gameSystem& game, int num, const Values& values) {
  // Width and height read the same two values, the percentage and the frames, so the character
  // keeps its proportions if both scales were equal before.
  SetScaleW(game, num, values);
  SetScaleH(game, num, values);
}

void Glow(gameSystem& game, const Values& values) {
  auto& app = game.gameLibWork;
  // The character is the second value here, which is why the command cannot go through
  // OnCharacter.
  const int num = values[1];
  if (!IsFieldCharacter(num)) return;
  auto& glow = app.gchr_efe_obj[num];
  // A character has one glow. If it is there already, it is kept and the kind in values[0] is not
  // used; colour and fade are still renewed.
  if (!glow) glow = MapEffect::Create(values[0], app.gchr_x[num], app.gchr_y[num], kGlowDepth);
  if (!glow) return;
  // A negative row becomes a huge size_t and fails the test, so it leaves the colour alone just as
  // a row past the table does.
  if (const size_t row = values[4]; row < GDAT::efe_color_tbl.size()) {
    const auto& colour = GDAT::efe_color_tbl[row];
    glow->SetColor({colour.r, colour.g, colour.b, colour.a});
  }
  glow->OnFade(static_cast<float>(values[2]) / 100, values[3]);
}

void ShowBalloon(gameSystem& game, const Values& values) {
  auto& app = game.gameLibWork;
  // The first value may need resolving before it is a character's number, so the field check is
  // made here and not by OnCharacter.
  const int num = ResolveMover(app, values[0]);
  // TakeTurn is called before the character is checked, so it also runs for a character that is
  // not on the field.
  if (!TakeTurn(app.mes_fuki_cnt, app.mes_fuki_bit) || !IsFieldCharacter(num)) return;
  app.gchr_fuk[num] = static_cast<int8_t>(values[1]);
  app.gchr_fuk_mode[num] = static_cast<int8_t>(values[2]);
  app.gchr_fuk_move_cnt[num] = kBalloonRiseFrames;
}

void StopMove(gameSystem& game, int num, const Values&) {
  auto& app = game.gameLibWork;
  if (app.move_chr_cnt < 1 || move_chr_chk(game, num) == -1) return;
  // The stopped character must not stay noted in move_aft_eve.
  if (app.move_aft_eve == num) app.move_aft_eve = -1;
  move_chr_kill(game, num);
  // The goal becomes the present place, so no way is left to go.
  app.gchr_object_x[num] = app.gchr_x[num];
  app.gchr_object_y[num] = app.gchr_y[num];
  // The height is put back only if gchr_old_z held something, and the exchange clears it, so a
  // second stop does not do this again.
  if (std::exchange(app.gchr_old_z[num], 0) == 0) return;
  app.gchr_z[num] = 0;
  app.gchr_object_z[num] = app.gchr_make_z[num];
}

void BoardFloor(gameSystem& game, int num, const Values&) {
  // -1 means that the floor control has no entry for the character. The test keeps a repeated
  // command from entering it twice, and LeaveFloor from removing what is not there.
  if (mov_yuka_ctrl_idx_get(game, num) == -1) mov_yuka_ctrl_chr_set(game, num);
}

void LeaveFloor(gameSystem& game, int num, const Values&) {
  if (mov_yuka_ctrl_idx_get(game, num) != -1) mov_yuka_ctrl_chr_clr(game, num);
}

void FallInStep(gameSystem& game, int num, const Values& values) {
  auto& counters = game.gameLibWork.gchr_ptn_cnt;
  // Both characters count on from the same value, so their patterns change together as long as
  // they count at the same pace.
  if (IsFieldCharacter(values[1])) counters[num] = counters[values[1]];
}

void ChangePicture(gameSystem& game, int num, const Values& values) {
  // A picture number outside the range leaves the old picture in place.
  if (values[1] >= 0 && values[1] < chr_picture::kCount)
    game.gameLibWork.gchr_image_num[num] = static_cast<int16_t>(values[1]);
}

// Entries without OnCharacter either concern no character or find and check theirs themselves, as
// Glow and ShowBalloon do.
constexpr auto kFieldCommands = std::to_array<NamedCommand>({
    {u"VLOCK", LockView},
    {u"VCHAR", OnCharacter<FollowCharacter>},
    {u"MAPOBJCLR", RenewTopObjects},
    {u"KOUSA", ForceCrossingLayers},
    {u"SetScaleWH", OnCharacter<SetScaleWH>},
    {u"SetScaleW", OnCharacter<SetScaleW>},
    {u"SetScaleH", OnCharacter<SetScaleH>},
    {u"SetScale", OnCharacter<SetScale>},
    {u"EFFECT", Glow},
    {u"FUKI", ShowBalloon},
    {u"MCKL", OnCharacter<StopMove>},
    {u"MYCS", OnCharacter<BoardFloor>},
    {u"MYCC", OnCharacter<LeaveFloor>},
    {u"PTRST", OnCharacter<FallInStep>},
    {u"ICH", OnCharacter<ChangePicture>},
});

}  // namespace

std::span<const NamedCommand> FieldCommands() { return kFieldCommands; }

}  // namespace cathedrion::markup
