#!/usr/bin/env python3
"""Draws Shear-Composite.png.svg: the section, the channel connector, an edge
beam and the elevation of a composite beam with every input of the channel
connector window."""
out = []
C = "#374151"
T = "#111827"


def a(s):
    out.append(s)


def line(x1, y1, x2, y2, w=1.0, c=C, dash=None):
    d = f' stroke-dasharray="{dash}"' if dash else ''
    a(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{c}" stroke-width="{w}"{d}/>')


def text(x, y, s, size=15, anchor="middle", italic=True, bold=False):
    st = ' font-style="italic"' if italic else ''
    b = ' font-weight="bold"' if bold else ''
    a(f'<text x="{x}" y="{y}" font-family="DejaVu Sans" font-size="{size}" text-anchor="{anchor}" '
      f'fill="{T}"{st}{b}>{s}</text>')


def arrow(x, y, dx, dy):
    L, W = 9, 3.2
    bx, by = x - dx * L, y - dy * L
    px, py = -dy * W, dx * W
    a(f'<polygon points="{x},{y} {bx + px},{by + py} {bx - px},{by - py}" fill="{C}" stroke="{C}" stroke-width="0.5"/>')


def hdim(x1, x2, y, label, ly=None):
    line(x1, y, x2, y)
    arrow(x1, y, -1, 0)
    arrow(x2, y, 1, 0)
    text((x1 + x2) / 2, (y - 6) if ly is None else ly, label)


def vdim(x, y1, y2, label, lx=None):
    line(x, y1, x, y2)
    arrow(x, y1, 0, -1)
    arrow(x, y2, 0, 1)
    text(x + 8 if lx is None else lx, (y1 + y2) / 2 + 5, label, anchor="start")


def rect(x, y, w, h, fill="#D9DDE3", stroke="#1F2937", sw=2.0):
    a(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')


def small_beam(x, y, flange=60, depth=40):
    rect(x - flange / 2, y, flange, 6, sw=1.2)
    rect(x - 4, y + 6, 8, depth, sw=1.2)


a('<?xml version="1.0" encoding="UTF-8"?>')
a('<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="800" height="600" viewBox="0 0 800 600">')
a('<rect x="0" y="0" width="800" height="600" fill="#FFFFFF"/>')
text(400, 24, "Channel shear connectors of a composite beam", 18, italic=False, bold=True)

# Section of an internal beam.
text(250, 48, "Section (internal beam)", 14, italic=False, bold=True)
rect(40, 110, 420, 40, fill="#E5E7EB")
cx = 250
rect(200, 150, 100, 12)
rect(245, 162, 10, 126)
rect(200, 288, 100, 12)
a('<polygon points="238,150 262,150 262,146 243,146 243,118 262,118 262,114 238,114" '
  'fill="#6B7280" stroke="#1F2937" stroke-width="1.2"/>')
for x in (70, 430):
    small_beam(x, 150)
    line(x, 100, x, 360, 0.8, dash="6,4")
line(cx, 100, cx, 360, 0.8, dash="6,4")
line(150, 108, 150, 66, 0.8)
line(350, 108, 350, 66, 0.8)
hdim(150, cx, 92, "be_side1")
hdim(cx, 350, 92, "be_side2")
hdim(150, 350, 72, "be")
line(462, 110, 490, 110, 0.8)
line(462, 150, 490, 150, 0.8)
vdim(484, 110, 150, "ts", lx=492)
line(302, 150, 336, 150, 0.8)
line(302, 300, 336, 300, 0.8)
vdim(330, 150, 300, "d", lx=338)
line(200, 302, 200, 322, 0.8)
line(300, 302, 300, 322, 0.8)
hdim(200, 300, 316, "bf (bf,t / bf,b)", ly=336)
line(300, 156, 372, 182, 0.8)
text(376, 188, "tf (tf,t)", 13, anchor="start")
line(300, 294, 372, 268, 0.8)
text(376, 266, "tf (tf,b)", 13, anchor="start")
line(255, 225, 300, 236, 0.8)
text(304, 242, "tw", 13, anchor="start")
hdim(70, cx, 356, "s1", ly=350)
hdim(cx, 430, 356, "s2", ly=350)

# An edge beam: the slab edge on one side, the adjacent beam on the other.
text(40, 386, "Edge beam", 13, anchor="start", italic=False, bold=True)
rect(120, 398, 340, 12, fill="#E5E7EB", sw=1.5)
small_beam(200, 410, flange=40, depth=16)
small_beam(420, 410, flange=40, depth=16)
line(120, 396, 120, 384, 0.8)
line(200, 396, 200, 384, 0.8, dash="6,4")
line(420, 396, 420, 384, 0.8, dash="6,4")
hdim(120, 200, 388, "edge", ly=382)
hdim(200, 420, 388, "s1", ly=382)

# The channel.
text(640, 48, "Channel connector", 14, italic=False, bold=True)
a('<polygon points="580,80 700,80 700,100 606,100 606,220 700,220 700,240 580,240" '
  'fill="#9CA3AF" stroke="#1F2937" stroke-width="2.0"/>')
line(702, 80, 736, 80, 0.8)
line(702, 100, 736, 100, 0.8)
vdim(730, 80, 100, "tf_ch", lx=738)
line(580, 242, 580, 268, 0.8)
line(606, 242, 606, 268, 0.8)
hdim(580, 606, 262, "", ly=262)
text(593, 284, "tw_ch", 15)
line(500, 250, 780, 250, 2.0, c="#1F2937")
text(640, 300, "welded to the top flange", 12, italic=False)
rect(540, 316, 200, 22, sw=1.2)
rect(600, 312, 80, 30, fill="#6B7280", sw=1.2)
line(600, 344, 600, 366, 0.8)
line(680, 344, 680, 366, 0.8)
hdim(600, 680, 362, "La", ly=380)
text(640, 396, "plan on the top flange", 12, italic=False)

# Elevation: n channels along the span.
text(400, 448, "Elevation", 14, italic=False, bold=True)
rect(60, 478, 680, 16, fill="#E5E7EB", sw=1.5)
rect(60, 494, 680, 20, sw=1.5)
for i in range(9):
    rect(90 + i * 77 - 4, 466, 8, 12, fill="#6B7280", sw=1.0)
a('<polygon points="60,514 50,530 70,530" fill="#FFFFFF" stroke="#1F2937" stroke-width="1.5"/>')
a('<polygon points="740,514 730,530 750,530" fill="#FFFFFF" stroke="#1F2937" stroke-width="1.5"/>')
line(60, 534, 60, 556, 0.8)
line(740, 534, 740, 556, 0.8)
hdim(60, 740, 550, "L", ly=570)
text(400, 462, "n channels", 14)
text(40, 592, "Materials: concrete f'c, steel Fy; steel area As typed, or from the plates of the I-section.", 12,
     anchor="start", italic=False)
a('</svg>')
with open(__file__.replace("draw_guide.py", "Shear-Composite.png.svg"), "w") as f:
    f.write("\n".join(out) + "\n")
