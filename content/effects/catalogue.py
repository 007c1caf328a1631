"""Every effect number: its class and its look. The game's names for them are in effects/effect_ids.h.

The class must be the one under which the game counts the effect, for only its end lowers the count.
"""

from typing import NamedTuple

from looks import *

UNCOUNTED, FIRST, SECOND = range(3)
FIRST_LOOK = 100  # the cards' looks are numbered from here, in their order
SWING = 0.15  # seconds from the start of a card's motion to its look


class Effect(NamedTuple):
    counted: int
    look: Look
    pixels: float = 0  # to a unit, for an effect on the 2D screen
    height: float = 0  # of its middle over the point asked for; with none, it plays on the battler's centre
    area: str = "None"  # its EffectHoseiType
    order: int = 100  # its sorting order: from 100 it is in front of everything, from -100 behind
    components: tuple = ()
    delay: float = 0  # seconds before anything is seen or heard


EFFECTS = {}


def add(number, counted, sound, layers, shake=0, glow=(), slow=None, **placing):
    if number in EFFECTS:
        raise ValueError(f"effect {number} is listed twice")
    EFFECTS[number] = Effect(counted, Look(sound, layers, shake, glow, slow), **placing)


def like(number, counted, look, **placing):
    add(number, counted, *LOOKS[look], **placing)


def flat(number, counted, sound, layers, pixels=80, **placing):
    add(number, counted, sound, layers, pixels=pixels, **placing)


def banner(number, counted, sound, name, colour, life, more=()):
    glints = drift("star", colour, round(life * 22), 0.45, 0.4, over=life - 0.5, width=9, box=[9, 2, 0], color2=WHITE)
    sweep = [layer("streak", colour, 9, 0.35, additive=True, aspect=[1, 0.12], at=[-5 * side, 0.97 * side, 0],
                   velocity=[26 * side, 0, 0]) for side in (1, -1)]
    flat(number, counted, sound, [*more, *picture(name, 12.8, 2, life), *sweep, *glints])


def treasure(colour):
    return rays(colour, life=1) + looping(moved(drift("star", colour, 14, 0.5, 1.6, over=1, life=0.9, width=1.3,
                                                      color2=WHITE), y=0.3)
                                          + [layer("rays", colour + "90", 3.6, 1.6, 2, over=1.6, additive=True,
                                                   angle=ANY_ANGLE, spin=20, color_over_life=SWELL)])


def prize(sprite, colour, rank, life=1.6):
    return ((rays(colour, 1.4 + rank * 0.4, life=life) if rank >= 3 else []) + impact(colour, 1.1)
            + sign(sprite, colour, 0.9, life=life, rise=0)
            + twinkles(colour, rank * 4, 0.7, over=life - 0.4, size=0.35))


for index, name in enumerate(LOOKS):
    like(FIRST_LOOK + index, FIRST, name, delay=SWING)

# Plain attacks, and what starts a skill.
for number, look in ((0, "slash"), (900, "pierce"), (903, "blow"), (250, "blow")):
    like(number, FIRST, look)
like(80, SECOND, "heal")  # a drain's heal, beside the action
for number, colour in ((5, BLUE), (706, VIOLET)):
    add(number, FIRST, "kCast", seal(colour, 0.45) + gather(colour))
for number, colour in ((8, GOLD), (705, RED)):
    add(number, FIRST, "kGlimmer", sign("star", colour, 2.2, life=0.3, rise=0) + ring(colour))
add(704, FIRST, "kWhoosh", moved(puffs(STEEL, 5, 0.8, life=0.35), y=-0.8))

# Skills that play on an area.
like(269, SECOND, "revive")  # a random revival, beside the action
like(294, FIRST, "coins")
add(932, SECOND, "kBell", rays(VIOLET, 8, life=1) + [each for n in range(3) for each in ring(VIOLET, 9, n * 0.2, 0.6)]
    + sign("bell", GOLD, 2.6, life=1, rise=0), height=2.4, area="EHOSEI_WCENTER")
add(945, FIRST, "kRare", rays(GOLD, 6) + coins(40, 7, 0.7))

