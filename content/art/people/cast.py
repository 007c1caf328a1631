"""The eleven portraits, in the order of their sets. docs/characters.md and story.md describe them."""

import dataclasses

from people.faces import INK, both, disc, gradient, head, line, shape, tint

HAIR, CLOTH, TRIM, SKIN = "url(#hair)", "url(#cloth)", "url(#trim)", "url(#skin)"
BRASS, LINEN = "url(#brass)", "url(#linen)"
FAIR = ("#ffe9d8", "#f6cdb4")


@dataclasses.dataclass
class Person:
    colours: dict  # gradient name -> (top, bottom)
    behind: str  # everything under the eyes and mouth
    front: str  # the fringe, and whatever else covers the face

    def gradients(self):
        shared = {"brass": ("#f7e2a0", "#a87a2c"), "linen": ("#ffffff", "#cfcbe6"), "skin": FAIR}
        return "".join(gradient(name, *ends) for name, ends in (shared | self.colours).items())


def torso(width, fill=CLOTH):
    """Shoulders and upper arms, `width` to each side."""
    arm = width + 30
    return (
        shape(f"M-24 98Q-50 116 {22 - width} 124Q{-width - 8} 132 {-width - 14} 200L{-arm} 620H{arm}"
              f"L{width + 14} 200Q{width + 8} 132 {width - 22} 124Q50 116 24 98Q0 128 -24 98Z", fill)
        + both(tint(f"M{width - 34} 205L{width - 36} 620H{width - 14}Z", INK, 0.28),
               line(f"M{width - 34} 205L{width - 36} 620")))


def fringe(tips, top=-112, side=34):
    """A cap of hair whose locks end at `tips`, listed from right to left."""
    outline = f"M-74 {side}Q-92 -20 -82 -62Q-66 {top} 0 {top}T82 -62Q92 -20 74 {side}Q68 0 62 -34"
    last = 62
    for x, y in tips:
        outline += f"Q{last - 2} {y - 14} {x} {y}Q{x - 1} {y - 18} {x - 9} -58"
        last = x - 9
    shine = line(f"M-52 {top + 36}Q0 {top + 10} 52 {top + 36}", "#ffffff48", 7)
    return shape(outline + f"Q-58 -46 -62 -30Q-68 0 -74 {side}Z", HAIR) + shine


def puffs(points, radius, fill):
    """A cloud of wool or fur with one outline."""
    return ("".join(disc(x, y, radius, fill, 5) for x, y in points)
            + "".join(disc(x, y, radius, fill, 0) for x, y in points))


def bow(y, fill, size=1):
    return (f'<g transform="translate(0 {y}) scale({size})">'
            + both(shape("M0 0L32 -16Q40 0 32 17Z", fill)) + disc(0, 0, 7, fill) + "</g>")


def buttons(x, rows):
    return "".join(disc(x, y, 6, BRASS, 1.8) for y in rows)


def hero():
    coat = (
        torso(118) + shape("M-36 112L-30 620H30L36 112Q0 140 -36 112Z", LINEN)
        + both(shape("M34 108L84 128L60 190L72 205L32 300Z", "#35579c"), line("M32 300V620", "#d9b45f", 5))
        + shape("M-100 132L-78 124L112 400L96 420Z", "#6b4426")
        + shape("M-18 232l26 -16l20 30l-26 16Z", BRASS))
    scarf = (shape("M-44 88Q0 112 44 88Q58 108 46 128Q0 156 -46 128Q-58 108 -44 88Z", TRIM)
             + shape("M16 136L48 126Q70 190 62 244L42 232L28 248Q34 190 16 136Z", TRIM)
             + line("M-38 110Q0 132 38 110", "#00000040"))
    back_hair = shape("M-76 -50L-98 -4L-80 -6L-88 40L-62 34L-52 66H52L62 34L88 40L80 -6L98 -4L76 -50Z", HAIR)
    horns = both(shape("M36 -96Q62 -112 62 -140Q86 -112 66 -78Z", BRASS), line("M50 -106l20 12", INK, 1.4))
    cowlick = shape("M-8 -108Q-14 -136 14 -140Q2 -128 10 -108Z", HAIR)
    return Person(
        {"hair": ("#6f79c9", "#2e2f6b"), "iris": ("#8a3d10", "#ffc24d"),
         "cloth": ("#2d4a8a", "#16204a"), "trim": ("#e05648", "#962638")},
        back_hair + coat + head() + scarf,
        cowlick + fringe([(44, -22), (18, -26), (-4, -12), (-34, -24)]) + horns)


