#!/usr/bin/env python3
"""Writes the guide-picture sources of the moment calculators (Mp-Moment/10-2-5).

Run it from anywhere: it rewrites the *.svg files beside itself, with the
shared drawing helpers (tools/guides/svg_kit.py). The build draws each
NAME.png.svg / NAME.jpeg.svg into NAME.png, NAME.jpeg in the program folder.
Labels are the calculators' input names.
"""
import math
import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "guides"))
import svg_kit  # noqa: E402
from svg_kit import AXIS, channel, i_section  # noqa: E402


class Svg(svg_kit.Svg):
    folder = HERE


def equal_i(s, cx, top, bf, tf, hw, tw, web_label="hw (h)", size=15):
    """An I with equal flanges and its dimensions bf, tf, hw, tw, d."""
    y1, y2, y3 = i_section(s, cx, top, bf, tf, bf, tf, hw, tw)
    s.ext(cx - bf / 2, top - 2, cx - bf / 2, top - 18)
    s.ext(cx + bf / 2, top - 2, cx + bf / 2, top - 18)
    s.dim(cx - bf / 2, top - 14, cx + bf / 2, top - 14, "bf", cx, top - 20, size=size)
    # d at the right, hw inside it.
    s.ext(cx + bf / 2 + 2, top, cx + bf / 2 + 62, top)
    s.ext(cx + bf / 2 + 2, y3, cx + bf / 2 + 62, y3)
    s.dim(cx + bf / 2 + 56, top, cx + bf / 2 + 56, y3, "d", cx + bf / 2 + 62, (top + y3) / 2 + 5,
          anchor="start", size=size)
    s.ext(cx + tw / 2 + 2, y1, cx + bf / 2 + 30, y1)
    s.ext(cx + tw / 2 + 2, y2, cx + bf / 2 + 30, y2)
    s.dim(cx + bf / 2 + 24, y1, cx + bf / 2 + 24, y2, web_label, cx + bf / 2 + 18, (y1 + y2) / 2 - 30,
          anchor="end", size=size)
    s.ext(cx - bf / 2 - 2, top, cx - bf / 2 - 22, top)
    s.ext(cx - bf / 2 - 2, y1, cx - bf / 2 - 22, y1)
    s.dim(cx - bf / 2 - 16, top, cx - bf / 2 - 16, y1, "tf", cx - bf / 2 - 22, top + 34,
          anchor="end", outside=True, size=size)
    s.ext(cx - bf / 2 - 2, y2, cx - bf / 2 - 22, y2)
    s.ext(cx - bf / 2 - 2, y3, cx - bf / 2 - 22, y3)
    s.dim(cx - bf / 2 - 16, y2, cx - bf / 2 - 16, y3, "tf", cx - bf / 2 - 22, y2 - 20,
          anchor="end", outside=True, size=size)
    ym = (y1 + y2) / 2 + 20
    s.dim(cx - tw / 2, ym, cx + tw / 2, ym, "tw", cx - tw / 2 - 22, ym + 5, anchor="end",
          outside=True, size=size)
    return y3


def draw_i_section():
    s = Svg()
    s.title("I Section")
    y3 = equal_i(s, 165, 90, 170, 16, 260, 10)
    s.text(175, y3 + 34, "Rolled: IPE, INP, IPB, IPBL, IPBV", size=12, italic=False)
    s.write("ISection.png.svg")


