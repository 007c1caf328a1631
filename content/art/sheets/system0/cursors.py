"""The marks that point."""

from kit import *

pattern(337, "kCursor", 28, 28, arrow(180))
