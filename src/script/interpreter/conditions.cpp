/*
 * Walks the block lists of a map's script, testing each block's items and taking its actions in
 * the same pass. scr_action_chk_sub makes one BlockReader for each block, lets it read to the end
 * byte, and starts the next block on that very byte. The walk mode decides whether to stop at the
 * first block that holds, to resume after the last answer, or to note every block. Results beyond
 * the returned address are left in shared work fields, which each walk resets at its start.
 */
#include "script/interpreter/conditions.h"

#include <algorithm>

#include "data/item_tables.h"
#include "data/shell_script_tables.h"
#include "field/characters/character_bits.h"
#include "field/characters/record.h"
#include "field/map/cells.h"
#include "script/field/triggers.h"
#include "script/field/vehicle_marks.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/interpreter/script_store.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"

namespace cathedrion {
namespace {

enum WalkMode { kFirstHit = 0, kCollect = 1, kResume = 2 };

bool IsSwitchFlag(int number) {
  return number >= flag::kSwitchPressed && number < flag::kSwitchPressed + kSwitchFlagCount;
}

// Reads the items of one block, and takes its actions as long as its tests pass.
class BlockReader {
 public:
  BlockReader(gameSystem& game, int block, int header_size, bool only_check)
      : game_(game), app_(game.gameLibWork), at_(block + header_size), only_check_(only_check) {
    // The header's second byte is the event kind. While an item result is set, a treasure block is
    // still tested, but its items, flags, variables and characters are left alone.
    const bool settled_box = get_byte_code(game, block + 1) == event_kind::kTreasure &&
                             app_.scr_flg[flag::kItemResult] != 0;
    may_act_ = !only_check && !settled_box;
  }

  // Reads up to the block's end byte; false when something else than an item stands in the way.
  bool Read() {
    using namespace block_item;
    for (;;) {
      // Peeks without consuming, since the end byte must remain as the first byte of the next
      // header. 224 lies among the item numbers but ends the block as 254 and 255 do.
      const int item = Peek();
      if (item < kBitsClear) return false;
      if (item == kWarpFollows || item >= kEndOfList) return true;
      ReadItem(Next());
    }
  }

  int end() const { return at_; }
  // A block holds when no test failed or when one "any" test passed. If an actor is needed, the
  // block must also have named one.
  bool Holds(bool needs_actor) const { return (passed_ || any_) && (actor_named_ || !needs_actor); }

 private:
  int Peek() const { return get_byte_code(game_, at_); }
  int Next() { return get_byte_code(game_, at_++); }
  void Require(bool holds) { passed_ = passed_ && holds; }
  // Looks at the tests read so far, so an action that stands ahead of a failing test is still
  // taken.
  bool Acting() const { return passed_ && may_act_; }
  // The mask keeps the shift within 0 to 31; selector 3 gives 8.
  int SelectedBit() const { return 1 << (app_.scr_flg[flag::kBitSelector] & 31); }

  // Operands are consumed even after a failed test, or the next item would be read from the wrong
  // byte.
  void ForEachListed(auto visit) {
    while (at_ < kScriptStoreSize && Peek() <= block_item::kLastOperand) visit(Next());
  }

  void ReadItem(int item) {
    using namespace block_item;
    switch (item) {
      case kBitsClear: return ForEachListed([&](int bit) { Require(IsHenBitOff(game_, bit)); });
      case kBitsSet: return ForEachListed([&](int bit) { Require(IsHenBitOn(game_, bit)); });
      case kFlagsClear: return ForEachListed([&](int flag) { Require(ListedFlag(flag) == 0); });
      case kFlagsSet: return ForEachListed([&](int flag) { Require(IsListedFlagSet(flag)); });
      case kPosition: return TestPosition();
      case kItemHeld: return TestItem();
      case kTarget: return TestCharacter(var::kEventTarget);
      case kActor: actor_named_ = true; return TestCharacter(var::kEventActor);
      case kSwitchCharacters: return SwitchCharacters();
      case kParameters: return TakeParameters();
    }
    // The items left all carry two operand bytes, which are read before it is known whether they
    // will be used.
    const int number = Next();
    const int value = Next();
    if (item == kChangeItem || item == kSetVariable || item == kSetFlag) {
      if (Acting()) Act(item, number, value);
    } else if (item >= kFlagUnequal && item <= kFlagAtLeast) {
      Require(chk_flg(game_, number, value, item));
    } else {
      const bool holds = chk_hensu(game_, number, value, item);
      Require(holds);
      // A failed "any" test clears passed_ like other tests, but a single pass sets any_ for good.
      // One failure and one pass therefore make the block hold.
      if (holds && item <= kAnyEqual) any_ = true;
    }
  }

