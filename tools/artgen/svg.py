"""Small helpers for writing the game's SVG sprites.

Every sprite stays within what nanosvg (SDL2_image) rasterises: paths, circles, rects,
polygons, solid fills and strokes, linear and radial gradients in user space. No text,
filters, masks or clip paths.
"""
import math
import os


def fmt(v):
    """A number with at most two decimals and no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def document(width, height, body, defs=""):
    defs_block = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{defs_block}{body}</svg>\n')


def write(root, rel_path, text):
    path = os.path.join(root, rel_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


def hex_rgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def rgb_hex(c):
    return "#" + "".join(f"{max(0, min(255, round(v))):02X}" for v in c)


def mix(a, b, t):
    """Colour a moved towards colour b by t (0..1)."""
    ca, cb = hex_rgb(a), hex_rgb(b)
    return rgb_hex(tuple(x + (y - x) * t for x, y in zip(ca, cb)))


def linear(gid, x1, y1, x2, y2, stops):
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"'
                + (f' stop-opacity="{fmt(a)}"' if a < 1 else "") + "/>"
                for o, c, a in (st if len(st) == 3 else (st[0], st[1], 1) for st in stops))
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{fmt(x1)}" '
            f'y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">{s}</linearGradient>')


def radial(gid, cx, cy, r, stops):
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"'
                + (f' stop-opacity="{fmt(a)}"' if a < 1 else "") + "/>"
                for o, c, a in (st if len(st) == 3 else (st[0], st[1], 1) for st in stops))
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{fmt(cx)}" '
            f'cy="{fmt(cy)}" r="{fmt(r)}">{s}</radialGradient>')


def circle(cx, cy, r, fill="none", stroke=None, width=0, extra=""):
    st = f' stroke="{stroke}" stroke-width="{fmt(width)}"' if stroke else ""
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="{fill}"{st}{extra}/>'


def rect(x, y, w, h, r=0, fill="none", stroke=None, width=0, extra=""):
    st = f' stroke="{stroke}" stroke-width="{fmt(width)}"' if stroke else ""
    rr = f' rx="{fmt(r)}" ry="{fmt(r)}"' if r else ""
    return (f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{rr} '
            f'fill="{fill}"{st}{extra}/>')


def path(d, fill="none", stroke=None, width=0, cap="round", join="round", extra=""):
    st = (f' stroke="{stroke}" stroke-width="{fmt(width)}" stroke-linecap="{cap}" '
          f'stroke-linejoin="{join}"') if stroke else ""
    return f'<path d="{d}" fill="{fill}"{st}{extra}/>'


def poly(points):
    """Path data of a closed polygon."""
    return "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in points) + " Z"


def polyline(points):
    return "M" + " L".join(f"{fmt(x)} {fmt(y)}" for x, y in points)


def rounded_polygon(points, radius):
    """Path data of a polygon whose corners are rounded with quadratic curves."""
    n = len(points)
    out = []
    for i in range(n):
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        def toward(a, b, d):
            dx, dy = b[0] - a[0], b[1] - a[1]
            length = math.hypot(dx, dy)
            t = min(d / length, 0.5)
            return (a[0] + dx * t, a[1] + dy * t)
        a = toward(p1, p0, radius)
        b = toward(p1, p2, radius)
        out.append(("M" if i == 0 else "L") + f"{fmt(a[0])} {fmt(a[1])}")
        out.append(f"Q{fmt(p1[0])} {fmt(p1[1])} {fmt(b[0])} {fmt(b[1])}")
    return " ".join(out) + " Z"


def star_points(cx, cy, outer, inner, n=5, rotation=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotation + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def group(body, transform=None, opacity=None):
    t = f' transform="{transform}"' if transform else ""
    o = f' opacity="{fmt(opacity)}"' if opacity is not None else ""
    return f"<g{t}{o}>{body}</g>"
