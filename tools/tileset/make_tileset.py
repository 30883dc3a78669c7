#!/usr/bin/env python3
"""Builds assets/tileset.png from the pixel-art sources in tools/tileset/tiles/.

Run it after adding or changing a tile (from anywhere):

    python3 tools/tileset/make_tileset.py [--output FILE]
    python3 tools/tileset/make_tileset.py --check    (exit 1 when the image is stale)

Source format: one file per tile, tools/tileset/tiles/NAME.tile, plain text:

    at COLUMN ROW          the tile's place in the tileset (0 <= COLUMN < 16, 0 <= ROW < 8)
    = C RRGGBB             palette lines: the character C stands for this colour,
    = C RRGGBBAA           optionally with alpha (ff opaque)
    ................       then exactly 16 lines of 16 characters of pixel art;
    ...                    "." is transparent, every other character must be in the palette

Each pixel is drawn as 2x2 pixels, so a tile is 32x32 and the image 512x256 (16 x 8 tiles).
Empty lines and lines starting with "#" are ignored before the art, not inside it. Rows 0-1 hold terrain,
panel, marker and health-bar tiles, rows 2-3 actors, rows 4-5 items, rows 6-7 are spare.
Markers and health bars are drawn over an actor's tile, so they leave most pixels transparent.
Item and creature tiles (files named item_* and actor_*) must not look alike: any two differ
in shape, the share of their drawn pixels that only one of them covers being at least
LOOKALIKE_SHAPE, or in colour, their mean colours (outlines left out) lying at least
LOOKALIKE_COLOUR apart in RGB; a pair that differs in neither stops the build and the check.
Only the Python standard library is used; any error names the file and line and exits 1.
"""

import argparse
import itertools
import math
import pathlib
import struct
import sys
import zlib

COLUMNS, ROWS = 16, 8
ART_SIZE, SCALE = 16, 2
TILE_PIXELS = ART_SIZE * SCALE
HERE = pathlib.Path(__file__).resolve().parent
DEFAULT_OUTPUT = HERE.parent.parent / "assets" / "tileset.png"


LOOKALIKE_SHAPE, LOOKALIKE_COLOUR = 0.45, 60
DISTINCT_PREFIXES = ("item_", "actor_")
OUTLINE_BRIGHTNESS = 90  # pixels darker than this (R + G + B) are outlines, not colour


class TileError(Exception):
    pass


def parse_colour(text, where):
    if len(text) not in (6, 8):
        raise TileError(f"{where}: colour {text!r} is not RRGGBB or RRGGBBAA")
    try:
        channels = [int(text[i:i + 2], 16) for i in range(0, len(text), 2)]
    except ValueError:
        raise TileError(f"{where}: colour {text!r} is not hexadecimal") from None
    return tuple(channels + [255] * (4 - len(channels)))


def read_tile(path):
    """Returns ((column, row), 16 rows of 16 RGBA tuples) for one .tile file."""
    place, palette, art = None, {".": (0, 0, 0, 0)}, []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        where = f"{path}:{number}"
        if len(art) == ART_SIZE:
            if line.strip():
                raise TileError(f"{where}: text after the {ART_SIZE} art lines")
            continue
        # Before the art, blank lines and comments are skipped; inside it "#" may be a colour.
        if not art and (not line.strip() or line.startswith("#")):
            continue
        if place is None:
            words = line.split()
            if len(words) != 3 or words[0] != "at" or not all(w.isdigit() for w in words[1:]):
                raise TileError(f"{where}: expected 'at COLUMN ROW', found {line!r}")
            place = (int(words[1]), int(words[2]))
            if not (place[0] < COLUMNS and place[1] < ROWS):
                raise TileError(f"{where}: {place} lies outside the {COLUMNS}x{ROWS} tileset")
        elif line.startswith("=") and not art:
            words = line.split()
            if len(words) != 3 or len(words[1]) != 1 or words[1] == ".":
                raise TileError(f"{where}: expected '= C RRGGBB', found {line!r}")
            palette[words[1]] = parse_colour(words[2], where)
        else:
            if len(line) != ART_SIZE:
                raise TileError(f"{where}: art lines hold {ART_SIZE} characters, "
                                f"found {len(line)}")
            unknown = sorted(set(line) - set(palette))
            if unknown:
                raise TileError(f"{where}: characters {''.join(unknown)!r} are not in the palette")
            art.append([palette[c] for c in line])
    if place is None:
        raise TileError(f"{path}: no 'at COLUMN ROW' line")
    if len(art) != ART_SIZE:
        raise TileError(f"{path}: {len(art)} art lines, expected {ART_SIZE}")
    return place, art


