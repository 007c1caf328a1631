#pragma once

#include <algorithm>

// Lists the fields of a layout record, so that a layout file can set them by name.
#define CATHEDRION_LAYOUT_FIELDS(...)                       \
  template <typename Visitor>                               \
  void VisitFields(Visitor& visitor) {                      \
    visitor.Visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

// The properties F_x, F_y, F_w and F_h of a rectangle field F, as stored.
#define CATHEDRION_RECT_PROPERTIES(F) \
  int F##_x() const { return F.x; }   \
  int F##_y() const { return F.y; }   \
  int F##_w() const { return F.w; }   \
  int F##_h() const { return F.h; }

// The properties F_x and F_y of a point field F (or of a rectangle's corner), as stored.
#define CATHEDRION_POINT_PROPERTIES(F) \
  int F##_x() const { return F.x; }    \
  int F##_y() const { return F.y; }

// The properties P_x and P_y of a point field named P_pos.
#define CATHEDRION_POS_PROPERTIES(P)      \
  int P##_x() const { return P##_pos.x; } \
  int P##_y() const { return P##_pos.y; }

// The `IMainWinData` operations of a record whose main window is its field `main`.
#define CATHEDRION_MAIN_WIN_PROPERTIES           \
  int main_x() const override { return main.x; } \
  int main_y() const override { return main.y; } \
  int main_w() const override { return main.w; } \
  int main_h() const override { return main.h; }

namespace cathedrion {

// A point or a pitch, in logical pixels.
struct LayoutPoint {
  int x = 0;
  int y = 0;
};

// A rectangle in logical pixels.
struct LayoutRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  // The left and top edges, also when the size is negative.
  int MinX() const { return std::min(x, x + w); }
  int MinY() const { return std::min(y, y + h); }
};

// A layout record that has a main window.
class IMainWinData {
 public:
  virtual int main_x() const = 0;
  virtual int main_y() const = 0;
  virtual int main_w() const = 0;
  virtual int main_h() const = 0;

 protected:
  ~IMainWinData() = default;
};

}  // namespace cathedrion
