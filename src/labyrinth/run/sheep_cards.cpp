/*
 * Runs the dialog of the sheep cards and draws their slots in the header. SheepCardDialogInit
 * opens it, then SheepCardDialogCtrl and SheepCardDialogDraw handle its frames for as long as
 * dialogFlag is set. The cards themselves lie in three neighbouring variables, where kNoCard marks
 * an empty slot, and selPos names the one that is acted on. In a battle the chosen card moves into
 * the hand and sets off relics; elsewhere it is discarded once an effect has played.
 */
#include "labyrinth/run/sheep_cards.h"

#include <algorithm>

#include "battle/cards/card_faces.h"
#include "battle/cards/card_model.h"
#include "battle/cards/card_texts.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/status_bits.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/triggers/card_draw.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/windows.h"
#include "economy/achievements.h"
#include "effects/queues.h"
#include "effects/transitions.h"
#include "engine/system/input.h"
#include "labyrinth/run/run_values.h"
#include "pictures/labyrinth_header.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/layout/layout_data.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

using SheepDialog = SheepCardMenuData;

// Frames between one member's effect and the next, so that they do not all start together.
constexpr int kSheepEffectStagger = 12;

// Answers a reference, so callers read and empty the slot through it. It follows selPos, and so
// names another slot once the cursor has moved.
int16_t& ChosenSheepSlot(gameSystem& game) {
  return game.gameLibWork.scr_hensu[var::kSheepCards + game.sheep.selPos];
}

// Undoes what opening changed. In a battle or its rewards the phase comes back from kepp_btl_pha,
// which SheepCardDialogInit does not fill, so it must already hold the phase to return to.
void CloseSheepDialog(gameSystem& game) {
  auto& app = game.gameLibWork;
  PlayDecideSound(game);
  game.sheep.dialogFlag = false;
  app.sftKeyChg = game.sheep.sftKeyPrev;
  if (app.battle_flg || app.isBtlHousyuuGetPha) app.btl_pha = app.kepp_btl_pha;
}

// The sheep dialog stays open behind the message, so the player can choose again.
void RefuseSheepCard(gameSystem& game, std::u16string_view reason) {
  dialog(game, reason);
  if (game.gameLibWork.battle_flg) game.isBtlDialog = true;
}

// Only starts the effect: the card stays in its slot until StepDiscard has counted the frames
// down, because DrawSheepSlots still has to show it fading.
void StartDiscard(gameSystem& game) {
  const auto& layout = LayoutData::Get().sheepCardMenuData;
  game.sheep.selPha = SheepDialog::PHASE_EFFECT;
  game.sheep.efe_count = SheepDialog::EFE_TIME;
  const int x = layout.card_x() + game.screen_ofx + game.sheep.selPos * layout.card_margin_x -
                layout.main_w() / 2 + 618;
  // The index moves on only when the request was accepted.
  if (draw_2d_req(game, SheepDialog::EFE_ID, x,
                  layout.main_y() + layout.card_y() + game.screen_ofy + 70, 500, 0, true, 0, 0, 0,
                  0))
    ++game.req_efe_idx;
}

void StepDiscard(gameSystem& game) {
  // Counting from 35, the 35th call gets past this line and empties the slot. Until then no input
  // is read, so the cursor can't leave the card being discarded.
  if (--game.sheep.efe_count > 0) return;
  game.sheep.selPha = SheepDialog::PHASE_TOP;
  ChosenSheepSlot(game) = kNoCard;
  SheepCursorReset(game);
}

void HealForSheepCard(gameSystem& game, int battler, int amount, int wait) {
  auto& app = game.gameLibWork;
  // A battler whose healing is blocked still gets the request and the effect, but with an amount
  // of 0.
  const bool is_blocked = (app.btl_chr_flg3[battler] & chr_flg3::kHealBlock) != 0;
  app.isNonSkillDamageSet = true;
  BtlDamageReqCtrl(game, battler, is_blocked ? 0 : amount, damage_kind::kPlain, kDamageNumberFrames,
                   wait);
  HealEfeReq(game, battler, wait);
}

void TriggerSheepRelics(gameSystem& game, int card) {
  const int actor = ActingBattler(game);
  if (const int heal = HihouKoukaChk(game, relic::kSheepHealsActor, true); heal > 0)
    HealForSheepCard(game, actor, heal, 0);
  if (const int heal = HihouKoukaChk(game, relic::kSheepHealsParty, true); heal != 0) {
    int healed = 0;
    // Only living members are counted, so the waits run 0, 12, 24 without a gap for the fallen.
    for (const int member : LivingMembers(game))
      HealForSheepCard(game, member, heal, kSheepEffectStagger * healed++);
  }
  if (HihouKoukaChk(game, relic::kSheepCardsStay) != 0) SheepCardDeckAdd(game, card);
  // The strength relic works only when battler 0 took the card. The actor is tested first, so the
  // relic is not even checked for anyone else.
  if (actor != 0 || HihouKoukaChk(game, relic::kFirstMemberSheepStrength, true) == 0) return;
  int strengthened = 0;
  for (const int member : LivingMembers(game)) {
    if (member != actor)
      BtlStatusChangeCtrl(game, member, 1, kSheepEffectStagger * strengthened++,
                          param_change::kStrengthUp, 0, 0, 1, 99, 0, false);
  }
}

