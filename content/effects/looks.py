"""The looks that cards name: what plays on each target, and its sound.

The battle waits for a look before it shows the damage, so they are over in about half a second.
"""

from typing import NamedTuple

from particles import *


class Look(NamedTuple):
    sound: str  # a name of platform/sound/sound_ids.h, or ""
    layers: list
    shake: float = 0  # seconds for which the camera shakes
    glow: tuple = ()  # the components of a light that it casts on the scene round it
    slow: dict = None  # a span of slow motion


def glow(colour, start=0, strength=3, fade=0.45, reach=8):
    """A flash of light that brightens the ground and the figures near it, and fades."""
    return ({"type": "Light", "range": reach, "color": colour},
            {"type": "LightingWait", "flashFlg": True, "flashTimer": start + 0.02, "minLight": strength,
             "lighting": strength / fade})


def slowed(start, seconds, speed):
    """Time all but stops at the blow, and comes back by the end of `seconds`."""
    return {"type": "SlowEffect", "waitTime": start, "slowTime": seconds, "slowSpeed": speed, "curve": [[0, 1], [1, 0]]}


def flames(count, size, width, over=0.22):
    return (drift("flame", RED, count, size, 3, over=over, life=0.3, width=width, color2=FIRE, size_over_life=SHRINK)
            + drift("flame", GOLD, count, size * 0.6, 3, over=over, life=0.28, width=width * 0.7, additive=True))


def blast(start=0, size=1):
    return (puffs("#48343c", 9, 1.8 * size, 5 * size, start + 0.05, 0.42)
            + puffs(RED, 10, 1.6 * size, 4 * size, start, 0.34, color2=GOLD)
            + impact(FIRE, 2.6 * size, start) + ring(GOLD, 4.4 * size, start))


def raised(colour, sprite=None):
    return (pillar(colour, width=1.8, height=3.2) + ground_ring(colour)
            + drift("chevron", colour, 7, 0.65, color2=WHITE)
            + (sign(sprite, colour, 1.1) if sprite else []))


def lowered(colour, sprite=None):
    return (flash(colour, life=0.5) + drift("chevron", colour, 7, 0.65, -2.2, angle=180)
            + (sign(sprite, colour, 1.1, rise=-0.5) if sprite else []))


def barrier(colour, sprite="shield"):
    return (flash(colour, life=0.45) + sign("hexagon", colour, 2.8, life=0.5, rise=0)
            + sign(sprite, colour, 1.2, life=0.55, rise=0))


def healed(colour, sprite="cross"):
    return (pillar(colour, width=1.9, height=3.4) + ground_ring(colour)
            + drift(sprite, colour, 8, 0.45, 2, color2=WHITE) + twinkles(colour, 8))


def marked(sprite, colour):
    return flash(colour, life=0.4) + ring(colour, 2.8, life=0.4) + sign(sprite, colour)


def coins(count, speed=5, life=0.6):
    return scatter("coin", GOLD, count, 0.42, speed, life=life, velocity=[0, speed * 0.8, 0],
                   gravity=[0, -16, 0]) + twinkles(GOLD, 8)


def jaws():
    return [layer("fangs", WHITE, 2, 0.3, at=[0, side * 1.2, 0], velocity=[0, -side * 11, 0], drag=10,
                  angle=90 - side * 90)
            for side in (1, -1)]


