"""The colours of the game's art."""

# Neutral grey of everything not yet drawn, then the eight pack colours (Easy .. Supreme).
DISC_COLOURS = ["#C3C3C3", "#E9E73E", "#5BE217", "#12D7BA", "#0099FF",
                "#FF6699", "#FF6600", "#CC0033", "#9900CC"]

WHITE = "#FFFFFF"
INK = "#2B3140"          # outlines and the darkest glyphs

# Night theme: scene background (50, 59, 77); light glyphs on raised dark surfaces.
NIGHT_BG = "#323B4D"
NIGHT_SURFACE = "#414C63"
NIGHT_SURFACE_EDGE = "#4E5A73"
NIGHT_GLYPH = "#F2F4F8"
NIGHT_MUTED = "#9AA4B8"

# Day theme: white scene background; dark glyphs on light grey surfaces.
DAY_BG = "#FFFFFF"
DAY_SURFACE = "#EEF1F5"
DAY_SURFACE_EDGE = "#DDE2EA"
DAY_GLYPH = "#3A4152"
DAY_MUTED = "#8A93A5"

ACCENT = "#0099FF"
GOLD = "#FFC629"
GOLD_DARK = "#F2A516"
