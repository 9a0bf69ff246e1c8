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

class_count = [0]

def main(path):
    buf = bytes(c ^ 0x5A for c in open(path, "rb").read())
    pos = 0
    if len(buf) > 3:
        while True:
            (key, name, attrs, methods), pos = fields(buf, pos, 4)
            w, h, x, y, al, ml = struct.unpack_from("<ffffII", buf, pos)
            pos += 24
            class_count[0] += 1
            print("class %s|%s|%g|%g|%g|%g|%d|%d|%s|%s" % (show(key), show(name), x, y, w, h, al, ml,
                                                         show(attrs), show(methods)))
            if buf[pos:pos + 1] in (b".", b"^", b"$"):
                pos += 3
                break
    else:
        pos = 3
    links = []
    while pos < len(buf) and not buf.startswith(b".^$UML\x01", pos):
        (a, b), pos = fields(buf, pos, 2)
        links.append("link %s|%s|%s" % (show(a), show(b), buf[pos:pos + 2].decode()))
        pos += 2
    if pos < len(buf):
        # The UML section: a kind per class, then per link its kind and five texts.
        pos += 7
        kinds = []
        while len(kinds) < class_count[0]:
            kinds.append(str(buf[pos]))
            pos += 1
        print("class kinds " + " ".join(kinds))
        for i, line in enumerate(links):
            kind = buf[pos]
            pos += 1
            texts = []
            for _ in range(5):
                n = buf[pos]
                texts.append(show(buf[pos + 1:pos + 1 + n]))
                pos += 1 + n
            links[i] = line + "|%d|%s" % (kind, "|".join(texts))
    for line in links:
        print(line)

main(sys.argv[1])
