"""The game's name, as it stands behind the download dialogs."""

from kit import *

pattern(1978, "kTitleLettering", 545, 211, drawing("title/title_logo"))
