"""Compiles the screenplays in content/labyrinth/ to the labyrinth's script tables.

docs/scenes.md describes the source language.
"""

import argparse
import dataclasses
import inspect
import json
import pathlib
import re
import sys

from scene_checks import Line, SceneError, check_script, opens_screen

EVENT_COUNT = 106
SCENE_COUNT = 55
FIRST_SCRIPT_SOUND = 13  # a script's sound n is sound number n + 13

# A mood's place in this list is its face and mouth number in every portrait set.
MOODS = (
    "neutral smile laugh angry sad surprised troubled serious smug pained calm flat sparkle cry "
    "dizzy think wink shout sleep"
).split()
PLACES = {"left": "L", "centre": "C", "right": "R"}
PLACE_X = {"L": 220, "C": 570, "R": 926}
MEMBERS = {"hero": 0, "doll": 1, "wolf": 2, "sheep": 3}
TARGETS = {"hero": 0, "doll": 1, "wolf": 2, "all": 3}
TEXT_COLOURS = {"-": 2, "+": 3, "^": 9}
# Speakers without a portrait whose name stands on the first line of their words; every other one
# has a speaker line of its own.
PLATES_ON_THE_TEXT_LINE = {999, 10, 54, 55, 56, 57}
FLASH_COLOURS = {
    "red": 0xFF0000, "wheat": 0xF5DEB3, "white": 0xFFFFFF, "black": 0x000000, "sky": 0x87CEFA,
    "blue": 0x0000CD, "purple": 0x9400D3, "violet": 0xEE82EE, "orchid": 0xBA55D3,
    "orange": 0xFFA500, "flame": 0xFF4500, "moss": 0x006400, "mint": 0x00FA9A,
    "dusk": 0x442244, "plum": 0x552255, "navy": 0x002288, "forest": 0x225522,
}

# Commands that stand for one tag, with their arguments in order.
PLAIN_COMMANDS = {
    "gold": "GSET({})", "coins": "SSET({})", "exp": "ADDE({})", "sp": "ADDP({})",
    "level": "ADDL({})", "card": "CSET({})", "relic": "LSET({})", "item": "ISET({},{})",
    "random-cards": "RCSET({})", "random-relics": "RLSET({})",
    "lose-cards": "DELC({})", "lose-relics": "DELH({})",
    "give-cards": "SELDCM({},{})", "give-relics": "SELDHM({},{})",
    "chest": "TAKA", "second-chest": "TAKAB", "two-chests": "2TAKA",
    "shop": "SHOP", "rest": "KYUU", "altar": "SAID", "blacksmith": "KAJI",
    "var": "HSET({},{})", "flag": "FSET({},{})", "jump": "JMP(LAB{})", "if": "IF({}:LAB{})",
    "end-run": "DEND", "show-floor": "MASD", "shake": "EFE(7,{})", "fade-in": "EFE(13,40)",
}
MEMBER_COMMANDS = {"damage": "DSET", "heal": "HEAL", "max-hp": "ADDH", "speed": "ADDS"}
RUNS_ON_INTO_NOTHING = "a line of tags runs on into no speech or beat"

# Commands that stand for other commands, a beat to a string.
IDIOMS = {
    "hurt": ["flash red 6 200; sound hit"],
    "thump": ["sound hit; flash wheat 6 200"],
    "splash": ["sound splash; flash sky 6 200"],
    "vanish": ["flash wheat 30 100; sound vanish"],
    "pass-time": ["fade-out", "fade-in"],
    "battle": ["%BTL(0)%", "flash red 8 200", "flash red 8 200"],
}


@dataclasses.dataclass
class Speaker:
    plate: int
    portrait: int = 0  # 0: none


def look_up(table, name, what):
    if name not in table:
        raise ValueError(f"unknown {what} {name}")
    return table[name]


