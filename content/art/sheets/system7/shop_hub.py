"""The gacha's boxes and digits, and the buttons of the shop hub."""

from kit import *

BOXES = [("sunrise", EMBER), ("moon", VIOLET), ("ice-shield", AZURE), ("poison-bottle", GREEN),
         ("black-hole-bolas", CRIMSON)]
for theme, (name, tone) in enumerate(BOXES):
    pattern(816 + theme, None if theme else "kBoxPicture", 220, 310,
            inset(3, clipped(12, scene(name, tone))), frame(BRASS, 14, 5),
            at(40, 250, 140, 40, caption("BOX " + "ⅠⅡⅢⅣⅤ"[theme], tone, 22)))

for digit in range(10):
    pattern(821 + digit if digit < 2 else 842 + digit,
            f"kDrawDigit{digit}" if digit in (0, 2) else None, 32, 52, label(str(digit), 48, GOLD))

pattern(825, None, 300, 270, inset(4, clipped(12, scene("card-random", GOLD))), frame(BRASS, 14, 4))
for number, name, tone in ((826, "secret-door", VIOLET), (827, "cartwheel", CRIMSON)):
    pattern(number, None, 300, 104, inset(3, clipped(10, scene(name, tone))), frame(BRASS, 12, 3))
for number, text in ((829, "zuzガチャ"), (830, "秘密のお部屋"), (831, "ルーレット")):
    pattern(number, None, 240, 40, label(text, 30))
