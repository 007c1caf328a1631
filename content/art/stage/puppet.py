"""Flat cut-out figures: pieces of one texture, each pinned to a bone.

A figure is drawn facing right, in any units, with y down and its feet at (0, ground). The game
shows the party as drawn, and mirrors the enemies.
"""

import dataclasses

MARGIN = 10  # clear pixels round a piece, which the outline of an elite needs


@dataclasses.dataclass
class Piece:
    bone: str
    box: tuple  # left, top, right, bottom
    drawing: object  # SVG text, or anything else that is a part


@dataclasses.dataclass
class Puppet:
    bones: dict  # name -> (parent, x, y); all hang from "body", which stands at the feet
    pieces: list  # from the back to the front
    top: float
    ground: float
    pixels: float  # of the texture, to a unit of the drawing
    defs: str = ""

    def _cells(self):
        """Each piece with its left edge in the texture and its size there."""
        left = 0
        for piece in self.pieces:
            x0, y0, x1, y1 = piece.box
            width, height = (round(side * self.pixels) + 2 * MARGIN for side in (x1 - x0, y1 - y0))
            yield piece, left, width, height
            left += width

    def texture_size(self):
        cells = list(self._cells())
        return sum(cell[2] for cell in cells), max(cell[3] for cell in cells)

    def texture(self):
        parts = [f'<defs>{self.defs}</defs><g stroke-linejoin="round" stroke-linecap="round">']
        for piece, left, width, height in self._cells():
            parts += [f'<svg x="{left}" width="{width}" height="{height}"><g transform="translate({MARGIN} '
                      f'{MARGIN}) scale({self.pixels}) translate({-piece.box[0]} {-piece.box[1]})">',
                      piece.drawing, "</g></svg>"]
        return [*parts, "</g>"]

    def template(self, name, height, controller, extra_bones=()):
        """The model, `height` of its own units tall."""
        unit = height / (self.ground - self.top)
        joints = {"body": (0, self.ground)} | {bone: place[1:] for bone, place in self.bones.items()}

        def offset(x, y, bone):
            return [round((x - joints[bone][0]) * unit, 4), round((joints[bone][1] - y) * unit, 4), 0]

        def below(bone):
            return [{"name": child, "position": offset(x, y, bone), "children": below(child)}
                    for child, (parent, x, y) in self.bones.items() if parent == bone]

        full_width, full_height = self.texture_size()
        margin = MARGIN / self.pixels
        quads = [{"bone": piece.bone, "pivot": [0, 1],
                  "at": offset(piece.box[0] - margin, piece.box[1] - margin, piece.bone),
                  "size": [round(side / self.pixels * unit, 4) for side in (width, tall)],
                  "uv": [left / full_width, 0, width / full_width, tall / full_height]}
                 for piece, left, width, tall in self._cells()]
        centre = {"name": "center", "position": [0, height / 2, 0]}
        body = {"name": "body", "children": [centre, *below("body")]}
        return {
            "name": name,
            "components": [{"type": "SortingGroup"}, {"type": "Animator", "controller": controller},
                           {"type": "MeshRenderer", "material": {"shader": "Figure"}, "quads": quads,
                            "casts_shadows": True, "receives_shadows": True}],
            # The battle camera has +x on its left.
            "children": [{"name": "mirror", "scale": [-1, 1, 1], "children": [body, *extra_bones]}],
        }
