/*
 * Compares the element counts of fixed arrays in GameLib with a table of expected numbers. Each
 * row takes its count from the field's declared type, so no GameLib object is created, and the one
 * test walks the table and reports a mismatch under the field's name.
 */
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <tuple>

#include "shell/game_lib.h"

namespace cathedrion {
namespace {

// std::tuple_size_v accepts a std::array but not a built-in array or a vector, so changing a
// listed field to one of those stops the build.
template <class Array>
constexpr size_t kLength = std::tuple_size_v<Array>;

struct Capacity {
  std::string_view name;
  size_t actual;
  size_t expected;
};

#define CAPACITY(field, size) \
  Capacity { #field, kLength < decltype(GameLib::field)>, size }

// The capacity limits of every mode: a smaller array silently drops what a script or a save holds.
TEST(WorkRecord, ArraysHaveTheirFixedSizes) {
  const Capacity table[] = {
      CAPACITY(sys_save, 356),
      CAPACITY(scr_hensu, 9000),
      CAPACITY(scr_flg, 7000),
      CAPACITY(mem_hensu_btl, 9000),
      CAPACITY(any_buff, 524288),
      CAPACITY(top_msg, 30),
      CAPACITY(world_obj_time, 20),
      CAPACITY(world_obj_idx, 20),
      CAPACITY(world_obj_ani_time, 20),
      CAPACITY(world_obj_ani_idx, 20),
      CAPACITY(msg_num, 20),
      CAPACITY(actOverSetEfeObj, 4),
      CAPACITY(targetAreaEfe, 7),
      CAPACITY(rarePieceEfeObj, 21),
      CAPACITY(rarePieceEfeTrans, 21),
      CAPACITY(isRarePieceEfeLoad, 21),
      CAPACITY(v2_scr_x, 2),
      CAPACITY(v2_mini_scr_x, 2),
      CAPACITY(v2_mini_scr_y, 2),
      CAPACITY(v2_mini_scr_put_size_x, 2),
      CAPACITY(v2_mini_scr_put_size_y, 2),
      CAPACITY(v2_mini_scr_put_dot_size_x, 2),
      CAPACITY(v2_mini_scr_put_dot_size_y, 2),
      CAPACITY(v2_scr_now_x, 2),
      CAPACITY(v2_scr_now_y, 2),
      CAPACITY(v2_add_scr_x, 2),
      CAPACITY(v2_add_scr_y, 2),
      CAPACITY(v2_old_scr_x, 2),
      CAPACITY(v2_old_scr_y, 2),
      CAPACITY(atrWlkSta, 5000),
      CAPACITY(map_top_obj_x, 400),
      CAPACITY(MoveChr, 32),
      CAPACITY(btl_ply_jyogai_card, 1000),
      CAPACITY(shop_item_list, 580),
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run names each array that differs.
  for (const Capacity& row : table) EXPECT_EQ(row.actual, row.expected) << row.name;
}

#undef CAPACITY

}  // namespace
}  // namespace cathedrion
