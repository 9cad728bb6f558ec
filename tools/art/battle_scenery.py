#!/usr/bin/env python3
"""Draws the placeholder battle scenery: one background per arena group, clouds, the board
decoration banners, the start banner and the boss roulette's pictures. Standard library only.
Run from the repository root: tools/art/battle_scenery.py"""
import math
import os
import random
import struct
import zlib

ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")


def write_png(path, w, h, pixel):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            rows.extend(bytes(max(0, min(255, int(c))) for c in pixel(x, y)))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(len(a)))


def background(name, top, bottom, speck, seed):
    rng = random.Random(seed)
    specks = [(rng.randrange(240), rng.randrange(400), rng.randrange(2, 6)) for _ in range(90)]
    def pixel(x, y):
        c = mix(top, bottom, y / 399)
        # a road band across the middle, between the two boards
        if 188 <= y <= 212:
            c = mix(c, (200, 180, 140), 0.35)
        for sx, sy, r in specks:
            if (x - sx) ** 2 + (y - sy) ** 2 <= r * r:
                c = mix(c, speck, 0.5)
                break
        return (*c, 255)
    write_png(os.path.join(ROOT, "Map", name + ".png"), 240, 400, pixel)


def cloud(name, seed):
    rng = random.Random(seed)
    blobs = [(rng.uniform(40, 120), rng.uniform(35, 50), rng.uniform(18, 30)) for _ in range(5)]
    def pixel(x, y):
        a = 0.0
        for bx, by, r in blobs:
            d = math.hypot(x - bx, y - by) / r
            a = max(a, 1 - d)
        a = max(0.0, min(1.0, a * 2.2))
        return (250, 252, 255, 200 * a)
    write_png(os.path.join(ROOT, "Battle", "Cloud", name + ".png"), 160, 80, pixel)


def banner(path, w, h, fill, edge):
    def pixel(x, y):
        border = x < 4 or y < 4 or x >= w - 4 or y >= h - 4
        stripe = (x // 16) % 2 == 0 and h // 3 <= y < 2 * h // 3
        c = edge if border else mix(fill, (255, 255, 255), 0.15) if stripe else fill
        return (*c, 255)
    write_png(os.path.join(ROOT, *path), w, h, pixel)


def boss(name, body, eye):
    def pixel(x, y):
        d = math.hypot(x - 64, y - 70) / 52
        if d > 1:
            return (0, 0, 0, 0)
        c = body
        if math.hypot(x - 46, y - 58) < 9 or math.hypot(x - 82, y - 58) < 9:
            c = eye
        if 90 < y < 98 and 40 < x < 88:
            c = (40, 20, 20)
        return (*mix(c, (0, 0, 0), d * 0.35), 255)
    write_png(os.path.join(ROOT, "Battle", "Boss", name + ".png"), 128, 128, pixel)


if __name__ == "__main__":
    background("Forest", (70, 120, 70), (40, 90, 50), (30, 70, 35), 1)
    background("Desert", (220, 190, 120), (190, 150, 90), (170, 130, 80), 2)
    background("Snow", (225, 235, 245), (190, 205, 225), (255, 255, 255), 3)
    background("Volcano", (90, 50, 45), (60, 30, 30), (200, 80, 30), 4)
    background("Castle", (120, 120, 135), (85, 85, 100), (150, 150, 165), 5)
    for i in range(1, 4):
        cloud("Cloud%d" % i, 10 + i)
    banner(("Battle", "Decoration", "BannerPlayer.png"), 320, 48, (40, 90, 170), (230, 200, 90))
    banner(("Battle", "Decoration", "BannerOpp.png"), 320, 48, (170, 50, 50), (230, 200, 90))
    banner(("Battle", "Banner", "Start.png"), 400, 120, (200, 150, 40), (255, 240, 190))
    boss("BossDiv", (120, 60, 160), (255, 220, 60))
    boss("BossTribunal", (60, 120, 150), (255, 80, 60))
