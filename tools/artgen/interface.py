"""Interface sprites: theme twins of the icons (n_ light on dark for the night theme, d_ dark on
light for the day theme), logos, panels, buttons, marks and effect particles. Interface sprites
are sized in the 750 x 1334 canvas reference."""
import math

import glyphs
from palette import (ACCENT, DAY_GLYPH, DAY_MUTED, DAY_SURFACE, DAY_SURFACE_EDGE, DISC_COLOURS,
                     GOLD, GOLD_DARK, INK, NIGHT_GLYPH, NIGHT_MUTED, NIGHT_SURFACE,
                     NIGHT_SURFACE_EDGE, WHITE)
from svg import (circle, document, fmt, group, linear, mix, path, polyline, radial, rect,
                 rounded_polygon, star_points)

THEMES = {
    "n": {"surface": NIGHT_SURFACE, "edge": NIGHT_SURFACE_EDGE, "glyph": NIGHT_GLYPH,
          "muted": NIGHT_MUTED, "panel": "#3A4459", "panel_edge": "#4C5870"},
    "d": {"surface": DAY_SURFACE, "edge": DAY_SURFACE_EDGE, "glyph": DAY_GLYPH,
          "muted": DAY_MUTED, "panel": "#FFFFFF", "panel_edge": "#DCE1E9"},
}

STROKE = 9  # glyph line width on a 128 px icon


# ---------------------------------------------------------------- glyphs (128 x 128 frame)

def g_back(c, bg):
    return path(polyline([(72, 40), (48, 64), (72, 88)]), stroke=c, width=11)


def g_next(c, bg):
    return path(polyline([(56, 40), (80, 64), (56, 88)]), stroke=c, width=11)


def g_play(c, bg):
    return path(rounded_polygon([(52, 38), (90, 64), (52, 90)], 7), fill=c)


def _speaker(c):
    return path(rounded_polygon([(32, 52), (46, 52), (64, 37), (64, 91), (46, 76), (32, 76)], 4),
                fill=c)


def g_soundon(c, bg):
    waves = path("M73 53 A14 14 0 0 1 73 75", stroke=c, width=7)
    waves += path("M81 43 A26 26 0 0 1 81 85", stroke=c, width=7)
    return _speaker(c) + waves


def g_soundoff(c, bg):
    return _speaker(c) + path("M75 53 L95 75 M95 53 L75 75", stroke=c, width=8)


def g_comment(c, bg):
    bubble = path(rounded_polygon([(32, 36), (96, 36), (96, 82), (60, 82), (44, 96), (46, 82),
                                   (32, 82)], 10), fill=c)
    star = path(rounded_polygon(star_points(64, 60, 16, 7), 1.5), fill=bg)
    return bubble + star


def g_settings(c, bg):
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = math.radians(i * 360 / (teeth * 4) - 90 + 360 / (teeth * 8))
        r = 31 if (i % 4) in (0, 1) else 23
        pts.append((64 + r * math.cos(a), 64 + r * math.sin(a)))
    return path(rounded_polygon(pts, 2.5), fill=c) + circle(64, 64, 10, fill=bg)


def g_theme(c, bg):
    ring = circle(64, 64, 25, stroke=c, width=7)
    half = path("M64 39 A25 25 0 0 0 64 89 Z", fill=c)
    rays = ""
    for i in range(8):
        a = math.radians(i * 45)
        rays += path(f"M{fmt(64 + 34 * math.cos(a))} {fmt(64 + 34 * math.sin(a))} "
                     f"L{fmt(64 + 40 * math.cos(a))} {fmt(64 + 40 * math.sin(a))}", stroke=c, width=5)
    return ring + half + rays


def g_share(c, bg):
    lines = path("M48 64 L82 44 M48 64 L82 84", stroke=c, width=7)
    return lines + circle(82, 42, 11, fill=c) + circle(46, 64, 11, fill=c) + circle(82, 86, 11, fill=c)


