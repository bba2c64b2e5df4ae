#!/usr/bin/env python3
"""Collects the third-party notices of a Qt source tree.

    qt-attributions.py SOURCE DEST FOLDER...

Reads every qt_attribution.json under SOURCE/FOLDER (relative folders of the
parts built into the package), copies each licence file that one names into
DEST/<Id>-<file name>, and writes DEST/ATTRIBUTIONS.txt: for each part its
name, version, licence, copyright and the file holding the licence text.
Qt's own files hold newlines inside their strings: they are read leniently.
"""
import json
import shutil
import sys
from pathlib import Path


def entries(path):
    data = json.loads(path.read_text(encoding="utf-8"), strict=False)
    return data if isinstance(data, list) else [data]


def main():
    source, dest = Path(sys.argv[1]), Path(sys.argv[2])
    dest.mkdir(parents=True, exist_ok=True)
    lines = []
    for folder in sys.argv[3:]:
        found = sorted((source / folder).rglob("qt_attribution.json"))
        if not found:
            sys.exit(f"no qt_attribution.json under {source / folder}")
        for attribution in found:
            for e in entries(attribution):
                ident = e.get("Id") or e.get("Name") or attribution.parent.name
                files = e.get("LicenseFiles") or ([e["LicenseFile"]] if e.get("LicenseFile") else [])
                copied = []
                for f in files:
                    text = attribution.parent / f
                    if not text.is_file():
                        sys.exit(f"{attribution}: no licence file {f}")
                    name = f"{ident}-{Path(f).name}"
                    shutil.copyfile(text, dest / name)
                    copied.append(name)
                lines.append(f"{e.get('Name', ident)}" + (f" {e['Version']}" if e.get("Version") else ""))
                lines.append(f"  in: {attribution.parent.relative_to(source)}")
                lines.append(f"  licence: {e.get('License', '?')} ({e.get('LicenseId', '?')})")
                copyright = " ".join(str(e.get("Copyright", "")).split())
                if copyright:
                    lines.append(f"  copyright: {copyright}")
                lines.append("  text: " + (", ".join(copied) if copied else "in the source files' headers"))
                lines.append("")
    (dest / "ATTRIBUTIONS.txt").write_text("\n".join(lines), encoding="utf-8")


if __name__ == "__main__":
    main()
