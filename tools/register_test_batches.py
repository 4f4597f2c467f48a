#!/usr/bin/env python3
"""Writes the CTest file of one gtest program, its cheap cases run in batches.

A sanitized test process spends about half a second starting and ending before its first case
runs, about as long as a typical case itself; one CTest test per case paid that 4,000 times a run.
So the cases of a suite run together, a batch of at most --batch-size cases in one process, and
only a case known to be costly (its name in the costs file with at least --alone-seconds) keeps a
CTest test of its own, so that the long cases still spread over the cores.

Names stay plain, stable and unique: a costly case under its gtest name ("Suite.Case", a typed
test's type in "<>"), a suite that fits one batch under its program's folder and the suite's name
("map/Suite": two programs may hold suites of one name), a longer suite in even parts
("map/Suite.part1", "map/Suite.part2", ...). A disabled case stays a disabled test of its own.

  register_test_batches.py --program <test program> [--emulator <runner>] --listing <file>
      --costs <tests/ctest-costs.txt> --out <ctest file> --label <label> --group <program's folder>
      --working-dir <dir> [--environment NAME=VALUE ...] [--processors N]

With --program, the program lists its cases into the listing file first; without it, the listing
written before is read again (the costs file changed, the program did not).
"""
import argparse
import os
import subprocess
import sys


def parse_listing(text):
    """The cases of a --gtest_list_tests listing: (gtest name, CTest name, suite's CTest name, disabled)."""
    cases = []
    suite = pretty_suite = type_suffix = None
    for line in text.splitlines():
        if not line.strip() or "gtest_main.cc" in line:
            continue
        if not line.startswith("  "):
            head, _, comment = line.partition("#")
            suite = head.strip().rstrip(".")
            type_suffix = ""
            pretty_suite = suite
            if "TypeParam = " in comment:
                # A typed suite "Name/0" is named by its type, as gtest_discover_tests names it.
                pretty_suite = suite.split("/")[0]
                type_suffix = "<" + comment.split("TypeParam = ", 1)[1].strip() + ">"
            continue
        test = line.strip().split("#", 1)[0].strip()
        disabled = suite.startswith("DISABLED_") or test.startswith("DISABLED_")
        shown_suite = pretty_suite.removeprefix("DISABLED_")
        shown_test = test.removeprefix("DISABLED_")
        cases.append((f"{suite}.{test}", f"{shown_suite}.{shown_test}{type_suffix}", shown_suite + type_suffix, disabled))
    return cases


def read_costs(path):
    costs = {}
    if not os.path.exists(path):
        return costs
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip() == "---":
                break
            parts = line.split()
            if len(parts) == 3:
                try:
                    costs[parts[0]] = float(parts[2])
                except ValueError:
                    pass
    return costs


def bracket(text):
    """A CMake bracket argument that holds the text whatever it contains."""
    level = 1
    while f"]{'=' * level}]" in text:
        level += 1
    return f"[{'=' * level}[{text}]{'=' * level}]"


def plan(cases, costs, alone_seconds, batch_size, group):
    """The CTest tests: (name, gtest filter, disabled, alone), in the program's order of cases."""
    tests = []
    batches = {}  # a suite's CTest name -> its batched gtest names, in order
    for gtest_name, name, suite, disabled in cases:
        if disabled or costs.get(name, 0.0) >= alone_seconds:
            tests.append((name, [gtest_name], disabled, True))
        else:
            if suite not in batches:
                batches[suite] = []
                tests.append((f"{group}/{suite}", batches[suite], False, False))
            batches[suite].append(gtest_name)
    planned = []
    for name, members, disabled, alone in tests:
        if alone:
            planned.append((name, members, disabled, True))
            continue
        parts = -(-len(members) // batch_size)
        if parts == 1:
            planned.append((name, members, False, False))
            continue
        # Even parts, so that a suite one case over the size is not left with a part of one.
        size = -(-len(members) // parts)
        for k in range(parts):
            planned.append((f"{name}.part{k + 1}", members[k * size:(k + 1) * size], False, False))
    return planned


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program")
    parser.add_argument("--emulator", default="")
    parser.add_argument("--listing", required=True)
    parser.add_argument("--costs", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--label", required=True)
    parser.add_argument("--group", required=True)
    parser.add_argument("--working-dir", required=True)
    parser.add_argument("--environment", action="append", default=[])
    parser.add_argument("--processors", type=int, default=0)
    parser.add_argument("--alone-seconds", type=float, default=2.0)
    parser.add_argument("--batch-size", type=int, default=12)
    parser.add_argument("--timeout", type=int, default=60)
    args = parser.parse_args()

    runner = [args.emulator] if args.emulator else []
    if args.program:
        listed = subprocess.run(runner + [args.program, "--gtest_list_tests"], cwd=args.working_dir,
                                capture_output=True, text=True, timeout=args.timeout)
        if listed.returncode != 0:
            sys.exit(f"register_test_batches: {args.program} --gtest_list_tests failed ({listed.returncode}):\n"
                     f"{listed.stdout}{listed.stderr}")
        with open(args.listing, "w", encoding="utf-8") as f:
            f.write(f"# program: {args.program}\n{listed.stdout}")
    with open(args.listing, encoding="utf-8") as f:
        first, _, text = f.read().partition("\n")
    program = first.removeprefix("# program: ")

    cases = parse_listing(text)
    if not cases:
        sys.exit(f"register_test_batches: {program} lists no cases")
    tests = plan(cases, read_costs(args.costs), args.alone_seconds, args.batch_size, args.group)

    properties = f"WORKING_DIRECTORY {bracket(args.working_dir)} LABELS {bracket(args.label)}"
    if args.environment:
        properties += f" ENVIRONMENT {bracket(';'.join(args.environment))}"
    if args.processors:
        properties += f" PROCESSORS {args.processors}"
    command = " ".join(bracket(part) for part in runner + [program])
    lines = []
    for name, members, disabled, alone in tests:
        extra = " --gtest_also_run_disabled_tests" if disabled else ""
        lines.append(f"add_test({bracket(name)} {command} {bracket('--gtest_filter=' + ':'.join(members))}{extra})")
        test_properties = properties
        # A skipped case marks its own test skipped; in a batch the mark would hide the others'
        # results, a failure among them too, so there the skip shows only in the output.
        if alone:
            test_properties += " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]"
        if disabled:
            test_properties += " DISABLED TRUE"
        lines.append(f"set_tests_properties({bracket(name)} PROPERTIES {test_properties})")
    with open(args.out + ".new", "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(args.out + ".new", args.out)


if __name__ == "__main__":
    main()
