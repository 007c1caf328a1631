"""Packs the music and the listed resources into the data bundles, each with its MD5 digest."""

import argparse
import hashlib
import io
import pathlib
import zipfile

from content_files import read_sections, write_if_changed

MUSIC_BUNDLES = [
    [f"bgm_{number:02}" for number in range(1, 6)],
    [f"bgm_{number:02}" for number in range(6, 15)],
]
ALREADY_COMPRESSED = {".ogg", ".png"}


def read_listing(path):
    """The names in each bundle, the music's first."""
    (section,) = read_sections(path)
    return MUSIC_BUNDLES + [[str(name) for name in row.values] for row in section.rows({})]


def pack(files):
    """A ZIP archive that depends on nothing but the names and contents of the files."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as archive:
        for file in files:
            stored = file.suffix in ALREADY_COMPRESSED
            archive.writestr(zipfile.ZipInfo(file.name), file.read_bytes(),
                             zipfile.ZIP_STORED if stored else zipfile.ZIP_DEFLATED)
    return buffer.getvalue()


def write_bundles(listing, resources, output):
    for number, names in enumerate(listing):
        data = pack(file for name in names for file in sorted(resources.glob(f"{name}.*")))
        write_if_changed(output / f"data{number:02}.bin", data)
        write_if_changed(output / f"data{number:02}_hs.bin", hashlib.md5(data).digest())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--listing", type=pathlib.Path, required=True)
    parser.add_argument("--resources", type=pathlib.Path, required=True)
    parser.add_argument("--output", type=pathlib.Path, required=True)
    arguments = parser.parse_args()

    write_bundles(read_listing(arguments.listing), arguments.resources, arguments.output)


if __name__ == "__main__":
    main()