def unequal_i(s, cx, top, bft, tft, bfb, tfb, hw, tw, size=15):
    y1, y2, y3 = i_section(s, cx, top, bft, tft, bfb, tfb, hw, tw)
    s.ext(cx - bft / 2, top - 2, cx - bft / 2, top - 18)
    s.ext(cx + bft / 2, top - 2, cx + bft / 2, top - 18)
    s.dim(cx - bft / 2, top - 14, cx + bft / 2, top - 14, "bf_top", cx, top - 20, size=size)
    s.ext(cx - bfb / 2, y3 + 2, cx - bfb / 2, y3 + 18)
    s.ext(cx + bfb / 2, y3 + 2, cx + bfb / 2, y3 + 18)
    s.dim(cx - bfb / 2, y3 + 14, cx + bfb / 2, y3 + 14, "bf_bot", cx, y3 + 34, size=size)
    s.ext(cx + tw / 2 + 2, y1, cx + bft / 2 + 30, y1)
    s.ext(cx + bfb / 2 + 2, y2, cx + bft / 2 + 30, y2)
    s.dim(cx + bft / 2 + 24, y1, cx + bft / 2 + 24, y2, "hw", cx + bft / 2 + 30, (y1 + y2) / 2 + 5,
          anchor="start", size=size)
    s.ext(cx - bft / 2 - 2, top, cx - bft / 2 - 22, top)
    s.ext(cx - bft / 2 - 2, y1, cx - bft / 2 - 22, y1)
    s.dim(cx - bft / 2 - 16, top, cx - bft / 2 - 16, y1, "tf_top", cx - bft / 2 - 4, top + 36,
          anchor="start", outside=True, size=size)
    s.ext(cx - bfb / 2 - 2, y2, cx - bfb / 2 - 22, y2)
    s.ext(cx - bfb / 2 - 2, y3, cx - bfb / 2 - 22, y3)
    s.dim(cx - bfb / 2 - 16, y2, cx - bfb / 2 - 16, y3, "tf_bot", cx - bfb / 2 - 24, y2 - 20,
          anchor="end", outside=True, size=size)
    ym = (y1 + y2) / 2 + 20
    s.dim(cx - tw / 2, ym, cx + tw / 2, ym, "tw", cx + tw / 2 + 22, ym + 5, anchor="start",
          outside=True, size=size)
    return y1, y2, y3


def draw_asymmetric_i():
    s = Svg()
    s.title("I Section, Unequal Flanges")
    y1, y2, y3 = unequal_i(s, 165, 90, 190, 18, 120, 12, 240, 10)
    s.text(175, 72 - 24, "compression flange (top)", size=12, italic=False)
    s.write("ISectionAsymmetric.png.svg")


def draw_channel():
    s = Svg()
    s.title("Channel: UPE, UAP, UNP")
    x, tw, bf, tf, hw = 110, 14, 130, 18, 250
    top = 95
    y1, y2, y3 = channel(s, x, top, tw, bf - tw, tf, hw)
    s.ext(x, top - 2, x, top - 34)
    s.ext(x + bf, top - 2, x + bf, top - 34)
    s.dim(x, top - 28, x + bf, top - 28, "bf", x + bf / 2, top - 34)
    xl = x - 40
    s.ext(x - 2, top, xl - 6, top)
    s.ext(x - 2, y3, xl - 6, y3)
    s.dim(xl, top, xl, y3, "d", xl - 6, (top + y3) / 2 + 5, anchor="end")
    xr = x + bf + 18
    s.ext(x + bf + 2, y2, xr + 6, y2)
    s.ext(x + bf + 2, y3, xr + 6, y3)
    s.dim(xr, y2, xr, y3, "tf", xr + 6, y2 - 22, anchor="start", outside=True)
    ym = (y1 + y2) / 2
    s.dim(x, ym, x + tw, ym, "tw", x + tw + 22, ym + 5, anchor="start", outside=True)
    s.write("Channel.png.svg")


def draw_elements():
    """The inputs of the twelve cases of table 10-2-2-3 in three sketches."""
    s = Svg(600, 450)
    s.title("Table 10-2-2-3: inputs by case", y=24, size=16)
    # A flange b x t (cases 10, 12, 13, 14, 18, 20).
    s.text(100, 60, "10, 12, 13, 14, 18, 20", size=12, italic=False)
    s.rect(30, 150, 140, 16)
    s.dim(30, 130, 170, 130, "b (or D)", 100, 122, size=14)
    s.dim(186, 150, 186, 166, "t", 194, 140, anchor="start", outside=True, size=14)
    # A box B x H x t (cases 17, 19, 21).
    s.text(300, 60, "17, 19, 21", size=12, italic=False)
    x0, y0, w, h, t = 240, 110, 120, 150, 12
    s.rect(x0, y0, w, h)
    s.rect(x0 + t, y0 + t, w - 2 * t, h - 2 * t, fill="#FFFFFF")
    s.dim(x0, y0 - 18, x0 + w, y0 - 18, "B", x0 + w / 2, y0 - 24, size=14)
    s.dim(x0 - 18, y0, x0 - 18, y0 + h, "H", x0 - 24, y0 + h / 2 + 5, anchor="end", size=14)
    s.dim(x0 + w + 16, y0, x0 + w + 16, y0 + t, "t", x0 + w + 22, y0 - 6, anchor="start",
          outside=True, size=14)
    # A built-up I (cases 11, 15, 16).
    s.text(475, 60, "11, 15, 16", size=12, italic=False)
    unequal_i(s, 470, 110, 120, 12, 80, 10, 190, 8, size=13)
    s.text(300, 430, "15: hw, tw only", size=12, italic=False)
    s.write("GideLine-2.jpeg.svg")


