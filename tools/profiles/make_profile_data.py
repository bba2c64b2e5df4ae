#!/usr/bin/env python3
"""Writes the profile data files of the folder "Stahl" from the catalogue table.

    python3 tools/profiles/make_profile_data.py            # writes assets/program/Stahl/
    python3 tools/profiles/make_profile_data.py --out DIR  # writes DIR instead
    python3 tools/profiles/make_profile_data.py --check    # also prints the model checks
    python3 tools/profiles/make_profile_data.py --verify   # writes nothing; fails unless the
                                                           # committed files are what it writes

Input: european-profiles.csv beside this script (catalogue values in mm units,
see README.md), and uap-dimensions.csv for the UAP rows of the compiled-in
channel table. Output, in the line format the profile readers accept (three
heading lines, then one profile a line: family, size and 33 values):

    ChannelData.txt    UPE, UAP, UNP
    ProfileData.txt    IPE, INP
    ProfileData2.txt   IPB (HE B), IPBL (HE A), IPBV (HE M)

and the C++ source of the tables compiled into the plastic moment rule,
src/core/flexure/profile_tables_data.cpp (see "Compiled-in tables" below).

Catalogue values are copied as written in the table. Every other field is
derived by one of the rules below or written as "-", the mark of a value the
sources do not give (the windows show it as a dash, never as 0); README.md
lists which is which. Derived numbers are rounded to 4 significant figures (the catalogue's
own precision), except h, Qx and the half widths, which are exact.

Symbols (mm, N/mm2): d depth, bf flange width, tw web, tf flange thickness
(the mean thickness for the tapered flanges of INP and UNP), k root radius,
E = 200000 MPa.

Rules
- h (web height) = d - 2*tf, the clear height of the web between the flanges,
  as the web-shear rules of clause 10-2-6 take it.
- Qx (first moment of area of half the section about the x-axis) = Zx/2: every
  profile here is symmetric about x, and the plastic modulus about an axis of
  symmetry is the sum of the first moments of its two halves.
- Sy where the table has none: I profiles Iy/(bf/2); UPE Iy/(bf - a), the
  larger distance from the centroid to an edge; UNP 50 and 65 "-" (see a).
- Cw of INP (the table has none): Iy*h0^2/4 with h0 = d - tf, the relation of
  clause 10-2-5 for doubly symmetric I sections.
- rts, Lp and Lr (clause 10-2-5-2, lateral-torsional buckling), for
  Fy = 240 (ST37), 300 (ST44) and 360 (ST52) MPa:
      h0   = d - tf
      rts  = sqrt(sqrt(Iy*Cw)/Sx)
      c    = 1 for doubly symmetric I sections,
             (h0/2)*sqrt(Iy/Cw) for channels
      Lp   = 1.76*ry*sqrt(E/Fy)
      Lr   = 1.95*rts*(E/(0.7*Fy))
             * sqrt(J*c/(Sx*h0) + sqrt((J*c/(Sx*h0))^2 + 6.76*(0.7*Fy/E)^2))
- a, ge, gp are measured across the flanges (the direction of bending about
  y) from the outer edge:
  - I profiles: the centroid, the shear centre and the plastic centre all lie
    on the axis of symmetry, so a = ge = gp = bf/2.
  - Channels, from the back face of the web.
    a  = bf - Iy/Sy where the table has Sy (the elastic modulus divides Iy by
         the larger edge distance, which is the one to the flange tips).
         Without Sy: UPE take the centroid of the section model below (its
         parallel flanges make it close: the model's area is within 0.4% of
         the catalogue's, and on UPE 360 and 400 its centroid is within the
         rounding of their Sy). UNP 50 and 65 get 0, and so does their Sy:
         the tapered flanges put more steel near the web than the model
         holds, and on UNP 80 to 400 the model's centroid is 3 to 8% too far
         out, which would make Sy up to 4% too large. Both are written "-".
    gp = the line that halves the catalogue area A (the plastic neutral axis
         for bending about y). Where the web strip (tw by d) holds half the
         area, gp = A/(2*d) exactly; otherwise the section model gives the
         area between the web face and the line.
    ge = e0 - tw/2, with e0 = 3*b'^2*tf/(6*b'*tf + h'*tw) the shear centre of
         the centre-line (thin-walled) channel from the web centre line,
         b' = bf - tw/2 and h' = d - tf (the usual formula of steel tables;
         tapered flanges at their mean thickness).
    Section model: the web (tw over the full depth d), two flanges (bf - tw
    long, tf thick) and two root fillets of radius k, each (1 - pi/4)*k^2
    with its centroid k*(10 - 3*pi)/(12 - 3*pi) from the web face; toe radii
    are ignored.
- r2 (toe radius), dl and wl (edge hole distance and width) and W3 (additional
  unit weight) have no source and no rule: written as "-".

UAP (uap-dimensions.csv: depth, flange width, web and flange thickness, root
radius and mass per metre; no catalogue table) takes every other field from
its plates: uap_model (A, Ix, Sx, Zx, Iy, ry, J, Cw), rx = sqrt(Ix/A), the
section model of the channels above for a (its centroid: the same plates and
fillets), gp and ge, Sy = Iy/(bf - a), Zy the plastic modulus about the line
gp, G the listed mass; h, Qx, rts, Lp and Lr by the rules above. The listed
mass is the check of the plates: A*7850 kg/m3 lies within 0.5 % of it for
every size, or the script stops.
"""

