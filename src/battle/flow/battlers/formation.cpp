/*
 * Answers who stands where, and keeps the orders derived from the formation in step with it. The
 * script variables hold the formation, which may have gaps marked by negative numbers, and the
 * party order, which hen_player_reset rebuilds from it without gaps. The followers in fairy_narabi
 * are derived in turn from the party order and the leader. Row and slot are stored by character
 * number, while battlers go by place, so the two kinds of number must not be mixed. After a change
 * to the formation, hen_player_reset has to run before the party order is read.
 */
#include "battle/flow/battlers/formation.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <string>
#include <utility>

#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/clear.h"
#include "battle/flow/status/status_bits.h"
#include "battle/hud/messages.h"
#include "battle/stage/formation_rows.h"
#include "data/labyrinth_tables.h"
#include "data/name_texts.h"
#include "data/system_texts.h"
#include "data/table_types.h"
#include "platform/files/save_slots.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"
#include "shell/party/parameters.h"
#include "shell/party/party_state.h"

namespace cathedrion {
namespace {

// Characters with higher numbers may stand in the formation but are left out of the party order.
constexpr int kLastPartyCharacter = 4;

// The span is a view into scr_hensu, so writing through it changes the stored variables.
std::span<int16_t> PartyOrder(gameSystem& game) {
  return std::span(game.gameLibWork.scr_hensu).subspan(var::kPartyOrder, kPartySlots);
}

std::span<int16_t> Formation(gameSystem& game) {
  return std::span(game.gameLibWork.scr_hensu).subspan(var::kFormation, kPartySlots);
}

// If a character is listed twice, the first place counts.
int PlaceOf(std::span<const int16_t> places, int character, int fallback) {
  const auto place = std::ranges::find(places, character);
  return place == places.end() ? fallback : place - places.begin();
}

bool IsFilled(int place) { return place >= 0; }

// Guards the lookups that add a character number to kFormationRow or kFormationSlot, where a
// number outside the range would reach other variables.
bool IsCharacter(int number) { return number >= 0 && number < kMemberPlaces; }

// Each who can lead has level tables too.
static_assert(GDAT::kFormationMembers <= kStartingMembers);

}  // namespace

bool CanLead(int member) { return member >= 0 && member < GDAT::kFormationMembers; }

// The first place must be filled, and a filled place may not follow an empty one. If 2 and 3 can
// lead, {2, 3, -1} passes with -1, {2, -1, 3} fails at place 2, and an empty first place fails at
// 0. The span needs at least kMaxFighters entries.
int FirstUnfitLeadingPlace(std::span<const int16_t> formation) {
  for (int place = 0; place < kMaxFighters; ++place) {
    const int member = formation[place];
    if (member == -1 && place > 0) continue;
    if (!CanLead(member) || (place > 0 && formation[place - 1] == -1)) return place;
  }
  return -1;
}

// Unlike FirstUnfitLeadingPlace, this accepts gaps anywhere and looks through the whole span.
int FirstUnfitMember(std::span<const int16_t> places) {
  const auto unfit =
      std::ranges::find_if(places, [](int member) { return member != -1 && !CanLead(member); });
  return unfit == places.end() ? -1 : static_cast<int>(unfit - places.begin());
}

// Filling with -1 first leaves the tail empty after the copy: {-1, 2, 0} becomes {2, 0, -1}. A
// leader who is still listed stays, and fairy_narabi is then left as it is. Otherwise the first in
// the order takes over and the followers are rebuilt; with nobody in the order that leader is -1.
void hen_player_reset(gameSystem& game) {
  const auto order = PartyOrder(game);
  std::ranges::fill(order, -1);
  std::ranges::copy_if(Formation(game), order.begin(), [](int character) {
    return IsFilled(character) && character <= kLastPartyCharacter;
  });

  int16_t& leader = game.gameLibWork.scr_hensu[var::kLeader];
  if (IsListed(order, leader)) return;
  leader = order[0];
  fairy_narabi_reset(game);
}

void tairetu_koritu_chk(gameSystem& game) { hen_player_reset(game); }

// Followers are taken in a ring that starts behind the leader. For the order {0, 3, 1} with leader
// 3 they are 1, then 0. With one member or none the loop does not run, so there is no division by
// a count of zero. A leader who is not found counts as place 0.
void fairy_narabi_reset(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto order = PartyOrder(game);
  const int count = std::ranges::count_if(order, IsFilled);
  const int leader = hen_narabi_idx_get(game, app.scr_hensu[var::kLeader], 0);
  app.fairy_narabi.fill(-1);
  for (int follower = 0; follower < count - 1 && follower < std::ssize(app.fairy_narabi);
       ++follower) {
    app.fairy_narabi[follower] = order[(leader + follower + 1) % count];
  }
}

// Moves a lone member to the first place: {-1, 4, -1} becomes {4, -1, -1}. The count of one
// guarantees that the search finds somebody, so its result can be dereferenced.
void tairetu_tandoku_chk(gameSystem& game) {
  const auto formation = Formation(game);
  if (tairetu_num_get(game) == 1)
    std::swap(formation[0], *std::ranges::find_if(formation, IsFilled));
}

void narabiErrChk(gameSystem& game) {
  auto& vars = game.gameLibWork.scr_hensu;
  // The party order is packed from the front, so the first number that is no character ends the
  // walk.
  for (int character : PartyOrder(game).first(kMaxFighters) | std::views::take_while(IsCharacter)) {
    int16_t& row = vars[var::kFormationRow + character];
    int16_t& slot = vars[var::kFormationSlot + character];
    // From a damaged save, a negative row would index the row's model place and stop the battle,
    // and a negative column would put the member into another area or none: both are raised.
    row = std::clamp<int>(row, battle_row::kFront, battle_row::kBack);
    slot = std::clamp<int>(slot, 0, kAreasPerRow - 1);
  }
}

int hen_narabi_idx_get(gameSystem& game, int character, int fallback) {
  return PlaceOf(PartyOrder(game).first(kMaxFighters), character, fallback);
}

// Places here count the gaps. In a formation of {-1, 2}, character 2 has place 1, but in the
// packed party order it has place 0.
int hen_tairetu_idx_get(gameSystem& game, int character, int fallback) {
  return PlaceOf(Formation(game).first(kMaxFighters), character, fallback);
}

// A battler is its place among the fighters, not its character's number. The formation's row
// queries name character 0, the hero, for an empty row too, and know nothing of the pair that
// stands front and back, so the battle asks each fighter's row itself.
int BattlerInRow(gameSystem& game, int row) {
  const int fighters = std::clamp<int>(game.gameLibWork.player_max, 0, kMaxFighters);
  // If two fighters share the row, the lower battler number is returned.
  for (int battler = 0; battler < fighters; ++battler) {
    const int character = GetCharaID(game, battler);
    if (character >= 0 && GetBtlChrPos(game, character) == row) return battler;
  }
  return kNoBattler;
}

int FormationTopBattler(gameSystem& game) { return BattlerInRow(game, battle_row::kFront); }

int FormationBackBattler(gameSystem& game) { return BattlerInRow(game, battle_row::kBack); }

int tairetu_idx_get(gameSystem& game, int character) {
  return PlaceOf(Formation(game), character, -1);
}

// Counts from 0 and returns a place, not a character. The count drops just at filled places: in
// {4, -1, 2} an n of 1 gives place 2. A negative n, or one past the last fighter, gives -1.
int hen_tairetu_Xth_chr_get(gameSystem& game, int n) {
  for (int place = 0; place < kMaxFighters; ++place) {
    if (IsFilled(Formation(game)[place]) && n-- == 0) return place;
  }
  return -1;
}

// Searches the members in a save slot's summary, not the current formation.
int sav_tairetu_idx_get(gameSystem& game, int character, int save_slot) {
  return PlaceOf(std::span(game.gameLibWork.sav_tmp_dat[save_slot])
                     .subspan(slot_summary::kMember, kPartySlots),
                 character, -1);
}

int tairetu_num_get(gameSystem& game) { return std::ranges::count_if(Formation(game), IsFilled); }

int sub_num_get() { return 0; }

// An area is its row times kAreasPerRow plus its slot; with 3 areas to a row, area 5 would be row
// 1, slot 2. The formation is searched backwards, so if two members share an area the later place
// wins.
int getPositionChr(gameSystem& game, int area) {
  const auto& vars = game.gameLibWork.scr_hensu;
  for (int character : Formation(game).first(leader_num_get(game)) | std::views::reverse) {
    if (IsCharacter(character) && vars[var::kFormationRow + character] == area / kAreasPerRow &&
        vars[var::kFormationSlot + character] == area % kAreasPerRow)
      return character;
  }
  return -1;
}

// Stores the area in the form that getPositionChr compares. Somebody already standing there is not
// moved. The parameters are worked out last, once both row and slot are written.
void PositionChange(gameSystem& game, int character, int area) {
  if (!IsCharacter(character)) return;
  game.gameLibWork.scr_hensu[var::kFormationRow + character] = area / kAreasPerRow;
  game.gameLibWork.scr_hensu[var::kFormationSlot + character] = area % kAreasPerRow;
  all_stat_add(game, character, hp_refill::kRefill);
}

void jinkei_set(int /*formation*/) {}

bool IsBtlPlayer(gameSystem& game, int battler) { return battler < PartyCount(game); }

// During a battle this is false while an enemy or other non-party battler acts, even if the
// character stands in that place.
bool IsThisCharacter(gameSystem& game, int place, int character) {
  if (game.gameLibWork.battle_flg && !IsBtlPlayer(game, ActingBattler(game))) return false;
  return GetCharaID(game, place) == character;
}

// Dolls are tested first because their names come from their own table. An enemy without HP gets
// the same placeholder as a number that belongs to nobody.
std::u16string BtlChrNameGet(gameSystem& game, int battler) {
  if (IsDoll(game, battler))
    return std::u16string(GDAT::hitogataNameTbl[game.gameLibWork.btl_hitogata_idx[battler]]);
  if (IsBtlPlayer(game, battler)) return get_chr_name(game, GetCharaID(game, battler));
  return IsEnemy(game, battler) && HasHp(game, battler) ? BtlEmyNameGet(game, battler) : u"空き";
}

// The percent depends on who is acting. In a normal battle larger enemies get a lower one, and a
// giant elite gets half, rounded down: a wide one drops from 15 to 7. Outside that mode enemies
// get 4 whatever their size.
int PoisonRateGet(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int actor = ActingBattler(game);
  if (!IsEnemy(game, actor)) return 20;
  if (!app.normalBtlMode) return 4;

  const int size = app.btl_chr_size[actor];
  int percent = 20;
  if (size == size_class::kWholeSide || size == size_class::kHuge) percent = 10;
  if (size == size_class::kWide || size == size_class::kThreeRows) percent = 15;
  return app.btl_chr_flg2[actor] & chr_flg2::kGiantElite ? percent / 2 : percent;
}

int BtlTokusyuTargetSkillChk() { return 0; }

void BtlEmyMessageSet(gameSystem& game, int message, int frames) {
  BtlMessageReq2(game, get_pname_chg(game, std::u16string(GDAT::btl_msg_tbl[message])), frames,
                 false);
}

void BtlMessageClear(gameSystem& game, int line) {
  auto& app = game.gameLibWork;
  ClearEntry(line, app.btl_msg_log_tbl, app.btl_msg_log_time);
  if (line == 0) app.btl_skl_msg_flg = false;
}

}  // namespace cathedrion
