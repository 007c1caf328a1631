/*
 * Holds the small steps that every pick or play from the hand goes through: whether input is open,
 * which slot is selected, and how an open pick counts down, names its card or is given up. They
 * share the selection fields and the pick's flags in `gameLibWork`.
 */
#include "battle/cards/use/hand_input.h"

#include <utility>

#include "battle/cards/piles/drawing.h"
#include "battle/cards/use/targeting.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/hud/hand.h"
#include "data/battle_tables.h"
#include "platform/input/game_pads.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "ui/charts.h"

namespace cathedrion {

bool IsHandInputBlocked(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return app.menu_chart_mode != kNoChart || app.btl_pha == BattleStep::kKeyGuide || app.btlWinFlg ||
         IsBtlDrawCardAnimetion(game);
}

bool SelectHandSlot(gameSystem& game, int key_index) {
  auto& app = game.gameLibWork;
  app.selBtlBk = key_index;
  app.selBtl = GDAT::btl_com_tbl[key_index];
  const auto slot = static_cast<int8_t>(app.selBtl - battle_command::kFirstHandSlot);
  // The slot is stored either way; the exchange only tells whether it was already the selected
  // one.
  if (std::exchange(app.tefudaIdx, slot) == slot) return true;
  snd_req_sub(game, sound::kCursor);
  return false;
}

int HandCursorStep(gameSystem& game) {
  const int64_t keys = game.gameLibWork.joyCnt;
  if (!IsAllowedToBtlCardIdxMove(game) || !IsKeyPad(game)) return 0;
  // Left wins while both keys are held.
  if (keys & _KEY_DIR_LEFT) return -1;
  return keys & _KEY_DIR_RIGHT ? 1 : 0;
}

Pos2Int PlayedCardPosition(gameSystem& game) {
  if (IsCardKeyMode(game))
    return GetTefudaCardDrawPos(game, game.gameLibWork.tefudaIdx, 0, true, false);
  return Pos2Int{game.last_tap_x - game.screen_ofx, game.last_tap_y - game.screen_ofy} +
         kGripOffset;
}

bool IsPickReady(gameSystem& game) {
  auto& app = game.gameLibWork;
  // With a wait of 2, two calls return false and the third is the first to look at the blocks.
  if (app.select_card_wait <= 0) return !IsHandInputBlocked(game);
  --app.select_card_wait;
  return false;
}

int TakePickingCard(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Reading clears the flag, so a second call in the same pick would fall through to `CardInUse`.
  return std::exchange(app.cardKoukaMagicFlg, false) ? app.btl_chr_skill[ActingBattler(game)]
                                                     : CardInUse(game);
}

void AbandonPick(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Takes back the mark that `BtlSkillUseInit` sets on the acting battler.
  if (!app.isActEndTefudaDelete) app.btl_chr_flg[ActingBattler(game)] &= ~chr_flg::kActionFixed;
  app.cardKoukaMagicFlg = false;
  app.not_ret_btn_flg = false;
  app.tefuda_select_cnt = 0;
  app.tefuda_select_cnt_max = 0;
  app.btl_pha = app.next_btl_pha;
}

}  // namespace cathedrion
