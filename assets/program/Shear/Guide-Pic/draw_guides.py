#!/usr/bin/env python3
"""Writes the guide-picture sources of the nominal shear calculators.

Run it from anywhere: it rewrites the *.svg files beside itself. The build
draws each NAME.png.svg into NAME.png in the program folder. Every picture
is drawn for a 350 x 250 frame; labels are the calculators' input names.
"""
import math
import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "guides"))
import svg_kit  # noqa: E402
from svg_kit import AXIS, DIM, OUTLINE, STEEL, channel, tee_outline  # noqa: E402

SHEAR = "#DC2626"


class Svg(svg_kit.Svg):
    folder = HERE
    width, height = 350, 250
    text_size = 14
    outside_overhang = 15.0

    def title(self, s, y=18, size=14):
        self.text(self.w / 2, y, s, size=size, bold=True, italic=False)

    def shear(self, x1, y1, x2, y2, label="V", lx=None, ly=None, anchor="start"):
        """The shear force: a heavy red arrow from (x1, y1) to (x2, y2)."""
        self.line(x1, y1, x2, y2, color=SHEAR, width=2.5)
        self.arrow(x2, y2, x2 - x1, y2 - y1, color=SHEAR, length=11, half=4.5)
        self.text(lx if lx is not None else x2 + 6, ly if ly is not None else y2,
                  label, color=SHEAR, bold=True, anchor=anchor)

    def note(self, x, y, s, size=12, anchor="middle"):
        self.text(x, y, s, size=size, anchor=anchor, italic=False, color=DIM)


def i_outline(cx, top, bf_t, bf_b, tf, hw, tw):
    y1, y2 = top + tf, top + tf + hw
    y3 = y2 + tf
    return [(cx - bf_t / 2, top), (cx + bf_t / 2, top), (cx + bf_t / 2, y1), (cx + tw / 2, y1),
            (cx + tw / 2, y2), (cx + bf_b / 2, y2), (cx + bf_b / 2, y3), (cx - bf_b / 2, y3),
            (cx - bf_b / 2, y2), (cx - tw / 2, y2), (cx - tw / 2, y1), (cx - bf_t / 2, y1)]


def web_panel(s, top, tf, hw):
    """The elevation of a web panel at the right: flanges tf, web hw,
    stiffeners at spacing a; returns the stiffeners' places."""
    y1, y2 = top + tf, top + tf + hw
    x0, x1 = 200, 318
    s.rect(x0, top, x1 - x0, tf)
    s.rect(x0, y2, x1 - x0, tf)
    s.rect(x0, y1, x1 - x0, hw, fill="#EEF1F5", stroke=OUTLINE, width=1.0)
    xa, xb = 214, 304
    for x in (xa, xb):
        s.rect(x - 3, y1, 6, hw, fill=STEEL, stroke=OUTLINE, width=1.2)
    s.dim(xa, top - 12, xb, top - 12, "a", (xa + xb) / 2, top - 17)
    s.ext(xa, top - 2, xa, top - 16)
    s.ext(xb, top - 2, xb, top - 16)
    s.ext(x1 + 2, y1, x1 + 16, y1)
    s.ext(x1 + 2, y2, x1 + 16, y2)
    s.dim(x1 + 12, y1, x1 + 12, y2, "h", x1 + 16, (y1 + y2) / 2 + 20, anchor="start")
    s.note((xa + xb) / 2, y2 + tf + 22, "stiffeners", size=12)
    return xa, xb


