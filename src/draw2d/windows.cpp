/*
 * Draws windows out of picture pieces chosen by the bits of `mode`. The public functions pack
 * position, size and shading into a WindowPainter that lives for one call. At whole positions its
 * Back lays the ground and its Frame then sets the border over it, so the order of those two calls
 * matters; the float version runs single steps of the same painter for the few styles it handles.
 * Frames stretch their pieces by StretchPercent, while bars are filled with unstretched tiles.
 * When several style bits are set, the first one tested decides.
 */
#include "draw2d/windows.h"

#include <algorithm>
#include <array>

#include "draw2d/patterns.h"
#include "pictures/windows.h"

namespace cathedrion {
namespace {

// The eight pieces round a window.
struct FrameSkin {
  int corner;  // size of a corner
  int edge;    // length of an edge piece
  // The skins below fill these by position, sides between the top row and the bottom row. All are
  // int, so a swapped pair still compiles and shows only as misplaced pieces.
  int top_left, top, top_right, left, right, bottom_left, bottom, bottom_right;
};

// Two caps, and what fills the space between them.
struct BarSkin {
  int style;
  int left, right, tile, sliver;
};

constexpr int kCapWidth = 30;
constexpr int kBarTileWidth = 20;
constexpr int kSliverWidth = 2;
constexpr int kBalloonTailWidth = 114;

constexpr FrameSkin kWindowSkin{35,
                                10,
                                ptn::kWindowTopLeft,
                                ptn::kWindowTop,
                                ptn::kWindowTopRight,
                                ptn::kWindowLeft,
                                ptn::kWindowRight,
                                ptn::kWindowBottomLeft,
                                ptn::kWindowBottom,
                                ptn::kWindowBottomRight};
constexpr FrameSkin kPanelSkin{15,
                               15,
                               ptn::kPanelTopLeft,
                               ptn::kPanelTop,
                               ptn::kPanelTopRight,
                               ptn::kPanelLeft,
                               ptn::kPanelRight,
                               ptn::kPanelBottomLeft,
                               ptn::kPanelBottom,
                               ptn::kPanelBottomRight};
constexpr FrameSkin kDimPanelSkin{15,
                                  15,
                                  ptn::kDimPanelTopLeft,
                                  ptn::kDimPanelTop,
                                  ptn::kDimPanelTopRight,
                                  ptn::kDimPanelLeft,
                                  ptn::kDimPanelRight,
                                  ptn::kDimPanelBottomLeft,
                                  ptn::kDimPanelBottom,
                                  ptn::kDimPanelBottomRight};
constexpr FrameSkin kInsetSkin{20,
                               20,
                               ptn::kInsetTopLeft,
                               ptn::kInsetTop,
                               ptn::kInsetTopRight,
                               ptn::kInsetLeft,
                               ptn::kInsetRight,
                               ptn::kInsetBottomLeft,
                               ptn::kInsetBottom,
                               ptn::kInsetBottomRight};
constexpr FrameSkin kBalloonSkin{30,
                                 30,
                                 ptn::kBalloonTopLeft,
                                 ptn::kBalloonTop,
                                 ptn::kBalloonTopRight,
                                 ptn::kBalloonLeft,
                                 ptn::kBalloonRight,
                                 ptn::kBalloonBottomLeft,
                                 ptn::kBalloonBottom,
                                 ptn::kBalloonBottomRight};
constexpr FrameSkin kOutlineSkin{20,
                                 30,
                                 ptn::kOutlineTopLeft,
                                 ptn::kOutlineTop,
                                 ptn::kOutlineTopRight,
                                 ptn::kOutlineLeft,
                                 ptn::kOutlineRight,
                                 ptn::kOutlineBottomLeft,
                                 ptn::kOutlineBottom,
                                 ptn::kOutlineBottomRight};
constexpr FrameSkin kPlaqueSkin{20,
                                20,
                                ptn::kPlaqueTopLeft,
                                ptn::kPlaqueTop,
                                ptn::kPlaqueTopRight,
                                ptn::kPlaqueLeft,
                                ptn::kPlaqueRight,
                                ptn::kPlaqueBottomLeft,
                                ptn::kPlaqueBottom,
                                ptn::kPlaqueBottomRight};

// In the order in which their bits are tested.
constexpr auto kBarSkins = std::to_array<BarSkin>({
    {window_style::kWideBar, ptn::kWideBarLeft, ptn::kWideBarRight, ptn::kWideBarTile,
     ptn::kWideBarSliver},
    {window_style::kLitChoiceBar, ptn::kLitChoiceBarLeft, ptn::kLitChoiceBarRight,
     ptn::kLitChoiceBarTile, ptn::kLitChoiceBarSliver},
    {window_style::kChoiceBar, ptn::kChoiceBarLeft, ptn::kChoiceBarRight, ptn::kChoiceBarTile,
     ptn::kChoiceBarSliver},
    {window_style::kTab, ptn::kTabLeft, ptn::kTabRight, ptn::kTabTile, ptn::kTabSliver},
    {window_style::kDimTab, ptn::kDimTabLeft, ptn::kDimTabRight, ptn::kDimTabTile,
     ptn::kDimTabSliver},
    {window_style::kLitKeyCap, ptn::kLitKeyCapLeft, ptn::kLitKeyCapRight, ptn::kLitKeyCapTile,
     ptn::kLitKeyCapSliver},
    {window_style::kKeyCap, ptn::kKeyCapLeft, ptn::kKeyCapRight, ptn::kKeyCapTile,
     ptn::kKeyCapSliver},
    {window_style::kBar, ptn::kBarLeft, ptn::kBarRight, ptn::kBarTile, ptn::kBarSliver},
});
// The last 0 is no sliver: Back stretches one tile between the caps here and does not call Run.
constexpr BarSkin kAnswerSkin{0, ptn::kAnswerLeft, ptn::kAnswerRight, ptn::kAnswerTile, 0};
constexpr BarSkin kLitAnswerSkin{0, ptn::kLitAnswerLeft, ptn::kLitAnswerRight, ptn::kLitAnswerTile,
                                 0};
constexpr BarSkin kButtonSkin{0, ptn::kButtonLeft, ptn::kButtonRight, ptn::kButtonTile, 0};
constexpr BarSkin kLitButtonSkin{0, ptn::kLitButtonLeft, ptn::kLitButtonRight, ptn::kLitButtonTile,
                                 0};

// Gives null when no bar bit is set, which lets Back and Frame go on to the next style. With
// several bits the table's order decides: kLitChoiceBar beats kChoiceBar, and kBar, being last,
// yields to the others.
const BarSkin* FindBarSkin(int mode) {
  const auto found =
      std::ranges::find_if(kBarSkins, [&](const BarSkin& skin) { return mode & skin.style; });
  return found == kBarSkins.end() ? nullptr : &*found;
}

// One window being drawn. Pieces are placed relative to its top left corner, at the exact size;
// stretches are worked out from the size in whole pixels.
struct WindowPainter {
  gameSystem& game;
  float x, y;
  float exact_width, exact_height;
  int mode;
  int brightness, alpha;
  // Derived from the exact sizes, which must stay declared before these two; callers leave both
  // out of the initializer. The cast drops the fraction: a width of 100.7 stretches as 100, while
  // a frame's right corners are still placed by 100.7.
  int width = static_cast<int>(exact_width);
  int height = static_cast<int>(exact_height);

