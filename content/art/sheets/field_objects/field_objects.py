"""The things on a map that are characters: boxes, switches and vehicles."""

from kit import *
from people.walkers import add_ground_shadow, blob, shape


def chest(wood, band, is_open):
    lid = (shape("M8 30L11 10H49L52 30Z", wood.dark) + path("M12 25H48L50 31H10Z", INK) if is_open
           else shape("M8 32Q8 14 18 14H42Q52 14 52 32Z", wood))
    bands = path(f"M17 {31 if is_open else 16}V53M43 {31 if is_open else 16}V53", "none", band.mid, 4)
    return [blob(30, 54, 25, 5, "#0b091460", "none"), lid, shape("M8 31H52V54H8Z", wood), bands,
            shape("M26 29h8v10h-8Z", band)]


for cell, (wood, band) in ((196, (WOOD, IRON)), (198, (CRIMSON, GOLD))):
    pattern(cell, None, 60, 60, chest(wood, band, False))
    pattern(cell + 1, None, 60, 60, chest(wood, band, True))
for cell, rise, tone in ((216, 6, CRIMSON), (206, 0, GREEN)):
    pattern(cell, None, 60, 60, blob(30, 36, 23, 16, IRON), blob(30, 35, 15, 10, tone.dark),
            blob(30, 35 - rise, 15, 10, tone))
pattern(292, None, 90, 90, figure("galleon", WOOD, 1), anchor=(15, 30))
pattern(293, None, 90, 90, figure("zeppelin", BRASS, 1), anchor=(15, 30))
add_ground_shadow("field_objects")