import argparse
import csv
import math
import os
import sys
from decimal import Decimal

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
SOURCE = os.path.join(HERE, "european-profiles.csv")
DEFAULT_OUT = os.path.join(REPO, "assets", "program", "Stahl")

E = 200000.0
STEEL_DENSITY = 7850.0  # kg/m3
# The mark of a value the sources do not give.
ABSENT = "-"
GRADES = [("ST37", 240.0), ("ST44", 300.0), ("ST52", 360.0)]

FILES = [
    ("ChannelData.txt", ["UPE", "UAP", "UNP"]),
    ("ProfileData.txt", ["IPE", "INP"]),
    ("ProfileData2.txt", ["IPB", "IPBL", "IPBV"]),
]
CHANNELS = {"UPE", "UAP", "UNP"}
# Channel families whose flanges are tapered (tf is their mean thickness).
TAPERED = {"UNP"}

# Fields 3 to 35 of a profile line, with their units.
FIELDS = [
    ("d", "mm"), ("bf", "mm"), ("tw", "mm"), ("tf", "mm"), ("k", "mm"), ("h", "mm"),
    ("A", "mm2"), ("G", "kg/m"), ("Ix", "mm4"), ("Sx", "mm3"), ("Zx", "mm3"), ("rx", "mm"),
    ("Iy", "mm4"), ("Sy", "mm3"), ("Zy", "mm3"), ("ry", "mm"), ("a", "mm"), ("J", "mm4"),
    ("Cw", "mm6"), ("rts", "mm"),
    ("Lp_ST37", "mm"), ("Lr_ST37", "mm"), ("Lp_ST44", "mm"), ("Lr_ST44", "mm"),
    ("Lp_ST52", "mm"), ("Lr_ST52", "mm"),
    ("Qx", "mm3"), ("ge", "mm"), ("gp", "mm"), ("r2", "mm"), ("dl", "mm"), ("wl", "mm"),
    ("W3", "kg/m"),
]

# Source column of each catalogue field.
CATALOGUE = {
    "d": "h_mm", "bf": "b_mm", "tw": "tw_mm", "tf": "tf_mm", "k": "r_mm", "A": "A_mm2",
    "G": "mass_kg_m", "Ix": "Ix_mm4", "Sx": "Sx_mm3", "Zx": "Zx_mm3", "rx": "rx_mm",
    "Iy": "Iy_mm4", "Sy": "Sy_mm3", "Zy": "Zy_mm3", "ry": "ry_mm", "J": "J_mm4",
    "Cw": "Cw_mm6",
}


