"""The loading animation, whose sheep also walks below the quit dialog. It faces left."""

from kit import *

pattern(16, "kLoadingFigure", 72, 72, mirrored(figure("sheep", SILVER, 0.94)))
pattern(28, "kLoadingText", 240, 32, label("NOW LOADING...", 26, GOLD, spacing=3))
