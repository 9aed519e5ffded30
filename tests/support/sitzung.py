"""A desktop session of its own for the accessibility tests: a private home and runtime folder,
a D-Bus session bus, and accessibility switched on there as a screen reader switches it on,
which starts at-spi2-core's accessibility bus and tells toolkits to serve it. Programs started
through `starte` run in it, on the X screen of DISPLAY, and end with it.

dbus-daemon, dbus-send and at-spi2-core are Debian packages, which the test command installs.
"""

import os
import signal
import subprocess
import tempfile

FRIST = 20  # seconds for a bus to answer


class Sitzung:
    """The session; `umgebung` is its environment. Torn down in reverse order by `beende`, and
    by the constructor itself when it fails half-way."""

    def __init__(self, name):
        self.prozesse = []
        self.ordner = tempfile.TemporaryDirectory(prefix=f"quorbel-{name}-")
        try:
            self.richte_ein(self.ordner.name)
        except BaseException:
            self.beende()
            raise

    def richte_ein(self, wurzel):
        """Makes the session in the folder `wurzel`; a subclass adds what it needs."""
        self.umgebung = dict(os.environ)
        for name, pfad in (("HOME", ""), ("XDG_RUNTIME_DIR", "laufzeit"),
                           ("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                           ("XDG_CACHE_HOME", "cache")):
            self.umgebung[name] = os.path.join(wurzel, pfad)
            os.makedirs(self.umgebung[name], mode=0o700, exist_ok=True)
        for name in ("QT_QPA_PLATFORM", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                     "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            self.umgebung.pop(name, None)

        lesen, schreiben = os.pipe()
        self.starte(["dbus-daemon", "--session", "--nofork", f"--print-address={schreiben}"],
                    pass_fds=[schreiben], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(schreiben)
        with os.fdopen(lesen) as adresse:
            self.umgebung["DBUS_SESSION_BUS_ADDRESS"] = adresse.readline().strip()
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                       check=True, stdout=subprocess.DEVNULL, env=self.umgebung, timeout=FRIST)

    def starte(self, befehl, **weiteres):
        """Starts a program in the session; it ends with the session."""
        weiteres.setdefault("env", self.umgebung)
        prozess = subprocess.Popen(befehl, start_new_session=True, **weiteres)
        self.prozesse.append(prozess)
        return prozess

    def beende(self):
        for prozess in reversed(self.prozesse):
            for zeichen, frist in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
                try:
                    os.killpg(prozess.pid, zeichen)
                except ProcessLookupError:
                    pass
                try:
                    prozess.wait(frist)
                    break
                except subprocess.TimeoutExpired:
                    continue
        # The buses' helpers (the accessibility bus and its registry) are handed to the test's
        # process when their parents end, if it is their subreaper; they only need reaping.
        try:
            while os.waitpid(-1, os.WNOHANG)[0] > 0:
                pass
        except ChildProcessError:
            pass
        self.ordner.cleanup()