def plain(value):
    """A Decimal or float as a plain decimal text, no exponent, no trailing zeros."""
    d = value if isinstance(value, Decimal) else Decimal(repr(value))
    text = format(d, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text or "0"


def sig4(x):
    if not math.isfinite(x) or x <= 0:
        raise ValueError("derived value is not a positive number: %r" % x)
    return plain(Decimal(format(x, ".4g")))


def spandrel_area(r, u):
    """Area of one root fillet between the web face and the distance u from it."""
    u = min(max(u, 0.0), r)

    def g(s):
        return (s * math.sqrt(max(r * r - s * s, 0.0)) + r * r * math.asin(s / r)) / 2.0

    return r * u - (g(r) - g(r - u))


def channel_model(d, b, tw, tf, r, area_cat):
    """Centroid a of the section model, plastic centre gp and shear centre ge, from the web back."""
    if r > b - tw or 2 * (tf + r) > d:
        raise ValueError("root radius does not fit the section")
    fillet = (1.0 - math.pi / 4.0) * r * r
    fillet_x = tw + r * (10.0 - 3.0 * math.pi) / (12.0 - 3.0 * math.pi)
    area = d * tw + 2.0 * tf * (b - tw) + 2.0 * fillet
    moment = d * tw * tw / 2.0 + 2.0 * tf * (b - tw) * (b + tw) / 2.0 + 2.0 * fillet * fillet_x
    a = moment / area

    half = area_cat / 2.0
    if half <= d * tw:
        gp = half / d
    else:
        def left_of(x):
            return d * tw + 2.0 * tf * (x - tw) + 2.0 * spandrel_area(r, x - tw)
        if left_of(b) < half:
            raise ValueError("the section model holds less than half the catalogue area")
        lo, hi = tw, b
        for _ in range(200):
            mid = (lo + hi) / 2.0
            if left_of(mid) < half:
                lo = mid
            else:
                hi = mid
        gp = (lo + hi) / 2.0

    bp = b - tw / 2.0
    hp = d - tf
    e0 = 3.0 * bp * bp * tf / (6.0 * bp * tf + hp * tw)
    ge = e0 - tw / 2.0
    cw_thin = tf * bp ** 3 * hp ** 2 / 12.0 * (3.0 * bp * tf + 2.0 * hp * tw) / (6.0 * bp * tf + hp * tw)
    return {"a": a, "gp": gp, "ge": ge, "area": area, "cw_thin": cw_thin}


def lateral_torsional(d, tf, Iy, Sx, ry, J, Cw, channel):
    h0 = d - tf
    rts = math.sqrt(math.sqrt(Iy * Cw) / Sx)
    c = (h0 / 2.0) * math.sqrt(Iy / Cw) if channel else 1.0
    out = {"rts": rts}
    for name, fy in GRADES:
        jc = J * c / (Sx * h0)
        out["Lp_" + name] = 1.76 * ry * math.sqrt(E / fy)
        out["Lr_" + name] = 1.95 * rts * (E / (0.7 * fy)) * math.sqrt(
            jc + math.sqrt(jc * jc + 6.76 * (0.7 * fy / E) ** 2))
    return out


def profile_values(row, notes):
    """The field texts of one catalogue row: catalogue values and derived values."""
    family = row["family"]
    channel = family in CHANNELS
    text = {}
    for field, column in CATALOGUE.items():
        if row[column].strip():
            text[field] = row[column].strip()
    num = {k: float(v) for k, v in text.items()}
    label = "%s %s" % (family, row["size"])
    for need in ("d", "bf", "tw", "tf", "k", "A", "G", "Ix", "Sx", "Zx", "rx", "Iy", "Zy", "ry", "J"):
        if need not in text:
            raise ValueError("%s: the table has no %s" % (label, need))

    d, b, tw, tf, r = num["d"], num["bf"], num["tw"], num["tf"], num["k"]
    text["h"] = plain(Decimal(text["d"]) - 2 * Decimal(text["tf"]))
    text["Qx"] = plain(Decimal(text["Zx"]) / 2)

    if channel:
        model = channel_model(d, b, tw, tf, r, num["A"])
        text["gp"], text["ge"] = sig4(model["gp"]), sig4(model["ge"])
        notes.append((label, model, num))
        if "Sy" in text:
            text["a"] = sig4(b - num["Iy"] / num["Sy"])
        elif family in TAPERED:
            text["a"] = text["Sy"] = ABSENT
            notes.append((label, "a, Sy", ABSENT))
        else:
            text["a"] = sig4(model["a"])
            text["Sy"] = sig4(num["Iy"] / (b - model["a"]))
            notes.append((label, "a", text["a"]))
            notes.append((label, "Sy", text["Sy"]))
    else:
        half = plain(Decimal(text["bf"]) / 2)
        text["a"] = text["ge"] = text["gp"] = half
        if "Sy" not in text:
            text["Sy"] = sig4(num["Iy"] / (b / 2.0))
            notes.append((label, "Sy", text["Sy"]))
        if "Cw" not in text:
            text["Cw"] = sig4(num["Iy"] * (d - tf) ** 2 / 4.0)
            notes.append((label, "Cw", text["Cw"]))

    ltb = lateral_torsional(d, tf, num["Iy"], num["Sx"], num["ry"], num["J"], float(text["Cw"]), channel)
    for key, value in ltb.items():
        text[key] = sig4(value)
    for key in ("r2", "dl", "wl", "W3"):
        text[key] = ABSENT
    return text


def profile_fields(row, notes):
    text = profile_values(row, notes)
    return [row["family"], row["size"]] + [text[f] for f, _ in FIELDS]


def fillet_height(r, u):
    """Height of one root fillet at the distance u from the web face."""
    if u <= 0.0 or u >= r:
        return 0.0 if u >= r else r
    return r - math.sqrt(max(r * r - (r - u) ** 2, 0.0))


def plastic_modulus_y(d, b, tw, tf, r, gp):
    """Zy: the first moment of the whole section about the line gp, from the web back.

    The web strip (tw by d) and the two flanges ((b - tw) by tf) exactly, the
    two fillets in fine slices across their width.
    """
    def strip(x0, x1, height):
        # integral of height * |x - gp| over x0..x1
        def prim(x):
            return (x - gp) * abs(x - gp) / 2.0
        return height * (prim(x1) - prim(x0))

    z = strip(0.0, tw, d) + strip(tw, b, 2.0 * tf)
    slices = 4000
    width = r / slices
    for i in range(slices):
        x = tw + (i + 0.5) * width
        z += 2.0 * fillet_height(r, x - tw) * width * abs(x - gp)
    return z


def uap_values(u):
    """The 33 field texts of one UAP size of uap-dimensions.csv."""
    label = "UAP %s" % u["size"]
    dims = [float(u[c]) for c in ("h_mm", "b_mm", "tw_mm", "tf_mm", "r_mm")]
    d, b, tw, tf, r = dims
    m = uap_model(*dims)
    mass = float(u["mass_kg_m"])
    from_area = m["A"] * 1e-6 * STEEL_DENSITY
    if abs(from_area / mass - 1.0) > 0.005:
        raise ValueError("%s: A = %.1f mm2 gives %.3f kg/m against the listed %s" % (label, m["A"], from_area,
                                                                                   u["mass_kg_m"]))
    model = channel_model(d, b, tw, tf, r, m["A"])
    text = {"d": u["h_mm"], "bf": u["b_mm"], "tw": u["tw_mm"], "tf": u["tf_mm"], "k": u["r_mm"],
            "G": u["mass_kg_m"]}
    text["h"] = plain(Decimal(u["h_mm"]) - 2 * Decimal(u["tf_mm"]))
    for key in ("A", "Ix", "Sx", "Zx", "Iy", "ry", "J", "Cw"):
        text[key] = sig4(m[key])
    text["rx"] = sig4(math.sqrt(m["Ix"] / m["A"]))
    text["a"] = sig4(model["a"])
    text["Sy"] = sig4(m["Iy"] / (b - model["a"]))
    text["Zy"] = sig4(plastic_modulus_y(d, b, tw, tf, r, model["gp"]))
    text["gp"], text["ge"] = sig4(model["gp"]), sig4(model["ge"])
    text["Qx"] = plain(Decimal(text["Zx"]) / 2)
    ltb = lateral_torsional(d, tf, m["Iy"], m["Sx"], m["ry"], m["J"], m["Cw"], True)
    for key, value in ltb.items():
        text[key] = sig4(value)
    for key in ("r2", "dl", "wl", "W3"):
        text[key] = ABSENT
    return ["UAP", u["size"]] + [text[f] for f, _ in FIELDS]


# ---------------------------------------------------------------------------
# Compiled-in tables of the plastic moment calculator (clause 10-2-5-2).
#
# The same catalogue rows and the same derived values as the Stahl files,
# laid out as the calculator's two tables: `profile_data` (IPE, INP, IPB,
# IPBL, IPBV) with the columns of I_COLUMNS and `channel_data` (UPE, UAP,
# UNP) with the columns of CHANNEL_COLUMNS. Written as C++ source to
# src/core/flexure/profile_tables_data.cpp.
#
# Where a column of those tables has no catalogue field:
# - h of the I families is the depth of the straight part of the web between
#   the root fillets. IPE: d - 2*tf - 2*k exactly. INP (flanges with a 14 %
#   slope, tf their thickness at a quarter of bf from the tip): the flange
#   thickness at the web face tf + 0.14*(bf/4 - tw/2), plus the tangent
#   length k/tan(theta/2) of the root fillet, theta = 90 deg + atan(0.14) the
#   angle between web and flange faces, from each end; 4 significant figures.
#   IPB, IPBL and IPBV take the one list WIDE_FLANGE_H (IPB's own straight
#   web depths d - 2*tf - 2*k); IPBL its first 23 values.
# - h of the channels: the lists CHANNEL_H, held as fixed values.
# - rts of a channel: the Stahl field rts; Lr_ST37, Lr_ST44, Lr_ST52 the
#   Stahl rule for Lr from the row's own values, to whole millimetres.
# - UAP 80 to 250 (no catalogue rows): from the dimensions in
#   uap-dimensions.csv by uap_model below, 4 significant figures.
# - Rows the catalogue does not hold (UNP 30, 40, 60, UAP 300) and a few
#   cells of other rows hold the values of FIXED.
# ---------------------------------------------------------------------------

CPP_OUT = os.path.join(REPO, "src", "core", "flexure", "profile_tables_data.cpp")
UAP_SOURCE = os.path.join(HERE, "uap-dimensions.csv")

I_COLUMNS = ["d", "bf", "tw", "tf", "h", "A", "Zx", "Sx", "Iy", "J", "Cw"]
CHANNEL_COLUMNS = ["d", "bf", "tw", "tf", "h", "A", "Ix", "Sx", "Zx", "Iy", "ry", "J", "Cw",
                   "rts", "Lr_ST37", "Lr_ST44", "Lr_ST52"]

WIDE_FLANGE_SIZES = [100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 360,
                     400, 450, 500, 550, 600, 650, 700, 800, 900, 1000]
I_FAMILIES = [
    ("IPE", [80, 100, 120, 140, 160, 180, 200, 220, 240, 270, 300, 330, 360, 400, 450, 500,
             550, 600]),
    ("INP", [80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 360, 400,
             450, 500, 550, 600]),
    ("IPB", WIDE_FLANGE_SIZES),
    ("IPBL", WIDE_FLANGE_SIZES[:-1]),
    ("IPBV", WIDE_FLANGE_SIZES),
]
CHANNEL_FAMILIES = [
    ("UPE", [80, 100, 120, 140, 160, 180, 200, 220, 240, 270, 300, 330, 360, 400]),
    ("UAP", [80, 100, 130, 150, 175, 200, 250, 300]),
    ("UNP", [30, 40, 50, 60, 65, 80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300,
             320, 350, 380, 400]),
]

WIDE_FLANGE_H = ["56", "74", "92", "104", "122", "134", "152", "164", "177", "196", "208", "225",
                 "243", "261", "298", "344", "390", "438", "486", "534", "582", "674", "770",
                 "868"]
CHANNEL_H = {
    "UPE": ["17", "17.5", "20", "21", "21.5", "22.5", "24", "25", "27.5", "28.5", "30", "34",
            "35", "36"],
    "UAP": ["16", "17", "19", "20.5", "21.5", "23", "26", "30"],
    "UNP": ["14", "14", "15", "12.5", "16", "17", "18", "19", "21", "22.5", "23.5", "24.5",
            "26.5", "28", "30", "32", "34", "37", "34", "33.5", "38"],
}


def _fixed(columns, values):
    return dict(zip(columns, values.split()))


# Values fixed for the compiled-in tables: cells held instead of the
# catalogue's (mostly the catalogue value to 3 significant figures; UPE 200's
# Zx 204000 and Cw lie 7 % below and 5 % above it), and the whole rows
# UNP 30, 40, 60 and UAP 300, which the catalogue table does not hold.
# `--check` lists every cell that differs from the catalogue.
FIXED = {
    ("IPE", 200): _fixed(["A", "Zx", "Sx", "Iy", "J", "Cw"],
                         "2850 221000 194000 1420000 70200 12990000000"),
    ("INP", 200): _fixed(["h", "A", "Zx", "Sx", "Iy", "Cw"],
                         "159 3340 248000 214000 1130000 10710000000"),
    ("IPB", 1000): _fixed(["Zx", "Sx", "Iy", "J", "Cw"],
                          "14855000 12890000 162800000 12600000 37637000000000"),
    ("IPBL", 300): _fixed(["A", "Zx", "Sx", "Iy", "J", "Cw"],
                          "11300 1383000 1260000 63100000 856000 1200000000000"),
    ("UPE", 200): _fixed(["Ix", "Zx", "J", "Cw", "rts", "Lr_ST37", "Lr_ST44", "Lr_ST52"],
                         "19090000 204000 88800 11570000000 27.75 5246 4305 3686"),
    ("UAP", 300): _fixed(CHANNEL_COLUMNS[:4] + CHANNEL_COLUMNS[5:],
                         "300 95 10 15 5650 79170000 528000 566000 4960000 29.7 383000 "
                         "74130000000 36.16 6260 5159 4438"),
    ("UNP", 30): _fixed(CHANNEL_COLUMNS[:4] + CHANNEL_COLUMNS[5:],
                        "30 33 5 7 513 86300 5750 8650 24900 7.1 5200 9260000 8.45 3931 3147 2625"),
    ("UNP", 40): _fixed(["d", "bf", "tw", "tf", "A", "Ix", "Sx", "Zx"],
                        "40 35 5 7 614 168000 8400 13400"),
    ("UNP", 60): _fixed(CHANNEL_COLUMNS[:4] + CHANNEL_COLUMNS[5:],
                        "60 30 6 6 646 316000 10500 13500 45100 8.4 7800 25500000 10.11 4157 3330 "
                        "2779"),
}

# Rows without a catalogue source whose torsion constant is derived from their
# own dimensions (d, bf, tw, tf, root radius) by uap_model. Of the model only J
# is taken: on the tapered-flange UNP rows of the catalogue (50 to 400) the
# model's J lies within -2.4 % .. +1.5 % of the catalogue's, while its Iy lies
# 8 to 16 % and its Cw 6 to 17 % above (and its area 0.4 to 3.2 %; on UNP 40
# 641 against the row's 614, 4.4 %): Iy, ry, Cw and so rts and the Lr columns
# are not derived, and are written as absent (the program shows them as a dash).
# `--check` prints the model beside the catalogue.
DERIVED_TORSION = {("UNP", 40): (40.0, 35.0, 5.0, 7.0, 7.0)}
NOT_DERIVED = ["Iy", "ry", "Cw", "rts", "Lr_ST37", "Lr_ST44", "Lr_ST52"]

FLANGE_SLOPE = 0.14


def tapered_web_depth(d, bf, tw, tf, k):
    """Straight part of the web of an I with sloped flanges (INP)."""
    at_web = tf + FLANGE_SLOPE * (bf / 4.0 - tw / 2.0)
    theta = math.pi / 2.0 + math.atan(FLANGE_SLOPE)
    tangent = k / math.tan(theta / 2.0)
    return d - 2.0 * (at_web + tangent)


def uap_model(d, b, tw, tf, r):
    """Section properties of a channel with parallel flanges from its plates.

    Two flanges b by tf, the web (d - 2*tf) by tw and two root fillets of
    radius r (each (1 - pi/4)*r^2, taken at its centroid, its own second
    moment neglected). x is the axis of symmetry, y runs across the flanges.
    J: the plates b*t^3/3 plus, at each web-flange corner, the fillet term
    0.07*(t_min/t_max)*D^4 of an L junction, D the diameter of the circle
    inscribed there, 2*((3r + tw + tf) - sqrt(2*(2r + tw)*(2r + tf))); on the
    UPE catalogue rows this lies 8 % below to 2 % above the catalogue's It.
    Cw: the centre-line formula of the Stahl section model (cw_thin).
    """
    hw = d - 2.0 * tf
    fillet = (1.0 - math.pi / 4.0) * r * r
    e = r * (10.0 - 3.0 * math.pi) / (12.0 - 3.0 * math.pi)  # fillet centroid from each face
    parts = [  # area, x from the web back, y from mid-depth, own Ix, own Iy
        (hw * tw, tw / 2.0, 0.0, tw * hw ** 3 / 12.0, hw * tw ** 3 / 12.0),
    ]
    for sign in (1.0, -1.0):
        parts.append((b * tf, b / 2.0, sign * (d - tf) / 2.0, b * tf ** 3 / 12.0, tf * b ** 3 / 12.0))
        parts.append((fillet, tw + e, sign * (hw / 2.0 - e), 0.0, 0.0))
    A = sum(p[0] for p in parts)
    xc = sum(p[0] * p[1] for p in parts) / A
    Ix = sum(p[3] + p[0] * p[2] ** 2 for p in parts)
    Iy = sum(p[4] + p[0] * (p[1] - xc) ** 2 for p in parts)
    # Plastic modulus about x: twice the first moment of the upper half.
    Zx = 2.0 * (b * tf * (d - tf) / 2.0 + tw * (hw / 2.0) ** 2 / 2.0 + fillet * (hw / 2.0 - e))
    D = 2.0 * ((3.0 * r + tw + tf) - math.sqrt(2.0 * (2.0 * r + tw) * (2.0 * r + tf)))
    J = (2.0 * b * tf ** 3 + hw * tw ** 3) / 3.0 + 2.0 * 0.07 * min(tw, tf) / max(tw, tf) * D ** 4
    bp = b - tw / 2.0
    hp = d - tf
    Cw = tf * bp ** 3 * hp ** 2 / 12.0 * (3.0 * bp * tf + 2.0 * hp * tw) / (6.0 * bp * tf + hp * tw)
    return {"A": A, "Ix": Ix, "Sx": Ix / (d / 2.0), "Zx": Zx, "Iy": Iy, "ry": math.sqrt(Iy / A),
            "J": J, "Cw": Cw}


def channel_lr(values):
    num = {k: float(v) for k, v in values.items()}
    ltb = lateral_torsional(num["d"], num["tf"], num["Iy"], num["Sx"], num["ry"], num["J"],
                            num["Cw"], True)
    return ltb


def flexure_tables(rows, notes):
    """Both tables as ordered lists of (family, {column: [texts]})."""
    by_key = {(r["family"], int(r["size"])): r for r in rows}
    uap = {int(r["size"]): r for r in csv.DictReader(open(UAP_SOURCE, newline="", encoding="utf-8"))}
    stahl = {}

    def catalogue(family, size):
        key = (family, size)
        if key not in stahl:
            stahl[key] = profile_values(by_key[key], notes) if key in by_key else None
        return stahl[key]

    i_tables = []
    for family, sizes in I_FAMILIES:
        cols = {c: [] for c in ["sizes"] + I_COLUMNS}
        for index, size in enumerate(sizes):
            text = catalogue(family, size)
            if text is None:
                raise ValueError("%s %d: no catalogue row" % (family, size))
            values = {c: text[c] for c in I_COLUMNS if c != "h"}
            if family == "IPE":
                values["h"] = plain(Decimal(text["d"]) - 2 * Decimal(text["tf"]) - 2 * Decimal(text["k"]))
            elif family == "INP":
                values["h"] = sig4(tapered_web_depth(*(float(text[c]) for c in ("d", "bf", "tw", "tf", "k"))))
            else:
                values["h"] = WIDE_FLANGE_H[index]
            values.update(FIXED.get((family, size), {}))
            cols["sizes"].append(str(size))
            for c in I_COLUMNS:
                cols[c].append(values[c])
        i_tables.append((family, cols))

    channel_tables = []
    for family, sizes in CHANNEL_FAMILIES:
        cols = {c: [] for c in ["sizes"] + CHANNEL_COLUMNS}
        for index, size in enumerate(sizes):
            fixed = FIXED.get((family, size), {})
            text = catalogue(family, size)
            if text is not None:
                values = {c: text[c] for c in CHANNEL_COLUMNS[:-3] if c != "h"}
            elif family == "UAP" and size in uap and "A" not in fixed:
                u = uap[size]
                dims = [float(u[c]) for c in ("h_mm", "b_mm", "tw_mm", "tf_mm", "r_mm")]
                model = uap_model(*dims)
                values = {"d": u["h_mm"], "bf": u["b_mm"], "tw": u["tw_mm"], "tf": u["tf_mm"]}
                values.update({c: sig4(v) for c, v in model.items()})
                values["rts"] = sig4(lateral_torsional(dims[0], dims[3], model["Iy"], model["Sx"],
                                                       model["ry"], model["J"], model["Cw"], True)["rts"])
            else:
                values = {}
            values["h"] = CHANNEL_H[family][index]
            values.update(fixed)
            if (family, size) in DERIVED_TORSION:
                values["J"] = sig4(uap_model(*DERIVED_TORSION[(family, size)])["J"])
                values.update({c: ABSENT for c in NOT_DERIVED})
            if "Lr_ST37" not in values:
                ltb = channel_lr(values)
                for name, _ in GRADES:
                    values["Lr_" + name] = str(int(round(ltb["Lr_" + name])))
            missing = [c for c in CHANNEL_COLUMNS if c not in values]
            if missing:
                raise ValueError("%s %d: no value for %s" % (family, size, ", ".join(missing)))
            cols["sizes"].append(str(size))
            for c in CHANNEL_COLUMNS:
                cols[c].append(values[c])
        channel_tables.append((family, cols))
    return i_tables, channel_tables


def cpp_number(text):
    if text == ABSENT:
        return "kAbsent"
    return text if "." in text else text + ".0"


def cpp_table(name, tables):
    lines = ["const ProfileTable& %s()" % name, "{", "    static const ProfileTable table = {"]
    for family, cols in tables:
        lines.append('        {"%s", {' % family)
        for column, values in cols.items():
            body = ", ".join(cpp_number(v) for v in values)
            lines.append('            {"%s", {%s}},' % (column, body))
        lines.append("        }},")
    lines += ["    };", "    return table;", "}"]
    return lines


def write_cpp(path, i_tables, channel_tables):
    out = [
        "// Written by tools/profiles/make_profile_data.py from european-profiles.csv",
        "// and uap-dimensions.csv beside it. Do not edit: change the script or the",
        "// tables and run it again (see tools/profiles/README.md).",
        '#include "core/flexure/profile_tables.h"',
        "",
        "// clang-format off",
        "namespace kelvaron::flexure {",
        "",
    ]
    out += cpp_table("profile_data", i_tables)
    out.append("")
    out += cpp_table("channel_data", channel_tables)
    out += ["", "}  // namespace kelvaron::flexure", ""]
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out))
    print("%s: %d I families, %d channel families" % (path, len(i_tables), len(channel_tables)))


