/*
 * Keeps the cards that the player or the game has played until the command step takes them, then
 * turns the head of the queue into the acting battler's command. Taking a use checks it again,
 * records and pays for it, removes the card from the hand and queue, and runs its selection
 * effect. If that opens a pick, the hand-over waits; otherwise the card becomes a command with a
 * target. The rest serves cards cast out of turn and the marks for expected revivals.
 */
#include "battle/cards/use/use_queue.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/moves.h"
#include "battle/cards/piles/piles.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/card_choice.h"
#include "battle/cards/use/hand_input.h"
#include "battle/cards/use/targeting.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/action_order.h"
#include "battle/hud/hand.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/outcomes.h"
#include "data/battle_tables.h"
#include "economy/achievements.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kFirstDivineBeast = 344;
constexpr int kLastDivineBeast = 349;

// A slot that is already queued is refused, so one card cannot be waiting twice.
bool CanQueue(gameSystem& game, int slot) {
  return slot != kNoSlot && IsCard(Hand(game).ids[slot]) && !IsBtlRequestedIndex(game, slot);
}

// The card's id is stored along with its slot, so that the use can be recognized as outdated if
// the slot holds something else later. Callers test `CanQueue` first.
void Enqueue(gameSystem& game, int slot, int area, Pos2Int shown_at, int selection_slot) {
  auto& app = game.gameLibWork;
  app.btl_keep_card_data[app.btl_keep_use_card_idx++] = {
      app.btl_ply_tefuda_card[slot],        static_cast<int16_t>(slot),
      static_cast<int16_t>(shown_at.x),     static_cast<int16_t>(shown_at.y),
      static_cast<int16_t>(selection_slot), static_cast<int16_t>(area)};
}

// Must run while the card is still in its slot: level, power, cost and flags are all read from
// there.
void PayForUse(gameSystem& game, int slot) {
  auto& app = game.gameLibWork;
  const PileCard card = Hand(game)[slot];
  // Comes before the payment so that `keep_mana` holds the mana from before the cost was taken.
  RecordUse(game, card, app.power_replace_tbl[slot]);
  app.keep_tefuda_ei_power_flg = card.flags & card_flg::kLastingPower;
  app.keep_power = HandCardPower(game, slot);
  ++app.turn_use_card_num;
  app.keep_cost = HandCardCost(game, slot);
  // A free use is spent here, but `keep_cost` keeps the real cost: a card of cost 3 records 3 and
  // pays 0.
  const int paid = std::exchange(app.IsCostZeroUse, false) ? 0 : app.keep_cost;
  BtlManaAdd(game, ActingBattler(game), -paid, true);
}

// The cards among the commands that were kept for an action out of turn.
std::vector<int> KeptCards(gameSystem& game) {
  const auto& app = game.gameLibWork;
  std::vector<int> cards;
  for (const auto& kept : std::span(app.main_koudou_data).first(app.actOverPlayIdxKeep)) {
    if (kept[kept_command::kCommand] < battle_command::kChange)
      cards.push_back(kept[kept_command::kSkill]);
  }
  return cards;
}

}  // namespace

int CardInUse(const gameSystem& game) { return game.gameLibWork.started_use.card; }

// True means that the card was queued, not that it can be used. An unusable one is queued all the
// same and is sent back when its turn comes.
bool BtlUseCardRequest(gameSystem& game, int area, bool stay_at_touch) {
  const auto& app = game.gameLibWork;
  const int slot = app.tefudaIdx;
  if (!CanQueue(game, slot)) return false;
  if (IsCardKeyMode(game) && !app.isTargetSelectionMode) snd_req_sub(game, sound::kDecide);

  if (stay_at_touch) {
    Enqueue(game, slot, area, PlayedCardPosition(game), -1);
  } else {
    // -1 marks a use that holds no entry of this table; this one records its entry so that the
    // next card can be shown elsewhere.
    const TablePoint point = GDAT::btlSelectionPosTbl[app.selectionCardPosIdx];
    Enqueue(game, slot, area, {point.x, point.y}, app.selectionCardPosIdx);
  }
  if (IsBtlSkillUseOK(game, ActingBattler(game), app.btl_ply_tefuda_card[slot], UseCheck::kFull,
                      slot, area, false)) {
    BtlTefudaIdxReset(game);
  }
  return true;
}

