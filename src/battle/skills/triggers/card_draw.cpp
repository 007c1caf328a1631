/*
 * Resolves what happens the moment a card enters the hand. BtlDrawCardKoukaChk wraps the card in a
 * Drawn and passes it through fixed steps: panic cost, flags and held effects, damage, boons, bomb
 * countdown, then relics that answer to draws. The steps share one Cast, whose wait carries on
 * from step to step so that later numbers show after earlier ones. SheepCardDeckAdd stands apart
 * and appends a card to the run deck.
 */
#include "battle/skills/triggers/card_draw.h"

#include <string_view>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/buffs.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/cast.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/self_damage.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "labyrinth/rewards/run_deck.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kPanicCosts = 5;  // 0 to 4
constexpr int kDearestPanicCost = kPanicCosts - 1;
constexpr int kMostDearPanicDraws = 2;

// A card that has just entered the hand.
struct Drawn {
  Cast cast;
  int slot;
  // Splits the draws in two: panic touches the cost only when this is true, and the relic in
  // StrikeForEffectDraw answers only when it is false.
  bool is_non_skill;
};

void RollPanicCost(gameSystem& game, const Drawn& drawn) {
  auto& app = game.gameLibWork;
  const Cast& cast = drawn.cast;
  if (!drawn.is_non_skill || !(app.btl_chr_flg2[cast.user] & chr_flg2::kPanic) ||
      IsNotCostChangeCard(cast.card)) {
    return;
  }
  int cost = srnd(game) % kPanicCosts;
  if (app.panic_cost_chk_cnt == kMostDearPanicDraws && cost == kDearestPanicCost) {
    cost = srnd(game) % kPanicCosts - 1;
  }
  // A bomb must not go off through panic alone.
  if (cast.Has(effect::kBomb)) cost = srnd(game) % 3 + 2;
  // The change is relative to the present cost: a roll of 1 on a card that costs 3 is sent as -2.
  BtlTefudaCardCostChange(
      game, drawn.slot, cost - GetBtlCardCost(game, cast.user, cast.card, drawn.slot, 0), 0, false);
  // BeginHolding runs afterwards and sets this flag again for the cards that FlagsOnEntry lists,
  // bombs among them.
  BtlTefudaCardFlgOff(game, drawn.slot, card_flg::kLastingCost);
  // Draws that end at a cost of 4 are counted up to 2, after which the count stays put and a
  // further roll of 4 is drawn again above.
  if (cost == kDearestPanicCost && app.panic_cost_chk_cnt < kMostDearPanicDraws) {
    ++app.panic_cost_chk_cnt;
  }
}

// The groups are independent and their flags add up: a card with kRipensInDeck gets both the
// lasting cost and the lasting power.
int32_t FlagsOnEntry(gameSystem& game, const Cast& cast) {
  int32_t flags = 0;
  if (HasAnyEffect(cast.card, {effect::kCheaperPerAddedCard, effect::kStrengthWhileHeld,
                               effect::kKeep, effect::kManaAndKeepWhenDrawn})) {
    flags |= card_flg::kKept;
  }
  // The card has already left the deck, so an empty deck here means it was the last one.
  if (cast.Has(effect::kFreeOnEmptyDeck) && Deck(game).empty()) flags |= card_flg::kFreeAsLastCard;
  if (HasAnyEffect(cast.card, {effect::kCostChangesInGraveyard, effect::kRipensInDeck,
                               effect::kCheaperWhenReturned, effect::kReturnsCheaper,
                               effect::kStrengthBySide, effect::kReflectWhenFree,
                               effect::kDearerWhenUsed, effect::kFixedCost, effect::kBomb}) ||
      cast.card == card_id::kEverDearer) {
    flags |= card_flg::kLastingCost;
  }
  // Growth at the end of the turn earns the flag only for variant B, while the effects listed
  // before it earn it in any variant.
  if (HasAnyEffect(cast.card,
                   {effect::kRipensInDeck, effect::kPowerUntilUsed, effect::kGrowsWhenUsed,
                    effect::kWearsOut, effect::kGrowsWhenReturned, effect::kGrowsInHand}) ||
      (cast.Has(effect::kGrowsAtTurnEnd) && cast.row.param3 == card_mark::kVariantB)) {
    flags |= card_flg::kLastingPower;
  }
  if (cast.Has(effect::kGainSheep)) flags |= card_flg::kLeavesRunDeck;
  return flags;
}

