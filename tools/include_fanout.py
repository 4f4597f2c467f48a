#!/usr/bin/env python3
"""Counts the source files that a header reaches, directly or through other headers.

Usage: include_fanout.py [--tests] HEADER [HEADER ...]   (headers named as they are included,
for example scenario/Scenario.h)

A change to a header recompiles every source file whose include closure holds it; this is that
count, out of the source files of src/ (and, with --tests, of tests/ as well). Includes resolve
as the compiler does: beside the including file first, then from src/ (and tests/ for tests).
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def sources(folder):
    for base, _, files in os.walk(os.path.join(ROOT, folder)):
        for name in files:
            if name.endswith((".h", ".cpp")):
                yield os.path.relpath(os.path.join(base, name), ROOT)


def resolve(including, name, roots):
    beside = os.path.normpath(os.path.join(os.path.dirname(including), name))
    if os.path.isfile(os.path.join(ROOT, beside)):
        return beside
    for root in roots:
        candidate = os.path.normpath(os.path.join(root, name))
        if os.path.isfile(os.path.join(ROOT, candidate)):
            return candidate
    return None


def main(argv):
    with_tests = "--tests" in argv
    targets = [a for a in argv if not a.startswith("--")]
    if not targets:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    folders = ["src", "tests"] if with_tests else ["src"]
    roots = ["src", "tests"] if with_tests else ["src"]
    files = [f for folder in folders for f in sources(folder)]
    edges = {}
    for path in files:
        with open(os.path.join(ROOT, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        edges[path] = [r for r in (resolve(path, n, roots) for n in INCLUDE.findall(text)) if r]

    closures = {}

    def closure(path):
        if path in closures:
            return closures[path]
        closures[path] = set()  # a cycle of headers ends here; guards make it harmless
        seen = set()
        for child in edges.get(path, []):
            seen.add(child)
            seen |= closure(child)
        closures[path] = seen
        return seen

    units = [f for f in files if f.endswith(".cpp")]
    for target in targets:
        header = os.path.normpath(os.path.join("src", target))
        if header not in edges and with_tests:
            header = os.path.normpath(os.path.join("tests", target))
        reached = [u for u in units if header in closure(u)]
        for folder in folders:
            inside = [u for u in units if u.startswith(folder + os.sep)]
            hits = [u for u in reached if u.startswith(folder + os.sep)]
            share = 100.0 * len(hits) / len(inside) if inside else 0.0
            print(f"{target}: {len(hits)} of {len(inside)} source files of {folder}/ ({share:.0f}%)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
