"""The eight battle fields, by the numbers of `btl_btbg_tbl`.

Each function paints a field with its own dice. Colours come in threes: light, middle, dark.
"""

import dataclasses

from kit import AZURE, BRASS, CRIMSON, EMBER, GOLD, GREEN, INK, IRON, ROSE, TEAL, VIOLET, WOOD, mix, path
from stage.scenery import *


@dataclasses.dataclass
class Field:
    skies: tuple  # from the top down, for the first pattern and for the second
    far: list  # in front of the sky
    wall: list
    ground: list
    props: list
    haze: str  # lies on the far edge of the ground
    motes: str  # drift in the air
    later: str  # tints the second pattern


def town_house(dice, x, width):
    top = dice.randint(170, 230)
    plaster, roof = dice.choice(("#c8a888", "#b08c8c", "#a89cb0")), dice.choice(("#7c3440", "#3c4878", "#5c3c68"))
    middle, peak = x + width / 2, top - dice.randint(60, 84)
    windows = [[light(left + 14, y + 18, 44, "#ffb84c", 0.4), rect(left, y, 28, 36, ["#fff0b0", "#f0a040"], "#3a2418", 3),
                path(f"M{left + 14} {y}v36M{left} {y + 16}h28", stroke="#3a2418")]
               for left, y in ((x + 22, top + 28), (x + width - 50, top + 28), (x + 22, 328))]
    awning = [path(f"M{x + 70 + n * 16} 306h16l3 22q-8 9 -17 0Z", (roof, "#e8dcc8")[n % 2], INK, 1.2) for n in range(5)]
    return [rect(x + width - 46, peak + 12, 18, 60, "#54384c", INK), rect(x, top, width, 400 - top, [plaster, mix(plaster, INK, 0.5)], INK),
            path(f"M{x + 4} {top}V400M{x + width - 4} {top}V400M{middle} {top}V296M{x} 296h{width}", stroke="#4a2e24", width=7),
            path(f"M{x - 12} {top + 6}L{middle} {peak}L{x + width + 12} {top + 6}Z", [mix(roof, "#ffffff", 0.15), roof], INK, 3),
            spot(middle, top - 24, 11, "#ffd078"), windows, arch(x + 110, 400, 44, 72, "#4a2c20", INK), awning]


def street(dice):
    return Field(
        (["#2c2464", "#8c4c84", "#f0a070", "#f0a070"], ["#0c0c2c", "#242860", "#5058a0", "#5058a0"]),
        [stars(dice, 50, 110), moon(420, 74, 28, "#ffe0a8"), clouds(dice, 7, (40, 150), "#e898a8"),
         skyline(dice, 230, (20, 90), "#54386c", "#ffc878", spires=True)],
        [masonry(dice, 0, 352, 1200, 48, ("#9888a0", "#665878", "#342c48"), 16, 40),
         [town_house(dice, x, 170) for x in (20, 196, 440, 700, 876)]],
        paving(dice, ("#c8a898", "#7c6470", "#3c2e48"), 12, 14, rounding=8),
        [lamp_post("#ffc060"), [standing("barrel", WOOD, 96, 96), standing("wooden-crate", WOOD, 76, 170)],
         lamp_post("#ffc060"), standing("flower-pot", ROSE, 90)],
        "#7c5078", "#ffd890", "#a8b0f0")


def theatre(dice, x, tone, sign):
    top = dice.randint(110, 170)
    bulbs = [[light(left, 292, 13, GOLD.mid), spot(left, 292, 3.5, GOLD.light)] for left in range(x + 10, x + 215, 20)]
    return [rect(x, top, 220, 400 - top, ["#38306c", "#1a1638"], INK), rect(x + 30, top - 22, 160, 23, "#403878", INK),
            path(f"M{x + 10} 280V{top + 10}H{x + 210}V280", stroke=tone.mid, width=3), light(x + 110, top + 66, 110, tone.mid, 0.5),
            standing(sign, tone, 92, x + 110, top + 112), path(f"M{x - 8} 280h236l-10 26H{x + 2}Z", tone[2:], INK), bulbs,
            [arch(x + across, 400, 48, 82, [tone.light, tone.dark], INK) for across in (44, 110, 176)]]


