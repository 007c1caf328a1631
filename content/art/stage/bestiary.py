"""Every enemy model, by its number. A beast is a Game Icons figure, a tone and a way of idling.

The size of each is its line of content/monsters/layouts.tables. Each comes in nine colour
variants: 0 is the tone given here, and 1 to 8 are those of VARIANT_TONES in beasts.py.
"""

from kit import AZURE, BRASS, CRIMSON, EMBER, GOLD, GREEN, INDIGO, IRON, ROSE, SILVER, TEAL, VIOLET, WOOD
from stage import rivals
from stage.beasts import Beast
from stage.fixtures import Chest, Fixture

STANDS, WOBBLES, HOVERS = "stands", "wobbles", "hovers"

BESTIARY = {
    # The cave and the mountain
    0: Beast("slime", GREEN, WOBBLES),
    1: Beast("evil-bat", VIOLET, HOVERS),
    2: Beast("rat", SILVER, STANDS),
    3: Beast("snail", EMBER, WOBBLES),
    4: Beast("imp", CRIMSON, HOVERS),
    5: Beast("boar", WOOD, STANDS),
    6: Beast("vulture", INDIGO, STANDS),
    7: Beast("griffin-symbol", GOLD, STANDS),
    # The streets
    8: Beast("pumpkin-lantern", EMBER, WOBBLES),
    9: Beast("cat", INDIGO, STANDS),
    10: Beast("teapot", ROSE, HOVERS),
    11: Beast("candle-skull", GOLD, HOVERS),  # also Bifrons, the candle imp
    # The forest
    12: Beast("carnivorous-plant", GREEN, WOBBLES),
    13: Beast("wasp-sting", GOLD, HOVERS),
    14: Beast("frog", TEAL, WOBBLES),
    15: Beast("werewolf", SILVER, STANDS),
    # The ruins and the cliffs
    16: Beast("scorpion", CRIMSON, STANDS),
    17: Beast("rattlesnake", BRASS, WOBBLES),
    18: Beast("jellyfish", AZURE, HOVERS),
    # Giants, for the ends of floors. Model 20 stands nearer than the others.
    19: Beast("rock-golem", WOOD, STANDS),
    20: Beast("wyvern", CRIMSON, HOVERS),
    21: Beast("minotaur", EMBER, STANDS),
    22: Beast("ice-golem", AZURE, STANDS),
    23: Beast("shambling-mound", GREEN, WOBBLES),
    24: Beast("giant-squid", VIOLET, WOBBLES),
    25: Beast("egyptian-sphinx", BRASS, STANDS),  # the one model that can fill a whole row
    # The mansion, the castles and the tower
    26: Beast("ghost", SILVER, HOVERS),
    27: Beast("evil-book", VIOLET, HOVERS),
    28: Beast("gargoyle", IRON, STANDS),
    29: Beast("mounted-knight", SILVER, STANDS),
    30: Beast("grim-reaper", INDIGO, HOVERS),
    31: Beast("djinn", TEAL, HOVERS),
    32: Beast("mimic-chest", WOOD, WOBBLES),
    # The people of the story (docs/story.md). A variant changes the colour of their clothes.
    33: rivals.yamato(),
    34: rivals.barbas(),
    35: rivals.furfur(),
    36: rivals.twin(elder=True),  # Gamory
    37: rivals.twin(elder=False),  # Gemory
    38: rivals.forneus(),
    39: rivals.receptionist(),
    40: rivals.king(),
    # What stands on the labyrinth's squares
    50: Chest(),
    51: Fixture("campfire", EMBER, "night-sleep"),  # a place to rest
    52: Fixture("shop", TEAL, "card-random"),
    53: Fixture("anvil", SILVER, "flat-hammer"),  # the blacksmith
    54: Fixture("star-altar", VIOLET, "sparkles"),
    55: Fixture("crystal-ball", AZURE, "uncertainty"),  # an event
}
