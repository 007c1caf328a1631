"""What the field draws over its map."""

from kit import *

pattern(21, "kTapMarker", 52, 28,
        '<ellipse cx="26" cy="14" rx="23" ry="11" fill="#66d4ff40" stroke="#0b091480" stroke-width="5"/>'
        '<ellipse cx="26" cy="14" rx="23" ry="11" fill="none" stroke="#eaffff" stroke-width="2.5"/>'
        '<ellipse cx="26" cy="14" rx="7" ry="3.5" fill="#eaffff"/>')
