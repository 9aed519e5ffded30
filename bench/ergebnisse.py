#!/usr/bin/env python3
"""Each benchmark figure beside its baseline, from the JSON files of the benchmark programs.

    ergebnisse.py DATEI.json...

Reads the files that scripts/bench has the benchmark programs write (--benchmark_out), takes
the median of the repetitions of every benchmark that measured a baseline beside it (the
counters "ns", "Basis_ns" and "Verhaeltnis" of bench/paarweise.h, the baseline named in the
label), or its one run where it ran only once, and prints one line for each: the benchmark's
time per key or node, the baseline's, and their ratio, sorted by name and then by size. A file
whose benchmarks were all filtered out (the programs then write an empty file) is passed over.
"""

import json
import sys


def mediane(datei):
    """The rows with a baseline of one program's JSON file, a median or a single run each;
    none for an empty file."""
    try:
        with open(datei, encoding="utf-8") as f:
            laeufe = json.load(f)["benchmarks"]
    except ValueError:
        return []
    # One repetition has no aggregates: its run is the figure.
    return [l for l in laeufe if "Verhaeltnis" in l and (
        l.get("aggregate_name") == "median"
        or l.get("run_type") == "iteration" and l.get("repetitions") == 1)]


def ordnung(zeile):
    """Sorts by the parts of the name, the sizes as numbers: Einfuegen/1000 before /10000."""
    return [(0, int(t), "") if t.isdigit() else (1, 0, t) for t in zeile["run_name"].split("/")]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    zeilen = [z for datei in sys.argv[1:] for z in mediane(datei)]
    print("\nEach figure beside its baseline, measured in pairs (medians of the repetitions, or the"
          " one run; ns per key or node):")
    print(f"{'benchmark':<34} {'ns':>9}  {'baseline':<44} {'ns':>9}  ratio")
    for z in sorted(zeilen, key=ordnung):
        print(f"{z['run_name'].removesuffix('/manual_time'):<34} {z['ns']:>9.1f}  {z['label']:<44}"
              f" {z['Basis_ns']:>9.1f}  {z['Verhaeltnis']:5.2f}")


if __name__ == "__main__":
    main()
