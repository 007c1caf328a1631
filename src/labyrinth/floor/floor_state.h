#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace cathedrion {

struct FloorState {
  std::array<std::array<bool, 10>, 2> fastFloorKakurituUpChkC{};
  std::array<std::array<bool, 10>, 2> fastFloorKakurituUpChkH{};
  std::array<int16_t, 140> cardList{};
  std::array<int16_t, 70> sheepCardList{};
  std::array<int16_t, 195> hihouList{};
  std::array<int16_t, 195> hihouSetValue{};
  std::array<int16_t, 100> eventList{};
  std::array<int16_t, 106> eventSetValue{};
  std::array<int16_t, 21> setRarePieceIdx{};
  std::array<int32_t, 2> takaraTexColKeep{};
  std::array<int16_t, 30> tansaku_item_list{};
  std::array<std::array<int16_t, 100>, 3> tansakuGetItem{};
  std::array<std::array<int16_t, 100>, 3> tansakuGetItemRarity{};
  std::array<int16_t, 100> tansakuGetWepSetIdx{};
  std::array<int16_t, 100> tansakuGetAmrSetIdx{};
  std::array<int16_t, 3> tansaku_monster_group{};
  std::array<int16_t, 3> tansaku_monster_group_num_max{};
  std::array<int16_t, 10> tansaku_monster_number{};
  std::array<bool, 3> tansaku_end_chk{};
  std::array<int32_t, 3> tansaku_result{};
  std::array<std::vector<int32_t>, 10> tansaku_monster_dat_tbl{};
  std::array<int16_t, 10> tansaku_emy_lv{};
  int32_t sheepCardListMax = 0;  // entries of `sheepCardList`
  int32_t cardListMax = 0;  // how many cards `cardList` offers
};

}  // namespace cathedrion
