/*
 * Turns card tables and the state of the run or battle into numbers that BestOf can compare; no
 * touch is made here. CardWorth rates a card from its table row alone and serves decks, piles and
 * offers. PlayWorth rates a card in the hand for this moment, adding shield to attack, healing or
 * preparation and dividing by the mana it costs. The enemies' planned damage runs through most
 * battle choices: the target, the value of a kill, the use of a shield and the change of rows.
 */
#include "playtest/bot/judgement.h"

#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/hud/command_panel.h"
#include "battle/skills/effect_kinds.h"
#include "labyrinth/floor/squares.h"
#include "labyrinth/run/run_values.h"
#include "playtest/bot/touches.h"
#include "shell/game_system.h"
#include "shell/party/parameters.h"

namespace playtest {
namespace {

using namespace cathedrion;

constexpr double kPlainCardWorth = 8;  // a starting attack, for one point of mana

// The first kind found decides; amounts of several shield effects on one card are not added up.
int ShieldOf(int card) {
  for (const int kind :
       {effect::kShield, effect::kSelfShield, effect::kPartyShield, effect::kShieldInFront}) {
    if (HasEffect(card, kind)) return EffectAmount(card, kind);
  }
  return 0;
}

int PlannedDamage(const gameSystem& game, int enemy) {
  const auto& plan = game.gameLibWork.btl_emy_act_keep[EnemyOf(game, enemy)];
  // A negative damage counts as 0 and a hit count below 1 as one hit, so a plan of 6 damage and 0
  // hits gives 6.
  return std::max(plan[enemy_plan::kDamage], 0) * std::max(plan[enemy_plan::kHits], 1);
}

// Hit points and shield together.
int Stamina(const gameSystem& game, int battler) {
  return game.gameLibWork.btl_chr_hp[battler] + game.gameLibWork.btl_chr_shield[battler];
}

// The foremost living member behind `row`, or -1.
int MemberBehind(gameSystem& game, int row) {
  return BestOf(PartyCount(game), [&](int member) {
    // Rows are negated so that the lowest number wins: behind row 0, row 1 gives -1 and beats row
    // 2 with -2.
    const int own_row = game.gameLibWork.btl_chr_pos[member];
    return HasHp(game, member) && own_row > row ? -own_row : kNever;
  });
}

double AttackWorth(gameSystem& game, int slot, int enemy) {
  const PileCard card = Hand(game)[slot];
  const int hits = std::max(HandHits(game, card.id, ActingBattler(game), card.level, slot), 1);
  const int damage = HandCardPower(game, slot) * hits;
  // Starting at 1 keeps every attack above 0, so BestSlot never holds one back as worthless.
  double worth = 1;
  for (const int target : EnemyBattlers(game)) {
    const bool is_hit = target == enemy || RowOf(card.id).target == card_target::kSide;
    if (!is_hit || !HasHp(game, target)) continue;
    // Damage beyond what the target has left counts for nothing, while a kill also earns the
    // attack it prevents. For 12 damage on a stamina of 10 with 6 planned, the worth is 1 + 10 + 8
    // + 6 = 25.
    worth += std::min(damage, Stamina(game, target));
    if (damage >= Stamina(game, target)) worth += kPlainCardWorth + PlannedDamage(game, target);
  }
  return worth;
}

double HealWorth(gameSystem& game, int slot) {
  const auto& app = game.gameLibWork;
  const int target = RowOf(Hand(game).ids[slot]).target;
  const int patient = target == card_target::kFront ? FrontMember(game) : ActingBattler(game);
  double worth = 0;
  for (const int member : PartyBattlers(game)) {
    if (!HasHp(game, member) || (member != patient && target != card_target::kSide)) continue;
    const int lost = app.btl_chr_hp_max[member] - app.btl_chr_hp[member];
    // Healing counts for more the more is missing: at 30 of 60 the urgency is 2, so a power of 10
    // is worth 20. A member at full health adds 0.
    const double urgency = 1 + 2.0 * lost / app.btl_chr_hp_max[member];
    worth += urgency * std::min(lost, std::max(HandCardPower(game, slot), 1));
  }
  return worth;
}

double ShieldWorth(gameSystem& game, int card) {
  constexpr double kHitPointWorth = 1.5;
  const int target = RowOf(card).target;
  // An attack card's target is on the enemies' side and says nothing about who gets the shield, so
  // only other cards may reach the front through it.
  const bool reaches_front =
      ActingBattler(game) == FrontMember(game) || HasEffect(card, effect::kPartyShield) ||
      (!IsAttackCard(card) && (target == card_target::kFront || target == card_target::kSide));
  // Shield beyond the coming damage is worth nothing: 8 against 5 gives 1.5 * 5 = 7.5.
  return reaches_front ? kHitPointWorth * std::min(ShieldOf(card), UnshieldedDamage(game)) : 0;
}

}  // namespace

double PartyHealth(gameSystem& game) {
  int hp = 0;
  int max_hp = 0;
  for (int place = 0; place < game.gameLibWork.player_max; ++place) {
    hp += chr_para_get(game, GetCharaID(game, place), party_parameter::kHp);
    max_hp += chr_para_get(game, GetCharaID(game, place), party_parameter::kMaxHp);
  }
  // The sums are compared, not the members' shares: 10 of 100 and 50 of 50 give 0.4.
  return static_cast<double>(hp) / std::max(max_hp, 1);
}

double CardWorth(int card) {
  constexpr double kRankWorth = 2;
  constexpr double kSideTargets = 1.8;
  if (card >= card_id::kFirstSpecial && card < card_id::kFirstDragon) return -kPlainCardWorth;
  if (HasEffect(card, effect::kUnplayable)) return 0;
  const GDAT::CardRow& row = RowOf(card);
  const double rank_worth = kRankWorth * row.rank;
  // Without damage to measure, rank and cost decide: rank 1 at cost 1 gives 8 - 1 + 2 - 1 = 8.
  if (!IsAttackCard(card)) return kPlainCardWorth - 1 + rank_worth - row.cost;
  const double targets = row.target == card_target::kSide ? kSideTargets : 1;
  const double damage = row.power * std::max<int>(row.hits, 1) * targets;
  // Power 10 with 2 hits on a whole side, cost 2 and rank 1 gives 36 / 2 + 2 = 20. A free card is
  // divided by 0.7, which avoids a division by zero.
  return (damage + ShieldOf(card)) / std::max<double>(row.cost, 0.7) + rank_worth;
}

// The larger the deck, the better a card must be to be worth the draws that it takes from others.
double OfferWorth(gameSystem& game, int offer) {
  if (offer >= kRelicIdOffset) return 1 + GetHihouRank(offer - kRelicIdOffset);
  if (IsSheepCard(offer)) return 1 + GetCardRank(offer);
  // With 20 cards in the deck the price is 10: a card worth 8 falls to -2 and is left, one worth
  // 12 is taken.
  return CardWorth(offer) - game.gameLibWork.scr_hensu[var::kRunDeckSize] / 2.0;
}

double SquareWorth(gameSystem& game, int kind) {
  constexpr int kShoppingGold = 100;
  const double health = PartyHealth(game);
  switch (kind) {
    case square::kBattle: return 6 * health;
    // Beats a plain battle only above a health of about 0.93: at 1 it is 7 against 6, at 0.5 it is
    // -3 against 3. Rest passes the default of 7 below 0.6.
    case square::kStrongEnemy: return 20 * health - 13;
    case square::kRest: return 3 + 10 * (1 - health);
    case square::kShop:
    case square::kBargainShop: return RunGold(game) >= kShoppingGold ? 6 : 2;
    case square::kAltar: return 2 + std::min<int>(game.gameLibWork.scr_hensu[var::kPartySp], 5);
    case square::kEvent: return 4.5;
    case square::kBlacksmith: return 5;
    default: return 7;
  }
}

// With nobody alive this gives 0 instead of -1, so that callers can use it as an index.
int FrontMember(gameSystem& game) { return std::max(MemberBehind(game, -1), 0); }

int UnshieldedDamage(gameSystem& game) {
  // The front member's shield is taken off the sum of all attacks: a shield of 5 against 4 and 6
  // leaves 5.
  int damage = -game.gameLibWork.btl_chr_shield[FrontMember(game)];
  for (const int enemy : EnemyBattlers(game)) {
    if (HasHp(game, enemy)) damage += PlannedDamage(game, enemy);
  }
  return std::max(damage, 0);
}

int WeakestEnemy(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return BestOf(app.btl_chr_max, [&](int battler) {
    if (!IsEnemy(game, battler) || !HasHp(game, battler)) return kNever;
    // An enemy with 20 left that plans 12 scores 1 and goes before one with 10 left that plans
    // nothing, at 0.8.
    return (kPlainCardWorth + PlannedDamage(game, battler)) / Stamina(game, battler);
  });
}

double PlayWorth(gameSystem& game, int slot, int enemy) {
  constexpr double kFreeCardCost = 0.1;
  const int card = Hand(game).ids[slot];
  double worth = ShieldWorth(game, card);
  if (IsAttackCard(card)) {
    worth += AttackWorth(game, slot, enemy);
  } else if (RowOf(card).kind == card_kind::kHeal) {
    worth += HealWorth(game, slot);
  } else {
    // What a card prepares is best done before the attacks that profit by it.
    worth += ShieldOf(card) > 0 ? 1 : (CardWorth(card) + 3) * std::max<int>(RowOf(card).cost, 1);
  }
  // A free card counts tenfold, so it tends to be played before those that use up mana.
  return worth / std::max<double>(HandCardCost(game, slot), kFreeCardCost);
}

bool ShouldChangeRows(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int front = FrontMember(game);
  const int next = MemberBehind(game, app.btl_chr_pos[front]);
  const int damage = UnshieldedDamage(game);
  if (next < 0 || damage == 0 || !IsBtlChangeUseOk(game, ActingBattler(game))) return false;
  // The damage is already net of shield, so it comes off the hit points alone. At 20 of 60 with 10
  // coming, 10 is below 15; without a shield in front, the next member then needs more than 30.
  return app.btl_chr_hp[front] - damage < app.btl_chr_hp_max[front] / 4 &&
         Stamina(game, next) > Stamina(game, front) * 3 / 2;
}

}  // namespace playtest
