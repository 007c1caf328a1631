"""The digit sets and their signs. Most are shown at half this size."""

from kit import *

PALE = Tone(WHITE, WHITE, "#c9cdea", INK)  # stays true under any tint


def character(text, tone, widen):
    """`text` in a cell three times as wide, stretched across by `widen` about the middle."""
    return lambda w, h: at(-w, -1, 3 * w, h, f'<g transform="translate({(1 - widen) * 1.5 * w}) scale({widen} 1)">',
                           label(text, h * 0.98, tone, 2.5), "</g>")


# The middle digits are drawn at full size on an 11-pixel step (owned counts) and at half size on a
# 12-pixel one, where a glyph has at most 5 pixels across. So each is drawn to a grid of two-pixel
# squares: strokes two pixels wide on even columns and rows of the cell, four squares across and
# ten down, with cut corners and a dark edge of one square. The 1 spans the four squares too, by
# its flag and its foot, so that a 1 stands as close to its neighbours as any other digit. Halved,
# every stroke lands on one whole pixel and the hollows stay open. The glyph stands four pixels in
# from the cell's left, where the number is anchored (an even shift, so that halved it stays on
# whole pixels), so that it keeps clear of a picture that ends there and of the times sign before a
# count of three digits.
MIDDLE_STROKES = {
    0: "M5 11H7L9 13V27L7 29H5L3 27V13Z",
    1: "M3 14V13L5 11H7V29M3 29H9",
    2: "M3 14V13L5 11H7L9 13V17L3 25V29H9",
    3: "M3 11H7L9 13V17L7 19H5M7 19L9 21V27L7 29H3",
    4: "M3 11V23H9M7 15V29",
    5: "M9 11H3V19H7L9 21V27L7 29H3",
    6: "M8 11H5L3 13V27L5 29H7L9 27V21L7 19H3",
    7: "M3 11H9V15L5 23V29",
    8: "M5 11H7L9 13V17L7 19H5L3 17V13ZM5 19H7L9 21V27L7 29H5L3 27V21Z",
    9: "M4 29H7L9 27V13L7 11H5L3 13V17L5 19H9",
}


def middle_digit(digit, tone):
    strokes = MIDDLE_STROKES[digit]
    layers = path(strokes, stroke=INK, width=6) + path(strokes, stroke=tone, width=2)
    squared = layers.replace('stroke-linecap="round"', 'stroke-linecap="square"')
    return lambda w, h: f'<g transform="translate(4 -2)">{squared}</g>'


def digits(first, name, width, height, tone=PALE, sheet=None, widen=1.18):
    for digit in range(10):
        pattern(first + digit, None if digit else name, width, height, character(str(digit), tone, widen),
                sheet=sheet)


def signs(plus, name, width, height, tone=PALE):
    across = f"M6 {height / 2}H{width - 6}"
    down = f"M{width / 2} {height / 2 - width / 2 + 6}v{width - 12}"
    for number, sign, strokes in ((plus, "Plus", across + down), (plus + 1, "Minus", across)):
        pattern(number, f"k{name}{sign}", width, height,
                path(strokes, stroke=INK, width=9), path(strokes, stroke=tone.mid, width=4))


for digit in range(10):
    pattern(628 + digit, None if digit else "kMiddleDigits", 15, 36, middle_digit(digit, PALE), sheet="system1")
digits(732, "kNarrowDigits", 24, 32, sheet="system1")
digits(291, "kSmallDigits", 20, 26)
digits(64, "kLargeDigits", 30, 40)
digits(74, "kHitPointDigits", 28, 36, Tone(WHITE, PARCHMENT, BRASS.mid, INK))
signs(11, "", 28, 36)
signs(241, "Large", 28, 38)
# The coloured rows serve the large set and, by their signs and the green row, the narrow ones too,
# so they are condensed to stay apart at eight pixels a digit. Other pictures hold 13 to 35, so the
# red row and the blue digits stand from 370; the blue signs keep 37 and 38.
for first, plus, name, tone in ((370, 381, "Red", CRIMSON), (383, 37, "Blue", AZURE),
                                (39, 50, "Green", GREEN)):
    digits(first, f"k{name}Digits", 30, 40, Tone(tone.light, tone.mid, tone.mid, INK), widen=0.95)
    signs(plus, name, 28, 38, tone)

# The battle's own sets, which are shown at full size.
digits(477, "kDamageDigits", 25, 34, sheet="system1")
digits(487, "kSmallDamageDigits", 21, 28, sheet="system1")
