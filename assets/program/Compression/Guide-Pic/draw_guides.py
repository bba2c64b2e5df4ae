#!/usr/bin/env python3
"""Writes the guide-picture sources of the compression calculators.

Run it from anywhere: it rewrites the *.svg files beside itself. The build
draws each NAME.png.svg / NAME.jpg.svg / NAME.jpeg.svg into NAME.png, ... in
the program folder. Labels are the calculators' input names and nothing
else: the windows run in English and Persian, and a picture without words
reads the same in both.
"""
import math
import os
import sys

sys.dont_write_bytecode = True

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "tools", "guides"))
import svg_kit  # noqa: E402
from svg_kit import AXIS, OUTLINE, channel, i_section  # noqa: E402


class Svg(svg_kit.Svg):
    folder = HERE


def draw_i_sections():
    s = Svg()
    # Upper half: the I-Shape with equal flanges.
    s.title("I-Shape", y=24, size=15)
    cx, top, bf, tf, tw, d = 160, 62, 150, 13, 10, 130
    y1, y2, y3 = i_section(s, cx, top, bf, tf, bf, tf, d - 2 * tf, tw)
    s.axes(cx, (top + y3) / 2, bf / 2 + 14, d / 2 + 8, y_below=True)
    s.ext(cx - bf / 2, top - 2, cx - bf / 2, top - 18)
    s.ext(cx + bf / 2, top - 2, cx + bf / 2, top - 18)
    s.dim(cx - bf / 2, top - 14, cx + bf / 2, top - 14, "bf", cx + 30, top - 19)
    s.ext(cx + bf / 2 + 2, top, cx + bf / 2 + 42, top)
    s.ext(cx + bf / 2 + 2, y3, cx + bf / 2 + 42, y3)
    s.dim(cx + bf / 2 + 36, top, cx + bf / 2 + 36, y3, "d", cx + bf / 2 + 42, (top + y3) / 2 + 22,
          anchor="start")
    s.ext(cx - bf / 2 - 2, top, cx - bf / 2 - 22, top)
    s.ext(cx - bf / 2 - 2, y1, cx - bf / 2 - 22, y1)
    s.dim(cx - bf / 2 - 16, top, cx - bf / 2 - 16, y1, "tf", cx - bf / 2 - 22, top + 30,
          anchor="end", outside=True)
    ym = (y1 + y2) / 2 + 26
    s.dim(cx - tw / 2, ym, cx + tw / 2, ym, "tw", cx - tw / 2 - 22, ym + 5, anchor="end",
          outside=True)

    # Lower half: the I-Shape with different flanges.
    s.title("I-Shape (Different Flanges)", y=240, size=15)
    cx, top = 160, 282
    bft, tft, bfb, tfb, hw, tw = 160, 13, 104, 10, 102, 10
    y1, y2, y3 = i_section(s, cx, top, bft, tft, bfb, tfb, hw, tw)
    s.ext(cx - bft / 2, top - 2, cx - bft / 2, top - 18)
    s.ext(cx + bft / 2, top - 2, cx + bft / 2, top - 18)
    s.dim(cx - bft / 2, top - 14, cx + bft / 2, top - 14, "bf_top", cx + 40, top - 19)
    s.ext(cx - bfb / 2, y3 + 2, cx - bfb / 2, y3 + 18)
    s.ext(cx + bfb / 2, y3 + 2, cx + bfb / 2, y3 + 18)
    s.dim(cx - bfb / 2, y3 + 14, cx + bfb / 2, y3 + 14, "bf_bot", cx, y3 + 34)
    s.ext(cx + tw / 2 + 2, y1, cx + bft / 2 + 42, y1)
    s.ext(cx + bfb / 2 + 2, y2, cx + bft / 2 + 42, y2)
    s.dim(cx + bft / 2 + 36, y1, cx + bft / 2 + 36, y2, "hw", cx + bft / 2 + 42, (y1 + y2) / 2 + 5,
          anchor="start")
    s.ext(cx - bft / 2 - 2, top, cx - bft / 2 - 22, top)
    s.ext(cx - bft / 2 - 2, y1, cx - bft / 2 - 22, y1)
    s.dim(cx - bft / 2 - 16, top, cx - bft / 2 - 16, y1, "tf_top", cx - bft / 2 - 4, top + 34,
          anchor="start", outside=True)
    s.ext(cx - bfb / 2 - 2, y2, cx - bfb / 2 - 22, y2)
    s.ext(cx - bfb / 2 - 2, y3, cx - bfb / 2 - 22, y3)
    s.dim(cx - bfb / 2 - 16, y2, cx - bfb / 2 - 16, y3, "tf_bot", cx - bfb / 2 - 24, y2 - 20,
          anchor="end", outside=True)
    ym = (y1 + y2) / 2
    s.dim(cx - tw / 2, ym, cx + tw / 2, ym, "tw", cx + tw / 2 + 22, ym + 5, anchor="start",
          outside=True)
    s.write("ISection.png.svg")