def doll(roused=False):
    locks = both(
        shape("M50 -70Q112 -60 110 40Q132 90 116 130Q140 180 118 220Q132 262 98 300Q104 262 78 240"
              "Q92 200 68 170L40 60Z", HAIR),
        line("M84 60Q112 96 96 132M92 160Q118 196 100 232", "#00000038"))
    frill = [(x, 168 - x * x / 150) for x in range(-72, 73, 18)]
    dress = (
        torso(92) + both(shape("M62 126Q122 112 128 176Q126 216 78 212Z", CLOTH),
                         shape("M78 210Q104 222 126 200L130 220Q104 240 76 228Z", LINEN))
        + shape("M-30 150L-22 330H22L30 150Z", "#2a1530")
        + line("M-24 205L22 230L-22 255L20 280L-20 305M24 205L-22 230L22 255L-20 280L20 305", "#e8c878")
        + shape("M-60 328H60Q150 400 180 620H-180Q-150 400 -60 328Z", CLOTH)
        + shape("M-60 320H60V342H-60Z", "#2a1530") + puffs(frill, 14, "#f4f0ff")
        + tint("M-70 128L-24 100H24L70 128Q0 196 -70 128Z", "#f4f0ff"))
    collar = line("M-20 92Q0 100 20 92", "#00000070", 1.6) + bow(126, TRIM) + disc(0, 126, 8, "#5ad8d0")
    band = [(x, -112 + x * x / 118) for x in range(-72, 73, 18)]
    hair = (puffs(band, 13, "#f4f0ff") + fringe([(46, -25), (24, -27), (2, -26), (-20, -27), (-42, -25)], -108, 86)
            + line("M-74 -62Q0 -140 74 -62", "#7c1838", 9)
            + f'<g transform="translate(78 -58) rotate(55)">{bow(0, TRIM, 0.85)}</g>')
    furled = ('<g transform="translate(-150 330) rotate(-10)">' + line("M0 -110V-170q0 -24 -20 -24t-20 22", INK, 11)
              + line("M0 -110V-170q0 -24 -20 -24t-20 22", "#d9b45f", 6)
              + shape("M-26 -104Q0 -126 26 -104L4 240H-4Z", TRIM) + line("M-8 -112L0 230M10 -112L2 230") + "</g>")
    spread = ('<g transform="translate(-40 10) rotate(-24)">' + line("M0 -170V330", "#d9b45f", 7)
              + shape("M-210 10Q-190 -150 0 -160Q190 -150 210 10Q170 -16 126 16Q84 -12 42 20Q0 -10 -42 20"
                      "Q-84 -12 -126 16Q-170 -16 -210 10Z", TRIM)
              + both(line("M0 -160Q110 -110 126 16M0 -160Q40 -90 42 20")) + "</g>")
    iris = ("#8c0f2c", "#ff6a6a") if roused else ("#0f5f74", "#74ecdc")
    return Person(
        {"hair": ("#fff3c4", "#d9a85c"), "iris": iris, "skin": ("#fff4ee", "#f6dcd6"),
         "cloth": ("#a02850", "#46102e"), "trim": ("#54306e", "#261238")},
        spread * roused + shape("M-70 -40H70V150H-70Z", "#b98a4c") + locks + dress + head(40) + collar
        + furled * (not roused), hair)


def wolf():
    tail = (shape("M70 420Q230 400 236 250Q240 170 186 112Q192 150 176 168Q164 150 150 146Q166 230 90 290Z", HAIR)
            + tint("M186 114Q232 166 234 226L212 206L204 232L184 204L160 216Q160 176 152 150L176 170Q192 150 186 114Z", "#fff6ea"))
    mane = shape("M-78 -50L-108 20L-90 16L-108 84L-80 72L-78 124L-40 96H40L78 124L80 72L108 84L90 16L108 20L78 -50Z", HAIR)
    ears = both(shape("M22 -100Q52 -150 92 -166Q106 -110 80 -58Z", HAIR),
                tint("M44 -100Q62 -132 84 -144Q90 -108 76 -78L68 -94L58 -88Z", "#ffe4dc"))
    vest = (torso(92, LINEN) + both(shape("M28 112L72 124Q62 220 78 420H20Q44 230 28 112Z", CLOTH))
            + shape("M-74 340H74V366H-74Z", "#6b4426") + shape("M-16 334H16V372H-16Z", BRASS))
    ruff = puffs([(x, 126 - x * x / 190) for x in (-60, 60, -40, 40, -20, 20, 0)], 17, "#fff6ea")
    coin = line("M-22 142L0 186L22 142") + disc(0, 196, 19, BRASS) + shape("M-5 191h10v10h-10Z", "#46301a", 1)
    return Person(
        {"hair": ("#f6b878", "#b4622e"), "iris": ("#1c6428", "#b4ec5c"), "cloth": ("#3f9c62", "#17503c")},
        tail + mane + vest + head(42) + ruff + coin,
        ears + fringe([(42, -18), (14, -24), (-8, -8), (-38, -22)], -110, 52)
        + both(line("M50 34l14 -3M49 41l12 0", "#b4622e", 3)))


