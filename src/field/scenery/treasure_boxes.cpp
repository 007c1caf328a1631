/*
 * Counts the treasure boxes of each map from fixed-size records and keeps one saved bit per box
 * that tells whether it is open. The count runs once, on the first question that needs it, and
 * also gives each map its first bit, from which opening, closing and checking find a box. As a
 * map's box characters are registered, their slots are turned into box numbers, and the saved bit
 * decides between the open and the closed picture.
 */
#include "field/scenery/treasure_boxes.h"

#include <optional>

#include "data/shell_field_tables.h"
#include "field/characters/character_bits.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kBoxRecordSize = 19;
constexpr int kBoxBitsPerVariable = 16;
constexpr int kCloseAllBoxes = var::kTreasureBoxes;  // a request; the bits follow it
constexpr int kOfCharacter = 0, kOfItem = 1;

// Where the save keeps whether a box is open.
struct BoxBit {
  int16_t& variable;
  int mask;
};

// Yields nothing for a box number outside the map's count, so callers need no range check. Asking
// for the count first also makes sure that map_item_max_sum is filled.
std::optional<BoxBit> FindBoxBit(gameSystem& game, int map, int box) {
  if (box < 0 || box >= get_map_item_cnt(game, map)) return std::nullopt;
  const int bit = game.map_item_max_sum[map] + box;
  const int moved = tbox_hensu_chg_chk(map, box);
  // If a map's first bit is 24, its box 3 has bit 27: variable kCloseAllBoxes + 2, mask 1 << 11. A
  // moved box changes its variable but keeps this mask.
  const int variable = moved != 0 ? moved : kCloseAllBoxes + 1 + bit / kBoxBitsPerVariable;
  return BoxBit{game.gameLibWork.scr_hensu[variable], 1 << bit % kBoxBitsPerVariable};
}

}  // namespace

void get_map_item_init(gameSystem& game) { get_map_item_init(game, tbox_data); }

void get_map_item_init(gameSystem& game, std::span<const int16_t> records) {
  if (game.map_item_max_tbl_cnt != 0) return;
  game.map_item_max_sum.fill(-1);
  game.map_item_max_tbl.fill(0);
  game.tbox_all_box_cnt = 0;
  int next_bit = 0, boxes = 0;
  for (; records.size() >= kBoxRecordSize; records = records.subspan(kBoxRecordSize)) {
    const int map = records[0];
    // The map number indexes the tables below, so a record outside them is passed over and takes
    // no bit.
    if (map < 0 || map >= kBoxMapCount) continue;
    // A record with both fields zero stays out of the total but still takes a box number and a
    // bit.
    if (records[1] != 0 || records[2] != 0) ++game.tbox_all_box_cnt;
    // Maps start on a multiple of 8: after a first map of 3 boxes, the second starts at bit 8. The
    // records of one map must stand together, since a box's bit is this start plus its number.
    if (game.map_item_max_sum[map] == -1)
      game.map_item_max_sum[map] = next_bit = (next_bit + 7) / 8 * 8;
    ++game.map_item_max_tbl[map];
    ++next_bit;
    ++boxes;
  }
  // -1 marks a finished count that found no boxes, so the test at the top does not start it again.
  game.map_item_max_tbl_cnt = boxes != 0 ? boxes : -1;
}

int get_map_item_cnt(gameSystem& game, int map) {
  get_map_item_init(game);
  return map >= 0 && map < kBoxMapCount ? game.map_item_max_tbl[map] : 0;
}

int get_map_item_num(gameSystem& game, int map) { return get_map_item_cnt(game, map); }

int tbox_open_chk(gameSystem& game, int map_num, int cnt) {
  if (get_map_item_cnt(game, map_num) == 0) return 0;
  // The request is cleared as it is read, so the boxes are closed once, before the bit is looked
  // up. A map without boxes has already returned and leaves the request standing.
  if (std::exchange(game.gameLibWork.scr_hensu[kCloseAllBoxes], 0) != 0) tbox_all_close(game);
  const auto bit = FindBoxBit(game, map_num, cnt);
  return bit && (bit->variable & bit->mask) != 0;
}

void tbox_open(gameSystem& game, int map_num, int cnt) {
  if (const auto bit = FindBoxBit(game, map_num, cnt)) bit->variable |= bit->mask;
}

void tbox_close(gameSystem& game, int map_num, int cnt) {
  if (const auto bit = FindBoxBit(game, map_num, cnt)) bit->variable &= ~bit->mask;
}

