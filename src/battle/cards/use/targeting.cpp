/*
 * Turns touches and keys into card plays in two stages. The hand stage reads a gesture, selects a
 * slot and either queues the card at once or opens the enemy choice; the second stage moves the
 * aim and queues the card once an enemy is confirmed. Both stages share the selected slot, the
 * aimed area and `isTargetSelectionMode`, and both refresh the order preview when the selection or
 * aim moves. The remaining functions pick enemies and answer whether the hand may be used.
 */
#include "battle/cards/use/targeting.h"

#include <cmath>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/hand_input.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/presentation.h"
#include "battle/hud/command_panel.h"
#include "battle/hud/target_markers.h"
#include "battle/skills/action/predicates.h"
#include "battle/skills/action/targets.h"
#include "platform/input/game_pads.h"
#include "platform/input/keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kHandTop = 470;  // a card let go above it is played
constexpr int64_t kFieldKey = _KEY_DIR_7;
constexpr int kMuteFramesAfterTarget = 4;
constexpr int kRandomEnemyRolls = 100;
constexpr float kFarthestTap = 999;

int SelectedCard(const gameSystem& game) {
  return game.gameLibWork.btl_ply_tefuda_card[game.gameLibWork.tefudaIdx];
}

// The aim is kept as an area, not as a battler, so the battler is translated through its place.
void AimAt(gameSystem& game, int battler) {
  game.gameLibWork.btl_cash_area_idx = game.gameLibWork.btl_chr_area[battler];
}

// Zero means that the card has not followed the finger; `DropCard` relies on this to send a mere
// tap back.
void ForgetDragPoint(GameLib& app) {
  app.selectCardX = 0;
  app.selectCardY = 0;
}

// The slide starts only if the card had left its slot, but the touch count is reset in both cases.
void LetCardSlideBack(gameSystem& game) {
  BtlCardDragBack(game, game.gameLibWork.tefudaIdx, true);
  game.gameLibWork.IsBtlTefudaDrag = false;
}

// The drag point is in display coordinates, so the margin is added to the limit: with a margin of
// 30, y 501 is over the hand and y 500 is above it.
bool IsHeldOverHand(const gameSystem& game) {
  return game.gameLibWork.selectCardY > game.screen_ofy + kHandTop;
}

enum class Gesture { kNone, kPlay, kPutBack };

// While the finger is down, the first five frames only count up and later ones record the point.
// On release, a short tap still has the point at 0 and so comes out as `kPlay`; `DropCard` then
// turns it back because of that 0.
Gesture FollowFinger(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Both coordinates at -1 mean that no finger is on the display.
  if (game.touch_pos_x[0] == -1 && game.touch_pos_y[0] == -1) {
    return IsHeldOverHand(game) ? Gesture::kPutBack : Gesture::kPlay;
  }
  if (app.btlCardTouchTime < kCardGripFrames) {
    ++app.btlCardTouchTime;
  } else {
    app.selectCardX = game.touch_pos_x[0];
    app.selectCardY = game.touch_pos_y[0];
  }
  return Gesture::kNone;
}

Gesture ReadGesture(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool key_mode = IsCardKeyMode(game);
  if (!key_mode && app.IsBtlTefudaDrag) return FollowFinger(game);
  // Reached in key mode and when nothing is dragged, so no point from an earlier drag lingers.
  ForgetDragPoint(app);
  // While the cursor rests on the change command, the confirm key is not meant for the card.
  const bool confirmed =
      key_mode && app.joyTrg & _KEY_DIR_SELECT && !app.isChangeActive && IsCard(SelectedCard(game));
  return confirmed ? Gesture::kPlay : Gesture::kNone;
}

// Runs in each frame in which the slot is held, but the preview is worked out again only when the
// slot changes.
void GrabCard(gameSystem& game, int64_t key) {
  game.gameLibWork.IsBtlTefudaDrag = true;
  if (!SelectHandSlot(game, get_sc_key_idx(key))) BtlActChgSkillTempSet(game);
}

// False when the card slides back instead of being played.
bool DropCard(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The point is kept separately because `ReadGesture` clears the live one once the drag has
  // ended.
  app.selectCardXKeep = app.selectCardX;
  app.selectCardYKeep = app.selectCardY;
  const bool usable = IsBtlSkillUseOK(game, ActingBattler(game), SelectedCard(game),
                                      UseCheck::kFull, app.tefudaIdx, app.btl_cash_area_idx, false);
  if (!usable) ShowMessage(game, kCardUnusable);
  // Besides an unusable card, one that never followed the finger or was let go over the hand goes
  // back too, without a message.
  if (!usable || app.selectCardY == 0 || IsHeldOverHand(game)) {
    LetCardSlideBack(game);
    return false;
  }
  app.IsBtlTefudaDrag = false;
  return true;
}

