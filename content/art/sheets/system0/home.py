"""The home menu, the gate, the quests, and the icons that the economy's screens share."""

from kit import *


def mark(number, name, figure_name, tone):
    pattern(number, name, 64, 64, emblem(figure_name, tone))


def tab(number, name, text):
    pattern(number, name, 132, 40, label(text, 26 if len(text) > 4 else 30))


mark(85, "kBaseIcon", "house", EMBER)
mark(86, "kStoreIcon", "shop", GOLD)
mark(87, "kCollectionIcon", "spell-book", TEAL)
mark(449, "kTownIcon", "village", AZURE)
mark(270, "kGateIcon", "dungeon-gate", VIOLET)
mark(284, "kPlayRecordIcon", "histogram", GREEN)
mark(286, "kHelpIcon", "help", AZURE)
pattern(90, "kAchievementIcon", 64, 64, icon("trophy-cup", GOLD))
pattern(91, "kScenarioIcon", 64, 64, icon("open-book", AZURE))
pattern(230, "kAchievementCaption", 132, 44, label("実績", 36, outline=4))
pattern(231, "kQuestsCaption", 156, 44, label("クエスト", 36, outline=4))
pattern(18, "kAlertBadge", 30, 30, inset(1, oval(CRIMSON, GOLD.light, 2)), label("!", 21))

# The story window is open to the right.
STORY = box([DUSK, INK], 18, BRASS.mid, 3)
pattern(205, "kStoryWindowEdge", 38, 160, faded(0.94, at(2, 2, 200, 156, STORY)), stretch=True)
pattern(206, "kStoryWindowGround", 100, 160, faded(0.94, at(-50, 2, 200, 156, STORY)), stretch=True)
pattern(25, "kBookmarkIcon", 56, 56, emblem("quill-ink", ROSE))

mark(256, "kQuestIcon", "tied-scroll", BRASS)
mark(30, "kOfferIcon", "love-letter", ROSE)
tab(266, "kScenarioTab", "シナリオ")
tab(24, "kQuestTab", "クエスト")
tab(332, "kOfferTab", "オファー")

for number, (name, tone) in {
    448: ("street-light", EMBER), 450: ("peaks", AZURE), 451: ("pine-tree", GREEN),
    452: ("ancient-ruins", BRASS), 453: ("spooky-house", VIOLET), 454: ("stone-path", TEAL),
    455: ("castle", CRIMSON), 457: ("cave-entrance", SILVER),
}.items():
    # The peaks also stand for an area in the headings of the older item lists.
    mark(number, "kAreaHeadingIcon" if number == 450 else None, name, tone)

THEMES = [("sunrise", EMBER), ("moon", VIOLET), ("ice-shield", AZURE), ("poison-bottle", GREEN),
          ("black-hole-bolas", CRIMSON)]
for theme, (name, tone) in enumerate(THEMES):
    mark(458 + theme, None if theme else "kThemeIcon", name, tone)
    tab(463 + theme, None if theme else "kThemeTab", "テーマ" + "１２３４５"[theme])
tab(474, "kStickerTab", "ステッカー")
mark(475, "kStickerIcon", "ribbon-medal", ROSE)

pattern(314, "kReceiveButton", 112, 56, caption("受け取る", EMBER, 22))
pattern(414, "kJackpotPanel", 250, 124, panel(CRIMSON, rim=GOLD),
        at(10, 22, 80, 80, emblem("spell-book", GOLD)),
        at(84, 10, 160, 40, label("特　賞", 30, GOLD.light)),
        at(84, 50, 160, 28, label("グリモワール賞", 20)),
        at(84, 82, 160, 28, label("邪光石 100個", 20, GOLD.light)))
pattern(415, "kSpinButton", 220, 56, caption("スタート", CRIMSON, 28))
