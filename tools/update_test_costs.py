#!/usr/bin/env python3
"""Writes tests/ctest-costs.txt from the costs CTest measured in a sanitized build tree.

  update_test_costs.py <build tree>

Every test the tree lists keeps its measured seconds, the costliest first: CTest starts the slow
tests first from these figures, and a case listed with at least two seconds keeps a test of its
own instead of joining its suite's batch (tools/register_test_batches.py). A test the tree has not
run yet keeps the figure the file held for it.
"""
import os
import re
import subprocess
import sys

from register_test_batches import read_costs

HERE = os.path.dirname(os.path.abspath(__file__))
COSTS = os.path.join(HERE, "..", "tests", "ctest-costs.txt")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    tree = sys.argv[1]
    listing = subprocess.run(["ctest", "-N", "--test-dir", tree], capture_output=True, text=True, check=True).stdout
    names = [m.group(1) for m in re.finditer(r"^ *Test +#\d+: (\S+)", listing, re.MULTILINE)]
    measured = read_costs(os.path.join(tree, "Testing", "Temporary", "CTestCostData.txt"))
    earlier = read_costs(COSTS)
    rows = []
    for name in names:
        cost = measured.get(name, earlier.get(name))
        if cost is not None and cost > 0:
            rows.append((cost, name))
    rows.sort(key=lambda row: (-row[0], row[1]))
    with open(COSTS, "w", encoding="utf-8") as f:
        for cost, name in rows:
            f.write(f"{name} 1 {cost:.1f}\n")
    print(f"update_test_costs: {len(rows)} of {len(names)} tests have a cost")


if __name__ == "__main__":
    main()
