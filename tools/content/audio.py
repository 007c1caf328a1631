"""Renders content/audio/ to Ogg clips: tunes through abc2midi and fluidsynth, effects through sox."""

import argparse
import concurrent.futures
import dataclasses
import fractions
import hashlib
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

RATE = 44100
SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
MUSIC_PEAK = "-2"
EFFECT_PEAK = "-4"
TRIM_TAIL = "reverse silence 1 0.005 0.15% reverse".split()
EXPECTED_CLIPS = {
    f"{prefix}_{number:02}"
    for prefix, count in (("bgm", 14), ("jin", 3), ("se", 76))
    for number in range(1, count + 1)
}

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "music_box": 10, "vibraphone": 11, "marimba": 12,
    "tubular_bells": 14, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "choir": 52,
    "orchestra_hit": 55, "trumpet": 56, "horn": 60, "crystal": 98, "agogo": 113,
    "steel_drum": 114, "woodblock": 115, "taiko": 116,
}


class AudioError(Exception):
    """A fault in a source, or in a program that renders it."""


def run(*command):
    """Runs a program and returns all that it printed."""
    done = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    if done.returncode != 0:
        raise AudioError(f"{command[0]}: {(done.stderr or done.stdout).strip()}")
    return done.stdout + done.stderr


def sox(*arguments):
    run("sox", "-R", "-V1", *arguments)


def play_abc(text, wave):
    """Plays ABC notation into a wave file. A bar of the wrong length is an error."""
    source, midi = wave.with_suffix(".abc"), wave.with_suffix(".mid")
    source.write_text(text, encoding="utf-8")
    complaints = re.findall(r"(?m)^(?:Error|Warning).*", run("abc2midi", source, "-o", midi))
    if complaints:
        raise AudioError("; ".join(complaints))
    run("fluidsynth", "-niq", "-g", "0.4", "-r", RATE, "-F", wave, SOUNDFONT, midi)


def header_field(text, pattern):
    match = re.search(pattern, text, re.MULTILINE)
    if not match:
        raise AudioError(f"no line matches {pattern}")
    return fractions.Fraction(match[1])


@dataclasses.dataclass
class Tune:
    """An ABC file. One with a "% loop N bars" line is music; any other is played once."""

    name: str
    place: str
    text: str

    def loop_samples(self):
        bars = header_field(self.text, r"^% loop (\d+) bars")
        metre = header_field(self.text, r"^M: *(\d+/\d+)")
        tempo = header_field(self.text, r"^Q: *1/4=(\d+)")
        return round(bars * metre * 4 * 60 / tempo * RATE)

    def render(self, folder, clip):
        wave = folder / "tune.wav"
        play_abc(self.text, wave)
        if "% loop" not in self.text:
            sox(wave, clip, "norm", MUSIC_PEAK, *TRIM_TAIL)
            return

        # The last notes ring on over the first bar, so the seam cannot be heard.
        loop, body, tail = self.loop_samples(), folder / "body.wav", folder / "tail.wav"
        ringing = int(run("sox", "--info", "-s", wave)) - loop
        if not 0 <= ringing <= 8 * RATE:
            raise AudioError("the tune is not as long as its loop line says")
        sox(wave, body, "trim", "0", f"{loop}s")
        sox(wave, tail, "trim", f"{loop}s")
        sox("-m", body, tail, "-C", "2", clip, "norm", MUSIC_PEAK)


@dataclasses.dataclass
class Effect:
    """An entry of effects.txt; `text` holds one layer a line."""

    name: str
    place: str
    text: str = ""

    def render(self, folder, clip):
        peak, waves = EFFECT_PEAK, []
        for line in self.text.splitlines():
            kind, *words = line.split()
            wave = folder / f"layer{len(waves)}.wav"
            if kind == "level":
                peak = words[0]
                continue
            if kind == "sox":
                sox("-n", "-r", RATE, "-c", "1", wave, "synth", *words)
            elif kind == "abc":
                self.render_notes(words, wave)
            else:
                raise AudioError(f"unknown kind of layer {kind}")
            waves.append(wave)
        if not waves:
            raise AudioError("the clip has no layer")
        mix = ["-m"] if len(waves) > 1 else []
        sox(*mix, *waves, clip, "norm", peak, *TRIM_TAIL)

    @staticmethod
    def render_notes(words, wave):
        instrument, tempo, *notes = words
        if instrument not in INSTRUMENTS:
            raise AudioError(f"unknown instrument {instrument}")
        stereo = wave.with_name("notes.wav")
        program = f"%%MIDI program {INSTRUMENTS[instrument]}"
        play_abc(f"X:1\nM:4/4\nL:1/8\nQ:1/4={tempo}\nK:C\n{program}\n{' '.join(notes)}\n", stereo)
        sox(stereo, wave, "remix", "-", "norm", "-3")


def read_effects(path):
    effects = []
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.split("#")[0].rstrip()
        if not line:
            continue
        if not line[0].isspace():
            effects.append(Effect(line, f"{path}:{number}"))
        elif effects:
            effects[-1].text += line.strip() + "\n"
        else:
            raise AudioError(f"{path}:{number}: a layer before any clip")
    return effects


def read_sources(folder):
    """Tunes are named for their clip and their title: bgm_05_home.abc."""
    tunes = [
        Tune("_".join(path.stem.split("_")[:2]), str(path), path.read_text(encoding="utf-8"))
        for path in sorted(folder.glob("music/*.abc"))
    ]
    sources = tunes + read_effects(folder / "effects.txt")
    names = [source.name for source in sources]
    wrong = (EXPECTED_CLIPS ^ set(names)) | {name for name in names if names.count(name) > 1}
    if wrong:
        raise AudioError(f"{folder}: missing, unknown or repeated: {', '.join(sorted(wrong))}")
    return sources


def build_clip(source, cache, output):
    key = hashlib.sha256(pathlib.Path(__file__).read_bytes() + source.text.encode()).hexdigest()
    cached = cache / f"{key}.ogg"
    if not cached.exists():
        with tempfile.TemporaryDirectory(dir=cache) as folder:
            clip = pathlib.Path(folder) / "clip.ogg"
            try:
                source.render(pathlib.Path(folder), clip)
            except AudioError as error:
                raise AudioError(f"{source.place}: {error}") from None
            clip.replace(cached)
    shutil.copyfile(cached, output / f"{source.name}.ogg")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for name in ("content", "cache", "output"):
        parser.add_argument(f"--{name}", type=pathlib.Path, required=True)
    options = parser.parse_args()
    options.cache.mkdir(parents=True, exist_ok=True)
    try:
        with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
            jobs = [
                pool.submit(build_clip, source, options.cache, options.output)
                for source in read_sources(options.content)
            ]
        for job in jobs:
            job.result()
    except AudioError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
