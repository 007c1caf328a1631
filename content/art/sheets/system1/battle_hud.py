"""The battle's buttons, bars and marks."""

from kit import *

pattern(171, "kLayerOpener", 2, 2, box(INK), sheet="system0")  # only ever drawn unseen

# The command panel.
pattern(728, "kEndButton", 100, 100, button(INDIGO, 16))
pattern(680, "kLitEndButton", 100, 100, button(EMBER, 16, GOLD), clipped(16, glow(GOLD, 0.7)))
pattern(499, "kEndTurnIcon", 80, 44, emblem("hourglass", GOLD))
pattern(678, "kEndTurnCaption", 180, 72, label("ターン終了", 36))
pattern(679, "kChangeButton", 120, 104, button(TEAL, 16))
pattern(746, "kLitChangeButton", 120, 104, button(TEAL, 16, GOLD), clipped(16, glow(GOLD, 0.7)))
pattern(498, "kChangeIcon", 80, 38, emblem("cycle", SILVER))
pattern(677, "kChangeCaption", 180, 48, label("チェンジ", 36))
pattern(669, "kBinding", 150, 150, figure("crossed-chains", SILVER, 1, 3))
pattern(519, "kManaPanel", 120, 66, panel(AZURE, 12), at(10, 6, 18, 20, gem(AZURE)),
        at(30, 4, 70, 24, label("MANA", 17, AZURE.light, spacing=2)))
pattern(497, "kManaSlash", 22, 32, path("M16 4L6 28", stroke=INK, width=6), path("M16 4L6 28", stroke=WHITE))
pattern(668, "kLockedSlot", 100, 140, panel(rim=IRON), faded(0.55, figure("crossed-chains", IRON, 1.1)),
        at(28, 12, 44, 44, figure("padlock", GOLD, 1)))
pattern(752, "kLockPlate", 60, 30, box(INK, 8, BRASS.mid))
pattern(744, "kAimPrompt", 168, 96, at(0, 16, 168, 56, caption("対象を選択", CRIMSON, 30)),
        at(70, 68, 28, 28, arrow(180)))
pattern(743, "kSight", 72, 72, glow(CRIMSON, 0.8), figure("crosshair", CRIMSON, 1, 2))

# The order bar. Its ends are drawn mirrored. The head also leads the skip caption of a chest,
# whose tiles begin 44 pixels after it; turned round at the end of the order bar, it must not grow
# into what stands to its right, so its point leaves the outer 4 pixels empty.
BAR = [box([DUSK, INK]), path("M0 1H99M0 44H99", stroke=BRASS.mid)]
pattern(709, "kOrderBar", 10, 45, BAR, stretch=True)
pattern(708, "kOrderBarFill", 2, 45, BAR, stretch=True)
pattern(707, "kOrderBarHead", 44, 45, path("M45 1H20L5 22.5L20 44H45", [DUSK, INK], BRASS.mid),
        at(7, 15, 15, 15, arrow(270)), stretch=True)
pattern(713, "kOrderBarTail", 44, 45, path("M-1 1H43L33 22.5L43 44H-1", [DUSK, INK], BRASS.mid), stretch=True)
pattern(721, "kOrderTarget", 36, 36, frame(GOLD, 6, 3), at(18, 18, 18, 18, figure("crosshair", GOLD, 1)))
pattern(755, "kEnemyGrowth", 48, 45, panel(CRIMSON), at(0, 1, 48, 14, label("POWER", 10, GOLD.mid, 1)))

pattern(511, "kHitsCaption", 44, 20, label("HIT", 19, GOLD.mid))
pattern(723, "kMessagePlate", 184, 26, box([INK + "e0", INK + "e0", INK + "d0", INK + "c0", INK + "00"], across=True),
        stretch=True)

# The status list: a plain ground, with ornaments at its corners and edges.
CORNER = [path("M3 60V12Q3 3 12 3H60", stroke=BRASS.mid, width=3), path("M10 40V10H40", stroke=BRASS.dark),
          at(0, 0, 18, 18, gem())]
pattern(719, "kStatusListGround", 2, 2, box(NIGHT), stretch=True)
pattern(714, "kStatusListTopCorner", 64, 64, CORNER)
pattern(716, "kStatusListBottomCorner", 64, 64, turned(270, CORNER))
pattern(715, "kStatusListSide", 14, 14, gem())
pattern(717, "kStatusListTop", 320, 6, rule())
pattern(718, "kStatusListBottom", 320, 6, rule())
pattern(608, "kRetireCaption", 128, 36, label("リタイア", 26))
