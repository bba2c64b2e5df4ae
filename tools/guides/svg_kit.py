"""Drawing helpers shared by the guide-picture generators
(assets/program/*/Guide-Pic/draw_guides.py).

A generator subclasses Svg, naming the folder its pictures are written to
(and, where its pictures differ, the letter size and the overhang of short
dimension lines), and draws with the primitives below. The section figures
at the bottom are drawn alike by more than one generator.
"""
import math
import os

STEEL = "#D9DDE3"
OUTLINE = "#1F2937"
DIM = "#374151"
AXIS = "#2563EB"
FONT = "DejaVu Sans"
CENTRE_LINE = "8,4,2,4"


class Svg:
    folder = None          # where write() puts the pictures
    width, height = 350, 450
    text_size = 15         # letters of texts and dimension labels
    outside_overhang = 16.0  # line beyond the arrows of a short dimension
    italic = True          # texts are italic unless told otherwise
    linejoin = "miter"     # corners of polygons; None leaves the renderer's own

    def __init__(self, width=None, height=None):
        self.w = self.width if width is None else width
        self.h = self.height if height is None else height
        self.items = []

    # -- primitives ---------------------------------------------------------
    def add(self, s):
        self.items.append(s)

    def poly(self, pts, fill=STEEL, stroke=OUTLINE, width=2.0):
        p = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
        join = f' stroke-linejoin="{self.linejoin}"' if self.linejoin else ""
        self.add(f'<polygon points="{p}" fill="{fill}" stroke="{stroke}" '
                 f'stroke-width="{width}"{join}/>')

    def rect(self, x, y, w, h, fill=STEEL, stroke=OUTLINE, width=2.0):
        self.poly([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], fill, stroke, width)

    def box(self, x, y, w, h, fill=STEEL, stroke=OUTLINE, width=1.5):
        """A rectangle drawn as an SVG rect (rect() draws a polygon)."""
        self.add(f'<rect x="{x:.1f}" y="{y:.1f}" width="{w:.1f}" height="{h:.1f}" fill="{fill}" '
                 f'stroke="{stroke}" stroke-width="{width}"/>')

    def circle(self, cx, cy, r, fill=STEEL, stroke=OUTLINE, width=2.0):
        self.add(f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r:.1f}" fill="{fill}" '
                 f'stroke="{stroke}" stroke-width="{width}"/>')

    def line(self, x1, y1, x2, y2, color=DIM, width=1.0, dash=None):
        d = f' stroke-dasharray="{dash}"' if dash else ""
        self.add(f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" '
                 f'stroke="{color}" stroke-width="{width}"{d}/>')

    def text(self, x, y, s, size=None, anchor="middle", color="#111827", bold=False,
             italic=None):
        size = self.text_size if size is None else size
        italic = self.italic if italic is None else italic
        weight = ' font-weight="bold"' if bold else ""
        style = ' font-style="italic"' if italic else ""
        self.add(f'<text x="{x:.1f}" y="{y:.1f}" font-family="{FONT}" font-size="{size}" '
                 f'text-anchor="{anchor}" fill="{color}"{weight}{style}>{s}</text>')

    def title(self, s, y=26, size=17):
        """A picture without words reads the same in both languages: no
        title unless a generator draws one."""

    def arrow(self, x, y, ux, uy, color=DIM, length=9.0, half=3.2):
        """Arrowhead with its tip at (x, y) pointing along (ux, uy)."""
        n = math.hypot(ux, uy)
        ux, uy = ux / n, uy / n
        bx, by = x - ux * length, y - uy * length
        self.poly([(x, y), (bx - uy * half, by + ux * half), (bx + uy * half, by - ux * half)],
                  fill=color, stroke=color, width=0.5)

    # -- dimensions ---------------------------------------------------------
    def dim(self, x1, y1, x2, y2, label, lx, ly, anchor="middle", outside=False, size=None):
        """Dimension line between two points with arrows; outside=True draws
        the arrows outside, pointing in, for short distances."""
        ux, uy = x2 - x1, y2 - y1
        n = math.hypot(ux, uy)
        ux, uy = ux / n, uy / n
        if outside:
            ext = self.outside_overhang
            self.line(x1 - ux * ext, y1 - uy * ext, x2 + ux * ext, y2 + uy * ext)
            self.arrow(x1, y1, ux, uy)
            self.arrow(x2, y2, -ux, -uy)
        else:
            self.line(x1, y1, x2, y2)
            self.arrow(x1, y1, -ux, -uy)
            self.arrow(x2, y2, ux, uy)
        self.text(lx, ly, label, anchor=anchor, size=size)

    def ext(self, x1, y1, x2, y2):
        """Extension line (thin) from the outline to the dimension line."""
        self.line(x1, y1, x2, y2, width=0.8)

    def axes(self, cx, cy, half_w, half_h, x_label="X", y_label="Y", y_below=False):
        self.line(cx - half_w, cy, cx + half_w, cy, color=AXIS, width=1.0, dash=CENTRE_LINE)
        self.line(cx, cy - half_h, cx, cy + half_h, color=AXIS, width=1.0, dash=CENTRE_LINE)
        self.text(cx + half_w + 4, cy + 5, x_label, anchor="start", color=AXIS, size=14,
                  italic=False)
        if y_below:
            self.text(cx, cy + half_h + 16, y_label, color=AXIS, size=14, italic=False)
        else:
            self.text(cx, cy - half_h - 5, y_label, color=AXIS, size=14, italic=False)

    def write(self, name):
        body = "\n  ".join(self.items)
        svg = (f'<?xml version="1.0" encoding="UTF-8"?>\n'
               f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
               f'width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">\n'
               f'  <rect x="0" y="0" width="{self.w}" height="{self.h}" fill="#FFFFFF"/>\n'
               f'  {body}\n</svg>\n')
        with open(os.path.join(self.folder, name), "w", encoding="utf-8") as f:
            f.write(svg)


