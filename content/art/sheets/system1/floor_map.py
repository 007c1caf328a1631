"""The map of a labyrinth's floor: its squares, their icons, the lines and the party's marker."""

from kit import *
from people import faces
from people.cast import PEOPLE

STONE = [mix(INDIGO.mid, DUSK, 0.45), DUSK]
BLOOD = [mix(CRIMSON.mid, CRIMSON.dark, 0.55), mix(CRIMSON.dark, INK, 0.35)]
WORN = [mix(IRON.dark, DUSK, 0.4), NIGHT]
LIT = [GOLD.light, GOLD.mid, GOLD.dark]


def slab(face, rim=BRASS):
    """A flagstone seen from above and aslant, so that a column leans as its squares do."""
    top = [(0.17, 0.1), (0.98, 0.1), (0.83, 0.8), (0.02, 0.8)]
    side = [(0.02, 0.8), (0.83, 0.8), (0.98, 0.1), (0.98, 0.24), (0.83, 0.96), (0.02, 0.96)]
    inlay = [(0.23, 0.21), (0.89, 0.21), (0.77, 0.69), (0.11, 0.69)]
    return [polygon(side, mix(rim.dark, INK, 0.5), INK, 2), polygon(top, face, INK, 4),
            polygon(top, stroke=rim, width=2), polygon(inlay, stroke="#ffffff20", width=1)]


pattern(620, "kCursorSquare", 86, 62, slab(LIT, GOLD))
pattern(621, "kPeacefulSquare", 86, 62, slab(STONE))
pattern(622, "kBattleSquare", 86, 62, slab(BLOOD))
pattern(623, "kTakenSquare", 86, 62, slab(WORN, IRON))
pattern(624, "kLitBossSquare", 112, 84, slab([EMBER.mid, CRIMSON.dark], GOLD))
pattern(625, "kBossSquare", 112, 84, slab(BLOOD))

# How far each line leads aside and down, and its corner as `pieceLineDataTbl` places it.
LEVEL, DOWN, UP, HALF_DOWN, HALF_UP = (0, 0), (-22, 80), (22, -80), (-11, 40), (11, -40)
LINES = [(LEVEL, 77, 26), (DOWN, 75, 27), (UP, 75, -54), (DOWN, 75, 27), (UP, 76, -54),
         (HALF_UP, 76, -14), (HALF_DOWN, 76, 26), (HALF_UP, 76, -14), (HALF_DOWN, 76, 26),
         (HALF_DOWN, 76, 26), (HALF_UP, 76, -14), (HALF_DOWN, 76, 26), (HALF_UP, 76, -14)]
for index, ((aside, down), left, top) in enumerate(LINES):
    start, end, length = 31 - top, 31 + down - top, 132 + aside - left
    way = f"M0 {start}C{length * 0.6} {start} {length * 0.3} {end} {length} {end}"
    for first, colour, width in ((681, SILVER.mid, 3), (694, GOLD.mid, 5)):
        pattern(first + index, None, length, max(start, end) + 6,
                path(way, stroke=INK, width=width + 3), path(way, stroke=colour, width=width))

pattern(724, "kEntranceSign", 64, 64, figure("dungeon-gate", SILVER, 0.95))
pattern(725, "kGoalSign", 72, 60, emblem("crown", GOLD))
pattern(726, "kPassedFlag", 86, 56, at(26, 0, 52, 56, figure("flying-flag", AZURE, 0.98)))
pattern(727, "kPassedFlagFoot", 30, 20, oval("#00000070"))

for number, name, shape, tone in [
        (261, "kBattleIcon", "crossed-swords", SILVER), (262, "kStrongEnemyIcon", "ogre", EMBER),
        (263, "kBossIcon", "crowned-skull", CRIMSON), (264, "kTreasureIcon", "locked-chest", BRASS),
        (265, "kShopIcon", "shop", GREEN), (279, "kBargainShopIcon", "price-tag", GOLD),
        (281, "kBlacksmithIcon", "anvil-impact", AZURE), (282, "kAltarIcon", "star-altar", VIOLET),
        (283, "kRestIcon", "campfire", EMBER), (443, "kStrongTreasureIcon", "locked-chest", EMBER),
        (444, "kRareTreasureIcon", "open-treasure-chest", GOLD),
        (445, "kRareBattleIcon", "crossed-swords", GOLD), (446, "kFloorBossIcon", "daemon-skull", VIOLET)]:
    pattern(number, name, 66, 66, inset(3, medal(tone), figure(shape, tone, 0.7)), sheet="system0")
pattern(280, "kEventIcon", 66, 66, inset(3, medal(TEAL), label("？", 40, TEAL.light)), sheet="system0")

# Each member's head on a pin, in two frames.
for member, person in enumerate(PEOPLE[:3]):
    face = person.behind + faces.eyes(0, False) + faces.mouth(0) + person.front + faces.brows(0)
    head = (f'<defs>{person.gradients()}</defs><g stroke-linejoin="round" stroke-linecap="round" '
            f'transform="translate(26 30) scale(0.29)">{face}</g>')
    for step in range(2):
        pin = [at(20, 46, 24, 20, polygon([(0, 0), (1, 0), (0.5, 1)], GOLD, INK, 2)),
               at(6, 2, 52, 52, oval([AZURE.dark, NIGHT]), clipped(26, head), frame(GOLD, 26))]
        pattern(318 + 2 * member + step, "kPartyMarker" if member + step == 0 else None, 64, 70,
                at(0, 3 * step, 64, 66, pin), sheet="system0")

pattern(774, "kFloorMapGround", 200, 300,
        at(0, 0, 200, 292, box([INK + "f0", NIGHT + "e8", NIGHT + "e8", INK + "f0"])),
        faded(0.05, [at(x, y, 50, 50, polygon([(0.5, 0), (1, 0.5), (0.5, 1), (0, 0.5)], stroke=WHITE, width=1))
                     for x in range(0, 200, 50) for y in range(-8, 292, 50)]),
        at(0, 290, 200, 3, box(BRASS)), at(0, 293, 200, 7, box([INK + "c0", INK + "00"])),
        sheet="system4", stretch=True)
