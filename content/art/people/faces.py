"""The parts that all portraits share: the head, the eyes and the mouth in every mood.

Coordinates are a head's own: the origin lies between the eyes, the chin at y = 78.
"""

INK = "#241a33"
MOOD_COUNT = 19

# For each mood of docs/characters.md: left eye, right eye, brows, mouth.
MOODS = [
    ("open", "open", "level", "small"), ("soft", "soft", "raised", "smile"),
    ("happy", "happy", "raised", "laugh"), ("sharp", "sharp", "cross", "snarl"),
    ("droop", "droop", "worried", "frown"), ("wide", "wide", "high", "round"),
    ("open", "open", "worried", "wavy"), ("sharp", "sharp", "firm", "line"),
    ("half", "half", "firm", "smirk"), ("tight", "tight", "worried", "grit"),
    ("shut", "shut", "level", "small"), ("half", "half", "level", "line"),
    ("star", "star", "high", "laugh"), ("tears", "tears", "worried", "wail"),
    ("spiral", "spiral", "worried", "wavy"), ("aside", "aside", "quizzical", "purse"),
    ("open", "happy", "raised", "grin"), ("wide", "wide", "cross", "shout"),
    ("shut", "shut", "raised", "purse"),
]

# Heights of a brow's inner end, middle and outer end.
BROWS = {
    "level": (-27, -31, -28), "raised": (-29, -35, -29), "high": (-32, -37, -31),
    "cross": (-19, -27, -33), "firm": (-23, -28, -31), "worried": (-33, -30, -24),
    "quizzical": (-28, -35, -32),
}

# Where the upper lid crosses an open eye, at its inner and outer corner.
LIDS = {
    "open": (-15, -15), "soft": (-13, -12), "wide": (-19, -19), "star": (-18, -18),
    "aside": (-14, -14), "sharp": (-7, -17), "droop": (-15, -6), "half": (-4, -4),
}
CLOSED_EYES = {
    "happy": "M17 5Q33 -16 50 5", "shut": "M17 1Q33 14 51 0", "tears": "M17 -4Q33 -10 51 2",
    "tight": "M49 -11L20 1L49 10",
    "spiral": "M33 0a3 3 0 0 1 6 0a7 7 0 0 1 -14 0a10 10 0 0 1 20 0a14 14 0 0 1 -27 3",
}
CLOSED_MOUTHS = {
    "small": "M-7 45Q0 49 7 45", "smile": "M-13 42Q0 55 13 42", "frown": "M-10 50Q0 41 10 50",
    "line": "M-9 46H9", "smirk": "M-10 47Q4 52 14 40", "wavy": "M-13 48q4 -6 9 -1t8 0t9 -1",
}
OPEN_MOUTHS = {
    "laugh": "M-15 39Q0 42 15 39Q13 61 0 61T-15 39Z", "round": "M0 39a7 9 0 1 0 .1 0Z",
    "snarl": "M-13 54Q-10 39 0 39T13 54Q0 51 -13 54Z", "purse": "M2 43a4 4 0 1 0 .1 0Z",
    "wail": "M-15 58Q-17 38 0 39T15 58Q0 53 -15 58Z", "shout": "M-13 38H13Q19 63 0 63T-13 38Z",
    "grin": "M-14 41Q0 44 15 39Q10 54 0 54T-14 41Z", "grit": "M-14 42H14L15 53H-15Z",
}


def shape(outline, fill, width=2.6):
    return f'<path d="{outline}" fill="{fill}" stroke="{INK}" stroke-width="{width}"/>'


def tint(outline, fill, opacity=1):
    return f'<path d="{outline}" fill="{fill}" opacity="{opacity}"/>'


def line(outline, colour=INK, width=2.2):
    return f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}"/>'


def disc(x, y, radius, fill, width=2.4):
    return (f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}" stroke="{INK}" '
            f'stroke-width="{width}"/>')


