#!/usr/bin/env python3
"""Fails when a source file includes a header of a higher layer, or names a header with "..".

The layer order is read from layers.txt beside this script: one layer per line, bottom first,
the library name first and then the folders that share the layer. A file may include headers of
its own layer or below. An include is resolved as the compiler does: beside the including file
first, then from src/; one that climbs with ".." is refused wherever it stands, since it hides
the folder it reaches from this check and from the reader. A folder of sources that no line
lists is refused too, so that a new folder cannot slip past the order; only the files at the top
of src/ (the program's main) belong to no layer.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCES = (".h", ".cpp")


def read_layers(path):
    layers = {}
    with open(path, encoding="utf-8") as f:
        rank = 0
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            for folder in line.split()[1:]:
                layers[folder] = rank
            rank += 1
    return layers


def folder_of(path, layers):
    """The longest listed folder that contains the path (relative to src/), or None."""
    parts = path.split("/")[:-1]
    for n in range(len(parts), 0, -1):
        candidate = "/".join(parts[:n])
        if candidate in layers:
            return candidate
    return None


def resolve(included, relative, root):
    """The included header relative to src/: beside the including file when it exists there."""
    beside = os.path.join(os.path.dirname(relative), included).replace(os.sep, "/")
    if os.path.dirname(relative) and os.path.isfile(os.path.join(root, beside)):
        return beside
    return included


def check(root, layers):
    """The faults of the tree under root, one line each."""
    faults = []
    for directory, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith(SOURCES):
                continue
            path = os.path.join(directory, name)
            relative = os.path.relpath(path, root).replace(os.sep, "/")
            own = folder_of(relative, layers)
            if own is None and "/" in relative:
                faults.append(f"{relative}: its folder is in no layer of tools/layers.txt")
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for match in INCLUDE.finditer(text):
                included = match.group(1)
                if ".." in included.split("/"):
                    faults.append(f'{relative}: includes "{included}" (name it from src/, without "..")')
                    continue
                if own is None:
                    continue
                other = folder_of(resolve(included, relative, root), layers)
                if other is not None and layers[other] > layers[own]:
                    faults.append(f'{relative}: includes "{included}" ({other} lies above {own})')
    return sorted(faults)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(HERE, "..", "src")
    faults = check(root, read_layers(os.path.join(HERE, "layers.txt")))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} fault(s) against the layer order of tools/layers.txt", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
