"""All that a description needs: `from kit import *`. See docs/pictures.md."""

from pictures_model import compose, image, pattern

from kit.palette import *
from kit.parts import *
from kit.pieces import *
