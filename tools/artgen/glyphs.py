"""Text as outline paths (nanosvg draws no text): glyph outlines read from installed fonts."""
import re

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

LATIN_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
CJK = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"

_fonts = {}


def _font(file):
    if file not in _fonts:
        _fonts[file] = TTFont(file, fontNumber=0) if file.endswith(".ttc") else TTFont(file)
    return _fonts[file]


def measure(text, size, file=LATIN_BOLD, spacing=0.0):
    font = _font(file)
    scale = size / font["head"].unitsPerEm
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    width = 0.0
    for ch in text:
        width += hmtx[cmap[ord(ch)]][0] * scale + spacing
    return width - spacing if text else 0.0


def text_path(text, size, x, baseline, file=LATIN_BOLD, anchor="middle", spacing=0.0):
    """Path data of `text` at `size` px with its baseline at y = baseline.
    anchor: "start", "middle" or "end" for x."""
    font = _font(file)
    scale = size / font["head"].unitsPerEm
    cmap = font.getBestCmap()
    glyphs = font.getGlyphSet()
    hmtx = font["hmtx"]
    width = measure(text, size, file, spacing)
    pen_x = x - {"start": 0.0, "middle": width / 2, "end": width}[anchor]
    parts = []
    for ch in text:
        name = cmap[ord(ch)]
        svg_pen = SVGPathPen(glyphs)
        glyphs[name].draw(TransformPen(svg_pen, (scale, 0, 0, -scale, pen_x, baseline)))
        parts.append(svg_pen.getCommands())
        pen_x += hmtx[name][0] * scale + spacing
    return _round(" ".join(p for p in parts if p))


_NUMBER = re.compile(r"-?\d+(?:\.\d+)?(?:e-?\d+)?")


def _round(d):
    """Shortens the numbers of a path to one decimal."""
    def short(match):
        text = f"{float(match.group()):.1f}".rstrip("0").rstrip(".")
        return "0" if text in ("-0", "") else text
    return _NUMBER.sub(short, d).strip()
