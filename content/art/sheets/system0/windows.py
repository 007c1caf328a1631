"""The window skins. Each is drawn whole and cut into the pieces that `window_draw` puts together."""

from kit import *

BAR_HEIGHT = 48
TAB_HEIGHT = 84
CHOICE_HEIGHT = 76
GROUND = "#14112aea"


def piece(number, name, whole, x, y, width, height, sheet=None):
    """A rectangle of `whole`, which is a width, a height and a drawing."""
    pattern(number, name, width, height, at(-x, -y, *whole), stretch=True, sheet=sheet)


def nine_slice(name, numbers, corner, edge, drawing):
    side = 2 * corner + edge
    spans = ((0, corner), (corner, edge), (corner + edge, corner))
    cells = [(x, y, w, h) for y, h in spans for x, w in spans]
    del cells[4]
    places = ("TopLeft", "Top", "TopRight", "Left", "Right", "BottomLeft", "Bottom", "BottomRight")
    for number, place, cell in zip(numbers, places, cells):
        piece(number, f"k{name}{place}", (side, side, drawing), *cell)


def round_ground(first):
    """The numbers of a frame whose ground comes between its left and right edges."""
    return [first + n for n in range(9) if n != 4]


def bar(name, left, right, tile, sliver, drawing, height=BAR_HEIGHT):
    whole = (80, height, drawing)
    piece(left, f"k{name}Left", whole, 0, 0, 30, height)
    piece(right, f"k{name}Right", whole, 50, 0, 30, height)
    piece(tile, f"k{name}Tile", whole, 30, 0, 20, height)
    if sliver:
        piece(sliver, f"k{name}Sliver", whole, 30, 0, 2, height)


def in_corners(drawing):
    """A drawing for the top left corner, reflected into all four."""
    return lambda w, h: "".join(
        f'<g transform="matrix({across} 0 0 {down} {x} {y})">{compose(drawing, w, h)}</g>'
        for across, x in ((1, 0), (-1, w)) for down, y in ((1, 0), (-1, h)))


def rim(tone, radius, width=2):
    """Like `frame`, but of one colour along each edge, so that it can be stretched."""
    return [box(radius=radius, stroke=INK, width=width + 2),
            inset(1, box(radius=radius - 1, stroke=tone.mid, width=width)),
            inset(1, box(radius=radius - 1, stroke=tone.light + "b0", width=1))]


def studded(drawing, tone):
    return lambda w, h: [drawing, at(7, h / 2 - 4, 6, 8, gem(tone)), at(w - 13, h / 2 - 4, 6, 8, gem(tone))]


# The flourish keeps to the outer 6 pixels of the top edge and the outer 10 of the side, so that
# text 16 pixels in and 10 down, as in the licence window, stands clear of it.
FLOURISH = [path("M2 30V8Q2 2 8 2H28Q22 6 14 6Q11 7 10 10Q9 16 9 22Q8 27 2 30Z", BRASS.mid, INK, 1),
            path("M3 24V8Q3 3 8 3H22", stroke=BRASS.light, width=1), at(3, 3, 8, 8, gem(AZURE))]
nine_slice("Window", round_ground(112), 35, 10,
           [inset(7, box(radius=3, stroke=BRASS.mid + "48", width=1)), rim(BRASS, 7, 3), in_corners(FLOURISH)])
pattern(116, "kWindowGround", 10, 10, box(["#221c48f0", "#100d22f0"]), stretch=True)

nine_slice("Panel", round_ground(121), 15, 15, rim(BRASS, 7))
pattern(125, "kPanelGround", 15, 15, box(["#2b2458f0", "#171332f0"]), stretch=True)
nine_slice("DimPanel", round_ground(130), 15, 15, rim(IRON, 7))
pattern(134, "kDimPanelGround", 15, 15, box(["#1a1632ec", "#0f0d1eec"]), stretch=True)

nine_slice("Inset", round_ground(193), 20, 20, [box(stroke=INK, width=5), rim(IRON, 2)])
pattern(197, "kInsetGround", 10, 10, box(["#08070fe6", "#15122ae6"]), stretch=True)

nine_slice("Balloon", [307, 308, 309, 310, 311, 312, 313, 335], 30, 30,
           [rim(BRASS, 8), in_corners(at(7, 7, 7, 7, gem(BRASS)))])
pattern(336, "kBalloonGround", 30, 30, box(["#262050", NIGHT]), stretch=True)
TAIL = "M-4 5H39L57 25L75 5H118"
pattern(402, "kBalloonTail", 114, 30, path(TAIL + "V0H-4Z", NIGHT), path(TAIL, stroke=INK, width=4),
        path(TAIL, stroke=BRASS.mid), stretch=True)

