/*
 * Provides the small steps from which card effects are built: listing battlers, rolling chances,
 * paying gold, queueing damage and moving cards between hand, deck and graveyard. The functions
 * read and write gameLibWork and pass the work on to the battle's request functions. Battlers
 * share one index range with the party side first, and a negative card number marks an empty hand
 * slot. Several only leave a request for a later step, as CastNext does with doubleMagicFlg and
 * DrawForCard with btl_pha.
 */
#include "battle/skills/outcomes.h"

#include <string_view>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/outcome/revival.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/parameters.h"
#include "battle/hud/messages.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/effect_kinds.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "economy/currencies.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "effects/requests.h"
#include "menus/items/descriptions.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/random.h"
#include "shell/text_util.h"

namespace cathedrion {

// For a number that is no card, gives a row with one hit and no effects, so callers can read
// fields without a test of their own. The blank row is static, which keeps the returned reference
// valid.
const GDAT::CardRow& RowOrBlank(int card) {
  static constexpr GDAT::CardRow kBlank = {
      .hits = 1, .effect_a = effect::kNone, .effect_b = effect::kNone, .param2 = -1};
  return IsCard(card) ? RowOf(card) : kBlank;
}

const GDAT::CardRow& RowInUse(const gameSystem& game) {
  return RowOrBlank(game.gameLibWork.selectSkillIdx);
}

bool IsMember(const gameSystem& game, int battler) { return battler < PartyCount(game); }

std::vector<int> LivingMembers(gameSystem& game) {
  auto& app = game.gameLibWork;
  std::vector<int> members;
  for (int member = 0; member < PartyCount(game); ++member) {
    if (app.btl_chr_hp_write[member] > 0) members.push_back(member);
  }
  return members;
}

// Runs to btl_ply_max where LivingMembers stops at PartyCount, so it also takes in party-side
// battlers beyond the members.
std::vector<int> LivingPartySide(gameSystem& game) {
  auto& app = game.gameLibWork;
  std::vector<int> allies;
  for (int ally = 0; ally < app.btl_ply_max; ++ally) {
    if (app.btl_chr_hp_write[ally] > 0) allies.push_back(ally);
  }
  return allies;
}

// Enemies follow the party side in the index range: with btl_ply_max 4 and btl_chr_max 7 they are
// 4, 5 and 6. The caller chooses which hit point table decides who is standing.
std::vector<int> EnemiesWith(gameSystem& game, const PerBattler<int32_t>& hit_points) {
  auto& app = game.gameLibWork;
  std::vector<int> enemies;
  for (int enemy = app.btl_ply_max; enemy < app.btl_chr_max; ++enemy) {
    if (hit_points[enemy] > 0) enemies.push_back(enemy);
  }
  return enemies;
}

std::vector<int> ShownEnemies(gameSystem& game) {
  auto& app = game.gameLibWork;
  return EnemiesWith(game, app.btl_chr_hp_write);
}

int RandomEnemy(gameSystem& game) {
  return BtlRandomTargetGet(game, battle_side::kEnemies, retarget::kRandom);
}

int PartyLevelOf(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The stored level counts from 0.
  return app.scr_hensu[var::kPartyLevel] + 1;
}

int PartyGold(gameSystem& game) {
  auto& app = game.gameLibWork;
  return sint_get(app.scr_hensu, var::kGold);
}

// The skill figure holds the latest payment and the turn figure the sum: paying 100 and then 50
// leaves 50 and adds 150.
void PayGold(gameSystem& game, int gold) {
  auto& app = game.gameLibWork;
  hen_gold_add(game, -gold);
  app.skill_use_gold_num = gold;
  app.turn_use_gold_num += gold;
}

void ShowSecondMessage(gameSystem& game, std::u16string_view text) {
  BtlMessageReq2(game, text, kMessageFrames, false);
}

// The draw falls in 0 to 99, so 30 succeeds on 0 to 29, 0 never succeeds and 100 always does.
bool RollPercent(gameSystem& game, int percent) { return srnd(game) % 100 < percent; }

void GiveMana(gameSystem& game, int battler, int mana) { BtlManaAdd(game, battler, mana, false); }

// Only the party side has an entry in btl_ply_mana, so an enemy reads as 0 without touching the
// array.
int ManaOf(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  return IsEnemy(game, battler) ? 0 : app.btl_ply_mana[battler];
}

// The amount goes on with its sign, so callers that lower a parameter must pass it negative.
void Afflict(gameSystem& game, int battler, int kind, int amount, int wait) {
  BtlBadStatusSet(game, battler, kind, amount, 0, wait, 0);
}

int CounterOf(gameSystem& game, int battler, int counter) {
  auto& app = game.gameLibWork;
  return app.btl_stat_chk_max_cnt[battler][counter];
}

void SetCounter(gameSystem& game, int battler, int counter, int value) {
  BtlStatusCounterSet(game, battler, counter, value, value);
}

// Starts from the btl_stat_chk_max_cnt value, and SetCounter then passes the sum for both of its
// values.
void AddToCounter(gameSystem& game, int battler, int counter, int amount) {
  SetCounter(game, battler, counter, CounterOf(game, battler, counter) + amount);
}

void RefreshPlan(gameSystem& game, int battler) {
  if (IsEnemy(game, battler)) BtlEmyKeepActionDamageReset(game, battler);
}

// False means nothing moved: either btl_sokubaku_cnt forbids it or fewer than two on the party
// side are alive to trade places.
bool TryChangeRows(gameSystem& game, int rotation) {
  auto& app = game.gameLibWork;
  if (app.btl_sokubaku_cnt != 0 || BtlLivingCountGet(game, living::kPartySide) < 2) return false;
  BtlChrChange(game, 0, rotation, false, false, false);
  return true;
}

void ShieldFrontMember(gameSystem& game, int shield) {
  const int front = BattlerInRow(game, battle_row::kFront);
  if (front != kNoBattler) BtlShieldAdd(game, front, shield);
}

void GiveFriendship(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  BtlChrFlgSet3(game, battler, chr_flg3::kFriendship);
  // The flag is paired with a counter that sets how long it lasts, so both must be set together.
  SetCounter(game, battler, status_counter::kFriendship, kThroughNextTurn);
  app.use_friend_ship_num = app.turn_use_card_num;
}

int AreaOfAttackTarget(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int target = app.Attack_Target;
  // Attack_Target may lie outside the battlers, so it is checked before it indexes the areas;
  // otherwise btl_cash_area_idx stands in.
  return target >= 0 && target < kMaxBattlers ? app.btl_chr_area[target] : app.btl_cash_area_idx;
}

void FlashLastRelic(gameSystem& game) {
  auto& app = game.gameLibWork;
  BtlHihouKoukaHatudouEfectPlay(game, app.checkedBeforeHihouID);
}

int64_t QueueAmount(gameSystem& game, int battler, int64_t amount, int kind, int wait) {
  return BtlDamageReqCtrl(game, battler, amount, kind, kDamageNumberFrames, wait, false, 0);
}

// Takes damage as a positive number and negates it for the queue. The effect starts at wait and
// the number follows lag later: 10 and 6 give 10 and 16.
void QueueHit(gameSystem& game, int battler, int64_t damage, int kind, int wait, int lag) {
  QueueAmount(game, battler, -damage, kind, wait + lag);
  DamageEfeReq(game, battler, wait, static_cast<int>(damage));
}

// The damage is adjusted first and the shield then absorbs from the result. What remains is
// queued, even when it is 0, and returned, which lets DealComboDamage withhold the combo from a
// fully absorbed hit.
int64_t DealEffectDamage(gameSystem& game, int battler, int64_t damage, int wait, int lag,
                         int kind) {
  const int64_t dealt =
      AbsorbByShield(game, battler, BtlIsNotSkillDamageGet(game, battler, damage));
  QueueHit(game, battler, dealt, kind, wait, lag);
  return dealt;
}

void DealComboDamage(gameSystem& game, int battler, int64_t damage, int wait) {
  if (DealEffectDamage(game, battler, damage, wait) != 0) BtlComboNumAdd(game, battler);
}

// The caller owns the flag: the first call plays with sound and sets it, and later calls stay
// silent until it is cleared.
void PlaySoundingOnce(gameSystem& game, int effect_no, int battler, int wait, bool& sounded) {
  PlayEffectOn(game, effect_no, battler, wait, !sounded);
  sounded = true;
}

void ShowHastening(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  PlaySoundingOnce(game, fx::kHaste, battler, 0, app.kasokuEfeReqFlg);
}

void PlayScreenEffect(gameSystem& game, int effect_no, int x, int y) {
  constexpr int kDepth = 2000;
  // The counter moves on only when the request was accepted.
  if (draw_2d_req(game, effect_no, game.screen_ofx + x, game.screen_ofy + y, kDepth, 0, true, 0, 0,
                  0, 0))
    ++game.req_efe_idx2;
}

void DrawForCard(gameSystem& game, int count, int position) {
  auto& app = game.gameLibWork;
  BtlDrawCardReq(game, count, position, BattleStep::kAfterAction, -1, app.selectSkillIdx, -1);
  // Replaces the kAfterAction step that BtlSkillKoukaSet sets before the effects, so the draw
  // comes next.
  app.btl_pha = BattleStep::kCardDraw;
}

// Leaves a request and casts nothing itself. There is room for one, so a second call replaces the
// first.
void CastNext(gameSystem& game, int card, int area) {
  auto& app = game.gameLibWork;
  app.doubleMagicFlg = true;
  app.doubleMagicIdx = card;
  app.doubleMagicTargetIdx = area;
}

// The slot must hold a card, as its number is used unchecked. The slot is recorded too, since the
// card number alone does not tell which copy in the hand is meant.
void CastHandCardNext(gameSystem& game, int slot, int area) {
  auto& app = game.gameLibWork;
  CastNext(game, app.btl_ply_tefuda_card[slot], area);
  app.doubleMagicTefudaIdx = slot;
  BtlChrFlgSet3(game, ActingBattler(game), chr_flg3::kDoubleCastPending);
}

void QueueFreeUse(gameSystem& game, int slot) {
  auto& app = game.gameLibWork;
  // Takes the result of queueing, so a refused use does not leave the zero-cost flag raised.
  app.IsCostZeroUse = QueueAutomaticUse(game, slot);
  if (app.IsCostZeroUse) app.not_ret_btn_flg = true;
}

void QueueRandomFreeUse(gameSystem& game, int battler, int least_cost, int most_cost) {
  auto& app = game.gameLibWork;
  BtlKeepUseCardAllReturn(game, false);
  // Raised before the loop so that it is already in force when IsBtlSkillUseOK judges each card;
  // it is lowered again if none qualifies.
  app.IsCostZeroUse = true;
  std::vector<int> slots;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    const int card = app.btl_ply_tefuda_card[slot];
    if (card < 0) continue;
    const int cost = GetBtlCardCost(game, battler, card, slot, 0);
    // Both ends of the cost range are included.
    if (cost < least_cost || cost > most_cost) continue;
    if (IsBtlSkillUseOK(game, battler, card, UseCheck::kFull, slot, app.btl_cash_area_idx, false)) {
      slots.push_back(slot);
    }
  }
  if (slots.empty()) {
    app.IsCostZeroUse = false;
    ShowMessage(game, u"発動できるカードがありませんでした");
    return;
  }
  // The list is known not to be empty here, so the remainder is never taken by zero.
  QueueFreeUse(game, slots[srnd(game) % slots.size()]);
}