bool QueueAutomaticUse(gameSystem& game, int slot) {
  if (!CanQueue(game, slot)) return false;
  Enqueue(game, slot, game.gameLibWork.btl_cash_area_idx,
          GetTefudaCardDrawPos(game, slot, 0, false, false), -1);
  return true;
}

// Takes one use per call. The row is copied first because the queue moves up before the card's
// effect is finished.
void BtlKeepUseCardCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  QueuedUse use = app.btl_keep_card_data[0];
  use.card = std::max<int16_t>(use.card, 0);
  // Set first because `AimAtLivingEnemy` overwrites it only if the area has no enemy.
  app.area_check = static_cast<int8_t>(use.area);
  AimAtLivingEnemy(game, use.area);
  const bool still_there =
      app.btl_keep_use_card_idx > 0 && app.btl_ply_tefuda_card[use.slot] == use.card;
  if (!still_there || !IsBtlSkillUseOK(game, ActingBattler(game), use.card, UseCheck::kFull,
                                       use.slot, app.area_check, false)) {
    // One failed use sends back the whole queue, not just its head.
    BtlKeepUseCardAllReturn(game, true);
    app.btl_pha = BattleStep::kCommand;
    return;
  }

  // From here on `CardInUse` answers with this card, even after it has left both hand and queue.
  app.started_use = use;
  // Payment reads the slot, so it has to come before the card is deleted and the hand closes up.
  PayForUse(game, use.slot);
  BtlDeleteCard(game, use.slot, false, true);
  BtlTefudaMoveOver(game);
  RefreshHandTables(game);
  // The row goes even while the player chooses an enemy for another card: left at the head, it
  // would be taken by the next command step as a new use of a card that has left the hand.
  BtlKeepUseCardTblMoveOver(game);
  BtlUseCardSelectKouka(game, use.card);
  PanelMissionCounterSet(game, mission::kCardsUsedInTurn, ++app.oneTurnUseCardValue);
  HandOverUse(game, use.card);
}

// Does not store `area` itself: when an enemy is there, the target comes from the `area_check`
// that the caller has set.
void AimAtLivingEnemy(gameSystem& game, int area) {
  auto& app = game.gameLibWork;
  if (BtlEmyAreaIdxGet(game, area) < 0) {
    app.area_check = static_cast<int8_t>(app.btl_chr_area[RandomEnemy(game)]);
  }
  app.Attack_Target = BtlAreaChrGet(game, app.area_check);
}

// Taken before the card leaves the hand, so the hand's count and total cost are those from before
// the removal.
void RecordUse(gameSystem& game, const PileCard& card, int replacement) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  app.keep_tefuda_num = GetTefudaNum(game);
  app.keep_tefuda_total_cost = GetTefudaCostTotal(game, actor);
  app.keep_tefuda_dam_zero_flg = card.flags & card_flg::kNoDamage;
  app.keep_pow_sub_num = card.power_delta;
  app.keep_mana = app.btl_ply_mana[actor];
  app.tefudaLvKeep = card.level;
  app.tefudaReplaceKeep = replacement;
}

void HandOverUse(gameSystem& game, int card) {
  // An open pick has to be answered first; the command is not built until then.
  if (SkillPhaseChk(game)) return;
  BtlSkillUseInit(game, card);
  game.gameLibWork.not_ret_btn_flg = false;
}

void BtlKeepUseCardAllReturn(gameSystem& game, bool with_message) {
  auto& app = game.gameLibWork;
  // The count is cleared at once, but the rows themselves stay readable for the loop below.
  const int queued = std::exchange(app.btl_keep_use_card_idx, 0);
  for (const QueuedUse& use : std::span(app.btl_keep_card_data).first(queued)) {
    BtlCardDragBack(game, use.slot, use.x, use.y, false);
  }
  if (with_message) {
    ShowMessage(game, queued == 1 ? u"このカードは現在使用できません。"
                                  : u"使用できないカードがありました。");
  }
}

