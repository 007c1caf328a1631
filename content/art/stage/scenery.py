"""Strokes for painting the battle maps. A picture that repeats is painted with `repeating`."""

import math
import zlib

from kit import INK, at, figure, glow, mix, path

FAR_SIZE = (1200, 400)  # the backdrop; the ground hides its lowest part
WALL_SIZE = (1200, 400)  # what closes the ground off at its far edge
GROUND_SIZE = (576, 288)
PROP_SIZE = (256, 384)  # a prop stands on the middle of its lower edge


def repeating(width, *parts):
    """Lets what leaves on one side come in on the other."""
    return [[f'<g transform="translate({shift} 0)">', *parts, "</g>"] for shift in (-width, 0, width)]


def rect(x, y, width, height, fill, stroke="none", line_width=2):
    return path(f"M{x:.0f} {y:.0f}h{width:.0f}v{height:.0f}h{-width:.0f}Z", fill, stroke, line_width)


def arch(x, y, width, height, fill, stroke="none", line_width=3):
    """A pointed arch whose foot has its middle at (x, y)."""
    half, spring = width / 2, y - height + width * 0.7
    return path(f"M{x - half} {y}V{spring}Q{x - half} {y - height + width * 0.2} {x} {y - height}"
                f"Q{x + half} {y - height + width * 0.2} {x + half} {spring}V{y}Z", fill, stroke, line_width)


def spot(x, y, radius, fill, flatness=1):
    return f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{radius:.1f}" ry="{radius * flatness:.1f}" fill="{fill}"/>'


def light(x, y, radius, colour, strength=0.7, flatness=1):
    return at(x - radius, y - radius * flatness, 2 * radius, 2 * radius * flatness, glow(colour, strength))


def standing(name, tone, size, x=128, foot=380):
    """A Game Icons figure with its foot at a point."""
    return at(x - size / 2, foot - size * 0.97, size, size, figure(name, tone, 1, 2))


def stars(dice, count, lowest=260):
    return [spot(dice.uniform(0, 1200), dice.uniform(0, lowest), dice.uniform(0.6, 1.7), "#ffffffb8") for _ in range(count)]


def moon(x, y, radius, colour):
    return [light(x, y, radius * 3.4, colour, 0.45), spot(x, y, radius, mix(colour, "#ffffff", 0.6)),
            spot(x - radius * 0.3, y - radius * 0.2, radius * 0.2, colour + "70"),
            spot(x + radius * 0.3, y + radius * 0.35, radius * 0.28, colour + "60")]


def clouds(dice, count, heights, colour):
    return [light(dice.uniform(0, 1200), dice.uniform(*heights), dice.uniform(110, 220), colour, 0.5, 0.16)
            for _ in range(count)]


def ridge(dice, level, rise, peaks, fill, edge=400, lit=None):
    """A jagged line across the picture, filled down (or with an `edge` of 0, up) to the edge."""
    step = 600 / peaks
    inner = [(n * step + dice.uniform(-0.3, 0.3) * step, level - rise * (dice.uniform(0.55, 1) if n % 2 else dice.uniform(0, 0.25)))
             for n in range(1, 2 * peaks)]
    points = [(0, level), *inner, (1200, level)]
    parts = [path(f"M-1 {edge}V{level}" + "".join(f"L{x:.0f} {y:.0f}" for x, y in points) + f"h1V{edge}Z", fill)]
    for (x, y), (next_x, next_y) in zip(points[1::2], points[2::2]) if lit else ():
        parts.append(path(f"M{x:.0f} {y:.0f}L{next_x:.0f} {next_y:.0f}L{x + step * 0.35:.0f} {level + rise * 0.25:.0f}"
                          f"L{x - step * 0.08:.0f} {(y + level) / 2:.0f}L{x + step * 0.1:.0f} {y * 0.75 + level * 0.25:.0f}Z", lit))
    return parts


