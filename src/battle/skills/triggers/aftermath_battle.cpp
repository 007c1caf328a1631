/*
 * Carries out what a card does to the battle once its action is over: ending the turn early,
 * queueing another cast, follow-up damage, shields, healing, mana and gold. ApplyBattleAftermath
 * hands the current Cast and a table of handlers to RunRule, while ApplyAttackStatuses and
 * FireHeldCards go by the card, its user and the hand instead of the effect kind. The handlers
 * share their state through game.gameLibWork and space their hits out through the wait kept in the
 * Cast. An early turn end has a fixed order: BeginEarlyTurnEnd, then whatever happens to the hand,
 * then FinishEarlyTurnEnd.
 */
#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/piles.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/buffs.h"
#include "battle/hud/target_markers.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/cast.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/self_damage.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/triggers/aftermath.h"
#include "battle/skills/triggers/turn_end.h"
#include "data/card_tables.h"
#include "data/table_types.h"
#include "economy/currencies.h"
#include "effects/effect_ids.h"
#include "menus/items/descriptions.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/packed_values.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

// PoisonHitEnemies uses this as a range of enemy slots starting at btl_ply_max, FireHeldCards as a
// cap on different targets, so a change here affects both.
constexpr int kCountedTargets = 3;  // for poisoned attacks and for the cards that follow up
// Multiplied by the hits an enemy took: three hits on the same enemy give 6 poison.
constexpr int kPoisonPerHit = 2;
constexpr int kFollowUpStagger = 15;
constexpr std::u16string_view kNoAttackToCast = u"発動できるアタックカードがありませんでした";

// Has to run while the hand is still whole, because turnEndTefudaNum records the hand size at this
// moment and BtlTurnEndTefudaCardKouka is called right after. Both callers take cards out of the
// hand only afterwards.
void BeginEarlyTurnEnd(gameSystem& game, int member) {
  auto& app = game.gameLibWork;
  app.isTurnEnd = true;
  app.turnEndTefudaNum = GetTefudaNum(game);
  BtlTurnEndTefudaCardKouka(game, member);
}

void FinishEarlyTurnEnd(gameSystem& game, int member) {
  TargetAreaEfectInvalid(game);
  BtlChrOtherFlgOff(game, member);
}

// Sends only the card in slot 0 to the bottom of the deck, and leaves the hand alone when that
// slot is empty or isBtlTurnEndReturnDeckBottom turns the card down.
void ReturnLeftmostCard(gameSystem& game) {
  if (!HoldsCard(game, 0) || !isBtlTurnEndReturnDeckBottom(game, 0, true, true)) return;
  // The hand-only flags are dropped while the card still sits in slot 0, before it is read and
  // added to the deck.
  BtlTefudaCardFlgOff(game, 0, card_flg::kHandOnly);
  const PileCard card = Hand(game)[0];
  BtlCardDeckAdd(game, card.id, DeckPlace::kBottom, card.level, 0, true, 0, false, kNoCard, true);
  BtlTefudaMoveOver(game);
}

// Serves both kEndTurn and kSkipTurn. A skipped turn, or a row with kVariantA in param3, deals
// with the whole hand, while any other row returns just the leftmost card. Only kSkipTurn also
// raises turn_skip_flg.
void ApplyEndTurn(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  app.isBtlCardUse = false;
  BeginEarlyTurnEnd(game, cast.user);
  BtlKeepUseCardAllReturn(game, false);
  if (cast.kind == effect::kSkipTurn || cast.row.param3 == card_mark::kVariantA) {
    BtlTrunEndTefudaAllDelete(game);
  } else {
    ReturnLeftmostCard(game);
  }
  if (cast.kind == effect::kSkipTurn) app.turn_skip_flg = true;
  FinishEarlyTurnEnd(game, cast.user);
}

// The strike with keep_power happens only if use_atk_card_flg is unset, but the turn ends either
// way. The flag is reset last, so that the next use of this effect starts afresh.
void ApplyStrikeAndEndTurn(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (!app.use_atk_card_flg) {
    app.isNonSkillDamageSet = true;
    DealEffectDamage(game, RandomEnemy(game), app.keep_power, cast.TakeWait(kFollowUpStagger));
  }
  BeginEarlyTurnEnd(game, cast.user);
  BtlTrunEndTefudaAllDelete(game);
  FinishEarlyTurnEnd(game, cast.user);
  ShowMessage(game, u"油断大敵の効果でターンを終了した");
  app.use_atk_card_flg = false;
}

