#!/usr/bin/env python3
"""Fails when a core source file includes a header of a higher layer.

The layer order is read from layers.txt beside this script: one layer per line, bottom first,
the library name first and then the folders that share the layer. A file may include headers of its own layer or below.
Folders not listed (the engine, the interface) are not checked here.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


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


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "src")
    layers = read_layers(os.path.join(HERE, "layers.txt"))
    faults = []
    for directory, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(directory, name)
            relative = os.path.relpath(path, root).replace(os.sep, "/")
            own = folder_of(relative, layers)
            if own is None:
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for match in INCLUDE.finditer(text):
                included = match.group(1)
                other = folder_of(included, layers)
                if other is not None and layers[other] > layers[own]:
                    faults.append(f"{relative}: includes \"{included}\" ({other} lies above {own})")
    for fault in sorted(faults):
        print(fault)
    if faults:
        print(f"{len(faults)} upward include(s); the layer order is in tools/layers.txt", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
