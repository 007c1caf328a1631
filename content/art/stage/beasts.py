"""Monsters made from a Game Icons figure: given a solid body, a shaded side and a rim of light."""

import dataclasses
import re

from kit import AZURE, CRIMSON, EMBER, GOLD, GREEN, INK, IRON, ROSE, VIOLET, Tone, mix
from pictures_model import icon_body
from stage.puppet import Piece, Puppet

VARIANT_TONES = [None, CRIMSON, AZURE, GREEN, GOLD, VIOLET, ROSE, EMBER, IRON]

RELIEF = (
    '<filter id="relief" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
    '<feOffset in="SourceAlpha" dx="7" dy="9"/><feComposite in="SourceAlpha" operator="out" result="rim"/>'
    '<feFlood flood-color="#fff" flood-opacity=".6"/><feComposite in2="rim" operator="in" result="light"/>'
    '<feOffset in="SourceAlpha" dx="-13" dy="-16"/><feComposite in="SourceAlpha" operator="out" result="side"/>'
    f'<feFlood flood-color="{INK}" flood-opacity=".3"/><feComposite in2="side" operator="in" result="shade"/>'
    '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="shade"/><feMergeNode in="light"/></feMerge>'
    "</filter>")

_NUMBER = r"[-+]?(?:\d*\.\d+|\d+)(?:e-?\d+)?"
_OPERANDS = {"m": 2, "l": 2, "t": 2, "h": 1, "v": 1, "c": 6, "s": 4, "q": 4, "a": 7}


def closed_outlines(path):
    """Splits an SVG path into its subpaths, each of which starts at an absolute point."""
    outlines, x, y, start = [], 0.0, 0.0, (0.0, 0.0)
    for command, operands in re.findall(r"([a-df-zA-DF-Z])([^a-df-zA-DF-Z]*)", path):
        kind, values = command.lower(), [float(value) for value in re.findall(_NUMBER, operands)]
        if kind == "m":
            start = (values[0] + x, values[1] + y) if command == "m" else tuple(values[:2])
            (x, y), values = start, values[2:]
            outlines.append(f"M{x:.2f} {y:.2f}")
            command, operands = "l" if command == "m" else "L", " ".join(map(str, values))
        if kind == "z":
            x, y = start
        if values or kind == "z":
            outlines[-1] += command + operands
        step = _OPERANDS.get(kind, 1)
        for end in range(step, len(values) + 1, step):
            base_x, base_y = (x, y) if command.islower() else (0, 0)
            if kind != "v":
                x = base_x + values[end - (1 if kind == "h" else 2)]
            if kind != "h":
                y = base_y + values[end - 1]
    return outlines


def solid_figure(name, tone):
    """A part that draws the figure in a square of 512 units."""
    def draw(_width, _height):
        shapes = icon_body(name)
        whole = "".join(f'<path d="{outline}"/>' for path in re.findall(r' d="([^"]+)"', shapes)
                        for outline in closed_outlines(path))
        key = name + tone.mid[1:]
        return (
            f'{RELIEF}<linearGradient id="{key}" gradientUnits="userSpaceOnUse" x1="300" y1="10" x2="220" y2="510">'
            f'<stop stop-color="{mix(tone.light, tone.mid, 0.3)}"/><stop offset=".42" stop-color="{tone.mid}"/>'
            f'<stop offset="1" stop-color="{tone.dark}"/></linearGradient>'
            f'<g stroke="{INK}" stroke-width="26" fill="{INK}" stroke-linejoin="round">{whole}</g>'
            f'<g fill="{mix(tone.glow, INK, 0.45)}">{whole}</g>'
            f'<g filter="url(#relief)">{shapes.replace("currentColor", f"url(#{key})")}</g>')
    return draw


def fitted(box, part):
    """A part that shows a square (left, top, side) of another's space."""
    left, top, side = box
    return lambda w, h: [f'<svg width="{w}" height="{h}" viewBox="{left} {top} {side} {side}">', part, "</svg>"]


@dataclasses.dataclass
class Beast:
    figure: str
    tone: Tone
    gait: str  # names the bone that carries it, and so how it idles
    variants = len(VARIANT_TONES)

    @property
    def portrait(self):
        return fitted((-8, -8, 528), solid_figure(self.figure, self.tone))

    def puppet(self, variant=0):
        ground = 560 if self.gait == "hovers" else 486
        drawing = ['<g transform="translate(-256 0)">',
                   solid_figure(self.figure, VARIANT_TONES[variant] or self.tone), "</g>"]
        return Puppet({self.gait: ("body", 0, 486)}, [Piece(self.gait, (-260, -4, 260, 516), drawing)],
                      top=10, ground=ground, pixels=0.6)