def both(*parts):
    """Draws the parts, and their mirror image."""
    drawing = "".join(parts)
    return f'{drawing}<g transform="scale(-1 1)">{drawing}</g>'


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2=".25" y2="1">'
            f'<stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def head(jaw=44, neck=True):
    """Neck, ears and face. A larger `jaw` squares the chin."""
    throat = (shape("M-21 55V112Q0 132 21 112V55Z", "url(#skin)")
              + tint("M-20 60V86Q0 102 20 84V60Z", INK, 0.2))
    return (
        throat * neck
        + both(shape("M64 -6Q82 -14 79 8Q76 26 62 28Z", "url(#skin)"))
        + shape(f"M-68 -40Q-70 20 -58 {jaw}Q-30 74 0 79Q30 74 58 {jaw}Q70 20 68 -40"
                "Q60 -92 0 -92T-68 -40Z", "url(#skin)")
        + line("M1 24l-3 5", "#00000055"))


def open_eye(kind, side):
    inner, outer = LIDS[kind]
    lid = f"M15 {inner + 9}Q20 {inner - 2} 33 {(inner + outer) / 2 - 2}T53 {outer + 8}"
    white = f"{lid}Q52 17 34 17T15 {inner + 9}Z"
    x, y = (33 + 5 * side, -3) if kind == "aside" else (33, 1)
    size = 0.62 if kind == "wide" else 1
    if kind == "star":
        glint = tint(f"M{x} -11l3 9l8 3l-8 3l-3 9l-3 -9l-8 -3l8 -3Z", "#fff8c8")
    else:
        glint = (f'<circle cx="{x - 4 * side}" cy="{y - 5}" r="{4 * size}" fill="#fff"/>'
                 f'<circle cx="{x + 5 * side}" cy="{y + 8}" r="1.8" fill="#fff" opacity=".8"/>')
    return (
        f'<clipPath id="eye{side}"><path d="{white}"/></clipPath>{tint(white, "#fffdf8")}'
        f'<g clip-path="url(#eye{side})">'
        f'<ellipse cx="{x}" cy="{y}" rx="{12 * size}" ry="{16 * size}" fill="url(#iris)" '
        f'stroke="{INK}" stroke-width="1.4"/>'
        f'<ellipse cx="{x}" cy="{y}" rx="{5 * size}" ry="{8 * size}" fill="{INK}"/>'
        f'{line(lid, "#00000030", 12)}{glint}</g>'
        + line(f"{lid}l3 -3", INK, 4.2) + line("M27 18H42", "#00000060", 1.4))


def eye(kind, side):
    drawing = open_eye(kind, side) if kind in LIDS else line(CLOSED_EYES[kind], INK, 3.8)
    if kind == "tears":
        drawing += tint("M38 1Q58 2 56 14Q54 22 46 20T38 1Z", "#8fdcff", 0.9)
    return f'<g transform="scale({side} 1)">{drawing}</g>'


def eyes(mood, blush=False):
    left, right, _, _ = MOODS[mood]
    cheeks = both(tint("M28 17a14 5 0 1 0 28 0a14 5 0 1 0 -28 0", "#ff5c7a", 0.55),
                  line("M35 20l3 -6m4 6l3 -6m4 6l3 -6", "#d8385c", 1.2))
    return eye(left, -1) + eye(right, 1) + cheeks * blush


def brows(mood):
    inner, middle, outer = BROWS[MOODS[mood][2]]
    return both(line(f"M17 {inner}Q33 {middle - 1} 50 {outer}", INK + "cc", 3))


def mouth(mood):
    kind = MOODS[mood][3]
    if kind in CLOSED_MOUTHS:
        return line(CLOSED_MOUTHS[kind], INK, 2.6)
    outline = OPEN_MOUTHS[kind]
    inside = tint("M-20 30H20V43H-20Z", "#fff") + tint("M-10 66V56Q0 46 10 56V66Z", "#ff8fa0")
    if kind == "grit":
        inside = tint(outline, "#fff") + line("M-15 47H15", INK, 1.2)
    return (f'<clipPath id="mouth"><path d="{outline}"/></clipPath>{tint(outline, "#7a2038")}'
            f'<g clip-path="url(#mouth)">{inside}</g>{line(outline, INK, 2.2)}')
