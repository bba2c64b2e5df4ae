#!/usr/bin/env python3
"""Writes the guide-picture sources of the seismic beam calculator.

Run it from anywhere: it rewrites OMF.png.svg, IMF.png.svg and SMF.png.svg
beside itself; the build draws each into NAME.png (500 x 300, the size the
window shows). Each shows the beam between its columns with the lengths and
moments of its frame class, the distributed load and the beam section with
its plate dimensions, labelled with the calculator's input names.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "guides"))
import svg_kit  # noqa: E402
from svg_kit import DIM  # noqa: E402

LOAD = "#2563EB"
HINGE = "#DC2626"


class Svg(svg_kit.Svg):
    folder = HERE
    width, height = 500, 300
    text_size = 13
    linejoin = None

    def head(self, x, y, ux, uy, color=DIM, length=8.0, half=3.0):
        self.arrow(x, y, ux, uy, color, length, half)

    def hdim(self, x1, x2, y, label, ext_from=None, above=True):
        """Horizontal dimension line between x1 and x2 at height y."""
        if ext_from is not None:
            self.line(x1, ext_from, x1, y + (4 if ext_from < y else -4), width=0.8)
            self.line(x2, ext_from, x2, y + (4 if ext_from < y else -4), width=0.8)
        self.line(x1, y, x2, y)
        self.head(x1, y, -1, 0)
        self.head(x2, y, 1, 0)
        self.text((x1 + x2) / 2, y - 5 if above else y + 15, label)

    def vdim(self, x, y1, y2, label, anchor="start", dx=6):
        self.line(x, y1, x, y2)
        self.head(x, y1, 0, -1)
        self.head(x, y2, 0, 1)
        self.text(x + (dx if anchor == "start" else -dx), (y1 + y2) / 2 + 5, label, anchor=anchor)


# Elevation: columns at x 20..36 and 286..302, beam between them.
COL_L, COL_R, COL_W = 20.0, 286.0, 16.0
BEAM_TOP, BEAM_H = 130.0, 18.0
FACE_L, FACE_R = COL_L + COL_W, COL_R


def frame(svg, title):
    svg.text(161, 24, title, size=14, bold=True, italic=False)
    svg.box(COL_L, 64, COL_W, 196)
    svg.box(COL_R, 64, COL_W, 196)
    svg.box(FACE_L, BEAM_TOP, FACE_R - FACE_L, BEAM_H)
    # The factored distributed load on the beam.
    y0 = BEAM_TOP - 34
    svg.line(FACE_L, y0, FACE_R, y0, color=LOAD, width=1.2)
    for i in range(11):
        x = FACE_L + 6 + i * (FACE_R - FACE_L - 12) / 10
        svg.line(x, y0, x, BEAM_TOP - 2, color=LOAD)
        svg.head(x, BEAM_TOP - 1, 0, 1, color=LOAD, length=6, half=2.5)
    svg.text(161, 54, "qu = 1.2 D_Load + 1.0 L_Load + 0.2 S (or qu)", size=11, color=LOAD, italic=False)


def moment_arc(svg, cx, cy, label, left=True):
    """A curved moment arrow around (cx, cy) with its label below."""
    r = 13
    sweep = 1 if left else 0
    x1, x2 = cx - r * 0.8, cx + r * 0.8
    svg.add(f'<path d="M {x1:.1f} {cy - r * 0.6:.1f} A {r} {r} 0 1 {sweep} {x2:.1f} {cy - r * 0.6:.1f}" '
            f'fill="none" stroke="{HINGE}" stroke-width="1.4"/>')
    svg.head(x2 if left else x1, cy - r * 0.6, 0.3 if left else -0.3, -1, color=HINGE, length=6, half=2.5)
    svg.text(cx + (20 if left else -20), cy + 4, label, size=12, color=HINGE, anchor="start" if left else "end")


def section(svg, x0=368.0):
    """The beam section with its plate names (symmetric / unequal flanges)."""
    svg.text(428, 50, "Beam section", size=12, bold=True, italic=False)
    top_w, bot_w, tf_t, tf_b, web_h, tw = 84.0, 100.0, 10.0, 13.0, 120.0, 8.0
    cx = x0 + 60
    y = 80.0
    svg.box(cx - top_w / 2, y, top_w, tf_t)
    svg.box(cx - tw / 2, y + tf_t, tw, web_h)
    svg.box(cx - bot_w / 2, y + tf_t + web_h, bot_w, tf_b)
    # bf / bf_top over the top flange
    svg.hdim(cx - top_w / 2, cx + top_w / 2, y - 8, "bf, bf_top")
    # bf_bot under the bottom flange
    yb = y + tf_t + web_h + tf_b
    svg.hdim(cx - bot_w / 2, cx + bot_w / 2, yb + 10, "bf_bot", above=False)
    # hw (hw) beside the web
    svg.vdim(cx + bot_w / 2 + 2, y + tf_t, y + tf_t + web_h, "hw", anchor="end")
    svg.line(cx + tw / 2, y + tf_t, cx + bot_w / 2 + 6, y + tf_t, width=0.6)
    # flange thicknesses on the left
    svg.text(cx - top_w / 2 - 4, y + 9, "tf, tf_top", size=11, anchor="end")
    svg.text(cx - bot_w / 2 - 4, yb - 2, "tf_bot", size=11, anchor="end")
    # web thickness
    svg.line(cx - tw / 2 - 18, y + 80, cx - tw / 2, y + 80)
    svg.head(cx - tw / 2, y + 80, 1, 0, length=6, half=2.5)
    svg.line(cx + tw / 2 + 18, y + 80, cx + tw / 2, y + 80)
    svg.head(cx + tw / 2, y + 80, -1, 0, length=6, half=2.5)
    svg.text(cx - tw / 2 - 20, y + 84, "tw", size=12, anchor="end")
    svg.text(428, 275, "Fy = fy_i_section", size=11, italic=False)


def omf():
    svg = Svg()
    frame(svg, "Ordinary Moment Frame (OMF)")
    svg.hdim(FACE_L, FACE_R, 214, "Lcf", ext_from=BEAM_TOP + BEAM_H + 2)
    moment_arc(svg, FACE_L + 16, BEAM_TOP + 42, "Mp1")
    moment_arc(svg, FACE_R - 16, BEAM_TOP + 42, "Mp1", left=False)
    svg.text(161, 244, "Vr, VECL at the connections", size=11, italic=False)
    section(svg)
    svg.write("OMF.png.svg")


def hinged(name, title, extra):
    svg = Svg()
    frame(svg, title)
    sh = 42.0
    h1, h2 = FACE_L + sh, FACE_R - sh
    for x in (h1, h2):
        svg.circle(x, BEAM_TOP + BEAM_H / 2, 5, HINGE, width=1.2)
    svg.hdim(FACE_L, h1, 176, "Sh", ext_from=BEAM_TOP + BEAM_H + 2)
    svg.hdim(h2, FACE_R, 176, "Sh", ext_from=BEAM_TOP + BEAM_H + 2)
    svg.hdim(h1, h2, 210, "Lh", ext_from=BEAM_TOP + BEAM_H + 2)
    svg.text(161, 236, "Mp2, Mp at the plastic hinges", size=11, color=HINGE, italic=False)
    svg.text(161, 254, extra, size=11, italic=False)
    section(svg)
    svg.write(name)


if __name__ == "__main__":
    omf()
    hinged("IMF.png.svg", "Intermediate Moment Frame (IMF)", "Cpr typed, or from Fy and Fu")
    hinged("SMF.png.svg", "Special Moment Frame (SMF)", "Mpr = 1.1 Ry Mpb, Mhr = 1.1 Ry Mp")
