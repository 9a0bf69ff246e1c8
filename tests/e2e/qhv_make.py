#!/usr/bin/env python3
"""Writes a project file independently of the program:
qhv_make.py FILE NAME ATTRIBUTES METHODS [NAME ATTRIBUTES METHODS ...]
Texts take \\n for a line break. The classes stand in a row, 300 units apart."""
import struct
import sys

SEP = b"\\_$"

def text(s):
    return s.replace("\\n", "\n").encode("utf-8")

def main(path, rest):
    out = b""
    for i in range(0, len(rest), 3):
        name, attrs, methods = (text(s) for s in rest[i:i + 3])
        key = b"Class" if i == 0 else b"Class(%d)" % (i // 3)
        out += key + SEP + name + SEP + attrs + SEP + methods + SEP
        lines = lambda b: b.count(b"\n") + 1
        out += struct.pack("<ffffII", 250.0, 95.0, 100.0 + 300.0 * (i // 3), 150.0, lines(attrs), lines(methods))
    out += b".^$"
    open(path, "wb").write(bytes(c ^ 0x5A for c in out))

main(sys.argv[1], sys.argv[2:])
