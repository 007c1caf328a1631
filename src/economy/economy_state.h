#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "economy/gacha/prize.h"

namespace cathedrion {

constexpr int kItemListSize = 580;
constexpr int kPremiumRecordLength = 20;

struct EconomyState {
  std::array<int16_t, kPremiumRecordLength> kakin_hensu{};  // the premium record
  std::array<int8_t, 20> ticket_hensu{};                    // the gacha tickets, in every element
  std::array<int16_t, kItemListSize> have_item_list{};      // what the current list screen shows
  int16_t have_item_list_max = 0;                           // entries of `have_item_list`
  int32_t kouka_hatudou_soubi = 0;  // the equipment whose effect was last found

  std::array<int16_t, 580> shop_item_list{};
  std::array<int32_t, 580> shop_price_list{};
  std::array<int16_t, 580> shop_buy_num_list{};
  std::array<int16_t, 150> have_item_list2{};
  std::array<float, 150> have_item_listF{};
  std::array<int16_t, 580> have_item_list_keep{};
  std::array<int16_t, 580> shop_item_list_keep{};
  std::array<int16_t, 580> shop_buy_num_list_keep{};
  std::array<int32_t, 580> shop_price_list_keep{};
  std::array<int16_t, 100> kakin_hensuD{};
  std::array<int16_t, 100> kakin_hensuD2{};
  std::array<int16_t, 20> roulette_hensu{};
  std::array<int16_t, 17> generate_data{};
  std::array<int16_t, 100> kakin_hensuD3{};
  std::array<int16_t, 11> renzoku_wep_rare_save{};
  std::array<int32_t, 11> renzoku_wep_idx_save{};
  std::array<std::array<int16_t, 20>, 11> renzoku_item_no_save{};
  std::array<std::array<int16_t, 20>, 11> renzoku_item_num_save{};
  std::array<int8_t, 20> ticket_hensuD1{};
  std::array<bool, 11> gatya_icon_show_flg{};
  std::array<int8_t, 20> ticket_hensuD2{};
  std::array<int16_t, 4> gatya_box_list_max{};
  std::array<std::array<int16_t, 50>, 4> gatya_box_list{};
  std::array<float, 5> gatya_box_per_tbl{};
  int32_t shop_mode = 0;        // the kind of shop that is open
  int32_t gatya_mode = 0;       // the gacha box shown
  bool isGachaEvent = false;    // a script has opened the home menu for the gacha
  int8_t kakin_gatya_flg = 0;   // the gacha is open
  bool kakin_img_read = false;  // the shop hub's pictures are loaded

  int32_t gatya_count = 0;          // copies that the gacha request asks for
  int32_t gatya_point = 0;          // its price
  bool gatya_ten = false;           // that request was made with the ten-draw button
  int32_t keep_kakin_point = 0;     // the premium balance on entering the exchange
  int32_t jissekiClearCount = 0;    // achievements claimed
  std::u16string gouseiDelEfeName;  // template name of the reward effect that is playing

  int8_t shop_type = 0;             // 1 for a shop of equipment
  int8_t shop_sell_type = 0;        // what a shop buys from the player; 0 for equipment
  int16_t mnuMax = 0;               // rows of the open shop
  int32_t shop_all_price = 0;       // total of the basket
  int32_t keep_shop_buy_num = 0;    // the row's count when the count dialog opened
  int32_t keep_shop_all_price = 0;  // the total at that moment
  int32_t shop_sel_flg = 0;         // a cell of the paged shop is being counted
  int32_t selOdr = 0;               // the paged shop's cursor has left the cells
  int32_t menu_prev_idx_start = 0;  // first cell of the page that slides away
  bool rollMoveFlg = false;         // the money panel is to show no total, once
};

// The economy's fields of the game object itself.
struct EconomySystemState {
  int32_t kakin_point_add_req = 0;      // premium currency to add at the next frame
  int32_t daily_bonus_flg = 0;          // the notice of the daily bonus is running
  bool reward_daily_bonus_err = false;  // the last date check failed

  std::vector<int> shop_tab_list;        // the row at which each tab of the shop ends
  bool shop_himituFlag = false;          // the shop was opened from the secret room
  std::span<const int32_t> item_prices;  // the game's own prices while empty, else a test's

  std::vector<GatyaItemData> gatya_result_list;  // the last draw, in order
  std::vector<int> gatya_tab_tbl;                // the prize type of each tab
  std::vector<std::u16string> gatya_rank_tbl;    // the chance shown for each row of a box
  bool gatyaBackFlag = false;   // the coins will not pay for the same request again
  bool gatya_npc_flag = false;  // a script opened the gacha
  int32_t gatya_efe_count = 0;  // capsules shown so far
  int32_t gatya_efe_wait = 0;   // frames until the next

  int32_t trppy_data_ana_ach_hidx = -1;  // the counter whose trophy was checked last
  int32_t trppy_data_ana_ach_fidx = 0;   // its flag
  int32_t trppy_data_ana_ach_fmem = -1;  // that flag's level before
};

}  // namespace cathedrion