def avenue(dice):
    beams = [path(f"M{x} 330L{x + lean - 40} 0h80Z", ["#ffffff00", "#c8b8ff48"]) for x, lean in ((200, 130), (560, -150), (900, 90))]
    shows = ((20, ROSE, "musical-notes"), (320, AZURE, "drama-masks"), (620, GOLD, "round-star"), (920, TEAL, "martini"))
    return Field(
        (["#0a0828", "#2c1860", "#882c8c", "#882c8c"], ["#081828", "#104860", "#38a0a0", "#38a0a0"]),
        [stars(dice, 70), beams, skyline(dice, 250, (60, 190), "#281c58", "#ff9cd8"), skyline(dice, 290, (20, 110), "#1a1440", "#8ce0ff")],
        [masonry(dice, 0, 360, 1200, 40, ("#6860a0", "#383068", "#181434"), 20, 50), [theatre(dice, *show) for show in shows]],
        paving(dice, ("#a890e0", "#443878", "#1c1640"), 6, 6, stagger=False, checker="#342a64"),
        [lamp_post("#ff88d0"), standing("balloons", ROSE, 170), lamp_post("#70d8ff"), standing("drum", GOLD, 110)],
        "#682c88", "#ffa8e8", "#a8f0e8")


def cave(dice):
    rock = ("#8c88b8", "#4c4878", "#242244")
    pillars = [path(f"M{x - 90} 0Q{x - 16} 110 {x - 22} 220T{x - 84} 400H{x + 84}Q{x + 22} 330 {x + 20} 210T{x + 90} 0Z",
                    ["#1c1a38", "#403c6c", "#302c54"], INK) for x in (160, 590, 930)]
    return Field(
        (["#0c1028", "#1c4868", "#48a8b8", "#1c4868"], ["#180c28", "#582c68", "#c870a8", "#582c68"]),
        [ridge(dice, 40, -130, 13, "#1c2c50c0", edge=0), ridge(dice, 260, 110, 12, "#20406098"),
         ridge(dice, 300, 80, 9, "#1c2c50")],
        [pillars, ridge(dice, 70, -110, 15, ["#14122c", "#38345c"], edge=0), ridge(dice, 376, 84, 11, list(rock[1:]), lit=rock[0] + "50"),
         [crystals(x, 398, dice.randint(60, 110), tone) for x, tone in ((60, AZURE), (370, TEAL), (720, VIOLET), (1060, AZURE))]],
        earth(dice, ("#8884b0", "#504c78", "#2a2848"), ["#38345c", "#726ea0", "#38345c", "#68c8e0"]),
        [crystals(128, 376, 170, AZURE), [boulder(110, 380, 170, 110, rock), boulder(190, 382, 90, 56, rock)],
         crystals(128, 376, 110, VIOLET), [light(128, 340, 70, TEAL.mid, 0.4), standing("mushrooms", TEAL, 84)]],
        "#30688c", "#90f0ff", "#f0b8e0")


def mountain(dice):
    rock, needles = ("#d0bcb0", "#84707c", "#443850"), ["#4c8c78", "#1c4448"]
    return Field(
        (["#3858a8", "#88a8dc", "#f8d8c0", "#f8d8c0"], ["#38205c", "#b84c6c", "#ffb068", "#ffb068"]),
        [moon(800, 80, 22, "#fff0c8"), clouds(dice, 8, (30, 140), "#ffffff"),
         ridge(dice, 200, 150, 4, ["#e8e8fc", "#7880b8", "#7880b8"], lit="#50589c60"), clouds(dice, 12, (190, 230), "#f8ecf0"),
         ridge(dice, 270, 90, 6, ["#646ca4", "#9894c0"], lit="#3c407850")],
        [ridge(dice, 372, 120, 4, list(rock[:3]), lit="#30284860"), [pine(x, 400, dice.randint(110, 190), needles) for x in (40, 96, 590, 660, 905)],
         [boulder(dice.uniform(0, 1200), 402, dice.randint(60, 130), dice.randint(24, 56), rock) for _ in range(10)]],
        earth(dice, ("#c8b098", "#8c7870", "#54465c"), ["#645468", "#b8a498", "#70905c"]),
        [pine(128, 380, 330, needles), [boulder(116, 380, 190, 130, rock), tufts(200, 382, 44, "#6c9858")],
         standing("direction-signs", WOOD, 130), tufts(128, 380, 60, ["#b0c870", "#4c7848"])],
        "#b8a8c8", "#ffffff", "#ffc0a8")


