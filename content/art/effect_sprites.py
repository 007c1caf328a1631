"""The cells of the particle sheet, efe/particles, in order. All are white: effects tint them."""

COLUMNS, ROWS, CELL = 8, 6, 192

# Drawn in images/effects.py.
SHAPES = ["glow", "dot", "star", "ring", "streak", "arc", "burst", "smoke", "flame", "shard", "bolt",
          "bubble", "beam", "circle", "chevron", "cross", "drop", "rays", "hexagon", "coin", "card",
          "rock", "leaf", "fangs"]

# Outlined figures from Game Icons.
FIGURES = {
    "shield": "checked-shield", "broken_shield": "cracked-shield", "skull": "death-skull",
    "chain": "crossed-chains", "lock": "padlock", "sleep": "night-sleep", "note": "musical-notes",
    "wing": "wingfoot", "sword": "broadsword", "heart": "hearts",
    "bell": "ringing-bell", "again": "cycle", "web": "spider-web", "mirror": "shield-reflect",
    "gem": "cut-diamond", "bag": "swap-bag", "hourglass": "hourglass", "angel": "angel-wings",
    "capsule": "crystal-ball", "chest": "locked-chest", "ring_item": "diamond-ring",
    "sticker": "star-medal",
}

CELLS = SHAPES + list(FIGURES)
