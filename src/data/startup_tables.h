#pragma once

#include "data/table_types.h"

// Tables of the frame loop and the title.
namespace cathedrion::GDAT {

// Sine of 0 to 90 degrees, times 65536.
extern const std::array<int32_t, 91> sin90_tbl;

// The phase that follows each start-up logo.
inline constexpr std::array<int8_t, 1> logo_pha_chg = {5};

// Draw masks of the message window, by var::kMenuReturn.
inline constexpr std::array<int16_t, 2> msgDrw = {1544, 1072};

// Steps of the loading screen in modes 1 and 2; step 4 ends a list.
extern const std::array<List<int8_t>, 2> get_res_mode_tbl;

// The title logo: x and y on narrow screens, then on wide ones.
inline constexpr std::array<float, 4> titleLogoPosData = {812, 254, 882, 254};

}  // namespace cathedrion::GDAT