// Casts an attack card from the graveyard by queueing its id and then leaving its details in the
// doubleMagic fields. A search result of -1 ends in a message, which still counts as something to
// show because queued_something is set beforehand.
void ApplyCastFromGraveyard(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  cast.queued_something = true;
  // Comes before the search, so that the position found fits the graveyard as this call leaves it.
  BtlKeepUseCardAllReturn(game, false);
  const int position = GetBochiCardIdx(game, GraveyardPick::kUsableAttack);
  if (position == -1) return ShowMessage(game, u"発動できるカードが墓地にありませんでした");

  const PileCard card = Graveyard(game)[position];
  CastNext(game, card.id, app.btl_cash_area_idx);
  app.not_ret_btn_flg = true;
  app.cardKoukaMagicFlg = true;
  // CastNext receives only an id and an area, so the power change, level and graveyard position of
  // this particular copy have to be kept separately.
  app.doubleMagicKeepPower = card.power_delta;
  app.doubleMagicKeepLv = card.level;
  app.doubleMagicBochiIdx = position;
  app.doubleMagicBochiJyogai = ChkSelfJyogaiCard(game, card.id);
  ShowMessage(game, StringUtils::Format(u"墓地の{0}発動", GetSkillName(card.id)));
}

// IsCostZeroUse is raised before the search and stays set for the queued use when a card is found.
// Only the path without a card takes it back, as otherwise it would outlast this effect.
void ApplyCastRandomAttack(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  app.IsCostZeroUse = true;
  BtlKeepUseCardAllReturn(game, false);
  const int slot = GetTefudaCardIdx(game, HandPick::kUsableAttack);
  if (slot != kNoSlot) return QueueFreeUse(game, slot);
  ShowMessage(game, kNoAttackToCast);
  app.IsCostZeroUse = false;
}

void ApplyCastStrongerCard(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  BtlKeepUseCardAllReturn(game, false);
  const int slot = GetTefudaCardIdx(game, HandPick::kStrongerAttack);
  if (slot == kNoSlot) return ShowMessage(game, kNoAttackToCast);
  CastHandCardNext(game, slot, app.btl_chr_skill_tag[cast.user]);
}

// The largest int leaves the range open at the top, so param1 is the only bound that matters.
void ApplyCastRandomDear(gameSystem& game, Cast& cast) {
  QueueRandomFreeUse(game, cast.user, cast.row.param1, std::numeric_limits<int>::max());
}

// Casts the same card once more when the combo is long enough. The flag flips on each pass that
// gets this far: the first turns it on and queues the cast, the pass of the repeated card turns it
// off and stops, which prevents an endless chain. With param1 at 3, a combo of 2 returns without
// touching the flag.
void ApplyRepeatsAtCombo(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (app.skl_combo_num < cast.row.param1) return;
  app.add_skill_flg = !app.add_skill_flg;
  if (!app.add_skill_flg) return;
  CastNext(game, cast.card, AreaOfAttackTarget(game));
  app.isDoubleSkillFlg = true;
}

// The status flag and its counter are set as a pair, and neither is touched while doubleMagicFlg
// is on.
void ApplyNextSpearTwice(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (app.doubleMagicFlg) return;
  BtlChrFlgSet2(game, cast.user, chr_flg2::kSpearCastTwice);
  SetCounter(game, cast.user, status_counter::kSpearCastTwice, kThroughNextTurn);
}

void ApplyShieldInFront(gameSystem& game, Cast& cast) {
  if (cast.user != BattlerInRow(game, battle_row::kFront)) return;
  BtlShieldAdd(game, cast.user, cast.row.param1);
  ShowMessage(game, u"効果でシールドを得た");
}

// The heal takes the current wait, and only then is the wait pushed on for what follows. Both the
// wait and queued_something change even when nobody stands in the back row.
void ApplyHealBack(gameSystem& game, Cast& cast) {
  const int back = BattlerInRow(game, battle_row::kBack);
  if (back != kNoBattler) BtlSkillHealSet(game, back, cast.row.param1, cast.wait);
  cast.wait += kFollowUpStagger;
  cast.queued_something = true;
}

void ApplyManaWhenRich(gameSystem& game, Cast& cast) {
  if (ManaOf(game, cast.user) >= cast.row.param1) GiveMana(game, cast.user, cast.row.param3);
}