def draw_hollow_circular():
    s = Svg()
    s.title("Hollow Circular")
    svg_kit.hollow_circle(s)
    s.write("Circular.png.svg")


def draw_solid_circular():
    s = Svg()
    s.title("Solid Circular")
    svg_kit.solid_circle(s)
    s.write("CircularSteel.png.svg")


def draw_hss():
    s = Svg()
    s.title("HSS")
    svg_kit.hollow_rectangle(s, 70, 75, 180, 270, 16, 24)
    s.write("HSS.png.svg")


def draw_solid_rectangular():
    s = Svg()
    s.title("Solid Rectangular")
    svg_kit.solid_rectangle(s)
    s.write("rec.png.svg")


def draw_tee():
    """Flange on top, stem below it: it stands as the double angle does."""
    s = Svg()
    svg_kit.tee(s)
    s.write("Tee.png.svg")


def draw_double_angle():
    """Two equal angles back to back, touching (no gap): each a horizontal leg
    bf x tf on top of a vertical leg d x tf, the legs' thickness drawn and
    marked on both legs; it stands as the tee does."""
    s = Svg()
    cx, bf, tf, d = 165, 118, 16, 250
    top = 90
    yl = top + tf          # underside of the horizontal legs
    bottom = yl + d        # tips of the vertical legs
    for sign in (-1, 1):
        s.poly([(cx, top), (cx + sign * bf, top), (cx + sign * bf, yl), (cx + sign * tf, yl),
                (cx + sign * tf, bottom), (cx, bottom)])
    # The backs of the two angles meet on the axis of symmetry.
    s.line(cx, top, cx, bottom, color=OUTLINE, width=2.0)
    s.line(cx, top - 14, cx, top - 2, color=AXIS, width=1.0, dash="8,4,2,4")
    s.line(cx, bottom + 2, cx, bottom + 16, color=AXIS, width=1.0, dash="8,4,2,4")
    s.text(cx, bottom + 32, "Y", color=AXIS, size=14, italic=False)
    # bf: one horizontal leg, from the back of the angle to its tip.
    s.ext(cx, top - 2, cx, top - 36)
    s.ext(cx + bf, top - 2, cx + bf, top - 36)
    s.dim(cx, top - 30, cx + bf, top - 30, "bf", cx + bf / 2, top - 36)
    # tf of the horizontal leg, at the right tip.
    xr = cx + bf + 18
    s.ext(cx + bf + 2, top, xr + 6, top)
    s.ext(cx + bf + 2, yl, xr + 6, yl)
    s.dim(xr, top, xr, yl, "tf", xr + 6, yl + 30, anchor="start", outside=True)
    # tf of the vertical leg, across the left angle's leg.
    ym = bottom - 60
    s.dim(cx - tf, ym, cx, ym, "tf", cx - tf - 24, ym + 5, anchor="end", outside=True)
    # d: the vertical leg below the horizontal one.
    xd = cx + tf + 44
    s.ext(cx + tf + 2, bottom, xd + 6, bottom)
    s.dim(xd, yl, xd, bottom, "d", xd + 7, (yl + bottom) / 2, anchor="start")
    s.write("DubleAngle.jpg.svg")


def draw_channel():
    """Web at the left, flanges standing out bf from the face of the web."""
    s = Svg()
    s.title("Channel (UAP)")
    x, tw, bf, tf, hw = 110, 16, 140, 18, 250
    top = 85
    y1, y2, y3 = channel(s, x, top, tw, bf, tf, hw)
    # bf from the face of the web to the tip.
    s.ext(x + tw, y1 - 2, x + tw, top - 34)
    s.ext(x + tw + bf, top - 2, x + tw + bf, top - 34)
    s.dim(x + tw, top - 28, x + tw + bf, top - 28, "bf", x + tw + bf / 2, top - 34)
    # hw between the inner faces of the flanges, at the back of the web.
    xl = x - 34
    s.ext(x + tw - 2, y1, xl - 6, y1)
    s.ext(x + tw - 2, y2, xl - 6, y2)
    s.dim(xl, y1, xl, y2, "hw", xl - 6, (y1 + y2) / 2 + 5, anchor="end")
    # tf at the tip of the lower flange.
    xr = x + tw + bf + 18
    s.ext(x + tw + bf + 2, y2, xr + 6, y2)
    s.ext(x + tw + bf + 2, y3, xr + 6, y3)
    s.dim(xr, y2, xr, y3, "tf", xr + 6, y2 - 22, anchor="start", outside=True)
    # tw at mid-height.
    ym = (y1 + y2) / 2
    s.dim(x, ym, x + tw, ym, "tw", x + tw + 22, ym + 5, anchor="start", outside=True)
    s.write("Channel.png.svg")


