#!/usr/bin/env python3
"""Start-up of the program beside its baseline, in alternating pairs.

    startpaare.py PROGRAMM BASIS [PAARE]

PROGRAMM and BASIS are each a command line, one argument apiece, split into words as a shell
splits them (no shell runs them): a path such as build-bench/bench/start_quorbel, or a command
with arguments such as "wine build-windows/bench/win32/start_quorbel.exe". Runs PROGRAMM, BASIS,
BASIS, PROGRAMM, PROGRAMM, BASIS, ... (PAARE pairs, default 60, after 3 pairs to warm the
caches), each as a whole process from its start to its end after the first painted window
(bench/startmessung.h, bench/win32), on the display that DISPLAY names and in this script's
environment. A pair runs back to back, so a machine that other work slows down slows both of
a pair alike, which a series of the one and then a series of the other (as hyperfine runs
them) does not; and the order turns every pair, so that neither side always runs just after
the other.

Prints the medians, their ratio, the median of the ratios of the pairs with its interquartile
range, and the same for the CPU time (user and system) of the process started, which waiting
on the X server, the window manager or a busy machine does not inflate. That CPU time is the
started process's own and that of the children it waited for; it leaves out the work done for
it by servers it talks to: the X server, the window manager, and under Wine, Wine's server and
its services (`wine` becomes the Windows program's own process, so its CPU time is that of the
program and the parts of Wine that run inside it).
"""

import os
import shlex
import shutil
import statistics
import sys
import time

VORLAUF = 3  # pairs run first and not counted, to warm the caches


def befehl(zeile):
    """The words of a command line, the program found on PATH, so that no run looks it up."""
    woerter = shlex.split(zeile)
    if not woerter:
        sys.exit("an empty command")
    pfad = shutil.which(woerter[0])
    if pfad is None:
        sys.exit(f"no program {woerter[0]!r} (from {zeile!r})")
    return [pfad, *woerter[1:]]


def lauf(woerter):
    """Wall-clock and CPU seconds of one run of the command `woerter`, its output discarded."""
    beginn = time.perf_counter()
    pid = os.posix_spawn(
        woerter[0],
        woerter,
        os.environ,
        file_actions=[
            (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
            (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0),
        ],
    )
    _, status, nutzung = os.wait4(pid, 0)
    dauer = time.perf_counter() - beginn
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f"{shlex.join(woerter)} failed (status {status:#x})")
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
    programm, basis = befehl(sys.argv[1]), befehl(sys.argv[2])
    paare = int(sys.argv[3]) if len(sys.argv) == 4 else 60
    if paare < 4:
        sys.exit("at least 4 pairs")
    seiten = {"programm": programm, "basis": basis}
    zeiten = {"programm": [], "basis": []}
    cpu = {"programm": [], "basis": []}
    for nummer in range(VORLAUF + paare):
        # Every other pair the baseline goes first.
        for seite in ("programm", "basis") if nummer % 2 == 0 else ("basis", "programm"):
            dauer, rechenzeit = lauf(seiten[seite])
            if nummer >= VORLAUF:
                zeiten[seite].append(dauer)
                cpu[seite].append(rechenzeit)
    print(f"program:  {sys.argv[1]}")
    print(f"baseline: {sys.argv[2]}")
    print(f"{paare} pairs; medians of program and baseline, ratio of the medians, and the"
          " median ratio of a pair (interquartile range):")
    print(zeile("wall", zeiten["programm"], zeiten["basis"]))
    print(zeile("CPU", cpu["programm"], cpu["basis"]))
    print("(CPU: user and system time of each process started and of the children it waited"
          " for;\n what servers do for it, the X server, the window manager or Wine's server,"
          " is not in it)")


if __name__ == "__main__":
    main()