def shape_and_colour(art):
    """The drawn pixels of a tile and the mean colour of those that are not outline."""
    shape = {(x, y) for y, row in enumerate(art) for x, pixel in enumerate(row) if pixel[3] > 0}
    coloured = [p for row in art for p in row if p[3] > 0 and sum(p[:3]) > OUTLINE_BRIGHTNESS]
    if not coloured:
        return shape, (0.0, 0.0, 0.0)
    return shape, tuple(sum(p[i] for p in coloured) / len(coloured) for i in range(3))


def look_alikes(named_arts):
    """'a and b' for every pair of (name, art) that differs too little in shape and colour."""
    looks = [(name, shape_and_colour(art)) for name, art in named_arts]
    pairs = []
    for (a, (shape_a, colour_a)), (b, (shape_b, colour_b)) in itertools.combinations(looks, 2):
        covered = shape_a | shape_b
        shape = len(shape_a ^ shape_b) / len(covered) if covered else 0.0
        if shape < LOOKALIKE_SHAPE and math.dist(colour_a, colour_b) < LOOKALIKE_COLOUR:
            pairs.append(f"{a} and {b}")
    return pairs


def build_image(tile_files):
    width, height = COLUMNS * TILE_PIXELS, ROWS * TILE_PIXELS
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    owners, distinct = {}, []
    for path in tile_files:
        place, art = read_tile(path)
        if path.name.startswith(DISTINCT_PREFIXES):
            distinct.append((path.stem, art))
        if place in owners:
            raise TileError(f"{path}: place {place} is already taken by {owners[place]}")
        owners[place] = path.name
        left, top = place[0] * TILE_PIXELS, place[1] * TILE_PIXELS
        for y in range(TILE_PIXELS):
            row = art[y // SCALE]
            for x in range(TILE_PIXELS):
                pixels[top + y][left + x] = row[x // SCALE]
    pairs = look_alikes(distinct)
    if pairs:
        raise TileError("tiles that look alike: " + ", ".join(pairs))
    return width, height, pixels


def raw_rows(pixels):
    """The PNG scanlines: each row with filter type 0 and its RGBA bytes."""
    return b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in pixels)


def png_header(width, height):
    return struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA


def png_bytes(width, height, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", png_header(width, height)) +
            chunk(b"IDAT", zlib.compress(raw_rows(pixels), 9)) + chunk(b"IEND", b""))


def png_content(data):
    """(header, scanlines) of a PNG written by png_bytes; compressed bytes may differ between
    zlib versions, the content does not."""
    chunks, at = {}, 8
    while at + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + length]
        at += 12 + length
    return chunks.get(b"IHDR"), zlib.decompress(chunks.get(b"IDAT", b""))


def main():
    parser = argparse.ArgumentParser(description="Build the tileset image from tiles/*.tile.")
    parser.add_argument("--output", type=pathlib.Path, default=DEFAULT_OUTPUT)
    parser.add_argument("--check", action="store_true",
                        help="only compare the existing image with the sources")
    arguments = parser.parse_args()
    tile_files = sorted((HERE / "tiles").glob("*.tile"))
    try:
        width, height, pixels = build_image(tile_files)
        if arguments.check:
            current = png_content(arguments.output.read_bytes())
            if current != (png_header(width, height), raw_rows(pixels)):
                print(f"make_tileset: {arguments.output} is stale; run "
                      "python3 tools/tileset/make_tileset.py", file=sys.stderr)
                return 1
            print(f"make_tileset: {arguments.output} matches the {len(tile_files)} tiles")
            return 0
        arguments.output.write_bytes(png_bytes(width, height, pixels))
    except (TileError, OSError, UnicodeDecodeError, zlib.error, struct.error) as failure:
        print(f"make_tileset: {failure}", file=sys.stderr)
        return 1
    print(f"make_tileset: {len(tile_files)} tiles written to {arguments.output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
