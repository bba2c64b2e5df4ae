#!/usr/bin/env python3
"""Draws the guide pictures of the built-up two-I calculators as SVG sources.

Run from this folder: python3 builtup_pictures.py
It rewrites the .png.svg files under Bast-page80/Guide-Pic and
CompositeSectionICompression/Guide-Pic; the build renders them into PNG.
The renderer reads SVG Tiny, so arrow heads are drawn as polygons (no markers).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                "tools", "guides"))
import svg_kit  # noqa: E402

INK = "#1F2937"
STEEL = "#D9DDE3"
PLATE = "#BFC5CE"
AXIS = "#6B7280"
DIM = "#1D4ED8"
FONT = "DejaVu Sans"


class Svg(svg_kit.Svg):
    folder = ""  # save() is given whole paths
    width, height = 300, 300
    linejoin = "round"

    def text(self, x, y, s, size=13, anchor="middle", color=INK, weight="normal", italic=True):
        style = ' font-style="italic"' if italic else ""
        self.add(f'<text x="{x:.1f}" y="{y:.1f}" font-family="{FONT}" font-size="{size}" '
                 f'text-anchor="{anchor}" fill="{color}" font-weight="{weight}"{style}>{s}</text>')

    def polygon(self, pts, fill=STEEL, stroke=INK, width=1.5):
        self.poly(pts, fill, stroke, width)

    def rect(self, x, y, w, h, fill=STEEL, stroke=INK, width=1.5):
        super().rect(x, y, w, h, fill, stroke, width)

    def head(self, x, y, dx, dy, color=DIM):
        """Arrow head with its tip at (x, y), pointing along (dx, dy)."""
        self.arrow(x, y, dx, dy, color, 7.0, 2.8)

    def dim(self, x1, y1, x2, y2, label, lx=None, ly=None, anchor="middle", size=13):
        """Dimension line with arrow heads at both ends and its label."""
        self.line(x1, y1, x2, y2, DIM, 1.0)
        self.head(x1, y1, x1 - x2, y1 - y2)
        self.head(x2, y2, x2 - x1, y2 - y1)
        if lx is None:
            lx, ly = (x1 + x2) / 2, (y1 + y2) / 2 - 5
        self.text(lx, ly, label, size, anchor, DIM)

    def ext(self, x1, y1, x2, y2):
        """Extension line of a dimension."""
        self.line(x1, y1, x2, y2, DIM, 0.7)

    def axis(self, x1, y1, x2, y2):
        self.line(x1, y1, x2, y2, AXIS, 1.0, "10,3,2,3")

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.write(path)


def i_section(svg, cx, cy, d, bf, tw, tf):
    """An I profile with its web vertical, centred at (cx, cy)."""
    t, b = cy - d / 2, cy + d / 2
    l, r = cx - bf / 2, cx + bf / 2
    svg.polygon([(l, t), (r, t), (r, t + tf), (cx + tw / 2, t + tf), (cx + tw / 2, b - tf),
                 (r, b - tf), (r, b), (l, b), (l, b - tf), (cx - tw / 2, b - tf),
                 (cx - tw / 2, t + tf), (l, t + tf)])


def centroid(svg, x, y):
    svg.add(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3" fill="#FFFFFF" stroke="{INK}" '
            f'stroke-width="1.2"/>')


def web_and_flange_labels(svg, cx, cy, d, bf, tw, tf, right):
    """tw across the web and tf beside the top flange of one profile."""
    yw = cy + d / 4
    svg.head(cx - tw / 2, yw, 1, 0)
    svg.head(cx + tw / 2, yw, -1, 0)
    svg.line(cx - tw / 2 - 16, yw, cx - tw / 2, yw, DIM, 1.0)
    svg.line(cx + tw / 2, yw, cx + tw / 2 + 16, yw, DIM, 1.0)
    svg.text(cx + tw / 2 + 19, yw + 4, "tw", 12, "start", DIM)
    top = cy - d / 2
    x = right + 8
    svg.ext(right + 2, top, x + 5, top)
    svg.ext(right + 2, top + tf, x + 5, top + tf)
    svg.line(x, top - 12, x, top + tf + 12, DIM, 1.0)
    svg.head(x, top, 0, 1)
    svg.head(x, top + tf, 0, -1)
    svg.text(x + 4, top + tf + 16, "tf", 12, "start", DIM)


def composite_double_i(path):
    """Two profiles acting together: flange tips meet, centre distance bf."""
    s = Svg()
    s.text(150, 20, "Double I section", 13, italic=False, weight="bold")
    d, bf, tw, tf, cy = 140, 100, 8, 12, 152
    c1, c2 = 100, 200
    s.axis(44, cy, 282, cy)
    s.axis(150, 58, 150, 250)
    i_section(s, c1, cy, d, bf, tw, tf)
    i_section(s, c2, cy, d, bf, tw, tf)
    centroid(s, c1, cy)
    centroid(s, c2, cy)
    s.text(288, cy + 4, "x", 13, "start", AXIS)
    s.text(156, 66, "y", 13, "start", AXIS)
    top, bot = cy - d / 2, cy + d / 2
    # d on the left
    s.ext(48, top, 24, top)
    s.ext(48, bot, 24, bot)
    s.dim(30, top, 30, bot, "d", 22, cy + 4, "end")
    # bf over the left profile
    s.ext(50, top - 2, 50, 36)
    s.ext(150, top - 2, 150, 36)
    s.dim(50, 42, 150, 42, "bf")
    # centre distance bf between the centroids
    s.ext(c1, cy + 8, c1, 272)
    s.ext(c2, cy + 8, c2, 272)
    s.dim(c1, 266, c2, 266, "bf  (centre to centre)", 150, 288, size=12)
    web_and_flange_labels(s, c2, cy, d, bf, tw, tf, c2 + bf / 2)
    s.save(path)


def braced_section(path):
    """Two profiles at centre distance e joined by connectors at spacing a."""
    s = Svg()
    d, bf, tw, tf, cy, e = 92, 70, 6, 9, 88, 124
    c1, c2 = 150 - e / 2, 150 + e / 2
    top, bot = cy - d / 2, cy + d / 2
    s.axis(40, cy, 280, cy)
    s.axis(150, 28, 150, 150)
    # connector plates on both flange faces
    s.rect(c1 - bf / 2, top - 5, c2 - c1 + bf, 5, PLATE)
    s.rect(c1 - bf / 2, bot, c2 - c1 + bf, 5, PLATE)
    i_section(s, c1, cy, d, bf, tw, tf)
    i_section(s, c2, cy, d, bf, tw, tf)
    for c in (c1, c2):
        centroid(s, c, cy)
        s.ext(c, bot + 7, c, 160)
    s.text(286, cy + 4, "x", 13, "start", AXIS)
    s.text(156, 30, "y", 13, "start", AXIS)
    s.dim(c1, 154, c2, 154, "e", 150, 170)
    s.ext(c1 - bf / 2 - 2, top - 5, 18, top - 5)
    s.ext(c1 - bf / 2 - 2, bot + 5, 18, bot + 5)
    s.ext(c1 - bf / 2 - 2, top, 30, top)
    s.ext(c1 - bf / 2 - 2, bot, 30, bot)
    s.dim(26, top, 26, bot, "d", 20, cy + 4, "end")
    s.ext(c1 - bf / 2, top - 7, c1 - bf / 2, 24)
    s.ext(c1 + bf / 2, top - 7, c1 + bf / 2, 24)
    s.dim(c1 - bf / 2, 28, c1 + bf / 2, 28, "bf")
    web_and_flange_labels(s, c2, cy, d, bf, tw, tf, c2 + bf / 2)
    # elevation: the two chords and the connectors along the member
    y1, y2, band = 212, 266, 22
    s.text(286, 190, "elevation", 11, "end", italic=False, color=AXIS)
    for y in (y1, y2):
        s.rect(14, y - band / 2, 272, band)
    xs = (56, 150, 244)
    for x in xs:
        s.rect(x - 8, y1 - band / 2 - 4, 16, y2 - y1 + band + 8, PLATE)
    s.ext(xs[0], y1 - band / 2 - 6, xs[0], 182)
    s.ext(xs[1], y1 - band / 2 - 6, xs[1], 182)
    s.dim(xs[0], 186, xs[1], 186, "a", (xs[0] + xs[1]) / 2, 182)
    s.axis(8, y1, 292, y1)
    s.axis(8, y2, 292, y2)
    s.dim(276, y1, 276, y2, "e", 270, (y1 + y2) / 2 + 4, "end")
    s.save(path)


def bar(svg, x1, y1, x2, y2, width):
    """A flat bar between two points, drawn as its outline."""
    n = math.hypot(x2 - x1, y2 - y1)
    px, py = -(y2 - y1) / n * width / 2, (x2 - x1) / n * width / 2
    svg.polygon([(x1 + px, y1 + py), (x2 + px, y2 + py), (x2 - px, y2 - py), (x1 - px, y1 - py)],
                PLATE)


def laced_column(path):
    """Single lacing between two chords: bar angle to the column axis, b, S, h x t."""
    s = Svg()
    xa, xb, band = 62, 192, 26
    b = xb - xa
    rise = b / math.tan(math.radians(60))
    for x in (xa, xb):
        s.rect(x - band / 2, 34, band, 256)
    ys = [44 + i * rise for i in range(4)]
    for i in range(3):
        xs, xe = (xa, xb) if i % 2 == 0 else (xb, xa)
        bar(s, xs, ys[i], xe, ys[i + 1], 9)
    for x in (xa, xb):
        s.axis(x, 28, x, 296)
    # angle between bar and column axis at the first node
    r = 34
    ang = math.atan2(b, rise)  # from the downward axis towards the bar
    x0, y0 = xa, ys[0]
    ex, ey = x0 + r * math.sin(ang), y0 + r * math.cos(ang)
    s.add(f'<path d="M {x0:.1f} {y0 + r:.1f} A {r} {r} 0 0 0 {ex:.1f} {ey:.1f}" fill="none" '
          f'stroke="{DIM}" stroke-width="1.2"/>')
    s.text(x0 + 14, y0 + r + 12, "α", 14, "middle", DIM)
    # b between the chord centre lines
    s.dim(xa, 20, xb, 20, "b", (xa + xb) / 2, 15)
    # S along the second bar
    mx, my = (xa + xb) / 2, (ys[1] + ys[2]) / 2
    s.text(mx - 14, my - 6, "S", 13, "middle", DIM)
    # bar section h x t
    bx, by, bh, bt = 238, 150, 44, 9
    s.text(bx + bt / 2 + 12, by - 36, "bar", 11, italic=False, color=AXIS)
    s.rect(bx, by - bh / 2, bt, bh, PLATE)
    s.ext(bx + bt + 2, by - bh / 2, bx + bt + 22, by - bh / 2)
    s.ext(bx + bt + 2, by + bh / 2, bx + bt + 22, by + bh / 2)
    s.dim(bx + bt + 16, by - bh / 2, bx + bt + 16, by + bh / 2, "h", bx + bt + 22, by + 4,
          "start")
    s.ext(bx, by + bh / 2 + 2, bx, by + bh / 2 + 22)
    s.ext(bx + bt, by + bh / 2 + 2, bx + bt, by + bh / 2 + 22)
    s.line(bx - 16, by + bh / 2 + 16, bx + bt + 16, by + bh / 2 + 16, DIM, 1.0)
    s.head(bx, by + bh / 2 + 16, 1, 0)
    s.head(bx + bt, by + bh / 2 + 16, -1, 0)
    s.text(bx + bt / 2, by + bh / 2 + 34, "t", 13, "middle", DIM)
    s.save(path)


def battened_column(path):
    """Batten plates across two chords at spacing a: e, b, h, t."""
    s = Svg()
    xa, xb, band = 86, 206, 28
    for x in (xa, xb):
        s.rect(x - band / 2, 30, band, 262)
    ph, ys = 30, (62, 160, 258)
    pl, pr = xa - band / 2 - 6, xb + band / 2 + 6
    for y in ys:
        s.rect(pl, y - ph / 2, pr - pl, ph, PLATE)
    for x in (xa, xb):
        s.axis(x, 22, x, 298)
    s.dim(xa, 16, xb, 16, "e", (xa + xb) / 2, 12)
    # spacing a between plate centres
    for y in ys[:2]:
        s.ext(pl - 2, y, 24, y)
    s.dim(30, ys[0], 30, ys[1], "a", 24, (ys[0] + ys[1]) / 2 + 4, "end")
    # plate height h and length b on the middle plate
    y = ys[1]
    s.ext(pr + 2, y - ph / 2, pr + 20, y - ph / 2)
    s.ext(pr + 2, y + ph / 2, pr + 20, y + ph / 2)
    s.dim(pr + 14, y - ph / 2, pr + 14, y + ph / 2, "h", pr + 20, y + 4, "start")
    s.ext(pl, y + ph / 2 + 2, pl, y + ph / 2 + 26)
    s.ext(pr, y + ph / 2 + 2, pr, y + ph / 2 + 26)
    s.dim(pl, y + ph / 2 + 20, pr, y + ph / 2 + 20, "b", (pl + pr) / 2, y + ph / 2 + 15)
    # plate thickness t, seen from the side
    tx, tt = 268, 8
    s.text(tx + tt / 2, ys[0] - 8, "side", 11, italic=False, color=AXIS)
    s.rect(tx, ys[0] - ph / 2 + 8, tt, ph, PLATE)
    yt = ys[0] + ph / 2 + 20
    s.ext(tx, ys[0] + ph / 2 + 10, tx, yt + 6)
    s.ext(tx + tt, ys[0] + ph / 2 + 10, tx + tt, yt + 6)
    s.line(tx - 14, yt, tx + tt + 14, yt, DIM, 1.0)
    s.head(tx, yt, 1, 0)
    s.head(tx + tt, yt, -1, 0)
    s.text(tx + tt / 2, yt + 17, "t", 13, "middle", DIM)
    s.save(path)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    composite_double_i(os.path.join(
        here, "CompositeSectionICompression", "Guide-Pic", "DoubleISection.png.svg"))
    bast = os.path.join(here, "Bast-page80", "Guide-Pic")
    braced_section(os.path.join(bast, "DoubleISection2.png.svg"))
    laced_column(os.path.join(bast, "DoubleISection3.png.svg"))
    battened_column(os.path.join(bast, "DoubleISection.png.svg"))
