"""The icon in the header of the settings screens."""

from kit import *

pattern(285, "kSettingsIcon", 64, 64, icon("cog", SILVER))
