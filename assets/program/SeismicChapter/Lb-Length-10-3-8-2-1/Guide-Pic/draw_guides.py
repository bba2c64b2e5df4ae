#!/usr/bin/env python3
"""Writes the guide-picture source of the lateral brace checker.

Run it from anywhere: it writes ISection.png.svg beside itself and into the
moment-frame folder's Guide-Pic, whose lateral brace checker shows the same
picture; the build draws each into ISection.png (300 x 300, the frame the
window shows). The picture shows the beam section with its plate dimensions
(bf or bfTop / bfBot, tf or tfTop / tfBot, hw, tw), a web stiffener (tst, bs)
and the span L with its lateral braces, labelled with the window's input
names.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TARGETS = [HERE, os.path.join(HERE, "..", "..", "Moment Frame10-3-3", "Guide-Pic")]
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "..", "tools", "guides"))
import svg_kit  # noqa: E402
from svg_kit import DIM, OUTLINE, STEEL  # noqa: E402

STIFFENER = "#FDE68A"
BRACE = "#2563EB"


class Svg(svg_kit.Svg):
    width, height = 300, 300
    text_size = 11
    italic = False
    linejoin = None

    def polygon(self, points, fill, stroke=None):
        self.poly(points, fill, stroke or fill, 0.8)

    def arrow_head(self, x, y, dx, dy, color=DIM):
        # A small filled head at (x, y) pointing along (dx, dy), one of the axes.
        a, b = 5.0, 2.5
        if dx:
            self.polygon([(x, y), (x - a * dx, y - b), (x - a * dx, y + b)], color)
        else:
            self.polygon([(x, y), (x - b, y - a * dy), (x + b, y - a * dy)], color)

    def hdim(self, x1, x2, y, label, above=True):
        self.line(x1, y, x2, y)
        self.arrow_head(x1, y, -1, 0)
        self.arrow_head(x2, y, 1, 0)
        self.text((x1 + x2) / 2, y - 4 if above else y + 13, label)

    def vdim(self, x, y1, y2, label, left=True):
        self.line(x, y1, x, y2)
        self.arrow_head(x, y1, 0, -1)
        self.arrow_head(x, y2, 0, 1)
        self.text(x - 5 if left else x + 5, (y1 + y2) / 2 + 4, label, anchor="end" if left else "start")


def draw():
    s = Svg()
    s.text(150, 13, "I beam and its lateral braces", size=11, bold=True)
    # The section: top flange wider than the bottom one (unequal flanges);
    # with equal flanges bf and tf stand for both.
    web_x, web_w = 112.0, 9.0
    top = (52.0, 180.0, 42.0, 11.0)   # x, width, y, thickness
    bot = (72.0, 140.0, 178.0, 9.0)
    s.box(top[0], top[2], top[1], top[3])
    s.box(bot[0], bot[2], bot[1], bot[3])
    s.box(web_x, top[2] + top[3], web_w, bot[2] - top[2] - top[3])
    # A web stiffener on one side of the web.
    st_x = web_x + web_w
    s.box(st_x, top[2] + top[3], 52.0, bot[2] - top[2] - top[3], fill=STIFFENER, width=1.0)
    s.text(st_x + 26, 120, "stiffener", size=9, color=DIM)
    # Flange widths.
    s.line(top[0], top[2], top[0], top[2] - 10)
    s.line(top[0] + top[1], top[2], top[0] + top[1], top[2] - 10)
    s.hdim(top[0], top[0] + top[1], top[2] - 6, "bf (bfTop)")
    s.line(bot[0], bot[2] + bot[3], bot[0], bot[2] + bot[3] + 12)
    s.line(bot[0] + bot[1], bot[2] + bot[3], bot[0] + bot[1], bot[2] + bot[3] + 12)
    s.hdim(bot[0], bot[0] + bot[1], bot[2] + bot[3] + 8, "bf (bfBot)", above=False)
    # Flange thicknesses on the right.
    rx = top[0] + top[1] + 8
    s.vdim(rx, top[2], top[2] + top[3], "tf (tfTop)", left=False)
    rb = bot[0] + bot[1] + 8
    s.vdim(rb, bot[2], bot[2] + bot[3], "tf (tfBot)", left=False)
    # Clear web height and web thickness on the left.
    s.vdim(40, top[2] + top[3], bot[2], "hw", left=True)
    s.line(40, top[2] + top[3], top[0], top[2] + top[3], dash="3,2")
    s.line(40, bot[2], bot[0], bot[2], dash="3,2")
    s.line(web_x - 26, 100, web_x, 100)
    s.arrow_head(web_x, 100, 1, 0)
    s.line(web_x + web_w + 0, 92, web_x + web_w, 92)
    s.text(web_x - 28, 104, "tw", anchor="end")
    # Stiffener width and thickness.
    s.hdim(st_x, st_x + 52, 156, "bs")
    s.text(st_x + 26, 140, "tst", size=11)
    # The span with its lateral braces (elevation).
    y = 250.0
    x0, x1 = 26.0, 274.0
    s.box(x0, y - 4, x1 - x0, 8, width=1.2)
    for x in (x0, x1):
        s.polygon([(x, y + 4), (x - 7, y + 15), (x + 7, y + 15)], STEEL, OUTLINE)
    for i in range(1, 4):
        x = x0 + (x1 - x0) * i / 4
        s.line(x - 5, y - 12, x + 5, y - 2, color=BRACE, width=1.6)
        s.line(x - 5, y - 2, x + 5, y - 12, color=BRACE, width=1.6)
    s.text(150, y - 16, "lateral braces (n), spacing Lb", size=9, color=BRACE)
    s.hdim(x0, x1, y + 26, "L", above=False)
    return s


def main():
    picture = draw()
    for folder in TARGETS:
        os.makedirs(folder, exist_ok=True)
        picture.folder = folder
        picture.write("ISection.png.svg")


if __name__ == "__main__":
    main()