// Turns mana the user lacked into damage: a lack_cost of 2 with param1 at 3 gives 6.
// GetUseHpMigawariEnemy names who takes it, and an enemy is hit through QueueHit while a member
// goes through the self-damage path.
void ApplyPayWithHp(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (app.lack_cost < 1) return;
  app.isNonSkillDamageSet = true;
  const int damage = app.lack_cost * cast.row.param1;
  const int victim = GetUseHpMigawariEnemy(game, cast.user);
  if (IsEnemy(game, victim)) {
    QueueHit(game, victim, damage, damage_kind::kCounter, cast.TakeWait(kStatusStagger));
  } else {
    BtlCardSelfDamage(game, victim, damage, cast.TakeWait(kStatusStagger), damage_kind::kPlain,
                      cast.card, true);
  }
  ShowRecoilMessage(game, IsEnemy(game, victim));
  app.btl_damage_point = 0;
}

void ApplyStrikesPerCardUsed(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  constexpr int kStagger = 3;
  app.isNonSkillDamageSet = true;
  cast.queued_something = true;
  if (cast.target == kNoBattler) return;
  // Counting starts at 1, so a turn_use_card_num of 4 gives three strikes, and 0 or 1 gives none.
  for (int used = 1; used < app.turn_use_card_num; ++used) {
    DealComboDamage(game, cast.target, cast.row.param1, cast.TakeWait(kStagger));
  }
}

// Judges the card in DrawCardID, so the draw has to be over by now. If that card is playable,
// nothing is struck and queued_something stays as it was.
void ApplyStrikeOnUnplayableDraw(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (!HasEffect(app.DrawCardID, effect::kUnplayable)) return;
  for (const int enemy : ShownEnemies(game)) {
    DealComboDamage(game, enemy, BasePower(cast.card, app.tefudaLvKeep),
                    cast.TakeWait(kStatusStagger));
  }
  cast.queued_something = true;
}

void ApplySelfShield(gameSystem& game, Cast& cast) { BtlShieldAdd(game, cast.user, cast.amount); }

void ApplyPartyShield(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  for (int member = 0; member < PartyCount(game); ++member) {
    // Members at 0 HP get no shield.
    if (app.btl_chr_hp[member] > 0) BtlShieldAdd(game, member, cast.amount);
  }
}

void ApplyShieldWithSheep(gameSystem& game, Cast& cast) {
  if (GetHaveSheepCard(game) > 0) ShieldFrontMember(game, cast.row.param1);
}

void ApplyManaWithoutAttacks(gameSystem& game, Cast& cast) {
  if (GetTefudaCardTypeNum(game, HandType::kAttack, kNoSlot) != 0) return;
  GiveMana(game, cast.user, cast.row.param1);
  ShowMessage(game, GetSkillName(cast.card), u"の効果で４マナ得た");
}

// Only reports the result. The gamble was settled earlier and its outcome is read from
// tobaku_hit_flg.
void ApplyGambleSide(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  ShowMessage(game, app.tobaku_hit_flg ? u"敵全体にダメージを与えた"
                                       : u"味方全体にダメージを与えてしまった");
}

void ApplyGambleHits(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (app.tobaku_hit_flg) {
    ShowMessage(game, StringUtils::Format(u"当たりがでたので、{0}回攻撃になった", cast.row.param1));
  } else {
    ShowMessage(game, u"はずれがでたので、１回攻撃になった");
  }
}

// Takes just the remainder of the party's gold: with 130 gold and param1 at 50, 30 is lost and 100
// stays.
void ApplyHitsFromGold(gameSystem& game, Cast& cast) {
  const int gold = SafeMod(PartyGold(game), cast.row.param1);
  hen_gold_add(game, -gold);
  ShowMessage(game, StringUtils::Format(u"{0}ＧＯＬＤを失った", gold));
}

// The amount is read before the purse is emptied and is then kept twice, as this card's spending
// and as part of the turn's total. StrikeForGoldLost later works out its damage from
// skill_use_gold_num.
void ApplySpendAllGold(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int gold = PartyGold(game);
  sint_set(app.scr_hensu, var::kGold, 0);
  app.skill_use_gold_num = gold;
  app.turn_use_gold_num += gold;
  app.isLostGold = true;
  cast.queued_something = true;
}

// An enemy appears in the target list once per hit, so counting its entries gives its hits. Each
// enemy gets a single dose for the total instead of one per hit.
void PoisonHitEnemies(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const std::vector<int> targets = TargetsOfAction(game);
  for (int enemy = app.btl_ply_max; enemy < app.btl_ply_max + kCountedTargets; ++enemy) {
    const int hits = std::ranges::count(targets, enemy);
    if (hits > 0) {
      Afflict(game, enemy, param_change::kPoison, kPoisonPerHit * hits,
              cast.TakeWait(kStatusStagger));
    }
  }
}

