/*
 * Places and draws the cards of the hand in two passes, one for cards that rest, are dealt or
 * slide to another slot, and one for cards that are dragged or returning. Both passes take a
 * slot's position from `GetTefudaCardDrawPos` and add an eased offset that depends on the slot's
 * timers. Those timers and the drag state also decide which pass a card belongs to, so the
 * conditions of the two loops must be changed together. Each pass records the slot it is at in
 * `tefudaIdxKeep`.
 */
#include "battle/hud/hand.h"

#include "battle/cards/card_faces.h"
#include "battle/cards/card_model.h"
#include "battle/cards/use/hand_input.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/hud/command_panel.h"
#include "battle/skills/action/targets.h"
#include "data/battle_tables.h"
#include "draw2d/numbers.h"
#include "draw2d/windows.h"
#include "labyrinth/run/battle_header.h"
#include "pictures/battle_hud.h"
#include "shell/curves.h"
#include "shell/game_system.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kDealFrames = 15, kDealRise = 200;
constexpr int kSlideFrames = 6;
constexpr int kReturnFrames = 10;
constexpr int kActiveLift = 15;

using Curve = engine::Vec2 (*)(float, float, engine::Vec2, engine::Vec2);

// The way along one of Penner's curves after `time` of `frames`, truncated to pixels.
Pos2Int EasedWay(Curve curve, float time, int frames, Pos2Int way) {
  const engine::Vec2 at = curve(time, static_cast<float>(frames), {0, 0},
                                {static_cast<float>(way.x), static_cast<float>(way.y)});
  return {static_cast<int>(at.x), static_cast<int>(at.y)};
}

// The offset from `home` of a card that is coming back from where it was let go.
Pos2Int ReturnOffset(const GameLib& app, int slot, Pos2Int home) {
  // The timer holds the frames left, so the offset shrinks to nothing as it runs out. For a card
  // let go 100 pixels from home, the offset is 100 at 10 frames and 29 at 5, as the sine curve
  // gives up most of the way early.
  return EasedWay(Curve2D::SineIn, app.btl_ply_card_move_time[slot], kReturnFrames,
                  Pos2Int{app.btl_ply_card_move_x[slot], app.btl_ply_card_move_y[slot]} - home);
}

// The offset of a card that is being dealt, or is sliding to another slot.
Pos2Int RestingOffset(const GameLib& app, int slot) {
  // Dealing takes precedence over sliding. With 15 frames left the card is 200 pixels below its
  // place, with none left it is home; the curve overshoots a little at both ends.
  if (const int left = app.btl_ply_card_draw_time[slot]; left != 0) {
    const engine::Vec2 risen =
        Curve2D::BackInOut(static_cast<float>(kDealFrames - left), kDealFrames, {0, 0},
                           {0, kDealRise}, Curve2D::kBackOvershoot);
    return {0, kDealRise - static_cast<int>(risen.y)};
  }
  return EasedWay(Curve2D::SineOut, app.btl_tefuda_card_move_time[slot], kSlideFrames,
                  {app.btl_tefuda_card_move_x[slot], app.btl_tefuda_card_move_y[slot]});
}

bool IsDragged(const GameLib& app, int slot) {
  // Only the active slot can be dragged, and a coordinate of 0 counts as no drag at all.
  return app.IsBtlTefudaDrag && slot == app.tefudaIdx && app.selectCardX != 0 &&
         app.selectCardY != 0;
}

int KeyOfSlot(gameSystem& game, int slot) {
  const bool under_list = IsBtlListDraw(game, BattleStep::kCardChoice) &&
                          IsBtlListDraw(game, BattleStep::kDiscardChoice);
  // Both conditions lead to key 0, which leaves the card without a key; otherwise slot 0 has
  // `KEY_DIR_1` and each later slot the next one.
  return under_list || (game.gameLibWork.other_flg & action_bit::kDecided) ? 0 : KEY_DIR_1 + slot;
}

void DrawHighlight(gameSystem& game, Pos2Int card) {
  // The frame reaches 3 pixels beyond a card of 100 by 140 on every side.
  window_draw(game, card.x - 3, card.y - 3, 106, 146, window_style::kOutline, back_fill::kTwice,
              PulsingBrightness(game), 100, 0);
}

void DrawLockedSlot(gameSystem& game, int slot, Pos2Int at) {
  const int turns = game.gameLibWork.btl_tefuda_lock_cnt[slot];
  paint::Picture(game, ptn::kLockedSlot, at.x, at.y);
  paint::Picture(game, ptn::kLockPlate, at.x + 20, at.y + 60);
  // Each digit moves the number 5 pixels to the right: one digit is drawn at 44 from the slot's
  // edge, two digits at 49.
  draw_kazu_scale(game, turns, 1, at.x + 5 * get_num_keta(turns) + 39, at.y + 64, 3, 50, 100, 100);
}

