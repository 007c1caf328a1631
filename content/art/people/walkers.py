"""The small figures that walk on the field, 60 by 78 pixels. The side view faces left."""

import dataclasses

from kit import *

LINE = "#1c1430"
LINEN = ("#ffffff", "#cfcbe6")
DOWN, SIDE, UP = "down", "side", "up"
# The twelve cells of a figure: view, leading foot, and how far the body is lowered.
POSES = [(view, foot, -1) for view in (DOWN, SIDE, UP) for foot in (-1, 1)] + [
    (view, 0, sink) for view in (DOWN, SIDE, UP) for sink in (0, 1)]


@dataclasses.dataclass
class Walker:
    hair: tuple
    cloth: tuple
    trim: str
    wears: tuple = ()  # names of the functions below that draw something extra
    skin: str = "#ffe3cf"
    eyes: str = "#5a2c14"
    hair_length: int = 0  # below the ears
    skirt: bool = False


def shape(outline, fill):
    return path(outline, fill, LINE, 1.3)


def blob(x, y, rx, ry, fill, stroke=LINE):
    return painted(f'ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}"', fill, stroke, 1.3)


def pair(part):
    return f'{part}<g transform="scale(-1 1)">{part}</g>'


def horns(who, view):
    return pair(shape("M8 15Q14 11 13 4Q20 11 15 19Z", BRASS))


def great_horns(who, view):
    return pair(shape("M12 18Q23 16 22 3Q31 16 17 26Z", IRON))


def antlers(who, view):
    branch = "M8 14L14 3M11 9L20 8M17 8L20 3"
    return pair(path(branch, "none", LINE, 4) + path(branch, "none", BRASS.light, 2))


def ears(who, view):
    return pair(shape("M5 14L16 2Q20 10 17 20Z", who.hair) + path("M11 13L15 7L16 15Z", "#ffd8d0"))


def fins(who, view):
    return pair(shape("M16 28L27 21L24 29L27 34L16 36Z", TEAL))


def crown(who, view):
    return shape("M-8 15L-10 5L-4 9L1 3L4 9L10 6L8 16Z", GOLD)


def bonnet(who, view):
    return "".join(blob(x, 12 + x * x / 38, 3.6, 3.4, WHITE) for x in (-15, 15, -10, 10, -5, 5, 0))


def toque(who, view):
    return shape("M-11 19V12Q-19 8 -12 3Q-6 0 0 3Q6 0 12 3Q19 8 11 12V19Q0 16 -11 19Z", LINEN)


def helmet(who, view):
    return shape("M-19 28Q-20 9 0 9T19 28Q0 22 -19 28Z", SILVER) + shape("M-3 10Q-4 1 5 2Q3 6 3 10Z",
                                                                         who.trim)


def pointed_hat(who, view):
    return (blob(0, 19, 23, 5, who.cloth[1]) + shape("M-12 18Q-6 0 12 2Q7 7 12 18Q0 22 -12 18Z", who.cloth)
            + path("M-11 16Q0 20 11 16", "none", who.trim, 2.5))


def bandanna(who, view):
    return shape("M-18 24Q-16 10 0 10T18 24Q0 18 -18 24Z", who.trim)


def flame(who, view):
    return shape("M0 14Q-8 10 -2 4Q0 2 1 0Q9 10 0 14Z", EMBER)


def glasses(who, view):
    lenses = {DOWN: (-7, 7), SIDE: (-10,), UP: ()}[view]
    return "".join(blob(x, 34, 5, 4.6, "#ffffff40", BRASS.dark) for x in lenses)


def fleece(who, view):
    curl = blob(19, 25, 7, 7.5, BRASS) + path("M20 26q-4 -1 -2 -4q5 -1 5 5", "none", BRASS.dark, 1.2)
    tufts = "".join(blob(x, y, 6.5, 6, "#fbf7ee")
                    for x, y in ((-12, 18), (12, 18), (-5, 14), (5, 14), (0, 19)))
    return tufts + (f'<g transform="translate(-11 2)">{curl}</g>' if view == SIDE else pair(curl))


def tail(who, view):
    return shape("M5 62Q24 68 26 46Q20 48 18 46Q16 56 5 56Z", who.hair)


def draw_legs(who, view, foot):
    spread = [(-4 + 5 * foot, 0), (2 - 5 * foot, 0)] if view == SIDE else [(-5, 2 * foot), (5, -2 * foot)]
    return "".join(shape(f"M{x - 3} 60h6v{12 + lift}h-6Z", who.cloth[1])
                   + blob(x - (view == SIDE), 73 + min(lift, 1), 4.4, 2.8, "#5a3418") for x, lift in spread)