def markup(text):
    """Turns {name}, {name:length} and [+coloured] spans into tags."""
    text = re.sub(
        r"\{(\w+)(?::(\d))?\}",
        lambda name: f"%n{look_up(MEMBERS, name[1], 'member')}{name[2] or 'A'}%", text)
    spans = re.sub(
        r"\[([-+^])([^]]*)\]", lambda span: f"%C{TEXT_COLOURS[span[1]]}%{span[2]}%C0%", text)
    # A span that ends its line needs no closing tag, for every line starts in the plain colour;
    # a closing tag written out in the source is kept.
    return spans.removesuffix("%C0%") if text.endswith("]") else spans


class Stage:
    """Who stands where. Each public method is a command, and returns its tags."""

    def __init__(self, cast, sounds, music):
        self._cast, self._sounds, self._music = cast, sounds, music
        self.places = {}  # name plate -> place letter
        self.faded = set()  # places whose portrait is out of sight

    def _place(self, name):
        plate = look_up(self._cast, name, "speaker").plate
        if plate not in self.places:
            raise ValueError(f"{name} has not entered")
        return self.places[plate]

    def _move(self, name, steps):
        return f"%MOVE_{self._place(name)}{steps}%"

    def _put(self, entry):
        name, _, side = entry.partition(":")
        place = look_up(PLACES, side, "place")
        self.places = {plate: at for plate, at in self.places.items() if at != place}
        self.places[look_up(self._cast, name, "speaker").plate] = place
        self.faded.discard(place)
        return name

    def face(self, name, mood="neutral"):
        place, portrait = self._place(name), self._cast[name].portrait
        if not portrait:
            raise ValueError(f"{name} has no portrait")
        if mood == "blush":
            return f"%BUPHT{place}{portrait:02}0000%"
        number = look_up({known: i for i, known in enumerate(MOODS)}, mood, "mood")
        return f"%BUPH{place}{portrait:02}{number:02}{number:02}%"

    def show(self, *entries):
        return "".join(self.face(self._put(entry)) for entry in entries)

    def enter(self, *entries):
        names = [self._put(entry) for entry in entries]
        return "".join(self.face(name) + self._move(name, "(AL0)+(AL100,AS5)") for name in names)

    def leave(self, name):
        self.faded.add(self._place(name))
        return self._move(name, "(AL0,AS15)")

    def sink(self, name):
        self.faded.add(self._place(name))
        return self._move(name, "(Y800,S2,AL0,AS10)")

    def rise(self, name):
        self.faded.discard(self._place(name))
        return self._move(name, "(Y640,S4,AL100,AS5)")

    def run(self, name, side):
        return self._move(name, look_up({"left": "(X-600,S6)", "right": "(MR1)+(X1600,S6)"}, side, "side"))

    def come_back(self, name):
        # The portrait slides back from wherever it ran to, and only then fades into sight.
        return self._move(name, f"(MR0)+(X{PLACE_X[self._place(name)]},S6)+(AL0)+(AL100,AS5)")

    def hop(self, name):
        return self._move(name, "(P21)")

    def tremble(self, name):
        return self._move(name, "(PR16)")

    def turn(self, name):
        return self._move(name, "(MR1)+(W25)+(MR0)")

    def wait(self, frames):
        # Any motion makes its portrait opaque, so the pause is given to one that already is,
        # standing where someone is if anyone is.
        seen = [place for place in PLACE_X if place not in self.faded]
        place = next((place for place in seen if place in self.places.values()), seen[0])
        return f"%MOVE_{place}(W{frames})%"

    def clear(self):
        return "%N999%%BUPALLCLR%"

    def sound(self, name):
        return f"%SND({look_up(self._sounds, name, 'sound') - FIRST_SCRIPT_SOUND})%"

    def music(self, name):
        return f"%BGM({look_up(self._music, name, 'music')})%"

    def flash(self, colour, frames, peak):
        return f"%EFE(17,{frames},{peak},0x{look_up(FLASH_COLOURS, colour, 'colour'):06X},0)%"

    def rumble(self, frames):
        return self.sound("rumble") + f"%EFE(7,{frames})%"

    def fade_out(self, frames="40"):
        return f"%EFE(14,{frames})%"

    def bit(self, number, state):
        return f"%HBSET({number},{look_up({'on': 1, 'off': 0}, state, 'state')})%"


