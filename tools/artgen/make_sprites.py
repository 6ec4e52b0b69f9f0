#!/usr/bin/python3 -B
"""strandix-artgen: writes every sprite of the game as SVG under assets/Sprites.

Run from anywhere: tools/artgen/strandix-artgen [--out DIR] (a link to this file)
Needs python3-fonttools (Debian) and the fonts fonts-wqy-microhei and fonts-dejavu-core for the
word marks; the output is committed, so the build never runs this."""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import board  # noqa: E402
import interface  # noqa: E402
from svg import write  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Sprites"))


VERSION = "0.1.0"


class Arguments(argparse.ArgumentParser):
    """Usage errors as one line "strandix-artgen: ..." with exit status 2, as the other tools."""

    def error(self, message):
        self.exit(2, f"{self.prog}: {message} (see --help)\n")


def main():
    parser = Arguments(prog="strandix-artgen", description="Writes every sprite of the game as SVG.")
    parser.add_argument("--out", default=ROOT, metavar="DIR",
                        help="folder of the sprites (default: the checkout's assets/Sprites)")
    parser.add_argument("--version", action="version", version=f"strandix-artgen {VERSION}")
    args = parser.parse_args()
    root = os.path.abspath(args.out)
    modules = [board, interface]
    count = 0
    for module in modules:
        for rel, text in sorted(module.build(root).items()):
            write(root, rel, text)
            count += 1
    print(f"wrote {count} sprites under {root}")


if __name__ == "__main__":
    main()
