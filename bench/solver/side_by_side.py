#!/usr/bin/env python3
"""Times the exact solver beside two public solvers on the public benchmark sets.

For every set, runs ours, Pons' and Steininger's harness in turn, ROUNDS times (interleaved, so
that a change of load hits all three alike), each with a 64 MB table, one thread, no opening book
and a fresh table for every position whose clearing is not timed. Prints per set the median over
the rounds of each solver's mean CPU time and nodes per position, and our time over the faster
anchor's. Every harness checks every score against the set; a wrong score stops the run.

Then two lines of ours alone and one of the anchors beside it:
- a batch, the beginnings then the medium middle games, with a fresh table for every position and
  with one table kept over the whole batch, as `kolomix-engine --batch` keeps it;
- the empty board from scratch, and the position after the first disc in the centre, which takes
  most of its work, beside Steininger's, interleaved, SCRATCH_ROUNDS times, the median CPU time.
  His harness reads a line as two words, moves and score, and never an empty one: it runs with
  kolomix-empty-moves-shim preloaded, which hands it the empty moves for the word "0".
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

SETS = ["Test_L3_R1", "Test_L2_R1", "Test_L2_R2", "Test_L1_R1"]
FIELD = re.compile(r"(\w+)=([-\d.]+)")
SHIM = "libkolomix-empty-moves-shim.so"


def run(program, set_path, weak, extra=(), preload=None):
    """Runs one harness on one set; returns its fields (positions, correct, mean_cpu_us, ...)."""
    command = [str(program)] + (["-w"] if weak else []) + list(extra)
    environment = dict(os.environ, LD_PRELOAD=str(preload)) if preload else None
    with open(set_path, "rb") as positions:
        done = subprocess.run(command, stdin=positions, capture_output=True, text=True,
                              env=environment)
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
    parser.add_argument("--no-empty", action="store_true", help="leave out the empty board")
    parser.add_argument("--scratch-rounds", default=2, type=int,
                        help="rounds of the empty board and the centre")
    parser.add_argument("--shim", type=Path,
                        help="kolomix-empty-moves-shim's library (default: beside --ours)")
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

    with tempfile.TemporaryDirectory() as work:
        batch = Path(work) / "batch"
        batch.write_bytes(b"".join((options.sets / name).read_bytes()
                                   for name in ["Test_L1_R1", "Test_L2_R2"]))
        print()
        print("| batch of 2,000 (beginnings, then medium middle games) | ours, fresh table: "
              "CPU / nodes | ours, table kept: CPU / nodes | kept ÷ fresh |")
        print("|---|---|---|---|")
        ways = {"fresh": [], "kept": ["--keep-table"]}
        rounds = {way: [] for way in ways}
        for _ in range(options.rounds):
            for way, extra in ways.items():
                rounds[way].append(run(solvers["ours"], batch, options.weak, extra))
        cpu = {w: statistics.median(r["mean_cpu_us"] for r in rounds[w]) for w in ways}
        nodes = {w: statistics.median(r["mean_nodes"] for r in rounds[w]) for w in ways}
        cells = [f"{microseconds(cpu[w])} / {nodes[w]:,.0f}" for w in ways]
        print("| L1_R1 + L2_R2 | " + " | ".join(cells) + f" | {cpu['kept'] / cpu['fresh']:.2f} |",
              flush=True)

        if options.no_empty:
            return
        shim = options.shim or Path(options.ours).parent / SHIM
        if not shim.exists():
            sys.exit(f"no {SHIM} beside {options.ours}: build kolomix-empty-moves-shim or "
                     "give --shim")
        print()
        print(f"| from scratch, median of {options.scratch_rounds} | ours: CPU / nodes | "
              "Steininger: CPU / nodes | ours ÷ his |")
        print("|---|---|---|---|")
        # Ours reads the empty board as a line of its score alone, his through the shim as "0".
        for name, lines in [("empty board", {"ours": "1\n", "Steininger": "0 1\n"}),
                            ("after the centre, 4", {"ours": "4 -1\n", "Steininger": "4 -1\n"})]:
            rounds = {solver: [] for solver in lines}
            for _ in range(options.scratch_rounds):
                for solver, line in lines.items():
                    position = Path(work) / f"position-{solver}"
                    position.write_text(line)
                    preload = shim if solver == "Steininger" else None
                    rounds[solver].append(run(solvers[solver], position, options.weak,
                                              preload=preload))
            cpu = {s: statistics.median(r["mean_cpu_us"] for r in rounds[s]) for s in lines}
            nodes = {s: statistics.median(r["mean_nodes"] for r in rounds[s]) for s in lines}
            cells = [f"{cpu[s] / 1e6:.1f} s / {nodes[s] / 1e6:,.0f} M" for s in lines]
            print(f"| {name} | " + " | ".join(cells) +
                  f" | {cpu['ours'] / cpu['Steininger']:.2f} |", flush=True)


if __name__ == "__main__":
    main()
