"""People in battle: the head of their portrait on a small body."""

import dataclasses

from people import faces
from people.cast import CLOTH, SKIN, Person
from people.faces import disc, line, shape, tint
from stage.beasts import VARIANT_TONES, fitted
from stage.puppet import Piece, Puppet

SERIOUS, PAINED = 7, 9  # moods
LEATHER = "#5a3824"
BONES = {
    "far_leg": ("body", 20, 190), "near_leg": ("body", -20, 190), "trunk": ("body", 0, 190),
    "tail": ("trunk", -20, 150), "free_arm": ("trunk", -40, 102), "weapon_arm": ("trunk", 40, 102),
    "head": ("trunk", 0, 72), "calm_face": ("head", 0, 0),
}
# Parts a head from the shoulders of its portrait.
HEAD_CLIP = '<clipPath id="head"><path d="M-190 -210H190V20Q120 84 0 83Q-120 84 -190 20Z"/></clipPath>'


def jacket(fill=CLOTH, hem=200, flare=56):
    return shape(f"M-22 72Q-50 86 -46 124L{-flare} {hem}Q0 {hem + 14} {flare} {hem}L46 124Q50 86 22 72Z", fill, 4)


def belt(y=166, fill=LEATHER):
    return (shape(f"M-49 {y}Q0 {y + 9} 49 {y}v13Q0 {y + 22} -50 {y + 13}Z", fill, 3)
            + shape(f"M0 {y + 2}h18v18h-18Z", "url(#brass)", 2.5))


def held(*parts, degrees=35):
    """Something drawn upright, with its grip at the origin, put into the weapon hand."""
    return f'<g transform="translate(78 150) rotate({degrees})">{"".join(parts)}</g>'


def rod(outline, colour, width):
    return line(outline, width=width + 7) + line(outline, colour, width)


def sword(length, width=11):
    return held(shape(f"M{-width} -20V{22 - length}L0 {-length}L{width} {22 - length}V-20Z", "url(#linen)", 4),
                line(f"M0 -24V{26 - length}", "#8c94c0", 3), rod("M0 -14V24", LEATHER, 8),
                shape(f"M{-width - 18} -26H{width + 18}L{width + 10} -12H{-width - 10}Z", "url(#brass)", 3.5))


@dataclasses.dataclass
class Fighter:
    person: Person
    clothes: str  # the trunk
    weapon: str = ""
    behind: str = ""  # a tail, a cape or long hair, which sways
    sleeve: str = CLOTH
    hose: str = "#2a2440"
    boots: str = LEATHER
    mood: int = SERIOUS
    top: int = -140
    variants = len(VARIANT_TONES)

    def _defs(self, variant):
        person, tone = self.person, VARIANT_TONES[variant]
        if tone:
            person = dataclasses.replace(person, colours=person.colours | {"cloth": (tone.dark, tone.glow)})
        return person.gradients() + HEAD_CLIP

    def _head(self, mood):
        def ahead(part):
            return f'<g transform="translate(7 0)">{part}</g>'
        return (f'<g clip-path="url(#head)">{self.person.behind}</g>' + ahead(faces.eyes(mood) + faces.mouth(mood))
                + self.person.front + ahead(faces.brows(mood)))

    def _leg(self, x):
        return (rod(f"M{x} 186V236", self.hose, 24)
                + shape(f"M{x - 16} 224H{x + 15}V240Q{x + 32} 244 {x + 30} 262H{x - 17}Z", self.boots, 4)
                + tint(f"M{x - 14} 226H{x + 13}V233H{x - 14}Z", "#fff", 0.22))

    @property
    def portrait(self):
        return fitted((-128, -150, 256), f"<defs>{self._defs(0)}</defs>{self._head(self.mood)}")

    def puppet(self, variant=0):
        free_arm = rod("M-38 102Q-60 124 -60 154", self.sleeve, 22) + disc(-59, 166, 14, SKIN, 3.5)
        weapon_arm = rod("M38 102Q50 134 68 144", self.sleeve, 22) + self.weapon + disc(78, 150, 14, SKIN, 3.5)
        head = (-180, -200, 180, 90)
        return Puppet(
            BONES,
            [Piece("tail", (-190, -70, 170, 262), self.behind), Piece("far_leg", (0, 168, 54, 266), self._leg(20)),
             Piece("near_leg", (-40, 168, 14, 266), self._leg(-20)), Piece("trunk", (-104, 60, 104, 250), self.clothes),
             Piece("free_arm", (-78, 84, -20, 184), free_arm), Piece("head", head, self._head(PAINED)),
             Piece("calm_face", head, self._head(self.mood)), Piece("weapon_arm", (20, -60, 250, 250), weapon_arm)],
            top=self.top, ground=260, pixels=0.7, defs=self._defs(variant))
