"""What stands on the ground. A prop is drawn in pixels, and the converter cuts it into tiles."""

import dataclasses

from kit import *
from tiles.ground import CELL, darker, lighter, rect, spot, stroke

LINE = "#1c1430"
STONE = Tone("#b8b4d0", "#8480a8", "#504c74", NIGHT)
LEAF, PINE, BLOSSOM, AUTUMN = "#3c8c50", "#24604c", "#e088b0", "#d08438"
WIDE_GLOW, SOFT_GLOW, FLAME = 1, 4, 5  # light presets


@dataclasses.dataclass(frozen=True, eq=False)
class Prop:
    width: int  # in cells; a map places the bottom left one
    height: int
    solid: int  # rows from the bottom that block; those above cover the characters
    parts: list
    light: tuple = ()  # preset, and the row from the top in which it shines
    door: int = None  # a column of the bottom row that does not block


def shape(outline, fill):
    return path(outline, fill, LINE, 1.5)


def slab(x, y, width, height, fill, radius=2):
    return painted(f'rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}"', fill, LINE, 1.5)


def ball(x, y, rx, ry, fill):
    return painted(f'ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}"', fill, LINE, 1.5)


def foot(x, y, rx):
    return spot(x, y, rx, rx * 0.28, INK, 0.35)


def halo(x, y, radius, tone):
    return at(x - radius, y - radius, 2 * radius, 2 * radius, glow(tone.mid, 0.55))


def crown(colour, clumps):
    outline = [spot(x, y, r + 1.5, r * 0.86 + 1.5, LINE) for x, y, r in clumps]
    return outline + [spot(x, y, r, r * 0.86, darker(colour, 0.3))
                      + spot(x - 2, y - 4, r - 4, r * 0.86 - 5, colour)
                      + spot(x - r / 4, y - r / 2.6, r / 2.2, r / 3.6, lighter(colour, 0.2))
                      for x, y, r in clumps]


def tree(colour):
    clumps = ((32, 92, 27), (88, 92, 27), (60, 100, 28), (36, 58, 27), (84, 58, 27), (60, 34, 28),
              (60, 68, 28))
    trunk = shape("M48 110Q52 150 36 170Q60 176 84 170Q68 150 72 110Z",
                  WOOD[1:3]) + stroke("M57 130v26M65 140v22", WOOD.dark)
    return Prop(2, 3, 1, [foot(60, 166, 48), trunk, *crown(colour, clumps)])


def pine(colour, cap=None):
    tiers = [shape(f"M30 {top}L{30 + half} {top + 40}Q30 {top + 50} {30 - half} {top + 40}Z",
                   [cap or lighter(colour, 0.25), colour, darker(colour, 0.3)])
             for top, half in ((56, 28), (30, 23), (6, 17))]
    return Prop(1, 2, 1, [foot(30, 112, 24), slab(25, 96, 10, 18, WOOD.dark), *tiers])


def bush(colour, berries=None):
    fruit = [spot(x, y, 2.6, 2.6, berries)
             for x, y in ((18, 34), (32, 22), (42, 38), (29, 42))] if berries else []
    return Prop(1, 1, 1, [foot(30, 51, 26), *crown(colour, ((19, 38, 15), (41, 38, 15), (30, 27, 17))),
                          *fruit])


def flowers(colour):
    return Prop(1, 1, 0, [stroke(f"M{x} {y}v8", "#2c6038")
                          + "".join(spot(x + dx, y + dy, 2.6, 2.6, colour)
                                    for dx, dy in ((-3, 0), (3, 0), (0, -3), (0, 3)))
                          + spot(x, y, 1.8, 1.8, GOLD.mid)
                          for x, y in ((14, 18), (40, 12), (28, 34), (48, 42), (12, 46))])


def crystal(tone):
    shards = [shape(outline, tone)
              for outline in ("M14 110L4 78L14 66L26 108Z", "M36 110L44 62L56 76L48 110Z",
                              "M20 112L17 56L30 32L42 56L39 112Z")]
    return Prop(1, 2, 1, [halo(30, 84, 30, tone), foot(30, 110, 26), *shards,
                          stroke("M30 36L28 108", WHITE, 1.2, 0.6)], (WIDE_GLOW, 1))


def mushroom(tone):
    return Prop(1, 1, 1, [foot(30, 53, 20), slab(24, 30, 12, 24, PARCHMENT, 5),
                          shape("M6 34Q8 8 30 8T54 34Q30 42 6 34Z", tone[1:3]),
                          *(spot(x, y, 4, 3, tone.light) for x, y in ((19, 24), (33, 16), (42, 28)))],
                (SOFT_GLOW, 0))


