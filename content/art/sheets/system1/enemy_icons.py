"""The icon of each enemy model in the action-order bar; `mon_icon_tbl` numbers them."""

from kit import *
from stage.bestiary import BESTIARY

FIRST, MODELS = 524, 58

for model in range(MODELS):
    likeness = BESTIARY[model].portrait if model in BESTIARY else figure("uncertainty", SILVER)
    pattern(FIRST + model, None, 36, 36, box([CRIMSON.glow, NIGHT], 6), inset(2, likeness),
            box(radius=6, stroke=BRASS, width=1.5))
