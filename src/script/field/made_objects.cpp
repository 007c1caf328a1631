/*
 * Brings the characters, warps and treasure boxes on the field into line with the script's make
 * list. After a walk of the list, char_make_ctrl compares the record address of each slot with
 * what exists there: an address without an object makes one, and an object whose address is 0 is
 * removed. Warps from the map's file and boxes from the treasure table take the slots behind the
 * script's own and are made once, guarded by flags in the game state. The remaining functions keep
 * the lists of box items, fixed floors and pick-up notices.
 */
#include "script/field/made_objects.h"

#include <algorithm>

#include "data/shell_field_tables.h"
#include "field/characters/character_bits.h"
#include "field/characters/creation.h"
#include "field/characters/facing.h"
#include "field/characters/record.h"
#include "field/map/cells.h"
#include "field/scenery/treasure_boxes.h"
#include "script/field/treasure_rows.h"
#include "script/field/triggers.h"
#include "script/interpreter/conditions.h"
#include "script/interpreter/script_store.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kFixedFloorMoveType = 5;
constexpr int kScriptWarp = 1;   // in `worp_flg`
constexpr int kMapFileWarp = 8;  // likewise

// The 20-byte header of a block in the make list.
struct MakeRecord {
  gameSystem& game;
  int address;

  int Byte(int offset) const { return get_byte_code(game, address + offset); }
  // Bytes from 128 up turn negative: 255 reads as -1.
  int8_t Signed(int offset) const { return static_cast<int8_t>(Byte(offset)); }
  int Word(int offset) const { return getScrShortData(game, address + offset); }
};

void MakeCharacter(gameSystem& game, int slot, const MakeRecord& record) {
  gchr_Chara(game, slot, CharacterRecipeAt(game, record.address));
}

// Clearing the flags is enough to free the slot, and the move type can still be read afterwards. A
// fixed floor must also leave its own list, or its number would stay there for whatever uses the
// slot next.
void RemoveCharacter(gameSystem& game, int slot) {
  auto& app = game.gameLibWork;
  app.gchr_flg[slot] = 0;
  app.map_rewrite_flg = 1;
  if (app.gchr_move_type[slot] == kFixedFloorMoveType) kotei_flo_free(game, slot);
}

// A size above 50 asks for an area that starts half a cell further on.
void PlaceWarpSide(int cell, int size, int16_t& start, int32_t& length) {
  constexpr int kHalfCellMark = 50;
  // At cell 3, a size of 52 starts three and a half cells in and is 2 cells long. A size of
  // exactly 50 is still a plain 50 cells.
  const bool shifted = size > kHalfCellMark;
  start = static_cast<int16_t>(cell * kCellSize + (shifted ? kCellSize / 2 : 0));
  length = (shifted ? size - kHalfCellMark : size) * kCellSize;
}

// Only the low four bits are the height, so 0x35 gives 5. Cells past the far ends of the table
// count as height 0.
int8_t HeightOfCell(const GameLib& app, int x, int y) {
  const bool inside = x < std::ssize(app.map_dat_height) && y < std::ssize(app.map_dat_height[0]);
  return inside ? app.map_dat_height[x][y] & 0x0F : 0;
}

void MakeScriptWarp(gameSystem& game, int slot, const MakeRecord& record) {
  constexpr int kFineStep = 15;
  auto& app = game.gameLibWork;
  app.worp_flg[slot] = kScriptWarp;
  PlaceWarpSide(record.Word(4), record.Byte(8), app.worp_x[slot], app.worp_atr_size_x[slot]);
  PlaceWarpSide(record.Word(6), record.Byte(9), app.worp_y[slot], app.worp_atr_size_y[slot]);
  app.worp_image_num[slot] = record.Signed(1);
  app.worp_muki[slot] = record.Signed(2);
  app.worp_height[slot] = HeightOfCell(app, record.Word(4), record.Word(6));
  // The destination is a cell plus a fine offset that is cut down to a multiple of 15: a byte of
  // 44 adds 30.
  app.worp_para[slot] = {record.Word(10) * kCellSize + record.Byte(16) / kFineStep * kFineStep,
                         record.Word(12) * kCellSize + record.Byte(17) / kFineStep * kFineStep,
                         record.Signed(14), record.Signed(15)};
  // Byte 15 is stored as the fourth parameter in either case, but a warp within the same map
  // counts only the first three.
  app.worp_para_cnt[slot] = record.Byte(15) == kSameMap ? 3 : 4;
  app.worp_map_name[slot] = record.Signed(18);
  app.worp_bit_num[slot] = record.Signed(19);
  app.worp_target_atr_size_x[slot] = app.worp_target_atr_size_y[slot] = kCellSize;
  app.worp_type[slot] = getWorpType(game, record.address);
}