def forest(dice):
    leaves = ["#1c5040", "#286848", "#143c38", "#387c4c"]
    shafts = [path(f"M{x} 0h46l-90 330h-90Z", ["#f0ffc058", "#f0ffc000"]) for x in (220, 520, 640, 1010)]
    tree = [path("M84 382Q112 360 110 200H146Q144 360 176 382Z", ["#3c2c2c", "#6c4c38"], INK, 3),
            [spot(x, y, radius, colour, 0.85) for x, y, radius, colour in (
                (70, 170, 64, leaves[0]), (186, 168, 64, leaves[0]), (128, 110, 92, leaves[1]), (96, 96, 54, leaves[3]),
                (170, 140, 40, leaves[3]), (84, 82, 26, "#58a058"))]]
    return Field(
        (["#205c50", "#78c088", "#d8f0a8", "#68a878"], ["#0c1838", "#205878", "#68b8c0", "#205878"]),
        [[trunk(dice.uniform(0, 1200), dice.randint(10, 22), "#286c6060", dice.randint(-20, 20)) for _ in range(22)],
         [trunk(dice.uniform(0, 1200), dice.randint(20, 34), "#1c5450b0", dice.randint(-20, 20)) for _ in range(10)],
         foliage(dice, 60, (270, 330), (30, 56), ["#286858", "#307860"]), shafts],
        [[trunk(x, dice.randint(44, 70), ["#1c2428", "#54443c", "#3c3030"], dice.randint(-24, 24)) for x in (110, 370, 560, 850, 1070)],
         foliage(dice, 110, (10, 96), (28, 58), leaves), foliage(dice, 90, (368, 404), (18, 38), leaves)],
        earth(dice, ("#98c060", "#4c8048", "#24503c"), ["#306040", "#78ac58", "#306040", "#78ac58", "#f0e8a0"]),
        [tree, [light(128, 330, 80, ROSE.mid, 0.3), standing("mushroom-gills", CRIMSON, 104)],
         tufts(128, 380, 84, ["#88c860", "#246040"]), standing("flowers", GOLD, 76)],
        "#58a078", "#e8ff98", "#90b8f0")


def ruins(dice):
    stone = ("#f0d8a8", "#b48c64", "#5c4044")
    pyramids = [[path(f"M{x - size} 260L{x} {260 - size}L{x + size} 260Z", "#c88c78"), path(f"M{x} {260 - size}L{x + size} 260H{x + size * 0.3}Z", "#8c5c6c")]
                for x, size in ((240, 170), (420, 100), (930, 140))]
    gate = [column(380, 150, 400, 40, stone), column(520, 150, 400, 40, stone), masonry(dice, 336, 106, 228, 44, stone, 22, 76),
            path("M326 106L450 62L574 106Z", list(stone[:2]), INK), spot(450, 90, 9, TEAL.mid)]
    walls = [masonry(dice, x, 400 - height, width, height, stone, 24, 50)
             for x, width, height in ((0, 1200, 48), (40, 200, 96), (90, 100, 144), (760, 250, 96), (810, 150, 168), (860, 50, 192))]
    return Field(
        (["#50408c", "#d87c78", "#ffd090", "#ffd090"], ["#0c1030", "#303070", "#8070b0", "#8070b0"]),
        [stars(dice, 24, 70), moon(660, 130, 40, "#ffd888"), clouds(dice, 6, (40, 130), "#ffc0a0"), pyramids,
         ridge(dice, 256, 26, 4, ["#d8a078", "#a87068"])],
        [walls, arch(885, 400, 64, 120, ["#20182c", "#48303c"], INK), gate, column(660, 270, 400, 40, stone), column(1110, 200, 400, 40, stone),
         [tufts(dice.uniform(0, 1200), 402, 34, "#70884c") for _ in range(9)]],
        paving(dice, ("#e8cc9c", "#a88464", "#644848"), 5, 7, rounding=3),
        [column(128, 90, 380, 54, stone), [boulder(110, 380, 130, 70, stone), boulder(186, 382, 70, 40, stone)],
         brazier(TEAL, BRASS), standing("amphora", EMBER, 100)],
        "#d09878", "#ffe8b0", "#a0a8f0")