void AskForEnemy(gameSystem& game, int card) {
  auto& app = game.gameLibWork;
  const Pos2Int from = PlayedCardPosition(game);
  // Passing false makes the card slide even if it was chosen by key and never dragged.
  BtlCardDragBack(game, app.tefudaIdx, from.x, from.y, false);
  app.selectionCardPosIdx = GetBtlSelectionCardPosIdx(game);
  if (skillTargetGet(game, card, ActingBattler(game)) != card_target::kSide) {
    TargetAreaEfectRset(game, battle_side::kEnemies);
  }
  app.isTargetSelectionMode = true;
  // Without this, the press that chose the card could also confirm the first enemy.
  app.joyTrg &= ~_KEY_DIR_SELECT;
  snd_req_sub(game, sound::kDecide);
}

void PlaySelectedCard(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int card = SelectedCard(game);
  if (!IsCard(card)) return;
  if (IsEnemySelection(game, card)) return AskForEnemy(game, card);
  // No enemy is asked for on this path, so the aim is set to the first living one before the card
  // is queued.
  if (IsKeyPad(game) || app.sys_save[sys::kBattleSelection] == 1) {
    AimAt(game, GetBtlTargetEmy(game, EnemyPick::kFirst));
  }
  BtlUseCardRequest(game, app.btl_cash_area_idx, true);
}

// Beyond either end of the hand the cursor stops on the change command.
void MoveHandCursor(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int step = HandCursorStep(game);
  const int cards = GetTefudaNum(game);
  // `HandCursorStep` gives 0 for an empty hand, so at least one card is held here. A single card
  // still lets the cursor move if `player_max` is 2 or more.
  if (step == 0 || (cards < 2 && app.player_max < 2)) return;
  snd_req_sub(game, sound::kCursor);

  const int before = app.tefudaIdx;
  int slot = before + step;
  const bool past_end = slot < 0 || slot >= cards;
  // With five cards, right from slot 4 stays on 4 and activates the change command; right again
  // gives slot 0 and leaves the command. Left from slot 0 activates it in the same way, and left
  // again gives slot 4.
  if (past_end) slot = (slot < 0) == app.isChangeActive ? cards - 1 : 0;
  app.isChangeActive = past_end && !app.isChangeActive;
  app.tefudaIdx = static_cast<int8_t>(slot);
  if (slot != before) BtlActChgSkillTempSet(game);
}

// An area without an enemy gets the first living one, while an enemy whose written HP is already 0
// is replaced by the one that `BtlChangeDeathTarget` names.
void KeepAimOnLivingEnemy(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int enemy = BtlEmyAreaIdxGet(game, app.btl_cash_area_idx);
  if (enemy == kNoBattler) {
    AimAt(game, GetBtlTargetEmy(game, EnemyPick::kFirst));
  } else if (app.btl_chr_hp_write[enemy] <= 0) {
    AimAt(game, BtlChangeDeathTarget(game, enemy, retarget::kFirst));
  }
}

void MoveAim(gameSystem& game, int area) {
  // The area must be stored before the preview runs, since the preview takes its target from it.
  game.gameLibWork.btl_cash_area_idx = area;
  snd_req_sub(game, sound::kCursor);
  BtlActChgSkillTempSet(game);
}

// A tap on another enemy only moves the aim.
bool TapConfirmsEnemy(gameSystem& game, bool hits_all) {
  auto& app = game.gameLibWork;
  if (IsKeyPad(game) || !(app.joyOldOffTrg & kFieldKey)) return false;
  // The tap is used up here, whether it confirms or only moves the aim.
  app.joyOldOffTrg &= ~kFieldKey;
  // A card for the whole side needs no particular enemy, so a tap anywhere on the field confirms
  // it.
  if (hits_all) return true;
  const int area = GetTapNearEmyArea(game);
  if (area == app.btl_cash_area_idx) return true;
  MoveAim(game, area);
  return false;
}

void ConfirmEnemy(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.joy_wait = kMuteFramesAfterTarget;
  const int enemy = BtlEmyAreaIdxGet(game, app.btl_cash_area_idx);
  // A refused enemy leaves the choice open, with the card still unqueued.
  if (enemy != kNoBattler && !IsBtlEmySkillKoukaOk(game, enemy)) {
    app.tap_key_select = true;
    return;
  }
  app.sftKeyChg = soft_key_label::kEmpty;
  app.isTargetSelectionMode = false;
  // False places the card at the table position that `AskForEnemy` reserved, not at the touch.
  if (BtlUseCardRequest(game, app.btl_cash_area_idx, false)) snd_req_sub(game, sound::kDecide);
  TargetAreaEfectInvalid(game);
}

