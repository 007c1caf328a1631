"""Compiles dialogue, with its conditions, choices and commands, to a map's message area."""

import re

from scenes import MEMBERS, MOODS, TEXT_COLOURS
from scripts.source import parse_conditions

FIRST_BRANCH = 20000  # message numbers from here on are the targets of branches
FIRST_ANSWER = 99000
MAX_LINE_WIDTH = 28
MAX_PAGE_LINES = 3
MAX_CHOICES = 4
NO_NAME_PLATE = 999
EVENT_ITEM_GROUP, FIRST_EVENT_ITEM = 5, 400
FIRST_SCRIPT_SOUND = 13

FACINGS = {"right": 0, "up": 1, "left": 2, "down": 3}
COMPARISONS = {"==": "EQ", "!=": "NE", ">=": "GE", "<=": "LE"}

# Commands that stand for markup, with their arguments as numbers.
COMMANDS = {
    "var": "%H({},{})%", "add": "%A({},{})%", "flag": "%F({},{})%", "set-bit": "%P({})%",
    "clear-bit": "%S({})%", "gold": "%y({})%", "coins": "%K({})%", "wait": "%m(w{})%",
    "join": "%c(CON={})%", "open-labyrinth": "%c(MBIT={})%", "open-theme": "%c(DCARD={})%",
    "relic": "%c(HIHOU_SET={})%", "premium": "%c(KP_ADD={})%", "clear-save": "%c(CLRSAV={})%",
    "heal": "%c(YAD=1)%", "music": "%M0{:02}%",
    "fade-out": "%E(14,15,0,0,0)%", "fade-in": "%E(13,15,0,0,0)%", "flash": "%E(18,10,220,0,0)%",
}


def shift_jis(text, place):
    try:
        return text.encode("cp932")
    except UnicodeEncodeError as error:
        return place.fail(f"{error.object[error.start]} is not a character of Shift-JIS")


def condition_word(condition, place):
    subject, comparison = condition.subject, COMPARISONS[condition.operator]
    if (comparison == "NE" and subject != "var") or (
            subject == "bit" and (comparison, condition.value) != ("EQ", 1)):
        place.fail("a message cannot test this; test the opposite and use `else`")
    return {
        "var": f"H{comparison}={condition.index},{condition.value}",
        "flag": f"F{comparison}={condition.index},{condition.value}",
        "item": f"I{comparison}={EVENT_ITEM_GROUP},{condition.index - FIRST_EVENT_ITEM},{condition.value}",
        "gold": f"G{comparison}={condition.value}",
        "bit": f"HBIT={condition.index}",
    }[subject]


def text_lines(text, place):
    lines = text.split(" / ")
    for line in lines:
        plain = re.sub(r"\{[\w:]+\}|\[[-+^]|\]|%[^%]*%", "", line)
        if len(plain) > MAX_LINE_WIDTH or len(lines) > MAX_PAGE_LINES:
            place.fail(f"a page holds {MAX_PAGE_LINES} lines of {MAX_LINE_WIDTH} characters")

    def name(match):
        if match[1] not in MEMBERS:
            place.fail(f"unknown member {match[1]}")
        return f"%n{MEMBERS[match[1]]}{match[2] or 'A'}%"

    def colour(span):
        return f"%C{TEXT_COLOURS[span[1]]}%{span[2]}%C0%"

    return [re.sub(r"\[([-+^])([^]]*)\]", colour, re.sub(r"\{(\w+)(?::(\d))?\}", name, line))
            for line in lines]


