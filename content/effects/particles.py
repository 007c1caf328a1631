"""What looks are made of. A layer is the settings of one particle system (docs/templates.md).

Lengths are in the battle's units, in which a figure is about 2 tall. The origin is the middle of
the target, y is up, and a blow travels along +x.
"""

from effect_sprites import CELLS, COLUMNS, ROWS

WHITE, GOLD, FIRE, RED = "#ffffff", "#ffd75e", "#ff8a2a", "#ff4a44"
GREEN, TEAL, ICE, BLUE = "#8cf060", "#58e8c4", "#a4ecff", "#48a8ff"
VIOLET, SHADE, ROSE, STEEL, EARTH = "#b870ff", "#3c1866", "#ff92c0", "#c8d4f0", "#c09868"

FEET = [0, -0.95, 0]
FADE = [[0, "#ffffff"], [0.55, "#ffffff"], [1, "#ffffff00"]]
SWELL = [[0, "#ffffff00"], [0.2, "#ffffff"], [0.7, "#ffffff"], [1, "#ffffff00"]]
GROW = [[0, 0.25], [0.3, 0.8], [1, 1]]
POP = [[0, 0.3], [0.15, 1.15], [0.3, 1], [1, 1]]
SHRINK = [[0, 1], [0.5, 0.8], [1, 0.1]]
ANY_ANGLE = [0, 360]


def layer(sprite, colour, size, life, count=1, start=0, over=0, additive=False, **settings):
    """`count` particles, all at `start` or spread over the `over` seconds from then."""
    emission = {"duration": over, "rate": count / over} if over else {"duration": 0.02, "bursts": [[0, count]]}
    material = "efe/light" if additive else "efe/matter"
    return {"material": material, "sheet": [COLUMNS, ROWS], "cell": CELLS.index(sprite), "color": colour,
            "size": size, "lifetime": life, "delay": start, "color_over_life": FADE, **emission, **settings}


def flash(colour, size=3, start=0, life=0.3, **settings):
    return [layer("glow", colour, size, life, start=start, additive=True, size_over_life=GROW, **settings)]


def ring(colour, size=3, start=0, life=0.32, **settings):
    return [layer("ring", colour, size, life, start=start, **{"size_over_life": GROW, **settings})]


def ground_ring(colour, size=3, start=0, life=0.45):
    return ring(colour, size, start, life, aspect=[1, 0.3], at=FEET)


def seal(colour, life=0.6, size=2.8, **settings):
    """A magic circle on the ground."""
    return [layer("circle", colour, size, life, aspect=[1, 0.32], at=FEET,
                  **{"size_over_life": POP, **settings})]


def sparks(colour, count=12, speed=7, start=0, life=0.3):
    return [layer("streak", colour, [0.25, 0.45], [life * 0.6, life], count, start, color2=WHITE, shape="circle",
                  radius=0.15, speed=[speed * 0.5, speed], drag=3, facing="velocity", stretch=0.07)]


def scatter(sprite, colour, count=10, size=0.35, speed=4, start=0, life=0.45, **settings):
    """Pieces that fly apart and fall."""
    return [layer(sprite, colour, [size * 0.6, size], [life * 0.7, life], count, start, **{
        "shape": "circle", "radius": 0.2, "speed": [speed * 0.4, speed], "velocity": [0, speed * 0.4, 0],
        "gravity": [0, -12, 0], "angle": ANY_ANGLE, "spin": [-300, 300], **settings})]


def twinkles(colour, count=12, radius=1, start=0, over=0.25, life=0.35, size=0.55):
    return [layer("star", colour, [size * 0.5, size], life, count, start, over, color2=WHITE, shape="circle",
                  radius=[radius * 0.2, radius], velocity=[0, 0.8, 0], size_over_life=[[0, 0], [0.3, 1], [1, 0.1]])]