void DrawRestingCard(gameSystem& game, int battler, int slot, int drop) {
  const auto& app = game.gameLibWork;
  const int card = app.btl_ply_tefuda_card[slot];
  const bool is_active = slot == app.tefudaIdx && !app.isChangeActive;
  const bool is_queued = GetBtlRequestedIndex(game, slot) != -1;
  // A card that is already queued is not treated as aimed, even if its slot is still the active
  // one.
  const bool is_aimed = !is_queued && slot == app.tefudaIdx && app.isTargetSelectionMode;
  const Pos2Int home = GetTefudaCardDrawPos(game, slot, drop, is_active, false);
  if (is_aimed) paint::Picture(game, ptn::kAimPrompt, home.x + 8, home.y - 51, 50);
  // A locked slot returns before the offset is added, so it is neither dealt nor slid.
  if (card == kLockedSlot) return DrawLockedSlot(game, slot, home);

  // The power of a card that is aimed at all the enemies is shown on each of them instead.
  const bool without_power = is_aimed && IsCard(card) &&
                             skillTargetGet(game, card, ActingBattler(game)) == card_target::kSide;
  const Pos2Int at = home + RestingOffset(app, slot);
  // A queued card gets key 0, so that it can't be picked a second time.
  BtlCardDraw(game, at.x, at.y, battler, card, is_queued ? 0 : KeyOfSlot(game, slot), true, 100, 0,
              100, false, without_power);
  if (IsCard(card) && is_active) DrawHighlight(game, at);
}

}  // namespace

int ActiveCard(const gameSystem& game) {
  const auto& app = game.gameLibWork;
  // The index may lie outside the hand, which gives `kNoCard` instead of a read past the array.
  return app.tefudaIdx >= 0 && app.tefudaIdx < kHandSlots ? app.btl_ply_tefuda_card[app.tefudaIdx]
                                                          : kNoCard;
}

int GetBtlRequestedIndex(gameSystem& game, int slot) {
  const auto& app = game.gameLibWork;
  for (int use = 0; use < app.btl_keep_use_card_idx; ++use)
    if (app.btl_keep_card_data[use].slot == slot) return use;
  return -1;
}

Pos2Int GetTefudaCardDrawPos(gameSystem& game, int slot, int offset_y, bool is_active,
                             bool is_moving) {
  const auto& app = game.gameLibWork;
  // Slots are 106 pixels apart: slot 2 without a drop lies at (357, 470), and at (357, 455) when
  // it is lifted as the active card.
  const Pos2Int home{145 + 106 * slot, 470 + offset_y};
  if (is_moving) {
    // The touch is in screen coordinates, so the draw offset is taken off before the grip is
    // added.
    if (IsDragged(app, slot))
      return Pos2Int{app.selectCardX - game.screen_ofx, app.selectCardY - game.screen_ofy} +
             kGripOffset;
    if (app.btl_ply_card_move_time[slot] < 1) return home;
    // During the choice of a target a returning card heads for the place in the middle of the
    // screen instead of its slot.
    const Pos2Int goal = app.isTargetSelectionMode ? Pos2Int{498, 250} : home;
    return goal + ReturnOffset(app, slot, goal);
  }
  // The order matters: a queued card keeps the place stored with its use, even if its slot is
  // active and a target is being chosen. Neither this place nor the next one takes the drop into
  // account.
  if (const int use = GetBtlRequestedIndex(game, slot); use != -1)
    return {app.btl_keep_card_data[use].x, app.btl_keep_card_data[use].y};
  if (slot == app.tefudaIdx && app.isTargetSelectionMode) {
    const auto& place = GDAT::btlSelectionPosTbl[app.selectionCardPosIdx];
    return {place.x, place.y};
  }
  // With both settings at 0 the active card is not lifted.
  const bool is_swiped = app.sys_save[sys::kKeyCursor] == 0 && app.sys_save[sys::kCardUseMode] == 0;
  return is_active && !is_swiped ? home - Pos2Int{0, kActiveLift} : home;
}

void DrawRestingCards(gameSystem& game, int battler, int drop) {
  auto& app = game.gameLibWork;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    // Set before the test, so it is also updated for slots that this pass leaves to the other one.
    app.tefudaIdxKeep = slot;
    if (!IsDragged(app, slot) && app.btl_ply_card_move_time[slot] <= 0)
      DrawRestingCard(game, battler, slot, drop);
  }
}

void DrawMovingCards(gameSystem& game, int battler, int drop) {
  using enum BattleStep;
  auto& app = game.gameLibWork;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    // A card that is still being dealt belongs to the resting pass.
    if (app.btl_ply_card_draw_time[slot] != 0) continue;
    app.tefudaIdxKeep = slot;
    int key = KeyOfSlot(game, slot);
    Pos2Int at = GetTefudaCardDrawPos(game, slot, drop, false, true);
    if (!IsDragged(app, slot)) {
      if (app.btl_ply_card_move_time[slot] < 1) continue;
      at = at + ReturnOffset(app, slot, at);
      // On its way back a card can't be pressed, unless it is flagged as sliding.
      if (!(app.tefuda_card_flg[slot] & card_flg::kSliding)) key = 0;
    }
    const int card = app.btl_ply_tefuda_card[slot];
    // Empty and locked slots have nothing to move.
    if (!IsCard(card)) continue;
    BtlCardDraw(game, at.x, at.y, battler, card, key, true, 100,
                app.btl_ply_tefuda_card_lv_sub[slot], 100, false, false);
    if (IsStepAmong(app.btl_pha, {kCommand, kDiscardChoice, kCardChoice})) DrawHighlight(game, at);
  }
}

}  // namespace cathedrion
