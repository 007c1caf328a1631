/*
 * Starts uses that do not come from the player's queue: an extra action with a hand card, one with
 * a card cast from the graveyard, and the actions of cards that reached the graveyard. What the
 * action must know of its card, such as level and power, goes into the keep fields of
 * `game.gameLibWork`, before a hand card or a graveyard cast is moved from its place. Triggers
 * wait in three parallel columns, filled by AddGraveyardTrigger and taken from the front by
 * BtlBochiHatudouCardRequest.
 */
#include "battle/cards/use/graveyard_triggers.h"

#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/piles.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/use/card_choice.h"
#include "battle/cards/use/targeting.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/skills/action/sequence.h"
#include "economy/secret_room.h"
#include "labyrinth/rewards/gain_requests.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

void EndDoubleCastWait(gameSystem& game) {
  game.gameLibWork.btl_chr_flg3[ActingBattler(game)] &= ~chr_flg3::kDoubleCastPending;
}

// An extra action whose card has gone gives the command back to the member. Were it left fixed,
// the command step would ask for the missing card on every frame, or cast a stale one for free.
void GiveCommandBack(gameSystem& game) {
  game.gameLibWork.btl_chr_flg[ActingBattler(game)] &= ~chr_flg::kActionFixed;
  EndDoubleCastWait(game);
}

// Entry n of the three columns describes one trigger, so they have to shift together. With two
// waiting, the second moves to entry 0 and the count falls to 1.
void DropFirstTrigger(GameLib& app) {
  for (auto* column : {&app.btl_bochi_hatudou_card, &app.btl_bochi_hatudou_card_lv,
                       &app.btl_bochi_hatudou_card_power}) {
    std::shift_left(column->begin(), column->end(), 1);
  }
  // The shift leaves the old value in the last entry, which would repeat a trigger if the table
  // had been full. Clearing the id is enough, as kNoCard there marks an entry as empty.
  app.btl_bochi_hatudou_card.back() = kNoCard;
  --app.btl_bochi_hatudou_idx;
}

void RecordGraveyardCast(gameSystem& game, int card) {
  auto& app = game.gameLibWork;
  const int position = app.doubleMagicBochiIdx;
  // A copy, so the level and the power delta kept for this cast replace those of the pile's entry
  // without changing the pile.
  PileCard cast = Graveyard(game)[position];
  cast.level = app.doubleMagicKeepLv;
  cast.power_delta = app.doubleMagicKeepPower;
  RecordUse(game, cast, 0);
  // A base cost of 3 with a delta of -1 is kept as 2. This must be set before the power, which
  // takes it as an input, and after RecordUse, so that both values here stand.
  app.keep_cost = BaseCost(card, cast.level) + cast.cost_delta;
  app.keep_power =
      BasePower(card, cast.level) + GetHimituValue(game, boost::kAttackPower) +
      GetBochiCardPowerChangeKouka(game, position, card, app.keep_cost, cast.level, false) +
      app.btl_chr_add_str[ActingBattler(game)];
}

}  // namespace

void BtlDoubleMagicCardRequest(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int slot = app.doubleMagicTefudaIdx;
  const PileCard card = Hand(game)[slot];
  if (!IsCard(card.id)) return GiveCommandBack(game);
  AimAtLivingEnemy(game, app.doubleMagicTargetIdx);
  // The record and the power both read the hand slot, so they come before BtlDeleteCard and
  // BtlTefudaMoveOver empty and refill it.
  RecordUse(game, card, app.power_replace_tbl[slot]);
  app.keep_power = GetBtlCardPower(game, GetCharaID(game, ActingBattler(game)), card.id, card.level,
                                   slot, app.Attack_Target);
  ++app.turn_use_card_num;

  BtlDeleteCard(game, slot, false, true);
  BtlTefudaMoveOver(game);
  BtlTefudaIdxReset(game);
  BtlUseCardSelectKouka(game, card.id);
  EndDoubleCastWait(game);
  HandOverUse(game, card.id);
}