  bool Has(int bits) const { return (mode & bits) != 0; }
  // Either bit is enough, so kDimPanel with kHighlighted looks like kPanel. Ask only once a panel
  // bit is known to be set, since kHighlighted alone also passes.
  bool IsLitPanel() const { return Has(window_style::kPanel | window_style::kHighlighted); }

  const BarSkin& ButtonSkin() const {
    const bool lit = Has(window_style::kHighlighted);
    if (Has(window_style::kAnswer)) return lit ? kLitAnswerSkin : kAnswerSkin;
    return lit ? kLitButtonSkin : kButtonSkin;
  }

  // The drawing call takes alpha before brightness, the reverse of the fields' order; both are
  // int, so a swap would go unnoticed by the compiler.
  void Piece(int ptn, float left, float top, int zoom_x = 100, int zoom_y = 100) const {
    draw_ptn_sub2F(game, ptn, x + left, y + top, zoom_x, zoom_y, 0, alpha, brightness);
  }

  // Stretches a square piece of `size` over the inside of a frame.
  void Ground(int ptn, int size) const {
    Piece(ptn, 3, 3, StretchPercent(width - 6, size), StretchPercent(height - 6, size));
  }

  // Whole tiles, then whole slivers; an odd last pixel stays empty.
  void Run(int tile, int sliver, int left, float length) const {
    // From 30 with length 47 the end is 77: tiles go at 30 and 50, slivers at 70, 72 and 74, and
    // pixel 76 is left empty.
    const float end = static_cast<float>(left) + length;
    for (; left + kBarTileWidth <= end; left += kBarTileWidth) Piece(tile, left, 0);
    for (; left + kSliverWidth <= end; left += kSliverWidth) Piece(sliver, left, 0);
  }

