/*
 * Runs the step in which the player gives up hand cards, discarded or exiled, for the card in use.
 * Each frame BtlPlyTefudaCardDeleteCtrl ends the step, moves the cursor or passes a tapped card on
 * to BtlDeleteCardRequest, which removes it, runs its effects and counts it. Once enough cards are
 * gone, or none that fits is left after at least one pick, FinishDiscards closes the step and lets
 * the use go on.
 */
#include "battle/cards/use/discard_choice.h"

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/piles.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/card_choice.h"
#include "battle/cards/use/hand_input.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/presentation.h"
#include "battle/skills/triggers/pile_hooks.h"
#include "platform/input/keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Chosen by the card that asks, not by the one refused. An empty text makes DiscardSelected refuse
// without a message.
std::u16string_view DiscardRefusal(int asking) {
  if (asking == card_id::kExileAttack) return u"アタックカードではないため、選択できません";
  if (asking == card_id::kDiscardKept) return u"保持効果を持たないカードなため、選択できません";
  if (HasEffect(asking, effect::kDiscardChosenChain)) {
    return u"「チェイン」と名の付くカードではないため、選択できません";
  }
  if (HasEffect(asking, effect::kExileDearForMana))
    return u"コスト４以上のカードではないため、選択できません";
  return {};
}

void DiscardSelected(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int card = app.btl_ply_tefuda_card[app.tefudaIdx];
  if (!IsCard(card)) return;  // an empty or locked slot has nothing to give up or to refuse
  if (SelectCardChk(game, card, app.tefudaIdx))
    return BtlDeleteCardRequest(game, TakePickingCard(game));
  const auto reason = DiscardRefusal(CardInUse(game));
  if (!reason.empty()) ShowMessage(game, reason);
}

void MoveDiscardCursor(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int step = HandCursorStep(game);
  const int cards = GetTefudaNum(game);
  if (step == 0 || cards < 2) return;
  const int slot = app.tefudaIdx + step;
  // Wraps at both ends: with 5 cards, a step of 1 from slot 4 gives 5 and lands on 0, and a step
  // of -1 from slot 0 lands on 4.
  app.tefudaIdx = static_cast<int8_t>(slot >= cards ? 0 : slot < 0 ? cards - 1 : slot);
  snd_req_sub(game, sound::kCursor);
}

void FinishDiscards(gameSystem& game, int asking_card) {
  auto& app = game.gameLibWork;
  // If the discard follows the card's action, the use has already run and must not be started
  // again.
  if (!app.isActEndTefudaDelete) BtlSkillUseInit(game, asking_card);
  app.btl_pha = app.next_btl_pha;
  app.tefuda_select_cnt = 0;
  app.tefuda_select_cnt_max = 0;
}

}  // namespace

void BtlPlyTefudaCardDeleteCtrl(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (!IsPickReady(game)) return;
  if (!HasSelectableCard(game)) {
    // Cards already given up still pay for the use, even if fewer than were asked for; with none
    // given up, the pick is abandoned.
    return app.tefuda_select_cnt > 0 ? FinishDiscards(game, TakePickingCard(game))
                                     : AbandonPick(game);
  }
  const int64_t tapped = app.joyOldOffTrg & kHandKeys;
  if (tapped == 0) return MoveDiscardCursor(game);
  if (SelectHandSlot(game, get_sc_key_idx(tapped))) DiscardSelected(game);
}

void BtlDeleteCardRequest(gameSystem& game, int asking_card) {
  auto& app = game.gameLibWork;
  const int slot = app.tefudaIdx;
  const int card = app.btl_ply_tefuda_card[slot];
  if (!IsCard(card)) return;
  const bool exiles = IsExileChoice(game);

  snd_req_sub(game, sound::kDecide);
  // The power must be read while the card is in its slot, since the next card may slide in once
  // the hand closes up.
  if (CardInUse(game) == card_id::kExileAttack)
    app.keep_jyogai_card_power = HandCardPower(game, slot);
  BtlDeleteCard(game, slot, !exiles, false);
  BtlTefudaMoveOver(game);
  BtlTefudaIdxReset(game);
  if (exiles) {
    JyogaiCardkoukaChk(game, card);
  } else {
    SendBochiCardKoukaChk(game, card, 0, 0, false);
  }
  if (++app.tefuda_select_cnt >= app.tefuda_select_cnt_max) FinishDiscards(game, asking_card);
}

bool IsExileChoice(gameSystem& game) {
  const int asking = CardInUse(game);
  return asking == card_id::kExileChosen || asking == card_id::kExileAttack ||
         HasEffect(asking, effect::kExileDearForMana);
}

}  // namespace cathedrion
