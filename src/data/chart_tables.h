#pragma once

#include "data/table_types.h"

// The tutorial charts.
namespace cathedrion::GDAT {

// A page of a tutorial chart.
struct MenuChartData {
  int16_t Image;   // the picture is "set1_" and this in three digits
  List<Text> str;  // lines, top to bottom
};

// The pages of each chart, in showing order.
extern const std::array<List<MenuChartData>, 30> MenuChart;

}  // namespace cathedrion::GDAT
