#!/usr/bin/env python3
"""Writes the three guide pictures of the extended end-plate window:
BUEEP.png.svg, BSEEP_4Bolt.png.svg and BSEEP_8Bolt.png.svg (300 x 400).

Top: the joint seen from the side (column, end plate, beam, bolt rows with
p_fo, p_fi and p_b, the stiffener with L_st and h_st); bottom: the end plate
seen from the front (b_p, g, b_bf, t_w, t_s). Run it from this folder."""

W, H = 300, 400
INK, DIM, STEEL, PLATE, BOLT, LOAD = "#1F2937", "#374151", "#CBD5E1", "#94A3B8", "#B91C1C", "#2563EB"


def text(x, y, s, size=11, anchor="middle", italic=True, color=INK, bold=False):
    style = ' font-style="italic"' if italic else ""
    weight = ' font-weight="bold"' if bold else ""
    return (f'<text x="{x}" y="{y}" font-family="DejaVu Sans" font-size="{size}" text-anchor="{anchor}" '
            f'fill="{color}"{style}{weight}>{s}</text>')


def rect(x, y, w, h, fill, stroke=INK, sw=1.2, dash=False):
    d = ' stroke-dasharray="4,3"' if dash else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"{d}/>'


def line(x1, y1, x2, y2, color=DIM, sw=1.0, dash=False):
    d = ' stroke-dasharray="3,3"' if dash else ""
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{color}" stroke-width="{sw}"{d}/>'


def vdim(x, y1, y2, label, side="end"):
    """A vertical dimension line with arrows and its label beside it."""
    out = [line(x, y1, x, y2),
           f'<polygon points="{x},{y1} {x - 3},{y1 + 6} {x + 3},{y1 + 6}" fill="{DIM}"/>',
           f'<polygon points="{x},{y2} {x - 3},{y2 - 6} {x + 3},{y2 - 6}" fill="{DIM}"/>']
    lx = x + 4 if side == "end" else x - 4
    out.append(text(lx, (y1 + y2) / 2 + 4, label, anchor="start" if side == "end" else "end"))
    return out


def hdim(y, x1, x2, label, above=True):
    out = [line(x1, y, x2, y),
           f'<polygon points="{x1},{y} {x1 + 6},{y - 3} {x1 + 6},{y + 3}" fill="{DIM}"/>',
           f'<polygon points="{x2},{y} {x2 - 6},{y - 3} {x2 - 6},{y + 3}" fill="{DIM}"/>']
    out.append(text((x1 + x2) / 2, y - 4 if above else y + 12, label))
    return out