def drift(sprite, colour, count=9, size=0.45, rise=2.6, start=0, over=0.25, life=0.38, width=1.5, **settings):
    """Pieces that rise through the target, or with a negative `rise` sink."""
    return [layer(sprite, colour, [size * 0.65, size], life, count, start, over, **{
        "shape": "box", "box": [width, 1, 0], "at": [0, -0.2 * rise, 0], "velocity": [0, rise, 0],
        "color_over_life": SWELL, **settings})]


def gather(colour, count=14, radius=1.6, start=0, life=0.3, sprite="streak"):
    return [layer(sprite, colour, 0.4, life, count, start, 0.12, color2=WHITE, shape="circle", radius=radius,
                  speed=-radius / life * 0.9, facing="velocity", color_over_life=SWELL)]


def puffs(colour, count=9, size=1.3, speed=2.6, start=0, life=0.5, **settings):
    return [layer("smoke", colour, [size * 0.6, size], [life * 0.7, life], count, start, shape="circle", radius=0.3,
                  speed=[speed * 0.3, speed], velocity=[0, 0.6, 0], drag=3, angle=ANY_ANGLE, spin=[-60, 60],
                  size_over_life=GROW, **settings)]


def pillar(colour, start=0, life=0.5, width=2, height=4.6):
    shape = {"aspect": [width, height], "pivot": [0.5, 0.08], "at": FEET, "color_over_life": SWELL}
    return [layer("beam", colour, 1, life, start=start, additive=True, **shape)]


def rays(colour, size=4.5, start=0, life=0.6):
    return [layer("rays", colour, size, life, start=start, additive=True, spin=40, size_over_life=GROW)]


def sign(sprite, colour, size=1.3, start=0, life=0.6, rise=0.5, **settings):
    """A figure that says what has happened."""
    return [layer(sprite, colour, size, life, start=start, velocity=[0, rise, 0], size_over_life=POP, **settings)]


def stroke(colour, angle, start=0, size=3.2, sprite="arc", **settings):
    """The trace of a blade, with a white edge."""
    shape = {"start": start, "angle": angle, "spin": -70, "size_over_life": [[0, 0.5], [0.25, 1], [1, 1.08]],
             **settings}
    return [layer(sprite, colour, size, 0.26, **shape), layer(sprite, WHITE, size * 0.85, 0.18, additive=True, **shape)]


def impact(colour, size=2, start=0):
    burst = {"start": start, "angle": ANY_ANGLE, "size_over_life": GROW}
    return [*flash(colour, size * 1.5, start, 0.22), layer("burst", colour, size, 0.2, **burst),
            layer("burst", WHITE, size * 0.6, 0.16, **burst), *sparks(colour, round(size * 5), size * 3.5, start, 0.26)]


def missile(sprite, colour, size, origin, life=0.16, **settings):
    """Something that flies in from `origin` and arrives as its life ends."""
    return [layer(sprite, colour, size, life, at=[*origin, 0], velocity=[-origin[0] / life, -origin[1] / life, 0],
                  facing="velocity", color_over_life=[[0, "#ffffff60"], [0.4, WHITE]], **settings)]


def picture(name, width, height, life, start=0, **settings):
    """A whole picture of efe/, such as a banner."""
    ramp = min(0.2 / life, 0.2)
    return [{"material": {"texture": f"efe/{name}"}, "aspect": [width, height], "lifetime": life, "delay": start,
             "duration": 0.02, "bursts": [[0, 1]], "size_over_life": [[0, 1.25], [ramp, 1]],
             "color_over_life": [[0, "#ffffff00"], [ramp, WHITE], [1 - ramp, WHITE], [1, "#ffffff00"]], **settings}]


def caption(name, size=0.62, life=0.8, height=0.6):
    return picture(name, size * 512 / 96, size, life, at=[0, height, 0], velocity=[0, 0.4, 0])


def looping(layers):
    return [{**each, "loop": True} for each in layers]


def moved(layers, x=0, y=0):
    return [{**each, "at": [a + b for a, b in zip(each.get("at", [0, 0, 0]), (x, y, 0))]} for each in layers]
