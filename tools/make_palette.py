#!/usr/bin/env python3
"""Builds a palette file (pals/<name>.pal) from its readable description (tools/palettes/<name>.txt).

The palette file holds 255 records of 12 bytes, one per entry 1..255, little-endian:
bytes 0-1 unused (0), 2-3 blue, 4-5 green, 6-7 red (signed 16-bit, 0..63), 8-11 unused (0).

Usage: tools/make_palette.py tools/palettes/velmor.txt pals/velmor.pal
"""

import struct
import sys

ENTRIES = 255


def parse_colour(words, line_number):
    colour = [int(w) for w in words]
    if any(c < 0 or c > 63 for c in colour):
        raise ValueError(f"line {line_number}: components must lie in 0..63")
    return colour


def ramp(first, last, start, end):
    """Colours of entries first..last, a straight ramp from start to end, rounded half up."""
    count = last - first
    for i in range(count + 1):
        t = i / count if count else 0.0
        yield first + i, [int(s + (e - s) * t + 0.5) for s, e in zip(start, end)]


def read_description(path):
    entries = {}
    with open(path, encoding="utf-8") as text:
        for line_number, line in enumerate(text, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if "-" in words[0]:
                first, last = (int(w) for w in words[0].split("-"))
                if len(words) != 7 or first > last:
                    raise ValueError(f"line {line_number}: expected first-last and two colours")
                colours = ramp(first, last, parse_colour(words[1:4], line_number),
                               parse_colour(words[4:7], line_number))
            else:
                if len(words) != 4:
                    raise ValueError(f"line {line_number}: expected an index and one colour")
                colours = [(int(words[0]), parse_colour(words[1:4], line_number))]
            for index, colour in colours:
                if not 1 <= index <= ENTRIES:
                    raise ValueError(f"line {line_number}: entry {index} outside 1..{ENTRIES}")
                if index in entries:
                    raise ValueError(f"line {line_number}: entry {index} given twice")
                entries[index] = colour
    missing = [i for i in range(1, ENTRIES + 1) if i not in entries]
    if missing:
        raise ValueError(f"entries not given: {missing}")
    return entries


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    entries = read_description(sys.argv[1])
    with open(sys.argv[2], "wb") as out:
        for index in range(1, ENTRIES + 1):
            red, green, blue = entries[index]
            out.write(struct.pack("<hhhhf", 0, blue, green, red, 0.0))


if __name__ == "__main__":
    main()
