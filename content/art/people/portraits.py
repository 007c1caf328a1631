"""Cuts each portrait into its base picture and the face parts that are laid over it."""

from kit import pattern
from people import faces
from people.cast import PEOPLE

HEIGHT = 640
FIRST_PATTERN, SET_SIZE = 2033, 54
EYES_ABOVE_ORIGIN, EYES_HEIGHT, EYES_WIDTH, MOUTH_HEIGHT = 38, 62, 124, 42

# As `face_pos_tbl` has them: where the eyes and the mouth are drawn. The scale of each head
# follows from the distance between the two.
FACE_CORNERS = [
    (274, 120, 311, 192), (258, 169, 301, 237), (281, 177, 319, 250), (219, 190, 247, 273),
    (303, 153, 328, 203), (349, 167, 382, 230), (217, 107, 257, 171), (227, 118, 243, 177),
    (225, 191, 580, 100), (272, 169, 304, 229), (208, 162, 255, 232),
]
MOUTH_WITH_EYES = 8  # this set's mouth position lies off the face, so its eyes bring the mouth
SHIFTED_BLUSH = {3: (217, 178)}  # `tokusyu_face_pos_data`: the first blush lies elsewhere

# As `face_ptn_ofs_tbl` has them: the rows of moods 1 to 18, and of blushing moods 0 to 15.
EYE_ROWS = [*range(1, 16), 47, 48, 49]
MOUTH_ROWS = [*range(16, 31), 50, 51, 52]
BLUSH_ROWS = range(31, 47)


def _head(number):
    """The scale of a set's head, and where its middle lies across the portrait."""
    eye_x, eye_y, _, mouth_y = FACE_CORNERS[number]
    scale = 1.1 if number == MOUTH_WITH_EYES else min(1.15, (mouth_y - eye_y) / EYES_HEIGHT)
    return scale, round(eye_x + EYES_WIDTH / 2 * scale)


def whole_width(number):
    """The width of a set's whole portrait, its row 0."""
    return 680 if number == 0 else min(2 * _head(number)[1], 746)


def declare(number):
    person = PEOPLE[number]
    eye_x, eye_y, mouth_x, mouth_y = FACE_CORNERS[number]
    whole_face = number == MOUTH_WITH_EYES
    scale, centre = _head(number)
    eyes_height = round((EYES_HEIGHT + MOUTH_HEIGHT) * scale) if whole_face else mouth_y - eye_y
    origin = eye_y + round(EYES_ABOVE_ORIGIN * scale)
    if not whole_face:
        origin = mouth_y - round((EYES_HEIGHT - EYES_ABOVE_ORIGIN) * scale)

    def cut(row, x, y, width, height, mood=0, blush=False):
        drawing = (person.behind + faces.eyes(mood, blush) + faces.mouth(mood) + person.front
                   + faces.brows(mood))
        pattern(FIRST_PATTERN + SET_SIZE * number + row, None, width, height,
                f'<defs>{person.gradients()}</defs><g stroke-linejoin="round" stroke-linecap="round" '
                f'transform="translate({centre - x} {origin - y}) scale({scale:.3f})">{drawing}</g>',
                sheet=f"portrait{number}", stretch=True)

    eyes_size = 2 * (centre - eye_x), eyes_height
    cut(0, 0, 0, whole_width(number), HEIGHT)
    for mood, (eye_row, mouth_row) in enumerate(zip(EYE_ROWS, MOUTH_ROWS), 1):
        cut(eye_row, eye_x, eye_y, *eyes_size, mood)
        mouth_size = (2, 2) if whole_face else (2 * (centre - mouth_x), round(MOUTH_HEIGHT * scale))
        cut(mouth_row, mouth_x, mouth_y, *mouth_size, mood)
    for mood, row in enumerate(BLUSH_ROWS):
        x, y = SHIFTED_BLUSH.get(number, (eye_x, eye_y)) if mood == 0 else (eye_x, eye_y)
        cut(row, x, y, eyes_size[0] + eye_x - x, eyes_size[1] + eye_y - y, mood, blush=True)