void tbox_all_close(gameSystem& game) {
  for (int map = 0; map < kBoxMapCount; ++map) {
    for (int box = 0; box < get_map_item_cnt(game, map); ++box) tbox_close(game, map, box);
  }
}

int tbox_hensu_chg_chk(int map_num, int cnt) {
  // The first rule that fits wins, so of two rules for one map the higher minimum_count has to
  // come first to be reached.
  for (const auto& rule : tboxHensuChgTbl) {
    if (rule.map == map_num && cnt >= rule.minimum_count) return rule.result;
  }
  return 0;
}

int tbx_open_num_get(gameSystem& game, int map_num) {
  int open = 0;
  for (int box = 0; box < get_map_item_cnt(game, map_num); ++box)
    open += tbox_open_chk(game, map_num, box);
  return open;
}

int get_box_data_cnt(gameSystem& game) {
  const auto& app = game.gameLibWork;
  get_map_item_init(game);
  int boxes = game.tbox_all_box_cnt;
  for (const auto& row : takara_sousuu_minus_chk) {
    // A row's boxes are taken off while its variable (kind 0) or its flag (other kinds) is still
    // 0.
    if ((row.kind == 0 ? app.scr_hensu[row.index] : app.scr_flg[row.index]) == 0)
      boxes -= row.count;
  }
  return boxes;
}

const ItemTbxPicChangeTbl* getClassItemTbxPicChangeTbl(gameSystem& game, int num, int mode) {
  const int first_box = game.gameLibWork.tboxIdx;
  // With the first box in slot 12, slot 14 becomes box 2.
  if (mode == kOfCharacter && first_box != -1) num -= first_box;
  if (mode != kOfItem && (num < 0 || num >= std::ssize(game.itemNumTbxTbl))) return nullptr;
  const int item = mode == kOfItem ? num : game.itemNumTbxTbl[num];
  for (const auto& row : itemTbxPicChangeTbl) {
    // itemEd is exclusive; when it is 0, the row matches itemSt alone.
    if (row.itemEd == 0 ? item == row.itemSt : item >= row.itemSt && item < row.itemEd) return &row;
  }
  return nullptr;
}

void tbx_open_set(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  auto& picture = app.gchr_image_num[num];
  if (const auto* row = getClassItemTbxPicChangeTbl(game, num, kOfCharacter)) {
    picture = row->picOp;
  } else {
    picture =
        picture == chr_picture::kWoodenBox || picture == chr_picture::kOrnateBox ? picture + 1 : 0;
  }
  app.gchr_flg[num] |= chr_bit::kStartsNoEvent;
}

void RegisterTreasureBox(gameSystem& game, int num, int tbox_pla_no) {
  auto& app = game.gameLibWork;
  // The first box registered fixes where the numbering begins, so the others must take the slots
  // after it in the order of their records.
  if (app.tboxIdx == -1) app.tboxIdx = num;
  const int map = app.scr_hensu[var::kMap], box = num - app.tboxIdx;
  if (box < std::min(kMapBoxLimit, get_map_item_cnt(game, map)) && tbox_open_chk(game, map, box)) {
    tbx_open_set(game, num);
  } else if (const auto* row = getClassItemTbxPicChangeTbl(game, num, kOfCharacter)) {
    app.gchr_image_num[num] = row->picCl;
  }
  map_item_max_add(game, tbox_pla_no, box);
}

void map_item_max_add(gameSystem& game, int tbox_pla_no, int tbox_idx) {
  auto& app = game.gameLibWork;
  if (tbox_idx < 0 || tbox_idx >= kMapBoxLimit) return;
  for (auto& [place, boxes] : app.map_item_max_keep_tbl) {
    // Takes the row that already belongs to the place, or a free one, whose place is 0. With -1
    // the first row is taken whatever it holds. When no row fits, the box is not counted.
    if (place != 0 && tbox_pla_no != -1 && place != tbox_pla_no) continue;
    place = tbox_pla_no != -1 ? tbox_pla_no : app.scr_hensu[var::kMapName];
    app.tbox_map_idx_tbl[tbox_idx] = place;
    ++boxes;
    return;
  }
}

int map_item_max_get(gameSystem& game, int sav_pla_no) {
  for (const auto& [place, boxes] : game.gameLibWork.map_item_max_keep_tbl) {
    if (place == sav_pla_no) return boxes;
  }
  return 0;
}

}  // namespace cathedrion