// Lets every hand card with kStrikesWhileHeld strike this one target, each with the power of its
// own level and slot. The loop runs up to the number of cards held, so it relies on them filling
// the first slots without gaps.
void FollowUpOn(gameSystem& game, Cast& cast, int target) {
  for (int slot = 0; slot < GetTefudaNum(game); ++slot) {
    const PileCard card = Hand(game)[slot];
    if (!HasEffect(card.id, effect::kStrikesWhileHeld)) continue;
    const int damage =
        GetBtlCardPower(game, GetCharaID(game, cast.user), card.id, card.level, slot, target);
    DealComboDamage(game, target, damage, cast.TakeWait(kFollowUpStagger));
    // Looked up inside the loop, so the relic weakens once for each card that follows up: with a
    // value of 2, two such cards apply -2 twice. Zero means there is nothing to apply.
    if (const int weakness = HihouKoukaChk(game, relic::kUnplayableWeakens, true); weakness != 0) {
      ChangeParameter(game, target, param_change::kStrengthDown, -weakness,
                      cast.TakeWait(kFollowUpStagger));
    }
  }
}

// A handler is reached only through its entry here. ApplyEndTurn is listed under two kinds and
// tells them apart by cast.kind.
constexpr auto kBattleAftermathRules = std::to_array<Rule>({
    {effect::kNextSpearTwice, ApplyNextSpearTwice},
    {effect::kCastStrongerCard, ApplyCastStrongerCard},
    {effect::kHitsFromGold, ApplyHitsFromGold},
    {effect::kSpendAllGold, ApplySpendAllGold},
    {effect::kShieldInFront, ApplyShieldInFront},
    {effect::kHealBack, ApplyHealBack},
    {effect::kManaWhenRich, ApplyManaWhenRich},
    {effect::kPayWithHp, ApplyPayWithHp},
    {effect::kStrikesPerCardUsed, ApplyStrikesPerCardUsed},
    {effect::kCastFromGraveyard, ApplyCastFromGraveyard},
    {effect::kCastRandomAttack, ApplyCastRandomAttack},
    {effect::kRepeatsAtCombo, ApplyRepeatsAtCombo},
    {effect::kShieldWithSheep, ApplyShieldWithSheep},
    {effect::kCastRandomDear, ApplyCastRandomDear},
    {effect::kManaWithoutAttacks, ApplyManaWithoutAttacks},
    {effect::kEndTurn, ApplyEndTurn},
    {effect::kGambleHits, ApplyGambleHits},
    {effect::kGambleSide, ApplyGambleSide},
    {effect::kStrikeOnUnplayableDraw, ApplyStrikeOnUnplayableDraw},
    {effect::kStrikeAndEndTurn, ApplyStrikeAndEndTurn},
    {effect::kSelfShield, ApplySelfShield},
    {effect::kSkipTurn, ApplyEndTurn},
    {effect::kPartyShield, ApplyPartyShield},
});

}  // namespace

void ApplyBattleAftermath(gameSystem& game, Cast& cast) {
  RunRule(game, cast, kBattleAftermathRules);
}

// Does nothing for cards that aren't attacks. The delay goes to cast.target alone and needs one,
// whereas the poison reaches the enemies hit by the action and depends only on attack_poison_flg.
void ApplyAttackStatuses(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (!IsAttackCard(cast.card)) return;
  if ((app.btl_chr_flg2[cast.user] & chr_flg2::kDelaysTargets) && cast.target != kNoBattler) {
    BtlAttackKouchokuSet(game, cast.target, cast.card, true);
    PlaySoundingOnce(game, fx::kDelay, cast.target, 0, app.chienEfeReqFlg);
  }
  if (app.attack_poison_flg) PoisonHitEnemies(game, cast);
}

void FireHeldCards(gameSystem& game, Cast& cast) {
  if (!IsAttackCard(cast.card) || !IsMember(game, cast.user) ||
      GetTefudaNum(game, HandCount::kStrikesWhileHeld) < 1) {
    return;
  }
  std::vector<int> struck;
  for (const int target : TargetsOfAction(game)) {
    // A target that was hit several times is followed up once: a list of 4, 4, 5 leads to strikes
    // on 4 and 5. Once three different targets are stored, the rest are passed over.
    if (IsListed(struck, target) || std::ssize(struck) == kCountedTargets) continue;
    struck.push_back(target);
    FollowUpOn(game, cast, target);
  }
  ShowMessage(game, u"援護射撃の効果発動");
  cast.queued_something = true;
}

}  // namespace cathedrion
