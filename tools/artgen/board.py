"""Board sprites: the node and visited-cell discs, the cell template parts, the hole tile,
the one-way arrow and the tutorial hand. Sizes assume 128 pixels per world unit."""
import math

from palette import DISC_COLOURS, INK, WHITE
from svg import (circle, document, fmt, group, linear, mix, path, radial, rect,
                 rounded_polygon)


def disc(colour):
    """A flat disc with a soft light from the top left; 128 px = 1 world unit."""
    defs = radial("g", 48, 40, 84, [(0, mix(colour, WHITE, 0.28)), (1, colour)])
    body = circle(64, 64, 60, fill="url(#g)")
    # A faint rim a shade darker keeps the disc crisp on a background of the same hue.
    body += circle(64, 64, 58.5, stroke=mix(colour, INK, 0.12), width=3, extra=' stroke-opacity="0.35"')
    return document(128, 128, body, defs)


def white_disc():
    """Part 0 of the cell template: tinted at run time, so it is plain white."""
    return document(128, 128, circle(64, 64, 60, fill=WHITE))


def face():
    """Part 1, the cell face: a rounded tile, white so that the colour tint shows true.
    208 px = 1.625 world units; the layout shows it at 1.2 x the cell scale."""
    defs = linear("g", 0, 8, 0, 200, [(0, WHITE), (1, "#EFEFEF")])
    return document(208, 208, rect(8, 8, 192, 192, 46, fill="url(#g)"), defs)


def start_marker():
    """Part 2, the start marker and completion burst: a ring, tinted with the pack colour."""
    return document(208, 208, circle(104, 104, 94, stroke=WHITE, width=12))


def hole():
    """The hole tile (shown at twice the cell scale, tinted with the theme's hole colour)."""
    return document(120, 120, rect(6, 6, 108, 108, 26, fill=WHITE))


def arrow():
    """Arrow of a one-way edge, pointing along +x. Shown at scale 0.4 on an edge of width 0.2,
    192 px = 1.5 world units, so the arrow is about 0.5 units long and the edge is 96 px thick
    in this picture; white with a dark outline reads on grey, on every pack colour and on both
    backgrounds."""
    pts = [(164, 96), (40, 26), (66, 96), (40, 166)]
    d = rounded_polygon(pts, 14)
    return document(192, 192, path(d, fill=WHITE, stroke="#2B3140", width=10))


def _hand_shapes():
    """Shapes of a pointing hand in a local frame: fingertip at (0, 0), pointing up (-y)."""
    return [
        # thumb, folded against the palm
        ("rect", (-62, 108, 70, 38, 19), -35),
        # palm
        ("rect", (-34, 84, 118, 126, 44), 0),
        # folded middle, ring and little fingers
        ("rect", (10, 80, 38, 62, 19), 0),
        ("rect", (40, 90, 36, 58, 18), 0),
        ("rect", (66, 104, 30, 50, 15), 0),
        # index finger
        ("rect", (-22, 0, 44, 140, 22), 0),
    ]


def _shape_svg(shape, fill, stroke=None, width=0):
    kind, (x, y, w, h, r), angle = shape
    extra = ""
    if angle:
        extra = f' transform="rotate({fmt(angle)} {fmt(x + w / 2)} {fmt(y + h / 2)})"'
    return rect(x, y, w, h, r, fill=fill, stroke=stroke, width=width, extra=extra)


def hand():
    """The tutorial hand. 1536 px = 12 world units; the game shows it at scale 0.3 (3.6 units,
    of which the hand itself covers about 1.7 below and right of the fingertip).
    The pivot is the picture's centre, which is where the fingertip touches."""
    shapes = _hand_shapes()
    outline = "".join(_shape_svg(s, INK, INK, 14) for s in shapes)
    fill = "".join(_shape_svg(s, WHITE) for s in shapes)
    cuff = rect(-40, 196, 132, 44, 16, fill="#0099FF", stroke=INK, width=7)
    cuff_shine = rect(-28, 204, 70, 8, 4, fill="#FFFFFF", extra=' fill-opacity="0.45"')
    # Creases between the folded fingers and the nail of the index finger.
    details = path("M42 104 L42 128 M68 114 L68 138", stroke="#C9CED8", width=5)
    details += path("M-11 20 Q0 12 11 20", stroke="#C9CED8", width=5)
    # A soft glow under the fingertip marks the touch point.
    glow = circle(0, 4, 40, fill="#0099FF", extra=' fill-opacity="0.18"')
    glow += circle(0, 4, 27, fill="#0099FF", extra=' fill-opacity="0.26"')
    hand_body = group(outline + fill + details + cuff + cuff_shine, transform="rotate(-18)")
    body = group(glow + hand_body, transform="translate(768 768) scale(3)")
    return document(1536, 1536, body)


def build(out):
    files = {}
    for i, colour in enumerate(DISC_COLOURS):
        files[f"icon/q{i}.svg"] = disc(colour)
    files["icon/arrow.svg"] = arrow()
    files["Prefab/point_disc.svg"] = white_disc()
    files["Prefab/point_face.svg"] = face()
    files["Prefab/point_start.svg"] = start_marker()
    files["Prefab/square_tile.svg"] = hole()
    files["Prefab/finger_hand.svg"] = hand()
    return files
