/*
 * Sets up the opening of a battle in one pass: intro, enemies, deck, party, and last a random
 * enemy to slow. PhaBtlInitKoukaChk drives it and hands each step the length of the intro as the
 * earliest moment to show anything. Each enemy or member then pushes its own wait forward as its
 * effects are queued, and app.isInitKoukaWait keeps the latest of these, so that the battle knows
 * how long the opening lasts. Relics are asked through HihouKoukaChk, where 0 means there is
 * nothing to apply.
 */
#include "battle/skills/triggers/battle_start.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/monster_record.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/presentation.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/buffs.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "economy/gacha/stickers.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "labyrinth/floor/generation.h"
#include "labyrinth/floor/square_contents.h"
#include "labyrinth/floor/squares.h"
#include "labyrinth/services/karma.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/maths.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// Effects and movement are timed apart: kIntroFrames is the first wait for effects in an ordinary
// battle, while kOpeningMoveFrames goes into btl_start_mov_wait.
constexpr int kIntroFrames = 60;
constexpr int kBossIntroFrames = 360;
constexpr int kOpeningMoveFrames = 40;
constexpr int kMostShortCutWithIntro = 14;
constexpr int kIntroTail = 30;
constexpr int kBlessing = 3;
constexpr int kBlessingStagger = 20;

void StartIntro(gameSystem& game) {
  auto& app = game.gameLibWork;
  // A count of 14 still gets the intro; from 15 on, btl_start_mov_wait is left as it was and no
  // warning is shown.
  if (app.btl_short_cut_num > kMostShortCutWithIntro) return;
  app.btl_start_mov_wait = IsDungeonAreaEnd(game) ? kBossIntroFrames : kOpeningMoveFrames;
  if (!IsDungeonAreaEnd(game)) return;
  const auto show = [&](int effect_no) {
    // The request index moves on only when draw_2d_req accepts the effect, so a refused request
    // uses up no index.
    if (draw_2d_req(game, effect_no, game.screen_ofx + kScreenWidth / 2,
                    game.screen_ofy + kScreenHeight / 2, 3000, 0, true, 0, 0, 0, 0))
      ++game.req_efe_idx;
  };
  show(fx::kBossWarning);
  if (IsDungeonLastFloor(game, 0, false)) show(fx::kLastBossWarning);
}

// One column, kDefence, feeds every amount here: a monster that starts both shielded and
// reflecting with a value of 8 gets a shield of 8 and a reflect counter of 8. The traits are
// separate bits, so several can apply, and their effects all play at the same wait.
void GiveStartAbilities(gameSystem& game, int battler, int wait) {
  auto& app = game.gameLibWork;
  const MonsterRecord& record = app.monster_dat_tbl[EnemyOf(game, battler)];
  const int32_t traits = record[monster_column::kTraits];
  const int amount = record[monster_column::kDefence];
  if (traits & monster_trait::kStartsShielded) {
    // The keeping trait counts only together with kStartsShielded; alone it does nothing in this
    // function.
    const bool kept = traits & monster_trait::kKeepsShield;
    app.btl_chr_shield[battler] = amount;
    if (kept) BtlChrFlgSet3(game, battler, chr_flg3::kShieldKept);
    PlayEffectOn(game, kept ? fx::kStartLastingShield : fx::kStartShield, battler, wait);
  }
  if (traits & monster_trait::kPoisonHeals) {
    BtlChrFlgSet3(game, battler, chr_flg3::kPoisonHeals);
    PlayEffectOn(game, fx::kStartPoisonHeals, battler, wait);
  }
  if (traits & monster_trait::kStartsReflecting) {
    app.btl_chr_flg[battler] |= chr_flg::kReflect;
    SetCounter(game, battler, status_counter::kReflect, amount);
    app.isStartRefSet = true;
    PlayEffectOn(game, fx::kStartReflection, battler, wait);
  }
  if (traits & monster_trait::kStartsResistant) {
    BtlChrFlgSet3(game, battler, chr_flg3::kResistance);
    SetCounter(game, battler, status_counter::kResistance, amount);
    PlayEffectOn(game, fx::kStartResistance, battler, wait);
  }
  // Only the effect is shown at this point; no shield is given here.
  if (traits & monster_trait::kShieldEachTurn) {
    PlayEffectOn(game, fx::kStartShieldEachTurn, battler, wait);
  }
}

