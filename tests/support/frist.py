"""Deadlines for the tests that drive a browser, the accessibility bus, a screen reader, Wine or
xdotool. Every call that can block runs under a deadline of its own, far below CTest's limit for
the test; when one passes, the test fails at once with what it waited for, the last step it
took, and a screenshot of the virtual screen (DISPLAY) saved beside the test's log.

- `schritt(was)` notes the step a test takes now ("F4 pressed", "row 17: pasting").
- `with frist(sekunden, was):` bounds a block that may block in a call that knows no timeout of
  its own (a socket read, a D-Bus call): SIGALRM interrupts the call and `Fristablauf` is raised
  where it waited. Only in the main thread; blocks nest, the earliest deadline wins.
- `laufe(befehl, sekunden, was)` runs a program to its end within the deadline.
- `abgelaufen(was, sekunden)` makes the failure itself, for a wait that polls (tests/support
  /warten.py).
- `wache_ueber_lauf(sekunden)`: a last guard over a whole run, for a call that not even a
  signal interrupts: past it every thread's stack is printed and the process ends with status 1.

Screenshots go to the folder that QUORBEL_BELEGE names (the test command names the build's
Testing/Temporary, where CTest keeps its log), else to the current folder, as
belege/TEST-TIME.png.
"""

import contextlib
import faulthandler
import os
import re
import signal
import subprocess
import sys
import threading
import time

BILD_FRIST = 10  # seconds for a screenshot of the virtual screen

_schritt = "(none yet)"
_laufende = []  # [end, what, seconds] of every open `frist` block, innermost last


class Fristablauf(AssertionError):
    """A deadline passed: the message says what was waited for and the last step."""


def schritt(was):
    """Notes the step the test takes now; a deadline that passes names it."""
    global _schritt
    _schritt = was


def letzter_schritt():
    return _schritt


def _testname():
    name = os.path.basename(sys.argv[0]).removesuffix(".py")
    return re.sub(r"[^A-Za-z0-9_.-]", "_", name) or "test"


def bildschirmfoto(anlass):
    """Saves a screenshot of DISPLAY beside the log; gives its path, or why there is none."""
    anzeige = os.environ.get("DISPLAY")
    if not anzeige:
        return "(no screenshot: no DISPLAY)"
    ordner = os.path.join(os.environ.get("QUORBEL_BELEGE") or os.getcwd(), "belege")
    os.makedirs(ordner, exist_ok=True)
    pfad = os.path.join(ordner, f"{_testname()}-{anlass}-{time.strftime('%H%M%S')}"
                                f"-{os.getpid()}.png")
    # In a process of its own, bounded: an X server that no longer answers must not hang the
    # report of a hang.
    try:
        subprocess.run(["/usr/bin/python3", "-c",
                        "import sys; from PIL import ImageGrab; "
                        "ImageGrab.grab(xdisplay=sys.argv[1]).save(sys.argv[2])", anzeige, pfad],
                       timeout=BILD_FRIST, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, start_new_session=True)
    except subprocess.TimeoutExpired:
        return f"(no screenshot: {anzeige} did not answer within {BILD_FRIST} s)"
    except (OSError, subprocess.CalledProcessError) as fehler:
        grund = getattr(fehler, "stderr", b"") or b""
        return f"(no screenshot: {fehler} {grund.decode(errors='replace').strip()})"
    return pfad


def abgelaufen(was, sekunden, zuletzt=None):
    """The failure for a deadline of `sekunden` that passed while waiting for `was`: printed at
    once (the test may still hang in its clean-up), with a screenshot, and returned to raise."""
    meldung = f"deadline of {sekunden:g} s passed: waiting for {was}"
    if zuletzt is not None:
        meldung += f" (last seen: {zuletzt!r})"
    meldung += f"; last step: {_schritt}; screenshot: {bildschirmfoto('frist')}"
    print(f"\n*** {meldung}", file=sys.stderr, flush=True)
    return Fristablauf(meldung)


