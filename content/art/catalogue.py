"""Every sprite sheet: its folder under sheets/, its file, its table and its first pattern number."""

from people import portraits
from pictures_model import Table, sheet


def grid(count, columns, left, top, width, height, step_x, step_y):
    return [(left + n % columns * step_x, top + n // columns * step_y, width, height)
            for n in range(count)]


sheet("system0", "set_007", Table("nsys00_ptn", 476, 2048, [(155, 655, 20, 20), (175, 655, 30, 20)]), 0)
sheet("system1", "set_019", Table("nsys01_ptn", 281, 2048, [(137, 53, 25, 34), (164, 53, 25, 34)]), 477)
sheet("system2", "set_018", Table("sys02_ptn", 6, 1024, [(0, 0, 128, 128), (128, 0, 128, 128)]), 769)
sheet("system3", "set_036", Table("sys03_ptn", 11, 2048, [(1, 1, 960, 409), (2, 430, 274, 317)]), 774)
sheet("system4", "set_020", Table("sys04_ptn", 1, 256, [(2, 2, 200, 300)]), 774)
sheet("system5", "set_056", Table("nsys05_ptn", 11, 1024, [(1, 1, 99, 135), (102, 1, 99, 135)]), 758)
sheet("system6", "set_022", Table("sys06_ptn", 8, 2048, [(1, 1, 476, 353), (479, 1, 476, 370)]), 808)
sheet("system7", "set_025", Table("sys07_ptn", 37, 2048, [(1, 1, 220, 310), (223, 1, 220, 310)]), 816)
sheet("system8", "set_027", Table("sys08_ptn", 8, 1024, [(1, 1, 160, 160), (163, 1, 160, 160)]), 853)

sheet("card_frames", "set_023", Table("card00_ptn", 89, 2048, grid(3, 3, 2, 2, 200, 280, 202, 0)), 861)
sheet("special_cards", "set_055", Table(
    "card07_ptn", 38, 2048, [(2, 2, 200, 280), (204, 2, 200, 280), (406, 2, 168, 124)]), 1940)
CARDS = Table("card01_ptn", 165, 2048, [(1, 1, 168, 124), (173, 1, 168, 124)])
for theme in range(5):
    sheet(f"theme_cards{theme}", f"set_{49 + theme:03}", CARDS, 950 + 165 * theme)
sheet("common_cards", "set_054", CARDS, 1775)

# A help picture is cut into strips, one for each line of the page that shows it.
HELP = Table("help_ptn", 60, 450, grid(60, 1, 0, 0, 450, 30, 0, 30))
for number, first in ((4, 2731), (14, 2731), (15, 2731), (16, 2731), (24, 2791)):
    sheet(f"help{number}", f"set_{number:03}", HELP, first)

# Row 0 is the whole portrait, at the corner of its sheet, and the others are parts of its face.
for number in range(11):
    whole = (0, 0, portraits.whole_width(number), portraits.HEIGHT)
    sheet(f"portrait{number}", f"set1_{number:03}",
          Table(f"bup{number:02}_ptn", 53 if number == 3 else 54, 1024, [whole]), 2033 + 54 * number)

sheet("town_clouds", "set1_027", Table(
    "kumo00_ptn", 3, 512, [(4, 63, 302, 225), (9, 353, 163, 128), (311, 69, 173, 185)]), 1980)
sheet("world_clouds", "set1_024", Table(
    "kumo01_ptn", 3, 512, [(2, 1, 301, 276), (305, 2, 176, 249), (16, 277, 169, 201)]), 1980)
sheet("mist", "set1_026", Table("kumo02_ptn", 1, 512, [(0, 0, 512, 512)]), 1983)

# These are numbered by cell, not by pattern. A walker's cell stands 28 pixels above its box.
WALKER_CELLS = [cell + (0, 28) for cell in grid(192, 16, 1, 1, 60, 78, 62, 80)]
CELLS = Table("chr_ptn", 316, 1024, WALKER_CELLS + [(2, 1000, 36, 17)], anchored=True)
for name, file in (("walkers0", "set_002"), ("walkers1", "set1_021"), ("walkers2", "set1_046"),
                   ("field_objects", "set1_020")):
    sheet(name, file, CELLS, 0)

sheet("title_logo", "set_000", Table("title_new_ptn", 1, 545, [(0, 0, 545, 211)]), 1978)
sheet("start_caption", "set_009", Table("tap_start_ptn", 1, 186, [(0, 0, 186, 60)]), 1979)