def g_code(c, bg):
    """A puzzle code: the hash sign codes are written after in a link."""
    return path("M56 36 L48 92 M80 36 L72 92 M38 54 H92 M36 74 H90", stroke=c, width=8)


def g_rank(c, bg):
    bars = rect(34, 62, 19, 30, 4, fill=c) + rect(55, 44, 19, 48, 4, fill=c) + rect(76, 70, 19, 22, 4, fill=c)
    star = path(rounded_polygon(star_points(64, 30, 10, 4.5), 1), fill=c)
    return bars + star


def g_hint(c, bg):
    bulb = circle(64, 54, 21, fill=c)
    neck = rect(53, 68, 22, 14, 3, fill=c)
    base = path("M55 89 L73 89", stroke=c, width=7)
    shine = path("M56 48 A10 10 0 0 1 64 42", stroke=bg, width=5)
    rays = ""
    for ang in (-150, -120, -90, -60, -30):
        a = math.radians(ang)
        rays += path(f"M{fmt(64 + 28 * math.cos(a))} {fmt(54 + 28 * math.sin(a))} "
                     f"L{fmt(64 + 35 * math.cos(a))} {fmt(54 + 35 * math.sin(a))}", stroke=c, width=5)
    return bulb + neck + base + shine + rays


def g_undo(c, bg):
    arc = path("M50 56 H72 A17 17 0 0 1 72 90 H56", stroke=c, width=STROKE)
    head = path(rounded_polygon([(36, 56), (56, 40), (56, 72)], 4), fill=c)
    return arc + head


def _circular_arrow(c, cx=64, cy=67, r=24):
    """Three quarters of a circle, clockwise from the right to the top, with a head at the top
    pointing on (to the right)."""
    a0 = math.radians(-20)
    x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
    top = (cx, cy - r)
    arc = path(f"M{fmt(x0)} {fmt(y0)} A{r} {r} 0 1 1 {fmt(top[0] + 2)} {fmt(top[1])}",
               stroke=c, width=STROKE)
    head = path(rounded_polygon([(top[0] + 19, top[1]), (top[0] - 1, top[1] - 14),
                                 (top[0] - 1, top[1] + 14)], 3), fill=c)
    return arc + head


def g_restart(c, bg):
    return _circular_arrow(c)


def g_pause(c, bg):
    return rect(44, 40, 14, 48, 5, fill=c) + rect(70, 40, 14, 48, 5, fill=c)


def g_home(c, bg):
    house = path(rounded_polygon([(64, 36), (94, 62), (86, 62), (86, 92), (42, 92), (42, 62), (34, 62)], 4),
                 fill=c)
    door = rect(57, 72, 14, 20, 4, fill=bg)
    return house + door


def g_close(c, bg):
    return path("M45 45 L83 83 M83 45 L45 83", stroke=c, width=11)


def g_check(c, bg):
    return path(polyline([(40, 66), (57, 82), (88, 48)]), stroke=c, width=12)


def g_lock(c, bg):
    shackle = path("M50 62 V50 A14 14 0 0 1 78 50 V62", stroke=c, width=9)
    body = rect(38, 58, 52, 40, 9, fill=c)
    hole = circle(64, 74, 6, fill=bg) + rect(61, 76, 6, 11, 3, fill=bg)
    return shackle + body + hole


def g_moregames(c, bg):
    tiles = ""
    for i, (x, y) in enumerate([(36, 36), (68, 36), (36, 68), (68, 68)]):
        colour = [DISC_COLOURS[4], DISC_COLOURS[5], DISC_COLOURS[2], DISC_COLOURS[1]][i]
        tiles += rect(x, y, 25, 25, 7, fill=colour)
    return tiles


def g_language(label, file, size, c, bg):
    globe = circle(64, 64, 38, stroke=c, width=5, extra=' stroke-opacity="0.35"')
    # The CJK face is light: a stroke of the fill colour gives it the icons' weight.
    bold = 3 if file == glyphs.CJK else 0
    text = path(glyphs.text_path(label, size, 64, 64 + size * 0.36, file), fill=c,
                stroke=c if bold else None, width=bold)
    return globe + text


