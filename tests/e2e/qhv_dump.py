#!/usr/bin/env python3
"""Prints what a project file holds, read independently of the program:
one line per class (key|name|px|py|width|height|attr_lines|method_lines|attributes|methods,
texts with \\n and \\r escaped) and one per link (from|to|sides)."""
import struct
import sys

SEP = b"\\_$"

def fields(buf, pos, n):
    out = []
    for _ in range(n):
        end = buf.index(SEP, pos)
        out.append(buf[pos:end])
        pos = end + 3
    return out, pos

def show(b):
    return b.decode("utf-8", "replace").replace("\n", "\\n").replace("\r", "\\r")

def main(path):
    buf = bytes(c ^ 0x5A for c in open(path, "rb").read())
    pos = 0
    if len(buf) > 3:
        while True:
            (key, name, attrs, methods), pos = fields(buf, pos, 4)
            w, h, x, y, al, ml = struct.unpack_from("<ffffII", buf, pos)
            pos += 24
            print("class %s|%s|%g|%g|%g|%g|%d|%d|%s|%s" % (show(key), show(name), x, y, w, h, al, ml,
                                                         show(attrs), show(methods)))
            if buf[pos:pos + 1] in (b".", b"^", b"$"):
                pos += 3
                break
    else:
        pos = 3
    while pos < len(buf):
        (a, b), pos = fields(buf, pos, 2)
        print("link %s|%s|%s" % (show(a), show(b), buf[pos:pos + 2].decode()))
        pos += 2

main(sys.argv[1])