# Letter sizes of the width-to-thickness table: the window shows it at 2/3,
# so 17 and 16 come out at about 11 px.
CAPTION = 17
LABEL = 16


def draw_element_table():
    """The nine element states of the width-to-thickness table, one cell each,
    numbered as the table numbers them."""
    s = Svg(600, 450)
    cw, ch = 200, 150

    def cell(i, title):
        x0, y0 = (i % 3) * cw, (i // 3) * ch
        s.add(f'<rect x="{x0 + 3}" y="{y0 + 3}" width="{cw - 6}" height="{ch - 6}" '
              f'fill="none" stroke="#CBD5E1" stroke-width="1"/>')
        s.text(x0 + 12, y0 + 24, title, size=18, anchor="start", bold=True, italic=False)
        return x0, y0

    def highlight(x, y, w, h):
        s.add(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" '
              f'fill="#FCA5A5" stroke="none"/>')

    def box_cell(i, caption, corners):
        """Cell i: a box B x H, wall t; `corners` joins the corners of the walls."""
        x0, y0 = cell(i, str(i + 1))
        bx, by, bw, bh, t = x0 + 60, y0 + 30, 76, 80, 8
        s.rect(bx, by, bw, bh)
        s.rect(bx + t, by + t, bw - 2 * t, bh - 2 * t, fill="#FFFFFF")
        if corners:
            s.line(bx, by, bx + t, by + t, color=OUTLINE, width=1.0)
            s.line(bx + bw, by, bx + bw - t, by + t, color=OUTLINE, width=1.0)
            s.line(bx, by + bh, bx + t, by + bh - t, color=OUTLINE, width=1.0)
            s.line(bx + bw, by + bh, bx + bw - t, by + bh - t, color=OUTLINE, width=1.0)
        s.dim(bx, by + bh + 10, bx + bw, by + bh + 10, "B", bx - 8, by + bh + 14, anchor="end",
              size=LABEL)
        s.dim(bx + bw + 12, by, bx + bw + 12, by + bh, "H", bx + bw + 18, by + bh / 2 + 5,
              anchor="start", size=LABEL)
        s.dim(bx, by + 30, bx + t, by + 30, "t", bx - 20, by + 34, anchor="end", size=LABEL,
              outside=True)
        s.text(x0 + 100, y0 + 143, caption, size=CAPTION, italic=False)

    # State 1: flange outstand of a rolled I (b = bf/2).
    x0, y0 = cell(0, "1")
    cx, top = x0 + 100, y0 + 36
    i_section(s, cx, top, 110, 9, 110, 9, 44, 7)
    highlight(cx + 3.5, top + 1, 51, 7)
    s.dim(cx - 55, top - 12, cx + 55, top - 12, "bf", cx - 25, top - 16, size=LABEL)
    s.dim(cx + 62, top, cx + 62, top + 9, "t", cx + 68, top + 24, anchor="start", size=LABEL,
          outside=True)
    s.text(x0 + 100, y0 + 124, "b = bf/2 (I, T)", size=CAPTION, italic=False)
    s.text(x0 + 100, y0 + 143, "bf + tw (U, 2L)", size=CAPTION, italic=False)

    # State 2: flange of a built-up I.
    x0, y0 = cell(1, "2")
    cx, top = x0 + 100, y0 + 48
    i_section(s, cx, top, 110, 9, 110, 9, 62, 8)
    s.dim(cx - 55, top - 12, cx + 55, top - 12, "bf", cx - 25, top - 16, size=LABEL)
    s.dim(cx + 62, top, cx + 62, top + 9, "t", cx + 68, top + 24, anchor="start", size=LABEL,
          outside=True)
    s.dim(cx - 50, top + 9, cx - 50, top + 71, "H", cx - 56, top + 45, anchor="end", size=LABEL)
    s.dim(cx - 4, top + 55, cx + 4, top + 55, "tw", cx + 22, top + 59, anchor="start", size=LABEL,
          outside=True)
    s.text(x0 + 100, y0 + 143, "b = (bf − tw)/2", size=CAPTION, italic=False)

    # State 3: leg of a single angle.
    x0, y0 = cell(2, "3")
    ax, ay = x0 + 70, y0 + 32
    s.poly([(ax, ay), (ax + 9, ay), (ax + 9, ay + 71), (ax + 80, ay + 71), (ax + 80, ay + 80),
            (ax, ay + 80)])
    s.dim(ax, ay + 92, ax + 80, ay + 92, "bf", ax - 8, ay + 96, anchor="end", size=LABEL)
    s.dim(ax + 94, ay + 71, ax + 94, ay + 80, "t", ax + 100, ay + 65, anchor="start", size=LABEL,
          outside=True)
    s.text(x0 + 100, y0 + 143, "b = bf", size=CAPTION, italic=False)

    # State 4: stem of a tee.
    x0, y0 = cell(3, "4")
    cx, top = x0 + 90, y0 + 38
    s.poly([(cx - 50, top), (cx + 50, top), (cx + 50, top + 9), (cx + 4, top + 9),
            (cx + 4, top + 90), (cx - 4, top + 90), (cx - 4, top + 9), (cx - 50, top + 9)])
    s.dim(cx + 62, top + 9, cx + 62, top + 90, "H", cx + 68, top + 55, anchor="start", size=LABEL)
    s.dim(cx - 62, top, cx - 62, top + 9, "t", cx - 68, top + 26, anchor="end", size=LABEL,
          outside=True)
    s.dim(cx - 4, top + 60, cx + 4, top + 60, "tw", cx - 22, top + 64, anchor="end", size=LABEL,
          outside=True)
    s.text(x0 + 100, y0 + 143, "d = H + t", size=CAPTION, italic=False)

    # State 5: web of a doubly symmetric I.
    x0, y0 = cell(4, "5")
    cx, top = x0 + 100, y0 + 35
    i_section(s, cx, top, 90, 9, 90, 9, 72, 7)
    s.dim(cx + 58, top + 9, cx + 58, top + 81, "H", cx + 64, top + 50, anchor="start", size=LABEL)
    s.dim(cx - 3.5, top + 45, cx + 3.5, top + 45, "tw", cx - 22, top + 49, anchor="end", size=LABEL,
          outside=True)
    s.text(x0 + 100, y0 + 143, "h = H", size=CAPTION, italic=False)

    # State 6: walls of a rectangular hollow section.
    box_cell(5, "H − 3t,  B − 3t", corners=False)

    # State 7: cover plate between lines of fasteners.
    x0, y0 = cell(6, "7")
    px, py = x0 + 30, y0 + 62
    s.rect(px, py, 140, 10)
    for bx in (px + 20, px + 120):
        s.line(bx, py - 14, bx, py + 24, color=OUTLINE, width=1.0, dash="5,3")
    s.dim(px + 20, py + 36, px + 120, py + 36, "bf", px + 70, py + 54, size=LABEL)
    s.dim(px + 152, py, px + 152, py + 10, "t", px + 158, py - 10, anchor="start", size=LABEL,
          outside=True)
    s.text(x0 + 100, y0 + 143, "b = bf", size=CAPTION, italic=False)

    # State 8: other stiffened elements, taken as the walls of a box.
    box_cell(7, "H − 2t,  B − 2t", corners=True)

    # State 9: circular hollow section.
    x0, y0 = cell(8, "9")
    cx, cy, r, t = x0 + 100, y0 + 68, 40, 8
    s.circle(cx, cy, r)
    s.circle(cx, cy, r - t, fill="#FFFFFF")
    s.dim(cx - r, cy + r + 10, cx + r, cy + r + 10, "D", cx - r - 8, cy + r + 14, anchor="end",
          size=LABEL)
    a = math.radians(-40)
    s.dim(cx + (r - t) * math.cos(a), cy + (r - t) * math.sin(a), cx + r * math.cos(a),
          cy + r * math.sin(a), "t", cx + r + 16, cy - r + 8, anchor="start", size=LABEL,
          outside=True)
    s.text(x0 + 100, y0 + 143, "D/t", size=CAPTION, italic=False)
    s.write("GideLine - 2.jpeg.svg")


if __name__ == "__main__":
    draw_i_sections()
    draw_hollow_circular()
    draw_solid_circular()
    draw_hss()
    draw_solid_rectangular()
    draw_tee()
    draw_double_angle()
    draw_channel()
    draw_element_table()