// Takes the eleven bytes of a warp in the order they are stored; `spare` is not used. The fourth
// parameter keeps its old value, which does no harm as only three are counted.
void MakeMapFileWarp(GameLib& app, int slot, const std::array<int8_t, 11>& warp) {
  const auto [x, y, muki, width, depth, height, to_x, to_y, spare, to_width, to_depth] = warp;
  // Aims at the middle of the destination area. A size of 3 adds one cell, a size of 2 half a
  // cell, and 1 or 0 nothing.
  const auto middle = [&](int cell, int size) {
    return app.map_cel_size * cell + (size > 0 ? (size - 1) * kCellSize / 2 : 0);
  };
  app.worp_flg[slot] = kMapFileWarp;
  app.worp_x[slot] = static_cast<int16_t>(app.map_cel_size * x);
  app.worp_y[slot] = static_cast<int16_t>(app.map_cel_size * y);
  app.worp_muki[slot] = muki;
  app.worp_height[slot] = height;
  app.worp_atr_size_x[slot] = width * kCellSize;
  app.worp_atr_size_y[slot] = depth * kCellSize;
  app.worp_para[slot] = {middle(to_x, to_width), middle(to_y, to_depth), muki,
                         app.worp_para[slot][3]};
  app.worp_para_cnt[slot] = 3;
  app.worp_image_num[slot] = app.worp_map_name[slot] = 0;
  app.worp_bit_num[slot] = app.worp_type[slot] = 0;
  app.worp_target_atr_size_x[slot] = to_width * kCellSize;
  app.worp_target_atr_size_y[slot] = to_depth * kCellSize;
}

// Uses up the next character slot, so the caller has to make sure that one is left. `number`
// counts the boxes of this map and indexes the item list, while `row` is the place in the whole
// table and travels in the character's `char_hp`.
void MakeTableBox(gameSystem& game, int row, const TreasureRow& box, int number) {
  constexpr int kBoxCharacterType = 8;
  auto& app = game.gameLibWork;
  const int slot = app.eveChrCnt++;
  const Pos2Int cell = GetTboxPos(game, box);
  gchr_Chara(game, slot,
             {.x = cell.x,
              .y = cell.y,
              .image_num = box_picture::kOrnate,
              .muki = facing::kDown,
              .char_type = kBoxCharacterType,
              .move_type = 1,
              .char_hp = row,
              .char_def1 = box.multiplier});
  game.itemNumTbxTbl[number] = box.content;
  game.itemNumTbxTblMax = number + 1;
  // A box without an entry keeps the ornate picture. With one, the choice between the open and the
  // closed picture depends on whether this box was opened before.
  if (const auto* pictures = getClassItemTbxPicChangeTbl(game, number, -1)) {
    app.gchr_image_num[slot] = static_cast<int16_t>(
        tbox_open_chk(game, box.map, number) ? pictures->picOp : pictures->picCl);
  }
}

}  // namespace

// Byte 3 holds two values: 0x85 gives character type 8 and move type 5. Bytes 11 and 13 are not
// read. The initialisers have to follow the order of the fields in CharacterRecipe, which is why
// byte 18 comes before byte 17.
CharacterRecipe CharacterRecipeAt(gameSystem& game, int address) {
  const MakeRecord record{game, address};
  return {.x = record.Word(4),
          .y = record.Word(6),
          .image_num = record.Signed(1),
          .muki = record.Byte(2),
          .char_type = record.Byte(3) >> 4,
          .move_type = record.Byte(3) & 0x0F,
          .char_hp = record.Byte(8),
          .char_str = record.Byte(9),
          .char_def1 = record.Byte(10),
          .char_def2 = record.Byte(12),
          .char_spd = record.Byte(14),
          .char_think = record.Byte(15),
          .char_dam = record.Byte(16),
          .char_alp = record.Byte(18),
          .char_eve = record.Byte(17),
          .char_ang = record.Byte(19)};
}

void MakeObjectsOfList(gameSystem& game, int list) {
  // A walk that ends in a negative result leaves everything on the field as it was.
  if (WalkList(game, BlockList::kMake, list) >= 0) char_make_ctrl(game);
}

void char_make_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The count covers the script's characters and the boxes listed so far, held to the number of
  // slots. If it comes to 0, the function returns before warps and boxes are looked at.
  app.eveChrCnt = static_cast<int16_t>(
      std::min<int>(app.makFlgCnt + game.itemNumTbxTblMax, std::ssize(app.gchr_flg)));
  if (app.eveChrCnt < 1) return;

  // A character that exists and still has a record is left alone, so it keeps its position and
  // state however often the list is walked.
  for (int slot = 0; slot < app.makFlgCnt; ++slot) {
    const int record = app.makFlgIdx[slot];
    const bool exists = app.gchr_flg[slot] & chr_bit::kExists;
    if (exists && record == 0) RemoveCharacter(game, slot);
    if (!exists && record != 0) MakeCharacter(game, slot, {game, record});
  }
  worp_make_ctrl(game);
  sub_mst_make_ctrl(game);
  sub_obj_make_ctrl(game);
  // The boxes come last because they take slots from `eveChrCnt` on, behind the script's
  // characters. The exchange sets the flag, so later calls do not make them twice.
  if (std::exchange(game.gchr_tbox_flg, 1) == 0) tbox_chr_make(game);
}