def draw_i_section():
    """Cross-section (d, h, tw, tf, bf = bfc, bft) and the web panel between
    two transverse stiffeners (a, h)."""
    s = Svg()
    s.title("I-Shape: section and web panel")
    cx, top, bf, tf, tw, d = 90, 58, 110, 11, 9, 150
    hw = d - 2 * tf
    s.poly(i_outline(cx, top, bf, bf, tf, hw, tw))
    y1, y2, y3 = top + tf, top + tf + hw, top + d
    # bf (= bfc) on top, bft below.
    s.ext(cx - bf / 2, top - 2, cx - bf / 2, top - 16)
    s.ext(cx + bf / 2, top - 2, cx + bf / 2, top - 16)
    s.dim(cx - bf / 2, top - 12, cx + bf / 2, top - 12, "bf, bfc", cx, top - 17, size=13)
    s.ext(cx - bf / 2, y3 + 2, cx - bf / 2, y3 + 16)
    s.ext(cx + bf / 2, y3 + 2, cx + bf / 2, y3 + 16)
    s.dim(cx - bf / 2, y3 + 12, cx + bf / 2, y3 + 12, "bft", cx, y3 + 29, size=13)
    # d at the left, h (= d - 2 tf) beside the web.
    xl = cx - bf / 2 - 14
    s.ext(cx - bf / 2 - 2, top, xl - 4, top)
    s.ext(cx - bf / 2 - 2, y3, xl - 4, y3)
    s.dim(xl, top, xl, y3, "d", xl - 5, (top + y3) / 2 + 5, anchor="end")
    xh = cx - 22
    s.dim(xh, y1, xh, y2, "h", xh - 5, (y1 + y2) / 2 + 30, anchor="end")
    # tf at the right tip of the top flange, tw across the web.
    xr = cx + bf / 2 + 12
    s.ext(cx + bf / 2 + 2, top, xr + 4, top)
    s.ext(cx + bf / 2 + 2, y1, xr + 4, y1)
    s.dim(xr, top, xr, y1, "tf", xr + 4, y1 + 24, anchor="start", outside=True)
    ym = y1 + 22
    s.dim(cx - tw / 2, ym, cx + tw / 2, ym, "tw", cx + tw / 2 + 22, ym + 5, anchor="start",
          outside=True, size=13)
    s.shear(cx + 32, y2 - 12, cx + 32, y1 + 62, lx=cx + 38, ly=y1 + 76)

    # Elevation of the web panel: flanges, web, stiffeners at spacing a.
    xa, xb = web_panel(s, top, tf, hw)
    s.line(xa + 4, y1 + 8, xb - 4, y2 - 8, color=AXIS, width=1.0, dash="6,4")
    s.write("ISection.png.svg")


def draw_channel():
    """Channel section (d, h, tw, tf, bfc, bft) and its panel (a)."""
    s = Svg()
    s.title("Channel: section and web panel")
    x, top, bf, tf, tw, d = 70, 58, 80, 11, 10, 150
    hw = d - 2 * tf
    y1, y2, y3 = channel(s, x, top, tw, bf - tw, tf, hw)
    s.ext(x, top - 2, x, top - 16)
    s.ext(x + bf, top - 2, x + bf, top - 16)
    s.dim(x, top - 12, x + bf, top - 12, "bfc", x + bf / 2, top - 17, size=13)
    s.ext(x, y3 + 2, x, y3 + 16)
    s.ext(x + bf, y3 + 2, x + bf, y3 + 16)
    s.dim(x, y3 + 12, x + bf, y3 + 12, "bft", x + bf / 2, y3 + 29, size=13)
    xl = x - 14
    s.ext(x - 2, top, xl - 4, top)
    s.ext(x - 2, y3, xl - 4, y3)
    s.dim(xl, top, xl, y3, "d", xl - 5, (top + y3) / 2 + 5, anchor="end")
    xh = x + tw + 22
    s.dim(xh, y1, xh, y2, "h", xh + 5, (y1 + y2) / 2 + 5, anchor="start")
    xr = x + bf + 12
    s.ext(x + bf + 2, top, xr + 4, top)
    s.ext(x + bf + 2, y1, xr + 4, y1)
    s.dim(xr, top, xr, y1, "tf", xr + 4, y1 + 24, anchor="start", outside=True)
    ym = y2 - 22
    s.dim(x, ym, x + tw, ym, "tw", x + tw + 20, ym + 5, anchor="start", outside=True, size=13)

    web_panel(s, top, tf, hw)
    s.write("Channel.png.svg")


def draw_tee():
    """Tee loaded in shear along its stem: b the stem depth, t its thickness."""
    s = Svg()
    s.title("Tee: shear along the stem")
    cx, top, bf, tf, t, d = 150, 45, 170, 14, 14, 170
    bottom = top + d
    yf = tee_outline(s, cx, top, bf, tf, t, bottom)
    xr = cx + 50
    s.ext(cx + bf / 2 + 2, top, xr + 4, top)
    s.ext(cx + t / 2 + 2, bottom, xr + 4, bottom)
    s.dim(xr, top, xr, bottom, "b", xr + 6, (top + bottom) / 2 + 5, anchor="start")
    ym = bottom - 40
    s.dim(cx - t / 2, ym, cx + t / 2, ym, "t", cx - t / 2 - 20, ym + 5, anchor="end",
          outside=True)
    s.shear(cx - 40, bottom - 20, cx - 40, yf + 30, lx=cx - 48, ly=yf + 44, anchor="end")
    s.note(175, 240, "b = stem depth", size=13)
    s.write("Tee.png.svg")


