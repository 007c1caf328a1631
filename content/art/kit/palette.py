"""The game's colours: deep indigo grounds, brass frames and one colour for each theme."""

from typing import NamedTuple


class Tone(NamedTuple):
    """A colour as light falls on it, and the glow that it casts on a dark ground."""

    light: str
    mid: str
    dark: str
    glow: str


INK = "#0b0914"
NIGHT = "#15122a"
DUSK = "#262050"
PARCHMENT = "#f3e9cf"
WHITE = "#ffffff"

BRASS = Tone("#fbeab0", "#cfa750", "#7d5a22", "#5c4212")
GOLD = Tone("#fffbe0", "#ffd75e", "#c98a1c", "#7a5410")
SILVER = Tone("#ffffff", "#d3d8ee", "#737ca8", "#2f3a70")
IRON = Tone("#a9a7c2", "#67658a", "#37354f", "#22203a")
INDIGO = Tone("#c9c4ff", "#7a70d8", "#3a3384", "#2c2668")
CRIMSON = Tone("#ffe3d6", "#ff6f5e", "#a3202f", "#7a1424")
EMBER = Tone("#fff6cf", "#ffab3d", "#c04a10", "#872a06")
GREEN = Tone("#f1ffdc", "#9be564", "#2d8a3e", "#17552a")
TEAL = Tone("#e0fff6", "#58e0c0", "#17807a", "#0d4c50")
AZURE = Tone("#eaffff", "#66d4ff", "#2262b8", "#143c74")
VIOLET = Tone("#f8e9ff", "#c58aff", "#6a34b0", "#4a2278")
ROSE = Tone("#fff0f6", "#ff92c0", "#b83672", "#701c48")
WOOD = Tone("#e8c08c", "#a8703c", "#5a3418", "#3a2210")


def mix(first, second, share):
    """The colour `share` of the way from one "#rrggbb" to another."""
    channels = ((int(first[i:i + 2], 16), int(second[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in channels)
