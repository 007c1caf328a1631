"""The people of the story whom the party fights."""

from people import cast
from people.cast import BRASS, CLOTH, HAIR, LINEN, SKIN, TRIM, Person, bow, buttons, fringe, puffs
from people.faces import both, disc, head, line, shape
from stage.people import LEATHER, Fighter, belt, held, jacket, rod, sword

STAR = "l11 23l25 3l-19 17l5 25l-22 -12l-22 12l5 -25l-19 -17l25 -3Z"


def cape(fill):
    return shape("M-40 80Q-110 140 -136 246Q-90 232 -60 250Q0 234 70 248Q84 150 40 80Z", fill, 4)


def skirt(fill, hem=216):
    return (shape(f"M-42 160H42L72 {hem}Q0 {hem + 18} -72 {hem}Z", fill, 4)
            + line(f"M-20 172L-34 {hem + 6}M20 172L34 {hem + 6}", "#00000050", 3))


def yamato():
    person = cast.yamato(sheathed=False)
    uniform = jacket() + line("M8 90V206", width=3) + buttons(8, (112, 138, 164, 190)) + line("M-22 84Q6 98 28 84", "#fff", 4)
    return Fighter(person, uniform, sword(215, 17) + held(disc(0, -20, 8, "#58d8ff")), boots="#e8e8f4")


def barbas():
    armour = (skirt(TRIM, 212) + shape("M-30 72Q-68 90 -58 176Q0 196 58 176Q68 90 30 72Z", CLOTH, 4) + belt(168)
              + both(shape("M34 84Q84 66 92 124Q60 136 38 118Z", CLOTH, 4), line("M42 116Q62 130 88 121", "#d9b45f", 5))
              + shape("M-84 56L-66 108L-36 100L0 136L36 100L66 108L84 56Z", HAIR, 4) + disc(4, 150, 9, "#e03858"))
    axe = held(rod("M0 -180V70", LEATHER, 9),
               both(shape("M4 -156Q30 -156 46 -184Q82 -134 46 -84Q30 -112 4 -112Z", LINEN, 4)), disc(0, -134, 12, BRASS),
               degrees=32)
    mane = shape("M-150 0L-160 34L-124 54L-134 100L-92 104L-80 130H80L92 104L134 100L124 54L160 34L150 0Z", HAIR, 4)
    return Fighter(cast.barbas(), armour, axe, cape(TRIM) + mane, boots=CLOTH, mood=3, top=-150)


def furfur():
    costume = (jacket(LINEN, 206, 62) + shape("M-6 84H20L22 210H-8Z", "#3c2060", 3) + belt(fill=CLOTH)
               + both(shape("M30 84L62 92L66 110L34 104Z", BRASS, 3)) + bow(98, TRIM, 0.7))
    microphone = held(rod("M0 -110V40", CLOTH, 7), shape("M0 -168" + STAR, TRIM, 4), degrees=28)
    tails = shape("M-40 150Q-100 180 -112 240L-70 222L-44 238L-10 190Z", CLOTH, 4)
    return Fighter(cast.furfur(), costume, microphone, tails, sleeve=LINEN, hose="#3c2060", boots=CLOTH, mood=16, top=-186)