void worp_make_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int slot = 0; slot < app.makWorpCnt; ++slot) {
    const int record = app.makWorpIdx[slot];
    if (app.worp_flg[slot] == 0 && record != 0) MakeScriptWarp(game, slot, {game, record});
    // A warp made on the line above has a record and is passed over here; only one whose record is
    // gone gets freed.
    if (app.worp_flg[slot] == 0 || record != 0) continue;
    app.worp_flg[slot] = 0;
    // Only a warp with a picture leaves something on the map to redraw.
    if (app.worp_image_num[slot] != 0) app.map_rewrite_flg = 1;
  }

  app.worp_chr_cnt = std::min<int>(app.makWorpCnt + app.map_worp_cnt, std::ssize(app.worp_flg));
  if (std::exchange(app.map_worp_make_flg, 1) != 0) return;
  // The file's warps follow the script's: with 3 script warps, slots 3 and 4 take entries 0 and 1
  // of `map_worp`. Entries beyond the last slot are left out.
  for (int slot = app.makWorpCnt; slot < app.worp_chr_cnt; ++slot) {
    MakeMapFileWarp(app, slot, app.map_worp[slot - app.makWorpCnt]);
  }
}

void sub_mst_make_ctrl(gameSystem& game) {
  game.gameLibWork.mst_chr_cnt = game.gameLibWork.makMstCnt;
}

void sub_obj_make_ctrl(gameSystem& game) {
  game.gameLibWork.obj_chr_cnt = game.gameLibWork.makObjCnt;
}

// `row` runs over the whole table, while `number` grows only for boxes of the current map. The
// search ends at a row with map -1, when the character slots run out or when the item list is
// full.
void tbox_chr_make(gameSystem& game) {
  auto& app = game.gameLibWork;
  int number = 0;
  for (int row = 0; number < std::ssize(game.itemNumTbxTbl); ++row) {
    const TreasureRow box = TreasureRowAt(game, row);
    if (box.map == -1 || app.eveChrCnt >= std::ssize(app.gchr_flg)) return;
    if (box.map == app.scr_hensu[var::kMap]) MakeTableBox(game, row, box, number++);
  }
}

bool getWorpType(gameSystem& game, int adr) {
  constexpr int kSecondType = 216;
  // A negative address is answered with false before the store is read.
  return adr >= 0 && get_byte_code(game, adr + 3) == kSecondType;
}

// A number that is not on the list changes nothing. The place is marked with -1 rather than closed
// up, so the other entries stay where they are. A count below zero no longer agrees with the list,
// which is then set up anew.
void kotei_flo_free(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const auto entry = std::ranges::find(app.kotei_flo_num, num);
  if (entry == app.kotei_flo_num.end()) return;
  *entry = -1;
  if (--app.kotei_flo_cnt < 0) kotei_flo_init(game);
}

// Goes from block to block of the event list, looks at the event kind after each block's end mark
// and notes the item if it is a treasure. Entry 0 therefore belongs to the first treasure event,
// entry 1 to the second. The maximum is stored with each item, so it is right even if the search
// breaks off. Older entries are not emptied here; clearTbxPicChange does that.
void makeItemNumTbxTbl(gameSystem& game) {
  int count = 0;
  int at = AddressInVariable(game, var::kEventListAddress);
  while (count < std::ssize(game.itemNumTbxTbl)) {
    at = getIdxScrCode(game, at, block_item::kEndOfBlock);
    if (at == -1) return;
    if (get_byte_code(game, at) != event_kind::kTreasure) continue;
    at = getIdxScrCode(game, at, block_item::kParameters);
    if (at == -1) return;
    game.itemNumTbxTbl[count++] = getItemNumScrData(game, at);
    game.itemNumTbxTblMax = count;
  }
}

void clearTbxPicChange(gameSystem& game) {
  game.itemNumTbxTbl.fill(0);
  game.itemNumTbxTblMax = 0;
}

// `eat_keep_max` is the number of queued notices and thereby the next free place.
void set_eat_data(gameSystem& game, int mode, int idx) {
  auto& app = game.gameLibWork;
  if (app.eat_keep_max < std::ssize(app.eat_keep_data))
    app.eat_keep_data[app.eat_keep_max++] = {mode, idx};
}

void initEatKeep(gameSystem& game) {
  game.itemEatKeep = game.hensuEatKeep = -1;
  game.numEatKeep = 0;
}

}  // namespace cathedrion
