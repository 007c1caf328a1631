"""The glow that a field character can carry."""

from kit import *

image("map_efe/aura", 128, 128, glow(WHITE))
