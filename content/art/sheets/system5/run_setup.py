"""The themes and the buttons of the screens that set up a run."""

from kit import *

THEMES = (("crossed-swords", AZURE), ("crossed-chains", VIOLET), ("magic-portal", TEAL),
          ("poison-bottle", GREEN), ("rolling-dices", EMBER))


def theme_card(name, tone, mark):
    return [panel(tone), at(8, 10, 83, 83, glow(tone), figure(name, tone, 0.92)),
            at(0, 96, 99, 30, label(mark, 24, PARCHMENT))]


for number, (name, tone) in enumerate(THEMES):
    pattern(758 + number, None if number else "kFirstTheme", 99, 135, theme_card(name, tone, "①②③④⑤"[number]))
pattern(763, "kThemeEmblem", 200, 200, glow(INDIGO), figure("card-draw", BRASS, 0.8))
pattern(764, "kSortieButton", 240, 56, button(CRIMSON), label("出　撃", 30))
pattern(765, "kThemeNextButton", 240, 56, button(AZURE), label("次　へ", 30))
pattern(766, "kLockedTheme", 99, 135, theme_card("padlock", IRON, "？"))
pattern(767, "kClearAllCaption", 96, 32, label("全解除", 28))
pattern(768, "kSelectAllCaption", 96, 32, label("全選択", 28))