void WoundStrongEnemy(gameSystem& game, int battler, bool flash) {
  auto& app = game.gameLibWork;
  const int percent = HihouKoukaChk(game, relic::kWeakerStrongEnemies);
  const bool strong = app.actionPieceID == square::kStrongEnemy || IsBossSquare(game);
  // The wound needs all three: an active relic, a floor count of exactly 1, and a strong enemy or
  // boss square. The relic was asked without a flash, so it lights up below only once a wound has
  // really been dealt.
  if (percent == 0 || app.scr_hensu[var::kRelicFloorCount] != 1 || !strong) return;
  app.btl_chr_hp[battler] -= BtlHpCalc(app.btl_chr_hp[battler], percent);
  app.btl_chr_hp_write[battler] = app.btl_chr_hp[battler];
  if (flash) BtlHihouUseEffectReq(game, relic::kWeakerStrongEnemies);
}

// Relic effects that apply push the local wait on, so they show one after the other: with an intro
// of 60, weakness shows at 60 and poison one kNumberStagger later, or at 60 if there is no
// weakness.
void OpenForEnemy(gameSystem& game, int battler, bool flash, int wait) {
  auto& app = game.gameLibWork;
  GiveStartAbilities(game, battler, wait);
  WoundStrongEnemy(game, battler, flash);
  if (const int weakness = HihouKoukaChk(game, relic::kOpeningWeakness, flash); weakness != 0) {
    Afflict(game, battler, param_change::kStrengthDown, -weakness, wait);
    wait += kNumberStagger;
  }
  if (const int poison = HihouKoukaChk(game, relic::kOpeningPoison, flash); poison != 0) {
    Afflict(game, battler, param_change::kPoison, poison, wait);
    wait += kNumberStagger;
  }
  app.isInitKoukaWait = std::max(app.isInitKoukaWait, wait);

  // Read after WoundStrongEnemy, so that an enemy wounded by the relic can open the battle in the
  // dying pose.
  const int hp = app.btl_chr_hp[battler];
  // The limit is a fifth of the maximum, itself excluded: out of 100 HP, 19 gives the pose and 20
  // does not. An enemy at 0 HP is left out of the HP test, but a curable ailment gives the pose at
  // any HP.
  if ((app.btl_chr_stat[battler] & ailment::kCurable) ||
      (hp != 0 && hp < app.btl_chr_hp_max[battler] / 5)) {
    BtlPlyAnimationSet(game, battler, party_motion::kDying, 0, 0);
  }
}

void AddFreeOpeningCards(gameSystem& game) {
  auto& app = game.gameLibWork;
  constexpr int kRarityTable = 2;
  const int count = HihouKoukaChk(game, relic::kOpeningFreeCards, true);
  for (int added = 0; added < count; ++added) {
    const int drawn = GetDungeonPopCard(game, kRarityTable, true);
    const int card = GetCardID(drawn, GetInitCardLv(game, drawn));
    // The pool is drawn from even for a full deck, so that the random draws stay in step.
    if (!HasRoomForCard(game)) continue;
    AddNewCardToDeck(game, card, false);
    // The place of the new card comes back through this field, so it is read straight after the
    // add; a negative value means there is no card to make free.
    const int position = app.keep_deck_add_card_idx;
    if (position < 0) continue;
    app.btl_deck_card_flg[position] |= card_flg::kFreeUntilUsed;
    // The change is a difference, not a price: a card that costs 2 gets -2 and ends at 0.
    BtlDeckCardCostChange(game, position, -RowOf(card).cost, 0);
  }
}

void AddOpeningChainCard(gameSystem& game) {
  if (HihouKoukaChk(game, relic::kOpeningChainCard, true) == 0 || !HasRoomForCard(game)) return;
  const bool upgraded = GetStickerData(game, sticker::kOpeningChainLevel) > 0;
  BtlCardDeckAdd(game, upgraded ? card_id::kOpeningChainUpgraded : card_id::kOpeningChain,
                 DeckPlace::kNewOnTop, 0, 0, false, kNoSlot, false, kNoCard, false);
}

// Moves a cost of 3 down to 2 and a cost of 0 up to 1, and leaves other positive costs alone. Only
// a card that is free until used has its cost_delta counted in: a base cost of 2 with a delta of
// -2 makes 0, so the delta becomes -1 and the card costs 1 from then on.
PileCard WithEvenCost(PileCard card) {
  constexpr int kDearCost = 3;
  int cost = BaseCost(card.id, card.level);
  if (card.flags & card_flg::kFreeUntilUsed) {
    card.flags &= ~card_flg::kFreeUntilUsed;
    cost += card.cost_delta;
  }
  if (cost > 0 && cost != kDearCost) return card;
  card.cost_delta += cost == kDearCost ? -1 : 1;
  card.flags |= card_flg::kLastingCost;
  return card;
}

