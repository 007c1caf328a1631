"""The labyrinth's shop, blacksmith, altar, formation and karma screens."""

from kit import *
from people.walkers import PARTY, DOWN, draw_walker

pattern(9, "kCostBadge", 92, 34, inset(1, box([AZURE.dark, NIGHT], 16), frame(BRASS, 16, 2)))
pattern(10, "kSpLabel", 36, 24, label("SP", 22, AZURE.light))
pattern(260, "kLabyrinthIcon", 64, 64, emblem("dungeon-gate", BRASS))
pattern(288, "kKarmaIcon", 72, 72, emblem("crowned-skull", VIOLET))
pattern(409, "kLinkAcross", 32, 14, box([GOLD.light, GOLD.mid, GOLD.dark], 3, INK, 2))
pattern(410, "kLinkDown", 14, 32, box([GOLD.light, GOLD.mid, GOLD.dark], 3, INK, 2, across=True))
pattern(412, "kSpeedLabel", 80, 36, label("SPD", 36, TEAL.mid))
pattern(469, "kToggleAllIcon", 66, 60, emblem("checklist", BRASS))

pattern(619, "kRemovalBox", 100, 140, panel(TEAL), at(10, 14, 80, 80, figure("cardboard-box", WOOD, 0.95)),
        at(0, 100, 100, 26, label("回収箱", 20)), sheet="system1")
pattern(626, "kBoonTaken", 132, 72, turned(-12, at(6, 18, 120, 36, caption("授与済", CRIMSON, 22))),
        sheet="system1")
pattern(675, "kExchangeIcon", 66, 60, emblem("card-exchange", GREEN), sheet="system1")
pattern(676, "kExchangeCaption", 120, 32, label("チェンジ", 28), sheet="system1")
pattern(749, "kUpgradeButton", 220, 52, button(EMBER), at(22, 4, 44, 44, figure("anvil-impact", GOLD)),
        at(56, 0, 150, 52, label("強化する", 26)), sheet="system1")

# On the formation screen each member stands, marks time under the cursor, and hops when picked.
for member, who in enumerate(PARTY):
    for step, (foot, lift) in enumerate(((0, 0), (-1, 1), (0, -1), (1, 1), (0, 4), (-1, 9), (0, 12), (1, 9))):
        pattern(584 + 8 * member + step, None, 102, 136,
                f'<g transform="translate(3 {12 - lift}) scale(1.6)">{draw_walker(who, DOWN, foot, 0)}</g>',
                sheet="system1")

pattern(26, "kEasyMark", 110, 48, caption("EASY", GREEN, 28))
pattern(98, "kCardListIcon", 64, 64, emblem("poker-hand", BRASS))
pattern(207, "kHeadingRule", 200, 2, rule(), stretch=True)
pattern(238, "kDetailsCaption", 96, 32, label("詳細", 28))
pattern(472, "kCardTabCaption", 96, 32, label("カード", 28, bold=False))