def sheep():
    wool = "#fbf7ee"
    body = [(-92, 150), (92, 150), (-120, 205), (120, 205), (-132, 268), (132, 268), (-128, 330), (128, 330),
            (-110, 390), (110, 390), (-50, 120), (50, 120)]
    halo = [(-84, 50), (84, 50), (-96, 0), (96, 0), (-84, -52), (84, -52), (-48, -92), (48, -92), (0, -104),
            (-50, 84), (50, 84), (0, 78)]
    jacket = (both(shape("M18 112L84 136Q110 260 92 620H0V300Z", CLOTH), shape("M20 114L62 130L46 180L56 196L2 296Z", "#3c3560"))
              + buttons(0, (318, 356, 394)) + line("M8 356Q44 392 72 344", "#d9b45f", 3))
    horns = both(
        shape("M52 -84Q104 -128 142 -80Q166 -36 132 -4Q100 16 84 -14Q76 -42 102 -48Q120 -46 116 -30"
              "Q132 -44 118 -64Q96 -82 70 -52Z", BRASS),
        line("M92 -102l-4 32M126 -94l-16 24M148 -54l-24 6M136 -8l-16 -20", "#00000055"))
    face = (both(shape("M62 6Q104 8 122 40Q86 50 62 32Z", SKIN))
            + shape("M-70 -30Q-76 76 0 78T70 -30Q60 -80 0 -80T-70 -30Z", SKIN)
            + shape("M-7 25H7L0 33Z", "#c86c78", 1.6))
    return Person(
        {"iris": ("#3c2470", "#b490f4"), "skin": ("#f6dec8", "#e4bc9e"),
         "cloth": ("#2e2850", "#14102a"), "trim": ("#e05648", "#962638")},
        puffs(body, 46, wool) + tint("M-110 110H110V620H-110Z", wool) + shape("M-30 110L0 310L30 110Z", LINEN) + jacket
        + puffs(halo, 36, wool) + face + bow(122, TRIM, 1.2),
        puffs([(-50, -66), (50, -66), (-24, -74), (24, -74), (0, -68), (0, -92)], 22, wool) + horns)


def king():
    horns = both(shape("M58 -84Q130 -84 134 -140Q136 -170 116 -196Q186 -160 176 -100Q164 -36 72 -40Z", "url(#horn)"),
                 line("M104 -92l12 42M130 -118l42 22M134 -150l34 -4", "#00000066"))
    mane = shape("M-76 -60Q-130 60 -124 250L-90 210L-70 260H70L90 210L124 250Q130 60 76 -60Z", HAIR)
    robe = (torso(190) + shape("M-50 110L0 330L50 110Z", "#1c1430")
            + shape("M-155 400H155V440H-155Z", BRASS))
    fur = [(side * x, y) for side in (-1, 1) for x, y in
           ((150, 146), (110, 128), (72, 126), (62, 170), (50, 216), (36, 262), (22, 308), (10, 352))]
    spots = "".join(tint(f"M{x} {y - 8}l5 16h-10Z", INK) for x, y in fur[::2])
    beard = shape("M-20 70Q0 78 20 70Q16 110 0 134Q-16 110 -20 70Z", HAIR)
    crown = ('<g transform="translate(14 -104) rotate(13)">'
             + shape("M-44 6L-54 -50L-26 -24L0 -62L26 -24L54 -50L44 6Q0 -4 -44 6Z", BRASS) + disc(0, -18, 8, "#e03858") + "</g>")
    return Person(
        {"hair": ("#f4f0fa", "#9c94b8"), "iris": ("#7c0c1c", "#ff7048"), "skin": ("#dcd0ec", "#b8a4d4"),
         "cloth": ("#6c2490", "#260c40"), "horn": ("#6a5c84", "#2c2240")},
        horns + mane + robe + puffs(fur, 27, "#f8f4ff") + spots + head(52) + beard,
        fringe([(46, -30), (-40, -30)], -110, 96) + crown)


