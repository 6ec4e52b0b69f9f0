#!/usr/bin/python3 -B
"""Writes every sprite of the game as SVG under assets/Sprites.

Run from anywhere: /usr/bin/python3 tools/artgen/make_sprites.py
Needs python3-fonttools (Debian) and the fonts fonts-wqy-microhei and fonts-dejavu-core for the
word marks; the output is committed, so the build never runs this."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import board  # noqa: E402
import interface  # noqa: E402
from svg import write  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Sprites"))


def main():
    modules = [board, interface]
    count = 0
    for module in modules:
        for rel, text in sorted(module.build(ROOT).items()):
            write(ROOT, rel, text)
            count += 1
    print(f"wrote {count} sprites under {ROOT}")


if __name__ == "__main__":
    main()
