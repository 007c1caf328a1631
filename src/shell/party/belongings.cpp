/*
 * Changes and reads what the party carries, wears and is called, all of it kept in the save's two
 * arrays: `scr_flg` for counts and names, `scr_hensu` for equipment and party lists. A change made
 * through `item_chk` passes a helper that limits the count, then `item_set`, and ends in a result
 * flag worked out from the stored count. Equipping swaps an item between slot and bag and
 * recomputes the member's stats. `chr_soubi_keep` has to run before `ijyou_soubi_chk`, which falls
 * back on the accessories it remembered.
 */
#include "shell/party/belongings.h"

#include <algorithm>
#include <utility>

#include "data/item_tables.h"
#include "economy/inventory.h"
#include "engine/base/text.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/parameters.h"

namespace cathedrion {
namespace {

constexpr int kOrdinaryItemKind = 4;
constexpr int kEventItemKind = 5;
constexpr int kListedEventItems = 102;
constexpr int kCheckedMembers = 5;
constexpr int kLeaderEntries = 3;
constexpr int kNameSlotSize = 20;
constexpr int kMaxNameBytes = kNameSlotSize - 1;

void GainItems(gameSystem& game, int item, int amount) {
  const int count = get_have_item_num(game, item);
  // The old count decides whether the event item is new to the held list, so it is read before the
  // new count is stored. An item that has a count but is not listed is added too.
  if (item >= item::kFirstEventItem && (count == 0 || !have_item_list_chk(game, item)))
    have_item_list_add(game, item);
  // The sum is taken in 64 bits so that a huge amount cannot overflow before the limit applies:
  // 995 held plus 10 is stored as 999.
  item_set(game, item, static_cast<int>(std::min<int64_t>(int64_t{count} + amount, kMaxItemCount)),
           false);
}

void LoseItems(gameSystem& game, int item, int amount) {
  // Losing more than is held stops at zero: 3 held minus 5 stores 0.
  const int left = std::clamp(get_have_item_num(game, item) - amount, 0, kMaxItemCount);
  item_set(game, item, left, false);
  if (left == 0 && item >= item::kFirstEventItem) have_item_list_reset(game);
}

// Leaves what the message that announces the change, and the field's characters, need.
void RecordItemChange(GameLib& app, int item) {
  const int kind = item < item::kFirstEventItem ? kOrdinaryItemKind : kEventItemKind;
  const int number = item - GDAT::item_base_tbl[kind];
  app.chrMakChk = true;
  if (kind == kEventItemKind && number < std::ssize(GDAT::item_nam_tbl))
    app.code_put_work_str[0] = GDAT::item_nam_tbl[number];
  // Kind and number share one variable: kind 5 with number 3 gives 5 * 256 + 3 = 1283.
  app.scr_hensu[var::kLastItem] = static_cast<int16_t>(kind << 8 | number);
}

bool HasNameSlot(int chr_no) { return chr_no >= 0 && chr_no < kNamedMembers; }

}  // namespace

void item_set(gameSystem& game, int item_no, int num, bool eveMode) {
  // The number is stored as given; `GainItems` and `LoseItems` apply the 0 to 999 limit before
  // they call this.
  if (const auto flags = ItemCountFlagsOf(item_no, eveMode))
    bdat_set2(game.gameLibWork.scr_flg, flags->low, flags->high, num);
}

int item_get_work(std::span<const int8_t> work, int item_no, bool eveMode) {
  const auto flags = ItemCountFlagsOf(item_no, eveMode);
  return flags ? bdat_get2(work, flags->low, flags->high) : 0;
}

int get_have_item_num(gameSystem& game, int item_no) {
  return item_get_work(game.gameLibWork.scr_flg, item_no, false);
}

int item_chk(gameSystem& game, int num, int flg) {
  auto& app = game.gameLibWork;
  // Reading the amount puts 1 back, so a value set beforehand serves a single call, checks
  // included, and the next call defaults to one item.
  const int amount = std::exchange(app.item_chk_cnt, 1);
  const bool gain = flg == item_change::kGain || flg == item_change::kGainToo;
  const bool check_only = flg == item_change::kCheckHeld || flg == item_change::kCheckRoom;

  if (num == 0 && gain) app.scr_hensu[var::kItemChangeCount] = 0;
  // An amount below 1 changes no count, but the item is still recorded as the last one.
  if (!check_only && ItemCountFlagsOf(num, false)) {
    if (gain && amount >= 1) GainItems(game, num, amount);
    if (flg == item_change::kLose && amount >= 1) LoseItems(game, num, amount);
    RecordItemChange(app, num);
  }

  const int count = get_have_item_num(game, num);
  // With 995 held, a room check for 4 passes, while 5 would make 1000 and reports full. Full takes
  // precedence over held.
  const bool full =
      count >= kMaxItemCount || (flg == item_change::kCheckRoom && count + amount > kMaxItemCount);
  app.scr_flg[flag::kItemResult] = full        ? item_result::kFull
                                   : count > 0 ? item_result::kHeld
                                               : item_result::kNone;
  // After a room check this tells only whether some are held; the room itself is in the flag. A
  // held check for 5 with 3 in the bag returns 0.
  return count > 0 && (flg != item_change::kCheckHeld || count >= amount);
}

void have_item_list_init(gameSystem& game) {
  game.gameLibWork.scr_hensu[var::kHeldItemCount] = 0;
  // The range is items 400 to 501, so the tickets at 502 stay out of this rebuild.
  for (int item = item::kFirstEventItem; item < item::kFirstEventItem + kListedEventItems; ++item) {
    if (get_have_item_num(game, item) > 0) have_item_list_add(game, item);
  }
}

void item_soubi_sub(gameSystem& game, int mode, int item_no, int soubi_chr, int ini_soubi,
                    int hp_mode, int list_mode) {
  if (mode < 0 || mode >= equip_slot::kCount || soubi_chr < 0 || soubi_chr >= kMemberPlaces) return;
  const int item = ini_soubi >= 0 ? ini_soubi : item_no;
  // Numbers from 520 to 9996 are rejected and leave the slot alone, whereas a negative number or
  // one from 9997 up empties it.
  if (item >= item::kCount && item < kEmptySlotItem) return;

  const bool equips = item >= 0 && item < item::kCount;
  int16_t& slot = game.gameLibWork.scr_hensu[GDAT::soubi_idx_tbl[mode] + soubi_chr];
  const int removed = std::exchange(slot, static_cast<int16_t>(equips ? item : -1));
  // The slot is written first, so the stats are recomputed with the new equipment in place, even
  // for a trial.
  all_stat_add(game, soubi_chr, hp_mode);
  if (list_mode != 0) return;

  if (removed >= 0) item_add(game, removed, 1, false);
  // A free item is not taken from the bag, yet the item it replaces has already gone back there.
  if (ini_soubi < 0 && equips) item_add(game, item, -1, false);
}

void item_soubi(gameSystem& game, int mode, int item_no, int soubi_chr, int ini_soubi,
                int hp_mode) {
  item_soubi_sub(game, mode, item_no, soubi_chr, ini_soubi, hp_mode, 0);
}

void chr_soubi_keep(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int chr = 0; chr < kCheckedMembers; ++chr) {
    app.keep_wep_tbl[chr] = app.scr_hensu[var::kWeapon + chr];
    app.keep_amr_tbl[chr] = app.scr_hensu[var::kArmour + chr];
    app.keep_helm_tbl[chr] = app.scr_hensu[var::kHelm + chr];
    app.keep_ace_tbl[chr] = app.scr_hensu[var::kAccessory + chr];
    app.keep_ace2_tbl[chr] = app.scr_hensu[var::kAccessory2 + chr];
    app.keep_ace3_tbl[chr] = app.scr_hensu[var::kAccessory3 + chr];
  }
}

