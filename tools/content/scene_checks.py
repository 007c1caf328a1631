"""Checks compiled labyrinth scripts against what the event interpreter can hold and show."""

import dataclasses
import re

MAX_LINE_WIDTH = 28  # characters; names are not counted, the window has room for them
MAX_PAGE_LINES = 3
MAX_PAGE_RUNS = 9
MAX_PAGE_MOTIONS = 20
MAX_PAGE_GAINS = 4
MAX_CHOICES = 3
MAX_LINE_ITEMS = 201

# Words that open another screen. They end their page, and the rest of the line is not read.
SCREEN_WORDS = (
    r"BTL\(\d+\)|TAKAB?|2TAKA|SHOP|KYUU|SAID|KAJI|SELD[CH]\(\d\)|SELD[CH]M\(\d,[^,()]+\)"
)
KNOWN_TAG = re.compile("|".join([
    SCREEN_WORDS,
    r"N\d{3}|C\d|n\d[A\d]|BUPALL(GRYS?|CLR)|BUPHT?[LCR](0\d|1[01])(0\d|1[0-8]){2}",
    r"MOVE_[LCR0]\([-\w,*]+\)(\+\([-\w,*]+\))*",
    r"CENTER|MASD|DEND|V06",
    r"(R?[LC]SET|DEL[CHR]|ADD[LEP]|BGM|SND|JING|VIBSET)\(\d+\)|[GS]SET\(-?\d+\)",
    r"(ISET|IDEL|HBSET)\(\d+,\d+\)|[HF](SET|ADD)\(\d+,-?\d+\)",
    r"(DSET|HEAL)\([0-3],\d+\)|ADD[HS]\([0-3],-?\d+\)",
    r"EFE\(17,\d+,\d+,0x[0-9A-F]{6,7},\d+\)|EFE\((?!17,)\d+,\d+\)",
    r"JMP\(LAB\d+\)|IF\([A-Z]+=\d+(,\d+){0,2}:LAB\d+\)",
]))
TAG = re.compile(r"%([^%]*)%")


class SceneError(Exception):
    """A fault in a scene; the message begins with its file and line."""


@dataclasses.dataclass
class Line:
    """One line of a compiled script, and where it was written."""

    text: str
    place: str

    def refuse(self, reason):
        raise SceneError(f"{self.place}: {reason}")


def opens_screen(text):
    return re.search(f"%({SCREEN_WORDS})%", text) is not None


def words_of(line):
    """The text of a line, cut where its colour changes."""
    text = re.sub(r"\\[KNE]$", "", line.text.split("\\P")[0])
    if text.startswith("\\"):
        return []
    runs = [TAG.sub(lambda tag: "\0" * tag[1].startswith("n"), run) for run in re.split(r"%C\d%", text)]
    return [run for run in runs if run]


def check_line(line):
    script = line.text.split("\\P")[0]
    for tag in TAG.findall(script):
        if not KNOWN_TAG.fullmatch(tag):
            line.refuse(f"unknown or malformed tag %{tag}%")
    words = "".join(words_of(line)).replace("\0", "")
    if "%" in words:
        line.refuse("a tag is not closed")
    if len(words) > MAX_LINE_WIDTH:
        line.refuse(f"{len(words)} characters do not fit a line of {MAX_LINE_WIDTH}: {words}")
    if len(words) + len(TAG.findall(script)) > MAX_LINE_ITEMS:
        line.refuse("the line is too long for the interpreter")


def check_page(page):
    text = "".join(line.text for line in page)
    motions = re.findall(r"%MOVE_[^%]*%", text)
    counts = (
        ("lines of text", sum(bool(words_of(line)) for line in page), MAX_PAGE_LINES),
        ("runs of colour", sum(len(words_of(line)) for line in page), MAX_PAGE_RUNS),
        ("motion steps", sum(motion.count("(") for motion in motions), MAX_PAGE_MOTIONS),
        ("gains", len(re.findall(r"%[CL]SET", text)), MAX_PAGE_GAINS),
        ("choices", text.count("\\P"), MAX_CHOICES),
    )
    for what, count, limit in counts:
        if count > limit:
            page[-1].refuse(f"the page has {count} {what}; at most {limit} fit")


def check_labels(lines):
    labels = [line.text[1:] for line in lines if line.text.startswith("\\LAB")]
    for line in lines:
        for label in re.findall(r"LAB\d+", line.text):
            if labels.count(label) != 1:
                line.refuse(f"label {label[3:]} is defined {labels.count(label)} times")


def check_script(lines):
    page = []
    for line in lines:
        check_line(line)
        page.append(line)
        if line.text.endswith(("\\K", "\\E")) or line.text.startswith(("\\LAB", "\\ANS")):
            check_page(page)
            page = []
    check_labels(lines)
