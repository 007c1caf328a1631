"""The faces of the three members, cut from their portraits."""

from kit import *
from people import faces
from people.cast import PEOPLE

SIZE = 36


def face(person):
    drawing = person.behind + faces.eyes(0, False) + faces.mouth(0) + person.front + faces.brows(0)
    return (f'<defs>{person.gradients()}</defs><g stroke-linejoin="round" stroke-linecap="round" '
            f'transform="translate({SIZE / 2} {SIZE / 2}) scale(0.19)">{drawing}</g>')


for member in range(3):
    pattern(521 + member, None if member else "kFirstMemberIcon", SIZE, SIZE,
            clipped(6, box([AZURE.mid, AZURE.dark]), face(PEOPLE[member])), frame(BRASS, 6, 2))