def twin(elder):
    side = 1 if elder else -1
    ponytail = shape("M60 -84Q140 -110 138 -20Q140 40 108 70Q112 10 78 -36Z", HAIR) + disc(78, -76, 12, BRASS)
    horn = shape("M-30 -100Q-58 -116 -54 -150Q-84 -116 -62 -82Z", BRASS)
    person = Person(
        {"hair": ("#ffb0a0", "#c03c58") if elder else ("#b4dcff", "#4060c0"), "iris": ("#6c3c08", "#ffd860"),
         "cloth": ("#8c2048", "#380c28") if elder else ("#2c4090", "#101848"), "trim": ("#3c3054", "#181228")},
        f'<g transform="scale({side} 1)">{ponytail}</g>'
        + shape("M-78 -40Q-94 40 -66 72H66Q94 40 78 -40Z", HAIR) + head(40),
        f'<g transform="scale({side} 1)">{fringe([(46, -22), (20, -28), (-10, -16), (-40, -26)], -108, 56)}{horn}</g>')
    dress = (skirt(CLOTH) + jacket(TRIM, 166, 42) + puffs([(x, 94 - x * x / 130) for x in range(-32, 33, 16)], 10, "#f4f0ff")
             + shape("M6 116L20 136L6 156L-8 136Z", BRASS, 2.5))
    cards = [f'<g transform="rotate({turn})">{shape("M-20 -88H20V-14H-20Z", LINEN, 3.5)}'
             f'{shape("M0 -76L10 -60L0 -44L-10 -60Z", CLOTH, 1)}</g>' for turn in (-26, 0, 26)]
    wings = both(shape("M30 110Q80 70 140 92Q118 108 120 132Q96 124 90 150Q64 130 36 146Z", TRIM, 4))
    return Fighter(person, dress, held(*cards, degrees=40), wings, boots=CLOTH, mood=8)


def forneus():
    suit = (jacket(hem=204) + shape("M-14 80L8 160L28 80Z", LINEN, 3) + disc(7, 100, 7, "#38c8e0")
            + buttons(-10, (170, 192)) + buttons(24, (170, 192)) + both(shape("M30 84L64 92L68 110L34 104Z", BRASS, 3)))
    trident = held(rod("M0 -196V80M-30 -184V-150Q-30 -128 0 -128T30 -150V-184", "#d9b45f", 7),
                   *(shape(f"M{x} {y - 26}l11 28h-22Z", BRASS, 3) for x, y in ((-30, -180), (0, -194), (30, -180))),
                   degrees=28)
    tail = shape("M-30 170Q-90 200 -118 160Q-112 120 -136 100Q-142 130 -138 146Q-160 142 -178 156"
                 "Q-150 172 -132 176Q-96 236 -30 206Z", TRIM, 4)
    return Fighter(cast.forneus(), suit, trident, tail, boots="#0a1c34", mood=1)


def receptionist():
    uniform = (skirt(CLOTH, 208) + jacket(CLOTH, 168, 44) + shape("M-16 80L6 134L28 80Z", LINEN, 3) + bow(100, TRIM, 0.6)
               + buttons(6, (146, 164)))
    stamp = held(rod("M0 -110V34", "#8c5c34", 9), shape("M-44 -160H44V-104H-44Z", "#8c5c34", 4),
                 shape("M44 -166H60V-98H44Z", "#e03858", 4), shape("M-12 -162H12V-102H-12Z", BRASS, 3), degrees=32)
    tails = both(shape("M96 0H130Q134 100 104 150Q104 90 84 50Z", HAIR, 4))
    return Fighter(cast.receptionist(), uniform, stamp, tails, sleeve=LINEN, hose=SKIN, boots="#201c54", mood=1)


def king():
    fur = [(x, 96 - x * x / 400) for x in (-66, 66, -44, 44, -22, 22)] + [(6, y) for y in range(112, 236, 22)]
    robe = (jacket(hem=234, flare=84) + shape("M-58 166Q0 176 58 166v16Q0 192 -62 182Z", BRASS, 3) + puffs(fur, 15, "#f8f4ff")
            + shape("M-18 72Q0 80 18 72Q14 108 0 128Q-14 108 -18 72Z", HAIR, 3))
    bell = shape("M0 -196Q26 -194 28 -160Q30 -140 42 -130H-42Q-30 -140 -28 -160Q-26 -194 0 -196Z", BRASS, 4)
    sceptre = held(rod("M0 -130V84", "#d9b45f", 8), disc(0, -126, 11, "#e03858"), bell, degrees=30)
    mane = shape("M-96 0Q-124 80 -116 170L-88 146L-70 180H70L88 146L116 170Q124 80 96 0Z", HAIR, 4)
    return Fighter(cast.king(), robe, sceptre, cape("#3c1058") + mane, boots="#f8f4ff", mood=11, top=-190)
