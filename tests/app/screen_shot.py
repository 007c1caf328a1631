"""Writes the virtual display's screen, which Xvfb keeps as an XWD file, to a PNG file."""

import struct
import sys
import zlib


def read_screen(path, left, top, width, height):
    with open(path, "rb") as file:
        data = file.read()
    header = struct.unpack(">25I", data[:100])
    header_size, screen_width, screen_height, byte_order = header[0], header[4], header[5], header[7]
    width, height = min(width, screen_width - left), min(height, screen_height - top)
    bits_per_pixel, bytes_per_line = header[11], header[12]
    masks, colours = header[14:17], header[19]
    if bits_per_pixel != 32:
        raise SystemExit(f"{path}: expected 32 bits a pixel, found {bits_per_pixel}")
    start = header_size + colours * 12
    order = "<" if byte_order == 0 else ">"
    shifts = [(mask & -mask).bit_length() - 1 for mask in masks]
    rows = []
    for y in range(top, top + height):
        first = start + y * bytes_per_line + left * 4
        line = data[first : first + width * 4]
        pixels = struct.unpack(f"{order}{width}I", line)
        row = bytearray(b"\0")
        for pixel in pixels:
            row += bytes((pixel & mask) >> shift for mask, shift in zip(masks, shifts))
        rows.append(bytes(row))
    return width, height, b"".join(rows)


def write_png(path, width, height, raw):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n")
        file.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        file.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        file.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    if len(sys.argv) != 7:
        raise SystemExit("usage: screen_shot.py XVFB_SCREEN_FILE OUT.png LEFT TOP WIDTH HEIGHT")
    area = [int(number) for number in sys.argv[3:]]
    write_png(sys.argv[2], *read_screen(sys.argv[1], *area))