def forneus():
    fins = both(shape("M64 -16L128 -52L116 -20L138 -8L114 10L126 34L62 30Z", TRIM),
                line("M70 0L118 -40M72 8L126 -6M70 18L116 28", "#00000055", 1.6))
    suit = (torso(132) + shape("M-40 108L0 320L40 108Z", LINEN)
            + both(shape("M36 104L88 126L68 180L82 198L0 330Z", "#1d6a80"),
                   shape("M88 122L140 134L150 162L96 150Z", BRASS), line("M104 154v22m12 -19v22m12 -19v22m12 -19v22", "#d9b45f", 4))
            + buttons(-22, (350, 396)) + buttons(22, (350, 396)))
    cravat = (shape("M-22 150Q0 210 22 150Z", LINEN) + shape("M-28 104Q-34 150 0 172Q34 150 28 104Q0 120 -28 104Z", LINEN)
              + disc(0, 124, 9, "#38c8e0"))
    swept = (shape("M-70 0Q-92 -70 -50 -104Q0 -136 70 -122Q58 -112 60 -104Q90 -70 70 0Q62 -40 44 -60"
                   "Q10 -66 0 -50Q-20 -68 -46 -58Q-64 -36 -70 0Z", HAIR)
             + line("M0 -54Q6 -96 44 -114M-30 -66Q-30 -100 4 -116M36 -66Q48 -84 52 -100", "#ffffff55"))
    monocle = line("M34 -22a23 23 0 1 0 .1 0M56 8Q84 70 62 140", "#d9b45f", 3)
    return Person(
        {"hair": ("#3c8ca4", "#163c5c"), "iris": ("#7c5c0c", "#ffe070"), "skin": ("#d4f0ec", "#9ccfd4"),
         "cloth": ("#174660", "#0a1c34"), "trim": ("#8ce8e0", "#3c94bc")},
        fins + suit + head(48) + cravat, swept + monocle)


def yamato(sheathed=True):
    sword = ('<g transform="translate(132 60) rotate(24)">' + shape("M-17 40H17V520H-17Z", LINEN)
             + shape("M-8 -62H8V24H-8Z", "#35579c") + disc(0, -70, 13, BRASS)
             + both(shape("M0 16Q36 20 62 -6Q60 44 0 48Z", BRASS)) + disc(0, 32, 10, "#58d8ff") + "</g>")
    uniform = (torso(118) + line("M0 126V620") + buttons(0, (160, 214, 268, 322, 376))
               + line("M36 214h44", "#ffffff40") + shape("M96 128L112 140L-104 400L-116 380Z", "#6b4426"))
    collar = both(shape("M3 104L28 90L34 116L3 132Z", CLOTH), line("M4 103L27 90", "#fff", 3))
    spikes = shape("M-70 30L-96 6L-82 -8L-110 -42L-84 -52L-98 -96L-62 -94L-52 -130L-20 -112L8 -138L28 -112L66 -126"
                   "L66 -92L104 -88L86 -54L110 -36L82 -10L94 10L70 30Z", HAIR)
    plaster = '<rect x="34" y="34" width="22" height="11" rx="3" fill="#f4d8a8" stroke="#a87a4c" transform="rotate(-18 45 40)"/>'
    return Person(
        {"hair": ("#4a4458", "#1c1828"), "iris": ("#2c1810", "#a06c3c"), "skin": ("#fbdcc0", "#eab994"),
         "cloth": ("#343852", "#14162a")},
        sword * sheathed + spikes + uniform + head(46) + collar + plaster,
        fringe([(48, -24), (22, -20), (-6, -26), (-36, -18)], -108, 10))