  int ListedFlag(int number) {
    // The vehicle flags go through the world lookup, which reads 0 outside the main world, so
    // there they count as clear.
    switch (number) {
      case flag::kShipPresent: return world_flg_ride_map_get(game_, ride::kShip);
      case flag::kAirshipPresent: return world_flg_ride_map_get(game_, ride::kAirship);
      case flag::kThirdVehiclePresent: return world_flg_ride_map_get(game_, ride::kAirship2);
      default: return app_.scr_flg[number];
    }
  }

  bool IsListedFlagSet(int number) {
    const int value = ListedFlag(number);
    // An ordinary flag must be exactly 1: one that holds 2 passes neither the set list nor the
    // clear list.
    return IsSwitchFlag(number) ? (value & SelectedBit()) != 0 : value == 1;
  }

  void TestPosition() {
    // A low half of 1 means that two size bytes follow the cell. Without them width and height are
    // 0, so the position must match the cell's corner exactly. Both edges are inclusive: a width
    // of 2 cells admits offsets from 0 to 2 * kCellSize.
    const bool is_area = (Next() & 0x0F) == 1;
    const int x = app_.scr_hensu[var::kSavedPlayerX] - Next() * kCellSize;
    const int y = app_.scr_hensu[var::kSavedPlayerY] - Next() * kCellSize;
    const int width = is_area ? Next() * kCellSize : 0;
    const int height = is_area ? Next() * kCellSize : 0;
    Require(x >= 0 && x <= width && y >= 0 && y <= height);
  }

  void TestItem() {
    const int base = GDAT::item_base_tbl[Next()];
    const int item = base + Next();
    const int expected = Next();
    // The count may be left out. A byte above 220 already belongs to the next item, so the count
    // is then 1.
    const int count = Peek() <= block_item::kLastOperand ? Next() : 1;
    Require(chk_data(game_, item, expected, count));
  }

  void TestCharacter(int variable) {
    bool listed = false;
    ForEachListed([&](int character) { listed |= character == app_.scr_hensu[variable]; });
    Require(listed);
  }

  void SwitchCharacters() {
    enum { kBringBack, kFreeze, kThaw };
    constexpr int kSwitched = chr_bit::kPoseHeld | chr_bit::kStepsHeld;
    const int how = Next();
    ForEachListed([&](int character) {
      if (!Acting()) return;
      if (how == kFreeze) app_.gchr_flg[character] |= kSwitched;
      if (how == kThaw) app_.gchr_flg[character] &= ~kSwitched;
      if (how != kBringBack) return;
      app_.gchr_flg[character] &= ~chr_bit::kDormant;
      gchr_Reset(game_, character);
      app_.map_rewrite_flg = 1;
      // Bringing back a character counts as naming the actor, so such a block can answer for an
      // event that has one.
      actor_named_ = true;
    });
  }

  void TakeParameters() {
    // Tests passed_ and not Acting(), so a settled box still hands over its parameters. A probe
    // resets the count and raises the flag, but stores no values.
    if (passed_) {
      app_.makParCnt = 0;
      app_.set_par_flg = 1;
    }
    ForEachListed([&](int value) {
      if (!passed_ || only_check_ || app_.makParCnt >= std::ssize(app_.makParDat)) return;
      app_.makParDat[app_.makParCnt++] = value;
    });
  }

