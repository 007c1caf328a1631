"""The particle sheet, and the banners and captions that effects show."""

import math

from effect_sprites import CELL, CELLS, COLUMNS, FIGURES, ROWS
from kit import *

W = "#ffffff"
SOFT = '<filter id="soft" x="-40%" y="-40%" width="180%" height="180%"><feGaussianBlur stdDeviation="3"/></filter>'


def spikes(count, outer, inner, uneven=0):
    """A star about the middle of a cell of 100 by 100."""
    points = []
    for n in range(2 * count):
        radius = inner if n % 2 else outer * (1 - uneven * (n * 7 % 5) / 4)
        turn = math.pi * n / count
        points.append(f"{50 + radius * math.sin(turn):.1f} {50 - radius * math.cos(turn):.1f}")
    return "M" + "L".join(points) + "Z"


def solid(outline, opacity=1):
    return f'<path d="{outline}" fill="{W}" opacity="{opacity}"/>'


def haloed(svg):
    return f'<g filter="url(#soft)" opacity=".8">{svg}</g>{svg}'


def circle(radius, width):
    return f'<circle cx="50" cy="50" r="{radius}" fill="none" stroke="{W}" stroke-width="{width}"/>'


def line(outline, width):
    return (f'<path d="{outline}" fill="none" stroke="{W}" stroke-width="{width}" '
            'stroke-linejoin="round" stroke-linecap="round"/>')


def shaded(outline, shadow):
    """Solid, with one side in shadow."""
    return (f'<path d="{outline}" fill="{W}" stroke="#555" stroke-width="2" stroke-linejoin="round"/>'
            f'<path d="{shadow}" fill="#000" opacity=".3"/>')


def rays():
    defs = (f'<radialGradient id="rays" gradientUnits="userSpaceOnUse" cx="50" cy="50" r="48"><stop stop-color="{W}"/>'
            f'<stop offset="1" stop-color="{W}" stop-opacity="0"/></radialGradient>')
    return defs + "".join(f'<path d="M50 50L{46 - n % 2 * 3} 2H{54 + n % 2 * 3}Z" fill="url(#rays)" '
                          f'transform="rotate({n * 30} 50 50)"/>' for n in range(12))


def beam():
    return (f'<linearGradient id="beam" x2="0" y2="1"><stop stop-color="{W}" stop-opacity="0"/>'
            f'<stop offset=".85" stop-color="{W}"/><stop offset="1" stop-color="{W}" stop-opacity=".2"/></linearGradient>'
            '<g fill="url(#beam)" filter="url(#soft)"><rect x="18" y="6" width="64" height="86" rx="14" opacity=".5"/>'
            '<rect x="38" y="6" width="24" height="86" rx="10"/></g>')


SHAPES = {
    "dot": haloed(f'<circle cx="50" cy="50" r="30" fill="{W}"/>'),
    "star": haloed(solid(spikes(4, 45, 9))),
    "ring": haloed(circle(40, 3)),
    "streak": haloed(solid("M4 50L72 41L94 50L72 59Z")),
    "arc": haloed(solid("M5 66Q50 12 95 66Q50 32 5 66Z")),
    "burst": haloed(solid(spikes(11, 45, 15, 0.45))),
    "smoke": '<g filter="url(#soft)">' + "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="{shade}"/>'
        for x, y, r, shade in ((34, 58, 21, "#ccc"), (64, 60, 22, "#bbb"), (42, 38, 21, W),
                               (63, 41, 18, "#eee"))) + "</g>",
    "flame": haloed(solid("M52 7Q50 28 66 42Q82 60 72 78Q64 92 48 90Q24 86 26 62Q27 50 36 40Q37 50 43 52Q36 28 52 7Z")),
    "shard": shaded("M50 3L66 62L50 96L34 62Z", "M50 3L66 62L50 96Z"),
    "bolt": haloed(line("M54 6L42 26L58 36L38 58L56 66L48 94", 4) + line("M58 36L72 50L68 60M38 58L26 72", 2)),
    "bubble": (f'<circle cx="50" cy="50" r="40" fill="{W}" opacity=".45"/>' + circle(40, 6)
               + line("M28 44Q31 30 44 27", 7)),
    "beam": beam(),
    "circle": haloed(circle(43, 1.6) + circle(37, 0.8) + circle(17, 0.8) + line(spikes(8, 37, 24), 1)),
    "chevron": haloed(solid("M50 16L86 52V76L50 42L14 76V52Z")),
    "cross": haloed(solid("M39 12H61V39H88V61H61V88H39V61H12V39H39Z")),
    "drop": solid("M8 50Q45 28 70 28A22 22 0 0 1 70 72Q45 72 8 50Z"),
    "rays": rays(),
    "hexagon": haloed(line(spikes(3, 42, 42), 2.5)) + solid(spikes(3, 42, 42), 0.25) + line(spikes(3, 30, 30), 0.8),
    "coin": (f'<circle cx="50" cy="50" r="42" fill="{W}" stroke="#777" stroke-width="6"/>'
             f'<circle cx="50" cy="50" r="29" fill="#d0d0d0"/><path d="{spikes(4, 24, 8)}" fill="{W}"/>'),
    "card": (f'<rect x="21" y="8" width="58" height="84" rx="7" fill="#999" stroke="{W}" stroke-width="6"/>'
             + solid(spikes(4, 22, 7))),
    "rock": shaded("M30 12L70 16L92 48L76 86L32 90L8 54Z", "M92 48L76 86L32 90L56 56Z"),
    "leaf": shaded("M6 50Q48 12 94 50Q48 88 6 50Z", "M6 50H94Q48 88 6 50Z"),
    "fangs": shaded("M6 44Q50 8 94 44L82 84L72 44L61 66L50 40L39 66L28 44L18 84Z", "M6 44Q50 8 94 44Q50 24 6 44Z"),
}


