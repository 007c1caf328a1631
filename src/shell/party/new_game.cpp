/*
 * Builds the state of a new story on top of arrays filled with zeros, and holds the small setters
 * for the bit sets of cards, relics, events and map points. `game_data_init` drives the rest in a
 * fixed order: wipe, reset the working state, create the party, place it on the map, then hand out
 * gold, default unlocks and what carries over from `sys_save`. The wipe has to come first, since
 * later steps write only values that differ from zero or must be derived. The bit setters pass an
 * id plus one, so id 0 is bit number 1.
 */
#include "shell/party/new_game.h"

#include <algorithm>

#include "data/item_tables.h"
#include "data/labyrinth_tables.h"
#include "data/name_texts.h"
#include "data/party_tables.h"
#include "data/shell_menu_tables.h"
#include "economy/currencies.h"
#include "economy/secret_room.h"
#include "effects/requests.h"
#include "field/map/entry_event.h"
#include "labyrinth/run/run_values.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/belongings.h"
#include "shell/party/parameters.h"
#include "shell/phase_machine.h"

namespace cathedrion {
namespace {

constexpr int kStartingGold = 3000;
constexpr int kStartingMap = 4;
constexpr int kStartingActionPoints = 3;
constexpr int kNoMapMusic = 99;
constexpr int kLureSettings = 40;
constexpr int kMiddleLureLevel = 50;
constexpr int kSecretRoomEntries = 17;
constexpr int kMapsWithEntryEvents = 24;
constexpr int kWorldCellSize = 60;
constexpr std::array<int16_t, kNamedMembers> default_sinraido = {20, 20, 20, 20};  // starting trust

// Nothing is checked here: `first + count` has to stay within the variables.
void FillVariables(GameLib& app, int first, int count, int16_t value) {
  std::fill_n(app.scr_hensu.begin() + first, count, value);
}

void GiveDefaultName(gameSystem& game, int member) {
  // The name goes to both places: the table in use gets the full text, the save slot a copy cut to
  // its size.
  game.gameLibWork.ply_name_tbl[member] = GDAT::chr_name_tbl[member];
  name_data_set(game, GDAT::chr_name_tbl[member], member);
}

void EquipStartingMember(gameSystem& game, int member) {
  const auto& row = GDAT::init_ply_data[member];
  int column = 0;
  for (const int slot : {equip_slot::kWeapon, equip_slot::kArmour, equip_slot::kHelm,
                         equip_slot::kAccessory, equip_slot::kAccessory2}) {
    // The column advances even when the entry is negative, which keeps the row's entries matched
    // to the slots in the list above.
    const int item = row.equipment[column++];
    // The item is passed as the free one and as a trial, so the bag neither loses it nor receives
    // whatever the slot held.
    if (item >= 0) item_soubi_sub(game, slot, -1, member, item, hp_refill::kRefill, 1);
  }
  for (const int skill : row.skills) {
    if (skill < 0) continue;
    // Each member owns a run of 27 variables, so member 2 starts 54 after the first; negative
    // entries in the row stand for no skill.
    sint_bit_set(game.gameLibWork.scr_hensu, var::kMemberSkills + kMemberSkillsLength * member,
                 kMemberSkillsLength, skill + 1, 1);
  }
}

void CreateStartingMember(gameSystem& game, int member) {
  auto& variables = game.gameLibWork.scr_hensu;
  const auto& row = GDAT::init_ply_data[member];
  // Levels are stored from 0, so a row with level 5 stores 4. This must precede `lvup_dat_set`,
  // which reads the level to work out the base stats.
  variables[var::kLevel + member] = static_cast<int16_t>(row.level - 1);
  for (int i = 0; i < 4; ++i) {
    // Traits lie in groups of four per member, the fourth starting empty; the levels in the next
    // line are grouped by trait instead, with the member as the offset.
    variables[var::kMemberTraits + 4 * member + i] = i < 3 ? row.traits[i] : -1;
    variables[GDAT::zoku_lv_idx[i] + member] = GDAT::init_zoku_data[member][i];
  }
  variables[var::kFormationRow + member] = static_cast<int16_t>(member);
  lvup_dat_set(game, member, exp_step::kSet);
  EquipStartingMember(game, member);
  // The maxima are read last, after level and equipment have settled them. MP needs its own write
  // because the refill in `all_stat_add` only lowers MP, and it is still 0 from the wipe.
  sint_set2(variables, var::kHpLow + member, var::kHpHigh + member,
            chr_para_get(game, member, party_parameter::kMaxHp));
  variables[var::kMp + member] =
      static_cast<int16_t>(chr_para_get(game, member, party_parameter::kMaxMp));
}

// Only the first member sets out; the others join later.
void CreateParty(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Entry 0 is skipped in both lists and keeps the 0 from the wipe, which is the first member's
  // number. `player_num_get` and `leader_num_get` therefore both give 1.
  FillVariables(app, var::kPartyOrder + 1, kPartySlots - 1, -1);
  FillVariables(app, var::kFormation + 1, kMemberPlaces - 1, -1);
  // Item 0 is a valid item, so zeroed slots would not be empty. They are set to -1 before the
  // members are created, because doing it afterwards would strip the starting equipment.
  for (const int slots : GDAT::soubi_idx_tbl) FillVariables(app, slots, kMemberPlaces, -1);
  FillVariables(app, var::kAccessory3, kMemberPlaces, -1);
  FillVariables(app, var::kActionPoints, kMemberPlaces, kStartingActionPoints);
  std::ranges::copy(default_sinraido, app.scr_hensu.begin() + var::kTrust);

  for (int member = 0; member < kStartingMembers; ++member) CreateStartingMember(game, member);
  for (int member = 0; member < kNamedMembers; ++member) GiveDefaultName(game, member);
  app.scr_hensu[var::kGuestMember] = -1;
  app.keep_data_chk_start = true;
}

void PlaceOnFirstMap(gameSystem& game) {
  auto& app = game.gameLibWork;
  auto& variables = app.scr_hensu;
  variables[var::kMap] = kStartingMap;
  variables[var::kMapName] = 1;
  variables[var::kLastTownMap] = 1;
  // A new story starts at the first row of the world map's points. The rows stand in the order of
  // the warp points, which the warp menu reads them by, so that first row is the first point's.
  variables[var::kMapX] = static_cast<int16_t>(world_point_table[0].x * kWorldCellSize);
  // Table positions are in cells of 60 units: a cell coordinate of 5 becomes 300.
  variables[var::kMapY] = static_cast<int16_t>(world_point_table[0].y * kWorldCellSize);
  variables[var::kAutoEvent] = kNoEvent;
  variables[var::kMessageJumpTarget] = kNoEvent;
  variables[var::kMapMusicRequest] = kNoMapMusic;
  variables[var::kCrystalMap] = -1;
  variables[var::kDefaultLureLevel] = kMiddleLureLevel;
  FillVariables(app, var::kLureCounts, kLureSettings, 2);
  FillVariables(app, var::kLureLevels, kLureSettings, kMiddleLureLevel);
  MapBitSet(game, 0);
  initScrFlgMapInEveTyp(game);

  app.scr_flg[flag::kMapEntryFade] = 1;
  app.scr_flg[flag::kStoryMark] = 99;
  app.scr_flg[flag::kStoryMark2] = 1;
  app.scr_flg[flag::kOpeningCover] = 1;
}

void ResetStoryWork(gameSystem& game) {
  auto& app = game.gameLibWork;
  story_notify_init(game);
  // The counts have just been wiped, so this leaves an empty held list.
  have_item_list_init(game);
  efe_all_reset(game);
  app.plyIdx = 0;
  app.encounter_init_flg = 1;
  app.ship_chk_cancel = 0;
  app.gchr_talk_id = -1;
  app.isNewGameMode = false;
  app.quest_clear_num = 0;
  app.quest_clear_num2 = 0;
}

// What belongs to the installation outlives every story.
void CarryOverFromEarlierStories(gameSystem& game) {
  auto& app = game.gameLibWork;
  // `item_chk` is used so that the item also enters the held list; the tickets below are only
  // mirrored as a count, with no change recorded.
  if (app.sys_save[sys::kCarriedItem] != 0) item_chk(game, kCarriedItem, item_change::kGain);
  item_set(game, item::kTickets, GetTicket(game), false);
  SetReviewOpenedFlag(game);
  OnUpdateHimituCard(game);
}

}  // namespace

void game_data_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Only these two arrays are wiped; `sys_save` stays, and `CarryOverFromEarlierStories` reads
  // from it further down.
  app.scr_flg.fill(0);
  app.scr_hensu.fill(0);
  ResetStoryWork(game);
  CreateParty(game);
  PlaceOnFirstMap(game);
  ClearPendingRewards(game);
  WriteSystemSave(game);

