"""The three who fight, by character number."""

from people import cast
from people.cast import BRASS, CLOTH, HAIR, LINEN, SKIN, TRIM, bow, puffs
from people.faces import both, disc, line, shape, tint
from stage.people import Fighter, belt, held, jacket, rod, sword


def hero():
    coat = (jacket(hem=214, flare=62) + shape("M-8 84H22L26 218H-10Z", LINEN, 3)
            + line("M-10 120V216M26 120V216", "#d9b45f", 4) + belt()
            + shape("M-42 70Q0 90 44 70Q54 88 42 102Q0 120 -42 102Q-54 88 -42 70Z", TRIM, 4))
    scarf = shape("M-30 80Q-84 70 -138 104L-116 110L-130 134Q-76 104 -30 104Z", TRIM, 4)
    tail = (rod("M-40 190Q-100 214 -104 170", "#2e2f6b", 6) + shape("M-104 146L-90 176L-118 174Z", "#6f79c9", 3.5))
    return Fighter(cast.hero(), coat, sword(150), tail + scarf)


def doll():
    frill = [(x, 222 - x * x / 700) for x in range(-80, 81, 20)]
    dress = (puffs(frill, 13, "#f4f0ff")
             + shape("M-22 72Q-46 88 -36 146Q-80 168 -90 208Q0 232 90 208Q80 168 36 146Q46 88 22 72Z", CLOTH, 4)
             + line("M-26 156Q-48 184 -50 214M30 156Q52 184 54 214M2 160V220", "#00000048", 3)
             + shape("M-37 140H37V154H-37Z", "#2a1530", 3)
             + puffs([(x, 98 - x * x / 110) for x in range(-32, 33, 16)], 10, "#f4f0ff") + bow(100, TRIM, 0.6)
             + disc(0, 100, 5, "#5ad8d0"))
    locks = both(shape("M40 -20Q112 -30 108 50Q126 90 108 120Q124 160 88 196Q92 164 66 144L36 70Z", HAIR, 4),
                 line("M84 70Q104 96 90 124", "#00000038", 3))
    umbrella = held(rod("M0 -176V22q0 16 -13 16t-13 -14", "#d9b45f", 5),
                    shape("M-24 -40Q0 -24 24 -40L4 -160H-4Z", TRIM, 4), line("M-8 -34L0 -156M9 -34L1 -156", "#a880d0"),
                    puffs([(-16, -36), (0, -31), (16, -36)], 7, "#f4f0ff"), degrees=42)
    return Fighter(cast.doll(), dress, umbrella, locks, hose="#f4f0ff", boots="#46102e", mood=8)


def wolf():
    vest = (shape("M-46 170H46L50 208H6L0 198L-6 208H-50Z", "#4c3a58", 4) + jacket(LINEN, 172, 44)
            + shape("M-20 80Q-50 90 -45 174L-6 178Z", CLOTH, 3) + shape("M26 80Q50 90 45 174L20 178Z", CLOTH, 3) + belt(164)
            + puffs([(x, 94 - x * x / 130) for x in (-36, 36, -18, 18, 0)], 13, "#fff6ea") + disc(7, 126, 11, BRASS, 3))
    tail = (shape("M-30 196Q-130 214 -160 140Q-170 96 -146 60Q-140 84 -126 90Q-122 78 -110 76Q-106 150 -30 160Z", HAIR, 4)
            + tint("M-146 64Q-166 98 -159 132L-144 118L-136 134L-124 116L-108 120L-112 80L-126 93Q-142 84 -146 64Z", "#fff6ea"))
    mane = shape("M-90 20L-104 84L-78 72L-74 118L-36 92H36L74 118L78 72L104 84L90 20Z", HAIR, 4)
    claws = held(*(shape(f"M{x - 6} -6Q{x - 8} -50 {x + 12} -76Q{x + 4} -44 {x + 6} -6Z", LINEN, 3) for x in (-14, 0, 14)),
                 shape("M-22 -18H22V6H-22Z", BRASS, 3), degrees=62)
    return Fighter(cast.wolf(), vest, claws, tail + mane, sleeve=LINEN, hose=SKIN, mood=1)


PARTY = [hero(), doll(), wolf()]
