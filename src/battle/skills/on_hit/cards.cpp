/*
 * Carries out the on-hit effects that draw, cast, copy, return or add cards. ApplyCardHit passes
 * the cast and a table of handlers to RunRule. The handlers read what is known about the played
 * card, such as its cost, level and power change, from the keep fields in gameLibWork. Several of
 * them also use a flag there to act once and ignore later hits. They set these flags but do not
 * reset them, so a handler acts again only after its flag has been cleared elsewhere.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/presentation.h"
#include "battle/skills/cast.h"
#include "battle/skills/common_rules.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/on_hit/hit_rules.h"
#include "battle/skills/outcomes.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "menus/items/descriptions.h"
#include "shell/game_system.h"
#include "shell/random.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

// The obstacle cards have consecutive ids from card_id::kFirstSpecial, so a roll of 0 to 3 can be
// added to that id.
constexpr int kObstacleKinds = 4;

void ApplyDraw(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // The exchange sets the flag and returns its old value, so the first hit draws and further hits
  // of the card do not.
  if (!std::exchange(app.skillDrawFlg, true)) DrawForCard(game, cast.amount);
  app.btl_pha = BattleStep::kCardDraw;
}

void ApplyDrawChain(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  if (!app.isChainDraw && DeckCardChk(game, GDAT::skillChainNoTbl)) {
    DrawForCard(game, 1, GetBtlDeckCardIdx(game, kSeekChainCard));
    app.isChainDraw = true;
  }
  // Tested apart from the draw, so a later hit still moves to the draw step. If the deck had no
  // chain card, the step stays as it was.
  if (app.isChainDraw) app.btl_pha = BattleStep::kCardDraw;
}

// This handler and the next four only raise a flag for other code to read.
void ApplyFire(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  app.use_skill_fire = true;
}

void ApplyFlame(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  app.use_skill_frame = true;
}

void ApplyBlaze(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  app.use_skill_blaze = true;
}

void ApplyFlare(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  app.use_skill_flara = true;
}

void ApplySureGamble(gameSystem& game, Cast&) {
  auto& app = game.gameLibWork;
  app.tobaku_hicchuu = true;
}

void ApplyCastSameName(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // Comes before the search, so that the search sees the hand as this call leaves it.
  BtlKeepUseCardAllReturn(game, false);
  const auto& hand = app.btl_ply_tefuda_card;
  const auto namesake = std::ranges::find(hand, cast.card);
  // Takes the first slot with the same card number, and casts nothing if there is none.
  if (namesake != hand.end()) {
    CastHandCardNext(game, namesake - hand.begin(), app.btl_cash_area_idx);
  }
}

void ApplyCastDearerCard(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // With a kept cost of 2 and a param1 of 1 this is 3, and it is passed for both cost arguments.
  const int cost = app.keep_cost + cast.row.param1;
  QueueRandomFreeUse(game, cast.user, cost, cost);
}

void ApplyCopiesToGraveyard(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // One copy is prepared with the kept level, power change and flag, then added cast.amount times.
  // An amount of 0 adds none.
  PileCard copy = MadeInBattle(cast.card, app.tefudaLvKeep);
  copy.power_delta = app.keep_pow_sub_num;
  copy.flags = app.keep_tefuda_ei_power_flg ? card_flg::kLastingPower : 0;
  for (int added = 0; added < cast.amount; ++added) AddCopyToGraveyard(game, copy);
}

void ApplyDeckCardToGraveyard(gameSystem& game, Cast& cast) {
  MillChosenCard(game, [&](int cost) {
    // A card of cost 3 with a power of 5 heals 15. A free card gives 0, which skips both the heal
    // and its wait.
    const int heal = cost * cast.row.power;
    if (cast.row.param3 == card_mark::kVariantA && heal > 0) {
      BtlSkillHealSet(game, cast.user, heal, cast.TakeWait(kStatusStagger));
    }
  });
}

void ApplyReturnsToHand(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  const int slot = GetNoneTefudaIdx(game);
  // The card comes back once, and only with a free hand slot and room for another card.
  if (app.use_end_tefuda_flg || slot == kNoSlot || !HasRoomForCard(game)) return;
  // The relic counts only for a card played at cost 1. Its growth is added to the kept power
  // change, so 2 and 3 return the card with 5.
  const int growth = app.keep_cost == 1 ? HihouKoukaChk(game, relic::kCheapAttacksGrow) : 0;
  if (growth != 0) BtlHihouUseEffectReq(game, relic::kCheapAttacksGrow);
  DesignationCardTefudaAdd(game, cast.card, slot, app.tefudaLvKeep, growth + app.keep_pow_sub_num,
                           0);
  // Set only after the card was added, so an attempt that failed for lack of room does not use up
  // the return.
  app.use_end_tefuda_flg = true;
  // Card flags are addressed by slot, so they can be set only once the card lies there.
  if (growth != 0) BtlTefudaCardFlgSet(game, slot, card_flg::kLastingPower);
  if (app.keep_tefuda_dam_zero_flg) BtlTefudaCardFlgSet(game, slot, card_flg::kNoDamage);
}

void ApplyReturnsCheaper(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  constexpr int32_t kAilments = ailment::kStrengthDown | ailment::kSpeedDown | ailment::kPoison;
  // Flinching is kept in another flag word than the three ailments and needs its own test.
  const bool ailing = (app.btl_chr_stat[cast.target] & kAilments) ||
                      (app.btl_chr_flg3[cast.target] & chr_flg3::kFlinch);
  if (!ailing || app.keep_cost == 0) return;
  // Takes the last card of the graveyard without comparing it with the played one, so this depends
  // on the order in which cards are put there.
  const int slot = RecoverFromGraveyard(game, app.btl_ply_bochi_num - 1);
  if (slot == kNoSlot) return;
  const auto& returned = RowOrBlank(app.btl_ply_tefuda_card[slot]);
  // The second number carries over the cost at which the card was played. If its row says 3 and it
  // was played for 2, that is -1, and param1 lowers it further.
  BtlTefudaCardCostChange(game, slot, -returned.param1, app.keep_cost - returned.cost, true);
}

// Hands the obstacles that there is room for to `add`, and returns them.
std::vector<int> AddObstacles(gameSystem& game, const Cast& cast, void (*add)(gameSystem&, int)) {
  std::vector<int> added;
  // Room is checked before each card, because the one just added may have used the last of it.
  while (std::ssize(added) < cast.row.param1 && HasRoomForCard(game)) {
    // kVariantB rolls anew for each card, so kinds can mix. Otherwise param3 is itself the offset,
    // and the same card is added each time.
    const int card =
        card_id::kFirstSpecial +
        (cast.row.param3 == card_mark::kVariantB ? srnd(game) % kObstacleKinds : cast.row.param3);
    // Without leaving here, a fixed number that is no card would be tried forever.
    if (!IsCard(card)) break;
    add(game, card);
    added.push_back(card);
  }
  if (added.empty()) ShowCardLimit(game);
  return added;
}

void AddObstacleToDeck(gameSystem& game, int card) { AddNewCardToDeck(game, card, false); }

void AddObstacleToGraveyard(gameSystem& game, int card) {
  Graveyard(game).Append(MadeInBattle(card));
}

void ApplyObstaclesToDeck(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  // The graveyard handler shares this flag, so whichever of the two runs first blocks the other
  // until it is cleared.
  if (std::exchange(app.AddOjyamaFlg, true)) return;
  const std::vector<int> added = AddObstacles(game, cast, AddObstacleToDeck);
  // Two different cards are named separately, while two equal ones are named once with a count of
  // 2.
  if (added.size() >= 2 && added[0] != added[1]) {
    ShowMessage(game, StringUtils::Format(u"山札に{0}を1枚、{1}を1枚追加された",
                                          GetSkillName(added[0]), GetSkillName(added[1])));
  } else if (!added.empty()) {
    ShowMessage(game, StringUtils::Format(u"山札に{0}を{1}枚追加された", GetSkillName(added.back()),
                                          added.size()));
  }
}

void ApplyObstaclesToGraveyard(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  if (std::exchange(app.AddOjyamaFlg, true)) return;
  const std::vector<int> added = AddObstacles(game, cast, AddObstacleToGraveyard);
  if (added.empty()) return;
  // Rolled obstacles may be of several kinds, so they share a general name.
  const std::u16string name =
      cast.row.param3 == card_mark::kVariantB ? u"お邪魔カード" : GetSkillName(added.back());
  ShowMessage(game, StringUtils::Format(u"墓地に{0}を{1}枚追加された", name, added.size()));
}

void ApplyExileAttackForDamage(gameSystem& game, Cast& cast) {
  auto& app = game.gameLibWork;
  DealEffectDamage(game, cast.target, app.keep_jyogai_card_power, cast.TakeWait(kStatusStagger));
  // Cleared after the damage is dealt, so this hit leaves no amount behind in the shared field.
  app.btl_damage_point = 0;
}

constexpr auto kCardHitRules = std::to_array<Rule>({
    {effect::kDraw, ApplyDraw},
    {effect::kCastSameName, ApplyCastSameName},
    {effect::kCopiesToGraveyard, ApplyCopiesToGraveyard},
    {effect::kDrawChain, ApplyDrawChain},
    {effect::kDeckCardToGraveyard, ApplyDeckCardToGraveyard},
    {effect::kCastDearerCard, ApplyCastDearerCard},
    {effect::kReturnsToHand, ApplyReturnsToHand},
    {effect::kExileAttackForDamage, ApplyExileAttackForDamage},
    {effect::kReturnsCheaper, ApplyReturnsCheaper},
    {effect::kFire, ApplyFire},
    {effect::kFlame, ApplyFlame},
    {effect::kBlaze, ApplyBlaze},
    {effect::kFlare, ApplyFlare},
    {effect::kSureGamble, ApplySureGamble},
    {effect::kObstaclesToDeck, ApplyObstaclesToDeck},
    {effect::kObstaclesToGraveyard, ApplyObstaclesToGraveyard},
});

}  // namespace

void ApplyCardHit(gameSystem& game, Cast& cast) { RunRule(game, cast, kCardHitRules); }

}  // namespace cathedrion
