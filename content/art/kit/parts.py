"""Basic parts. Each fills the box that it is given: the whole picture, or what `at` or `inset` leave.

A paint is a colour ("#rrggbb" or "#rrggbbaa"), a Tone, or a list of colours from top to bottom.
"""

import html
import zlib

from kit.palette import BRASS, INK, WHITE, Tone
from pictures_model import compose, icon_body


def _gradient(kind, geometry, colours):
    stops = "".join(f'<stop offset="{index / (len(colours) - 1):.3f}" stop-color="{colour}"/>'
                    for index, colour in enumerate(colours))
    name = f"g{zlib.crc32((geometry + stops).encode()):x}"
    return f'<{kind}Gradient id="{name}" {geometry}>{stops}</{kind}Gradient>', f"url(#{name})"


def paint(colours, across=False):
    """Returns the definitions that a paint needs, and its value for `fill` or `stroke`."""
    if isinstance(colours, str):
        return "", colours
    colours = colours[:3] if isinstance(colours, Tone) else colours
    return _gradient("linear", 'x2="1" y2="0"' if across else 'x2="0" y2="1"', colours)


def painted(element, fill="none", stroke="none", width=2, across=False):
    """An SVG element, given as its tag and geometry, with paints: painted('circle r="9"', GOLD)."""
    (fill_defs, fill), (stroke_defs, stroke) = paint(fill, across), paint(stroke, across)
    return (f'{fill_defs}{stroke_defs}<{element} fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"/>')


def at(x, y, width, height, *parts):
    """Parts in a box of their own."""
    return lambda w, h: f'<g transform="translate({x} {y})">{compose(parts, width, height)}</g>'


def inset(margin, *parts):
    return lambda w, h: at(margin, margin, w - 2 * margin, h - 2 * margin, *parts)


def faded(opacity, *parts):
    return lambda w, h: f'<g opacity="{opacity}">{compose(parts, w, h)}</g>'


def turned(degrees, *parts):
    """Clockwise about the centre."""
    return lambda w, h: f'<g transform="rotate({degrees} {w / 2} {h / 2})">{compose(parts, w, h)}</g>'


def mirrored(*parts):
    return lambda w, h: f'<g transform="matrix(-1 0 0 1 {w} 0)">{compose(parts, w, h)}</g>'


def clipped(radius, *parts):
    """Cut to the box, with rounded corners."""
    def draw(w, h):
        name = f"c{w}-{h}-{radius}"
        return (f'<clipPath id="{name}"><rect width="{w}" height="{h}" rx="{radius}"/></clipPath>'
                f'<g clip-path="url(#{name})">{compose(parts, w, h)}</g>')
    return draw


def box(fill="none", radius=0, stroke="none", width=2, across=False):
    """A rectangle whose stroke lies inside it."""
    edge = 0 if stroke == "none" else width / 2
    return lambda w, h: painted(
        f'rect x="{edge}" y="{edge}" width="{w - 2 * edge}" height="{h - 2 * edge}" '
        f'rx="{max(radius - edge, 0)}"', fill, stroke, width, across)


def oval(fill="none", stroke="none", width=2):
    edge = 0 if stroke == "none" else width / 2
    return lambda w, h: painted(
        f'ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - edge}" ry="{h / 2 - edge}"', fill, stroke, width)


def path(outline, fill="none", stroke="none", width=2):
    """An SVG path in pixels."""
    return painted(f'path d="{outline}"', fill, stroke, width)


def polygon(points, fill="none", stroke="none", width=2):
    """Through points given as fractions of the box."""
    return lambda w, h: path(
        "M" + "L".join(f"{x * w:.2f} {y * h:.2f}" for x, y in points) + "Z", fill, stroke, width)


def glow(colour, strength=1):
    """Soft light that fades out towards the edge of the box."""
    colour = colour.glow if isinstance(colour, Tone) else colour
    defs, fill = _gradient("radial", "", [colour + alpha for alpha in ("ff", "c8", "70", "24", "00")])
    return [defs, faded(strength, oval(fill))]


def figure(name, fill=BRASS, scale=0.8, outline=1.5):
    """A Game Icons figure lit from above, centred and `scale` of the box's shorter side."""
    def draw(w, h):
        side = min(w, h) * scale
        colours = [fill, fill] if isinstance(fill, str) else fill[:3] if isinstance(fill, Tone) else fill
        defs, light = _gradient("linear", 'gradientUnits="userSpaceOnUse" x2="0" y1="30" y2="500"', colours)
        shapes = icon_body(name)
        edge = (f'<g stroke="{INK}" stroke-width="{outline * 1024 / side:.1f}" stroke-linejoin="round">'
                f'{shapes.replace("currentColor", INK)}</g>') if outline else ""
        return (f'{defs}<g transform="translate({(w - side) / 2} {(h - side) / 2}) scale({side / 512})">'
                f'{edge}{shapes.replace("currentColor", light)}</g>')
    return draw


def label(text, size=None, fill=WHITE, outline=2, bold=True, align="middle", spacing=0):
    """A line of VL Gothic with a dark outline, narrowed if it would not fit the box.

    `align` is "start", "middle" or "end".
    """
    def draw(w, h):
        height = size or h * 0.72
        length = sum((height / 2 if c.isascii() else height) + spacing for c in text)
        x = {"start": outline + 1, "middle": w / 2, "end": w - outline - 1}[align]
        weight = height / 22 if bold else 0
        defs, colour = paint(fill)

        def layer(colour, width):
            return (f'<text fill="{colour}" stroke="{colour}" stroke-width="{width:.2f}">'
                    f"{html.escape(text)}</text>")

        return (f'{defs}<g font-family="VL Gothic" font-size="{height}" text-anchor="{align}" '
                f'letter-spacing="{spacing}" stroke-linejoin="round" transform="translate({x} '
                f'{h / 2 + height * 0.38:.1f}) scale({min(1, (w - 2 * outline - 2) / length):.3f} 1)">'
                f'{layer(INK, weight + 2 * outline) if outline else ""}{layer(colour, weight)}</g>')
    return draw
