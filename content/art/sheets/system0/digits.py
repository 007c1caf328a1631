"""The digit sets and their signs. They are shown at half this size."""

from kit import *

PALE = Tone(WHITE, WHITE, "#c9cdea", INK)  # stays true under any tint


def character(text, tone, widen):
    """`text` in a cell three times as wide, stretched across by `widen` about the middle."""
    return lambda w, h: at(-w, -1, 3 * w, h, f'<g transform="translate({(1 - widen) * 1.5 * w}) scale({widen} 1)">',
                           label(text, h * 0.98, tone, 2.5), "</g>")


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


digits(628, "kMiddleDigits", 28, 36, sheet="system1")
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