class MessageArea:
    """The messages of one map, as the lines that the reader will meet."""

    def __init__(self, names, cast, slots, routines):
        self.names, self.cast, self.slots, self.routines = names, cast, slots, routines
        self.lines = []  # (text, place)
        self.next_number = FIRST_BRANCH

    def add(self, number, statement):
        self.begin(number, statement.place)
        self.block(statement.body)
        self.end(statement.place)

    def emit_to(self, file):
        for text, place in self.lines:
            file.emit(shift_jis(text, place) + b"\0", place)

    def new_number(self):
        self.next_number += 1
        return self.next_number

    def begin(self, number, place):
        self.lines.append((f"\\{number}", place))

    def page(self, lines, place, stop="\\K"):
        self.lines += [(line, place) for line in lines[:-1]] + [(lines[-1] + stop, place)]

    def jump(self, number, place):
        self.page([f"%R({number})%"], place)

    def end(self, place):
        text, last_place = self.lines[-1]
        if text.endswith("\\K") and not text.startswith(("%R(", "%j(")):
            self.lines[-1] = (text[:-2] + "\\E", last_place)
        else:
            # Straight after a header the code would end the message but leave the event open.
            self.lines += [("", place), ("\\E", place)]

    def block(self, statements):
        pending = list(statements)
        while pending:
            statement = pending.pop(0)
            followers = {"if": ("elif", "else"), "ask": ("choice",)}.get(statement.word, ())
            group = [statement]
            while pending and pending[0].word in followers:
                group.append(pending.pop(0))
            if statement.word == "if":
                self.branch(group)
            elif statement.word == "ask":
                self.ask(statement, group[1:])
            elif statement.body:
                statement.body[0].place.fail("nothing can be nested here")
            else:
                self.simple(statement)

    def arms(self, arms, numbers, after):
        for arm, number in zip(arms, numbers):
            self.begin(number, arm.place)
            self.block(arm.body)
            self.jump(after, arm.place)
        self.begin(after, arms[-1].place)

    def branch(self, arms):
        numbers, after = [self.new_number() for _ in arms], self.new_number()
        for arm, number in zip(arms, numbers):
            if arm.word == "else":
                self.jump(number, arm.place)
                continue
            conditions = parse_conditions(arm.rest, self.names, arm.place)
            words = "&".join(condition_word(condition, arm.place) for condition in conditions)
            self.page([f"%j({words}:{number})%"], arm.place)
        self.jump(after, arms[-1].place)
        self.arms(arms, numbers, after)

    def ask(self, question, choices):
        if not 1 <= len(choices) <= MAX_CHOICES:
            question.place.fail(f"a question has 1 to {MAX_CHOICES} choices")
        self.page(self.speech(question.rest, question.place), question.place)
        options = [f"%G0%\\P{text_lines(choice.rest, choice.place)[0]}\\P" for choice in choices]
        options[0] = "%c(SEL_MSG=1)%" + options[0]
        self.page(options, question.place, "\\U")
        # An answer is searched for from behind its choice, so the answers must come first.
        numbers = [self.new_number() for _ in choices]
        for index, (choice, number) in enumerate(zip(choices, numbers)):
            self.begin(FIRST_ANSWER + index, choice.place)
            self.jump(number, choice.place)
        self.arms(choices, numbers, self.new_number())

    def speech(self, text, place):
        speech = re.fullmatch(r"([\w-]+)(?: (\w+))?: (.*)", text)
        if not speech:
            place.fail("expected `SPEAKER [MOOD]: TEXT`")
        name, mood, words = speech.groups()
        if name != "narrator" and name not in self.cast:
            place.fail(f"unknown speaker {name}")
        speaker = self.cast.get(name)
        head = f"%N{speaker.plate if speaker else NO_NAME_PLATE:03}%"
        if mood and not (speaker and speaker.portrait and mood in MOODS):
            place.fail(f"{name} cannot look {mood}")
        if speaker and speaker.portrait:
            look = MOODS.index(mood or "neutral")
            head += f"%lx{speaker.portrait:02}{look:02}{look:02}%"
        lines = text_lines(words, place)
        return [head + lines[0], *lines[1:]]

    def simple(self, statement):
        place = statement.place
        if re.match(r"[\w-]+( \w+)?: ", statement.text):
            self.page(self.speech(statement.text, place), place)
        elif statement.word == "end":
            self.end(place)
        elif statement.word == "do":
            if statement.rest not in self.routines:
                place.fail(f"unknown routine {statement.rest}")
            self.block(self.routines[statement.rest].body)
        elif statement.word == "game" and 1 <= len(statement.arguments) <= 2:
            kind, parameter = self.numbers((statement.arguments + ["0"])[:2], place)
            self.page([f"\\G(G={kind},P={parameter})"], place)
        else:
            commands = [self.command(part.strip(), place) for part in statement.text.split(";")]
            if any(command.startswith("%t(") for command in commands):
                self.page([COMMANDS["fade-out"]], place)  # the common script uncovers the screen again
            self.page(["".join(commands)], place)

    def numbers(self, words, place):
        return [self.names.number(word, place) for word in words]

    def command(self, text, place):
        if text.startswith("%"):
            return text
        word, *arguments = text.split()
        count = len(arguments)
        if word in COMMANDS and COMMANDS[word].count("{") == count:
            return COMMANDS[word].format(*self.numbers(arguments, place))
        if word in ("sound", "jingle") and count == 1:
            number = self.names.number(arguments[0], place) - FIRST_SCRIPT_SOUND
            return f"%M{1 if word == 'sound' else 3}{number:02}%"
        if word in ("give", "take") and count == 1:
            item = self.names.number(arguments[0], place) - FIRST_EVENT_ITEM
            return f"%{'i' if word == 'give' else 'I'}({EVENT_ITEM_GROUP},{item},1)%"
        if word == "warp" and count == 4 and arguments[3] in FACINGS:
            map_number, x, y = self.numbers(arguments[:3], place)
            return f"%t(X{x},Y{y},{arguments[3][0].upper()},0x{map_number * 4:02X})%"
        if word == "move" and count == 2:
            who = self.slots[arguments[0]] if arguments[0] in self.slots else self.numbers(arguments[:1], place)[0]
            return f"%m{who}{arguments[1]}%"
        return place.fail(f"unknown command, or wrong arguments: {text}")
