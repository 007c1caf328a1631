"""The digit sets and their signs. Most are shown at half this size."""

from kit import *

PALE = Tone(WHITE, WHITE, "#c9cdea", INK)  # stays true under any tint


def character(text, tone, widen, size=0.98, outline=2.5, even=False, weight=None):
    """`text` in a cell three times as wide, stretched across by `widen` about the middle.

    `even` is for a glyph squeezed hard. Its strokes stay as thick across as upright, or they would
    fade at half size; and it is placed from its start, since centred text drifts left when squeezed.
    """
    def draw(w, h):
        height = h * size
        if not even:
            return at(-w, -1, 3 * w, h, f'<g transform="translate({(1 - widen) * 1.5 * w}) scale({widen} 1)">',
                      label(text, height, tone, outline), "</g>")
        glyph = label(text, height, tone, outline, align="start", weight=weight)
        middle = outline + 1 + len(text) * height / 4
        return at(-w, -1, 3 * w, h, f'<g transform="translate({1.5 * w - widen * middle:.2f}) scale({widen} 1)">',
                  lambda *box: glyph(*box).replace("<text ", '<text vector-effect="non-scaling-stroke" '), "</g>")
    return draw


def digits(first, name, width, height, tone=PALE, sheet=None, widen=1.18, **glyph):
    for digit in range(10):
        pattern(first + digit, None if digit else name, width, height,
                character(str(digit), tone, widen, **glyph), sheet=sheet)


def signs(plus, name, width, height, tone=PALE):
    across = f"M6 {height / 2}H{width - 6}"
    down = f"M{width / 2} {height / 2 - width / 2 + 6}v{width - 12}"
    for number, sign, strokes in ((plus, "Plus", across + down), (plus + 1, "Minus", across)):
        pattern(number, f"k{name}{sign}", width, height,
                path(strokes, stroke=INK, width=9), path(strokes, stroke=tone.mid, width=4))


# An owned count shows the middle set at full size, a digit every 11 pixels; elsewhere it is at half
# size on a 12-pixel step, so its glyphs are tall and narrow.
digits(628, "kMiddleDigits", 11, 36, sheet="system1", widen=0.56, size=0.84, outline=1.6,
       even=True, weight=2.6)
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