class Script:
    """One event or scene, compiled statement by statement."""

    def __init__(self, cast, sounds, music):
        self.cast = cast
        self.stage = Stage(cast, sounds, music)
        self.opening = []
        self.block = self.opening
        self.choices = []  # (label line, hints, lines)
        self.keeps_question = True
        self.plate_apart = False
        self.centred = False
        self.speaker_line = False  # the next speech names its speaker on a speaker line
        self.at_question = None
        self.place = ""
        self.running_on = None  # tags waiting for the page of the next speech or beat

    def emit(self, text):
        self.block.append(Line(text, self.place))

    def add(self, statement, place):
        self.place = place
        word, _, rest = statement.partition(" ")
        speech = re.fullmatch(r"([\w-]+)(?: (\w+))?: (.*)", statement)
        # Tags that run on belong to the page of the very next statement, or to none.
        waiting = self.running_on
        self.dispatch(statement, word, rest, speech)
        if waiting and self.running_on is waiting:
            waiting.refuse(RUNS_ON_INTO_NOTHING)

    def dispatch(self, statement, word, rest, speech):
        if statement.startswith("+ "):
            self.run_on(statement[2:])
        elif speech:
            self.speak(*speech.groups())
        elif word == "choice":
            self.begin_choice(rest)
        elif word == "hint" and self.choices:
            self.choices[-1][1].append(rest)
        elif word == "label":
            self.emit(f"\\LAB{int(rest)}")
        elif word == "end":
            self.close(self.block)
        elif statement in ("\\K", "\\E"):
            self.end_page_apart(statement)
        elif word == "centre":
            self.centred = True
        elif word == "speaker-line":
            self.speaker_line = True
        elif word == "clear-question":
            self.keeps_question = False
        elif word == "plate-apart":
            self.plate_apart = True
        elif word == "move-on":
            self.move_on()
        elif statement in IDIOMS:
            for beat in IDIOMS[statement]:
                self.beat(beat)
        elif word == "battle" and rest.isdigit():
            # The number is only a label: a story square has set up its own battle already.
            self.beat(f"%BTL({int(rest)})%")
            for beat in IDIOMS[word][1:]:
                self.beat(beat)
        else:
            self.beat(statement)

    def end_page_apart(self, code):
        """Ends the page, or the script, with a line that holds only its code."""
        last = self.block[-1] if self.block else None
        if last and last.text.endswith("\\K") and not opens_screen(last.text):
            last.text = last.text[:-2]
        self.emit(code)

    def speak(self, name, mood, text):
        speaker = Speaker(999) if name == "narrator" else look_up(self.cast, name, "speaker")
        if self.speaker_line and (speaker.portrait or speaker.plate == 999):
            raise ValueError(f"{name} has no speaker line")
        named_on_words = speaker.plate in PLATES_ON_THE_TEXT_LINE and not self.speaker_line
        if speaker.plate in self.stage.places and speaker.portrait:
            look = self.stage.face(name, mood or "neutral")
        elif mood:
            raise ValueError(f"{name} shows no face here")
        elif speaker.portrait or named_on_words:
            look = "%BUPALLGRY%"
        else:
            look = "%BUPALLGRYS%"
        running_on = self.running_on.text if self.running_on else ""
        self.emit(f"%N{speaker.plate:03}%" + "%CENTER%" * self.centred + look + running_on)
        self.centred = False
        self.speaker_line = False
        self.running_on = None
        # A held part stays in the window while the rest of the page is added under it.
        for number, part in enumerate(text.split(" // ")):
            if number:
                self.block[-1].text += "\\N"
            for line in part.split(" / "):
                self.emit(markup(line))
        self.block[-1].text += "\\K"

    def run_on(self, commands):
        """Keeps tags for the page of the next speech or beat, so that they share it."""
        if self.running_on:
            self.running_on.refuse(RUNS_ON_INTO_NOTHING)
        tags = "".join(self.tags_of(command.strip()) for command in commands.split(";"))
        if opens_screen(tags):
            raise ValueError("a command that opens a screen cannot run on into a page")
        self.running_on = Line(tags, self.place)

    def beat(self, commands):
        tags = [self.tags_of(command.strip()) for command in commands.split(";")]
        if any(opens_screen(tag) for tag in tags[:-1]):
            raise ValueError("a command that opens a screen must end its line")
        # Waiting tags keep a line of their own, which has no code and so runs on into this beat.
        if self.running_on:
            self.block.append(self.running_on)
            self.running_on = None
        self.emit("".join(tags) + "\\K")

    def tags_of(self, command):
        if command.startswith("%"):
            return command
        word, *arguments = command.split()
        if word in IDIOMS and len(IDIOMS[word]) == 1:
            return "".join(self.tags_of(part.strip()) for part in IDIOMS[word][0].split(";"))
        if word in MEMBER_COMMANDS and len(arguments) == 2:
            target = look_up(TARGETS, arguments[0], "member")
            return f"%{MEMBER_COMMANDS[word]}({target},{arguments[1]})%"
        if word in PLAIN_COMMANDS and PLAIN_COMMANDS[word].count("{}") == len(arguments):
            return f"%{PLAIN_COMMANDS[word].format(*arguments)}%"
        method = getattr(self.stage, word.replace("-", "_"), None)
        try:
            inspect.signature(method).bind(*arguments)
        except TypeError:
            raise ValueError(f"unknown command, or wrong arguments: {command}") from None
        return method(*arguments)

    def move_on(self):
        """Everyone walks off, and the screen fades to another place."""
        present = {speaker.plate: name for name, speaker in self.cast.items()}
        names = [present[plate] for plate in self.stage.places]
        self.beat(";".join(f"run {name} right" for name in names))
        self.beat("fade-out")
        self.beat(";".join([f"come-back {name}" for name in names] + ["fade-in"]))

    def begin_choice(self, label):
        # Every answer starts from the stage as it stood at the question.
        self.at_question = self.at_question or (dict(self.stage.places), set(self.stage.faded))
        self.stage.places, self.stage.faded = dict(self.at_question[0]), set(self.at_question[1])
        self.block = []
        self.choices.append((Line(f"\\P{label}", self.place), [], self.block))

    def close(self, block):
        """Ends the script with the block's last page, unless that page leads elsewhere."""
        last = block[-1].text if block else ""
        if last.endswith("\\E") or "%JMP(" in last:
            return
        if last.endswith("\\K") and not opens_screen(last) and "%IF(" not in last:
            block[-1].text = last[:-2] + "\\E"
        else:
            block.append(Line("\\E", self.place))

    def finish(self):
        """Returns the script's lines and its hint lines."""
        if self.running_on:
            self.running_on.refuse(RUNS_ON_INTO_NOTHING)
        lines = self.opening
        if not self.choices:
            if len(lines) == 1 and opens_screen(lines[0].text):
                lines[0].text = lines[0].text[:-2] + "\\E"
            self.close(lines)
            return lines, [""]

        if not lines:
            self.choices[0][0].refuse("a question needs a page before it")
        if self.keeps_question:
            lines[-1].text = lines[-1].text[:-2] + "\\N"
        labels = [label for label, _, _ in self.choices]
        labels[-1].text += "\\K"
        if self.plate_apart:
            labels.insert(0, Line("%N999%%BUPALLGRY%", labels[0].place))
        else:
            labels[0].text = "%N999%%BUPALLGRY%" + labels[0].text
        lines += labels
        all_hints = []
        for number, (label, hints, block) in enumerate(self.choices):
            if len(hints) > 2:
                label.refuse("a choice has at most two hint lines")
            all_hints += (hints + ["", ""])[:2]
            self.close(block)
            lines += [Line(f"\\ANS{number:03}", label.place), *block]
        return lines, all_hints


