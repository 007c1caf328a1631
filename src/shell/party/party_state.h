#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cathedrion {

constexpr int kMemberPlaces = 8;     // width of the per-member runs of the save variables
constexpr int kStartingMembers = 3;  // members that have level tables
constexpr int kNamedMembers = 4;     // members whose names are saved
constexpr int kPartySlots = 6;       // entries of var::kPartyOrder

// What the party keeps outside the save arrays.
struct PartyState {
  std::array<std::u16string, kMemberPlaces> ply_name_tbl{};  // working copy of the names
  int32_t item_chk_cnt = 1;          // amount of the next item change; returns to 1 after each
  bool keep_data_chk_start = false;  // the equipment slots are checked every frame
};

}  // namespace cathedrion
