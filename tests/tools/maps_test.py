"""The map converter."""

import pathlib
import tempfile
import unittest

import convert_maps
from content_files import ContentError, Place
from maps.layers import ORNAMENT, WALL, Family, Layers
from maps.source import Library

YARD = """
room yard
  ####
  #.T.
  #...

map yard
  # stone-wall
  . grass
  T grass pine
  room yard 2,2
"""


def convert(text):
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder, "a.map")
        path.write_text(text, "utf-8")
        return Layers(next(Library([path], {}).maps()), Family())


class MapsTest(unittest.TestCase):
    def test_a_prop_blocks_with_its_foot_and_covers_with_its_top(self):
        layers = convert(YARD)
        kinds = layers.family.second.kinds()
        self.assertEqual({cell: kinds[tile] for cell, tile in layers.lower.items()}, {(4, 3): WALL})
        self.assertEqual({cell: kinds[tile] for cell, tile in layers.upper.items()}, {(4, 2): ORNAMENT})
        self.assertEqual(convert_maps.data_files(layers)["_st_mp"], bytes([1, 2, 0, 2, 0, 6, 0, 5, 0]))

    def test_props_on_the_cells_given_move_to_the_first_layer_and_keep_their_kind(self):
        layers = convert(YARD + "  fill grass 2,4 1,1\n  put pine 2,4\n")
        self.assertEqual(set(layers.lower), {(4, 3), (2, 4)})
        layers.fold_lower_layers({(4, 3)})
        self.assertEqual(set(layers.lower), {(2, 4)}, "a prop on another cell stays where it was")
        self.assertEqual(layers.family.second.kinds()[layers.edges[4, 3]], WALL)

    def test_an_arrival_must_be_walkable_and_in_a_stop_area(self):
        layers = convert(YARD + "  fill grass 9,9 1,1\n")
        convert_maps.check_arrivals(layers, [1], [(1, (3, 3), Place("t", 1)), (7, (0, 0), Place("t", 2))])
        for cell in ((2, 2), (4, 3), (0, 0), (9, 9)):
            with self.subTest(cell), self.assertRaises(ContentError):
                convert_maps.check_arrivals(layers, [1], [(1, cell, Place("t", 1))])

    def test_faults_are_refused_with_their_line(self):
        for line in ("room yard 3,3", "room shed 9,9", "put sofa 1,1", "x lava", "fill grass 300,1 1,1"):
            with self.subTest(line), self.assertRaisesRegex(ContentError, r"a\.map:(12|7)"):
                convert(f"{YARD}  {line}\n")


if __name__ == "__main__":
    unittest.main()