def foliage(dice, count, heights, radii, colours):
    return [spot(dice.uniform(0, 1200), dice.uniform(*heights), dice.uniform(*radii), dice.choice(colours), 0.72)
            for _ in range(count)]


def skyline(dice, level, heights, fill, window, spires=False):
    parts, x = [], 0
    while x < 1200:
        width, top = dice.randint(36, 76), level - dice.randint(*heights)
        parts.append(rect(x, top, width + 1, 400 - top, fill))
        if spires:
            parts.append(path(f"M{x - 4} {top + 1}L{x + width / 2} {top - dice.randint(20, 60)}L{x + width + 4} {top + 1}Z", fill))
        parts += [rect(x + across, down, 4, 7, window) for across in range(8, width - 8, 13)
                  for down in range(top + 10, 330, 18) if dice.random() < 0.3]
        x += width
    return parts


def masonry(dice, x, y, width, height, tone, course=26, length=60):
    """A wall of blocks, each a little different."""
    name = f"wall{zlib.crc32(repr((x, y, width, height)).encode())}"
    blocks = [rect(left, top, length - 2, course - 2, mix(tone[1], tone[dice.choice((0, 2))], dice.uniform(0, 0.3)))
              for row, top in enumerate(range(y, y + height, course))
              for left in range(x - row % 2 * length // 2, x + width, length)]
    return [f'<clipPath id="{name}"><rect x="{x}" y="{y}" width="{width}" height="{height}"/></clipPath>'
            f'<g clip-path="url(#{name})">', rect(x, y, width, height, tone[2]), blocks, "</g>"]


def column(x, top, foot, width, tone):
    shaft = (f'<linearGradient id="shaft{tone[1][1:]}"><stop stop-color="{tone[1]}"/><stop offset=".3" stop-color="{tone[0]}"/>'
             f'<stop offset="1" stop-color="{tone[2]}"/></linearGradient>')
    fill, left = f"url(#shaft{tone[1][1:]})", x - width / 2
    flutes = [path(f"M{left + width * n / 5} {top + 24}V{foot - 24}", stroke="#00000030") for n in range(1, 5)]
    blocks = [rect(left - out, y, width + 2 * out, 13, fill, INK)
              for out, y in ((6, top + 13), (13, top), (6, foot - 26), (13, foot - 13))]
    return [shaft, rect(left, top, width, foot - top, fill, INK), flutes, blocks]


def boulder(x, foot, width, height, tone):
    def outline(*points):
        return "M" + "L".join(f"{x + across * width:.0f} {foot - up * height:.0f}" for across, up in points) + "Z"
    return [path(outline((-0.5, 0), (-0.42, 0.55), (-0.14, 1), (0.24, 0.86), (0.44, 0.42), (0.5, 0)), list(tone[1:3]), INK, 3),
            path(outline((-0.4, 0.55), (-0.14, 0.97), (0.22, 0.84), (0.02, 0.56), (-0.2, 0.44)), tone[0] + "90")]


def crystals(x, foot, height, tone):
    shards = []
    for lean, share in ((-32, 0.55), (28, 0.66), (-6, 1)):
        tall, half = height * share, height * share * 0.14
        shards += [f'<g transform="translate({x + lean * 0.4} {foot}) rotate({lean})">',
                   path(f"M{-half * 0.7} 0L{-half} {-tall * 0.76}L0 {-tall}L{half} {-tall * 0.76}L{half * 0.7} 0Z", tone, INK, 2.5),
                   path(f"M0 0V{-tall}L{half} {-tall * 0.76}L{half * 0.7} 0Z", tone.dark + "70"), "</g>"]
    return [light(x, foot - height * 0.45, height * 0.6, tone.mid, 0.4), shards]


def tufts(x, foot, height, fill):
    return [path(f"M{x + n * 5 - 4} {foot}Q{x + n * 7} {foot - height * 0.6} {x + n * height * 0.2:.0f} "
                 f"{foot - height * (1 - abs(n) * 0.14):.0f}Q{x + n * 7 + 4} {foot - height * 0.4} {x + n * 5 + 4} {foot}Z", fill)
            for n in (-3, 3, -2, 2, -1, 1, 0)]


def pine(x, foot, height, fill):
    tiers = [path(f"M{x} {foot - height * top:.0f}l{height * half:.0f} {height * 0.4:.0f}q{-height * half:.0f} "
                  f"{height * 0.06:.0f} {-2 * height * half:.0f} 0Z", fill) for top, half in ((0.54, 0.27), (0.77, 0.21), (1, 0.15))]
    return [rect(x - height * 0.03, foot - height * 0.2, height * 0.06, height * 0.2, "#2c2030"), tiers]


def trunk(x, width, fill, lean=0):
    return path(f"M{x - width * 1.1} 400Q{x - width * 0.5} 380 {x - width * 0.5} 300L{x - width * 0.42 + lean} 0"
                f"H{x + width * 0.42 + lean}L{x + width * 0.5} 300Q{x + width * 0.5} 380 {x + width * 1.1} 400Z", fill)


def lamp_post(colour):
    return [light(128, 96, 92, colour, 0.75), path("M123 120H133V340L146 380H110L123 340Z", ["#4a4468", "#1c1830"], INK),
            path("M108 72H148L140 120H116Z", ["#ffffff", colour], INK, 3), path("M100 72L128 46L156 72Z", "#2c2644", INK, 3),
            path("M128 72V120", stroke=INK)]


def brazier(tone, metal):
    flame = "M128 150Q136 184 156 204Q172 238 128 246Q84 238 100 200Q108 214 114 206Q112 176 128 150Z"
    return [light(128, 210, 120, tone.mid, 0.6), path(flame, [tone.mid, tone.light]),
            path("M120 270H136L140 356L164 380H92L116 356Z", metal, INK, 3),
            path("M80 238H176Q168 276 128 278Q88 276 80 238Z", metal, INK, 3)]


def paving(dice, tone, across, down, rounding=0, stagger=True, checker=None):
    """A ground of slabs."""
    width, height = GROUND_SIZE[0] / across, GROUND_SIZE[1] / down
    slabs = []
    for row in range(down):
        for place in range(across):
            base = checker if checker and (row + place) % 2 else tone[1]
            x, y = (place + 0.5 * (stagger and row % 2)) * width, row * height
            slabs.append(f'<rect x="{x + 1.5}" y="{y + 1}" width="{width - 3}" height="{height - 2}" rx="{rounding}" '
                         f'fill="{mix(base, tone[dice.choice((0, 2))], dice.uniform(0, 0.22))}"/>'
                         + rect(x + 4 + rounding / 2, y + 2, width - 8 - rounding, 2, tone[0] + "38"))
    return [rect(0, 0, *GROUND_SIZE, tone[2]), repeating(GROUND_SIZE[0], slabs)]


def earth(dice, tone, specks):
    """A ground of soil or turf, strewn with specks of some colours."""
    width, height = GROUND_SIZE

    def anywhere(margin):
        return dice.uniform(0, width), dice.uniform(margin, height - margin)

    patches = [light(*anywhere(22), dice.uniform(40, 100), tone[dice.choice((0, 2))], 0.3, 0.22) for _ in range(34)]
    cracks = [path("M%.0f %.0f" % anywhere(12) + "".join(f"l{dice.uniform(8, 22):.0f} {4 * math.sin(dice.uniform(0, 7)):.0f}"
                                                          for _ in range(3)), stroke=tone[2] + "90", width=1.4) for _ in range(14)]
    strewn = [spot(*anywhere(4), dice.uniform(1.5, 5), dice.choice(specks), 0.5) for _ in range(110)]
    return [rect(0, 0, width, height, tone[1]), repeating(width, patches, cracks, strewn)]