// Goes through the areas in rising order. When nobody fits, it returns the first battler after the
// party, who may be dead, so callers still get an index they can look up.
int FirstEnemyByArea(gameSystem& game, int32_t skipped_flags) {
  const auto& app = game.gameLibWork;
  for (int area = kFirstEnemyArea; area < kAreaCount; ++area) {
    const int enemy = BtlEmyAreaIdxGet(game, area);
    if (enemy != kNoBattler && app.btl_chr_hp[enemy] > 0 &&
        !(app.btl_chr_flg[enemy] & skipped_flags)) {
      return enemy;
    }
  }
  return app.btl_ply_max;
}

// With `btl_ply_max` 3 and `btl_chr_max` 6, a remainder of 2 rolls battler 5. Up to 99 rolls may
// hit a living enemy; after that the first living one in battler order is taken, and the last roll
// is returned only if none lives.
int RollLivingEnemy(gameSystem& game) {
  const auto& app = game.gameLibWork;
  int rolled = app.btl_ply_max;
  for (int roll = 1; roll <= kRandomEnemyRolls; ++roll) {
    rolled = app.btl_ply_max + SafeMod(srnd(game), app.btl_chr_max - app.btl_ply_max);
    if (roll < kRandomEnemyRolls && app.btl_chr_hp[rolled] > 0) return rolled;
  }
  for (int enemy = app.btl_ply_max; enemy < app.btl_chr_max; ++enemy) {
    if (app.btl_chr_hp[enemy] > 0) return enemy;
  }
  return rolled;
}

// Returns the first reason that applies, or an empty view if the change is allowed. The views
// point to literals and stay valid after the return.
std::u16string_view ChangeRefusal(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.btl_sokubaku_cnt >= 1) return u"束縛効果で使用できません";
  if (app.btl_ply_mana[ActingBattler(game)] < GetBtlChangeCost(game)) return u"マナが足りません";
  if (BtlLivingCountGet(game, living::kPartySide) == 1) return u"１人では使用できません";
  return {};
}

}  // namespace

// The gesture is read first because it also tracks the finger while a slot is held. Then come, in
// order, putting back, grabbing, moving the cursor and playing, and each step ends the frame if it
// applies.
void BtlPlyCardUseCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (IsHandInputBlocked(game) || IsEnemy(game, ActingBattler(game)) || SkillPhaseChk(game) ||
      SkillUseTefudaCard(game) || !IsAllowedToEndButtonDraw(game)) {
    return;
  }
  const Gesture gesture = ReadGesture(game);
  if (gesture == Gesture::kPutBack) {
    LetCardSlideBack(game);
    return ForgetDragPoint(app);
  }
  const bool swipes = !IsCardKeyMode(game);
  if (swipes && app.joyCnt & kHandKeys) return GrabCard(game, app.joyCnt & kHandKeys);

  const bool plays = gesture == Gesture::kPlay;
  const int64_t tapped = app.joyOldOffTrg & kHandKeys;
  if (!plays && tapped == 0) return MoveHandCursor(game);
  if (swipes && app.IsBtlTefudaDrag && !DropCard(game)) return;

  const int key_index =
      plays ? app.tefudaIdx + battle_command::kFirstHandSlot : get_sc_key_idx(tapped);
  // In key mode a tap on a new slot only selects it, and a tap on the selected slot goes on to
  // play it.
  if (!SelectHandSlot(game, key_index)) return;
  // A swipe plays only after the full grip time. `DropCard` leaves that count alone when it
  // accepts the card, so it can still be read here.
  if (!swipes || (plays && app.btlCardTouchTime >= kCardGripFrames)) PlaySelectedCard(game);
}

void BtlTargetSelectionCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (BtlLivingCountGet(game, living::kEnemySide) == 0) return;
  if (app.joyOldOffTrg & _KEY_DIR_SOFT1) {
    snd_req_sub(game, sound::kDecide);
    return BtlTargetSelectionRet(game);
  }
  // Done before any confirmation is read, so that a confirm does not go to an enemy who has just
  // fallen.
  KeepAimOnLivingEnemy(game);
  app.sftKeyChg = soft_key_label::kBack;

  const bool hits_all =
      skillTargetGet(game, SelectedCard(game), ActingBattler(game)) == card_target::kSide;
  if (TapConfirmsEnemy(game, hits_all) || app.joyTrg & _KEY_DIR_SELECT) return ConfirmEnemy(game);
  if (!hits_all && app.joyCnt & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) {
    // The right key steps by -1 and the left by 1, the reverse of the hand cursor, and right wins
    // when both are held.
    MoveAim(game,
            BtlEmyAreaIdxAdd(game, app.btl_cash_area_idx, app.joyCnt & _KEY_DIR_RIGHT ? -1 : 1));
  }
}

