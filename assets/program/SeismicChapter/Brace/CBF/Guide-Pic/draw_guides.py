#!/usr/bin/env python3
"""Draws the chevron designer's section guides (SingleAngle, BoxGuide,
ISection, Channel) as SVG sources NAME.png.svg beside this script: each
section with a dimension line and label for every input of the Brace tab;
and the general guide (section_guide), the four sections side by side under
their Input Type names, for a storey whose section is given by its
properties (Ag, r) rather than by one of the four."""
import os

W = H = 500
INK = "#1F2937"
DIM = "#374151"
FILL = "#D9DDE3"
FONT = 'font-family="DejaVu Sans"'


def head(title):
    return [f'<?xml version="1.0" encoding="UTF-8"?>',
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
            f'  <rect x="0" y="0" width="{W}" height="{H}" fill="#FFFFFF"/>',
            f'  <text x="{W/2}" y="30" {FONT} font-size="20" text-anchor="middle" fill="#111827" font-weight="bold">{title}</text>']


def poly(points, fill=FILL):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'  <polygon points="{pts}" fill="{fill}" stroke="{INK}" stroke-width="2.5" stroke-linejoin="miter"/>'


def line(x1, y1, x2, y2, w=1.0):
    return f'  <line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{DIM}" stroke-width="{w}"/>'


def head_at(x, y, dx, dy):
    # An arrow head at (x, y) pointing along (dx, dy) (unit).
    L, Wd = 12, 5
    bx, by = x - dx * L, y - dy * L
    nx, ny = -dy, dx
    return (f'  <polygon points="{x:.1f},{y:.1f} {bx + nx * Wd:.1f},{by + ny * Wd:.1f} '
            f'{bx - nx * Wd:.1f},{by - ny * Wd:.1f}" fill="{DIM}" stroke="{DIM}" stroke-width="0.5"/>')


def label(x, y, text, anchor="middle"):
    return f'  <text x="{x:.1f}" y="{y:.1f}" {FONT} font-size="22" text-anchor="{anchor}" fill="#111827" font-style="italic">{text}</text>'


def hdim(x1, x2, y, text, ext_from=None, above=True):
    """Horizontal dimension from x1 to x2 at height y; extension lines up
    (or down) from ext_from."""
    out = []
    if ext_from is not None:
        out += [line(x1, ext_from, x1, y + (-6 if above else 6), 0.8), line(x2, ext_from, x2, y + (-6 if above else 6), 0.8)]
    out += [line(x1, y, x2, y), head_at(x1, y, -1, 0), head_at(x2, y, 1, 0)]
    out.append(label((x1 + x2) / 2, y - 8 if above else y + 26, text))
    return out


def vdim(y1, y2, x, text, ext_from=None, right=True):
    out = []
    if ext_from is not None:
        out += [line(ext_from, y1, x + (6 if right else -6), y1, 0.8), line(ext_from, y2, x + (6 if right else -6), y2, 0.8)]
    out += [line(x, y1, x, y2), head_at(x, y1, 0, -1), head_at(x, y2, 0, 1)]
    out.append(label(x + 10 if right else x - 10, (y1 + y2) / 2 + 8, text, "start" if right else "end"))
    return out


def thickness_h(x1, x2, y, text):
    """A small dimension of a thin part across x (arrows from outside)."""
    return [line(x1 - 40, y, x1, y), head_at(x1, y, 1, 0), line(x2, y, x2 + 40, y), head_at(x2, y, -1, 0),
            label(x2 + 46, y + 8, text, "start")]


def thickness_v(y1, y2, x, text):
    return [line(x, y1 - 40, x, y1), head_at(x, y1, 0, 1), line(x, y2, x, y2 + 40), head_at(x, y2, 0, -1),
            label(x + 8, y1 - 26, text, "start")]


def write(name, parts):
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), name + ".png.svg"), "w") as f:
        f.write("\n".join(parts + ["</svg>", ""]))


# Single angle: longer leg bl upright, shorter leg bs along the bottom, thickness t.
x0, y0, bl, bs, t = 170, 90, 320, 220, 34
p = head("Single angle: bl, bs, t")
p.append(poly([(x0, y0), (x0 + t, y0), (x0 + t, y0 + bl - t), (x0 + bs, y0 + bl - t), (x0 + bs, y0 + bl), (x0, y0 + bl)]))
p += vdim(y0, y0 + bl, x0 - 40, "bl", ext_from=x0 - 4, right=False)
p += hdim(x0, x0 + bs, y0 + bl + 40, "bs", ext_from=y0 + bl + 4, above=False)
p += thickness_h(x0, x0 + t, y0 + 80, "t")
p += thickness_v(y0 + bl - t, y0 + bl, x0 + bs - 40, "t")
write("SingleAngle", p)