def pillar(tone, broken=False):
    top = 62 if broken else 14
    shaft = painted(f'path d="M16 {top}l9 {-8 * broken}l8 {9 * broken}l11 {-5 * broken}V104H16Z"',
                    [tone.mid, tone.light, tone.dark], LINE, 1.5, across=True)
    return Prop(1, 2, 1, [foot(30, 112, 28), shaft,
                          stroke(f"M24 {top + 8}V102M35 {top + 8}V102", tone.dark, 1, 0.6),
                          slab(9, 102, 42, 13, tone),
                          [] if broken else slab(9, 3, 42, 13, tone)])


def fire(x, y):
    return [halo(x, y - 8, 28, EMBER),
            shape(f"M{x} {y}q-16 -4 -9 -18q2 4 4 4q-2 -10 7 -16q0 10 7 15q6 12 -9 15Z", EMBER[2::-1])]


def window(x, y):
    return [slab(x - 15, y, 30, 32, [GOLD.light, EMBER.mid], 4),
            stroke(f"M{x} {y}v32M{x - 15} {y + 15}h30", WOOD.dark, 2.4),
            slab(x - 19, y + 31, 38, 6, WOOD)]


def door(x, bottom, fill=WOOD[1:3]):
    return [shape(f"M{x - 22} {bottom}v-46q0 -24 22 -24t22 24v46Z", fill),
            stroke(f"M{x - 8} {bottom - 66}v64M{x + 8} {bottom - 66}v64", LINE, 1, 0.5),
            spot(x + 14, bottom - 30, 2.6, 2.6, GOLD.mid)]


