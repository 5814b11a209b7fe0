#!/usr/bin/env python3
"""Prints a UTF-8 text as a C++ string literal of its GBK bytes, for the texts headers.

Usage: scripts/gbk_literal.py 'text' ...
"""
import sys


def literal(text: str) -> str:
    out, prev_escape = [], False
    for b in text.encode("gbk"):
        c = chr(b)
        if b >= 0x80:
            out.append("\\x%02X" % b)
            prev_escape = True
            continue
        if prev_escape and c in "0123456789abcdefABCDEF":
            out.append('" "')  # keep the next character out of the hex escape
        prev_escape = False
        out.append({"\n": "\\n", "\t": "\\t", '"': '\\"', "\\": "\\\\"}.get(c, c))
    return '"' + "".join(out) + '"'


if __name__ == "__main__":
    for arg in sys.argv[1:]:
        print(f"{literal(arg)}  // {arg}")