def draw_angle():
    """Single angle loaded in shear along one leg: b its width, t its thickness."""
    s = Svg()
    s.title("Single angle: shear along a leg")
    x, top, b, leg, t = 120, 45, 170, 110, 14
    bottom = top + b
    s.poly([(x, top), (x + t, top), (x + t, bottom - t), (x + leg, bottom - t), (x + leg, bottom),
            (x, bottom)])
    xl = x - 16
    s.ext(x - 2, top, xl - 4, top)
    s.ext(x - 2, bottom, xl - 4, bottom)
    s.dim(xl, top, xl, bottom, "b", xl - 6, (top + bottom) / 2 + 5, anchor="end")
    ym = top + 40
    s.dim(x, ym, x + t, ym, "t", x + t + 20, ym + 5, anchor="start", outside=True)
    s.shear(x + 45, bottom - 30, x + 45, top + 80, lx=x + 53, ly=top + 93)
    s.note(175, 240, "b = leg width", size=13)
    s.write("Angle.png.svg")


def draw_box():
    """Rectangular HSS or box: two webs of height h and thickness t, flanges tf."""
    s = Svg()
    s.title("HSS or box: two webs carry the shear")
    x, top, bw, t, tf, hw = 110, 48, 130, 12, 14, 150
    y1, y2 = top + tf, top + tf + hw
    bottom = y2 + tf
    s.rect(x, top, bw, bottom - top)
    s.rect(x + t, y1, bw - 2 * t, hw, fill="#FFFFFF")
    xr = x + bw + 18
    s.ext(x + bw - t + 2, y1, xr + 4, y1)
    s.ext(x + bw - t + 2, y2, xr + 4, y2)
    s.dim(xr, y1, xr, y2, "h", xr + 6, (y1 + y2) / 2 + 5, anchor="start")
    ym = y1 + 40
    s.dim(x, ym, x + t, ym, "t", x - 20, ym + 5, anchor="end", outside=True)
    xt = x + bw / 2
    s.dim(xt, top, xt, y1, "tf", xt + 8, top - 6, anchor="start", outside=True)
    s.shear(x + bw / 2 - 30, y2 - 22, x + bw / 2 - 30, y1 + 40, lx=x + bw / 2 - 22, ly=y1 + 54)
    s.note(175, 240, "Aw = 2·h·t", size=13)
    s.write("BoxGuide.png.svg")


def draw_other_sections():
    """A section with one web: the web of height h and thickness t carries
    the shear."""
    s = Svg()
    s.title("Other sections: one web carries the shear")
    cx, top, bf, tf, t, hw = 150, 48, 120, 12, 12, 150
    y1, y2 = top + tf, top + tf + hw
    s.poly(i_outline(cx, top, bf, bf, tf, hw, t))
    # The web that carries the shear, shaded.
    s.rect(cx - t / 2, y1, t, hw, fill="#FCA5A5", stroke=OUTLINE, width=1.5)
    xr = cx + bf / 2 + 18
    s.ext(cx + t / 2 + 2, y1, xr + 4, y1)
    s.ext(cx + t / 2 + 2, y2, xr + 4, y2)
    s.dim(xr, y1, xr, y2, "h", xr + 6, (y1 + y2) / 2 + 5, anchor="start")
    ym = y1 + 40
    s.dim(cx - t / 2, ym, cx + t / 2, ym, "t", cx - t / 2 - 20, ym + 5, anchor="end",
          outside=True)
    s.shear(cx + 28, y2 - 20, cx + 28, y1 + 40, lx=cx + 36, ly=y1 + 54)
    s.note(175, 240, "Aw = h·t", size=13)
    s.write("OtherSections.png.svg")


def draw_circular():
    """Round hollow section: D the outer diameter, t_nominal the wall."""
    s = Svg()
    s.title("Round hollow section")
    cx, cy, r, t = 160, 128, 80, 14
    s.circle(cx, cy, r)
    s.circle(cx, cy, r - t, fill="#FFFFFF")
    yb = cy + r + 20
    s.ext(cx - r, cy + 4, cx - r, yb + 4)
    s.ext(cx + r, cy + 4, cx + r, yb + 4)
    s.dim(cx - r, yb, cx + r, yb, "D", cx, yb + 18)
    a = math.radians(-40)
    ox, oy = cx + r * math.cos(a), cy + r * math.sin(a)
    ix, iy = cx + (r - t) * math.cos(a), cy + (r - t) * math.sin(a)
    s.dim(ix, iy, ox, oy, "t_nominal", ox + 14, oy - 12, anchor="start", outside=True, size=13)
    s.shear(cx, cy + 30, cx, cy - 30, lx=cx + 8, ly=cy - 18)
    s.write("Circular.png.svg")