// The lowest empty slot of the hand. A full hand gives the end of the array, which IsBtlTefudaMax
// compares with kHandSlots.
int FreeHandSlot(const GameLib& app) {
  return std::ranges::find(app.btl_ply_tefuda_card, kNoCard) - app.btl_ply_tefuda_card.begin();
}

// DecideSheepCard has made sure that the slot holds a card and that the hand has room; without a
// free slot the index would lie past the hand. The card and its mark both have to be taken before
// SheepCursorReset, which may move selPos to another slot.
void TakeIntoHand(gameSystem& game) {
  constexpr int kDrawFrames = 15;
  constexpr int kSheepMissions = 4;
  auto& app = game.gameLibWork;
  const int slot = FreeHandSlot(app);
  const int card = std::exchange(ChosenSheepSlot(game), kNoCard);
  // A sheep card is never a growing card: its slot's glow mark is simply cleared to 0.
  PileCard taken{.id = card, .flags = std::exchange(app.btl_sheep_card_flg[game.sheep.selPos], 0)};
  Hand(game).Put(slot, taken);
  // From here the card is treated like one just drawn: it is noted as the last draw, its draw
  // effects are checked and its slot gets the draw animation with no wait.
  app.DrawCardID = card;
  app.DrawCardTefudaIdx = slot;
  BtlDrawCardKoukaChk(game, card, slot, true);
  app.btl_ply_card_draw_time[slot] = kDrawFrames;
  app.btl_ply_card_draw_wait[slot] = 0;
  CloseSheepDialog(game);
  TriggerSheepRelics(game, card);
  // The sheep missions have consecutive numbers, and each of them counts this card.
  for (int tier = 0; tier < kSheepMissions; ++tier)
    PanelMissionCounterAdd(game, mission::kFirstSheepCards + tier, 1);
  SheepCursorReset(game);
}

void DecideSheepCard(gameSystem& game) {
  PlayDecideSound(game);
  // The empty slot is ruled out first, since neither a discard nor a draw can use it. Room in the
  // hand matters only in a battle.
  if (ChosenSheepSlot(game) == kNoCard) {
    RefuseSheepCard(game, u"選択した場所にカードがありません。");
  } else if (!game.gameLibWork.battle_flg) {
    StartDiscard(game);
  } else if (IsBtlTefudaMax(game)) {
    RefuseSheepCard(game, u"手札に空きがありません！");
  } else {
    TakeIntoHand(game);
  }
}

// Choosing the slot that is already chosen makes no sound.
void MoveSheepCursor(gameSystem& game, int slot) {
  if (std::exchange(game.sheep.selPos, slot) != slot) PlayCursorSound(game);
}

void StepSheepChoice(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // The key number less 27 is the slot, so key 28 chooses slot 1. This is done before the other
  // keys are read, so a decision in the same frame applies to the newly tapped card.
  const int tapped = get_sc_key_idx(app.joyOldOffTrg & SheepDialog::CARD_KEY);
  if (tapped >= 0) MoveSheepCursor(game, tapped - SheepDialog::CARD_KEY_OFFSET);

  if ((app.joyOldOffTrg & (_KEY_DIR_SOFT1 | _KEY_DIR_23)) ||
      engine::JoystickDown(engine::JoystickButton::kLeftBumper)) {
    // Closing is tested first and wins over a decision made in the same frame. A decision does not
    // look at btnActive, so the select key works from the cards as well as from the button.
    CloseSheepDialog(game);
  } else if ((app.joyTrg & _KEY_DIR_SELECT) || (app.joyOldOffTrg & SheepDialog::BTN_KEY)) {
    DecideSheepCard(game);
  } else if (app.joyTrg & (_KEY_DIR_UP | _KEY_DIR_DOWN)) {
    PlayCursorSound(game);
    game.sheep.btnActive = !game.sheep.btnActive;
  } else if (app.joyTrg & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) {
    // Left adds 2 instead of taking 1 away, which keeps the remainder from going negative: slot 0
    // goes to (0 + 2) % 3 = 2, and slot 1 to 0.
    const int step = app.joyTrg & _KEY_DIR_LEFT ? SheepDialog::CARD_MAX - 1 : 1;
    MoveSheepCursor(game, (game.sheep.selPos + step) % SheepDialog::CARD_MAX);
  }
}

void DrawSheepDescription(gameSystem& game, const SheepCardMenuLayoutData& layout, int left) {
  const int card = ChosenSheepSlot(game);
  const int y = layout.main_y() + layout.str_y2;
  paint::Font(game, 16, color::kWhite);
  if (card == kNoCard) {
    paint::TextCentred(game, u"シープカードがありません。", paint::kMiddleX,
                       y + layout.str_margin_y);
  } else {
    drawStringListLabel(game, GetCardDescription(game, GetZukanCardData(game, card, false)),
                        left + layout.str_x, y, layout.str_margin_y);
  }
}

