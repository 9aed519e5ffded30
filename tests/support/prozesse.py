"""The processes of this user that carry a mark in their environment, and their end: for the
test command's sweep at its end (scripts/nachlese, mark QUORBEL_TESTLAUF) and for an
accessibility session's end (tests/support/sitzung.py, mark QUORBEL_SITZUNG). A mark in the
environment is inherited by whatever a process starts, also by what leaves its parent's process
group or is handed to init."""

import os
import signal
import time


def mit_marke(name, wert):
    """The processes of this user, this one aside, whose environment holds `name=wert`:
    {pid: command}. A zombie's environment reads empty: it has ended and only waits to be
    reaped."""
    eintrag = f"{name}={wert}".encode()
    ich = os.getuid()
    gefunden = {}
    for pid in os.listdir("/proc"):
        if not pid.isdigit() or int(pid) == os.getpid():
            continue
        try:
            if os.stat(f"/proc/{pid}").st_uid != ich:
                continue
            with open(f"/proc/{pid}/environ", "rb") as datei:
                if eintrag not in datei.read().split(b"\0"):
                    continue
            with open(f"/proc/{pid}/cmdline", "rb") as datei:
                befehl = datei.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:  # gone meanwhile, or not ours to read
            continue
        gefunden[int(pid)] = befehl
    return gefunden


def beende_mit_marke(name, wert, frist, ernte=lambda: None):
    """Ends every process with the mark: TERM, and KILL for what is left after `frist` seconds;
    `ernte` reaps those that are this process's children. Gives what still runs after that."""
    for zeichen in (signal.SIGTERM, signal.SIGKILL):
        for pid in mit_marke(name, wert):
            try:
                os.kill(pid, zeichen)
            except OSError:
                pass
        ende = time.monotonic() + frist
        while True:
            ernte()
            if not mit_marke(name, wert) or time.monotonic() > ende:
                break
            time.sleep(0.05)
        if not mit_marke(name, wert):
            break
    return mit_marke(name, wert)
