"""The chest, and what stands on the other squares of the labyrinth."""

import dataclasses

from kit import AZURE, BRASS, CRIMSON, GOLD, INDIGO, IRON, ROSE, SILVER, TEAL, VIOLET, WOOD, Tone
from people.faces import both, disc, gradient, line, shape, tint
from stage.beasts import fitted, solid_figure
from stage.puppet import Piece, Puppet

FLEECE = Tone("#ffffff", "#f4e8dc", "#b8a0a4", "#6c5460")

# Boards and bands: for cards, sheep cards and relics; each ordinary, a strong enemy's and a boss's.
CHEST_LOOKS = [(WOOD, IRON), (AZURE, SILVER), (CRIMSON, GOLD), (FLEECE, ROSE), (ROSE, SILVER), (FLEECE, GOLD),
               (TEAL, BRASS), (INDIGO, SILVER), (VIOLET, GOLD)]


class Chest:
    variants = len(CHEST_LOOKS)

    @property
    def portrait(self):
        chest = self.puppet()
        return fitted((-130, -220, 260), [chest.defs, *(piece.drawing for piece in chest.pieces[1:])])

    def puppet(self, variant=0):
        boards, bands = CHEST_LOOKS[variant]
        board, band, gold = "url(#board)", "url(#band)", "url(#gold)"
        rivets = both(*(disc(74, y, 3.5, "#ffffffb0", 1) for y in (-76, -50, -26)))
        box = (shape("M-108 -98H108L100 0H-100Z", board, 5) + line("M-104 -66H104M-102 -36H102", "#00000050", 3)
               + tint("M-106 -96H106L105 -82H-105Z", "#000", 0.25)
               + both(shape("M62 -98H88L84 0H60Z", band, 3.5), shape("M72 -14H108V4H72Z", band, 3.5)) + rivets
               + shape("M-22 -98H22V-62Q0 -38 -22 -62Z", band, 3.5) + disc(0, -78, 6, "#241a33")
               + line("M0 -76v14", width=5))
        lid = (shape("M-110 -98Q-114 -174 -60 -176H60Q114 -174 110 -98Z", board, 5)
               + line("M-106 -132H106M-94 -158H94", "#00000048", 3) + line("M-50 -166H46", "#ffffff60", 6)
               + both(shape("M62 -98Q64 -160 48 -176H68Q92 -164 88 -98Z", band, 3.5))
               + shape("M-114 -110H114V-94H-114Z", band, 3.5) + shape("M0 -140L17 -116L0 -92L-17 -116Z", gold, 3))
        coins = [(-66, -62), (66, -62), (-40, -72), (42, -72), (-14, -76), (16, -76), (-52, -48), (0, -54), (52, -48)]
        hoard = "".join(disc(x, y, 19, gold, 3) + line(f"M{x - 9} {y - 4}q3 -8 11 -7", "#fff", 3) for x, y in coins)
        return Puppet(
            {"hoard": ("body", 0, -60), "lid": ("body", -106, -98)},
            [Piece("hoard", (-88, -98, 88, -26), hoard), Piece("body", (-112, -102, 112, 8), box),
             Piece("lid", (-118, -180, 118, -88), lid)],
            top=-176, ground=0, pixels=1,
            defs=gradient("board", boards.mid, boards.dark) + gradient("band", bands.light, bands.mid)
            + gradient("gold", GOLD.light, GOLD.dark))


@dataclasses.dataclass
class Fixture:
    """A figure on a plinth, with a sign that floats above it."""

    figure: str
    tone: Tone
    sign: str
    variants = 1

    @property
    def portrait(self):
        return fitted((-8, -8, 528), solid_figure(self.figure, self.tone))

    def puppet(self, _variant=0):
        plinth = ('<ellipse cy="520" rx="340" ry="74" fill="#000" opacity=".3"/>'
                  + shape("M-290 470V510A290 62 0 0 0 290 510V470Z", IRON.dark, 10)
                  + shape("M-290 470A290 62 0 0 0 290 470A290 62 0 0 0 -290 470Z", "url(#stone)", 10)
                  + f'<ellipse cy="470" rx="250" ry="46" fill="none" stroke="{self.tone.mid}" stroke-width="8"/>')
        # Drawn mirrored, since the game mirrors them again.
        figure = [plinth, '<g transform="translate(256 0) scale(-1 1)">', solid_figure(self.figure, self.tone), "</g>"]
        sign = ['<g transform="translate(92 -210) scale(-.36 .36)">', solid_figure(self.sign, GOLD), "</g>"]
        return Puppet({"hovers": ("body", 0, -110)},
                      [Piece("body", (-344, -4, 344, 598), figure), Piece("hovers", (-96, -214, 96, -22), sign)],
                      top=-210, ground=490, pixels=0.55, defs=gradient("stone", IRON.mid, IRON.light))
