#pragma once

#include <array>
#include <cstdint>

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
  int32_t shop_sel_flg = 0;     // step of the item shop
};

// The economy's fields of the game object itself.
struct EconomySystemState {
  int32_t kakin_point_add_req = 0;  // premium currency to add at the next frame
  int32_t daily_bonus_flg = 0;      // the notice of the daily bonus is running
};

}  // namespace cathedrion