  void BarStrip(const BarSkin& skin) const {
    // At width 200 a closed bar is filled from 30 for 140 pixels, up to the right cap at 170. With
    // kOpenLeft the filling starts at 0 and takes 170 to reach the same cap; with kOpenRight it
    // takes 170 from 30 to the window's end.
    const int caps = Has(window_style::kOpenLeft | window_style::kOpenRight) ? 1 : 2;
    Run(skin.tile, skin.sliver, Has(window_style::kOpenLeft) ? 0 : kCapWidth,
        exact_width - static_cast<float>(caps * kCapWidth));
  }

  void BarCaps(const BarSkin& skin) const {
    if (!Has(window_style::kOpenLeft)) Piece(skin.left, 0, 0);
    if (!Has(window_style::kOpenRight)) Piece(skin.right, exact_width - kCapWidth, 0);
  }

  void TopEdge(const FrameSkin& skin) const {
    Piece(skin.top, skin.corner, 0, StretchPercent(width - 2 * skin.corner, skin.edge));
  }

  void BottomEdge(const FrameSkin& skin, int left, int right) const {
    Piece(skin.bottom, static_cast<float>(left), exact_height - static_cast<float>(skin.corner),
          StretchPercent(right - left, skin.edge));
  }

  void SidesAndCorners(const FrameSkin& skin) const {
    const float right = exact_width - static_cast<float>(skin.corner);
    const float bottom = exact_height - static_cast<float>(skin.corner);
    const int zoom = StretchPercent(height - 2 * skin.corner, skin.edge);
    Piece(skin.left, 0, skin.corner, 100, zoom);
    Piece(skin.right, right, skin.corner, 100, zoom);
    // Corners come after the edges because StretchPercent may round up and let an edge run
    // slightly past its gap; the corner then lies over the overrun. In a panel 124 wide, the 94
    // pixels between corners need 626.67 percent and get 627.
    Piece(skin.top_left, 0, 0);
    Piece(skin.top_right, right, 0);
    Piece(skin.bottom_right, right, bottom);
    Piece(skin.bottom_left, 0, bottom);
  }

  void NineSlice(const FrameSkin& skin) const {
    TopEdge(skin);
    BottomEdge(skin, skin.corner, width - skin.corner);
    SidesAndCorners(skin);
  }

  void BalloonFrame(int tail_left) const {
    const FrameSkin& skin = kBalloonSkin;
    TopEdge(skin);
    SidesAndCorners(skin);
    if (!Has(window_style::kWithTail)) return BottomEdge(skin, skin.corner, width - skin.corner);
    // The edge is split to leave 114 pixels for the ornament. With width 400 and `tail_left` 140
    // the parts run from 30 to 140 and from 254 to 370. `tail_left` has to lie between 30 and
    // width - 144, or one part gets a negative length.
    BottomEdge(skin, skin.corner, tail_left);
    BottomEdge(skin, tail_left + kBalloonTailWidth, width - skin.corner);
    Piece(ptn::kBalloonTail, tail_left, height - 7);
  }

  void StripGround() const { Piece(ptn::kStripGround, 0, 0, StretchPercent(width, 10)); }

  // Frame makes its own choice apart from this one: kStrip with kGeneral gives the strip's ground
  // inside the general frame. kOutline has no branch here, so alone it gets no ground.
  void Back() const {
    using namespace window_style;
    if (Has(kStrip)) {
      StripGround();
    } else if (Has(kNamePlate)) {
      Piece(ptn::kNamePlateGround, 25, 3, StretchPercent(width - 50, 10));
    } else if (Has(kMessage)) {
      Piece(ptn::kMessageGround, 0, 0, StretchPercent(width, 10), StretchPercent(height, 146));
    } else if (Has(kGeneral)) {
      Ground(ptn::kWindowGround, 10);
    } else if (Has(kPanel | kDimPanel)) {
      Ground(IsLitPanel() ? ptn::kPanelGround : ptn::kDimPanelGround, 15);
    } else if (const BarSkin* skin = FindBarSkin(mode)) {
      BarStrip(*skin);
    } else if (Has(kInset)) {
      Piece(ptn::kInsetGround, 4, 4, StretchPercent(width - 4, 10), StretchPercent(height - 8, 10));
    } else if (Has(kOrnamentedBar)) {
      // Two runs of the same length, the crest standing in the 40 pixels between them.
      const int length = (width - 120) / 2;
      // At width 400 each run is 140 long, 40 to 180 and 220 to 360, and Frame puts the crest at
      // 400 / 2 - 20 = 180.
      Run(ptn::kScrollTile, ptn::kScrollSliver, 40, length);
      Run(ptn::kScrollTile, ptn::kScrollSliver, 80 + length, length);
    } else if (Has(kBalloon)) {
      Ground(ptn::kBalloonGround, 30);
    } else if (Has(kPlaque)) {
      Ground(ptn::kPlaqueGround, 20);
    } else if (Has(kAnswer | kButton)) {
      Piece(ButtonSkin().tile, kCapWidth, 0, StretchPercent(width - 2 * kCapWidth, kBarTileWidth));
    }
  }