void BeginHolding(gameSystem& game, const Drawn& drawn) {
  auto& app = game.gameLibWork;
  const Cast& cast = drawn.cast;
  BtlTefudaCardFlgSet(game, drawn.slot, FlagsOnEntry(game, cast));
  if (cast.Has(effect::kStrengthWhileHeld)) {
    ChangeParameter(game, cast.user, param_change::kStrengthUp, cast.row.param1, 0);
  }
  // Holding the beast has a price: the strength comes with a block on healing, and
  // skill_beast_hozi_flg records that it is held.
  if (cast.Has(effect::kBeastWhileHeld)) {
    ChangeParameter(game, cast.user, param_change::kStrengthUp, cast.row.param1, 0);
    BtlChrFlgSet3(game, cast.user, chr_flg3::kHealBlock);
    app.skill_beast_hozi_flg = true;
  }
  if (cast.Has(effect::kGrowsInHand)) {
    BtlTefudaCardPowerChange(game, drawn.slot, cast.row.param1, 0);
  }
  if (cast.Has(effect::kNoDamageWhileHeld)) BtlChrFlgSet2(game, cast.user, chr_flg2::kDealsNothing);
}

void AnnounceDrawEffect(gameSystem& game, std::u16string_view text) {
  auto& app = game.gameLibWork;
  app.turnInitMsgFlg = true;
  ShowMessage(game, text);
}

void HurtDrawer(gameSystem& game, Cast& cast) {
  BtlCardSelfDamage(game, cast.user, cast.row.param1, cast.TakeWait(kNumberStagger),
                    damage_kind::kCounter, cast.card, false);
  if (cast.row.param3 == card_mark::kVariantB) {
    // Variant B turns the same param1 on a random enemy as well, one stagger after the drawer is
    // hurt.
    QueueHit(game, RandomEnemy(game), cast.row.param1, damage_kind::kPlain,
             cast.TakeWait(kNumberStagger));
  }
  AnnounceDrawEffect(game, u"カード効果でダメージを受けた");
}

void StrikeOneOnDraw(gameSystem& game, Cast& cast) {
  DealComboDamage(game, RandomEnemy(game), cast.row.param1, cast.TakeWait(kNumberStagger));
  AnnounceDrawEffect(game, u"カード効果で敵にダメージを与えた");
}

void StrikeAllOnDraw(gameSystem& game, Cast& cast, int slot) {
  auto& app = game.gameLibWork;
  // Worked out once, before the loop and with no target, so each enemy is dealt the same figure
  // however the relic weakens those before it.
  const int damage = GetBtlCardPower(game, GetCharaID(game, cast.user), cast.card,
                                     app.btl_ply_tefuda_card_lv_sub[slot], slot, kNoBattler);
  for (const int enemy : ShownEnemies(game)) {
    DealComboDamage(game, enemy, damage, cast.TakeWait(kNumberStagger));
    // Asked for each enemy, but with a flash only for slot btl_ply_max, so the relic lights up
    // once at most.
    const int weakness = HihouKoukaChk(game, relic::kUnplayableWeakens, enemy == app.btl_ply_max);
    if (weakness != 0) {
      ChangeParameter(game, enemy, param_change::kStrengthDown, -weakness,
                      cast.TakeWait(kNumberStagger));
    }
  }
  AnnounceDrawEffect(game, u"カード効果で敵全体にダメージを与えた");
}

void DealDrawDamage(gameSystem& game, Drawn& drawn) {
  auto& app = game.gameLibWork;
  Cast& cast = drawn.cast;
  if (!HasAnyEffect(cast.card, {effect::kHurtsWhenDrawn, effect::kStrikesWhenDrawn,
                                effect::kStrikesAllWhenDrawn})) {
    return;
  }
  // Set after the early return, so a card that deals nothing on being drawn leaves the flag as it
  // was.
  app.isNonSkillDamageSet = drawn.is_non_skill;
  // The three effects do not exclude each other; a card with several runs them in this order, each
  // starting from the wait the last one left.
  if (cast.Has(effect::kHurtsWhenDrawn)) HurtDrawer(game, cast);
  if (cast.Has(effect::kStrikesWhenDrawn)) StrikeOneOnDraw(game, cast);
  if (cast.Has(effect::kStrikesAllWhenDrawn)) StrikeAllOnDraw(game, cast, drawn.slot);
}

