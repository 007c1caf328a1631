"""The title's request for the first tap."""

from kit import *

pattern(1979, "kTapToStart", 186, 60, drawing("title/tap_prompt"))