def barbas():
    mane = shape("M0 -150L30 -126L72 -142L82 -106L128 -102L120 -62L158 -38L134 -4L160 34L124 54L134 100L92 104L82 150"
                 "L44 136L0 186L-44 136L-82 150L-92 104L-134 100L-124 54L-160 34L-134 -4L-158 -38L-120 -62L-128 -102"
                 "L-82 -106L-72 -142L-30 -126Z", HAIR)
    armour = (both(shape("M120 130L240 170L270 620H120Z", TRIM)) + torso(170)
              + shape("M-110 170Q0 230 110 170L100 360Q0 420 -100 360Z", CLOTH) + line("M-100 350Q0 410 100 350", "#d9b45f", 7)
              + both(shape("M112 196Q190 180 226 250Q180 268 130 250Z", CLOTH),
                     shape("M90 130Q190 92 226 204Q160 226 104 196Z", CLOTH), line("M106 192Q160 220 222 200", "#d9b45f", 7))
              + shape("M0 236L34 276L0 326L-34 276Z", BRASS) + disc(0, 278, 11, "#e03858"))
    ears = both(disc(70, -92, 26, SKIN), disc(70, -92, 13, "#a05838", 0))
    muzzle = (tint("M-34 40Q-30 18 0 20T34 40Q34 76 0 76T-34 40Z", "#fff4dc") + shape("M-12 20H12Q10 31 0 33Q-10 31 -12 20Z", "#583028", 1.8)
              + both(line("M36 36l26 -4M36 44l24 4", "#00000070", 1.4)))
    return Person(
        {"hair": ("#e88434", "#8c3418"), "iris": ("#7c4408", "#ffd848"), "skin": ("#f8d08c", "#e4a858"),
         "cloth": ("#c4cce0", "#4c5478"), "trim": ("#b82c3c", "#501028")},
        armour + mane + ears + head(58, neck=False) + muzzle,
        shape("M-70 -20L-74 -80L0 -116L74 -80L70 -20L52 -58L30 -52L20 -70L0 -44L-20 -70L-30 -52L-52 -58Z", HAIR)
        + line("M-50 -22L-58 -4M-44 22l-4 10", "#a04830", 3))


def furfur():
    branches = "M40 -96Q70 -130 66 -186M62 -130Q100 -134 116 -172M66 -156Q44 -166 38 -186M96 -144Q122 -138 138 -146"
    antlers = both(line(branches, INK, 15), line(branches, "#ecd08c", 10))
    ears = both(shape("M68 -14Q110 -46 140 -26Q118 14 70 14Z", "#d8a474"), tint("M82 -8Q108 -30 126 -22Q110 2 82 4Z", "#ffe4dc"))
    star = "l7 15l16 2l-12 11l3 16l-14 -8l-14 8l3 -16l-12 -11l16 -2Z"
    jacket = (torso(104, LINEN) + shape("M-30 112L-22 620H22L30 112Z", "#3c2060")
              + both(shape("M28 104L76 122L54 176L66 192L22 290Z", CLOTH), shape("M72 120L116 130L124 154L80 146Z", BRASS))
              + shape("M-70 350H70V376H-70Z", CLOTH) + shape("M-62 214" + star, BRASS))
    return Person(
        {"hair": ("#ffc0e0", "#c860b4"), "iris": ("#20409c", "#78e0ff"), "cloth": ("#ff78b4", "#9c2c84"),
         "trim": ("#ffe878", "#e0a030")},
        antlers + shape("M-80 -50Q-104 40 -92 74L-66 62L-50 84H50L66 62L92 74Q104 40 80 -50Z", HAIR) + ears + jacket
        + head(40) + bow(124, TRIM),
        fringe([(50, -28), (26, -24), (-12, -14), (-44, -20)], -112, 60) + shape("M56 -88" + star, TRIM))


def receptionist():
    tails = both(shape("M70 -60Q132 -70 130 20Q134 100 104 150Q104 90 84 50Z", HAIR), disc(84, -54, 11, TRIM))
    uniform = (torso(94, LINEN) + both(shape("M26 112L68 122Q60 220 76 620H0V240Z", CLOTH)) + buttons(0, (268, 312, 356))
               + shape("M22 206h38v18h-38Z", BRASS, 1.8))
    collar = both(shape("M0 124L22 96L42 116L22 146Z", LINEN)) + bow(136, TRIM, 0.8)
    board = ('<g transform="translate(-104 320) rotate(-12)">' + shape("M-56 -80H56V90H-56Z", "#8c5c34")
             + shape("M-46 -66H46V80H-46Z", LINEN, 1.4) + shape("M-18 -88H18V-62H-18Z", BRASS)
             + line("M-32 -36H32M-32 -12H32M-32 12H14", "#8c88a8", 3) + "</g>")
    cap = shape("M-46 -98L-40 -136Q0 -150 40 -136L46 -98Q0 -112 -46 -98Z", CLOTH) + line("M-44 -106Q0 -120 44 -106", "#d9b45f", 5)
    return Person(
        {"hair": ("#9ce8c8", "#389088"), "iris": ("#6c1c58", "#ff94c8"), "cloth": ("#4c4ca0", "#201c54"),
         "trim": ("#ffb060", "#d86030")},
        tails + shape("M-76 -40Q-90 40 -60 80H60Q90 40 76 -40Z", HAIR) + uniform + head(40) + collar + board,
        fringe([(44, -26), (16, -28), (-14, -24), (-42, -27)], -108, 58) + cap)


PEOPLE = [hero(), doll(), wolf(), sheep(), king(), forneus(), yamato(), barbas(), furfur(),
          doll(roused=True), receptionist()]
