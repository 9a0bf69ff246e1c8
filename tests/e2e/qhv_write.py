#!/usr/bin/env python3
"""Writes a project file from lines on standard input, independently of the program:
   class KEY|NAME|X|Y|ATTRIBUTES|METHODS   (texts with \\n for a line break; 250 wide)
   link FROM|TO|SIDES                      (SIDES: two of L, R, D)
Usage: qhv_write.py OUT.qhv < lines"""
import struct
import sys

SEP = b"\\_$"

def lines(text):
    return text.count(b"\n") + 1

# A box is as high as the editor makes it for its lines: 95 for one of each.
def main(path):
    classes, links = [], []
    for line in sys.stdin.read().splitlines():
        kind, _, rest = line.partition(" ")
        f = rest.split("|")
        if kind == "class":
            key, name, x, y, attrs, methods = f
            attrs = attrs.replace("\\n", "\n").encode()
            methods = methods.replace("\\n", "\n").encode()
            classes.append(key.encode() + SEP + name.encode() + SEP + attrs + SEP + methods + SEP +
                           struct.pack("<ffffII", 250, 59 + 18 * (lines(attrs) + lines(methods)), float(x),
                                       float(y), lines(attrs), lines(methods)))
        elif kind == "link":
            links.append(f[0].encode() + SEP + f[1].encode() + SEP + f[2].encode())
    plain = b"".join(classes) + b".^$" + b"".join(links)
    open(path, "wb").write(bytes(c ^ 0x5A for c in plain))

main(sys.argv[1])
