"""The start screen and the title."""

from kit import *

image("default_2", 1024, 512, drawing("title/start_screen"))
image("set_003", 1386, 768, drawing("title/title_background"))
image("set_010", 420, 28, drawing("title/title_caption"))
image("title_logo", 1090, 422, drawing("title/title_logo"))