ICONS = {
    "back": g_back, "next": g_next, "play": g_play, "soundon": g_soundon, "soundoff": g_soundoff,
    "comment": g_comment, "settings": g_settings, "theme": g_theme, "share": g_share,
    "rank": g_rank, "hint": g_hint, "undo": g_undo, "restart": g_restart, "pause": g_pause,
    "home": g_home, "close": g_close, "check": g_check, "lock": g_lock, "code": g_code,
}


def icon(glyph, theme):
    """A round button: a raised disc of the theme's surface with the glyph on it."""
    t = THEMES[theme]
    body = circle(64, 64, 60, fill=t["surface"]) + circle(64, 64, 58.5, stroke=t["edge"], width=3)
    return document(128, 128, body + glyph(t["glyph"], t["surface"]))


# ---------------------------------------------------------------- word marks

def logo(language, theme):
    """The game's name with a strand of the eight pack colours; 640 x 260."""
    t = THEMES[theme]
    ink = t["glyph"]
    word = path(glyphs.text_path("Strandix", 118, 320, 150, spacing=-2), fill=ink)
    # The strand: a gentle wave through eight discs, one per pack colour.
    xs = [112 + i * 59 for i in range(8)]
    ys = [196 + 8 * math.sin(i * 1.1) for i in range(8)]
    strand = path(polyline(list(zip(xs, ys))), stroke=t["muted"], width=5)
    dots = "".join(circle(x, y, 10, fill=DISC_COLOURS[i + 1]) for i, (x, y) in enumerate(zip(xs, ys)))
    if language == "english":
        tag = path(glyphs.text_path("ONE-STROKE PUZZLES", 26, 320, 248, spacing=4), fill=t["muted"])
    else:
        tag = path(glyphs.text_path("一笔画 · 益智解谜", 30, 320, 250, glyphs.CJK, spacing=6),
                   fill=t["muted"], stroke=t["muted"], width=1.6)
    return document(640, 260, word + strand + dots + tag)


def rate_text(language, theme):
    """The picture text of the rating prompt; 560 x 140."""
    t = THEMES[theme]
    if language == "english":
        top = glyphs.text_path("Enjoying Strandix?", 46, 280, 60)
        bottom = glyphs.text_path("Give us five stars!", 34, 280, 116, glyphs.LATIN_BOLD)
        return document(560, 140, path(top, fill=t["glyph"]) + path(bottom, fill=t["muted"]))
    # The CJK face is light: a stroke of the fill colour gives it the Latin text's weight.
    top = glyphs.text_path("喜欢Strandix吗？", 46, 280, 62, glyphs.CJK)
    bottom = glyphs.text_path("给我们五星好评吧！", 36, 280, 118, glyphs.CJK)
    return document(560, 140, path(top, fill=t["glyph"], stroke=t["glyph"], width=1.6) +
                    path(bottom, fill=t["muted"], stroke=t["muted"], width=1.4))


# ---------------------------------------------------------------- panels and buttons

def panel(theme, w, h):
    """A floating panel: a rounded card with a thin edge and a soft shadow below it."""
    t = THEMES[theme]
    shadow = rect(6, 14, w - 12, h - 16, 40, fill="#000000", extra=' fill-opacity="0.10"')
    card = rect(4, 4, w - 8, h - 16, 40, fill=t["panel"], stroke=t["panel_edge"], width=4)
    return document(w, h, shadow + card)


def pill(w, h, fill, edge=None, shine=True):
    """A text button; `shine` gives it a soft light from the top."""
    if shine:
        defs = linear("s", 0, 0, 0, h, [(0, mix(fill, WHITE, 0.22)), (0.55, fill), (1, mix(fill, INK, 0.1))])
        return document(w, h, rect(2, 2, w - 4, h - 4, (h - 4) / 2, fill="url(#s)"), defs)
    return document(w, h, rect(2, 2, w - 4, h - 4, (h - 4) / 2, fill=fill,
                               stroke=edge, width=3 if edge else 0))


