"""Scroll bars, marks, the icons of the soft buttons and of the money panel."""

from kit import *

BAR_WIDTH, CAP = 12, 6
# The pieces of a vertical bar are ten pixels long, as the older screens' bar counted in rows lays
# them out by tens.
VERTICAL_PIECE = 10


def bar_pieces(first, name, vertical, fill, rim):
    """The two ends and the stretched middle, cut from one rounded bar."""
    length = 4 * CAP
    suffixes = ("Top", "Middle", "Bottom") if vertical else ("Left", "Centre", "Right")
    # A middle of 2 or 10 pixels reaches any whole length by whole percents, with no gap.
    end, middle = (VERTICAL_PIECE, VERTICAL_PIECE) if vertical else (CAP, 2)
    bar = box(fill, CAP, rim, 1, across=vertical)
    for piece, (suffix, shift) in enumerate(zip(suffixes, (0, (length - middle) / 2, length - end))):
        size = middle if piece == 1 else end
        if vertical:
            pattern(first + piece, f"k{name}{suffix}", BAR_WIDTH, size,
                    at(0, -shift, BAR_WIDTH, length, bar), stretch=True)
        else:
            pattern(first + piece, f"k{name}{suffix}", size, BAR_WIDTH,
                    at(-shift, 0, length, BAR_WIDTH, bar), stretch=True)


for first, vertical in ((157, True), (163, False)):
    bar_pieces(first, "Track", vertical, [INK, NIGHT], IRON.dark)
    bar_pieces(first + 3, "Thumb", vertical, [BRASS.light, BRASS.mid, BRASS.dark], BRASS.dark)

pattern(358, "kPageArrow", 28, 50, at(-8, 3, 44, 44, turned(-90, at(0, 8, 44, 28, arrow()))))

STAR = [(0.5, 0.02), (0.63, 0.36), (0.99, 0.38), (0.71, 0.61), (0.8, 0.96), (0.5, 0.77),
        (0.2, 0.96), (0.29, 0.61), (0.01, 0.38), (0.37, 0.36)]
pattern(183, "kFullStar", 24, 24, inset(1, polygon(STAR, GOLD, INK, 1)))
pattern(184, "kHalfStar", 24, 24, inset(1, polygon(STAR, "none", GOLD.mid, 1),
                                        polygon([STAR[0]] + STAR[5:], GOLD, INK, 1)))
pattern(185, "kEmptyStar", 24, 24, inset(1, polygon(STAR, NIGHT, IRON.mid, 1.5)))

CHECK_BOX = inset(4, box([INK, NIGHT], 10), frame(BRASS, 10, 4))
pattern(333, "kChecked", 64, 64, CHECK_BOX, figure("check-mark", GREEN, 0.7))
pattern(334, "kUnchecked", 64, 64, CHECK_BOX)
pattern(17, "kNewBadge", 24, 24, oval(CRIMSON, INK, 2), label("!", 17))
pattern(191, "kUnviewedMark", 44, 22, box(CRIMSON, 6, INK, 1), label("NEW", 14))
pattern(31, "kNextDestination", 40, 40, emblem("position-marker", GOLD))
# The relic row under the labyrinth's header takes a tap on an icon as wide as this picture, and its
# icons stand 44 pixels apart: any wider, and a tap on the left of an icon would go to the one
# before. It keeps the height of the icons beside it in headers and tabs, its chest as wide as it
# can be in the middle.
pattern(258, "kRelicIcon", 43, 64, at(0, 10.5, 43, 43, glow(GOLD), figure("open-treasure-chest", GOLD, 1)))

ONWARDS = path("M14 19H36V8L56 26L36 44V33H14Z", BRASS, INK, 2)
pattern(96, "kBackIcon", 68, 50, path("M9 19L27 4V13H42a17 17 0 0 1 0 34H28V37H42a6 6 0 0 0 0-12H27V34Z",
                                      BRASS, INK, 2))
pattern(239, "kBackCaption", 96, 32, label("戻る", 28))
pattern(192, "kNextIcon", 68, 50, ONWARDS)
pattern(236, "kNextCaption", 96, 32, label("次へ", 28))
pattern(89, "kHistoryIcon", 66, 60, emblem("scroll-unfurled", BRASS))
pattern(269, "kHistoryCaption", 96, 32, label("履歴", 28, bold=False))
pattern(426, "kDashIcon", 66, 66, emblem("wingfoot", AZURE))
pattern(427, "kMenuIcon", 66, 66, emblem("book-cover", BRASS))
pattern(428, "kActionButton", 128, 128, inset(8, icon("pointing", BRASS)))

# The icon of every ordinary item, as small as its place on the sheet.
pattern(0, "kItemIcon", 20, 20, icon("knapsack", BRASS))
# The currencies, as large as the clock, the spirit and the event point beside them in the money
# panel and as the item icons whose places they share.
pattern(186, "kGoldIcon", 60, 60, emblem("swap-bag", GOLD))
pattern(187, "kCoinIcon", 60, 60, emblem("two-coins", SILVER))
pattern(188, "kPremiumIcon", 60, 60, emblem("crystal-growth", VIOLET))
pattern(189, "kClockIcon", 60, 60, emblem("hourglass", BRASS))
pattern(105, "kSpiritIcon", 60, 60, emblem("fire-gem", AZURE))
pattern(29, "kEventPointIcon", 60, 60, emblem("laurel-crown", GREEN))
# Drawn at half size between the HP numbers and at 70 % between the floor numbers, so the stroke
# runs through the whole cell to stand as tall as the digits beside it.
SLASH = "M14 3L4 33"
pattern(84, "kFloorSlash", 18, 36, path(SLASH, stroke=INK, width=8), path(SLASH, stroke=WHITE, width=4))
pattern(240, "kTimeSeparator", 28, 32, label(":", 32))
# The highest digit of a count starts its ink 16 pixels right of the sign's left edge in an item
# row of one digit, 13 of two and 10 of three, and 14 in the shop's heading. So the sign's ink ends
# in its ninth column, clear of every count up to 999.
# Its arms run through the middles of two-pixel squares from the cell's left edge, so that at half
# size they still cross four whole pixels and the sign stays a cross, not a dot.
TIMES = "M1 5l6 6m0-6l-6 6"
pattern(62, "kTimesSign", 14, 16, path(TIMES, stroke=INK, width=4), path(TIMES, stroke=WHITE, width=2))

pattern(627, "kSoldOut", 104, 56, turned(-12, at(4, 12, 96, 32, caption("完売", CRIMSON, 20))),
        sheet="system1")
pattern(750, "kNextLevelLabel", 28, 12, label("NEXT", 11, GOLD.mid), sheet="system1")
for kind, tone in enumerate((CRIMSON, TEAL, VIOLET, IRON)):
    pattern(638 + kind, None if kind else "kCardResultRow", 168, 60, button(tone), sheet="system1")
pattern(756, "kRelicResultRow", 168, 60, button(INDIGO), sheet="system1")

pattern(912, "kSkipIcon", 66, 60, emblem("fast-forward-button", BRASS), sheet="card_frames")
pattern(919, "kSkipCaption", 140, 32, label("スキップ", 28), sheet="card_frames")
pattern(937, "kSkippingCaption", 160, 32, label("スキップ中", 28, GOLD.mid), sheet="card_frames")
