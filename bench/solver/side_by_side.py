#!/usr/bin/env python3
"""Times the exact solver beside two public solvers on the public benchmark sets.

For every set, runs ours, Pons' and Steininger's harness in turn, ROUNDS times (interleaved, so
that a change of load hits all three alike), each with a 64 MB table, one thread, no opening book
and a fresh table for every position whose clearing is not timed. Prints per set the median over
the rounds of each solver's mean CPU time and nodes per position, and our time over the faster
anchor's. Every harness checks every score against the set; a wrong score stops the run.
"""

import argparse
import re
import statistics
import subprocess
import sys
from pathlib import Path

SETS = ["Test_L3_R1", "Test_L2_R1", "Test_L2_R2", "Test_L1_R1"]
FIELD = re.compile(r"(\w+)=([-\d.]+)")


def run(program, set_path, weak):
    """Runs one harness on one set; returns its fields (positions, correct, mean_cpu_us, ...)."""
    command = [str(program)] + (["-w"] if weak else [])
    with open(set_path, "rb") as positions:
        done = subprocess.run(command, stdin=positions, capture_output=True, text=True)
    fields = {key: float(value) for key, value in FIELD.findall(done.stdout)}
    if "positions" not in fields or fields.get("correct") != fields["positions"]:
        sys.exit(f"{program} on {set_path}: exit {done.returncode}\n{done.stdout}{done.stderr}")
    return fields


def microseconds(value):
    return f"{value / 1000:.2f} ms" if value >= 1000 else f"{value:.1f} µs"


def main():
    shared = Path(__file__).resolve().parents[3] / "shared" / "solver"
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ours", required=True, help="kolomix-solver-bench")
    parser.add_argument("--anchors", default=shared / "anchors", type=Path)
    parser.add_argument("--sets", default=shared / "sets", type=Path)
    parser.add_argument("--rounds", default=3, type=int)
    parser.add_argument("--only", nargs="*", default=SETS, help="the sets to run")
    parser.add_argument("-w", "--weak", action="store_true", help="win, draw or loss only")
    options = parser.parse_args()

    solvers = {
        "ours": Path(options.ours),
        "Pons": options.anchors / "pons-bench",
        "Steininger": options.anchors / "steininger-bench",
    }
    print("| set | ours: CPU / nodes | Pons: CPU / nodes | Steininger: CPU / nodes | ours ÷ faster |")
    print("|---|---|---|---|---|")
    for name in options.only:
        rounds = {solver: [] for solver in solvers}
        for _ in range(options.rounds):
            for solver, program in solvers.items():
                rounds[solver].append(run(program, options.sets / name, options.weak))
        cpu = {s: statistics.median(r["mean_cpu_us"] for r in rounds[s]) for s in solvers}
        nodes = {s: statistics.median(r["mean_nodes"] for r in rounds[s]) for s in solvers}
        faster = min(cpu["Pons"], cpu["Steininger"])
        cells = [f"{microseconds(cpu[s])} / {nodes[s]:,.0f}" for s in solvers]
        print(f"| {name} | " + " | ".join(cells) + f" | {cpu['ours'] / faster:.2f} |", flush=True)


if __name__ == "__main__":
    main()
