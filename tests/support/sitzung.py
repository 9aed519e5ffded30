"""A desktop session of its own for the accessibility tests: a private home and runtime folder,
a D-Bus session bus, and accessibility switched on there as a screen reader switches it on,
which starts at-spi2-core's accessibility bus and tells toolkits to serve it. Programs started
through `starte` run in it, on the X screen of DISPLAY, and end with it.

Everything the session starts, and whatever that starts in turn, carries the session's mark in
its environment (QUORBEL_SITZUNG, the session's folder), also what leaves its parent's process
group or is handed to init: the accessibility bus's launcher and registry, which the session
bus starts, and speech-dispatcher, which Orca starts and which makes itself a session of its
own, as Chromium's crash handlers do. `beende` ends every process with the mark, so that nothing
of the session runs on after it.

dbus-daemon, dbus-send and at-spi2-core are Debian packages, which the test command installs.
"""

import ctypes
import os
import signal
import subprocess
import sys
import tempfile

import frist as fristen
from prozesse import beende_mit_marke

FRIST = 20  # seconds for a bus to answer
ENDE_FRIST = 5  # seconds for a process to end after TERM, and after KILL
MARKE = "QUORBEL_SITZUNG"
OFFEN = []  # the sessions not yet ended, for `beende_alle`


def ernte():
    """Reaps the ended children of this process: the session's helpers are handed to it (it is
    their subreaper) when their parents end."""
    try:
        while os.waitpid(-1, os.WNOHANG)[0] > 0:
            pass
    except ChildProcessError:
        pass


def beende_alle():
    """Ends every session not yet ended: for the guard over a whole run (tests/support/frist.py
    wache_ueber_lauf), which ends the run without its clean-up."""
    for sitzung in reversed(list(OFFEN)):
        sitzung.beende()


class Sitzung:
    """The session; `umgebung` is its environment. Torn down in reverse order by `beende`, and
    by the constructor itself when it fails half-way."""

    def __init__(self, name):
        self.prozesse = []
        OFFEN.append(self)
        self.ordner = tempfile.TemporaryDirectory(prefix=f"quorbel-{name}-")
        # Helpers whose parents end are handed to this process, not to init, so that they can
        # be reaped once ended. (PR_SET_CHILD_SUBREAPER is 36.)
        ctypes.CDLL(None, use_errno=True).prctl(36, 1, 0, 0, 0)
        try:
            self.richte_ein(self.ordner.name)
        except BaseException:
            self.beende()
            raise

    def richte_ein(self, wurzel):
        """Makes the session in the folder `wurzel`; a subclass adds what it needs."""
        fristen.schritt("starting the session's D-Bus")
        self.umgebung = dict(os.environ)
        for name, pfad in (("HOME", ""), ("XDG_RUNTIME_DIR", "laufzeit"),
                           ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                           ("XDG_CACHE_HOME", "cache"), ("XDG_STATE_HOME", "state")):
            self.umgebung[name] = os.path.join(wurzel, pfad)
            os.makedirs(self.umgebung[name], mode=0o700, exist_ok=True)
        for name in ("QT_QPA_PLATFORM", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                     "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            self.umgebung.pop(name, None)
        self.umgebung[MARKE] = wurzel

        lesen, schreiben = os.pipe()
        self.starte(["dbus-daemon", "--session", "--nofork", f"--print-address={schreiben}"],
                    pass_fds=[schreiben], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(schreiben)
        with os.fdopen(lesen) as adresse, \
                fristen.frist(FRIST, "the session's dbus-daemon to give its address"):
            self.umgebung["DBUS_SESSION_BUS_ADDRESS"] = adresse.readline().strip()
        fristen.schritt("switching accessibility on")
        fristen.laufe(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                       "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                       "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                      FRIST, "the session bus to switch accessibility on (org.a11y.Bus)",
                      check=True, stdout=subprocess.DEVNULL, env=self.umgebung)

    def starte(self, befehl, **weiteres):
        """Starts a program in the session; it ends with the session."""
        weiteres.setdefault("env", self.umgebung)
        prozess = subprocess.Popen(befehl, start_new_session=True, **weiteres)
        self.prozesse.append(prozess)
        return prozess

    def beende(self):
        """Ends the programs started, each with its process group, in reverse order; then every
        other process with the session's mark; then removes the session's folder. Bounded: TERM,
        and KILL after ENDE_FRIST seconds."""
        for prozess in reversed(self.prozesse):
            for zeichen in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(prozess.pid, zeichen)
                except ProcessLookupError:
                    pass
                try:
                    prozess.wait(ENDE_FRIST)
                    break
                except subprocess.TimeoutExpired:
                    continue
        marke = self.umgebung.get(MARKE) if hasattr(self, "umgebung") else None
        if marke:
            uebrig = beende_mit_marke(MARKE, marke, ENDE_FRIST, ernte)
            if uebrig:
                print(f"sitzung: still running after KILL: {uebrig}", file=sys.stderr, flush=True)
        ernte()
        self.ordner.cleanup()
        if self in OFFEN:
            OFFEN.remove(self)