def picture(kind):
    stiffened = kind != "BUEEP"
    eight = kind == "BSEEP-8Bolt"
    s = [f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{W}" height="{H}" '
         f'viewBox="0 0 {W} {H}">', rect(0, 0, W, H, "#FFFFFF", "#FFFFFF", 0)]
    # --- side view -------------------------------------------------------
    plate_top, plate_bot = (22, 222) if eight else (30, 214)
    tf_top, tf_bot = 70, 80      # top flange
    bf_top, bf_bot = 164, 174    # bottom flange
    s.append(rect(20, 16, 8, 214, STEEL))          # column flanges and web
    s.append(rect(62, 16, 8, 214, STEEL))
    s.append(rect(28, 16, 34, 214, "#E5E7EB", INK, 0.8))
    s += hdim(12, 20, 70, "d_c")
    s.append(rect(70, plate_top, 9, plate_bot - plate_top, PLATE, INK, 1.5))  # end plate
    s.append(text(74.5, plate_bot + 13, "t_p", size=10))
    s.append(rect(79, tf_top, 171, tf_bot - tf_top, STEEL))   # beam
    s.append(rect(79, bf_top, 171, bf_bot - bf_top, STEEL))
    s.append(rect(79, tf_bot, 171, bf_top - tf_bot, "#F1F5F9", INK, 0.8))
    if stiffened:
        for top in (True, False):
            y0, y1 = (tf_top, plate_top + 4) if top else (bf_bot, plate_bot - 4)
            s.append(f'<polygon points="79,{y1} 79,{y0} 139,{y0}" fill="#A7F3D0" stroke="{INK}" stroke-width="1"/>')
        s += hdim(tf_top - 4, 79, 139, "")
        s.append(text(128, tf_top - 8, "L_st", size=10))
        s += vdim(146, plate_top + 4, tf_top, "h_st")
    # bolt rows: outside and inside each flange
    pb = 18
    outer_top = [plate_top + 14, plate_top + 14 + pb] if eight else [plate_top + 16]
    inner_top = [tf_bot + 16, tf_bot + 16 + pb] if eight else [tf_bot + 18]
    inner_bot = [bf_top - 16, bf_top - 16 - pb] if eight else [bf_top - 18]
    outer_bot = [plate_bot - 14, plate_bot - 14 - pb] if eight else [plate_bot - 16]
    for y in outer_top + inner_top + inner_bot + outer_bot:
        s.append(line(58, y, 88, y, BOLT, 3))
        s.append(rect(55, y - 4, 3, 8, BOLT, BOLT, 0.5))
        s.append(rect(88, y - 4, 3, 8, BOLT, BOLT, 0.5))
    dx = 188 if stiffened else 110
    for y in (outer_top[-1], inner_top[0]):
        s.append(line(92, y, dx + 4, y, DIM, 0.8, dash=True))
    s += vdim(dx, outer_top[-1], tf_top, "p_fo")
    s += vdim(dx, tf_bot, inner_top[0], "p_fi")
    if eight:
        s.append(line(92, outer_top[0], dx + 44, outer_top[0], DIM, 0.8, dash=True))
        s += vdim(dx + 40, outer_top[0], outer_top[1], "p_b")
    s += vdim(258, tf_top, tf_bot, "t_bf")
    s += vdim(258, tf_bot, bf_top, "h_w")
    # loads
    s.append(f'<path d="M 226 100 A 20 20 0 1 1 226 140" fill="none" stroke="{LOAD}" stroke-width="2"/>')
    s.append(f'<polygon points="226,140 234,134 232,144" fill="{LOAD}"/>')
    s.append(text(222, 124, "M_u", color=LOAD, anchor="end"))
    s.append(line(185, 100, 185, 150, LOAD, 2))
    s.append(f'<polygon points="185,156 180,146 190,146" fill="{LOAD}"/>')
    s.append(text(180, 130, "V_u", color=LOAD, anchor="end"))
    # --- front view of the end plate --------------------------------------
    y0 = 252
    s.append(text(8, y0 + 4, kind, size=13, anchor="start", italic=False, bold=True))
    px0, px1 = 95, 205
    pt, pb_ = y0 + 14, 376
    s.append(rect(px0, pt, px1 - px0, pb_ - pt, PLATE, INK, 1.5))
    s += hdim(pt - 4, px0, px1, "b_p")
    ft, fb = 316, 326
    s.append(rect(108, ft, 84, fb - ft, "none", INK, 1.2, dash=True))    # flange behind
    s.append(rect(146, fb, 8, pb_ - fb, "none", INK, 1.2, dash=True))    # web behind
    s.append(text(160, 358, "t_w", size=10, anchor="start"))
    if stiffened:
        s.append(rect(147, pt, 6, ft - pt, "#A7F3D0", INK, 1))
        s.append(text(160, pt + 16, "t_s", size=10, anchor="start"))
    rows = [ft - 30, ft - 16] if eight else [ft - 22]
    rows += [fb + 16, fb + 30] if eight else [fb + 20]
    for y in rows:
        for x in (120, 180):
            s.append(f'<circle cx="{x}" cy="{y}" r="6" fill="#FFFFFF" stroke="{BOLT}" stroke-width="2"/>')
    s += hdim(388, 120, 180, "g", above=False)
    s.append(line(120, pb_, 120, 392, DIM, 0.8, dash=True))
    s.append(line(180, pb_, 180, 392, DIM, 0.8, dash=True))
    s += vdim(222, ft, fb, "t_bf")
    s.append(line(108, ft, 108, 300, DIM, 0.8, dash=True))
    s.append(line(192, ft, 192, 300, DIM, 0.8, dash=True))
    s.append(text(232, 302, "b_bf", size=10, anchor="start"))
    s.append(line(192, 300, 230, 300, DIM, 0.8))
    s.append("</svg>")
    return "\n".join(s) + "\n"


for kind, name in (("BUEEP", "BUEEP"), ("BSEEP-4Bolt", "BSEEP_4Bolt"), ("BSEEP-8Bolt", "BSEEP_8Bolt")):
    with open(f"{name}.png.svg", "w", encoding="utf-8") as f:
        f.write(picture(kind))