  void Act(int item, int number, int value) {
    if (item == block_item::kChangeItem) {
      item_chk(game_, number, value);
      return;
    }
    // Asks mes_chr_make_chk to go over the objects again, as they may depend on the value about to
    // change. Item changes return before this.
    app_.chrMakChk = true;
    if (item == block_item::kSetVariable) {
      app_.scr_hensu[number] = static_cast<int16_t>(value);
      return;
    }
    auto& flag = app_.scr_flg[number];
    // A switch flag changes in the selected bit alone: with selector 2, a flag of 1 becomes 5 when
    // set, and 1 again when cleared.
    if (IsSwitchFlag(number)) value = value != 0 ? flag | SelectedBit() : flag & ~SelectedBit();
    flag = static_cast<int8_t>(value);
  }

  gameSystem& game_;
  GameLib& app_;
  int at_;
  bool only_check_;
  bool may_act_ = false;
  bool passed_ = true;
  bool any_ = false;
  bool actor_named_ = false;
};

void CollectBlock(gameSystem& game, int block, bool holds) {
  auto& app = game.gameLibWork;
  // A block that fails is noted as 0, so the entries keep the order of the blocks.
  const int entry = holds ? block : 0;
  if (get_byte_code(game, block) != block_item::kWarpFollows) {
    if (app.makFlgCnt < std::ssize(app.makFlgIdx)) app.makFlgIdx[app.makFlgCnt++] = entry;
  } else if (get_byte_code(game, block + 3) >> 4 == 0xD) {
    if (app.makWorpCnt < std::ssize(app.makWorpIdx)) app.makWorpIdx[app.makWorpCnt++] = entry;
  }
}

}  // namespace

int scr_action_chk_sub(gameSystem& game, int start_idx, int base_size, int makFlg, int chk_mode) {
  auto& app = game.gameLibWork;
  auto& resume_at = app.scr_hensu[var::kTriggerListAddress];
  app.set_par_flg = app.makWorpCnt = app.makObjCnt = app.makMstCnt = app.makFlgCnt = 0;

  // Undoes the sign of an address kept in 16 bits: -25536 becomes 40000 again.
  int block = start_idx & 0xFFFF;
  bool needs_actor = false;
  if (makFlg == kResume) {
    app.scr_hensu[var::kEventKind] = event_kind::kNone;
    block = AddressInVariable(game, var::kTriggerListAddress);
    if (get_byte_code(game, block) == block_item::kEndOfList) {
      resume_at = 0;
      return -1;
    }
    const int actor = app.scr_hensu[var::kEventActor];
    // An event with an actor other than the player accepts only blocks that name an actor.
    needs_actor = actor != kNoEventCharacter && actor != app.plyIdx;
  }

  for (;;) {
    BlockReader reader(game, block, base_size, chk_mode != 0);
    if (!reader.Read()) return 0;
    const bool holds = reader.Holds(needs_actor);
    const bool last = get_byte_code(game, reader.end()) == block_item::kEndOfList;
    if (makFlg == kCollect) {
      CollectBlock(game, block, holds);
      if (last) return 0;
    } else if (holds || last) {
      // Stored on failure too. If the end byte is 254, the next resumed walk meets it above,
      // clears the address and answers -1.
      if (makFlg == kResume) resume_at = static_cast<int16_t>(reader.end());
      return holds ? block : -1;
    }
    block = reader.end();
  }
}

int scr_action_chk(gameSystem& game, int start_idx, int base_size, int makFlg) {
  return scr_action_chk_sub(game, start_idx, base_size, makFlg, 0);
}

int WalkList(gameSystem& game, BlockList list, int start, bool only_check) {
  const auto row = static_cast<size_t>(list);
  // The header size and the walk mode come from the list's table row, so the enum's order must
  // match the tables.
  return scr_action_chk_sub(game, start, tbl_make_base[row], tbl_make_makFlg[row], only_check);
}

}  // namespace cathedrion