// Must follow the steps that add opening cards, or those would miss the change.
void AdjustDeckCosts(gameSystem& game) {
  const bool even_out = HihouKoukaChk(game, relic::kEvenOutCosts, true) != 0;
  const Pile deck = Deck(game);
  for (int position = 0; position < deck.size(); ++position) {
    PileCard card = deck[position];
    if (!IsCard(card.id)) continue;
    if (even_out) card = WithEvenCost(card);
    if (IsBossSquare(game) && HasEffect(card.id, effect::kFixedCost)) {
      // Replaces the delta outright, so on a boss square it overrides what WithEvenCost has just
      // done to the same card.
      card.cost_delta = RowOf(card.id).param3;
    }
    // The card was edited as a copy, so nothing changes in the deck until it is put back.
    deck.Put(position, card);
  }
}

// A member while the start effects are given to it.
struct Starter {
  int battler;
  int character;
  int wait;

  // Party relics are asked once per member; limiting the flash to battler 0 keeps one relic from
  // lighting up for each of them.
  bool flashes() const { return battler == 0; }
  // Hands out the current wait and then moves it on: at 60, TakeWait(20) returns 60 and leaves 80
  // for the next effect.
  int TakeWait(int frames) { return std::exchange(wait, wait + frames); }
};

void StartHastened(gameSystem& game, Starter& member) {
  auto& app = game.gameLibWork;
  const int percent = GetStickerData(game, sticker::kFirstHeadStart + member.character) +
                      HihouKoukaChk(game, relic::kOpeningHasten, member.flashes());
  if (percent < 1) return;
  // The sticker and relic percentages are added first: 10 and 5 on a turn length of 200 take 30
  // off the time left to act. Multiplying before dividing keeps small percentages from being
  // rounded away.
  app.btl_act_que_time_cnt[member.battler] -= TurnLength(game) * percent / 100;
  PlaySoundingOnce(game, fx::kHaste, member.battler, member.TakeWait(kNumberStagger),
                   app.kasokuEfeReqFlg);
}

void StartRaised(gameSystem& game, Starter& member, int mode, int amount) {
  // A zero amount takes no wait either, so a missing boon leaves no gap in the sequence.
  if (amount != 0) {
    ChangeParameter(game, member.battler, mode, amount, member.TakeWait(kNumberStagger));
  }
}

void StartReflecting(gameSystem& game, Starter& member, int charges) {
  auto& app = game.gameLibWork;
  if (charges == 0) return;
  BtlChrFlgSet(game, member.battler, chr_flg::kReflect);
  // Adds rather than sets, because GiveRelicBoons can come here twice for one member: 2 charges
  // from the front row relic and 1 from the member's own make 3.
  AddToCounter(game, member.battler, status_counter::kReflect, charges);
  app.isStartRefSet = true;
  PlayEffectOn(game, fx::kPartyReflects, member.battler, member.TakeWait(kNumberStagger));
}

// What a relic gives to one character alone.
int RelicFor(gameSystem& game, const Starter& member, int character, int relic_effect) {
  // The relic is not even asked for other characters, so it cannot flash on their behalf.
  return member.character == character ? HihouKoukaChk(game, relic_effect, true) : 0;
}

int StrengthFromLevel(gameSystem& game, const Starter& member) {
  // The relic's value is a divisor: at party level 45 a value of 10 gives 4 strength, and at level
  // 9 it gives none.
  const int strength = SafeDiv(PartyLevelOf(game), HihouKoukaChk(game, relic::kStrengthFromLevel));
  if (strength < 1) return 0;
  if (member.flashes()) FlashLastRelic(game);
  return strength;
}

void GiveRelicBoons(gameSystem& game, Starter& member) {
  auto& app = game.gameLibWork;
  const int battler = member.battler;
  // Counts towards both speed and strength further down, on top of what the member's own relics
  // give.
  const int boost = HihouKoukaChk(game, relic::kOpeningBoost);
  StartHastened(game, member);
  StartRaised(game, member, param_change::kSpeedUp,
              boost + RelicFor(game, member, 2, relic::kThirdMemberHaste));
  const int front_charges = HihouKoukaChk(game, relic::kOpeningReflectFront, member.flashes());
  if (front_charges != 0 && app.btl_chr_pos[battler] == battle_row::kFront) {
    BtlHihouUseEffectReq(game, relic::kOpeningReflectFront);
    StartReflecting(game, member, front_charges);
  }
  if (const int charges = RelicFor(game, member, 0, relic::kFirstMemberResistance); charges != 0) {
    BtlChrFlgSet3(game, battler, chr_flg3::kResistance);
    AddToCounter(game, battler, status_counter::kResistance, charges);
    // Uses the wait without taking it, so the next effect shares this moment.
    PlayEffectOn(game, fx::kResistance, battler, member.wait);
  }
  if (HihouKoukaChk(game, relic::kShieldsLast, member.flashes()) != 0) {
    BtlChrFlgSet3(game, battler, chr_flg3::kShieldKept);
  }
  const int from_level = StrengthFromLevel(game, member);
  StartRaised(game, member, param_change::kStrengthUp,
              boost + from_level + RelicFor(game, member, 1, relic::kSecondMemberStrength));
  StartReflecting(game, member, RelicFor(game, member, 1, relic::kSecondMemberReflect));
}