void ShowCardLimit(gameSystem& game) {
  ShowMessage(game, u"所持枚数の上限を超えるため、カードが追加されませんでした");
}

void AddNewCardToDeck(gameSystem& game, int card, bool by_card) {
  BtlCardDeckAdd(game, card, DeckPlace::kNewAtRandom, 0, 0, false, kNoSlot, by_card, kNoCard,
                 false);
}

// Room is tested before each card, so asking for 3 with room for 2 adds 2 and returns 2.
int AddNewCardsToDeck(gameSystem& game, int card, int count, bool by_card) {
  int added = 0;
  for (; added < count && HasRoomForCard(game); ++added) AddNewCardToDeck(game, card, by_card);
  return added;
}

// Stops early when the card limit is reached or the hand has no empty slot, and the message names
// the number really added. Each further card is delayed by another kCardStagger.
void AddCardsToHand(gameSystem& game, int card, int level, int count, bool make_free) {
  BtlKeepUseCardAllReturn(game, false);
  int added = 0;
  for (; added < count && IsCard(card) && HasRoomForCard(game); ++added) {
    const int slot = GetNoneTefudaIdx(game);
    if (slot == kNoSlot) break;
    DesignationCardTefudaAdd(game, card, slot, level, 0, added * kCardStagger);
    if (!make_free) continue;
    BtlTefudaCardFlgSet(game, slot, card_flg::kFreeUntilUsed);
    // Taking off the full cost in the card's row brings a newly added card down to 0.
    BtlTefudaCardCostChange(game, slot, -RowOf(card).cost, 0, true);
  }
  if (added == 0) return ShowCardLimit(game);
  ShowMessage(game, StringUtils::Format(u"{0}を{1}枚手札に加えた", GetSkillName(card), added));
}

