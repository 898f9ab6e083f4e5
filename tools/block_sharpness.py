#!/usr/bin/env python3
"""Measures how sharp a screenshot of the main window is at a display scale.

    tools/block_sharpness.py SCREENSHOT SCALE

A picture drawn at the logical resolution and scaled up by 2 is made of uniform 2 x 2 blocks of
device pixels; one drawn at the device resolution has blocks that differ inside wherever an edge
or a gradient passes. Over the canvas's discs (the board's holes, where no noise is) and its
captions' letters (the blocks that hold a caption's yellow or its black shadow), this prints the
share of 2 x 2 blocks whose four pixels are not all equal, two ways:
- "aligned": the blocks at even device coordinates;
- "per pixel": the blocks that are one logical pixel, where a logical pixel covers 2 x 2 device
  pixels (every one at scale 2, four in nine at 1.5, none at 1). An image scaled up from the
  logical resolution has none of these that differ, at any scale.
At a fractional scale the window system smooths a picture it scales up, so its blocks differ as
well; there the captions' pure yellow tells sharp from smooth: it also prints how many device
pixels of the captions are exactly the captions' yellow (255, 255, 0), per logical pixel.
"""
import math
import subprocess
import sys

# Logical rectangles of the main window's client area: (left, top, width, height).
DISCS = (28, 23, 280, 240)
CAPTIONS = [(338, 90, 120, 26), (338, 145, 80, 26), (338, 215, 60, 26), (380, 320, 40, 26)]


def read_ppm(path):
    data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True,
                          capture_output=True).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:]
    return width, height, lambda x, y: pixels[3 * (y * width + x):3 * (y * width + x) + 3]


def aligned_blocks(rect, scale, width, height):
    left, top, w, h = (round(v * scale) for v in rect)
    for y in range(top - top % 2, min(top + h, height - 1), 2):
        for x in range(left - left % 2, min(left + w, width - 1), 2):
            yield x, y


def device_edge(v, scale):
    """The device edge of logical edge v: the pixels whose centres lie in a logical pixel."""
    return math.ceil(v * scale - 0.5)


def pixel_blocks(rect, scale, width, height):
    left, top, w, h = rect
    for y in range(top, top + h):
        dy = device_edge(y, scale)
        if device_edge(y + 1, scale) - dy != 2 or dy + 1 >= height:
            continue
        for x in range(left, left + w):
            dx = device_edge(x, scale)
            if device_edge(x + 1, scale) - dx == 2 and dx + 1 < width:
                yield dx, dy


def caption_ink(rgb):
    r, g, b = rgb
    return (r > 200 and g > 200 and b < 90) or (r < 70 and g < 70 and b < 70)


def share(path, scale):
    width, height, pixel = read_ppm(path)
    results = {}
    for way, blocks in (("aligned", aligned_blocks), ("per pixel", pixel_blocks)):
        for name, rects, counted in (("discs", [DISCS], lambda q: True),
                                     ("captions", CAPTIONS, lambda q: any(map(caption_ink, q)))):
            total = differ = 0
            for rect in rects:
                for x, y in blocks(rect, scale, width, height):
                    quad = [pixel(x, y), pixel(x + 1, y), pixel(x, y + 1), pixel(x + 1, y + 1)]
                    if not counted(quad):
                        continue
                    total += 1
                    differ += len(set(quad)) > 1
            results[f"{name}, {way}"] = (differ, total)
    yellow = sum(pixel(x, y) == b"\xff\xff\x00"
                 for rect in CAPTIONS
                 for y in range(round(rect[1] * scale), round((rect[1] + rect[3]) * scale))
                 for x in range(round(rect[0] * scale), round((rect[0] + rect[2]) * scale)))
    logical = sum(w * h for _, _, w, h in CAPTIONS)
    return results, yellow / logical


if __name__ == "__main__":
    results, yellow = share(sys.argv[1], float(sys.argv[2]))
    print(f"captions, pure yellow: {yellow:.3f} device pixels per logical pixel")
    for name, (differ, total) in results.items():
        percent = f"{100 * differ / total:.1f} %" if total else "no such blocks"
        print(f"{name}: {differ} of {total} blocks differ inside ({percent})")
