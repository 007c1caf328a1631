#pragma once

#include <array>
#include <cstdint>

namespace cathedrion {

// What happens the next time a map is entered.
enum class EMapInEveTyp : int8_t { Null, FadeOut, FadeOutHideName, HidePlayer };

struct CMapInEveTyp {
  int32_t map;  // -1 none
  EMapInEveTyp typ;
};

// The entry events that a new story starts with.
inline constexpr std::array<CMapInEveTyp, 3> MapInEveTypTbl = {
    {{3, EMapInEveTyp::HidePlayer}, {4, EMapInEveTyp::HidePlayer}, {-1, EMapInEveTyp::Null}}};

}  // namespace cathedrion