LOOKS = {
    "blow": Look("kStrike", impact(GOLD, 2) + ring(WHITE, 2.6)),
    "smash": Look("kCrash", impact(FIRE, 3) + ground_ring(GOLD, 4.4)
                  + scatter("rock", EARTH, 9, speed=6, life=0.4), 0.15),
    "slash": Look("kSlash", stroke(BLUE, -40) + sparks(ICE, 9, start=0.05)),
    "cross": Look("kSlash", stroke(BLUE, -45) + stroke(ROSE, 45, 0.1) + impact(ICE, 1.4, 0.14)),
    "flurry": Look("kClash", [each for n, angle in enumerate((-30, 200, 50, 140))
                              for each in stroke(TEAL, angle, n * 0.06, 2.6)]
                   + sparks(TEAL, 14, start=0.15)),
    "pierce": Look("kThrust", stroke(ICE, 0, size=4.4, sprite="streak", aspect=[1, 0.5], spin=0)
                   + ring(ICE, 2.4, 0.05, aspect=[0.4, 1]) + impact(ICE, 1.2, 0.05)),
    "arrow": Look("kArrow", missile("streak", GOLD, 1.8, (-4, 0.8), aspect=[1, 0.5]) + impact(GOLD, 1.5, 0.15)),
    "claw": Look("kClaw", [each for x in (-0.4, 0, 0.4) for each in moved(stroke(RED, -58, size=2.7,
                                                                                 aspect=[1, 0.55]), x)]
                 + sparks(RED, 9, start=0.05)),
    "bite": Look("kBite", jaws() + impact(RED, 1.6, 0.12)),
    "fire": Look("kFire", flash(FIRE, 3.4, life=0.45) + flames(12, 1.2, 1.1) + sparks(FIRE, 8),
                 glow=glow(FIRE, strength=2.4)),
    "blaze": Look("kFire", seal(FIRE) + pillar(FIRE, width=3) + flames(26, 1.8, 1.9, 0.3)
                  + sparks(FIRE, 14, start=0.1), glow=glow(FIRE, strength=3.2, fade=0.6)),
    "explosion": Look("kExplosion", blast(), 0.2, glow(FIRE, strength=4)),
    "ice": Look("kIce", flash(BLUE, life=0.45) + [
        layer("shard", ICE, size, 0.42, start=abs(angle) / 700, angle=angle, at=FEET, pivot=[0.5, 0.1],
              size_over_life=POP)
        for angle, size in ((52, 1.5), (-50, 1.6), (25, 2.1), (-22, 2.2), (0, 2.7))]
                + scatter("shard", ICE, 10, start=0.2, life=0.32)),
    "thunder": Look("kThunder", [
        layer("bolt", colour, 1, 0.14, start=start, aspect=[width, 6], pivot=[0.5, 0.06], at=FEET)
        for colour, start, width in ((GOLD, 0, 3), (WHITE, 0.08, -2.6), (GOLD, 0.16, 2.2))]
        + impact(GOLD, 2, 0.08) + ground_ring(GOLD, 3.6, 0.05, 0.35), 0.1, glow(WHITE, strength=4, fade=0.3)),
    "wind": Look("kWind", drift("arc", TEAL, 9, 2.8, 2.4, width=0.3, life=0.3, aspect=[1, -0.6], angle=[-12, 12],
                                color2=WHITE)
                 + scatter("leaf", GREEN, 10, speed=5, gravity=[0, 2, 0])),
    "water": Look("kSplash", pillar(BLUE) + ground_ring(ICE, 3.6) + moved(scatter(
        "drop", BLUE, 26, 0.55, 5, color2=ICE, facing="velocity", angle=0, spin=0, velocity=[0, 6, 0]), y=-0.8)),
    "rock": Look("kRumble", missile("rock", EARTH, 1.7, (-0.6, 3.5))
                 + moved(puffs(EARTH, start=0.15, life=0.38), y=-0.6)
                 + scatter("rock", EARTH, 12, 0.55, 6, 0.15, 0.38), 0.25),
    "holy": Look("kHoly", seal(GOLD) + pillar("#fff2b8", width=2.6, height=7) + rays(GOLD, 4, life=0.5)
                 + sign("star", WHITE, 2.6, 0.08, 0.35, 0) + twinkles(GOLD), glow=glow(GOLD, strength=2.6, fade=0.5)),
    "dark": Look("kCurse", puffs(SHADE, 12, 1.7, 2) + gather(VIOLET, life=0.2) + impact(VIOLET, 2, 0.22)
                 + ring(VIOLET, 3.6, 0.2)),
    "poison": Look("kPoison", puffs("#7a3ca8c0", color2="#58a030c0")
                   + drift("bubble", GREEN, 11, 0.5, 1.8, color2=VIOLET)),
    "drain": Look("kDrain", flash(RED) + ring(RED, 3, size_over_life=[[0, 1], [1, 0.1]]) + drift(
        "dot", RED, 16, 0.3, 0, over=0.2, life=0.32, width=0.8, color2=ROSE, velocity=[-7, 1.5, 0],
        gravity=[0, -6, 0])),
    "coins": Look("kCoins", impact(GOLD, 1.6) + coins(16, life=0.5)),
    "meteor": Look("kExplosion", missile("streak", FIRE, 4.5, (-3.6, 4.6), 0.2, pivot=[0.8, 0.5], aspect=[1, 1.6])
                   + missile("rock", RED, 1.2, (-3.6, 4.6), 0.2) + blast(0.19, 1.2), 0.4,
                   glow(FIRE, 0.19, strength=5, fade=0.5), slowed(0.19, 0.3, 0.3)),
    "heal": Look("kHeal", healed(GREEN)),
    "cure": Look("kGlimmer", healed(ICE, "bubble")),
    "revive": Look("kRevive", seal(GOLD, 0.8) + pillar(GOLD, life=0.8, height=6)
                   + sign("angel", "#fff2b8", 2, life=0.8) + twinkles(GOLD, 16, over=0.4)),
    "boost": Look("kPowerUp", raised(FIRE)),
    "weaken": Look("kPowerDown", lowered(VIOLET)),
    "shield": Look("kShield", barrier(BLUE)),
    "reflect": Look("kReflect", barrier(ROSE, "mirror")),
    "haste": Look("kWhoosh", drift("streak", TEAL, 9, 1.3, 0, width=1, life=0.25, box=[1, 1.8, 0], velocity=[-6, 0, 0],
                                   facing="velocity", aspect=[1, 0.4]) + sign("wing", TEAL, life=0.5)),
    "slow": Look("kTick", marked("hourglass", VIOLET)),
    "mana": Look("kMana", seal(BLUE, 0.55) + gather(BLUE, 18) + flash(BLUE, start=0.2)
                 + sign("gem", ICE, 0.9, 0.15, 0.4)),
    "draw": Look("kCardDraw", flash(BLUE) + [
        layer("card", ICE, 1, 0.5, start=0.04 * n, angle=36 - 24 * n, pivot=[0.5, -0.3],
              size_over_life=POP) for n in range(4)]),
    "exile": Look("kExile", puffs(SHADE) + sign("card", VIOLET, life=0.45, rise=1.4) + twinkles(VIOLET)),
    "curse": Look("kCurse", seal(VIOLET) + puffs(SHADE, 10, 1.5, 1.8) + sign("skull", VIOLET)),
    "sleep": Look("kSleep", drift("bubble", ICE, 8, 0.5, 1, color2=ROSE) + sign("sleep", ICE)),
    "bind": Look("kBind", ring(VIOLET, 3.4, size_over_life=[[0, 1], [1, 0.4]]) + sign("chain", STEEL, 2, rise=0)),
    "stun": Look("kStun", impact(GOLD, 1.2) + moved(drift("star", GOLD, 10, 0.6, 0, box=[1.4, 0.3, 0], spin=360), y=1)),
    "roar": Look("kRoar", [each for n in range(3) for each in ring(RED, 5, n * 0.1)] + sparks(RED, 16, 11), 0.3),
    "song": Look("kLullaby", ground_ring(ROSE) + drift("note", ROSE, 6, 0.8, 1.6, width=2, color2=GOLD,
                                                       angle=[-20, 20]) + twinkles(ROSE)),
    "summon": Look("kSummon", seal(VIOLET, size=3.4) + pillar(VIOLET, width=2.6) + twinkles(VIOLET, 16)),
    "smoke": Look("kPuff", puffs("#d8d4e8", 14, 1.8, 3.4, color2="#807c98")),
}
