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

HERE = os.path.dirname(os.path.abspath(__file__))
TARGETS = [HERE, os.path.join(HERE, "..", "..", "Moment Frame10-3-3", "Guide-Pic")]
STEEL = "#D9DDE3"
STIFFENER = "#FDE68A"
OUTLINE = "#1F2937"
DIM = "#374151"
BRACE = "#2563EB"
FONT = "DejaVu Sans"
W, H = 300, 300


class Svg:
    def __init__(self):
        self.items = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="#FFFFFF"/>']

    def add(self, s):
        self.items.append(s)

    def rect(self, x, y, w, h, fill=STEEL, stroke=OUTLINE, width=1.5):
        self.add(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" fill="{fill}" '
                 f'stroke="{stroke}" stroke-width="{width}"/>')

    def line(self, x1, y1, x2, y2, color=DIM, width=1.0, dash=None):
        d = f' stroke-dasharray="{dash}"' if dash else ""
        self.add(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{color}" '
                 f'stroke-width="{width}"{d}/>')

    def polygon(self, points, fill, stroke=None):
        pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
        s = stroke or fill
        self.add(f'<polygon points="{pts}" fill="{fill}" stroke="{s}" stroke-width="0.8"/>')

    def text(self, x, y, s, size=11, anchor="middle", color="#111827", bold=False):
        b = ' font-weight="bold"' if bold else ""
        self.add(f'<text x="{x:.1f}" y="{y:.1f}" font-family="{FONT}" font-size="{size}" '
                 f'text-anchor="{anchor}" fill="{color}"{b}>{s}</text>')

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

    def write(self, path):
        with open(path, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                    f'width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n')
            for item in self.items:
                f.write("  " + item + "\n")
            f.write("</svg>\n")


def draw():
    s = Svg()
    s.text(150, 13, "I beam and its lateral braces", size=11, bold=True)
    # The section: top flange wider than the bottom one (unequal flanges);
    # with equal flanges bf and tf stand for both.
    web_x, web_w = 112.0, 9.0
    top = (52.0, 180.0, 42.0, 11.0)   # x, width, y, thickness
    bot = (72.0, 140.0, 178.0, 9.0)
    s.rect(top[0], top[2], top[1], top[3])
    s.rect(bot[0], bot[2], bot[1], bot[3])
    s.rect(web_x, top[2] + top[3], web_w, bot[2] - top[2] - top[3])
    # A web stiffener on one side of the web.
    st_x = web_x + web_w
    s.rect(st_x, top[2] + top[3], 52.0, bot[2] - top[2] - top[3], fill=STIFFENER, width=1.0)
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
    s.rect(x0, y - 4, x1 - x0, 8, width=1.2)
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
        picture.write(os.path.join(folder, "ISection.png.svg"))


if __name__ == "__main__":
    main()