// Builds the acting battler's command from a card. Support cards are aimed at an ally, except
// those that reach everybody or everybody else; all others use the enemy area. The target step set
// on the way lasts only if the player is still choosing an enemy.
void BtlSkillUseInit(gameSystem& game, int card) {
  auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  // This and `btl_com_dat` must be set before `BtlFastTargetSet` is called, which reads both to
  // find the card's target kind.
  app.selectSkillIdx = card;
  app.btl_chr_flg[actor] |= chr_flg::kActionFixed;
  app.btl_chr_skill[actor] = static_cast<int16_t>(card);
  app.btl_com_dat = command_kind::kCard;
  app.selUse = 0;
  app.btlTagRange = -1;
  app.not_flip_cnt = 1;

  const int target = skillTargetGet(game, card, actor);
  const bool aims_at_ally = IsSupportTypeSkill(card) && target != card_target::kEverybody &&
                            target != card_target::kEverybodyElse;
  app.btl_pha = aims_at_ally ? BattleStep::kAllyTarget : BattleStep::kEnemyTarget;
  if (aims_at_ally) {
    BtlFastTargetSet(game, battle_side::kParty);
    TargetAreaEfectRset(game, battle_side::kParty);
  }
  // The command is not stored yet in this case, and the battle stays in the target step.
  if (app.isTargetSelectionMode) {
    app.tap_key_select = true;
    return;
  }
  const int area = aims_at_ally ? app.area_check : app.btl_cash_area_idx;
  BtlChrCommandKeep(game, actor, app.selBtl, card, area);
  app.btl_chr_skill_tag[actor] = static_cast<int8_t>(area);
  app.btl_pha = BattleStep::kCommand;
}

// Only the two card kinds of command look up a target kind; any other command is treated as aimed
// at one battler.
void BtlFastTargetSet(gameSystem& game, int side) {
  const auto& app = game.gameLibWork;
  const bool is_card =
      app.btl_com_dat == command_kind::kCard || app.btl_com_dat == command_kind::kSecondCardForm;
  BtlFastTargetSet(
      game, side,
      is_card ? skillTargetGet(game, app.selectSkillIdx, ActingBattler(game)) : card_target::kOne);
}

bool IsShoukanChk(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // Looks behind the party for living dolls that are not enemies.
  for (int battler = PartyCount(game); battler < app.btl_chr_max; ++battler) {
    if (!IsEnemy(game, battler) && IsDoll(game, battler) && app.btl_chr_hp[battler] > 0)
      return true;
  }
  return false;
}

bool IsBtlActOverSkillFlg(int effect_kind, int card) { return HasEffect(card, effect_kind); }

int GetBtlActOverSkillOtherData(gameSystem& game, int effect_kind, int card) {
  // Once `isActOverEnd` is set, the kept cards are searched in order and `card` is ignored. The
  // first with the effect supplies its `param1`, and 0 means that none has it.
  for (const int candidate : game.gameLibWork.isActOverEnd ? KeptCards(game) : std::vector{card}) {
    if (HasEffect(candidate, effect_kind)) return RowOf(candidate).param1;
  }
  return 0;
}

bool IsBtlActOverSkillTypeSinjyuu(gameSystem& game) {
  return game.gameLibWork.isActOverEnd && std::ranges::any_of(KeptCards(game), [](int card) {
           // Both ends count: 344 and 349 match, 343 and 350 do not.
           return card >= kFirstDivineBeast && card <= kLastDivineBeast;
         });
}

void BtlActOverRevivalTargetMark(gameSystem& game, int card, int area) {
  auto& app = game.gameLibWork;
  app.btl_com_dat = command_kind::kCard;
  // The command kind has already been set by then, so it changes for cards that revive nobody too.
  if (RowOf(card).effect_a != effect::kRevive) return;
  BtlTargetReset(game);
  BtlTargetSetRange(game, area, RowOf(card).target, false);
  // Only the filled part of the table is read, and empty places within it are skipped.
  for (const int battler : std::span(app.btl_tag_set_tbl).first(app.tag_set_idx_max)) {
    if (battler != kNoBattler) app.btl_chr_flg3[battler] |= chr_flg3::kRevivalExpected;
  }
}

void BtlRevivalTargetMarkDelete(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int battler = 0; battler < app.btl_ply_max; ++battler)
    app.btl_chr_flg3[battler] &= ~chr_flg3::kRevivalExpected;
}

}  // namespace cathedrion