void GiveKarmaAilments(gameSystem& game, const Starter& member) {
  const auto afflict = [&](int kind, int sign, int karma_effect, int second_effect) {
    // Two karma effects feed each ailment and are summed into one change: weakness of 2 and 3 is
    // sent as -5. Poison goes in positive, the two reductions negative.
    const int amount = karma_kouka_chk(game, karma_effect) + karma_kouka_chk(game, second_effect);
    if (amount != 0) Afflict(game, member.battler, kind, sign * amount, member.wait);
  };
  afflict(param_change::kPoison, 1, karma::kStartPoison, karma::kStartPoison2);
  afflict(param_change::kStrengthDown, -1, karma::kStartWeakness, karma::kStartWeakness2);
  afflict(param_change::kSpeedDown, -1, karma::kStartSlowness, karma::kStartSlowness2);
}

void GiveBlessings(gameSystem& game, Starter& member) {
  auto& app = game.gameLibWork;
  if (app.scr_hensu[var::kAltarMight] != 0) {
    ChangeParameter(game, member.battler, param_change::kStrengthUp, kBlessing,
                    member.TakeWait(kBlessingStagger));
  }
  if (app.scr_hensu[var::kAltarSwiftness] != 0) {
    ChangeParameter(game, member.battler, param_change::kSpeedUp, kBlessing,
                    member.TakeWait(kBlessingStagger));
  }
}

void OpenForMember(gameSystem& game, int battler, int intro) {
  auto& app = game.gameLibWork;
  Starter member = {battler, GetCharaID(game, battler), intro};
  if (member.character == -1) return;
  // With this flag up, relics and karma are skipped, but mana is still reset and the altar's
  // blessings still apply.
  if (!app.btl_mayose_next_btl_flg) {
    GiveRelicBoons(game, member);
    GiveKarmaAilments(game, member);
  }
  BtlManaReset(game, battler, false);
  if (IsBossSquare(game)) GiveBlessings(game, member);
  if (member.wait > intro) app.isInitKoukaWait = std::max(app.isInitKoukaWait, member.wait);
}

void SlowRandomEnemy(gameSystem& game, int intro) {
  auto& app = game.gameLibWork;
  const int slowness = HihouKoukaChk(game, relic::kOpeningSlowness, true);
  // Besides the relic, this asks for at least one enemy slot, without which the remainder below
  // would divide by zero.
  if (slowness == 0 || app.btl_chr_max <= app.btl_ply_max) return;
  // Enemy slots follow the party's: with btl_ply_max at 3 and btl_chr_max at 5, the choice is slot
  // 3 or 4.
  const int enemy = app.btl_ply_max + srnd(game) % (app.btl_chr_max - app.btl_ply_max);
  Afflict(game, enemy, param_change::kSpeedDown, -slowness,
          app.isInitKoukaWait != 0 ? app.isInitKoukaWait : intro);
  app.isInitKoukaWait += kEventStagger;
}

}  // namespace

void PhaBtlInitKoukaChk(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int intro = IsDungeonAreaEnd(game) && !app.isScenarioMode ? kBossIntroFrames : kIntroFrames;
  app.hihouListInvokedKoukaWait = intro;
  app.isInitKoukaWait = 0;
  StartIntro(game);

  const std::vector<int> enemies = ShownEnemies(game);
  for (const int enemy : enemies) OpenForEnemy(game, enemy, enemy == enemies.front(), intro);
  AddFreeOpeningCards(game);
  AddOpeningChainCard(game);
  AdjustDeckCosts(game);
  for (int member = 0; member < PartyCount(game); ++member) OpenForMember(game, member, intro);
  // The blessings are spent only after every member has been through OpenForMember; clearing them
  // inside it would leave all but the first without.
  if (IsBossSquare(game)) {
    for (const int blessing : {var::kAltarMight, var::kAltarSwiftness, var::kAltarBlessing3}) {
      app.scr_hensu[blessing] = 0;
    }
  }

  app.hihouListInvokedKoukaWait = intro;
  SlowRandomEnemy(game, intro);
  // The tail is added last, once the latest wait is settled. A shown enemy alone brings the wait
  // up to the intro, so 60 becomes 90 even if no relic did anything.
  if (app.isInitKoukaWait > 0) app.isInitKoukaWait += kIntroTail;
}

}  // namespace cathedrion