bool IsCardKeyMode(gameSystem& game) {
  return IsKeyPad(game) || game.gameLibWork.sys_save[sys::kCardUseMode] != 0;
}

bool IsAllowedToBtlCardIdxMove(gameSystem& game) {
  switch (game.gameLibWork.btl_pha) {
    case BattleStep::kChart:
    case BattleStep::kEnemyTarget:
    case BattleStep::kDeckSkillList:
    case BattleStep::kStatusList:
    case BattleStep::kSheepCardDialog:
    case BattleStep::kCardDraw:
    case BattleStep::kReshuffle:
    case BattleStep::kKeyGuide:
    case BattleStep::kDeckViewer:
    case BattleStep::kGraveyardViewer:
    case BattleStep::kRelicPick: return false;
    default: return GetTefudaNum(game) > 0;
  }
}

bool SkillPhaseChk(gameSystem& game) {
  const BattleStep step = game.gameLibWork.btl_pha;
  // Compares by position in the enum: a step inserted between these two would count as a pick as
  // well.
  return step >= BattleStep::kGraveyardSkillList && step <= BattleStep::kDeckSkillList;
}

bool SkillUseTefudaCard(gameSystem& game) {
  return game.gameLibWork.btl_chr_flg3[ActingBattler(game)] & chr_flg3::kDoubleCastPending;
}

void BtlCardDragBack(gameSystem& game, int slot, bool only_if_dragged) {
  const Pos2Int from = Pos2Int{game.last_tap_x, game.last_tap_y} + kGripOffset;
  BtlCardDragBack(game, slot, from.x, from.y, only_if_dragged);
}

void BtlCardDragBack(gameSystem& game, int slot, int x, int y, bool only_if_dragged) {
  auto& app = game.gameLibWork;
  if (!only_if_dragged || app.btlCardTouchTime >= kCardGripFrames) {
    app.btl_ply_card_move_x[slot] = static_cast<int16_t>(x);
    app.btl_ply_card_move_y[slot] = static_cast<int16_t>(y);
    app.btl_ply_card_move_time[slot] = kSlideBackFrames;
  }
  // Reset even when the card stays still, so that the next grab starts counting from 0.
  app.btlCardTouchTime = 0;
}

// Looks only at the newest queued use. If two are queued and the newest holds entry 0, the answer
// is 1; if it already holds 1, the answer goes back to 0. An empty queue gives 0.
int GetBtlSelectionCardPosIdx(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int last = app.btl_keep_use_card_idx - 1;
  return last >= 0 && app.btl_keep_card_data[last].selection_slot != last ? last : 0;
}

int GetBtlTargetEmy(gameSystem& game, EnemyPick pick) {
  return pick == EnemyPick::kRandom ? RollLivingEnemy(game) : FirstEnemyByArea(game, 0);
}

int BtlEmyFastAreaTargetGet(gameSystem& game) {
  return FirstEnemyByArea(game, chr_flg::kIgnoresDamage);
}

int GetTapNearEmyArea(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (HihouKoukaChk(game, relic::kFrontTargetOnly) != 0)
    return app.btl_chr_area[BtlEmyFastAreaTargetGet(game)];
  // This stays the answer if no point lies nearer than 999. Of two equally near points, the
  // earlier one wins.
  int area = kFirstEnemyArea;
  float nearest = kFarthestTap;
  for (int point = 0; point < app.btlEmyTapAreaDataMax; ++point) {
    const auto& enemy = app.btlEmyTapPosData[point];
    const float distance = std::hypot(enemy.x - static_cast<float>(game.last_tap_x),
                                      enemy.y - static_cast<float>(game.last_tap_y));
    if (distance >= nearest) continue;
    nearest = distance;
    area = app.btlEmyTapAreaData[point];
  }
  return area;
}

bool IsBtlSelectCommandErr(gameSystem& game, int command) {
  auto& app = game.gameLibWork;
  if (command != battle_command::kChange) return false;
  const auto reason = ChangeRefusal(game);
  if (reason.empty()) return false;
  snd_req_sub(game, sound::kDecide);
  ShowMessage(game, reason);
  // Puts the selection back to what was stored before the refused command.
  app.selBtl = app.selBtlBk;
  return true;
}

}  // namespace cathedrion