nine_slice("Outline", range(324, 332), 20, 30,
           [inset(3, box(radius=5, stroke=GOLD.mid + "e0", width=3)), rim(GOLD, 8, 3),
            in_corners(path("M2.5 16V8Q2.5 2.5 8 2.5H16", stroke=WHITE, width=3))])

nine_slice("Plaque", range(338, 346), 20, 20, [rim(BRASS, 8, 3), in_corners(at(7, 7, 6, 6, gem(GOLD)))])
pattern(356, "kPlaqueGround", 20, 20, box(["#4f46a4", "#2e2870", "#1c1746"]), stretch=True)

pattern(107, "kStripGround", 10, 53, at(-10, 0, 30, 53, box(GROUND), box(stroke=BRASS.mid + "a0", width=1)),
        stretch=True)
pattern(111, "kMessageGround", 10, 146, box(["#1d183ec0", "#0b0914d0"]), at(0, 0, 10, 1, box(INK)),
        at(0, 1, 10, 2, box(BRASS.mid)), at(0, 6, 10, 1, box(BRASS.mid + "40")), stretch=True)

PARCHMENT_PLATE = ["#fbf1d6", "#d9bf88"]  # light, since names are written in black
PLATE = "M2 21L17 2H63L78 21L63 40H17Z"
# The caps' own ground reaches 2 pixels under the plate's stretched ground, which starts 25 pixels
# in: a scaled cap fades out over a pixel at its ground's edge, and that pixel must lie on ground.
NAME_PLATE = (80, 42, [
    path("M2 21L17 2H27V40H17ZM78 21L63 2H53V40H63Z", PARCHMENT_PLATE), path(PLATE, stroke=INK, width=4),
    path(PLATE, stroke=BRASS), at(11, 16, 8, 10, gem(AZURE)), at(61, 16, 8, 10, gem(AZURE))])
piece(108, "kNamePlateLeft", NAME_PLATE, 0, 0, 35, 42)
piece(109, "kNamePlateMiddle", NAME_PLATE, 35, 0, 10, 42)
piece(110, "kNamePlateRight", NAME_PLATE, 45, 0, 35, 42)
pattern(211, "kNamePlateGround", 10, 36, box(PARCHMENT_PLATE), stretch=True)

bar("Bar", 139, 141, 212, 214, studded(button(TEAL, 22, GOLD), GOLD), CHOICE_HEIGHT)
bar("WideBar", 142, 144, 215, 217, studded(button(INDIGO, 22), BRASS), CHOICE_HEIGHT)
bar("LitChoiceBar", 145, 147, 218, 220, button(AZURE, 14, GOLD), CHOICE_HEIGHT)
bar("ChoiceBar", 148, 150, 221, 223, button(INDIGO, 14), CHOICE_HEIGHT)
bar("Tab", 154, 156, 224, 226, button(INDIGO, 12), TAB_HEIGHT)
# The dim tab carries large black labels, the grey of a refused button and white labels: its face is
# a flat tone dark enough for white at 4.5 : 1, light enough for black at 3 : 1 and apart from the
# grey, and so it has no gloss.
DIM_TAB_FACE = ["#5C5A6E", "#5B596D"]
bar("DimTab", 151, 153, 227, 229, lambda w, h: [box(DIM_TAB_FACE, 12), frame(IRON, 12, 2)], TAB_HEIGHT)
bar("LitKeyCap", 243, 245, 247, 248, button(AZURE, 8, GOLD))
bar("KeyCap", 249, 251, 253, 254, button(INDIGO, 8))
bar("Answer", 301, 303, 302, None, studded(button(INDIGO, 14), BRASS))
bar("LitAnswer", 304, 306, 305, None, studded(button(AZURE, 14, GOLD), GOLD))
bar("Button", 406, 408, 407, None, studded(button(INDIGO), BRASS))
bar("LitButton", 403, 405, 404, None, studded(button(AZURE, rim=GOLD), GOLD))

# The card description of the battle screen.
SCROLL = (120, 178, [box(["#221c48f0", "#100d22f0"], 7), rim(BRASS, 7, 3), in_corners(FLOURISH)])
piece(512, "kScrollLeft", SCROLL, 0, 0, 40, 178, "system1")
piece(514, "kScrollRight", SCROLL, 80, 0, 40, 178, "system1")
piece(516, "kScrollTile", SCROLL, 40, 0, 20, 178, "system1")
piece(518, "kScrollSliver", SCROLL, 40, 0, 2, 178, "system1")
pattern(515, "kScrollCrest", 40, 190, at(-40, 12, *SCROLL),
        path("M2 14Q12 12 20 2Q28 12 38 14Q28 17 20 25Q12 17 2 14Z", BRASS, INK, 1),
        at(14, 7, 12, 14, gem(AZURE)), stretch=True, sheet="system1")

pattern(255, "kDivider", 197, 2, rule(), stretch=True)
