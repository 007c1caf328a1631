"""What drifts over the maps. Leaves are drawn at twice their size."""

from kit import *


def leaves(tone):
    """A few, scattered over the picture."""
    leaf = path("M-4 0Q-1 -4 5 -1Q2 4 -4 0Z", tone, tone.dark, 0.5) + path("M-6 1L3 -1", "none", tone.dark,
                                                                           0.5)
    spots = ((0.1, 0.7, 20), (0.35, 0.2, 110), (0.55, 0.85, 250), (0.8, 0.45, 320), (0.45, 0.5, 170))
    return lambda width, height: [
        f'<g transform="translate({x * width:.0f} {y * height:.0f}) rotate({turn})">{leaf}</g>'
        for x, y, turn in spots]


SIZES = {"town_clouds": ((302, 225), (163, 128), (173, 185)),
         "world_clouds": ((301, 276), (176, 249), (169, 201))}
for name, sizes in SIZES.items():
    for number, size, tone in zip(range(1980, 1983), sizes, (EMBER, ROSE, GREEN)):
        pattern(number, None, *size, leaves(tone), sheet=name)

pattern(1983, None, 512, 512, at(0, 130, 380, 260, glow(WHITE, 0.8)), at(170, 90, 340, 300, glow(WHITE, 0.7)),
        sheet="mist")