def print_table_checks(rows, i_tables, channel_tables):
    """Cells that differ from the catalogue, and the UAP model against UPE."""
    by_key = {(r["family"], int(r["size"])): r for r in rows}
    print("\nCells of the compiled-in tables that differ from the catalogue:")
    for family, cols in i_tables + channel_tables:
        for index, size in enumerate(cols["sizes"]):
            row = by_key.get((family, int(size)))
            if row is None:
                continue
            for column, values in cols.items():
                source = CATALOGUE.get(column)
                if source and row[source].strip() and Decimal(row[source]) != Decimal(values[index]):
                    print("  %-4s %4s %-3s %s (catalogue %s)" % (family, size, column, values[index],
                                                                 row[source]))
    print("\nUAP model on the UPE rows (model / catalogue):")
    print("%-9s %6s %6s %6s %6s %6s %6s" % ("profile", "A", "Ix", "Zx", "Iy", "J", "Cw"))
    for row in (r for r in rows if r["family"] == "UPE"):
        dims = [float(row[c]) for c in ("h_mm", "b_mm", "tw_mm", "tf_mm", "r_mm")]
        model = uap_model(*dims)
        ratios = [model[k] / float(row[c]) for k, c in
                  (("A", "A_mm2"), ("Ix", "Ix_mm4"), ("Zx", "Zx_mm3"), ("Iy", "Iy_mm4"),
                   ("J", "J_mm4"), ("Cw", "Cw_mm6"))]
        print("%-9s " % ("UPE " + row["size"]) + " ".join("%6.3f" % x for x in ratios))
    print("\nThe same model on the tapered-flange UNP rows of the catalogue (model / catalogue):")
    print("%-9s %6s %6s %6s %6s %6s %6s" % ("profile", "A", "Ix", "Iy", "ry", "J", "Cw"))
    for row in (r for r in rows if r["family"] == "UNP"):
        dims = [float(row[c]) for c in ("h_mm", "b_mm", "tw_mm", "tf_mm", "r_mm")]
        model = uap_model(*dims)
        ratios = [model[k] / float(row[c]) for k, c in
                  (("A", "A_mm2"), ("Ix", "Ix_mm4"), ("Iy", "Iy_mm4"), ("ry", "ry_mm"),
                   ("J", "J_mm4"), ("Cw", "Cw_mm6"))]
        print("%-9s " % ("UNP " + row["size"]) + " ".join("%6.3f" % x for x in ratios))
    print("\nThe model on the dimensions of UNP 40 and 60 against their table values:")
    tables = dict((f, c) for f, c in channel_tables)
    unp = tables["UNP"]
    for size, dims in ((40, (40.0, 35.0, 5.0, 7.0, 7.0)), (60, (60.0, 30.0, 6.0, 6.0, 6.0))):
        model = uap_model(*dims)
        index = unp["sizes"].index(str(size))
        print("  UNP %d: " % size + ", ".join("%s %.4g / %s" % (k, model[k], unp[k][index])
                                              for k in ("A", "Ix", "Iy", "ry", "J", "Cw")))


