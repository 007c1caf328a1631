"""Who is who among the field's pictures. docs/maps.md lists their numbers."""

from people.walkers import *

CAST = [
    *PARTY,
    Walker(("#fbf7ee", "#ddd4c8"), ("#3c3560", "#1c1838"), "#e05648", (fleece,), "#f6dec8", "#b490f4", 3),
    Walker(("#f4f0fa", "#9c94b8"), ("#6c2490", "#260c40"), "#f3e9cf", (great_horns, crown), "#dcd0ec",
           "#ff7048", 12, True),
    Walker(("#3c8ca4", "#163c5c"), ("#174660", "#0a1c34"), "#8ce8e0", (fins, glasses), "#d4f0ec", "#ffe070"),
    Walker(("#4a4458", "#1c1828"), ("#343852", "#14162a"), "#d9b45f", (), "#fbdcc0"),
    Walker(("#e88434", "#8c3418"), ("#c4cce0", "#4c5478"), "#b82c3c", (ears, tail), "#f8d08c", "#ffd848", 8),
    Walker(("#ffc0e0", "#c860b4"), ("#ff78b4", "#9c2c84"), "#ffffff", (antlers,), eyes="#78e0ff"),
    Walker(("#9ce8c8", "#389088"), ("#4c4ca0", "#201c54"), "#ff94c8", (horns,), eyes="#ff94c8", hair_length=8,
           skirt=True),
    Walker(("#fff6dc", "#dcc48c"), ("#c04a10", "#58200c"), "#ffd75e", (flame,), "#f8c8a0"),
    Walker(("#d8b8ff", "#7848c0"), ("#342c58", "#181430"), "#ff6f5e", (horns,), hair_length=10, skirt=True),
    Walker(("#d8b8ff", "#7848c0"), ("#e8e4f8", "#9890c0"), "#66d4ff", (horns,), hair_length=10, skirt=True),
]

TOWNSPEOPLE = [
    Walker(("#c88850", "#784420"), ("#fff4dc", "#c8a878"), "#e05648", (toque,)),
    Walker(("#5c5488", "#282444"), ("#387868", "#183c38"), "#f3e9cf", (horns, glasses), hair_length=12,
           skirt=True),
    Walker(("#ffd868", "#d08828"), ("#ff9860", "#b04830"), "#ffffff", (ears, tail)),
    Walker(("#787090", "#383450"), ("#b8c0d8", "#4c5478"), "#b82c3c", (helmet,), "#c8e0b0"),
    Walker(("#58382c", "#281810"), ("#8c6440", "#44280c"), "#d04838", (bandanna, great_horns), "#f0a888"),
    Walker(("#f4f0fa", "#a8a0c0"), ("#5848b0", "#282060"), "#ffd75e", (pointed_hat, glasses), hair_length=7,
           skirt=True),
    Walker(("#48a0a0", "#205060"), ("#d8a030", "#7c4c10"), "#9c2c84", (bandanna, tail), "#e8c8f0"),
]


def in_other_colours(people):
    """Each takes the next one's hair, and the clothes of the one after."""
    return [dataclasses.replace(who, hair=people[(n + 1) % len(people)].hair,
                                cloth=people[(n + 2) % len(people)].cloth)
            for n, who in enumerate(people)]


add_walkers("walkers0", CAST)
add_walkers("walkers1", TOWNSPEOPLE, first_set=1)
add_walkers("walkers2", in_other_colours(TOWNSPEOPLE), first_set=1)
