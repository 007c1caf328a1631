"""The buttons and icons of the collection screens."""

from kit import *

for number, name, figure_name, tone in (
        (22, "kNextAreaIcon", "direction-signs", BRASS), (94, "kMonsterBookIcon", "daemon-skull", CRIMSON),
        (95, "kCrystalIcon", "crystal-cluster", TEAL), (257, "kEventBookIcon", "scroll-unfurled", AZURE),
        (259, "kEventItemIcon", "swap-bag", BRASS), (289, "kMemberIcon", "cowled", VIOLET)):
    pattern(number, name, 64, 64, emblem(figure_name, tone))
pattern(456, "kNewGameIcon", 64, 64, emblem("sunrise", GOLD))
pattern(354, "kRenameIcon", 40, 40, icon("quill-ink", BRASS))
pattern(910, "kSortIcon", 64, 64, emblem("stack", BRASS), sheet="card_frames")
pattern(911, "kShowIcon", 64, 64, emblem("magnifying-glass", BRASS), sheet="card_frames")

for number, name, text in (
        (23, "kNextAreaCaption", "次エリア"), (237, "kTopLevelCaption", "強化後"), (468, "kFirstLevelCaption", "強化前"),
        (235, "kNewGameCaption", "はじめから"), (913, "kOwnedCaption", "所持のみ"), (914, "kAllCaption", "全表示"), (915, "kByNumberCaption", "番号順"),
        (916, "kByKindCaption", "種類順"), (918, "kByCostCaption", "コスト順")):
    pattern(number, name, 132, 40, label(text, 26 if len(text) > 4 else 30), sheet="system0" if number < 476 else "card_frames")

for place, (figure_name, tone) in enumerate((
        ("crystal-cluster", TEAL), ("swap-bag", EMBER), ("poker-hand", AZURE), ("open-treasure-chest", GOLD),
        ("round-star", ROSE), ("scroll-unfurled", GREEN), ("maze", VIOLET), ("daemon-skull", CRIMSON))):
    pattern(853 + place, None if place else "kCollectionGround", 160, 160, tile(figure_name, tone), sheet="system8")