  sint_set(app.scr_hensu, var::kGold, kStartingGold);
  defaultUnLockCard(game, 0);
  defaultUnLockHihou(game, 0);
  defaultUnLockEvent(game);
  // This has to follow the wipe and the reset of the held list, or the items and flags it grants
  // would be lost.
  CarryOverFromEarlierStories(game);
  hen_coin_set(game, 0);
  app.scr_hensu[var::kCoinsMaskedReady] = 1;
}

// Resetting the counter is enough to empty the queue; nothing else is touched.
void story_notify_init(gameSystem& game) { game.story_notify_cnt = 0; }

void bcombo_data_init(gameSystem&) {}

void defaultUnLockCard(gameSystem& game, int themeID) {
  // A theme outside the table unlocks nothing. A new story uses theme 0.
  if (themeID < 0 || themeID >= std::ssize(GDAT::startUnLockCardIdx)) return;
  for (const int card : GDAT::startUnLockCardIdx[themeID]) SetCardFlag(game, card, true);
}

void defaultUnLockHihou(gameSystem& game, int themeID) {
  if (themeID < 0 || themeID >= std::ssize(GDAT::startUnLockHihouIdx)) return;
  for (const int relic : GDAT::startUnLockHihouIdx[themeID]) SetHihouFlag(game, relic, true);
}