def cell(name):
    if name in FIGURES:
        return figure(FIGURES[name], [W, W, "#b4b4b4"], 0.86, 5)
    return inset(4, glow(W)) if name == "glow" else f'<g transform="scale({CELL / 100})">{SHAPES[name]}</g>'


image("efe/particles", COLUMNS * CELL, ROWS * CELL, SOFT,
      [at(n % COLUMNS * CELL, n // COLUMNS * CELL, CELL, CELL, cell(name)) for n, name in enumerate(CELLS)])


def band(tone):
    """A dark strip between two rules, fading out at both ends."""
    def fading(colour):
        return box([colour + "00", colour + "e0", colour + "f0", colour + "e0", colour + "00"], across=True)
    return lambda w, h: [fading(INK), inset(4, glow(tone, 0.9)),
                         at(0, 2, w, 3, fading(tone.mid)), at(0, h - 5, w, 3, fading(tone.mid))]


def banner(name, text, motto, tone, emblem_name):
    size = min(68, 560 // len(text) - 6)
    reach = len(text) * (size + 6) // 2 + 26
    sign = figure(emblem_name, tone, 1)
    image(f"efe/{name}", 1024, 160, band(tone),
          at(0, 18, 1024, 88, label(text, size, tone, 4, spacing=6)),
          at(0, 114, 1024, 28, label(motto, 22, PARCHMENT, spacing=7)),
          at(512 - reach - 84, 38, 84, 84, sign), at(512 + reach, 38, 84, 84, mirrored(sign)))


banner("battle_start", "戦闘開始", "BATTLE START", AZURE, "crossed-swords")
banner("victory", "勝利", "VICTORY", GOLD, "laurels")
banner("strong_victory", "強敵撃破", "GREAT VICTORY", EMBER, "laurels-trophy")
banner("boss_victory", "ボス撃破", "GLORIOUS VICTORY", GOLD, "crown")
banner("floor_cleared", "階層踏破", "FLOOR CLEARED", TEAL, "3d-stairs")
banner("labyrinth_cleared", "迷宮制覇", "LABYRINTH CLEARED", GOLD, "laurel-crown")
banner("boss_warning", "階層の主が現れた", "WARNING", CRIMSON, "crowned-skull")
image("efe/floor_band", 1024, 80, band(BRASS))

for name, text, tone in (("resisted", "抵抗", AZURE), ("no_effect", "効果なし", SILVER), ("evaded", "回避", TEAL),
                         ("won", "大当たり！", GOLD), ("lost", "はずれ…", SILVER), ("bound", "束縛", VIOLET),
                         ("locked", "手札ロック", VIOLET), ("last_battle", "最終決戦", CRIMSON),
                         ("again", "再行動", GOLD), ("enemies_grow", "敵が強化された", CRIMSON),
                         ("gained", "獲得！", ROSE), ("gold_gained", "ゴールド獲得", GOLD),
                         ("coins_gained", "コイン獲得", GOLD), ("level_up", "レベルアップ", GOLD),
                         ("max_hp_up", "最大HPアップ", ROSE), ("speed_up", "SPDアップ", TEAL),
                         ("experience_gained", "経験値獲得", GREEN), ("sp_gained", "SP獲得", AZURE)):
    image(f"efe/{name}", 512, 96, label(text, 66, tone, 6))
