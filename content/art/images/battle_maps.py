"""The battle maps: strips of scenery that slide past the camera, each depth at its own pace."""

import random

from kit import *
from stage.fields import FIELDS
from stage.scenery import FAR_SIZE, GROUND_SIZE, PROP_SIZE, WALL_SIZE, repeating

PATTERNS = (0, 2)
# A map is moved along +x, by up to two ways out beyond its last square.
START, END = 60, -300
FAR_Z, WALL_Z, NEAR_Z = -30, -3, 24
PROP_HEIGHT = 4.4
MOTE = "bg_map/texture/mote"


def strip(top, bottom, period, rows=(0, 1), colours=(WHITE, WHITE)):
    """A quad of the map's whole length, between two (y, z), on which a texture repeats."""
    return {"corners": [[START, *top], [END, *top], [END, *bottom], [START, *bottom]],
            "uv": [0, rows[0], (START - END) / period, rows[1] - rows[0]],
            "colors": [colours[0], colours[0], colours[1], colours[1]]}


def scenery(name, order, quads, receives_shadows=False, **material):
    return {"name": name, "components": [{"type": "MeshRenderer", "sorting_layer": "AllLowLayer", "sorting_order": order,
                                          "material": {"shader": "Lit"} | material, "quads": quads,
                                          "receives_shadows": receives_shadows}]}


def ground():
    """Brightest where the battlers stand."""
    depth_of_tile = 8
    shades = [(WALL_Z, "#a09cb4"), (7, WHITE), (12, WHITE), (NEAR_Z, "#504868")]
    return [strip((0, far), (0, near), 7.2, ((far - 5.5) / depth_of_tile / 1.3 + 0.15, (near - 5.5) / depth_of_tile / 1.3 + 0.15),
                  (far_shade, near_shade))
            for (far, far_shade), (near, near_shade) in zip(shades, shades[1:])]


def props(dice, kinds, depths, gap):
    width = PROP_HEIGHT * PROP_SIZE[0] / PROP_SIZE[1]
    return [{"at": [round(x + dice.uniform(-1, 1), 2), -0.05, round(dice.uniform(*depths), 2)], "pivot": [0.5, 0],
             "size": [-width, PROP_HEIGHT], "uv": [kinds[place % len(kinds)] / 4, 0, 1 / 4, 1]}
            for place, x in enumerate(range(END, START, gap))]


def motes(colour):
    return {"name": "motes", "position": [(START + END) / 2, 2.5, 4], "components": [{
        "type": "ParticleSystem", "sorting_layer": "AllLowLayer", "sorting_order": 9, "loop": True, "prewarm": True,
        "material": {"shader": "Additive", "texture": MOTE}, "duration": 6, "rate": 70, "lifetime": [4, 6], "shape": "box",
        "box": [START - END, 5, 10], "velocity": [0.15, 0.12, 0], "size": [0.08, 0.2], "color": colour,
        "color_over_life": [[0, "#ffffff00"], [0.4, "#ffffffff"], [1, "#ffffff00"]]}]}


def battle_map(name, field, pattern, detailed):
    dice, texture = random.Random(f"{name}_{pattern}"), f"bg_map/texture/{name}"
    tint = {"_Color": field.later if pattern else WHITE}
    tiled = {"repeat": True} | tint
    haze = mix(field.haze, field.skies[1][1], 0.7) if pattern else field.haze
    mist = [strip((1.5, WALL_Z), (0, WALL_Z), 1, colours=(haze + "00", haze + "70")),
            strip((0, WALL_Z), (0, 4), 1, colours=(haze + "70", haze + "00"))]

    def prop_row(row, order, *arrangement):
        return scenery(row, order, props(dice, *arrangement), texture=f"{texture}_props", **tint)

    children = [
        scenery("far", 0, [strip((5.4, FAR_Z), (-6.6, FAR_Z), 36, (0.004, 0.996))], shader="Unlit", repeat=True,
                texture=f"{texture}_far{pattern}"),
        scenery("ground", 1, ground(), receives_shadows=True, texture=f"{texture}_ground", **tiled),
        scenery("wall", 2, [strip((6.6, WALL_Z), (0, WALL_Z), 19.8, (0.004, 0.996))], texture=f"{texture}_wall", **tiled),
        scenery("mist", 3, mist, shader="Unlit"),
        prop_row("back props", 4, (0, 1, 2) if pattern else (0, 2, 0, 1), (-2, 0), 7),
        prop_row("middle props", 5, (1, 3), (1, 2), 13),
        prop_row("front props", 6, (3,), (2.5, 3.5), 17),
    ]
    if detailed:
        children.append({"name": "effect", "children": [motes(field.motes)]})
    optional = [{"list": ["middle props"]}, {"list": ["front props"]}]
    return {"name": name, "components": [{"type": "InactiveTable", "list": optional}], "children": children}


image(MOTE, 32, 32, glow(WHITE))
for number, paint_field in enumerate(FIELDS):
    name = f"btbg{number:02}"
    field, texture = paint_field(random.Random(number)), f"bg_map/texture/{name}"
    image(f"{texture}_wall", *WALL_SIZE, repeating(WALL_SIZE[0], field.wall))
    image(f"{texture}_ground", *GROUND_SIZE, field.ground)
    image(f"{texture}_props", 4 * PROP_SIZE[0], PROP_SIZE[1],
          [at(place * PROP_SIZE[0], 0, *PROP_SIZE, at(48, 370, 160, 14, glow(INK, 0.6)), prop)
           for place, prop in enumerate(field.props)])
    for pattern, sky in zip(PATTERNS, field.skies):
        image(f"{texture}_far{pattern}", *FAR_SIZE, box(sky), repeating(FAR_SIZE[0], field.far))
        for folder, detailed in (("prefab", True), ("prefab_low", False)):
            template(f"bg_map/{folder}/{name}_{pattern}", battle_map(name, field, pattern, detailed))