def headings(name, families, present):
    absent = [f for f in families if f not in present]
    title = "Kelvaron profile data %s: %s" % (name, ", ".join(present))
    if absent:
        title += " (no rows: %s)" % ", ".join(absent)
    title += "; written by tools/profiles/make_profile_data.py"
    return [
        title.replace(",", ";"),
        ",".join(["family", "size"] + [f for f, _ in FIELDS]),
        ",".join(["text", "text"] + [u for _, u in FIELDS]),
    ]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="folder to write (default: %(default)s)")
    parser.add_argument("--check", action="store_true", help="print the checks of the derived values")
    parser.add_argument("--cpp", default=CPP_OUT, help="C++ table source to write (default: %(default)s)")
    parser.add_argument("--verify", action="store_true",
                        help="write to a temporary folder and compare with the committed files")
    args = parser.parse_args()
    if args.verify:
        return verify()

    with open(SOURCE, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))

    with open(UAP_SOURCE, newline="", encoding="utf-8") as f:
        uap_rows = list(csv.DictReader(f))

    notes = []
    os.makedirs(args.out, exist_ok=True)
    for name, families in FILES:
        lines = []
        present = []
        for family in families:
            if family == "UAP":
                mine = [uap_values(u) for u in uap_rows]
            else:
                mine = [profile_fields(r, notes) for r in rows if r["family"] == family]
            if mine:
                present.append(family)
            lines += [",".join(fields) for fields in mine]
        out = headings(name, families, present) + lines
        path = os.path.join(args.out, name)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(out) + "\n")
        print("%s: %d profiles" % (path, len(lines)))

    i_tables, channel_tables = flexure_tables(rows, [])
    write_cpp(args.cpp, i_tables, channel_tables)

    if args.check:
        print_table_checks(rows, i_tables, channel_tables)
        print("\nChannel model against the catalogue (a from Sy: bf - Iy/Sy):")
        print("%-9s %8s %8s %7s %7s %7s %7s %9s" % ("profile", "A", "model A", "a", "a(Sy)", "gp", "ge", "Cw thin"))
        for label, model, num in (n for n in notes if isinstance(n[1], dict)):
            a_sy = num["bf"] - num["Iy"] / num["Sy"] if "Sy" in num else float("nan")
            print("%-9s %8.0f %8.0f %7.2f %7.2f %7.2f %7.2f %8.3f" % (
                label, num["A"], model["area"], model["a"], a_sy, model["gp"], model["ge"],
                model["cw_thin"] / num["Cw"]))
        print("\nFields derived where the table is empty:")
        for label, field, value in (n for n in notes if not isinstance(n[1], dict)):
            print("  %-9s %-3s %s" % (label, field, value))
    return 0


def verify():
    """Regenerates every output into a temporary folder; 1 when any differs."""
    import filecmp
    import subprocess
    import tempfile
    with tempfile.TemporaryDirectory() as tmp:
        cpp = os.path.join(tmp, os.path.basename(CPP_OUT))
        subprocess.run([sys.executable, os.path.abspath(__file__), "--out", tmp, "--cpp", cpp],
                       check=True, stdout=subprocess.DEVNULL)
        pairs = [(os.path.join(tmp, name), os.path.join(DEFAULT_OUT, name)) for name, _ in FILES]
        pairs.append((cpp, CPP_OUT))
        stale = [mine for new, mine in pairs
                 if not os.path.exists(mine) or not filecmp.cmp(new, mine, shallow=False)]
    for path in stale:
        print("not what the generator writes: %s" % path)
    if stale:
        print("run python3 tools/profiles/make_profile_data.py and commit the result")
        return 1
    print("all %d generated files are up to date" % len(pairs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