def house(roof, sign=None, width=5, enterable=False, walls=("#e8d8b8", "#b8a080")):
    right, middle = width * CELL - 8, width // 2 * CELL + 30
    shingles = [stroke(f"M{20 - row * 3 + row % 2 * 8} {44 + row * 20}" + "q10 10 20 0" * (width * 3 - 2),
                       darker(roof, 0.3), 1.4) for row in range(5)]
    beams = stroke(f"M12 150V236M{right - 4} 150V236M12 224H{right - 4}", WOOD.dark, 5)
    board = [slab(middle - 21, 112, 42, 42, INDIGO[2:], 8),
             at(middle - 21, 112, 42, 42, figure(sign, GOLD))] if sign else window(middle, 76)
    return Prop(width, 4, 3, [
        rect(4, 228, right, 12, INK, 6, 0.35), slab(8, 130, right - 8, 106, walls), beams,
        rect(9, 146, right - 10, 14, INK, 0, 0.3),
        slab(right - 66, 3, 26, 40, STONE),
        shape(f"M22 22H{right - 14}L{right + 6} 148H2Z", [lighter(roof, 0.16), roof, darker(roof, 0.2)]),
        *shingles,
        slab(18, 16, right - 28, 10, darker(roof, 0.3), 4),
        *(window(x, 172) for x in range(60, right - 30, 60) if abs(x - middle) > 50),
        door(middle, 236), board], (FLAME, 3), width // 2 if enterable else None)


def gate(tone, glow_tone, emblem_name, enterable=False):
    """A portal three cells wide, to stand at the foot of a wall."""
    return Prop(3, 3, 2, [
        shape("M22 176V76Q22 12 90 12T158 76V176Z", tone),
        shape("M46 176V82Q46 38 90 38T134 82V176Z", [INK, INK, glow_tone.glow, glow_tone.dark]),
        halo(90, 136, 42, glow_tone),
        stroke("M22 140h24M22 104h24M26 62l22 8M52 24l14 20M158 140h-24M158 104h-24M154 62l-22 8M128 24l-14 20", tone.dark, 2),
        slab(14, 162, 38, 15, tone), slab(128, 162, 38, 15, tone),
        at(68, 2, 44, 44, icon(emblem_name, glow_tone))], (WIDE_GLOW, 2), 1 if enterable else None)


def stall(colour, goods):
    stripes = [shape(f"M{8 + n * 17.3} 14h17.3l{(n - 2) * 1.5} 36q-10 12 -19 0Z", (colour, PARCHMENT)[n % 2])
               for n in range(6)]
    return Prop(2, 2, 1, [foot(60, 106, 50), slab(11, 40, 5, 70, WOOD.dark), slab(104, 40, 5, 70, WOOD.dark),
                          slab(8, 84, 104, 30, WOOD),
                          *(at(x, 62, 30, 30, figure(goods, EMBER, 1)) for x in (17, 45, 73)), *stripes])


def statue(name, tone):
    return Prop(1, 2, 1, [foot(30, 112, 28), slab(11, 84, 38, 30, STONE), slab(7, 78, 46, 9, STONE),
                          at(0, 20, 60, 60, figure(name, tone, 0.98))])


def banner(tone, name):
    return Prop(1, 2, 0, [shape("M12 18H48V92L30 106L12 92Z", tone[2:]),
                          stroke("M16 22V90L30 101L44 90V22", BRASS.mid, 1.2), slab(7, 13, 46, 6, BRASS, 3),
                          at(15, 38, 30, 30, figure(name, GOLD, 0.95, 0.5))])


BOOKS = [rect(10 + n * 7, y + n * 5 % 4, 6, 20 - n * 5 % 4,
              (CRIMSON, TEAL, BRASS, INDIGO, GREEN)[(n + y) % 5].dark) for y in (26, 54, 83)
         for n in range(6)]
BRAZIER = [foot(30, 112, 20), slab(26, 84, 8, 26, IRON), slab(17, 107, 26, 7, IRON), fire(30, 74),
           shape("M11 72H49Q46 88 30 88T11 72Z", BRASS)]
FOUNTAIN = [ball(90, 138, 84, 38, STONE), ball(90, 128, 84, 38, STONE.light),
            ball(90, 129, 71, 29, ["#2a5c9c", "#58a8d8"]),
            stroke("M42 128q8 -4 16 0M118 138q8 -4 16 0M74 146q8 -4 16 0", AZURE.light, 1.4),
            slab(80, 80, 20, 52, STONE), ball(90, 82, 34, 11, STONE),
            stroke("M62 84q-12 12 -12 40M118 84q12 12 12 40M90 90v44", AZURE.light, 3, 0.6),
            at(56, 12, 68, 68, figure("ringing-bell", GOLD, 1))]

PROPS = {
    "tree": tree(LEAF), "dark-tree": tree(PINE), "blossom": tree(BLOSSOM), "autumn-tree": tree(AUTUMN),
    "pine": pine(PINE), "snow-pine": pine(PINE, WHITE),
    "dead-tree": Prop(1, 2, 1, [foot(30, 112, 22),
                                *(stroke("M30 112V60L22 30M30 84L48 62V44M29 66L10 54M24 40L36 18", colour,
                                         width) for colour, width in ((LINE, 9), (WOOD.dark, 6)))]),
    "bush": bush(LEAF), "roses": bush(PINE, CRIMSON.mid),
    "flowers": flowers(WHITE), "pink-flowers": flowers(ROSE.mid),
    "pebbles": Prop(1, 1, 0, [ball(20, 38, 8, 5, STONE), ball(38, 24, 5, 3.5, STONE),
                              ball(42, 44, 4, 3, STONE)]),
    "rock": Prop(1, 1, 1, [foot(30, 50, 27), shape("M6 48L11 24L28 10L47 18L55 46L34 54Z", STONE),
                           stroke("M11 24L30 31L47 18M30 31L34 54", STONE.dark)]),
    "stalagmite": Prop(1, 2, 1, [foot(30, 110, 27), shape("M32 112L44 70L56 110Z", STONE[1:3]),
                                 shape("M5 110L17 76L24 30L33 72L44 112Q24 118 5 110Z", STONE)]),
    "crystal": crystal(TEAL), "violet-crystal": crystal(VIOLET), "red-crystal": crystal(CRIMSON),
    "mushroom": mushroom(AZURE), "red-mushroom": mushroom(CRIMSON),
    "pillar": pillar(STONE), "gold-pillar": pillar(BRASS), "broken-pillar": pillar(STONE, broken=True),
    "brazier": Prop(1, 2, 1, BRAZIER, (FLAME, 1)),
    "campfire": Prop(1, 1, 1, [foot(30, 50, 25), stroke("M12 52L48 42M12 42L48 52", WOOD.dark, 7),
                               fire(30, 46)], (FLAME, 0)),
    "lamp": Prop(1, 2, 1, [halo(30, 30, 30, GOLD), foot(30, 112, 16), slab(27, 40, 6, 70, IRON[1:3]),
                           slab(21, 104, 18, 10, IRON),
                           shape("M18 18H42L38 42H22Z", [GOLD.light, EMBER.mid]),
                           shape("M14 19L30 6L46 19Z", IRON)], (FLAME, 0)),
    "barrel": Prop(1, 1, 1, [foot(30, 52, 22), shape("M14 14Q8 34 14 52Q30 58 46 52Q52 34 46 14Z", WOOD),
                             ball(30, 14, 16, 6, WOOD.mid),
                             stroke("M12 26Q30 33 48 26M12 42Q30 49 48 42", IRON.dark, 3)]),
    "crate": Prop(1, 1, 1, [foot(30, 52, 27), slab(8, 8, 44, 14, WOOD.light), slab(8, 20, 44, 34, WOOD[1:3]),
                            stroke("M12 24L48 50M48 24L12 50", WOOD.light, 2.5, 0.6)]),
    "fence": Prop(1, 1, 1, [rect(0, 26, 60, 6, WOOD.mid), rect(0, 40, 60, 6, WOOD.dark),
                            *(shape(f"M{x} 54V18l5 -7l5 7V54Z", WOOD) for x in (10, 40))]),
    "signpost": Prop(1, 1, 1, [foot(30, 54, 14), slab(27, 20, 6, 35, WOOD.dark), slab(8, 8, 44, 26, WOOD),
                               stroke("M15 17h30M15 25h20", WOOD.dark, 2)]),
    "table": Prop(2, 1, 1, [foot(60, 46, 46), slab(14, 30, 8, 25, WOOD.dark), slab(98, 30, 8, 25, WOOD.dark),
                            slab(6, 10, 108, 28, WOOD[:2], 6), rect(38, 11, 44, 31, PARCHMENT),
                            at(46, 2, 30, 30, figure("teapot", AZURE, 1)), ball(24, 23, 7, 4, WHITE),
                            ball(96, 23, 7, 4, WHITE)]),
    "bed": Prop(1, 2, 2, [slab(5, 10, 50, 104, WOOD, 5), slab(9, 24, 42, 84, PARCHMENT),
                          slab(15, 28, 30, 16, WHITE, 6), slab(8, 52, 44, 56, CRIMSON[2:])]),
    "bookshelf": Prop(1, 2, 1, [slab(3, 14, 54, 100, WOOD[1:3]),
                                *(rect(8, y, 45, 23, INK) for y in (23, 51, 80)), *BOOKS]),
    "tent": Prop(3, 2, 1, [foot(90, 100, 68), shape("M90 8L172 112H8Z", [PARCHMENT, "#b8a080"]),
                           shape("M90 44L118 112H62Z", NIGHT),
                           shape("M122 72l16 -3l4 16l-16 3Z", CRIMSON.dark),
                           stroke("M90 8V44", WOOD.dark, 3)]),
    "pedestal": Prop(1, 2, 2, [foot(30, 108, 27), slab(10, 44, 40, 66, STONE), slab(19, 70, 22, 14, BRASS),
                               slab(3, 4, 54, 50, BRASS, 4), rect(6, 7, 48, 43, DUSK, 3)]),
    "fountain": Prop(3, 3, 2, FOUNTAIN, (WIDE_GLOW, 1)),
    "gargoyle": statue("gargoyle", SILVER), "lion": statue("lion", BRASS),
    "trophy": statue("trophy-cup", GOLD), "armour": statue("black-knight-helm", SILVER),
    "red-banner": banner(CRIMSON, "crown"), "blue-banner": banner(AZURE, "ringing-bell"),
    "window": Prop(1, 2, 0, [shape("M13 96V44Q13 20 30 14Q47 20 47 44V96Z", [INDIGO.dark, AZURE.mid]),
                             stroke("M30 15V96M13 48H47M13 72H47", LINE, 2), slab(9, 94, 42, 6, STONE)]),
    "cave-gate": gate(STONE, TEAL, "crystal-growth"), "royal-gate": gate(BRASS, CRIMSON, "crown"),
    "dark-gate": gate(IRON, VIOLET, "ringing-bell"), "wooden-gate": gate(WOOD, GREEN, "oak-leaf"),
    "red-house": house("#a04440"), "blue-house": house("#405c9c"), "cottage": house("#588060", width=3),
    "bakery": house("#b87038", "bread"), "library": house("#405c9c", "open-book"),
    "smithy": house("#585470", "anvil"),
    "tea-house": house("#b05884", "teapot"),
    "contest-hall": house("#684098", "ringing-bell", 7, enterable=True),
    "home": house("#a04440", "sheep", enterable=True),
    "great-home": house("#a04440", "sheep", 9, enterable=True),
    "palace": house("#b89038", "crown", 9, enterable=True, walls=("#e8e4f8", "#a8a0c8")),
    "fruit-stall": stall(CRIMSON.dark, "shiny-apple"), "potion-stall": stall(TEAL.dark, "round-bottom-flask"),
}
