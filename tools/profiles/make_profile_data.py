#!/usr/bin/env python3
"""Writes the profile data files of the folder "Stahl" from the catalogue table.

    python3 tools/profiles/make_profile_data.py            # writes assets/program/Stahl/
    python3 tools/profiles/make_profile_data.py --out DIR  # writes DIR instead
    python3 tools/profiles/make_profile_data.py --check    # also prints the model checks

Input: european-profiles.csv beside this script (catalogue values in mm units,
see README.md). Output, in the line format the profile readers accept (three
heading lines, then one profile a line: family, size and 33 values):

    ChannelData.txt    UPE, UNP
    ProfileData.txt    IPE, INP
    ProfileData2.txt   IPB (HE B), IPBL (HE A), IPBV (HE M)

Catalogue values are copied as written in the table. Every other field is
derived by one of the rules below or written as 0; README.md lists which is
which. Derived numbers are rounded to 4 significant figures (the catalogue's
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
  larger distance from the centroid to an edge; UNP 50 and 65 none (see a).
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
         out, which would make Sy up to 4% too large.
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
  unit weight) have no source and no rule: written as 0.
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


def profile_fields(row, notes):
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
            text["a"] = text["Sy"] = "0"
            notes.append((label, "a, Sy", "0"))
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
        text[key] = "0"
    return [family, row["size"]] + [text[f] for f, _ in FIELDS]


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
    args = parser.parse_args()

    with open(SOURCE, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))

    notes = []
    os.makedirs(args.out, exist_ok=True)
    for name, families in FILES:
        lines = []
        present = []
        for family in families:
            mine = [r for r in rows if r["family"] == family]
            if mine:
                present.append(family)
            lines += [",".join(profile_fields(r, notes)) for r in mine]
        out = headings(name, families, present) + lines
        path = os.path.join(args.out, name)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write("\n".join(out) + "\n")
        print("%s: %d profiles" % (path, len(lines)))

    if args.check:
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


if __name__ == "__main__":
    sys.exit(main())