void ijyou_soubi_chk(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto restore = [](int16_t& slot, int16_t kept) {
    // An accessory slot holding 410 returns to a remembered 120, but becomes empty if the
    // remembered value is itself an event item or negative.
    if (slot >= item::kFirstEventItem) slot = kept >= 0 && kept < item::kFirstEventItem ? kept : -1;
  };
  for (int chr = 0; chr < kCheckedMembers; ++chr) {
    for (const int slots : {var::kWeapon, var::kArmour, var::kHelm}) {
      if (app.scr_hensu[slots + chr] >= 0) app.scr_hensu[slots + chr] = -1;
    }
    restore(app.scr_hensu[var::kAccessory + chr], app.keep_ace_tbl[chr]);
    restore(app.scr_hensu[var::kAccessory2 + chr], app.keep_ace2_tbl[chr]);
    restore(app.scr_hensu[var::kAccessory3 + chr], app.keep_ace3_tbl[chr]);
  }
}

void name_data_set(gameSystem& game, std::u16string_view name, int chr_no) {
  if (!HasNameSlot(chr_no)) return;
  const std::string bytes = engine::ToUtf8(name);
  const auto continues_character = [&](size_t i) {
    return i < bytes.size() && (bytes[i] & 0xC0) == 0x80;
  };
  // The loop steps back while the first byte left out is a UTF-8 continuation byte. Seven 3-byte
  // characters take 21 bytes: the cut at 19 falls inside the seventh, so 18 bytes remain.
  size_t length = std::min<size_t>(bytes.size(), kMaxNameBytes);
  while (continues_character(length)) --length;

  const auto slot = std::span(game.gameLibWork.scr_flg)
                        .subspan(flag::kNames + kNameSlotSize * chr_no, kNameSlotSize);
  // The first byte of the 20 holds the length; bytes after the text keep their old content and are
  // not read back.
  slot[0] = static_cast<int8_t>(length);
  std::copy_n(bytes.begin(), length, slot.begin() + 1);
}

void name_str_set(gameSystem& game, int chr_no) {
  if (!HasNameSlot(chr_no)) return;
  auto& app = game.gameLibWork;
  const auto slot =
      std::span(app.scr_flg).subspan(flag::kNames + kNameSlotSize * chr_no, kNameSlotSize);
  // The length comes from the save as a signed byte, so it is clamped to stay inside the slot.
  const auto bytes = slot.subspan(1, std::clamp<int>(slot[0], 0, kMaxNameBytes));
  app.ply_name_tbl[chr_no] = engine::ToUtf16(std::string(bytes.begin(), bytes.end()));
}

int player_num_get(gameSystem& game) {
  const auto order = std::span(game.gameLibWork.scr_hensu).subspan(var::kPartyOrder, kPartySlots);
  return static_cast<int>(std::ranges::count_if(order, [](int member) { return member >= 0; }));
}

int leader_num_get(gameSystem& game) {
  const auto leaders =
      std::span(game.gameLibWork.scr_hensu).subspan(var::kFormation, kLeaderEntries);
  // Only -1 counts as an empty entry here, unlike `player_num_get`, which skips any negative
  // value.
  return kLeaderEntries - static_cast<int>(std::ranges::count(leaders, -1));
}

int map_num_get(gameSystem& game) { return game.gameLibWork.scr_hensu[var::kMap]; }
int get_ride_num(gameSystem& game) { return game.gameLibWork.scr_flg[flag::kRide]; }

}  // namespace cathedrion
