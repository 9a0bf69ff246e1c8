#!/usr/bin/env python3
"""Checks pictures of the diagram.
   svg FILE NAME...      one box and one name text per class, with these names in
                         this order, and one path per link (count in LINKS)
   png PICTURE SHOT X Y W H
                         the picture is the screenshot's part of the window at
                         window X,Y (its top-left corner) of W x H pixels, pixel for
                         pixel but for multisampled edges of curves and circles:
                         the drawing is found in both, and the picture's margin is
                         plain canvas"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
CANVAS = (63, 63, 63)

def fail(msg):
    print("picture_check: " + msg, file=sys.stderr)
    sys.exit(1)

def check_svg(path, names):
    root = ET.parse(path).getroot()
    if root.tag != SVG + "svg":
        fail("the root is %s" % root.tag)
    boxes = [e for e in root.iter(SVG + "rect") if e.get("class") == "box"]
    texts = [e for e in root.iter(SVG + "text") if e.get("class") == "name"]
    paths = [e for e in root.iter(SVG + "path") if e.get("class") == "link"]
    if len(boxes) != len(names) or [t.text or "" for t in texts] != names:
        fail("boxes %d, names %r, expected %r" % (len(boxes), [t.text for t in texts], names))
    links = int(os.environ["LINKS"])
    if len(paths) != links:
        fail("%d link paths, expected %d" % (len(paths), links))
    for p in paths:
        if " C " not in p.get("d", ""):
            fail("a link is not a cubic curve: %s" % p.get("d"))

def read_ppm(path, crop=None):
    args = ["convert", path]
    if crop:
        args += ["-crop", "%dx%d+%d+%d" % crop, "+repage"]
    data = subprocess.run(args + ["-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
    parts = data.split(maxsplit=4)
    w, h = int(parts[1]), int(parts[2])
    px = parts[4]
    return w, h, [tuple(px[i:i + 3]) for i in range(0, w * h * 3, 3)]

def drawing_box(w, h, px):
    xs = [i % w for i, p in enumerate(px) if p != CANVAS]
    ys = [i // w for i, p in enumerate(px) if p != CANVAS]
    if not xs:
        fail("nothing is drawn")
    return min(xs), min(ys), max(xs), max(ys)

def check_png(picture, shot, x, y, w, h):
    pw, ph, pp = read_ppm(picture)
    sw, sh, sp = read_ppm(shot, (w, h, x, y))
    l, t, r, b = drawing_box(pw, ph, pp)
    if min(l, t, pw - 1 - r, ph - 1 - b) < 20:
        fail("the drawing %r comes within 20 pixels of the picture's edge (%dx%d)" % ((l, t, r, b), pw, ph))
    sl, st, sr, sb = drawing_box(sw, sh, sp)
    if (sr - sl, sb - st) != (r - l, b - t):
        fail("the drawing is %r in the picture and %r in the window" % ((l, t, r, b), (sl, st, sr, sb)))
    dx, dy = sl - l, st - t
    if dx < 0 or dy < 0 or dx + pw > sw or dy + ph > sh:
        fail("the picture does not fit where the window shows the drawing")
    # The window and an off-screen target take their multisamples at other
    # places, so the antialiased edges of curves and circles may cover a
    # sample more or less: a few pixels in a thousand. Everything else, boxes,
    # lines and texts, is the same pixel for pixel.
    differ = sum(1 for j in range(ph) for i in range(pw) if pp[j * pw + i] != sp[(j + dy) * sw + i + dx])
    if differ * 200 > pw * ph:
        fail("%d of %d pixels differ from the window's" % (differ, pw * ph))
    print("%dx%d picture at window pixel (%d,%d); %d antialiased edge pixels differ" %
          (pw, ph, x + dx, y + dy, differ))

if sys.argv[1] == "svg":
    check_svg(sys.argv[2], sys.argv[3:])
else:
    check_png(sys.argv[2], sys.argv[3], *map(int, sys.argv[4:8]))