# Square box: outer width B, wall t.
x0, y0, B, t = 110, 100, 280, 30
p = head("Box (HSS): B, t")
p.append(poly([(x0, y0), (x0 + B, y0), (x0 + B, y0 + B), (x0, y0 + B)]))
p.append(poly([(x0 + t, y0 + t), (x0 + B - t, y0 + t), (x0 + B - t, y0 + B - t), (x0 + t, y0 + B - t)], "#FFFFFF"))
p += hdim(x0, x0 + B, y0 + B + 40, "B", ext_from=y0 + B + 4, above=False)
p += vdim(y0, y0 + B, x0 + B + 40, "B", ext_from=x0 + B + 4)
p += thickness_h(x0, x0 + t, y0 + B / 2, "t")
write("BoxGuide", p)

# I section: depth d, flange width bf, web tw, flange tf.
cx, y0, d, bf, tw, tf = 250, 90, 320, 240, 22, 30
p = head("I-section: d, bf, tw, tf")
xl, xr = cx - bf / 2, cx + bf / 2
p.append(poly([(xl, y0), (xr, y0), (xr, y0 + tf), (cx + tw / 2, y0 + tf), (cx + tw / 2, y0 + d - tf), (xr, y0 + d - tf),
               (xr, y0 + d), (xl, y0 + d), (xl, y0 + d - tf), (cx - tw / 2, y0 + d - tf), (cx - tw / 2, y0 + tf),
               (xl, y0 + tf)]))
p += vdim(y0, y0 + d, xl - 40, "d", ext_from=xl - 4, right=False)
p += hdim(xl, xr, y0 + d + 40, "bf", ext_from=y0 + d + 4, above=False)
p += thickness_h(cx - tw / 2, cx + tw / 2, y0 + d / 2, "tw")
p += thickness_v(y0, y0 + tf, xr - 30, "tf")
write("ISection", p)

# Channel: clear web height hw between the flanges, web tw, flange width bf
# from the inner face of the web, flange tf.
x0, y0, hw, tw, bf, tf = 150, 100, 240, 26, 200, 30
p = head("Channel: hw, tw, bf, tf")
h = hw + 2 * tf
p.append(poly([(x0, y0), (x0 + tw + bf, y0), (x0 + tw + bf, y0 + tf), (x0 + tw, y0 + tf), (x0 + tw, y0 + tf + hw),
               (x0 + tw + bf, y0 + tf + hw), (x0 + tw + bf, y0 + h), (x0, y0 + h)]))
p += vdim(y0 + tf, y0 + tf + hw, x0 + tw + 60, "hw", ext_from=x0 + tw + 4)
p += hdim(x0 + tw, x0 + tw + bf, y0 + h + 40, "bf", ext_from=y0 + h + 4, above=False)
p += thickness_h(x0, x0 + tw, y0 + h / 2 + 60, "tw")
p += thickness_v(y0, y0 + tf, x0 + tw + bf - 30, "tf")
write("Channel", p)

# The general guide: the four sections, small, each under its Input Type.
def small(cx, cy, shape):
    s = 0.32
    def pts(points):
        return [(cx + x * s, cy + y * s) for x, y in points]
    if shape == "Single Angle":
        bl, bs, t = 320, 220, 34
        x, y = -bs / 2, -bl / 2
        return [poly(pts([(x, y), (x + t, y), (x + t, y + bl - t), (x + bs, y + bl - t), (x + bs, y + bl), (x, y + bl)]))]
    if shape == "Box-HSS":
        B, t = 280, 30
        x = y = -B / 2
        return [poly(pts([(x, y), (x + B, y), (x + B, y + B), (x, y + B)])),
                poly(pts([(x + t, y + t), (x + B - t, y + t), (x + B - t, y + B - t), (x + t, y + B - t)]), "#FFFFFF")]
    if shape == "I-Section":
        d, bf, tw, tf = 320, 240, 22, 30
        xl, xr, y = -bf / 2, bf / 2, -d / 2
        return [poly(pts([(xl, y), (xr, y), (xr, y + tf), (tw / 2, y + tf), (tw / 2, y + d - tf), (xr, y + d - tf),
                          (xr, y + d), (xl, y + d), (xl, y + d - tf), (-tw / 2, y + d - tf), (-tw / 2, y + tf), (xl, y + tf)]))]
    hw, tw, bf, tf = 240, 26, 200, 30
    h = hw + 2 * tf
    x, y = -(tw + bf) / 2, -h / 2
    return [poly(pts([(x, y), (x + tw + bf, y), (x + tw + bf, y + tf), (x + tw, y + tf), (x + tw, y + tf + hw),
                      (x + tw + bf, y + tf + hw), (x + tw + bf, y + h), (x, y + h)]))]


p = head("Section Guide")
p.append(f'  <text x="{W/2}" y="62" {FONT} font-size="15" text-anchor="middle" fill="#374151">'
         'Section given by its properties (Ag, r): choose an Input Type</text>')
p.append(f'  <text x="{W/2}" y="82" {FONT} font-size="15" text-anchor="middle" fill="#374151">'
         'to give it by its dimensions instead.</text>')
for i, shape in enumerate(["Single Angle", "Box-HSS", "I-Section", "Channel"]):
    cx, cy = 130 + 240 * (i % 2), 190 + 200 * (i // 2)
    p += small(cx, cy, shape)
    p.append(f'  <text x="{cx}" y="{cy + 85}" {FONT} font-size="18" text-anchor="middle" fill="#111827">{shape}</text>')
write("section_guide", p)