def statements(text, name):
    for number, line in enumerate(text.splitlines(), 1):
        if line.strip() and not line.lstrip().startswith("#"):
            yield line.strip(), f"{name}:{number}"


def read_cast(path):
    cast = {}
    for statement, place in statements(path.read_text(encoding="utf-8"), path):
        row = re.fullmatch(r"([\w-]+) +(\d+)(?: +(\d+))?", statement)
        if not row or row[1] in cast:
            raise SceneError(f"{place}: expected a new name, a plate and perhaps a portrait set")
        cast[row[1]] = Speaker(int(row[2]), int(row[3] or 0))
    return cast


def read_sound_names(header, namespace):
    """Reads `kDeathCry = 41` as {"death-cry": 41}."""
    body = header.split(f"namespace cathedrion::{namespace} {{")[1].split("}")[0]
    return {
        re.sub(r"(?<!^)([A-Z])", r"-\1", name).lower(): int(number)
        for name, number in re.findall(r"k(\w+) = (\d+);", body)
    }


def compile_sources(sources, cast, sounds, music):
    """Compiles {file name: text} to {("event" or "scene", number): (lines, hints)}."""
    scripts = {}
    for name, text in sources.items():
        script = None
        for statement, place in statements(text, name):
            heading = re.fullmatch(r"(event|scene) (\d+)", statement)
            try:
                if heading:
                    key = heading[1], int(heading[2])
                    if key in scripts or key[1] >= (EVENT_COUNT if key[0] == "event" else SCENE_COUNT):
                        raise ValueError(f"{statement} is repeated or past the table")
                    script = scripts[key] = Script(cast, sounds, music)
                elif script:
                    script.add(statement, place)
                else:
                    raise ValueError("expected `event NUMBER` or `scene NUMBER`")
            except ValueError as error:
                raise SceneError(f"{place}: {error}") from None

    compiled = {}
    for key, script in scripts.items():
        lines, hints = script.finish()
        check_script(lines)
        for label, own_hints, _ in script.choices:
            if key[0] == "event" and not own_hints:
                label.refuse("the choice has no hint")
        compiled[key] = [line.text for line in lines], hints
    return compiled


