/*
 * Rolls, prices and grants the altar's boons. set_saidan_random writes four boon ids into
 * consecutive script variables, and OnSaidan later takes the id of the button under the cursor,
 * charges the party's SP and passes the id to GrantBoon. The card boons work on rows of
 * game.listData: upgrading rebuilds that list first, while removal uses the list and cursor as
 * they stand. Both leave the cards concerned in saidan_efe_card_tbl, with saidan_efeID naming the
 * effect to show for them.
 */
#include "labyrinth/services/boons.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/formation.h"
#include "data/shell_menu_tables.h"
#include "economy/achievements.h"
#include "economy/currencies.h"
#include "effects/effect_ids.h"
#include "effects/requests.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/run/run_start.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/rest.h"
#include "labyrinth/services/service_parts.h"
#include "labyrinth/services/service_state.h"
#include "menus/collections/cards.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/belongings.h"
#include "shell/party/parameters.h"
#include "shell/random.h"
#include "ui/lists/list_drawing.h"

namespace cathedrion {
namespace {

// Effects stand on the party's models, which are found by place; a character outside the party
// has no model, so it takes its boon with nothing shown.
void ShowBoon(gameSystem& game, int effect, int character) {
  const int place = hen_tairetu_idx_get(game, character, -1);
  if (place != -1) ShowEffectOnMember(game, effect, place);
}

// A caption for the whole party stands on character 0's model, wherever the formation put it.
void ShowPartyCaption(gameSystem& game, int effect) { ShowBoon(game, effect, 0); }

// The visitor receives character ids, not places. The formation can put character 2 at place 0, so
// the two must not be mixed.
template <typename Visit>
void ForEachMember(gameSystem& game, Visit visit) {
  for (int place = 0; place < player_num_get(game); ++place) visit(GetCharaID(game, place));
}

// The same amount goes to the maximum and to the HP kept in a low and a high script variable, so
// 30 of 50 becomes 32 of 52 with an amount of 2 and the gap stays the same.
void BlessMaxHp(gameSystem& game, int character, int amount) {
  stat_add_set(game, character, party_stat::kMaxHp, amount, layer_change::kAdd);
  sint_add2(game.gameLibWork.scr_hensu, var::kHpLow + character, var::kHpHigh + character, amount);
  ShowBoon(game, fx::kGrowth, character);
  ShowBoon(game, fx::kMaxHpGained, character);
}

void BlessSpeed(gameSystem& game, int character) {
  stat_add_set(game, character, party_stat::kSpd, 1, layer_change::kAdd);
  ShowBoon(game, fx::kGrowth, character);
  ShowBoon(game, fx::kSpeedGained, character);
}

// The share is taken from each member's own maximum: 0.15 of 80 is 12. HealCharacter and ShowBoon
// go by character id, but ChrStatusMotionChk goes by place, which is why this loop keeps both.
void HealPartyAtAltar(gameSystem& game, float share) {
  for (int place = 0; place < player_num_get(game); ++place) {
    const int character = GetCharaID(game, place);
    HealCharacter(game, character, share * chr_para_get(game, character, party_parameter::kMaxHp));
    ChrStatusMotionChk(game, place);
    ShowBoon(game, fx::kPartyHeal, character);
  }
}

// The list must be rebuilt before the draw, because GetSaidanRandomCard returns rows of
// game.listData and CardUpgrade is told to read its index as such a row.
void UpgradeAtAltar(gameSystem& game, int count) {
  game.listData = CreateKajiyaList(game);
  game.saidan_efeID = fx::kCardUpgraded;
  game.saidan_efe_card_tbl.clear();
  for (const int row : GetSaidanRandomCard(game, count)) {
    // The entry is made before CardUpgrade runs, so it is built from the card at its old level.
    game.saidan_efe_card_tbl.push_back(
        GetCardData(game, CardMenuData::LIST_MODE_D_DECK, game.listData, row));
    CardUpgrade(game, game.listData.have_item_list[row], row, false, true);
  }
  // Points at the last entry: 2 after three upgrades, and -1 when no card could be picked.
  game.saidan_efe_card_idx = std::ssize(game.saidan_efe_card_tbl) - 1;
}

// The card is the one under the list's cursor, so game.listData and game.scrollData must still
// describe the open deck list. Its picture data is fetched before the deletion, while the row
// still leads to it. The deck wants a position and not a row, hence DeckPositionOfRow.
void RemoveAtAltar(gameSystem& game) {
  game.saidan_efeID = fx::kCardVanishes;
  game.saidan_efe_card_tbl = {
      GetCardData(game, CardMenuData::LIST_MODE_D_DECK, game.listData, game.scrollData)};
  game.saidan_efe_card_idx = 0;
  CardDeckDelete(game, DeckPositionOfRow(game, game.scrollData.idx));
  BtlEndDeckReset(game);
}

// The boons for one member carry the character in the id: id 5 is kMemberSpeed + 1 and gives
// character 1 a point of speed. An id without a case changes nothing.
void GrantBoon(gameSystem& game, int id) {
  auto& vars = game.gameLibWork.scr_hensu;
  switch (id) {
    case boon::kMemberMaxHp:
    case boon::kMemberMaxHp + 1:
    case boon::kMemberMaxHp + 2: return BlessMaxHp(game, id - boon::kMemberMaxHp, 2);
    case boon::kMemberSpeed:
    case boon::kMemberSpeed + 1:
    case boon::kMemberSpeed + 2: return BlessSpeed(game, id - boon::kMemberSpeed);
    case boon::kPartyMaxHp:
      return ForEachMember(game, [&](int character) { BlessMaxHp(game, character, 3); });
    case boon::kPartySpeed:
      return ForEachMember(game, [&](int character) { BlessSpeed(game, character); });
    case boon::kSmallHeal: return HealPartyAtAltar(game, 0.15f);
    case boon::kHalfHeal: return HealPartyAtAltar(game, 0.5f);
    case boon::kFullHeal: return HealPartyAtAltar(game, 1);
    case boon::kUpgradeOne:
    case boon::kUpgradeThree: return UpgradeAtAltar(game, CardsUpgradedBy(id));
    case boon::kRemoveCard: return RemoveAtAltar(game);
    case boon::kLevelUp: return PartyLvAdd(game, 1, 0);
    // This and the next two boons set a flag to 1 and do not add to it, so a second grant makes it
    // no stronger.
    case boon::kBossMight: vars[var::kAltarMight] = 1; return;
    case boon::kBossSwiftness: vars[var::kAltarSwiftness] = 1; return;
    case boon::kBossMana:
      vars[var::kAltarBlessing3] = 1;
      return ForEachMember(game, [&](int character) { ShowBoon(game, fx::kGrowth, character); });
    case boon::kCoins: hen_coin_add(game, 250); return ShowPartyCaption(game, fx::kCoinsCaption);
    case boon::kPremium:
      game.saidan_kakin_point_add_num = 5;
      return ShowPartyCaption(game, fx::kPremiumCaption);
  }
}

}  // namespace

void set_saidan_random(gameSystem& game) {
  constexpr std::array<int16_t, kAltarButtons> kBeginnerBoons = {
      boon::kMemberMaxHp, boon::kMemberSpeed, boon::kBossMight, boon::kUpgradeThree};
  // Inclusive cost ranges, one for each slot. They overlap: a boon that costs 4 fits both the
  // third and the fourth slot, so a draw has to look at the slots before it.
  constexpr std::array<std::pair<int, int>, kAltarButtons> kCosts = {
      {{1, 1}, {1, 2}, {3, 4}, {4, 5}}};
  const auto boons =
      std::span(game.gameLibWork.scr_hensu).subspan(var::kAltarOffers, kAltarButtons);
  if (InBeginnerLabyrinth(game)) {
    std::ranges::copy(kBeginnerBoons, boons.begin());
    return;
  }
  for (int slot = 0; slot < kAltarButtons; ++slot) {
    // Only the slots already rolled are passed on. The later ones may still hold the previous
    // offers, which must not limit this roll.
    boons[slot] = static_cast<int16_t>(DrawAltarBoon(
        game, GetSaidanRandomTable(kCosts[slot].first, kCosts[slot].second), boons.first(slot)));
  }
}

// The pool is a copy, so a boon that is already on offer can be struck out of it. With pool {2, 5,
// 9} and 5 taken, drawing 5 leaves {2, 9} for the next try. Each miss shrinks the pool, so the
// loop ends; if nothing is left the result is 0, which is also the id of character 0's max HP
// boon.
int DrawAltarBoon(gameSystem& game, std::vector<int> pool, std::span<const int16_t> earlier) {
  while (!pool.empty()) {
    const int drawn = pool[srnd(game) % pool.size()];
    if (std::ranges::count(earlier, drawn) == 0) return drawn;
    std::erase(pool, drawn);
  }
  return 0;
}

std::vector<int> GetSaidanRandomTable(int min, int max) {
  std::vector<int> boons;
  for (int id = 0; id < std::ssize(saidan_sp_tbl); ++id) {
    if (saidan_sp_tbl[id] >= min && saidan_sp_tbl[id] <= max) boons.push_back(id);
  }
  return boons;
}

// Asking for a price can start an effect. The exchange sets the flag and yields its old value, and
// it is reached only with a discount, so the flag stays clear until the relic has really lowered a
// price.
int GetSaidanSP(gameSystem& game, int saidanID) {
  auto& app = game.gameLibWork;
  const int discount = HihouKoukaChk(game, relic::kAltarDiscount);
  if (discount != 0 && !std::exchange(app.isSaidanHihouEfeSet, true))
    BtlHihouKoukaHatudouEfectPlay(game, app.checkedBeforeHihouID);
  return saidan_sp_tbl[saidanID] - discount;
}

// The table holds two lines for each boon: id 3 reads entries 6 and 7. A negative id gives two
// empty lines.
std::array<std::u16string, 2> GetSaidanName(gameSystem& game, int saidanID) {
  if (saidanID < 0) return {};
  return {get_pname_chg(game, saidan_name_tbl[2 * saidanID]),
          get_pname_chg(game, saidan_name_tbl[2 * saidanID + 1])};
}

int CardsUpgradedBy(int saidanID) {
  if (saidanID == boon::kUpgradeThree) return 3;
  return saidanID == boon::kUpgradeOne ? 1 : 0;
}

// Draws rows and throws repeats away until there are enough, until each candidate is picked, or
// until 200 draws are spent. With no candidates the loop is not entered, so the remainder is never
// taken by zero.
std::vector<int> GetSaidanRandomCard(gameSystem& game, int length) {
  constexpr int kMostDraws = 200;
  std::vector<int> candidates;
  for (int row = 0; row < game.listData.length; ++row) {
    if (!ChkCardMaxLv(game, game.listData.have_item_list[row], row, true))
      candidates.push_back(row);
  }
  std::vector<int> picks;
  for (int draws = 0;
       draws < kMostDraws && std::ssize(picks) < length && picks.size() < candidates.size();
       ++draws) {
    const int row = candidates[srnd(game) % candidates.size()];
    if (std::ranges::count(picks, row) == 0) picks.push_back(row);
  }
  return picks;
}

void OnSaidan(gameSystem& game) {
  auto& app = game.gameLibWork;
  SaidanButtonData& button = game.saidan_button_tbl[app.selPos];
  const int cost = GetSaidanSP(game, button.id);
  button.onUsed = true;
  app.scr_hensu[var::kPartySp] -= cost;
  PanelMissionCounterAdd(game, mission::kSpSpent, cost);
  GrantBoon(game, button.id);
  // Counted again after the grant, since an upgrade or a removal may have changed how many cards
  // can still be upgraded.
  game.saidan_kyoka_cnt = CreateKajiyaList(game).length;
}

}  // namespace cathedrion