def castle(dice):
    stone = ("#8878a8", "#483c68", "#1e1834")

    def bay(x):
        window = (f"M{x - 110} 0H{x + 200}V400H{x - 110}Z M{x - 44} 320V170Q{x - 44} 116 {x} 92Q{x + 44} 116 {x + 44} 170V320Z")
        banner = [path(f"M{x + 122} 90h56V270l-28 -24l-28 24Z", ["#b02840", "#5c1030"], BRASS.mid, 3),
                  standing("ringing-bell", GOLD, 42, x + 150, 190), rect(x + 114, 84, 72, 8, BRASS, INK)]
        return [f'<clipPath id="bay{x}"><path clip-rule="evenodd" d="{window}"/></clipPath><g clip-path="url(#bay{x})">',
                masonry(dice, x - 100, 0, 300, 400, stone, 25, 50), "</g>", arch(x, 320, 88, 228, "none", stone[0], 7),
                path(f"M{x} 94V320M{x - 44} 180h88M{x - 44} 250h88", stroke=stone[2], width=4), rect(x - 56, 318, 112, 12, stone, INK), banner,
                column(x + 84, -30, 400, 26, stone), column(x - 84, -30, 400, 26, stone)]

    carpet = [rect(0, 96, 576, 150, "#7c1c38"), [rect(0, y, 576, 3, BRASS.mid) for y in (102, 237)],
              [path(f"M{x} 148l44 23l-44 23l-44 -23Z", "#8c2844", "#b0604890") for x in range(72, 576, 144)]]
    return Field(
        (["#280c30", "#902848", "#f08060", "#902848"], ["#0c1038", "#3048a0", "#90b8f8", "#3048a0"]),
        [stars(dice, 50), moon(300, 120, 34, "#ffd0b0"), clouds(dice, 8, (60, 200), "#401838"), skyline(dice, 270, (10, 90), "#2c1434", "#ffb060", spires=True)],
        [bay(x) for x in (100, 400, 700, 1000)],
        [paving(dice, ("#a098c0", "#544c74", "#1c1830"), 6, 6, stagger=False, checker="#302a4c"), carpet],
        [brazier(EMBER, IRON), [rect(84, 330, 88, 50, stone, INK, 3), standing("gargoyle", IRON, 140, foot=334)],
         brazier(VIOLET, BRASS), standing("candles", GOLD, 84)],
        "#402858", "#ffb070", "#b0c0ff")


def tower(dice):
    marble = ("#f0ecff", "#a8a4d8", "#4c4888")
    islands = [[path(f"M{x - size} {y}h{2 * size}l{-size * 0.7} {size * 0.6}l{-size * 0.3} {size * 0.5}l{-size * 0.4} {-size * 0.6}Z", ["#7068b0", "#302c68"]),
                arch(x, y, size * 0.4, size * 1.1, "#8880c8"), arch(x + size * 0.45, y, size * 0.3, size * 0.6, "#7870b8")]
               for x, y, size in ((150, 150, 44), (560, 110, 28), (1000, 160, 56))]
    rail = [[rect(x, 338, 10, 50, marble, INK, 1.2) for x in range(5, 1200, 25)], rect(-2, 328, 1204, 12, marble), rect(-2, 386, 1204, 14, marble)]
    arcade = [[path(f"M{x} 130Q{x + 30} 50 {x + 200} 44T{x + 400} 130", stroke=colour, width=width) for colour, width in ((marble[2], 24), (marble[1], 17), (BRASS.mid, 3))]
              for x in (100, 500, 900)]
    bells = [[path(f"M{x} 52V104", stroke=BRASS.dark, width=3), light(x, 130, 70, GOLD.mid, 0.4), standing("ringing-bell", GOLD, 64, x, 160)] for x in (300, 700, 1100)]
    return Field(
        (["#080828", "#282878", "#8868c8", "#e0a8d8"], ["#281048", "#a04888", "#ffb888", "#fff0c8"]),
        [light(380, 110, 260, "#40c8d0", 0.3, 0.35), light(860, 70, 240, "#d058c0", 0.3, 0.35), stars(dice, 190), moon(760, 130, 46, "#c8d8ff"),
         islands, clouds(dice, 22, (225, 290), "#e8d8ff")],
        [arcade, bells, rail, [column(x, 116, 400, 40, marble) for x in (100, 500, 900)]],
        paving(dice, ("#d8d4f8", "#7874b0", "#b8984c"), 4, 4, stagger=False, checker="#5c5898"),
        [brazier(AZURE, BRASS), [column(128, 290, 380, 50, marble), light(128, 230, 80, VIOLET.mid, 0.5), standing("floating-crystal", VIOLET, 100, foot=280)],
         brazier(AZURE, BRASS), crystals(128, 376, 90, GOLD)],
        "#9880d0", "#d8e0ff", "#ffd0c0")


FIELDS = [street, avenue, cave, mountain, forest, ruins, castle, tower]