def _stelle_uhr():
    if _laufende:
        rest = max(0.001, min(e[0] for e in _laufende) - time.monotonic())
        signal.setitimer(signal.ITIMER_REAL, rest)
    else:
        signal.setitimer(signal.ITIMER_REAL, 0)


def _wecker(signum, rahmen):
    jetzt = time.monotonic()
    faellig = [e for e in _laufende if e[0] <= jetzt + 0.001]
    if not faellig:
        _stelle_uhr()
        return
    ende, was, sekunden = min(faellig, key=lambda e: e[0])
    # Each block fails once: the clean-up that follows gets its own deadlines.
    _laufende.remove([ende, was, sekunden])
    _stelle_uhr()
    raise abgelaufen(was, sekunden)


@contextlib.contextmanager
def frist(sekunden, was):
    """Runs the block within `sekunden`; past that, whatever it waits in is interrupted and
    `Fristablauf` raised. `was` names what the block waits for."""
    eintrag = [time.monotonic() + sekunden, was, sekunden]
    if not _laufende:
        signal.signal(signal.SIGALRM, _wecker)
    _laufende.append(eintrag)
    _stelle_uhr()
    try:
        yield
    finally:
        if eintrag in _laufende:
            _laufende.remove(eintrag)
        _stelle_uhr()


def laufe(befehl, sekunden, was=None, **weiteres):
    """subprocess.run within `sekunden`; a program that does not end by then is killed, with its
    process group if it has one of its own, and the test fails as for any deadline."""
    try:
        return subprocess.run(befehl, timeout=sekunden, **weiteres)
    except subprocess.TimeoutExpired:
        raise abgelaufen(was or " ".join(map(str, befehl)), sekunden) from None


def nachkommen(wurzel=None):
    """The processes descended from `wurzel` (this process), children before grandchildren."""
    eltern = {}
    for eintrag in os.listdir("/proc"):
        if eintrag.isdigit():
            try:
                with open(f"/proc/{eintrag}/stat") as datei:
                    # pid (comm) state ppid ...: comm may hold blanks and parentheses.
                    eltern[int(eintrag)] = int(datei.read().rsplit(")", 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                pass
    gefunden, offen = [], [wurzel or os.getpid()]
    while offen:
        kinder = [p for p, e in eltern.items() if e == offen[0]]
        gefunden += kinder
        offen = offen[1:] + kinder
    return gefunden


def beende_nachkommen():
    """Kills every process this one started, and theirs (a browser, its driver, a clipboard
    server), for a run that ends before its own clean-up could."""
    for pid in reversed(nachkommen()):
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass


def wiederholung(test, was):
    """Notes that `test` takes a step once more because a tool outside the program showed a
    named symptom (`was`): on stderr, and in the file that QUORBEL_WIEDERHOLUNGEN names, which
    the test command shows after the tests. Any other failure fails."""
    zeile = f"{test}: {was}"
    print(f"retry: {zeile}", file=sys.stderr, flush=True)
    protokoll = os.environ.get("QUORBEL_WIEDERHOLUNGEN")
    if protokoll:
        with open(protokoll, "a") as datei:
            datei.write(f"{time.strftime('%F %T')} {zeile}\n")


def wache_ueber_lauf(sekunden, was="the whole run", danach=None):
    """A last guard for the whole run, for a call that not even a signal interrupts: past
    `sekunden` the failure is printed with a screenshot and every thread's stack, what the run
    started is killed, `danach` (if given) is called to clear up what is left (a session's
    processes outside this one's tree, its folder), and the process ends with status 1, before
    CTest's own limit."""
    def wache():
        abgelaufen(was, sekunden)  # printed there
        faulthandler.dump_traceback(all_threads=True)
        beende_nachkommen()
        if danach is not None:
            try:
                danach()
            except BaseException as fehler:  # the run ends anyway
                print(f"clearing up after the deadline: {fehler!r}", file=sys.stderr,
                      flush=True)
        os._exit(1)

    wecker = threading.Timer(sekunden, wache)
    wecker.daemon = True
    wecker.start()
    return wecker