def pack_item(theme):
    t = THEMES[theme]
    w, h = 640, 128
    return document(w, h, rect(3, 3, w - 6, h - 6, 34, fill=t["surface"], stroke=t["edge"], width=3))


def mode_button(kind):
    """Start-panel mode buttons (they turn about their centre): 280 x 280 coloured discs."""
    colour = DISC_COLOURS[4] if kind == "fill" else DISC_COLOURS[5]
    defs = radial("g", 110, 90, 200, [(0, mix(colour, WHITE, 0.25)), (1, colour)])
    body = circle(140, 140, 134, fill="url(#g)") + circle(140, 140, 120, stroke=WHITE, width=4,
                                                           extra=' stroke-opacity="0.35"')
    if kind == "fill":
        # A 3 x 3 grid of tiles with a snake path through them.
        order = [(0, 0), (1, 0), (2, 0), (2, 1), (1, 1), (0, 1), (0, 2), (1, 2)]
        cx = lambda i: 92 + i * 48
        line = path(polyline([(cx(i), cx(j)) for i, j in order]), stroke=WHITE, width=16)
        tiles = ""
        for j in range(3):
            for i in range(3):
                tiles += rect(cx(i) - 20, cx(j) - 20, 40, 40, 11, fill=WHITE, extra=' fill-opacity="0.3"')
        start = rect(cx(0) - 20, cx(0) - 20, 40, 40, 11, fill=WHITE)
        end = circle(cx(1), cx(2), 13, fill=WHITE)
        body += tiles + line + start + end
    else:
        nodes = [(140, 78), (204, 168), (76, 168), (140, 140)]
        lines = path(polyline([nodes[0], nodes[1], nodes[2], nodes[0]]) + " " +
                     polyline([nodes[3], nodes[1]]) + " " + polyline([nodes[3], nodes[2]]),
                     stroke=WHITE, width=12)
        dots = "".join(circle(x, y, 17, fill=WHITE) for x, y in nodes)
        dots += "".join(circle(x, y, 8, fill=colour) for x, y in nodes)
        body += lines + dots
    return document(280, 280, body, defs)


# ---------------------------------------------------------------- marks and effects

def star(size):
    s = size / 256
    pts = [(x * s, y * s) for x, y in star_points(128, 136, 118, 52)]
    defs = linear("g", 0, 20 * s, 0, 240 * s, [(0, "#FFE07A"), (1, GOLD_DARK)])
    body = path(rounded_polygon(pts, 14 * s), fill="url(#g)", stroke="#E08E0B", width=6 * s)
    inner = [(x * s, y * s) for x, y in star_points(128, 136, 70, 31)]
    body += path(rounded_polygon(inner, 8 * s), fill=WHITE, extra=' fill-opacity="0.25"')
    return document(size, size, body, defs)


def passed_mark():
    """The passed mark of a level button: a small green badge with a check; 56 x 56."""
    body = circle(28, 28, 25, fill="#2DBE60", stroke=WHITE, width=4)
    body += path(polyline([(17, 29), (25, 37), (39, 21)]), stroke=WHITE, width=6)
    return document(56, 56, body)


def gift_mark(box=WHITE):
    """The tenth-level mark (a free hint waits there): a gift box, white for dark backgrounds
    and dark ink for light ones; 80 x 80."""
    body = rect(14, 32, 52, 38, 6, fill=box)
    body += rect(10, 24, 60, 14, 5, fill=box)
    body += rect(36, 24, 8, 46, 0, fill=GOLD)
    body += rect(14, 38, 52, 4, 0, fill="#000000", extra=' fill-opacity="0.12"')
    bow = path("M40 24 C30 8 16 14 24 22 C28 26 36 24 40 24 C44 24 52 26 56 22 C64 14 50 8 40 24 Z",
               fill=GOLD, stroke=GOLD_DARK, width=2)
    return document(80, 80, body + bow)


