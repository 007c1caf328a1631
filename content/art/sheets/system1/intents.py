"""What an enemy means to do next."""

from kit import *

SIZE = 42
SWORD = emblem("broadsword", CRIMSON)

pattern(654, "kIntentAttack", SIZE, SIZE, SWORD)
pattern(754, "kIntentAttackAndBuff", SIZE, SIZE, SWORD, at(0, 0, 20, 20, arrow(0, GOLD)))
pattern(751, "kIntentAttackAndCurse", SIZE, SIZE, SWORD, at(0, 0, 20, 20, arrow(180, VIOLET)))
pattern(655, "kIntentSupport", SIZE, SIZE, emblem("upgrade", GOLD))
pattern(656, "kIntentHindrance", SIZE, SIZE, emblem("death-skull", VIOLET))
pattern(673, "kIntentUnknown", SIZE, SIZE, glow(AZURE), label("？", 34, AZURE.light, 3))
pattern(657, "kIntentAll", 50, SIZE, at(0, 9, 50, 24, caption("全体", CRIMSON, 16)))
pattern(742, "kIntentTimes", 24, 32, label("×", 26))