# Hits and falls.
add(927, SECOND, "kHit", impact(GOLD, 1.2))
add(928, SECOND, "kHit", impact(FIRE, 1.9) + ring(WHITE, 2.4))
add(929, SECOND, "kDamage", impact(RED, 2.8) + ring(GOLD, 4))
add(930, SECOND, "kFire", flames(9, 1, 1.2))
like(931, SECOND, "explosion")
add(6, SECOND, "kVanish", puffs(SHADE + "c0", life=0.6)
    + drift("dot", VIOLET, 22, 0.22, over=0.4, life=0.5, color2=WHITE))
add(708, SECOND, "kDeathCry", rays(WHITE, 8, life=1.3) + blast(0, 1.1) + moved(blast(0.3), 0.9, 0.7)
    + moved(blast(0.55), -0.9, 0.2)
    + blast(0.85, 1.7), 1.1)
for number, count in ((990, 5), (991, 10), (992, 18), (993, 28), (995, 44)):
    add(number, SECOND, "kCoins", coins(count, life=0.8))

# What happens to a battler.
for number, look in ((10, "poison"), (438, "reflect"), (439, "reflect"), (472, "slow"), (473, "haste"), (475, "stun"),
                     (801, "shield"), (815, "shield"), (820, "shield"), (823, "reflect"), (926, "heal"), (934, "cure")):
    like(number, SECOND, look)
like(476, FIRST, "haste")  # the haste burst that the end of a turn waits for
like(787, FIRST, "revive")
add(11, SECOND, "kBind", sign("web", WHITE, 2.4, rise=0))
add(12, SECOND, "kPowerDown", lowered(VIOLET, "sword"))
add(13, SECOND, "kPowerDown", lowered(BLUE, "wing"))
add(14, SECOND, "kPowerUp", raised(FIRE, "sword"))
add(15, SECOND, "kPowerUp", raised(TEAL, "wing"))
for number in (17, 824):
    add(number, SECOND, "kShield", barrier(GREEN, "star"))
add(821, SECOND, "kShield", barrier(GOLD))
add(822, SECOND, "kShield", barrier(TEAL, "again"))
add(825, SECOND, "kPoison", healed(VIOLET, "bubble"))
add(802, SECOND, "kShatter", sign("broken_shield", ICE, life=0.4, rise=0)
    + scatter("shard", ICE, 16, 0.6, 6, color2=BLUE))
add(474, SECOND, "kGlimmer", ring(GOLD) + sign("again", GOLD, 1.1, rise=0) + caption("again", height=1))
add(84, SECOND, "", ring(BLUE, 2.4) + caption("resisted"))
add(87, SECOND, "kBlock", caption("no_effect"))
for number in (437, 440):
    add(number, FIRST, "kMiss", caption("evaded", life=0.55))
add(803, SECOND, "kSteps", ground_ring(GOLD) + twinkles(GOLD, 6))
add(804, SECOND, "kSteps", ground_ring(BLUE) + twinkles(BLUE, 6))
add(819, SECOND, "kRoar", pillar(RED, life=0.9, width=7, height=5) + drift("chevron", RED, 26, 0.8, over=0.6, width=5.5)
    + caption("enemies_grow", 0.8, 1.1, 1.6), 0.4, height=1)

# What is stolen, by rarity.
for sprite, numbers in (("bag", (18, 19, 20)), ("ring_item", (403, 404, 405)), ("gem", (480, 481, 482))):
    for number, colour in zip(numbers, (STEEL, TEAL, GOLD)):
        add(number, UNCOUNTED, "kSteal", sign(sprite, colour, 1, life=1, rise=1) + twinkles(colour, over=0.5), height=1)

# The mark below the battler that a card aims at.
add(486, UNCOUNTED, "", looping([
    layer("circle", GOLD, 2.7, 1, duration=1, aspect=[1, 0.32], color_over_life=[[0, WHITE]]),
    layer("ring", RED, 3.3, 0.8, duration=0.8, aspect=[1, 0.32], size_over_life=[[0, 1], [1, 0.55]],
          color_over_life=SWELL)]),
    height=0.03, order=-100)