  void Frame(int tail_left) const {
    using namespace window_style;
    if (Has(kNamePlate)) {
      Piece(ptn::kNamePlateLeft, 0, 0);
      Piece(ptn::kNamePlateMiddle, 35, 0, StretchPercent(width - 70, 10));
      Piece(ptn::kNamePlateRight, width - 35, 0);
    } else if (Has(kGeneral)) {
      NineSlice(kWindowSkin);
    } else if (Has(kPanel | kDimPanel)) {
      NineSlice(IsLitPanel() ? kPanelSkin : kDimPanelSkin);
    } else if (const BarSkin* skin = FindBarSkin(mode)) {
      BarCaps(*skin);
    } else if (Has(kInset)) {
      NineSlice(kInsetSkin);
    } else if (Has(kOrnamentedBar)) {
      Piece(ptn::kScrollLeft, 0, 0);
      Piece(ptn::kScrollRight, width - 40, 0);
      Piece(ptn::kScrollCrest, width / 2 - 20, -12);
    } else if (Has(kBalloon)) {
      BalloonFrame(tail_left);
    } else if (Has(kOutline)) {
      NineSlice(kOutlineSkin);
    } else if (Has(kPlaque)) {
      NineSlice(kPlaqueSkin);
    } else if (Has(kAnswer | kButton)) {
      Piece(ButtonSkin().left, 0, 0);
      Piece(ButtonSkin().right, width - kCapWidth, 0);
    }
  }
};

// At float positions there are no tabs, and the plain bar wins over the others.
const BarSkin* FindFloatBarSkin(int mode) {
  using namespace window_style;
  // Tab bits are masked out first, so a tab alone gives null. After that kChoiceBar with
  // kHighlighted turns into kBar, but kHighlighted without a bar bit still gives null.
  const BarSkin* skin = FindBarSkin(mode & ~(kTab | kDimTab));
  return skin && (mode & (kBar | kHighlighted)) ? FindBarSkin(kBar) : skin;
}

}  // namespace

int StretchPercent(int length, int tile) {
  constexpr int kOne = 65535;
  constexpr int kRounding = 58982;  // nine tenths
  return (length * kOne / tile * 100 + kRounding) / kOne;
}

void window_draw(gameSystem& game, int x, int y, int wh, int ht, int mode, int backDraw,
                 int rgb_alpha, int alpha, int kazariX) {
  if (mode & window_style::kHidden) return;
  // Has to precede the painter, which takes its size on construction. A bar asked for at 100 with
  // width 200 is drawn from 95 to 305.
  if (mode & window_style::kWideBar) {
    x -= 5;
    wh += 10;
  }
  const WindowPainter painter{game,
                              static_cast<float>(x),
                              static_cast<float>(y),
                              static_cast<float>(wh),
                              static_cast<float>(ht),
                              mode,
                              rgb_alpha,
                              alpha};
  // kTwice passes this test too, so the next line adds a second layer over the first.
  if (backDraw != back_fill::kNone && backDraw != back_fill::kFrameOnly) painter.Back();
  if (backDraw == back_fill::kTwice) painter.Back();
  // `kazariX` is a screen position, while the painter counts from the window's left side: 240 on a
  // window at 100 becomes 140. It matters only for a balloon with kWithTail.
  painter.Frame(kazariX - x);
}

void window_draw(gameSystem& game, int x, int y, int wh, int ht, int mode) {
  window_draw(game, x, y, wh, ht, mode, back_fill::kOnce, 100, 100, 0);
}

void window_drawF(gameSystem& game, float x, float y, float wh, float ht, int mode, int backDraw,
                  int rgb_alpha, int alpha) {
  if (mode & window_style::kHidden) return;
  const WindowPainter painter{game, x, y, wh, ht, mode, rgb_alpha, alpha};
  const bool is_panel = mode & window_style::kPanel;
  // A panel shuts out bars, so at most one of the two borders at the end is drawn. The strip is
  // tested separately and can lie under either.
  const BarSkin* bar = is_panel ? nullptr : FindFloatBarSkin(mode);
  if (backDraw != back_fill::kNone && (mode & window_style::kStrip)) {
    painter.StripGround();
  } else if (backDraw != back_fill::kNone && bar) {
    painter.BarStrip(*bar);
  }
  // The same frame as at whole positions: its pieces are 15 pixels, and stretched as 20-pixel
  // pieces the edges would fall short of the far corners.
  if (is_panel) painter.NineSlice(kPanelSkin);
  if (bar) painter.BarCaps(*bar);
}

}  // namespace cathedrion
