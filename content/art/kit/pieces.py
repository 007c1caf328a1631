"""Finished pieces in the game's style, put together from the basic parts."""

from kit.palette import BRASS, DUSK, GOLD, INDIGO, INK, NIGHT, mix
from kit.parts import at, box, clipped, faded, figure, glow, inset, label, oval, polygon, turned


def frame(tone=BRASS, radius=8, width=3):
    """A metal frame between two dark lines, with nothing inside."""
    return [box(radius=radius, stroke=INK, width=width + 2),
            inset(1, box(radius=radius - 1, stroke=tone, width=width))]


def panel(tone=None, radius=8, rim=BRASS):
    """A framed dark ground, lit from within if it has a tone."""
    light = clipped(radius, glow(tone)) if tone else ""
    return [box([DUSK, NIGHT, INK], radius), light, frame(rim, radius)]


def button(tone=INDIGO, radius=10, rim=BRASS):
    """A glossy face in a metal rim, dark enough for white text."""
    face = [mix(tone.dark, tone.mid, 0.22), mix(tone.dark, INK, 0.3), mix(tone.dark, INK, 0.62)]
    return lambda w, h: [
        box(face, radius), at(4, 4, w - 8, h / 2 - 4, box(["#ffffff30", "#ffffff06"], radius - 4)),
        frame(rim, radius, 2)]


def medal(tone=INDIGO, rim=BRASS):
    """A round ground in a metal rim."""
    return lambda w, h: [oval(INK), inset(1, oval([tone.glow, NIGHT], rim, max(2, w / 26))),
                         inset(w / 10, glow(tone))]


def icon(name, tone=BRASS, rim=BRASS):
    """A figure on a medal."""
    return [medal(tone, rim), figure(name, tone, 0.66)]


def tile(name, tone=BRASS, rim=BRASS):
    """A figure on a framed square."""
    return lambda w, h: [box(NIGHT, w / 6), clipped(w / 6, inset(-w / 5, glow(tone))),
                         figure(name, tone, 0.76), frame(rim, w / 6, max(2, w / 30))]


def emblem(name, tone=BRASS):
    """A figure in its own glow, without a ground."""
    return [glow(tone), figure(name, tone, 0.84)]


def scene(name, tone=BRASS):
    """A figure in rays of its colour that fill the box, as on a card."""
    ray = polygon([(0.5, 0.5), (0.38, -1), (0.62, -1)], tone.mid)
    rays = [turned(angle, ray) for angle in range(15, 360, 30)]
    return lambda w, h: clipped(0, box([NIGHT, INK]), inset(-min(w, h) / 4, glow(tone)),
                                faded(0.07, rays), figure(name, tone, 0.84))


def caption(text, tone=INDIGO, size=None):
    """A button with its text."""
    return [button(tone), inset(6, label(text, size))]


def gem(tone=GOLD):
    """A lozenge, as an ornament."""
    return [polygon([(0.5, 0), (1, 0.5), (0.5, 1), (0, 0.5)], tone, INK, 1),
            polygon([(0.5, 0.12), (0.5, 0.5), (0.12, 0.5)], "#ffffff90")]


def arrow(degrees=0, tone=GOLD):
    """An arrowhead that points up, turned clockwise."""
    return turned(degrees, inset(2, polygon([(0.5, 0.06), (1, 0.9), (0.5, 0.7), (0, 0.9)], tone, INK, 2)))


def rule(tone=BRASS):
    """A line that fades out at both ends."""
    return box([tone.mid + "00", tone.mid, tone.light, tone.mid, tone.mid + "00"], across=True)