def i_section(s, cx, top, bf_t, tf_t, bf_b, tf_b, hw, tw):
    """I section centred on cx with its top at `top`; returns the levels of
    the top flange's underside, the bottom flange's top and the bottom."""
    y1 = top + tf_t
    y2 = y1 + hw
    y3 = y2 + tf_b
    pts = [(cx - bf_t / 2, top), (cx + bf_t / 2, top), (cx + bf_t / 2, y1), (cx + tw / 2, y1),
           (cx + tw / 2, y2), (cx + bf_b / 2, y2), (cx + bf_b / 2, y3), (cx - bf_b / 2, y3),
           (cx - bf_b / 2, y2), (cx - tw / 2, y2), (cx - tw / 2, y1), (cx - bf_t / 2, y1)]
    s.poly(pts)
    return y1, y2, y3



def channel(s, x, top, tw, bf, tf, hw):
    """Channel with its web at the left (its back at x) and its top at
    `top`, the flanges standing out bf from the web face; returns the
    levels of the top flange's underside, the bottom flange's top and the
    bottom."""
    y1 = top + tf
    y2 = y1 + hw
    y3 = y2 + tf
    s.poly([(x, top), (x + tw + bf, top), (x + tw + bf, y1), (x + tw, y1), (x + tw, y2),
            (x + tw + bf, y2), (x + tw + bf, y3), (x, y3)])
    return y1, y2, y3


def tee_outline(s, cx, top, bf, tf, tw, bottom):
    """Tee centred on cx, its flange bf x tf on top and its stem tw down to
    `bottom`; returns the level of the flange's underside."""
    yf = top + tf
    s.poly([(cx - bf / 2, top), (cx + bf / 2, top), (cx + bf / 2, yf), (cx + tw / 2, yf),
            (cx + tw / 2, bottom), (cx - tw / 2, bottom), (cx - tw / 2, yf), (cx - bf / 2, yf)])
    return yf


# -- section figures ----------------------------------------------------------

def width_and_height(s, x, y, w, h, h_label_drop):
    """B under a rectangle (x, y, w, h) and H at its right, the H label
    `h_label_drop` below mid-height."""
    yb = y + h + 30
    s.ext(x, y + h + 2, x, yb + 4)
    s.ext(x + w, y + h + 2, x + w, yb + 4)
    s.dim(x, yb, x + w, yb, "B", x + w / 2, yb + 22)
    xr = x + w + 34
    s.ext(x + w + 2, y, xr + 4, y)
    s.ext(x + w + 2, y + h, xr + 4, y + h)
    s.dim(xr, y, xr, y + h, "H", xr + 7, y + h / 2 + h_label_drop, anchor="start")


def hollow_rectangle(s, x, y, w, h, t, h_label_drop, **axis_labels):
    """A box w x h, wall t, its axes, B, H and t."""
    s.rect(x, y, w, h)
    s.rect(x + t, y + t, w - 2 * t, h - 2 * t, fill="#FFFFFF")
    s.axes(x + w / 2, y + h / 2, w / 2 + 12, h / 2 + 12, **axis_labels)
    width_and_height(s, x, y, w, h, h_label_drop)
    ym = y + 60
    s.dim(x, ym, x + t, ym, "t", x - 22, ym + 5, anchor="end", outside=True)


def solid_rectangle(s):
    """A solid bar B x H, its axes and its dimensions."""
    w, h = 170, 260
    x, y = 75, 80
    s.rect(x, y, w, h)
    s.axes(x + w / 2, y + h / 2, w / 2 + 12, h / 2 + 12)
    width_and_height(s, x, y, w, h, 24)


def diameter(s, cx, cy, r):
    """D under a circle."""
    yb = cy + r + 40
    s.ext(cx - r, cy + 4, cx - r, yb + 4)
    s.ext(cx + r, cy + 4, cx + r, yb + 4)
    s.dim(cx - r, yb, cx + r, yb, "D", cx, yb + 22)


def hollow_circle(s):
    """A round hollow section, its axes, D and the wall t on a radius at 45
    degrees."""
    cx, cy, r, t = 175, 215, 120, 16
    s.circle(cx, cy, r)
    s.circle(cx, cy, r - t, fill="#FFFFFF")
    s.axes(cx, cy, r + 12, r + 12)
    diameter(s, cx, cy, r)
    a = math.radians(-45)
    ox, oy = cx + r * math.cos(a), cy + r * math.sin(a)
    ix, iy = cx + (r - t) * math.cos(a), cy + (r - t) * math.sin(a)
    s.dim(ix, iy, ox, oy, "t", ox + 18, oy - 14, anchor="start", outside=True)


def solid_circle(s):
    """A solid round bar, its axes and D."""
    cx, cy, r = 175, 215, 115
    s.circle(cx, cy, r)
    s.axes(cx, cy, r + 12, r + 12)
    diameter(s, cx, cy, r)


def tee(s, top=95, d=280, tw_above_tip=70):
    """Flange on top, the stem centred under it; d is the whole depth, drawn
    from `top`; tw is marked `tw_above_tip` above the stem's tip."""
    cx, bf, tf, tw = 165, 190, 18, 14
    bottom = top + d
    yf = tee_outline(s, cx, top, bf, tf, tw, bottom)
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
    ym = bottom - tw_above_tip
    s.dim(cx - tw / 2, ym, cx + tw / 2, ym, "tw", cx + tw / 2 + 24, ym + 5, anchor="start",
          outside=True)
