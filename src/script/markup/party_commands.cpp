/*
 * Changes the party as the markup orders: who belongs to it, in what order and formation, and the
 * members' levels, worn items, health and picture. The handlers edit runs of `scr_hensu` in place,
 * where a negative number is an empty place. The party order, the formation and the grid each hold
 * a member's place separately, so joining and leaving have to update them together.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "battle/flow/battlers/formation.h"
#include "data/item_tables.h"
#include "data/party_tables.h"
#include "economy/inventory.h"
#include "field/characters/character_bits.h"
#include "script/markup/named_commands.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/belongings.h"
#include "shell/party/parameters.h"

namespace cathedrion::markup {
namespace {

constexpr int kFirstMemberPattern = 69;
constexpr int kFirstGuest = 5;  // members from here on never walk the field
constexpr int kFieldPlaces = 3;
constexpr int kGridPlaces = 6;
constexpr int kHighestLevel =
    998;  // levels are stored from 0; only a rise past the strongest is held to it
constexpr int kWorkMember = 99;
constexpr int kNothingToWear = 9999;

// Modes of LSET; any other sets the level itself.
constexpr int kAboveStrongest = 0;
constexpr int kAsOtherMember = 1;

bool IsMember(int member) { return member >= 0 && member < kMemberPlaces; }

// The span looks into the live variables, so writing through it changes the party.
std::span<int16_t> PartyRun(GameLib& app, int first) {
  return std::span(app.scr_hensu).subspan(first, kPartySlots);
}

int PlaceInOrder(GameLib& app, int member) {
  const auto order = PartyRun(app, var::kPartyOrder);
  const auto found = std::ranges::find(order, member);
  return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

void RefillMp(gameSystem& game, int member) {
  game.gameLibWork.scr_hensu[var::kMp + member] =
      static_cast<int16_t>(chr_para_get(game, member, party_parameter::kMaxMp));
}

void HealParty(gameSystem& game, const Values&) {
  auto& app = game.gameLibWork;
  // A second YAD heals nobody while this flag is up, and nothing here lowers it.
  if (std::exchange(app.scr_yad_flg, 1) != 0) return;
  for (const int member : PartyRun(app, var::kPartyOrder)) {
    if (!IsMember(member)) continue;
    sint_set2(app.scr_hensu, var::kHpLow + member, var::kHpHigh + member,
              chr_para_get(game, member, party_parameter::kMaxHp));
    RefillMp(game, member);
    app.scr_hensu[var::kMemberStatus + member] = 0;
  }
}

void CureMember(gameSystem& game, const Values& values) {
  auto& app = game.gameLibWork;
  if (IsMember(values[0]) && PlaceInOrder(app, values[0]) != -1)
    app.scr_hensu[var::kMemberStatus + values[0]] = 0;
}

void RebuildOrder(gameSystem& game, const Values&) { hen_player_reset(game); }

void CloseGap(std::span<int16_t> run, int place) {
  // Place 2 reads place 3, so the run needs at least four entries. A place of -1, for a member not
  // found, changes nothing. Closing place 1 of 0, 2, 4, -1 gives 0, 4, -1, -1.
  for (; place >= 0 && place < kFieldPlaces; ++place) run[place] = run[place + 1];
}

void RemoveMember(gameSystem& game, const Values& values) {
  auto& app = game.gameLibWork;
  const int member = values[0];
  if (!IsMember(member)) return;
  // Both places are looked up before either run shifts.
  const int place = PlaceInOrder(app, member);
  const int entry = tairetu_idx_get(game, member);
  if (place == -1) {
    // A guest may have a formation entry without being in the order. That entry is emptied, and
    // the later ones do not move up.
    if (member < kFirstGuest) return;
    if (entry != -1) app.scr_hensu[var::kFormation + entry] = -1;
    tairetu_tandoku_chk(game);
    return hen_player_reset(game);
  }
  CloseGap(PartyRun(app, var::kFormation), entry);
  CloseGap(PartyRun(app, var::kPartyOrder), place);
  // This has to follow the closing of the gap, because a leader without a place is replaced by
  // whoever is now first: if 0 leads the order 0, 2, 4 and is removed, 2 takes over.
  if (hen_narabi_idx_get(game, app.scr_hensu[var::kLeader], -1) != -1) return;
  app.scr_hensu[var::kLeader] = app.scr_hensu[var::kPartyOrder];
  ShowAsPlayer(app, app.scr_hensu[var::kLeader]);
  fairy_narabi_reset(game);
}

void CapWornItems(gameSystem& game, int member) {
  for (int slot = equip_slot::kWeapon; slot <= equip_slot::kAccessory; ++slot) {
    const int item = game.gameLibWork.scr_hensu[GDAT::soubi_idx_tbl[slot] + member];
    // The variable holds the item worn in this slot; a negative one means that the slot is empty.
    if (item >= 0 && item_get(game, item, false) > kMaxItemCount)
      item_chk(game, item, item_change::kLose);
  }
}

int FreeGridPlace(gameSystem& game, int member) {
  // The usual places come in pairs: an entry of 1 tries places 2 and 3 first, then the first free
  // one from 0 to 5. A member past the table's end tries 0 and 1.
  const int usual =
      member < std::ssize(GDAT::defaultTairetu) ? GDAT::defaultTairetu[member] * 2 : 0;
  for (const int place : {usual, usual + 1}) {
    if (getPositionChr(game, place) == -1) return place;
  }
  for (int place = 0; place < kGridPlaces; ++place) {
    if (getPositionChr(game, place) == -1) return place;
  }
  return -1;
}

void Enlist(gameSystem& game, int member) {
  auto& app = game.gameLibWork;
  const auto order = PartyRun(app, var::kPartyOrder);
  // The search stops at the first empty place or at the member, whichever comes first. It
  // therefore relies on the order having no gap ahead of a member, or one already present would be
  // entered twice.
  const auto vacancy =
      std::ranges::find_if(order, [&](int other) { return other < 0 || other == member; });
  if (vacancy == order.end() || *vacancy == member) return;
  *vacancy = static_cast<int16_t>(member);
  CapWornItems(game, member);

  const auto formation = PartyRun(app, var::kFormation);
  if (const auto entry = std::ranges::find(formation, -1); entry != formation.end())
    *entry = *vacancy;
  const int place = FreeGridPlace(game, member);
  // With the grid full, the member stays in the order but gets no grid place and no MP refill.
  if (place == -1) return;
  PositionChange(game, member, place);
  RefillMp(game, member);
}

void AddMember(gameSystem& game, const Values& values) {
  // Guests and invalid numbers are not enlisted, but the rebuild below still runs.
  if (values[0] >= 0 && values[0] < kFirstGuest) Enlist(game, values[0]);
  hen_player_reset(game);
}

void KeepOrRestoreParty(gameSystem& game, const Values& values) {
  auto& variables = game.gameLibWork.scr_hensu;
  auto& flags = game.gameLibWork.scr_flg;
  if (values[0] != 0 && values[0] != 1) return;
  const bool restores = values[0] == 1;
  // One list of copies serves both directions, so whatever is kept is also restored. `Kept` is a
  // byte for the entries held in flags, so those values must fit in -128 to 127.
  const auto copy = [restores]<class Kept>(int16_t& live, Kept& kept) {
    if (restores) {
      live = kept;
    } else {
      kept = static_cast<Kept>(live);
    }
  };
  copy(variables[var::kLeader], variables[var::kKeptLeader]);
  copy(variables[var::kPartyWork], variables[var::kKeptPartyWork]);
  for (int i = 0; i < kPartySlots; ++i) {
    copy(variables[var::kPartyOrder + i], flags[flag::kKeptPartyOrder + i]);
    copy(variables[var::kFormation + i], flags[flag::kKeptFormation + i]);
    copy(variables[var::kFormationRow + i], flags[flag::kKeptFormationRows + i]);
    copy(variables[var::kFormationSlot + i], variables[var::kKeptFormationSlots + i]);
  }
  if (restores) fairy_narabi_reset(game);
}

void ChangePlayerPicture(gameSystem& game, const Values& values) {
  auto& app = game.gameLibWork;
  // Of the numbers from `kMemberPlaces` up, 99 shows the member in the party work selector and the
  // others show the leader. Only the picture changes, not who leads.
  const int other =
      app.scr_hensu[values[0] == kWorkMember ? var::kPartyWorkSelector : var::kLeader];
  ShowAsPlayer(app, values[0] < kMemberPlaces ? values[0] : other);
}

// -1 when the level is to stay.
int NewLevel(GameLib& app, int level, int mode, int amount) {
  const auto level_of = [&](int member) {
    // An empty place counts as -1, so it never becomes the strongest.
    return IsMember(member) ? app.scr_hensu[var::kLevel + member] : -1;
  };
  // The markup's levels count from 1: an amount of 20 is stored as 19. Another member's level is
  // already in stored form and is taken as it is.
  if (mode != kAboveStrongest) return mode == kAsOtherMember ? level_of(amount) : amount - 1;
  int strongest = level;
  for (const int member : PartyRun(app, var::kPartyOrder))
    strongest = std::max(strongest, level_of(member));
  // The strongest member is not raised above themselves. With a level of 10 and a strongest of 30,
  // an amount of -5 gives 25, while -25 would give 5 and so changes nothing.
  return strongest > level && strongest + amount > level
             ? std::min(strongest + amount, kHighestLevel)
             : -1;
}

void SetLevel(gameSystem& game, const Values& values) {
  auto& app = game.gameLibWork;
  const int member = values[0];
  if (!IsMember(member)) return;
  int16_t& level = app.scr_hensu[var::kLevel + member];
  const int wanted = NewLevel(app, level, values[1], values[2]);
  // Levels never fall here. An equal level passes, so the level data is set again and MP refilled.
  if (wanted < 0 || wanted < level) return;
  level = static_cast<int16_t>(wanted);
  // The call gets the member but no level, so the new level is stored beforehand.
  lvup_dat_set(game, member, exp_step::kSet);
  RefillMp(game, member);
}

void Equip(gameSystem& game, const Values& values) {
  constexpr std::array kSlots = {equip_slot::kWeapon, equip_slot::kArmour, equip_slot::kHelm,
                                 equip_slot::kAccessory};
  const int member = values[0];
  const int group = values[1];
  if (!IsMember(member) || group < 1 || group > std::ssize(kSlots)) return;
  const bool removes = values[2] == kNothingToWear;
  // Groups count from 1 in the markup and in `item_base_tbl`, but from 0 in `kSlots`.
  // EQU_SET=0,2,5 puts item `item_base_tbl[2] + 5` in member 0's armour slot.
  item_soubi_sub(game, kSlots[group - 1], removes ? kNothingToWear : -1, member,
                 removes ? -1 : GDAT::item_base_tbl[group] + values[2], hp_refill::kRefill, 0);
}

constexpr auto kPartyCommands = std::to_array<NamedCommand>({
    {u"YAD", HealParty},
    {u"CSTC", CureMember},
    {u"PRSET", RebuildOrder},
    {u"COF", RemoveMember},
    {u"CON", AddMember},
    {u"PSAV", KeepOrRestoreParty},
    {u"CSET", ChangePlayerPicture},
    {u"LSET", SetLevel},
    {u"EQU_SET", Equip},
});

}  // namespace

std::span<const NamedCommand> PartyCommands() { return kPartyCommands; }

void ShowAsPlayer(GameLib& app, int member) {
  // Member 0 has pattern 69 and member 3 has 72. The number is not checked here, so callers must
  // pass a real member.
  app.image_ptn[chr_picture::kLeader] = static_cast<int16_t>(kFirstMemberPattern + member);
}

}  // namespace cathedrion::markup