# The labyrinth.
like(489, FIRST, "heal")
like(490, FIRST, "smoke", height=0.8)
like(496, UNCOUNTED, "smoke", height=0.8)  # the same, under the chests of a battle's reward
add(491, UNCOUNTED, "kRare", treasure(GOLD), height=0.01)
add(498, UNCOUNTED, "kTreasure", treasure(ICE), height=0.01)
add(492, FIRST, "kHoly", seal(GOLD, 1.2, 9) + pillar(GOLD, life=1.2, width=7, height=9)
    + twinkles(GOLD, 50, 3.5, over=0.8), height=1)
add(488, FIRST, "kLevelUp", seal(GOLD, 0.9) + pillar(GOLD, life=0.9) + twinkles(GOLD, 20, over=0.5))
add(805, FIRST, "kPowerUp", raised(GOLD))
add(933, UNCOUNTED, "kDamage", impact(RED, 2.2))
for number, sprite, colour, words in (
        (807, "gem", ROSE, "gained"), (808, "bag", GOLD, "gold_gained"), (809, "coin", GOLD, "coins_gained"),
        (810, "chevron", GOLD, "level_up"), (811, "heart", ROSE, "max_hp_up"), (812, "wing", TEAL, "speed_up"),
        (813, "star", GREEN, "experience_gained"), (814, "gem", BLUE, "sp_gained")):
    add(number, FIRST, "kGain", sign(sprite, colour, 0.9, life=0.9) + twinkles(colour, 8, 0.8)
        + caption(words, 0.55, 0.9, 0.9))

# Banners.
banner(737, SECOND, "kClash", "battle_start", BLUE, 1)
banner(733, FIRST, "", "victory", GOLD, 1.3)
banner(734, FIRST, "", "strong_victory", FIRE, 1.5, rays(FIRE, 7, life=1.5))
banner(735, FIRST, "", "boss_victory", GOLD, 2, rays(GOLD, 9, life=2))
banner(757, FIRST, "kLevelUp", "floor_cleared", TEAL, 1.8)
banner(736, FIRST, "", "labyrinth_cleared", GOLD, 3, rays(GOLD, 10, life=3))
banner(741, FIRST, "kHorn", "boss_warning", RED, 4.4,
       [each for n in range(4) for each in ring(RED, 12, n, 1, aspect=[1, 0.5])])
flat(742, FIRST, "kRumble", picture("last_battle", 5.3, 1, 3.6, 0.8, at=[0, 1.7, 0]))
flat(1052, UNCOUNTED, "", picture("floor_band", 9, 0.6, 3))
flat(1050, UNCOUNTED, "", picture("floor_band", 0, 0, 2.8), order=101,
     components=({"type": "TextMesh", "size": 28, "fill": "#fbeab0", "outline": "#120e2a"},))

# The battle's screen.
flat(746, SECOND, "kShuffle", ring(BLUE, 1.6) + scatter("card", ICE, 7, 0.45, 2, gravity=[0, -4, 0]))
flat(748, SECOND, "kMana", flash(BLUE, 2) + drift("chevron", ICE, 4, 0.4, 1.6, width=0.8))
flat(749, SECOND, "", flash(VIOLET, 1.6) + drift("chevron", VIOLET, 4, 0.4, -1.6, width=0.8, angle=180))
flat(761, SECOND, "kMana", gather(BLUE, radius=1, life=0.2) + flash(BLUE, 2, 0.15) + ring(ICE, 1.8, 0.15))
flat(752, UNCOUNTED, "kRare", rays(GOLD, 6, life=1) + coins(24, life=0.9) + caption("won", 1.1, 1, 0))
flat(753, UNCOUNTED, "kMiss", puffs("#585470") + caption("lost", 1, 0.9, 0))
flat(754, SECOND, "kBind", sign("chain", VIOLET, 2.4, life=0.9, rise=0) + ring(VIOLET, 4)
     + caption("bound", 0.8, 0.9, -1.7))
flat(755, SECOND, "kBind", sign("lock", VIOLET, 2.2, life=0.9, rise=0) + ring(VIOLET, 4)
     + caption("locked", 0.8, 0.9, -1.7))
