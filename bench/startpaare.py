#!/usr/bin/env python3
"""Start-up of the program beside its baseline, in alternating pairs.

    startpaare.py PROGRAMM BASIS [PAARE]

Runs PROGRAMM, BASIS, BASIS, PROGRAMM, PROGRAMM, BASIS, ... (PAARE pairs, default 60, after 3
pairs to warm the caches), each as a whole process from its start to its end after the first painted window
(bench/startmessung.h), on the display that DISPLAY names. A pair runs back to back, so a
machine that other work slows down slows both of a pair alike, which a series of the one and
then a series of the other (as hyperfine runs them) does not. Prints the medians, their ratio,
the median of the ratios of the pairs with its interquartile range, and the same for the CPU
time (user and system) of each process, which waiting on the X server, the window manager or
a busy machine does not inflate.
"""

import os
import statistics
import sys
import time


def lauf(programm):
    """Wall-clock and CPU seconds of one run of `programm`, its output discarded."""
    beginn = time.perf_counter()
    pid = os.posix_spawn(
        programm,
        [programm],
        os.environ,
        file_actions=[
            (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
            (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0),
        ],
    )
    _, status, nutzung = os.wait4(pid, 0)
    dauer = time.perf_counter() - beginn
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f"{programm} failed (status {status:#x})")
    return dauer, nutzung.ru_utime + nutzung.ru_stime


def zeile(name, programm, basis):
    """One line: medians in ms, ratio of medians, median pair ratio and its quartiles."""
    verhaeltnisse = [p / b for p, b in zip(programm, basis)]
    q1, median, q3 = statistics.quantiles(verhaeltnisse, n=4)
    mp, mb = statistics.median(programm), statistics.median(basis)
    return (f"{name:<9} {mp * 1000:8.1f} ms  {mb * 1000:8.1f} ms  {mp / mb:6.3f}"
            f"  {median:6.3f} ({q1:.3f}-{q3:.3f})")


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    programm, basis = sys.argv[1], sys.argv[2]
    paare = int(sys.argv[3]) if len(sys.argv) == 4 else 60
    if paare < 4:
        sys.exit("at least 4 pairs")
    zeiten = {programm: [], basis: []}
    cpu = {programm: [], basis: []}
    for nummer in range(3 + paare):
        # Every other pair the baseline goes first, so that neither side always runs just after
        # the other.
        for p in (programm, basis) if nummer % 2 == 0 else (basis, programm):
            dauer, rechenzeit = lauf(p)
            if nummer >= 3:
                zeiten[p].append(dauer)
                cpu[p].append(rechenzeit)
    print(f"{paare} pairs; medians of program and baseline, ratio of the medians, and the"
          " median ratio of a pair (interquartile range):")
    print(zeile("wall", zeiten[programm], zeiten[basis]))
    print(zeile("CPU", cpu[programm], cpu[basis]))


if __name__ == "__main__":
    main()
