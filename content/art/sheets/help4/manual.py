"""The pictures beside the sections of the help, in the order of content/texts/help.tables."""

from kit import *

STRIPS = 4  # of one picture
TONES = (AZURE, EMBER, GREEN, VIOLET, GOLD, TEAL, ROSE)
FIGURES = {
    4: ("winged-leg", "conversation", "cowled", "castle", "present", "open-book",
        "secret-door"),
    14: ("maze", "poker-hand", "tombstone", "card-draw", "open-treasure-chest", "card-exchange",
         "shop", "anvil-impact", "scroll-unfurled", "sparkles", "campfire", "progression",
         "crossed-sabres", "chest", "holy-symbol"),
    15: ("crossed-swords", "eye-target", "checked-shield", "aura", "hourglass", "three-friends",
         "cycle", "targeted", "sheep", "card-play", "stack", "card-burn", "card-pickup",
         "card-discard", "upgrade"),
    16: ("scales", "spell-book", "trophy-cup", "tied-scroll", "quill-ink", "cartwheel", "laurels",
         "cog"),
}

for number, figures in FIGURES.items():
    for place, name in enumerate(figures):
        picture = scene(name, TONES[place % len(TONES)])
        for strip in range(STRIPS):
            pattern(2731 + STRIPS * place + strip, None, 450, 30,
                    at(30, 2 - 30 * strip, 190, 116, clipped(10, picture), frame()),
                    sheet=f"help{number}", stretch=True)

pattern(2791, None, 450, 30, rule(), sheet="help24")