flat(763, UNCOUNTED, "kTick", [each for n in range(3) for each in ring(RED, 1.8, n * 0.35, 0.5)])

# Cards and squares.
FLIES = ({"type": "EasingMove"},)
# Each also plays where nothing waits for it.
EXILE = (flash(VIOLET, 2.6) + drift("dot", VIOLET, 26, 0.16, 1.4, color2=WHITE, box=[1.1, 1.5, 0])
         + twinkles(VIOLET, 8, 0.9))
GAIN = flash(GOLD, 2.4) + [layer("star", GOLD, [0.25, 0.55], 0.4, 44, over=0.7, color2=WHITE, world=True,
                                 shape="circle", radius=[0, 0.5], size_over_life=SHRINK)]
for number, counted in ((739, FIRST), (745, UNCOUNTED)):
    flat(number, counted, "kExile", EXILE, components=FLIES)
for number, counted in ((732, FIRST), (743, UNCOUNTED)):
    flat(number, counted, "kGain", GAIN, components=FLIES)
flat(738, FIRST, "kAnvil", rays(GOLD, 5.5, life=0.9) + impact(FIRE, 2.6) + ring(GOLD, 4.5)
     + twinkles(GOLD, 22, 1.7, over=0.6))
flat(740, UNCOUNTED, "", looping(twinkles(GOLD, 6, 0.55, over=1, life=0.7, size=0.32)))
flat(760, UNCOUNTED, "kPuff", puffs(VIOLET, 7, 0.7, 1.4) + twinkles(GOLD, 8, 0.6))

# Prizes. A box opens in under 100 frames, and its capsules show kind and rank.
RANKS = (STEEL, GREEN, BLUE, GOLD, ROSE)
for number in (433, 495):
    flat(number, FIRST, "kRare", rays(GOLD, life=1) + impact(GOLD) + coins(14, life=0.9)
         + twinkles(GOLD, 16, 1.5, over=0.6))
# The older draw, 243, 244 and the plain capsules from 245, waits for none of its effects.
for number, colour in zip((417, 418, 419, 420, 421, 243, 244), (RED, BLUE, GREEN, VIOLET, GOLD, BLUE, GOLD)):
    flat(number, FIRST if number > 400 else UNCOUNTED, "kCapsule",
         rays(colour, 6, life=1.9) + sign("chest", colour, 2.2, life=1.4, rise=0)
         + gather(colour, 24, 3, 0.4, 0.4) + gather(WHITE, 24, 3, 0.8, 0.4) + impact(colour, 4, 1.25)
         + ring(WHITE, 7, 1.25, 0.5) + twinkles(colour, 24, 2.6, 1.25))
for first, sprite in ((406, "card"), (411, "ring_item"), (422, "sticker"), (245, "capsule")):
    for rank, colour in enumerate(RANKS, 1):
        flat(first + rank - 1, FIRST if first > 400 else UNCOUNTED, "kCapsuleOpen", prize(sprite, colour, rank))
flat(416, FIRST, "kCapsuleOpen", prize("sticker", TEAL, 2))

# Rain, on the field and in a battle.
RAIN = {"shape": "box", "facing": "velocity", "aspect": [1, 0.1], "prewarm": True, "color_over_life": SWELL}
flat(1002, UNCOUNTED, "", looping([layer("streak", ICE + "a0", 0.9, 0.3, 260, over=1, box=[18, 10, 0],
                                         velocity=[-2, -13, 0], **RAIN)]))
add(1003, UNCOUNTED, "", looping([layer("streak", ICE + "a0", 1, 0.3, 260, over=1, box=[20, 10, 4],
                                        velocity=[2, -14, 0],
                                        at=[0, 0, 12], **RAIN)]), height=5)

# What a touch leaves. It is one system, in pixels.
TOUCH = layer("star", GOLD, [14, 30], [0.2, 0.35], 5, color2=WHITE, shape="circle", radius=6, speed=[70, 150], drag=4,
              spin=[-180, 180], size_over_life=SHRINK)