def minor_axis(s, cx, top, bottom):
    """The minor (y) axis of bending: a dash-dot vertical line and its name."""
    s.line(cx, top - 24, cx, bottom + 20, color=AXIS, width=1.0, dash="8,4,2,4")
    s.text(cx, bottom + 36, "y", color=AXIS, size=14, italic=False)


def draw_i_minor():
    s = Svg()
    y1, y2, y3 = unequal_i(s, 165, 100, 190, 16, 140, 12, 230, 10)
    minor_axis(s, 165, 100, y3 + 18)
    s.write("ISectionMinorAxis.png.svg")


def draw_channel_minor():
    """Web hw between the flanges, flanges bf_top x tf_top standing out
    from the web face; the minor axis parallel to the web."""
    s = Svg()
    x, tw, bf, tf, hw = 105, 14, 130, 18, 240
    top = 100
    y1, y2, y3 = channel(s, x, top, tw, bf, tf, hw)
    s.ext(x + tw, top - 2, x + tw, top - 34)
    s.ext(x + tw + bf, top - 2, x + tw + bf, top - 34)
    s.dim(x + tw, top - 28, x + tw + bf, top - 28, "bf_top", x + tw + bf / 2, top - 34)
    xr = x + tw + bf + 18
    s.ext(x + tw + bf + 2, y2, xr + 6, y2)
    s.ext(x + tw + bf + 2, y3, xr + 6, y3)
    s.dim(xr, y2, xr, y3, "tf_top", xr - 4, y2 - 22, anchor="start", outside=True)
    xh = x + tw + 40
    s.dim(xh, y1, xh, y2, "hw", xh + 6, (y1 + y2) / 2 + 5, anchor="start")
    ym = y2 - 40
    s.dim(x, ym, x + tw, ym, "tw", x - 22, ym + 5, anchor="end", outside=True)
    minor_axis(s, x + 40, top, y3 + 18)
    s.write("ChannelMinorAxis.png.svg")


def draw_hss():
    """B across, H up; the strong axis (x) horizontal, the weak one (y) vertical."""
    s = Svg()
    svg_kit.hollow_rectangle(s, 70, 80, 180, 270, 16, 40, x_label="x (Strong)", y_label="y (Weak)")
    s.write("HSS.png.svg")


def draw_circular():
    s = Svg()
    svg_kit.hollow_circle(s)
    s.write("Circular.png.svg")


def draw_solid_circle():
    s = Svg()
    svg_kit.solid_circle(s)
    s.write("CircularSteel.png.svg")


def unbraced_length(s, x0, x1, y, depth, cb=False):
    """A side view of the member between two lateral braces, Lb between
    them, and (with `cb`) the bending coefficient Cb written under it."""
    s.rect(x0, y, x1 - x0, depth)
    for x in (x0, x1):
        s.line(x - 6, y - 14, x + 6, y - 2, width=1.6)
        s.line(x - 6, y - 2, x + 6, y - 14, width=1.6)
    yd = y + depth + 22
    s.ext(x0, y + depth + 2, x0, yd + 4)
    s.ext(x1, y + depth + 2, x1, yd + 4)
    s.dim(x0, yd, x1, yd, "Lb", (x0 + x1) / 2, yd + 20)
    s.text((x0 + x1) / 2, y - 20, "lateral braces", size=11)
    if cb:
        s.text((x0 + x1) / 2, yd + 44, "Cb: moment gradient over Lb", size=12)


def draw_solid_rectangle():
    """H is the depth in the plane of bending (about the horizontal axis);
    below, the side view with the unbraced length Lb and Cb of the major
    axis."""
    s = Svg()
    x, y, w, h = 95, 40, 120, 190
    s.rect(x, y, w, h)
    s.axes(x + w / 2, y + h / 2, w / 2 + 12, h / 2 + 12)
    svg_kit.width_and_height(s, x, y, w, h, 24)
    unbraced_length(s, 45, 305, 330, 22, cb=True)
    s.write("rec.png.svg")


