#!/usr/bin/env python3
"""Makes sprite sheets, their tables and whole pictures from content/art (see docs/pictures.md)."""

import argparse
import concurrent.futures
import hashlib
import html
import json
import os
import pathlib
import subprocess
import sys

sys.dont_write_bytecode = True

import pictures_layout as layout
import pictures_model as model
from content_files import ContentError, run_tool, write_if_changed

ROOT = pathlib.Path(__file__).resolve().parents[2]
PREVIEW_WIDTH = 1400


def rasterise(name, svg):
    result = subprocess.run(["rsvg-convert"], input=svg.encode("utf-8"), capture_output=True)
    if result.returncode != 0:
        raise ContentError(f"{name}: {result.stderr.decode().strip()}")
    return result.stdout


def rasterise_cached(name, svg, cache):
    cached = cache / f"{hashlib.sha256(svg.encode()).hexdigest()}.png"
    if not cached.exists():
        unfinished = cached.with_suffix(f".{os.getpid()}-{id(name)}")
        write_if_changed(unfinished, rasterise(name, svg))
        unfinished.replace(cached)
    return cached.read_bytes()


def write_code(art, options):
    layouts = layout.lay_out_all(art)
    write_if_changed(options.output / "pattern_tables.cpp", layout.tables_source(art, layouts))
    for topic in art.topics:
        write_if_changed(options.output / f"{topic}.h", layout.names_header(art, topic))


def render(art, options):
    layouts = layout.lay_out_all(art)
    # Cells with anchors are not drawn as patterns, so only an absent file shows that they lack.
    sources = {sheet.file: layout.sheet_svg(sheet, layouts[sheet.table])
               for sheet in art.sheets.values() if sheet.pictures or not sheet.table.anchored}
    for file, picture in art.images.items():
        sources[file] = layout.document(picture.width, picture.height, picture.svg())

    def render_one(file):
        write_if_changed(options.output / f"{file}.png",
                         rasterise_cached(file, sources[file], options.cache))

    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        list(pool.map(render_one, sources))
    for file, description in art.templates.items():
        write_if_changed(options.output / f"{file}.json", json.dumps(description))


def preview(art, options):
    pictures = [picture for sheet in art.sheets.values()
                for _, picture in sorted(sheet.pictures.items())] + list(art.images.values())
    chosen = [picture for picture in pictures
              if any(word in picture.place.path or word in picture.label.split()
                     for word in options.words)]
    if not chosen:
        raise ContentError("no picture matches")
    cells, x, y, shelf = [], 8, 8, 0
    for index, picture in enumerate(chosen):
        scale = min(options.zoom, (PREVIEW_WIDTH / 2 - 16) / picture.width)
        width = max(picture.width * scale, 5.5 * len(picture.label))
        if x + width > PREVIEW_WIDTH:
            x, y, shelf = 8, y + shelf + 24, 0
        cells.append(f'<g transform="translate({round(x)} {round(y)})">'
                     f'<text y="9" font-family="VL Gothic" font-size="11" fill="#cfcbe6">'
                     f'{html.escape(picture.label)}</text><g transform="translate(0 14) scale({scale})">'
                     f'{layout.place_picture(picture, f"p{index}", 0, 0)}</g></g>')
        x, shelf = x + width + 10, max(shelf, picture.height * scale)
    ground = '<rect width="100%" height="100%" fill="#34324a"/>'
    svg = layout.document(PREVIEW_WIDTH, round(y + shelf + 24), ground + "".join(cells))
    write_if_changed(options.output, rasterise("preview", svg))


def list_figures(art, options):
    for word in options.words:
        print(f"{word}:", *(name for name in art.icons if word in name))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--art", default=ROOT / "content/art")
    parser.add_argument("--icons", help="the Game Icons set; by default that of a build folder",
                        default=next(ROOT.glob("build/*/game-icons-*/package/icons.json"), None))
    commands = parser.add_subparsers(required=True)

    def command(name, action, purpose, writes=True):
        added = commands.add_parser(name, help=purpose)
        added.set_defaults(action=action)
        if writes:
            added.add_argument("output", type=pathlib.Path)
        return added

    command("code", write_code, "write the tables and names into a folder")
    command("render", render, "write every picture into a folder").add_argument(
        "--cache", type=pathlib.Path, required=True)
    contact_sheet = command("preview", preview, "draw chosen pictures side by side into a PNG")
    contact_sheet.add_argument("words", nargs="+", help="part of a description's path, a number or a name")
    contact_sheet.add_argument("--zoom", type=float, default=1)
    command("figures", list_figures, "list the figures whose names contain a word",
            writes=False).add_argument("words", nargs="+")

    options = parser.parse_args()
    options.action(model.load(options.art, options.icons), options)


if __name__ == "__main__":
    run_tool(main)
