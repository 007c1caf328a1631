"""All that a description needs: `from kit import *`. See docs/pictures.md."""

from .drawings import drawing
from pictures_model import compose, image, pattern, template

from kit.drawings import drawing
from kit.palette import *
from kit.parts import *
from kit.pieces import *