void DrawSheepSlots(gameSystem& game, const SheepCardMenuLayoutData& layout, int left) {
  const SheepDialog& sheep = game.sheep;
  for (int slot = 0; slot < SheepDialog::CARD_MAX; ++slot) {
    // The keys start at KEY_DIR_27, the number that StepSheepChoice subtracts again.
    const ButtonData button(left + layout.card_x() + slot * layout.card_margin_x,
                            layout.main_y() + layout.card_y(), slot == sheep.selPos,
                            KEY_DIR_27 + slot);
    const bool is_fading = button.active && sheep.selPha == SheepDialog::PHASE_EFFECT;
    // The empty frame goes under the card, so it shows through as a discarded card fades.
    card_button_draw(game, kNoCard, button, 100);
    const int card = GetSheepCardID(game, slot);
    // The card fades with the frames left: 7 of 35 give 100 * 7 / 35 = 20 percent. Multiplying
    // first matters, as 7 / 35 alone would be 0 in whole numbers.
    if (card != kNoCard)
      card_button_draw(game, card, button,
                       is_fading ? 100 * sheep.efe_count / SheepDialog::EFE_TIME : 100);
  }
}

}  // namespace

void SheepCardDialogInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Everything goes back to its default except the cursor, which is remembered from the last time.
  // A negative label is stored as 0.
  game.sheep = {.selPos = game.sheep.selPos,
                .dialogFlag = true,
                .sftKeyPrev = std::max<int>(app.c_menu_return[0], 0)};
  app.sftKeyChg = soft_key_label::kBack;
  SheepCursorReset(game);
}

void SheepCardDialogCtrl(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // Once an action has been decided in the battle the dialog closes without taking a card,
  // whatever its phase.
  if (app.battle_flg && (app.other_flg & action_bit::kDecided)) {
    CloseSheepDialog(game);
  } else if (game.sheep.selPha == SheepDialog::PHASE_EFFECT) {
    StepDiscard(game);
  } else if (game.sheep.selPha == SheepDialog::PHASE_TOP) {
    StepSheepChoice(game);
  }
}

void SheepCardDialogDraw(gameSystem& game) {
  const auto& layout = LayoutData::Get().sheepCardMenuData;
  const bool in_battle = game.gameLibWork.battle_flg;
  const int left = paint::kMiddleX - layout.main_w() / 2;
  const int top = layout.main_y();
  back_mesh_draw(game, paint::kHalfDim);
  paint::Window(game, left, top, layout.main_w(), layout.main_h(), window_style::kGeneral);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::TextCentred(
      game, in_battle ? u"手札に加えるカードを選択して下さい。" : u"捨てるカードを選択して下さい。",
      paint::kMiddleX, top + layout.str_y);
  for (const int y : {layout.line_y(), layout.line_y2})
    draw_win_line(game, paint::kMiddleX - layout.line_w() / 2, top + y, layout.line_w(),
                  kFullBrightness);
  DrawSheepDescription(game, layout, left);
  DrawSheepSlots(game, layout, left);

  paint::FontSize(game, paint::kUsualFontSize);
  const ButtonData button(paint::kMiddleX - layout.btn_w() / 2, top + layout.btn_y(),
                          game.sheep.btnActive, KEY_DIR_26);
  button_draw(game, in_battle ? u"手札に加える" : u"カードを捨てる", layout.btn_w(), layout.btn_h(),
              window_style::kButton, button, color::kWhite);
  // Drawn last, so that the discard effect lies over the cards and the button.
  efe_draw(game);
}

// The picture depends on the slot and on whether it is filled, not on which card it holds. Empty
// slots get a touch area too, of the same size as filled ones. The beginner's cave shows no slots
// and registers no keys.
void MenuSheepCardDraw(gameSystem& game, int x, int y, int key) {
  if (InBeginnerLabyrinth(game)) return;
  for (int slot = 0; slot < SheepDialog::CARD_MAX; ++slot) {
    const int left = x + 60 * slot;
    paint::Picture(
        game, GetSheepCardID(game, slot) == kNoCard ? ptn::kEmptySheepSlot : ptn::kSheepSlot + slot,
        left, y);
    if (key > 0)
      sys_key_req(game, key + slot, left, y, get_ptn_width(game, ptn::kSheepSlot),
                  get_ptn_height(game, ptn::kSheepSlot));
  }
}

void SheepCursorReset(gameSystem& game) {
  if (ChosenSheepSlot(game) != kNoCard) return;
  game.sheep.selPos = 0;
  // Goes from the last slot to the first, so the lowest filled one wins: with only slots 1 and 2
  // filled the cursor lands on 1. If all are empty it stays on 0.
  for (int slot = SheepDialog::CARD_MAX - 1; slot >= 0; --slot) {
    if (GetSheepCardID(game, slot) != kNoCard) game.sheep.selPos = slot;
  }
}

int GetSheepCardID(gameSystem& game, int idx) {
  return game.gameLibWork.scr_hensu[var::kSheepCards + idx];
}

bool IsBtlTefudaMax(gameSystem& game) { return FreeHandSlot(game.gameLibWork) == kHandSlots; }

}  // namespace cathedrion
