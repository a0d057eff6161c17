#!/usr/bin/env python3
"""Draws the icons of the extra manikin's per-layer button: a little stack of four knitted
slots, the opened ones light, the one the next use opens in gold with a plus, the others
locked in slate. Icon i shows i + 1 opened slots. Writes assets/sprites/extramanikin/slots_N.png
(N = 1..4) with the standard library only:

    python3 tools/make_extra_icons.py
"""
import os
import struct
import zlib

SIZE = 96
SAMPLES = 4  # per axis, for smooth edges

OPEN = (255, 249, 236)
NEXT = (255, 201, 74)
LOCKED = (98, 104, 128)
RIM = (58, 52, 72)
SHADOW = (30, 26, 40, 70)

# Bands bottom to top: (bottom y, top y, half width at bottom, half width at top), in icon units
# (0..1, y up).
BANDS = [(0.10, 0.30, 0.42, 0.40), (0.32, 0.50, 0.39, 0.36), (0.52, 0.70, 0.35, 0.31), (0.72, 0.88, 0.30, 0.25)]
RADIUS = 0.05


def inside_band(x, y, band, grow=0.0):
    y0, y1, w0, w1 = band
    y0 -= grow
    y1 += grow
    if y < y0 or y > y1:
        return False
    t = (y - y0) / (y1 - y0)
    half = w0 + (w1 - w0) * t + grow
    dx = abs(x - 0.5)
    if dx > half:
        return False
    # Round the four corners.
    cy = min(y - y0, y1 - y)
    cx = half - dx
    if cx < RADIUS and cy < RADIUS:
        return (RADIUS - cx) ** 2 + (RADIUS - cy) ** 2 <= RADIUS ** 2
    return True


def plus(x, y, band):
    y0, y1, _, _ = band
    cy = (y0 + y1) / 2
    arm = (y1 - y0) * 0.32
    thick = (y1 - y0) * 0.11
    return (abs(x - 0.5) <= arm and abs(y - cy) <= thick) or (abs(y - cy) <= arm and abs(x - 0.5) <= thick)


def stitch(x, y, band):
    """Faint V stitches: the distance to the nearest V of the row."""
    y0, y1, _, _ = band
    rows = 2
    row_h = (y1 - y0) / rows
    r = int((y - y0) / row_h)
    ry = (y - y0) - r * row_h
    step = row_h * 0.9
    sx = (x + (step / 2 if r % 2 else 0)) % step
    # The V: |sx - step/2| grows with the height in the row.
    return abs(abs(sx - step / 2) - (ry / row_h) * step * 0.35) < step * 0.07


def shade(color, f):
    return tuple(max(0, min(255, int(c * f))) for c in color)


def pixel(x, y, opened):
    """Colour (r, g, b, a) at icon point (x, y)."""
    for k, band in enumerate(BANDS):
        if inside_band(x, y, band):
            inner = inside_band(x, y, band, -0.025)
            if k < opened:
                base = OPEN
            elif k == opened:
                base = NEXT
            else:
                base = LOCKED
            if not inner:
                return shade(base, 0.62) + (255,)
            if k == opened and plus(x, y, band):
                return (255, 255, 255, 255)
            if stitch(x, y, band):
                return shade(base, 0.88) + (255,)
            return base + (255,)
    for band in BANDS:
        if inside_band(x, y + 0.03, band, 0.01):
            return SHADOW
    return (0, 0, 0, 0)


def render(opened):
    rows = []
    for py in range(SIZE):
        row = bytearray()
        for px in range(SIZE):
            acc = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / SIZE
                    y = 1.0 - (py + (sy + 0.5) / SAMPLES) / SIZE
                    r, g, b, a = pixel(x, y, opened)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if acc[3] > 0:
                row += bytes((int(acc[0] / acc[3]), int(acc[1] / acc[3]), int(acc[2] / acc[3]), int(alpha)))
            else:
                row += bytes(4)
        rows.append(row)
    return rows


def write_png(path, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.join(here, "..", "assets", "sprites", "extramanikin")
    os.makedirs(folder, exist_ok=True)
    for opened in range(1, 5):
        write_png(os.path.join(folder, "slots_%d.png" % opened), render(opened))


if __name__ == "__main__":
    main()
