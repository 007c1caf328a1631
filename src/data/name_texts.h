#pragma once

#include "data/table_types.h"

// Names of places, characters and relic types.
namespace cathedrion::GDAT {

// Name of each map, then the dashes and the label of an empty save slot.
extern const std::array<Text, 26> map_str;

// Second part of the name of each map.
extern const std::array<std::array<Text, 1>, 26> map_str_sub;

// Name of each warp destination: map n + 1.
extern const std::array<Text, 19> mini_map_str;

// Name of each section of the monster encyclopedia.
extern const std::array<Text, 16> seisoku_point_name;

// Name of each character of the event scripts.
extern const std::array<Text, 241> chr_name_tbl;

// Titles of the profile items.
extern const std::array<Text, 8> personal_data_idx;

// Profile of each party member.
extern const std::array<std::array<Text, 8>, 3> personal_data;

// Title lines of each party member.
extern const std::array<std::array<Text, 3>, 3> shougouNameTbl;

// What moves a member on to each further title.
extern const std::array<List<VariableGate>, 4> shougouNameJyoukenTbl;

// Name of treasure-box enemy 999 + n.
extern const std::array<Text, 5> hako_name_tbl;

// Name of each doll.
extern const std::array<Text, 25> hitogataNameTbl;

// Name of each monster type.
inline constexpr std::array<Text, 4> zokuNameTbl = {u"", u"", u"", u""};

// Name of each relic type.
extern const std::array<Text, 9> hihouTypeName;

// Shop messages of the event scripts.
extern const std::array<std::array<Text, 4>, 11> shop_sel_msg_tbl;

}  // namespace cathedrion::GDAT
