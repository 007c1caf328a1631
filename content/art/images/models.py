"""The models of the battle stage, with their textures, materials and motions."""

import pathlib

from content_files import read_sections
from kit import *
from stage import motions
from stage.bestiary import BESTIARY
from stage.party import PARTY

PIXELS_PER_UNIT = 78  # on the logical screen, where the battlers stand
MEMBER_SCALE, MEMBER_PIXELS = 4, 166
# The scale at which the game usually shows a model, and at which its layout therefore holds.
ENEMY_SCALE, CHEST_SCALE, FIXTURE_SCALE = 3.2, 2, 3
CHEST = 50


def figure_heights():
    layouts = pathlib.Path(__file__).parents[2] / "monsters" / "layouts.tables"
    return {int(row.label): row.values[1][3] for section in read_sections(layouts)
            for row in section.rows({"shadow": 0, "chara": 0}) if row.label.isdigit()}


def add_texture(file, puppet):
    image(file, *puppet.texture_size(), puppet.texture())


def add_member(character, puppet):
    name, texture = f"cha0{character}0", f"chr/texture/cha0{character}"
    add_texture(texture, puppet)
    for folder in ("chr", "chr_low"):
        template(f"{folder}/Materials/cha_0{character}0", {"shader": "Figure", "name": f"cha_0{character}", "texture": texture})
    shadow = {"name": "shadow", "position": [0, 0.006, 0], "scale": [3, 3.6, 2]}  # the shadow takes half this scale
    height = MEMBER_PIXELS / PIXELS_PER_UNIT / MEMBER_SCALE
    template(f"chr/{name}", puppet.template(name, height, "chr/motions", [shadow]))


def add_enemy(model, enemy, pixels):
    name = f"mon{model:02}"
    for variant in range(enemy.variants):
        add_texture(f"mon/texture/{name}p{variant}", enemy.puppet(variant))
    scale = ENEMY_SCALE if model < CHEST else CHEST_SCALE if model == CHEST else FIXTURE_SCALE
    controller = "mon/chest_motions" if model == CHEST else "mon/motions"
    template(f"mon/{name}", enemy.puppet().template(name, pixels / PIXELS_PER_UNIT / scale, controller))


template("chr/motions", motions.party_controller())
for character, member in enumerate(PARTY):
    add_member(character, member.puppet())

template("mon/motions", motions.enemy_controller())
template("mon/chest_motions", motions.enemy_controller(is_chest=True))
heights = figure_heights()
for model, enemy in BESTIARY.items():
    add_enemy(model, enemy, heights[model])
for material in (f"mon_{quality}{slot}" for quality in (0, 3) for slot in range(7)):
    template(f"mon/Materials/{material}", {"shader": "Figure", "name": material})

image("chr/texture/shadow", 64, 64, glow("#05030c", 0.7))
template("chr/S", {"name": "S", "components": [
    {"type": "MeshRenderer", "sorting_order": -1, "material": {"texture": "chr/texture/shadow"}, "quads": [{"size": 1.25}]}]})