def draw_body(who, view, foot):
    top, hem = (7, 9) if view == SIDE else (9, 11)
    hem += 5 * who.skirt
    frill = shape(f"M{-hem - 1} 65H{hem + 1}v4Q0 73 {-hem - 1} 69Z", WHITE) * who.skirt
    coat = shape(f"M{-top} 45H{top}L{hem} 66Q0 70 {-hem} 66Z", who.cloth)
    front = path("M-3 47h6l1 20h-8Z", LINEN) * (view == DOWN and not who.skirt)
    belt = path(f"M{-top - 1} 58H{top + 1}", "none", who.trim, 2)
    arms = [(3 * foot, 0)] if view == SIDE else [(-12, -2 * foot), (12, 2 * foot)]
    sleeves = "".join(blob(x, 60 + swing, 2.8, 2.8, who.skin) + blob(x, 53 + swing / 2, 3.6, 6, who.cloth)
                      for x, swing in arms)
    return frill + coat + front + belt + sleeves + blob(0, 47, top + 1, 3.4, who.trim)


def draw_eye(who, x):
    return (blob(x, 34.5, 2.7, 4, LINE, "none") + blob(x, 36, 1.9, 2.2, who.eyes, "none")
            + blob(x - 0.8, 32.8, 1.1, 1.2, WHITE, "none")
            + blob(x * 1.45 if x != -10 else -5, 40, 2.6, 1.4, "#ff808060", "none"))


def draw_head(who, view):
    face = blob(0, 31, 16.5, 14.5, who.skin)
    shine = path("M-10 18Q0 13 10 18", "none", "#ffffff58", 2.2)
    if view == UP:
        end = 43 + who.hair_length
        return shape(f"M-18 30Q-20 11 0 11T18 30L17 {end - 3}L10 {end - 1}L6 {end + 2}L0 {end}L-6 {end + 2}"
                     f"L-10 {end - 1}L-17 {end - 3}Z", who.hair) + shine
    if view == SIDE:
        end = 43 + who.hair_length
        cap = shape(f"M-18 30Q-20 11 0 11T19 30L18 {end - 2}L12 {end - 3}L7 {end}Q1 38 0 27L-5 31L-8 25L-13 30L-14 26Z", who.hair)
        return face + draw_eye(who, -10) + cap + shine
    cap = shape("M-17 39Q-23 11 0 11T17 39L13 26L9 30L5 24L0 30L-4 24L-9 30L-13 26Z", who.hair)
    mouth = path("M-1.8 40.5Q0 42.2 1.8 40.5", "none", "#8c3c3c", 1)
    return face + draw_eye(who, -7) + draw_eye(who, 7) + mouth + cap + shine


def draw_walker(who, view, foot, sink):
    low = [part(who, view) for part in who.wears if part is tail]
    high = [part(who, view) for part in who.wears if part is not tail]
    locks = shape(f"M-17 26H17L20 {42 + who.hair_length}Q0 {48 + who.hair_length} -20 {42 + who.hair_length}Z", who.hair[1])
    behind = [locks] * (view == DOWN and who.hair_length > 0) + low
    upper = "".join([draw_body(who, view, foot), draw_head(who, view), *high])
    return (f'<g transform="translate(30 1)">{"".join(behind)}{draw_legs(who, view, foot)}'
            f'<g transform="translate(0 {sink})">{upper}</g></g>')


GROUND_SHADOW = 192  # the cell that every sheet of figures has


def add_walkers(sheet, walkers, first_set=0):
    for index, who in enumerate(walkers, first_set):
        for cell, pose in enumerate(POSES):
            pattern(len(POSES) * index + cell, None, 60, 78, draw_walker(who, *pose), sheet=sheet)
    add_ground_shadow(sheet)


def add_ground_shadow(sheet):
    pattern(GROUND_SHADOW, None, 36, 17, blob(18, 11, 17, 6, "#0b091460", "none"), sheet=sheet)


# The three who enter the labyrinths.
PARTY = [
    Walker(("#6f79c9", "#2e2f6b"), ("#3d5fa8", "#1c2a5c"), "#e05648", (horns,), eyes="#ffc24d"),
    Walker(("#fff3c4", "#d9a85c"), ("#b83060", "#5c163c"), "#54306e", (bonnet,), "#fff4ee", "#74ecdc", 14,
           True),
    Walker(("#f6b878", "#b4622e"), ("#3f9c62", "#17503c"), "#fff6ea", (ears, tail), eyes="#b4ec5c",
           hair_length=5),
]