void AddGraveyardTrigger(gameSystem& game, int card, int level, int power) {
  auto& app = game.gameLibWork;
  // A count below zero is treated as an empty table, so the entry can't fall before its start.
  const int entry = std::max(app.btl_bochi_hatudou_idx, 0);
  // With kMaxGraveyardTriggers at 5, a sixth trigger is dropped.
  if (entry >= kMaxGraveyardTriggers) return;
  app.btl_bochi_hatudou_card[entry] = static_cast<int16_t>(card);
  app.btl_bochi_hatudou_card_lv[entry] = static_cast<int16_t>(level);
  app.btl_bochi_hatudou_card_power[entry] = static_cast<int16_t>(power);
  app.btl_bochi_hatudou_idx = entry + 1;
}

void BtlBochiHatudouCardRequest(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The id in the first entry tells whether a trigger waits; the count is not consulted.
  if (app.btl_bochi_hatudou_card[0] == kNoCard) return;
  AimAtLivingEnemy(game, app.btl_cash_area_idx);
  app.tefudaLvKeep = app.btl_bochi_hatudou_card_lv[0];
  app.keep_power = app.btl_bochi_hatudou_card_power[0];
  DropFirstTrigger(app);
  // The command step would take the next trigger before it started this one's action.
  if (app.btl_bochi_hatudou_idx > 0) BtlSkillActionDataSet(game);
}

void BtlBochiRandomCardRequest(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int card = app.btl_chr_skill[ActingBattler(game)];
  if (card == kNoCard) {
    app.cardKoukaMagicFlg = false;
    return GiveCommandBack(game);
  }
  AimAtLivingEnemy(game, app.doubleMagicTargetIdx);
  // Recorded while `doubleMagicBochiIdx` still points at the card, which is exiled or moved to the
  // bottom further down. The level and power set here are also what BochiCardHatudou shows.
  RecordGraveyardCast(game, card);
  BochiCardHatudou(game, card, app.tefudaLvKeep, app.keep_power, app.keep_cost,
                   ListedHits(game, card, 0, app.tefudaLvKeep, true), 0);
  BtlTefudaIdxReset(game);
  BtlSelectSkillPhaChk(game, card, false);
  BtlUseCardSelectKouka(game, card);
  if (app.doubleMagicBochiJyogai) {
    BtlBochiCardJyogai(game, app.doubleMagicBochiIdx);
  } else {
    BtlSkillUseBochiAttackCardMoveBottom(game, app.doubleMagicBochiIdx);
  }
  EndDoubleCastWait(game);

  // A pick from the hand has opened, and its last card resumes the use, so handing it over now
  // would start the action too early. `cardKoukaMagicFlg` stays set meanwhile.
  if (app.btl_pha == BattleStep::kDiscardChoice || app.btl_pha == BattleStep::kCardChoice) return;
  app.cardKoukaMagicFlg = false;
  // kEffectWait means that BtlSelectSkillPhaChk has put the deck list next, so the action has to
  // wait for that pick.
  if (app.btl_pha != BattleStep::kEffectWait) HandOverUse(game, card);
}

void BochiCardHatudou(gameSystem& game, int card, int level, int power, int cost, int hits,
                      int wait) {
  const Pos2Int at = ShownCardPosition();
  CardDrawReq(game, CardData{card, level, cost, power, hits}, at.x, at.y, wait, at.x, at.y, 0, 0,
              false, false);
  // The deck list waits for this vanish; one that a full 2D queue refused would hold it for ever.
  if (ShowCardVanishing(game, at, true)) ++game.req_efe_idx;
}

void BtlBochiCardJyogai(gameSystem& game, int position) {
  const PileCard card = Graveyard(game).Remove(position);
  // A position that yields no card adds nothing to the exile pile or to the turn's count.
  if (card.id == kNoCard) return;
  ExilePile(game).Append(card);
  ++game.gameLibWork.turn_jyogai_card_num;
}

}  // namespace cathedrion
