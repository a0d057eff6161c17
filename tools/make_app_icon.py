#!/usr/bin/env python3
"""Draws the game's icon, assets/sprites/AppIcon.png (256 x 256): a ball of blue yarn on a coral
tile. The consent window shows it. Plain Python (zlib), drawn at three times the size and
averaged down for smooth edges.

    python3 tools/make_app_icon.py
"""
import math
import os
import struct
import zlib

SIZE = 256
SCALE = 3
N = SIZE * SCALE
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "sprites", "AppIcon.png")

canvas = [[0.0, 0.0, 0.0, 0.0] for _ in range(N * N)]


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def hex_color(text):
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


def over(x, y, rgb, alpha):
    px = canvas[y * N + x]
    a = alpha + px[3] * (1 - alpha)
    if a <= 0:
        return
    for i in range(3):
        px[i] = (rgb[i] * alpha + px[i] * px[3] * (1 - alpha)) / a
    px[3] = a


def fill(inside, color_at, box, alpha=1.0):
    x0, y0, x1, y1 = (int(v * SCALE) for v in box)
    for y in range(max(0, y0), min(N, y1)):
        fy = (y + 0.5) / SCALE
        for x in range(max(0, x0), min(N, x1)):
            fx = (x + 0.5) / SCALE
            if inside(fx, fy):
                over(x, y, color_at(fx, fy), alpha)


def rounded_rect(x, y, w, h, r):
    def inside(px, py):
        cx = min(max(px, x + r), x + w - r)
        cy = min(max(py, y + r), y + h - r)
        return (px - cx) ** 2 + (py - cy) ** 2 <= r * r and x <= px <= x + w and y <= py <= y + h
    return inside


def stroke(points, width, rgb, alpha):
    """A round-capped line through the points."""
    mask = set()
    radius = width * SCALE / 2
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        steps = max(1, int(math.hypot(bx - ax, by - ay) * SCALE / 2))
        for s in range(steps + 1):
            cx = (ax + (bx - ax) * s / steps) * SCALE
            cy = (ay + (by - ay) * s / steps) * SCALE
            r = int(radius) + 1
            for y in range(int(cy) - r, int(cy) + r + 1):
                for x in range(int(cx) - r, int(cx) + r + 1):
                    if 0 <= x < N and 0 <= y < N and (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= radius * radius:
                        mask.add((x, y))
    for x, y in mask:
        over(x, y, rgb, alpha)


def quad(p0, p1, p2, count=40):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / count for i in range(count + 1))]


top, bottom = hex_color("#ffb8a8"), hex_color("#e9677b")
fill(rounded_rect(8, 8, 240, 240, 56), lambda x, y: mix(top, bottom, (y - 8) / 240), (8, 8, 248, 248))
fill(lambda x, y: ((x - 128) / 74) ** 2 + ((y - 222) / 11) ** 2 <= 1, lambda x, y: hex_color("#a83c55"),
     (50, 208, 206, 236), 0.35)
light, dark = hex_color("#9bdcf7"), hex_color("#3f72cf")
fill(lambda x, y: (x - 128) ** 2 + (y - 128) ** 2 <= 84 ** 2,
     lambda x, y: mix(light, dark, min(1, max(0, ((x - 60) + (y - 60)) / 200))), (44, 44, 212, 212))
white = (1.0, 1.0, 1.0)
for curve in (((60, 88), (128, 54), (196, 96)), ((46, 124), (128, 84), (210, 132)),
              ((52, 162), (128, 118), (204, 170)), ((82, 200), (140, 158), (180, 204)),
              ((96, 54), (66, 130), (108, 208))):
    stroke(quad(*curve), 7, white, 0.78)
stroke(quad((198, 170), (236, 190), (218, 226)), 8, dark, 1.0)
fill(lambda x, y: (x - 100) ** 2 + (y - 96) ** 2 <= 15 ** 2, lambda x, y: white, (84, 80, 116, 112), 0.35)

rows = []
for y in range(SIZE):
    row = bytearray([0])
    for x in range(SIZE):
        acc = [0.0, 0.0, 0.0, 0.0]
        for sy in range(SCALE):
            for sx in range(SCALE):
                px = canvas[(y * SCALE + sy) * N + x * SCALE + sx]
                for i in range(3):
                    acc[i] += px[i] * px[3]
                acc[3] += px[3]
        a = acc[3] / (SCALE * SCALE)
        rgb = [acc[i] / acc[3] if acc[3] > 0 else 0 for i in range(3)]
        row += bytes(int(round(min(1, max(0, v)) * 255)) for v in (*rgb, a))
    rows.append(bytes(row))


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b"")
os.makedirs(os.path.dirname(OUT), exist_ok=True)
with open(OUT, "wb") as f:
    f.write(png)
print("wrote", os.path.normpath(OUT))