def draw_circular_alternate():
    """The shear span Lv: from the section of largest shear to that of zero
    shear, on a simply supported beam under a point load and its shear."""
    s = Svg()
    s.title("Shear span Lv")
    x0, x1, yb = 40, 310, 80
    s.rect(x0, yb - 7, x1 - x0, 14)
    # Supports and the load at mid-span.
    for x in (x0 + 10, x1 - 10):
        s.poly([(x, yb + 8), (x - 10, yb + 24), (x + 10, yb + 24)], fill="#FFFFFF", width=1.5)
    xm = (x0 + x1) / 2
    s.line(xm, yb - 45, xm, yb - 10, color=OUTLINE, width=2)
    s.arrow(xm, yb - 8, 0, 1, color=OUTLINE)
    s.text(xm + 8, yb - 32, "P", anchor="start", bold=True, italic=False)
    # Shear diagram: +V from the left support to mid-span, -V beyond.
    ys, v = 170, 28
    xa, xb = x0 + 10, x1 - 10
    s.line(xa, ys, xb, ys, color=DIM, width=1.0)
    s.poly([(xa, ys), (xa, ys - v), (xm, ys - v), (xm, ys)], fill="#FEE2E2", stroke=SHEAR, width=1.5)
    s.poly([(xm, ys), (xm, ys + v), (xb, ys + v), (xb, ys)], fill="#FEE2E2", stroke=SHEAR, width=1.5)
    s.text(xa - 4, ys - v + 5, "V", anchor="end", color=SHEAR, bold=True)
    # Lv from the largest shear (support) to zero shear (under the load).
    yl = 222
    s.ext(xa, ys + 4, xa, yl + 4)
    s.ext(xm, ys + v + 2, xm, yl + 4)
    s.dim(xa, yl, xm, yl, "Lv", (xa + xm) / 2, yl - 6)
    s.note((xm + xb) / 2, yl, "max V to V = 0", size=12)
    s.write("CircularAlternate.png.svg")


def draw_weak_axis_tee():
    """Tee sheared along its weak axis: the flange bf x tf carries the shear."""
    s = Svg()
    s.title("Tee: weak-axis shear")
    cx, top, bf, tf, tw, d = 175, 70, 200, 16, 14, 130
    yf = tee_outline(s, cx, top, bf, tf, tw, top + d)
    s.ext(cx - bf / 2, top - 2, cx - bf / 2, top - 18)
    s.ext(cx + bf / 2, top - 2, cx + bf / 2, top - 18)
    s.dim(cx - bf / 2, top - 14, cx + bf / 2, top - 14, "bf", cx, top - 20)
    xr = cx + bf / 2 + 14
    s.ext(cx + bf / 2 + 2, top, xr + 4, top)
    s.ext(cx + bf / 2 + 2, yf, xr + 4, yf)
    s.dim(xr, top, xr, yf, "tf", xr + 4, yf + 24, anchor="start", outside=True)
    s.shear(cx - 70, top + d - 20, cx + 70, top + d - 20, lx=cx + 78, ly=top + d - 15)
    s.note(cx, 238, "b/t = bf/(2·tf),  Aw = bf·tf", size=13)
    s.write("Tee10-2-6-6.png.svg")


def draw_weak_axis_channel():
    """Channel sheared along its weak axis: both flanges bf x tf carry it."""
    s = Svg()
    s.title("Channel: weak-axis shear")
    x, top, bf, tf, tw, d = 110, 64, 120, 14, 12, 140
    y1, y2, y3 = channel(s, x, top, tw, bf - tw, tf, d - 2 * tf)
    s.ext(x, top - 2, x, top - 18)
    s.ext(x + bf, top - 2, x + bf, top - 18)
    s.dim(x, top - 14, x + bf, top - 14, "bf", x + bf / 2, top - 20)
    xr = x + bf + 14
    s.ext(x + bf + 2, top, xr + 4, top)
    s.ext(x + bf + 2, y1, xr + 4, y1)
    s.dim(xr, top, xr, y1, "tf", xr + 4, y1 + 24, anchor="start", outside=True)
    s.shear(x + 30, (y1 + y2) / 2, x + bf + 30, (y1 + y2) / 2, lx=x + bf + 38,
            ly=(y1 + y2) / 2 + 5)
    s.note(175, 238, "b/t = bf/tf,  Aw = 2·bf·tf", size=13)
    s.write("Channel-10-2-6-6.png.svg")


