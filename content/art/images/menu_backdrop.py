"""The wall behind every menu: a dim nave, in two halves that meet in the middle of the screen."""

from kit import *

WIDTH, HEIGHT = 768, 740


def lancet(x, width, top, bottom):
    """A pointed window, with its mullion and the light that it lets fall."""
    middle, spring = x + width / 2, top + width * 0.85
    outline = (f"M{x} {bottom}V{spring}Q{x} {top + width * 0.3} {middle} {top}"
               f"Q{x + width} {top + width * 0.3} {x + width} {spring}V{bottom}Z")
    return (f'<path d="M{x} {bottom}h{width}l46 {HEIGHT - bottom}h{-width - 92}Z" fill="url(#beam)"/>'
            f'<path d="{outline}" fill="url(#glass)" stroke="{BRASS.mid}" stroke-opacity=".3" stroke-width="3"/>'
            f'<path d="M{middle} {top}V{bottom}M{x} {spring}h{width}M{x} {(spring + bottom) / 2}h{width}" '
            f'stroke="{INK}" stroke-opacity=".55" stroke-width="4"/>')


def half():
    """The right half. The rose window's centre lies on its left edge."""
    petals = "".join(
        f'<ellipse cx="96" rx="50" ry="20" transform="rotate({degrees})"/>' for degrees in range(0, 360, 30))
    return [
        box([DUSK, NIGHT, INK]),
        '<defs><linearGradient id="glass" x2="0" y2="1"><stop stop-color="#6a58c8" stop-opacity=".34"/>'
        '<stop offset="1" stop-color="#2c5ca8" stop-opacity=".14"/></linearGradient>'
        '<linearGradient id="beam" x2="0" y2="1"><stop stop-color="#8c7ce0" stop-opacity=".1"/>'
        '<stop offset="1" stop-color="#8c7ce0" stop-opacity="0"/></linearGradient></defs>',
        f'<g transform="translate(0 300)" fill="url(#glass)" stroke="{BRASS.mid}" stroke-opacity=".26" '
        f'stroke-width="3"><circle r="160"/>{petals}<circle r="38"/></g>',
        *(lancet(x, 104, 150, 540) for x in (232, 424, 616)),
        *(f'<path d="M{x} 0h28V{HEIGHT}h-28Z" fill="{INK}" opacity=".4"/>' for x in (174, 366, 558, 750)),
    ]


image("set_012", WIDTH, HEIGHT, mirrored(half()))
image("set_008", WIDTH, HEIGHT, half())
