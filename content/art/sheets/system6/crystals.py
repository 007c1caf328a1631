"""The six crystals, their altar, and the staff that they become."""

from kit import *

# The places are those of `stone_pos` in the layout.
SOCKETS = ((86, 66), (196, 28), (306, 66), (86, 204), (306, 204), (196, 242))

pattern(808, "kCrystalBase", 476, 353, panel(INDIGO), glow(VIOLET),
        at(178, 116, 120, 120, faded(0.6, figure("pentacle", BRASS))),
        [at(x, y, 84, 84, oval([INK, NIGHT], BRASS.mid, 3)) for x, y in SOCKETS])
pattern(809, "kStaff", 476, 370, panel(INDIGO), glow(VIOLET), at(88, 35, 300, 300, figure("wizard-staff", GOLD)))
for crystal, tone in enumerate((AZURE, CRIMSON, GREEN, GOLD, VIOLET, SILVER)):
    pattern(810 + crystal, None if crystal else "kCrystal", 84, 84, glow(tone), inset(8, figure("crystal-shine", tone)))