void GiveDrawBoons(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (cast.Has(effect::kShieldWhenDrawn)) {
    BtlShieldAdd(game, cast.user, cast.row.param1);
    AnnounceDrawEffect(game, u"カード効果でシールドを得た");
  }
  // This mana needs isTefudaDraw as well, unlike the mana of kManaAndKeepWhenDrawn below, which
  // comes on every draw and without a message.
  if (cast.Has(effect::kManaWhenDrawn) && app.isTefudaDraw) {
    GiveMana(game, cast.user, cast.row.param1);
    if (cast.row.param3 == card_mark::kVariantA) {
      BtlSkillHealSet(game, cast.user, cast.row.power, cast.TakeWait(kNumberStagger));
    }
    AnnounceDrawEffect(game, u"カード効果でマナを得た");
  }
  if (cast.Has(effect::kManaAndKeepWhenDrawn)) {
    GiveMana(game, cast.user, cast.row.param1);
    if (cast.row.param3 == card_mark::kVariantA) {
      // Timed by the fixed kNumberLag instead of the cast's wait, so it neither follows earlier
      // numbers nor delays later ones.
      ChangeParameter(game, cast.user, param_change::kStrengthUp, cast.row.param2, kNumberLag);
    }
  }
}

// The cost serves as the fuse. With param3 at 1, a bomb at 3 drops to 2 and nothing more happens;
// one at 1 drops to 0 and is armed. Must run after RollPanicCost, which would otherwise overwrite
// the count.
void CountBombDown(gameSystem& game, const Drawn& drawn) {
  auto& app = game.gameLibWork;
  const Cast& cast = drawn.cast;
  BtlTefudaCardCostChange(game, drawn.slot, -cast.row.param3, 0, true);
  if (GetBtlCardCost(game, cast.user, cast.card, drawn.slot, 0) != 0) return;
  // Only the slot and the damage are noted; nothing goes off in this function.
  app.isBombFlg = true;
  app.tefudaBombIdx = drawn.slot;
  app.isBombDam = cast.row.param1;
}

void StrikeForEffectDraw(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int damage = HihouKoukaChk(game, relic::kDamageAllOnDraw);
  if (damage == 0) return;
  app.turnInitMsgFlg = true;
  app.isNonSkillDamageSet = false;
  const std::vector<int> enemies = ShownEnemies(game);
  // All enemies are hit at the same moment and a single stagger follows, whereas
  // StrikeForUnplayable takes one per enemy.
  for (const int enemy : enemies) DealEffectDamage(game, enemy, damage, cast.wait);
  if (!enemies.empty()) BtlHihouUseEffectReq(game, relic::kDamageAllOnDraw);
  cast.wait += kNumberStagger;
}

// The relic is asked on every draw, so that it is the one that answered last.
void StrikeForUnplayable(gameSystem& game, Drawn& drawn) {
  auto& app = game.gameLibWork;
  const int damage = HihouKoukaChk(game, relic::kDamageOnUnplayableDraw);
  if (damage == 0 || !drawn.cast.Has(effect::kUnplayable)) return;
  app.isNonSkillDamageSet = drawn.is_non_skill;
  for (const int enemy : ShownEnemies(game)) {
    DealEffectDamage(game, enemy, damage, drawn.cast.TakeWait(kNumberStagger));
  }
  FlashLastRelic(game);
}

}  // namespace

void BtlDrawCardKoukaChk(gameSystem& game, int card, int slot, bool is_non_skill) {
  auto& app = game.gameLibWork;
  Drawn drawn = {
      {.card = card, .row = RowOrBlank(card), .user = ActingBattler(game), .wait = kNumberLag},
      slot,
      is_non_skill};
  // Any replaced power left in this slot belonged to an earlier card and must not pass to the new
  // one.
  if (app.power_replace_flg) app.power_replace_tbl[slot] = kNoReplacement;
  RollPanicCost(game, drawn);
  BeginHolding(game, drawn);
  DealDrawDamage(game, drawn);
  GiveDrawBoons(game, drawn.cast);
  if (HasEffect(card, effect::kBomb)) CountBombDown(game, drawn);
  if (!is_non_skill) StrikeForEffectDraw(game, drawn.cast);
  StrikeForUnplayable(game, drawn);
}

void SheepCardDeckAdd(gameSystem& game, int card) {
  auto& app = game.gameLibWork;
  // The size is also the index of the first free place: at 12, the card goes into place 12 and the
  // size becomes 13. A negative size or a full deck changes nothing.
  const int position = app.scr_hensu[var::kRunDeckSize];
  if (position < 0 || IsRunDeckFull(game)) return;
  app.scr_hensu[var::kRunDeck + position] = card;
  // Level and glow are kept in lists of their own, so they are reset here or the card would take
  // over what the place held before.
  app.scr_hensu[var::kRunDeckLevels + position] = 0;
  app.scr_hensu[var::kRunDeckGlow + position] = 0;
  ++app.scr_hensu[var::kRunDeckSize];
}

}  // namespace cathedrion