def draw_tee():
    """Flange on top, the stem centred under it; d is the whole depth. The
    stem is in tension or in compression by the window's choice; below, the
    unbraced length Lb."""
    s = Svg()
    cx, bf, tf, tw, d = 165, 190, 18, 14, 215
    top = 60
    bottom = top + d
    yf = svg_kit.tee_outline(s, cx, top, bf, tf, tw, bottom)
    s.ext(cx - bf / 2, top - 2, cx - bf / 2, top - 34)
    s.ext(cx + bf / 2, top - 2, cx + bf / 2, top - 34)
    s.dim(cx - bf / 2, top - 28, cx + bf / 2, top - 28, "bf", cx + 30, top - 34)
    xr = cx + bf / 2 + 30
    s.ext(cx + bf / 2 + 2, top, xr + 4, top)
    s.ext(cx + tw / 2 + 2, bottom, xr + 4, bottom)
    s.dim(xr, top, xr, bottom, "d", xr + 7, (top + bottom) / 2, anchor="start")
    xl = cx - bf / 2 - 16
    s.ext(cx - bf / 2 - 2, top, xl - 6, top)
    s.ext(cx - bf / 2 - 2, yf, xl - 6, yf)
    s.dim(xl, top, xl, yf, "tf", xl - 6, yf + 30, anchor="end", outside=True)
    ym = bottom - 60
    s.dim(cx - tw / 2, ym, cx + tw / 2, ym, "tw", cx + tw / 2 + 24, ym + 5, anchor="start",
          outside=True)
    s.text(cx, bottom + 22, "stem in tension or in compression", size=12)
    unbraced_length(s, 45, 305, 345, 16)
    s.write("Tee.png.svg")


def draw_double_angle():
    """Two equal angles back to back, s apart: each a leg bf x tf on top (in
    compression) and a leg d high (the whole angle), both tf thick."""
    s = Svg(350, 450)
    cx, bf, tf, d, gap = 175, 110, 16, 200, 16
    top = 70
    yl = top + tf
    bottom = top + d
    for sign in (-1, 1):
        x0 = cx + sign * gap / 2
        s.poly([(x0, top), (x0 + sign * bf, top), (x0 + sign * bf, yl), (x0 + sign * tf, yl),
                (x0 + sign * tf, bottom), (x0, bottom)])
    s.line(cx, top - 14, cx, bottom + 16, color=AXIS, width=1.0, dash="8,4,2,4")
    xr0 = cx + gap / 2
    s.ext(xr0, top - 2, xr0, top - 36)
    s.ext(xr0 + bf, top - 2, xr0 + bf, top - 36)
    s.dim(xr0, top - 30, xr0 + bf, top - 30, "bf", xr0 + bf / 2, top - 36)
    xr = xr0 + bf + 18
    s.ext(xr0 + bf + 2, top, xr + 6, top)
    s.ext(xr0 + bf + 2, yl, xr + 6, yl)
    s.dim(xr, top, xr, yl, "tf", xr + 6, yl + 30, anchor="start", outside=True)
    xd = xr0 + tf + 50
    s.ext(xr0 + bf + 2, top, xd + 6, top)
    s.ext(xr0 + tf + 2, bottom, xd + 6, bottom)
    s.dim(xd, top, xd, bottom, "d", xd + 7, (yl + bottom) / 2 + 20, anchor="start")
    ys = bottom - 30
    s.dim(cx - gap / 2, ys, cx + gap / 2, ys, "s", cx - gap / 2 - tf - 26, ys + 5, anchor="end",
          outside=True)
    s.text(cx, bottom + 26, "vertical legs in tension or in compression", size=12)
    unbraced_length(s, 45, 305, 345, 16)
    s.write("DubleAngle.jpg.svg")


if __name__ == "__main__":
    draw_i_section()
    draw_asymmetric_i()
    draw_channel()
    draw_elements()
    draw_i_minor()
    draw_channel_minor()
    draw_hss()
    draw_circular()
    draw_solid_circle()
    draw_solid_rectangle()
    draw_tee()
    draw_double_angle()