def table_source(compiled):
    arrays = []

    def array(name, lines):
        if not lines:
            return "ScriptLines{}"
        texts = "".join(f"    u{json.dumps(line, ensure_ascii=False)},\n" for line in lines)
        arrays.append(f"constexpr std::u16string_view {name}[] = {{\n{texts}}};\n")
        return name

    events, scenes = [], []
    for number in range(EVENT_COUNT):
        if ("event", number) not in compiled:
            raise SceneError(f"event {number} is missing")
        lines, hints = compiled["event", number]
        events += [array(f"kEvent{number}", lines), array(f"kHints{number}", hints)]
    for number in range(SCENE_COUNT):
        scenes.append(array(f"kScene{number}", compiled.get(("scene", number), [[]])[0]))
    return (
        '// Generated from content/labyrinth/.\n#include "data/labyrinth_scripts.h"\n\n'
        f"namespace cathedrion {{\nnamespace {{\n{''.join(arrays)}}}  // namespace\n\n"
        f"const std::array<ScriptLines, {len(events)}> DEVE::eventSclipt{{{', '.join(events)}}};\n"
        f"const std::array<ScriptLines, {len(scenes)}> DEVE2::scenarioSclipt{{{', '.join(scenes)}}};\n"
        "}  // namespace cathedrion\n"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("cast", "sounds", "output"):
        parser.add_argument(f"--{name}", type=pathlib.Path, required=True)
    parser.add_argument("sources", type=pathlib.Path, nargs="+")
    options = parser.parse_args()
    header = options.sounds.read_text(encoding="utf-8")
    try:
        compiled = compile_sources(
            {path: path.read_text(encoding="utf-8") for path in options.sources},
            read_cast(options.cast),
            read_sound_names(header, "sound"), read_sound_names(header, "music"))
        options.output.write_text(table_source(compiled), encoding="utf-8")
    except SceneError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
