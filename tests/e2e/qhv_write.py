#!/usr/bin/env python3
"""Writes a project file from lines on standard input, independently of the program:
   class KEY|NAME|X|Y|ATTRIBUTES|METHODS   (texts with \\n for a line break; 250 wide)
   link FROM|TO|SIDES                      (SIDES: two of L, R, D)
A class line may end in |KIND (0-4) and a link line in
|KIND|SUBJECT MULT|SUBJECT ROLE|OBJECT MULT|OBJECT ROLE|LABEL (KIND 0-6); a file
that uses any of them gets the UML section after its links.
Usage: qhv_write.py OUT.qhv < lines"""
import struct
import sys

SEP = b"\\_$"

def lines(text):
    return text.count(b"\n") + 1

# A box is as high as the editor makes it for its lines: 95 for one of each.
def main(path):
    classes, links, class_kinds, link_parts = [], [], [], []
    for line in sys.stdin.read().splitlines():
        kind, _, rest = line.partition(" ")
        f = rest.split("|")
        if kind == "class":
            key, name, x, y, attrs, methods = f[:6]
            class_kinds.append(int(f[6]) if len(f) > 6 else 0)
            attrs = attrs.replace("\\n", "\n").encode()
            methods = methods.replace("\\n", "\n").encode()
            classes.append(key.encode() + SEP + name.encode() + SEP + attrs + SEP + methods + SEP +
                           struct.pack("<ffffII", 250, 59 + 18 * (lines(attrs) + lines(methods)), float(x),
                                       float(y), lines(attrs), lines(methods)))
        elif kind == "link":
            links.append(f[0].encode() + SEP + f[1].encode() + SEP + f[2].encode())
            extra = (f[3:] + ["0", "", "", "", "", ""][len(f) - 3:]) if len(f) > 3 else ["0", "", "", "", "", ""]
            part = bytes([int(extra[0])])
            for t in extra[1:6]:
                part += bytes([len(t.encode())]) + t.encode()
            link_parts.append(part)
    plain = b"".join(classes) + b".^$" + b"".join(links)
    if any(class_kinds) or any(p != bytes(6) for p in link_parts):
        plain += b".^$UML\x01" + bytes(class_kinds) + b"".join(link_parts)
    open(path, "wb").write(bytes(c ^ 0x5A for c in plain))

main(sys.argv[1])
