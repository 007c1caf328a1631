"""Kinds of ground. Each paints one cell, and what it spills over the edge of a lower neighbour."""

import dataclasses
import random

from kit import mix

CELL = 60
SHADOW = "#0b0914"


def rect(x, y, width, height, fill, radius=0, opacity=1):
    return f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{fill}" opacity="{opacity}"/>'


def spot(x, y, rx, ry, fill, opacity=1):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="{fill}" opacity="{opacity}"/>'


def stroke(outline, colour, width=1.5, opacity=1):
    return (f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round" opacity="{opacity}"/>')


def lighter(colour, share):
    return mix(colour, "#fff6e0", share)


def darker(colour, share):
    return mix(colour, SHADOW, share)


def scatter(dice, count, margin=7):
    return [(dice.randint(margin, CELL - margin), dice.randint(margin, CELL - margin)) for _ in range(count)]


# Textures: a colour and a source of chance give what lies on a cell of that colour.

def soil(colour, dice):
    patches = [spot(x, y, 12, 6, dice.choice((darker, lighter))(colour, 0.04))
               for x, y in scatter(dice, 3, 13)]
    grit = [spot(x, y + 1, 2.6, 1.6, darker(colour, 0.2)) + spot(x, y, 2.2, 1.3, lighter(colour, 0.16))
            for x, y in scatter(dice, 3)]
    return patches + grit


def grass(colour, dice):
    patches = [spot(x, y, 13, 7, dice.choice((darker, lighter))(colour, 0.04))
               for x, y in scatter(dice, 3, 14)]
    return patches + [stroke(f"M{x - 3} {y}l-1 -4M{x} {y}v-6M{x + 3} {y}l2 -4",
                             dice.choice((darker, lighter))(colour, 0.17), 1.3)
                      for x, y in scatter(dice, 4)]


def blocks(width, height, radius, gap, stagger=True):
    def texture(colour, dice):
        parts = [rect(0, 0, CELL, CELL, darker(colour, 0.3))]
        for row, y in enumerate(range(0, CELL, height)):
            for x in range(-(row % 2) * stagger * width // 2, CELL, width):
                split = x < 0 or x + width > CELL  # both halves must have the same shade
                face = colour if split else dice.choice((darker, lighter))(colour, dice.random() * 0.09)
                parts += [rect(x + gap / 2, y + gap / 2, width - gap, height - gap, face, radius),
                          rect(x + gap / 2 + radius / 2, y + gap / 2, width - gap - radius, 1.5,
                               lighter(face, 0.16))]
        return parts
    return texture


cobbles, flagstones = blocks(20, 15, 5, 2), blocks(30, 30, 2, 1.6)
planks, bricks = blocks(60, 15, 0, 1.2), blocks(30, 20, 1.5, 2)


def chequer(colour, dice):
    return [rect(0, 0, 30, 30, darker(colour, 0.22)), rect(30, 30, 30, 30, darker(colour, 0.22)),
            stroke("M0 .5H60M0 30H60M.5 0V60M30 0V60", lighter(colour, 0.2), 0.8, 0.5),
            *(stroke(f"M{x} {y}l5 3l3 -1", lighter(colour, 0.25), 0.8, 0.5) for x, y in scatter(dice, 2, 9))]


def carpet(colour, dice):
    return [stroke("M30 12L48 30L30 48L12 30ZM30 24L36 30L30 36L24 30Z", lighter(colour, 0.13)),
            *(spot(x, y, 4, 4, darker(colour, 0.15)) for x in (0, CELL) for y in (0, CELL))]


def crags(colour, dice):
    """The side of a rock."""
    edges = [0, dice.randint(14, 24), dice.randint(36, 46), CELL]
    parts = []
    for left, right in zip(edges, edges[1:]):
        ledge = dice.randint(14, 46)
        parts += [rect(left, 0, (right - left) * 0.4, CELL, lighter(colour, 0.07)),
                  stroke(f"M{left} 0l2 {ledge}l-2 {CELL - ledge}", darker(colour, 0.4), 2),
                  stroke(f"M{left + 2} {ledge}L{right - 2} {ledge + 4}", darker(colour, 0.3)),
                  stroke(f"M{left + 3} {ledge + 2}L{right - 4} {ledge + 6}", lighter(colour, 0.16), 1)]
    return parts


def foliage(colour, dice):
    return [spot(x, y + 3, 12, 10, darker(colour, 0.3))
            + spot(x, y, 11, 9, lighter(colour, dice.random() * 0.07))
            + stroke(f"M{x - 6} {y - 2}q3 -5 9 -4", lighter(colour, 0.16))
            for x, y in sorted(scatter(dice, 7, 13), key=lambda point: point[1])]


def trunks(colour, dice):
    return [rect(0, 0, CELL, CELL, darker(colour, 0.6)),
            *(rect(x, 0, 13, CELL, colour) + rect(x, 0, 4, CELL, lighter(colour, 0.1))
              + stroke(f"M{x + 8} {dice.randint(6, 34)}v16", darker(colour, 0.35)) for x in (7, 38))]


def plain(colour, dice):
    return []


# Edges: each is drawn along the top of the neighbouring cell, and turned for the other sides.

def ragged(colour):
    lobes = ((0, 7), (11, 5), (22, 8), (35, 6), (47, 8), (60, 7))
    return ([spot(x, 1, 9, depth + 2, darker(colour, 0.35), 0.7) for x, depth in lobes]
            + [spot(x, 0, 8.5, depth + 0.5, colour) for x, depth in lobes])


def fillet(colour):
    """Rounds off the top right corner between two ragged edges."""
    lobes = ((33, 4, 9), (42, 10, 9), (50, 18, 9), (56, 27, 9), (54, 6, 14))
    return ([spot(x - 1, y + 1, r + 1, r + 1, darker(colour, 0.35), 0.7) for x, y, r in lobes[1:3]]
            + [spot(x, y, r, r, colour) for x, y, r in lobes])


def kerb(colour):
    return [rect(-4, 0, 68, 5, darker(colour, 0.45)), rect(-3, 0, 66, 3.5, lighter(colour, 0.22))]


def braid(colour):
    return [rect(-5, 0, 70, 5, darker(colour, 0.3)), rect(-3, 0, 66, 3, "#cfa750")]


@dataclasses.dataclass(frozen=True)
class Ground:
    colour: str
    texture: object
    level: int  # a higher ground lays its edge over a lower one
    edge: object = None
    blocks: bool = False
    side: "Ground" = None  # of a wall: what its last two rows show
    animated: bool = False

    def cell(self, variant):
        dice = random.Random(f"{self.colour} {variant}")
        return rect(0, 0, CELL, CELL, self.colour) + "".join(self.texture(self.colour, dice))

    def edge_towards(self, quarter_turns, corner=False):
        """What it lays on a cell that has it above (0), to the right (1), and so on; with `corner`,
        on one that also has it on the next side."""
        parts = (fillet if corner else self.edge)(self.colour) if self.edge is ragged or not corner else []
        return f'<g transform="rotate({90 * quarter_turns} 30 30)">{"".join(parts)}</g>'


def water_frame(frame):
    colour = WATER.colour
    ripples = (stroke(f"M{x + 2 * abs(2 - (frame + n) % 4)} {y}q4 -3 8 0t8 0", lighter(colour, 0.35), 1.4,
                      (0.25, 0.5, 0.8, 0.5)[(frame + n) % 4])
               for n, (x, y) in enumerate(((4, 10), (34, 22), (12, 38), (36, 52))))
    return rect(0, 0, CELL, CELL, colour) + "".join(ripples)


def shade(depth, opacity):
    """A shadow that fades from the top of a cell."""
    return "".join(rect(0, 0, CELL, depth * step / 5, SHADOW, opacity=opacity / 5) for step in range(1, 6))


def wall(top, top_texture, edge, side, side_texture):
    return Ground(top, top_texture, 9, edge, True, Ground(side, side_texture, 0, blocks=True))


WATER = Ground("#2a5c9c", plain, 0, blocks=True, animated=True)

GROUNDS = {
    "water": WATER,
    "path": Ground("#a08660", soil, 1, ragged),
    "cave-floor": Ground("#585070", soil, 2, ragged),
    "cave-path": Ground("#746884", cobbles, 1),
    "scree": Ground("#80788c", soil, 2, ragged),
    "sand": Ground("#b49868", soil, 3, ragged),
    "clay": Ground("#8c5848", soil, 2, ragged),
    "snow": Ground("#c4cce8", soil, 4, ragged),
    "grass": Ground("#4c8450", grass, 4, ragged),
    "moss": Ground("#346850", grass, 4, ragged),
    "heath": Ground("#685488", grass, 4, ragged),
    "cobbles": Ground("#8c8498", cobbles, 2, kerb),
    "red-cobbles": Ground("#a87464", cobbles, 3, kerb),
    "dark-cobbles": Ground("#545070", cobbles, 2, kerb),
    "flagstones": Ground("#78749c", flagstones, 3, kerb),
    "sandstone": Ground("#a88c68", flagstones, 2, kerb),
    "marble": Ground("#b0a8cc", chequer, 3, kerb),
    "black-marble": Ground("#484068", chequer, 3, kerb),
    "planks": Ground("#94643c", planks, 5, kerb),
    "dark-planks": Ground("#5c4044", planks, 5, kerb),
    "red-carpet": Ground("#8c2438", carpet, 6, braid),
    "blue-carpet": Ground("#2c3c8c", carpet, 6, braid),
    "green-carpet": Ground("#286454", carpet, 6, braid),
    "cave-wall": wall("#221c3c", soil, ragged, "#483e68", crags),
    "cliff": wall("#56607c", soil, ragged, "#5c5470", crags),
    "red-cliff": wall("#4c2830", soil, ragged, "#7c4438", crags),
    "woods": wall("#20503c", foliage, ragged, "#54402e", trunks),
    "pink-woods": wall("#98507c", foliage, ragged, "#54402e", trunks),
    "stone-wall": wall("#242040", plain, kerb, "#686490", bricks),
    "brick-wall": wall("#30202c", plain, kerb, "#8c5448", bricks),
    "sand-wall": wall("#403428", soil, kerb, "#987c54", bricks),
    "black-wall": wall("#161228", plain, kerb, "#403060", bricks),
    "panelling": wall("#241820", plain, kerb, "#6c4838", blocks(20, 60, 1, 2, stagger=False)),
}