bool AddCopyToGraveyard(gameSystem& game, const PileCard& copy) {
  auto& app = game.gameLibWork;
  if (!Graveyard(game).Append(copy)) return false;
  app.add_card_mode = added_to::kGraveyard;
  // Append has already put the copy at the end, so its position is one less than the count. On a
  // failed Append these fields stay as they were.
  app.keep_bochi_add_card_idx = app.btl_ply_bochi_num - 1;
  return true;
}

// Both the free slot and the position are checked before anything moves, so kNoSlot means the
// graveyard is unchanged.
int RecoverFromGraveyard(gameSystem& game, int position, int wait) {
  const int slot = GetNoneTefudaIdx(game);
  if (slot == kNoSlot || position < 0 || position >= Graveyard(game).size()) return kNoSlot;
  BtlBochiCardAddTefuda(game, position, slot, wait);
  return slot;
}

// An empty deck gives -1, which callers must test for; the check also prevents a remainder by
// zero.
int RandomDeckPosition(gameSystem& game) {
  return Deck(game).empty() ? -1 : srnd(game) % Deck(game).size();
}

void MakeHandCardFree(gameSystem& game, int battler, int slot) {
  auto& app = game.gameLibWork;
  const int card = app.btl_ply_tefuda_card[slot];
  if (!IsCard(card) || IsNotCostChangeCard(card)) return;
  // Uses the present cost, not the one in the row: a card of cost 3 already lowered to 2 needs a
  // change of -2. It is read before the free flag is set.
  BtlTefudaCardCostChange(game, slot, -GetBtlCardCost(game, battler, card, slot, 0), 0, true);
  BtlTefudaCardFlgSet(game, slot, card_flg::kFree);
}

void AddLastingPower(gameSystem& game, int slot, int power) {
  BtlTefudaCardPowerChange(game, slot, power, 0);
  BtlTefudaCardFlgSet(game, slot, card_flg::kLastingPower);
}

void DiscardSlot(gameSystem& game, int slot) { BtlDeleteCard(game, slot, true, false); }

bool HoldsCard(gameSystem& game, int slot) {
  auto& app = game.gameLibWork;
  // The range is tested before the array is read, so a slot such as -1 simply gives false.
  return slot >= 0 && slot < kHandSlots && app.btl_ply_tefuda_card[slot] >= 0;
}

}  // namespace cathedrion