def draw_section_alternate():
    """How b/t of a flange is measured in weak-axis shear: half the flange of
    an I or tee, the whole flange of a channel."""
    s = Svg()
    s.title("Flange slenderness b/t")
    # I-shape flange: b = bf/2.
    cx, top, bf, tf = 95, 70, 140, 14
    s.poly(i_outline(cx, top, bf, bf, tf, 90, 12))
    s.rect(cx, top, bf / 2, tf, fill="#FCA5A5", stroke=OUTLINE, width=1.5)
    s.ext(cx, top - 2, cx, top - 16)
    s.ext(cx + bf / 2, top - 2, cx + bf / 2, top - 16)
    s.dim(cx, top - 12, cx + bf / 2, top - 12, "b = bf/2", cx + bf / 4, top - 18, size=13)
    s.dim(cx - bf / 2 - 12, top, cx - bf / 2 - 12, top + tf, "t = tf", cx - bf / 2 - 6,
          top + tf + 22, anchor="start", outside=True, size=13)
    s.note(cx, 232, "I-shape, tee", size=13)
    # Channel flange: b = bf.
    x, bfc = 225, 95
    s.poly([(x, top), (x + bfc, top), (x + bfc, top + tf), (x + 12, top + tf), (x + 12, top + 104),
            (x + bfc, top + 104), (x + bfc, top + 118), (x, top + 118)])
    s.rect(x, top, bfc, tf, fill="#FCA5A5", stroke=OUTLINE, width=1.5)
    s.ext(x, top - 2, x, top - 16)
    s.ext(x + bfc, top - 2, x + bfc, top - 16)
    s.dim(x, top - 12, x + bfc, top - 12, "b = bf", x + bfc / 2, top - 18, size=13)
    s.note(x + bfc / 2, 232, "channel", size=13)
    s.write("SectionAlternate.png.svg")


def draw_guide_line():
    """The shear menu's overview: one small section per clause of 10-2-6, each
    with the direction of the shear it takes, in a 560 x 420 picture."""
    s = Svg(560, 420)
    s.title("Nominal shear strength, 10-2-6", y=24, size=17)
    cells = [(0, 0, "10-2-6-2-1", "I / channel"), (1, 0, "10-2-6-2-2", "tension field"),
             (2, 0, "10-2-6-3", "tee, angle"), (0, 1, "10-2-6-4", "HSS, box"),
             (1, 1, "10-2-6-5", "round HSS"), (2, 1, "10-2-6-6", "weak axis")]
    for col, row, clause, what in cells:
        cx, cy = 93 + col * 187, 112 + row * 178
        if clause == "10-2-6-2-1":
            s.poly(i_outline(cx, cy - 55, 80, 80, 9, 92, 7))
            s.shear(cx + 22, cy + 25, cx + 22, cy - 25)
        elif clause == "10-2-6-2-2":
            s.rect(cx - 60, cy - 55, 120, 8)
            s.rect(cx - 60, cy + 47, 120, 8)
            s.rect(cx - 60, cy - 47, 120, 94, fill="#F3F4F6")
            for x in (cx - 60, cx, cx + 52):
                s.rect(x, cy - 47, 8, 94)
            s.line(cx - 52, cy + 45, cx - 2, cy - 45, color=AXIS, width=1.0, dash="6,4")
            s.line(cx + 8, cy + 45, cx + 50, cy - 45, color=AXIS, width=1.0, dash="6,4")
        elif clause == "10-2-6-3":
            tee_outline(s, cx, cy - 55, 90, 10, 8, cy + 45)
            s.shear(cx + 22, cy + 30, cx + 22, cy - 20)
        elif clause == "10-2-6-4":
            s.rect(cx - 40, cy - 55, 80, 100)
            s.rect(cx - 31, cy - 46, 62, 82, fill="#FFFFFF")
            s.shear(cx + 55, cy + 25, cx + 55, cy - 25)
        elif clause == "10-2-6-5":
            s.circle(cx, cy - 5, 50)
            s.circle(cx, cy - 5, 41, fill="#FFFFFF")
            s.shear(cx + 65, cy + 20, cx + 65, cy - 30)
        else:
            s.poly(i_outline(cx, cy - 55, 80, 80, 9, 92, 7))
            s.shear(cx - 30, cy - 72, cx + 30, cy - 72, lx=cx + 36, ly=cy - 68)
        s.text(cx, cy + 74, clause, size=14, bold=True, italic=False)
        s.note(cx, cy + 90, what, size=12)
    s.write("GuideLine.png.svg")


if __name__ == "__main__":
    draw_guide_line()
    draw_i_section()
    draw_channel()
    draw_tee()
    draw_angle()
    draw_box()
    draw_other_sections()
    draw_circular()
    draw_circular_alternate()
    draw_weak_axis_tee()
    draw_weak_axis_channel()
    draw_section_alternate()
