#!/usr/bin/env python3
"""Writes corvela.ico: the panel updater's 32x32 icon, a dark CDU screen with a green route
line, drawn here so the icon is our own. Run it again after changing the drawing."""
import struct
from pathlib import Path

SIZE = 32


def pixel(x, y):
    """BGRA of the pixel at x, y (y from the top)."""
    if x in (0, SIZE - 1) or y in (0, SIZE - 1):
        return (90, 90, 90, 255)  # bezel
    if 3 <= x <= 28 and 3 <= y <= 20:
        on_route = abs((y - 17) + (x - 5) * 10 // 23) <= 0 or (y == 17 and x < 6)
        return (60, 220, 80, 255) if on_route else (30, 20, 10, 255)  # screen
    if 5 <= x <= 26 and 23 <= y <= 28 and (x - 5) % 4 != 3:
        return (200, 200, 200, 255)  # keys
    return (60, 60, 60, 255)  # body


def icon_bytes():
    rows = []
    for y in range(SIZE - 1, -1, -1):  # bottom-up, as a DIB stores them
        rows.append(b"".join(bytes(pixel(x, y)) for x in range(SIZE)))
    mask = b"\x00" * (SIZE * SIZE // 8)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    image = header + b"".join(rows) + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


Path(__file__).with_name("corvela.ico").write_bytes(icon_bytes())