void defaultUnLockEvent(gameSystem& game) {
  for (const int event : GDAT::startUnLockEventIdx)
    sint_bit_set(game.gameLibWork.scr_hensu, var::kEventsKnown, kEventsKnownLength, event + 1, 1);
}

void SetCardFlag(gameSystem& game, int cardID, bool flag) {
  sint_bit_set(game.gameLibWork.scr_hensu, var::kCardsOwned, kCardsOwnedLength, cardID + 1, flag);
}

void SetHihouFlag(gameSystem& game, int hihouID, bool flag) {
  sint_bit_set(game.gameLibWork.scr_hensu, var::kRelicsOwned, kRelicsOwnedLength, hihouID + 1,
               flag);
}

// The page is opened once per installation, so a story takes the flag from the system save.
void SetReviewOpenedFlag(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Any nonzero value becomes 1, so the story flag holds just 0 or 1.
  app.scr_flg[flag::kReviewOpened] = app.sys_save[sys::kReviewOpened] != 0;
}

void OnUpdateHimituCard(gameSystem& game) {
  for (int entry = 0; entry < kSecretRoomEntries; ++entry) {
    // Entries that are not open are skipped, so a fresh installation with none open gets nothing
    // here.
    if (IsOpenHimitu(game, entry)) BuyHimitu(game, entry, 0);
  }
}

void MapBitSet(gameSystem& game, int pointID) {
  sint_bit_set(game.gameLibWork.scr_hensu, var::kWorldPoints, kWorldPointsLength, pointID + 1, 1);
}

void initScrFlgMapInEveTyp(gameSystem& game) {
  for (const CMapInEveTyp& entry : MapInEveTypTbl) {
    // Maps 0 to 23 have a flag. Rows outside that range or without an event type are skipped, and
    // if a map appears twice the later row wins.
    if (entry.map < 0 || entry.map >= kMapsWithEntryEvents || entry.typ == EMapInEveTyp::Null)
      continue;
    game.gameLibWork.scr_flg[flag::kMapEntryEvents + entry.map] = static_cast<int8_t>(entry.typ);
  }
  // The flags above are armed for later visits, so no entry event is current yet.
  game.m_MapInEveTyp = EMapInEveTyp::Null;
}

}  // namespace cathedrion
