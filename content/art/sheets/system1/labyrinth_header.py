"""The buttons round a labyrinth's floor map and across the top of its battles."""

from kit import *

for slot, tone in enumerate([ROSE, AZURE, GREEN]):
    pattern(504 + slot, None if slot else "kSheepSlot", 52, 52, inset(4, tile("sheep", tone)))
pattern(507, "kEmptySheepSlot", 52, 52,
        inset(4, box(INK + "a0", 7), faded(0.25, figure("sheep", IRON, 0.72)), frame(IRON, 7, 2)))
pattern(649, "kDeathTicketIcon", 92, 72, figure("ticket", CRIMSON, 1), figure("death-skull", SILVER, 0.42))
pattern(653, "kStatusListIcon", 68, 68, emblem("magnifying-glass", AZURE))
pattern(232, "kHeaderSettingsIcon", 38, 38, figure("cog", SILVER, 0.98), sheet="system0")
pattern(473, "kRelicCaption", 96, 32, label("秘宝", 28, bold=False), sheet="system0")

# Before the name of what an event gives.
for number, shape, tone in [(271, "hearts", ROSE), (272, "wingfoot", GREEN), (273, "upgrade", GOLD)]:
    pattern(number, None, 38, 38, figure(shape, tone, 0.96), sheet="system0")
pattern(92, "kGainedCardIcon", 64, 64, emblem("card-pick", AZURE), sheet="system0")
