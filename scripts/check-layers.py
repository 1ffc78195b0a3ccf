#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""check-layers.py [ROOT]: holds the arrows between the tree's folders.

Reads every #include of the C++ sources under ROOT (default: the repository) and fails
on any include that the table below does not allow: one line per bad include, as
FILE:LINE: FROM -> TO (the include), and exit status 1.

An include that names a folder ("calc/errors.h") is an arrow from the including file's
folder to that folder. An include without a folder ("windowtest.h", "x.moc") names a file
beside the including one or one the build generates for it: no arrow. Qt's headers
(<Q...>, but not OpenCASCADE's <Quantity_....hxx>) count as an arrow to Qt.
"""

import os
import re
import sys

QT = "Qt"
LAYERS_BELOW_QT = ["base", "sheet", "calc", "report", "standards", "designfile", "geometry", "drawing", "cutting",
                   "document", "model", "modelio"]
EVERY_LAYER = LAYERS_BELOW_QT + ["modelhelper", "qt", "ui", "cli", QT]

# The one table: what each folder may include besides itself. Folders are matched by the
# longest prefix of a file's path, so ui/print, ui/model, ui/drawing and ui/standards are
# part of ui, drawing/views part of drawing, and tests/support has its own row.
ALLOWED = {
    # The base is below every layer: what all of them share (the refusal) and nothing of
    # the program's own, so it includes no other folder and every folder may include it.
    "base": [],
    "sheet": ["base"],
    "calc": ["sheet", "base"],
    "report": ["calc", "sheet", "base"],
    "standards": ["calc", "sheet", "base"],
    "designfile": ["calc", "sheet", "base"],
    # The drawing takes the standard body and the tap's limits where the designer typed none.
    "geometry": ["standards", "calc", "sheet", "base"],
    "drawing": ["geometry", "standards", "calc", "sheet", "base"],
    "cutting": ["geometry", "standards", "calc", "sheet", "base"],
    "document": ["designfile", "calc", "sheet", "base"],
    "modelio": ["base"],
    "model": ["modelio", "geometry", "calc", "sheet", "base"],
    # The model program is the only user of the solid's library besides the tests: the
    # window and the tool start it and read what it sends through modelio.
    "modelhelper": ["model", "modelio", "designfile", "calc", "sheet", "base"],
    "qt": [layer for layer in LAYERS_BELOW_QT if layer != "model"] + [QT],
    "ui": [layer for layer in LAYERS_BELOW_QT if layer != "model"] + ["qt", QT],
    "cli": [layer for layer in LAYERS_BELOW_QT if layer != "model"] + ["qt", QT],
    "tests/support": EVERY_LAYER,
    "tests": EVERY_LAYER + ["tests/support", "tests"],
    "bench": EVERY_LAYER + ["tests/support"],
    "fuzz": LAYERS_BELOW_QT + ["tests/support"],
}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def folder_of(path):
    """The table's row for a path relative to the root, or None."""
    best = None
    for folder in ALLOWED:
        if (path == folder or path.startswith(folder + "/")) and (best is None or len(folder) > len(best)):
            best = folder
    return best


def target_of(delimiter, name):
    """The folder or library an include names, or None for one the table leaves alone."""
    if delimiter == "<":
        # OpenCASCADE's headers end in .hxx, and some of its packages start with a Q too
        # (Quantity_Color.hxx).
        return QT if re.match(r"Q[A-Za-z]", name) and not name.endswith(".hxx") else None
    if "/" not in name:
        return None
    return folder_of(name) or name.split("/", 1)[0]


def sources(root):
    for directory, subdirectories, files in os.walk(root):
        # Build trees and hidden folders hold no sources of the project's own.
        subdirectories[:] = sorted(d for d in subdirectories if not d.startswith((".", "build")))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(directory, name), root)


def check(root):
    bad = []
    for path in sources(root):
        source = folder_of(path)
        with open(os.path.join(root, path), encoding="utf-8") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = target_of(match.group(1), match.group(2))
                if target is None or target == source:
                    continue
                if source is None or target not in ALLOWED[source]:
                    bad.append(f"{path}:{number}: {source or path.split('/')[0]} -> {target} ({match.group(2)})")
    return bad


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    bad = check(root)
    for line in bad:
        print(line)
    if bad:
        print(f"check-layers: {len(bad)} include(s) against the arrows", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
