#!/usr/bin/env python3
"""Prints the worksheets of an .xlsx workbook for the window tests.

Output, one record a line, tab-separated:
  sheet <name>
  cell <row> <col> <bold 0|1> <border 0|1> <halign> <valign> <text>
  number <row> <col> <format>  (after its cell line: the cell holds a number;
                               its number format code, "General" by default)
Rows and columns count from 0. Text has tabs, newlines and backslashes escaped.

A workbook that a spreadsheet program would refuse is not read: the number
attributes of the worksheets and styles (page margins, row heights, column
widths, font sizes) must be numbers as the file format writes them (xsd:double,
"0.7", never "0,7"). Such a workbook makes the reader exit with status 2 and
say why on standard error.
"""
import re
import sys
import xml.etree.ElementTree as ET
import zipfile

NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
      "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships"}
REL = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}id"


def esc(s):
    return s.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def col_index(ref):
    letters = re.match(r"[A-Z]+", ref).group(0)
    n = 0
    for ch in letters:
        n = n * 26 + (ord(ch) - 64)
    return n - 1, int(ref[len(letters):]) - 1


# The attributes of type xsd:double, by element name.
DOUBLE_ATTRIBUTES = {
    "pageMargins": ("left", "right", "top", "bottom", "header", "footer"),
    "sheetFormatPr": ("defaultRowHeight", "defaultColWidth"),
    "col": ("width",),
    "row": ("ht",),
    "sz": ("val",),
}
XSD_DOUBLE = re.compile(r"[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?|-?INF|NaN")


def check_numbers(part, root):
    for element in root.iter():
        local = element.tag.rsplit("}", 1)[-1]
        for name in DOUBLE_ATTRIBUTES.get(local, ()):
            value = element.get(name)
            if value is not None and not XSD_DOUBLE.fullmatch(value):
                sys.stderr.write('not a valid workbook: %s: <%s %s="%s"> is not a number\n'
                                 % (part, local, name, value))
                sys.exit(2)


def main(path):
    z = zipfile.ZipFile(path)
    shared = []
    if "xl/sharedStrings.xml" in z.namelist():
        for si in ET.fromstring(z.read("xl/sharedStrings.xml")).findall("m:si", NS):
            shared.append("".join(t.text or "" for t in si.iter("{%s}t" % NS["m"])))
    styles = ET.fromstring(z.read("xl/styles.xml"))
    check_numbers("xl/styles.xml", styles)
    fonts = styles.find("m:fonts", NS).findall("m:font", NS)
    borders = styles.find("m:borders", NS).findall("m:border", NS)
    xfs = styles.find("m:cellXfs", NS).findall("m:xf", NS)
    formats = {0: "General", 1: "0", 2: "0.00", 3: "#,##0", 4: "#,##0.00", 9: "0%", 10: "0.00%", 11: "0.00E+00"}
    numfmts = styles.find("m:numFmts", NS)
    if numfmts is not None:
        for f in numfmts.findall("m:numFmt", NS):
            formats[int(f.get("numFmtId"))] = f.get("formatCode")

    def number_format(i):
        return formats.get(int(xfs[i].get("numFmtId", 0)), "General")

    def style(i):
        xf = xfs[i]
        font = fonts[int(xf.get("fontId", 0))]
        bold = 1 if font.find("m:b", NS) is not None else 0
        border = borders[int(xf.get("borderId", 0))]
        sides = [border.find("m:" + s, NS) for s in ("left", "right", "top", "bottom")]
        thin = 1 if all(s is not None and s.get("style") == "thin" for s in sides) else 0
        al = xf.find("m:alignment", NS)
        h = al.get("horizontal", "general") if al is not None else "general"
        v = al.get("vertical", "bottom") if al is not None else "bottom"
        return bold, thin, h, v

    wb = ET.fromstring(z.read("xl/workbook.xml"))
    rels = ET.fromstring(z.read("xl/_rels/workbook.xml.rels"))
    targets = {r.get("Id"): r.get("Target") for r in rels}
    out = []
    for sh in wb.find("m:sheets", NS).findall("m:sheet", NS):
        out.append("sheet\t" + esc(sh.get("name")))
        target = targets[sh.get(REL)]
        target = target if target.startswith("xl/") else "xl/" + target.lstrip("/")
        root = ET.fromstring(z.read(target))
        check_numbers(target, root)
        for c in root.iter("{%s}c" % NS["m"]):
            col, row = col_index(c.get("r"))
            t = c.get("t")
            v = c.find("m:v", NS)
            if t == "s":
                text = shared[int(v.text)]
            elif t == "inlineStr":
                text = "".join(x.text or "" for x in c.iter("{%s}t" % NS["m"]))
            else:
                text = v.text if v is not None and v.text else ""
            b, th, h, va = style(int(c.get("s", 0)))
            out.append("cell\t%d\t%d\t%d\t%d\t%s\t%s\t%s" % (row, col, b, th, h, va, esc(text)))
            if t in (None, "n") and v is not None:
                out.append("number\t%d\t%d\t%s" % (row, col, esc(number_format(int(c.get("s", 0))))))
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main(sys.argv[1])
