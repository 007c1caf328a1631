#!/usr/bin/env python3
"""Writes the effect templates and the effect work table from content/effects/ and the cards."""

import argparse
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path[1:1] = [str(ROOT / "content" / folder) for folder in ("effects", "art")]

from cards import read_cards
from catalogue import EFFECTS, FIRST, FIRST_LOOK, LOOKS, SECOND, TOUCH, UNCOUNTED
from content_files import run_tool

LIFETIMES = {UNCOUNTED: "starSclipt", FIRST: "star2", SECOND: "star3"}
MATERIALS = {"matter": "Unlit", "light": "Additive"}
FIRST_AREA_EFFECT = 4000
SOUND_OF_FIRST_CLIP = 18  # se_01
FRAMES_BETWEEN_HITS = 12
FRAMES_TO_NUMBER = 14  # from the request of a hit's look
CENTRE, FOOT = 0, 1
AUTO_WAITS = 2


def constants(header):
    """The numbers that a header of the game names."""
    text = (ROOT / "src" / header).read_text()
    return {name: int(value) for name, value in re.findall(r"(\w+) = (-?\d+)[;,]", text)}


def system(index, layer, delay):
    settings = {name: value for name, value in layer.items() if name != "at"}
    settings["delay"] += delay
    return {"name": f"layer{index}", "position": layer.get("at", 0),
            "components": [{"type": "ParticleSystem", "sorting_order": index, **settings}]}


def template(number, effect, sounds):
    """The root's own system emits nothing: it is alive for as long as any layer is."""
    look = effect.look
    components = [{"type": "ParticleSystem", "duration": 0.02}, {"type": LIFETIMES[effect.counted]},
                  {"type": "SortingGroup", "sorting_order": effect.order}, *effect.components]
    if look.sound:
        clip = f"se_{sounds[look.sound] - SOUND_OF_FIRST_CLIP + 1:02}"
        components += [{"type": "AudioSource", "clip": clip}, {"type": "SeWait", "wait": [effect.delay]}]
    if look.shake:
        components.append({"type": "shake", "shake_wait": effect.delay, "shake_time": look.shake})
    if look.slow:
        components.append({**look.slow, "waitTime": look.slow["waitTime"] + effect.delay})
    # On the 2D screen y runs down.
    scale = [effect.pixels, -effect.pixels, 1] if effect.pixels else 1
    layers = [system(index, layer, effect.delay) for index, layer in enumerate(look.layers)]
    children = [{"name": "look", "position": [0, effect.height, 0], "scale": scale, "children": layers}]
    if look.glow and not effect.pixels:
        # Off the root, so that a low quality can switch the light off alone; in front, towards the camera.
        light, driver = look.glow
        children.append({"name": "glow", "position": [0, effect.height + 1, 1.5],
                         "components": [light, {**driver, "flashTimer": driver["flashTimer"] + effect.delay}]})
    return {"name": f"ef{number:03}", "components": components, "children": children}


def effect_entry(effect, areas):
    if effect is None:
        return None
    return {"posType": FOOT if effect.height else CENTRE, "hoseiType": areas[effect.area], "class": effect.counted}


def skill_entry(card, kinds):
    if card["look"] not in LOOKS:
        card["place"].fail(f"there is no look '{card['look']}'; there are {', '.join(LOOKS)}")
    number = FIRST_LOOK + list(LOOKS).index(card["look"])
    # A card of several hits shows its look with each of them instead.
    has_hits = kinds["kMagicHits"] <= card["kind"] <= kinds["kRandomHits"]
    return {"anime_link": [] if has_hits else [{"efeID": number, "wait": 0}],
            "damWaitType": AUTO_WAITS, "damWait": [FRAMES_TO_NUMBER, FRAMES_BETWEEN_HITS],
            "randomFlag": has_hits, "randomEfeID": number, "randomEfeWait": FRAMES_TO_NUMBER}


def check_names():
    for name, value in constants("effects/effect_ids.h").items():
        if abs(value) % FIRST_AREA_EFFECT not in EFFECTS:
            sys.exit(f"src/effects/effect_ids.h: fx::{name} = {value} is not in content/effects/catalogue.py")


def resources():
    sounds = constants("platform/sound/sound_ids.h")
    areas = constants("effects/work_table.h")
    kinds = constants("data/card_tables.h")
    for number, effect in EFFECTS.items():
        yield f"ef{number:03}", template(number, effect, sounds)
    for name, shader in MATERIALS.items():
        yield name, {"shader": shader, "texture": "efe/particles"}
    yield "touch", {"name": "touch", "components": [
        {"type": "ParticleSystem", "sorting_layer": "AllTopLayer", **TOUCH}, {"type": "star"}]}
    yield "work", {"skills": [skill_entry(card, kinds) for card in read_cards()], "items": [],
                   "effects": [effect_entry(EFFECTS.get(number), areas) for number in range(max(EFFECTS) + 1)]}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="the resources' folder efe/")
    folder = parser.parse_args().folder
    check_names()
    folder.mkdir(parents=True, exist_ok=True)
    for name, resource in resources():
        (folder / f"{name}.json").write_text(json.dumps(resource))


if __name__ == "__main__":
    run_tool(main)