def spark():
    defs = radial("g", 32, 32, 30, [(0, WHITE, 1), (0.45, WHITE, 0.75), (1, WHITE, 0)])
    return document(64, 64, circle(32, 32, 30, fill="url(#g)"), defs)


def confetti():
    return document(24, 40, rect(2, 2, 20, 36, 6, fill=WHITE))


def spinner(theme):
    t = THEMES[theme]
    body = circle(48, 48, 36, stroke=t["muted"], width=10, extra=' stroke-opacity="0.35"')
    body += path("M48 12 A36 36 0 0 1 84 48", stroke=ACCENT, width=10)
    return document(96, 96, body)


def build(out):
    files = {}
    for theme in ("n", "d"):
        for name, glyph in ICONS.items():
            files[f"icon/{theme}_{name}.svg"] = icon(glyph, theme)
        for language in ("english", "chinese"):
            files[f"{language}/{theme}_moregames.svg"] = icon(g_moregames, theme)
            files[f"{language}/{theme}_rate_text.svg"] = rate_text(language, theme)
        files[f"ui/{theme}_panel.svg"] = panel(theme, 640, 760)
        files[f"ui/{theme}_dialog.svg"] = panel(theme, 600, 440)
        files[f"ui/{theme}_button_alt.svg"] = pill(300, 100, THEMES[theme]["surface"],
                                                   THEMES[theme]["edge"], shine=False)
        files[f"ui/{theme}_buttonbg.svg"] = document(
            128, 128, circle(64, 64, 60, fill=THEMES[theme]["surface"]) +
            circle(64, 64, 58.5, stroke=THEMES[theme]["edge"], width=3))
        files[f"ui/{theme}_pack_item.svg"] = pack_item(theme)
        files[f"ui/{theme}_spinner.svg"] = spinner(theme)
    for language in ("english", "chinese"):
        # Sprites/<language>/logo is the night logo, d_logo the day logo.
        files[f"{language}/logo.svg"] = logo(language, "n")
        files[f"{language}/d_logo.svg"] = logo(language, "d")
        label, font, size = (("EN", glyphs.LATIN_BOLD, 40) if language == "english"
                             else ("中", glyphs.CJK, 50))
        files[f"{language}/language.svg"] = icon(lambda c, bg: g_language(label, font, size, c, bg), "n")
        files[f"{language}/d_language.svg"] = icon(lambda c, bg: g_language(label, font, size, c, bg), "d")
    files["ui/button.svg"] = pill(300, 100, ACCENT)
    files["ui/button_gold.svg"] = pill(300, 100, GOLD_DARK)
    files["ui/level_d.svg"] = document(128, 128, circle(64, 64, 60, fill=WHITE))
    files["ui/dot.svg"] = document(32, 32, circle(16, 16, 14, fill=WHITE))
    files["ui/toast.svg"] = document(520, 96, rect(2, 2, 516, 92, 46, fill="#1E2430",
                                                   extra=' fill-opacity="0.86"'))
    files["ui/badge.svg"] = document(48, 48, circle(24, 24, 21, fill="#FF6600", stroke=WHITE, width=4))
    files["ui/white.svg"] = document(16, 16, rect(0, 0, 16, 16, 0, fill=WHITE))
    files["ui/bar.svg"] = document(256, 32, rect(2, 2, 252, 28, 14, fill=WHITE))
    files["ui/mode_fill.svg"] = mode_button("fill")
    files["ui/mode_line.svg"] = mode_button("line")
    files["icon/star.svg"] = star(256)
    files["icon/star_small.svg"] = star(64)
    files["icon/passed.svg"] = passed_mark()
    files["icon/gift.svg"] = gift_mark()
    files["icon/gift_d.svg"] = gift_mark(DAY_GLYPH)
    files["effect/spark.svg"] = spark()
    files["effect/confetti.svg"] = confetti()
    return files
