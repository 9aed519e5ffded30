"""A real screen reader for the tests: Orca, as a blind pupil runs it, and what it speaks.

On the X screen of DISPLAY (scripts/bildschirm with a window manager gives one), the harness
starts a D-Bus session bus of its own, switches accessibility on there as a desktop does for a
screen reader (which starts at-spi2-core's accessibility bus), and starts Orca in German at its
default settings, with speech-dispatcher and espeak-ng speaking into a null audio device
(ALSA's "null" plugin) and Orca's debug log recording every string it speaks ("SPEECH
OUTPUT"). A test then starts the program, presses keys with xdotool at a person's pace, and
reads what Orca spoke for each step.

A step ends once Orca has been silent for a while (`RUHE`): whether something is said after a
key can only be known by listening long enough. Everything else waits for its condition until
a deadline.

Orca starts only while no other Orca of the same user runs, on any screen: tests that use it
run one at a time (CTest's RUN_SERIAL).

Orca, speech-dispatcher, espeak-ng, at-spi2-core, dbus and xdotool are Debian packages, which
the test command installs.
"""

import os
import re
import shutil
import subprocess
import time

import frist as fristen
import warten
from sitzung import Sitzung

FRIST = 30  # seconds for Orca to start, or anything else to happen, on a busy machine
START = 90  # seconds for the program to start, in the sanitizer build too
RUHE = 2.0  # seconds of silence that end a step
PAUSE = 0.5  # seconds between two keys, a person's pace

# What Orca says when it starts, in German: "screen reader on".
BEGRUESSUNG = "Bildschirmleser an."

SPEECHD_CONF = """AudioOutputMethod "alsa"
DefaultModule espeak-ng
DefaultLanguage "de"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
"""

# Orca, started so that its debug log is written line by line: it opens the log as a buffered
# file, which would hold back what it spoke until some kilobytes more had come, often until
# the next key.
ZEILENWEISE = """import builtins, runpy
gepuffert = builtins.open
def zeilenweise(pfad, modus="r", *argumente, **weiteres):
    if pfad == {log!r}:
        weiteres["buffering"] = 1
    return gepuffert(pfad, modus, *argumente, **weiteres)
builtins.open = zeilenweise
runpy.run_path({orca!r}, run_name="__main__")
"""

# In Orca's debug log: what it spoke, which may run over several lines, and the bounds of its
# handling of a key press, inside which it speaks the key's echo ("F7 ", "Enter ").
PROTOKOLL = re.compile(r"(?P<taste>vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT)"
                       r"|(?P<ende>\^\^\^\^\^ PROCESS ATSPI_KEY_PRESSED_EVENT)"
                       r"|SPEECH OUTPUT: '(?P<text>.*?)' ?(?=\[?\{'|voice=|$)", re.S | re.M)
SPRICHT = "SPEECH OUTPUT: '"


def xdotool(*argumente, frist=FRIST):
    """Runs xdotool within `frist` seconds; a failure tells what it wrote to stderr."""
    befehl = "xdotool " + " ".join(argumente)
    lauf = fristen.laufe(["xdotool", *argumente], frist, befehl, stdout=subprocess.DEVNULL,
                         stderr=subprocess.PIPE, text=True)
    if lauf.returncode:
        raise AssertionError(f"{befehl} ended with status {lauf.returncode}: "
                             f"{lauf.stderr.strip()!r}; last step: {fristen.letzter_schritt()}")


class Orca(Sitzung):
    """Orca in a session of its own (tests/support/sitzung.py), and what it spoke."""

    def __init__(self):
        super().__init__("orca")

    def richte_ein(self, wurzel):
        super().richte_ein(wurzel)
        # Orca's messages in German (its Python gettext reads LANGUAGE); the program's own texts
        # are German anyway.
        self.umgebung.update({"LANGUAGE": "de", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"})
        with open(os.path.join(wurzel, ".asoundrc"), "w") as datei:
            datei.write("pcm.!default { type null }\n")
        speechd = os.path.join(self.umgebung["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(speechd)
        with open(os.path.join(speechd, "speechd.conf"), "w") as datei:
            datei.write(SPEECHD_CONF)

        self.log = os.path.join(wurzel, "orca.log")
        self.gelesen = 0
        self.in_taste = False
        fehler = os.path.join(wurzel, "orca.err")
        fristen.schritt("starting Orca")
        # Orca is a Python program; it runs under the Python its first line names.
        programm = shutil.which("orca")
        with open(programm) as datei:
            interpreter = datei.readline()[2:].split()[0]
        with open(fehler, "w") as ausgabe:
            orca = self.starte([interpreter, "-c", ZEILENWEISE.format(orca=programm, log=self.log),
                                "--debug-file", self.log, "-u", os.path.join(wurzel, "orca")],
                               stdout=ausgabe, stderr=subprocess.STDOUT)

        def spricht():
            if orca.poll() is not None:
                with open(fehler) as ausgabe:
                    raise AssertionError(f"Orca ended at its start:\n{ausgabe.read()}")
            return BEGRUESSUNG in self.neues(weiter=False)
        self.warte(spricht, "Orca speaking")

    @staticmethod
    def warte(bedingung, was, frist=FRIST):
        return warten.warte(bedingung, was, frist, pause=0.1)

    def neues(self, weiter=True):
        """What Orca spoke since the last look, in order, without the echo of the keys pressed;
        `weiter` moves the look on."""
        try:
            with open(self.log, "rb") as datei:
                datei.seek(self.gelesen)
                daten = datei.read()
        except FileNotFoundError:
            return []
        # Only whole lines, and no spoken text whose end Orca has still to write.
        text = daten[:daten.rfind(b"\n") + 1].decode("utf-8", "replace")
        treffer = list(PROTOKOLL.finditer(text))
        letzter = text.rfind(SPRICHT)
        if letzter >= 0 and not any(t["text"] is not None and t.start() == letzter for t in treffer):
            text = text[:text.rfind("\n", 0, letzter) + 1]
            treffer = [t for t in treffer if t.end() <= len(text)]
        gesagt = []
        in_taste = self.in_taste
        for t in treffer:
            if t["taste"]:
                in_taste = True
            elif t["ende"]:
                in_taste = False
            elif not in_taste:
                # A line break in what was spoken comes indented in the log: one blank for it.
                gesagt.append(" ".join(t["text"].split()))
        if weiter:
            self.gelesen += len(text.encode("utf-8", "replace"))
            self.in_taste = in_taste
        return gesagt

    def still(self):
        """Waits until Orca has said nothing for RUHE seconds; gives what it said till then."""
        gesagt = []
        zuletzt = time.monotonic()
        ende = zuletzt + FRIST
        while time.monotonic() - zuletzt < RUHE:
            neu = self.neues()
            if neu:
                gesagt += neu
                zuletzt = time.monotonic()
            if time.monotonic() > ende:
                raise fristen.abgelaufen(f"Orca to fall silent for {RUHE:g} s", FRIST, gesagt)
            time.sleep(0.1)
        return gesagt

    def schritt(self, *tasten):
        """Presses the keys (xdotool's names) one after the other at a person's pace, and gives
        what Orca spoke from the first key until it fell silent, after anything that it spoke
        late, after the last step had ended: that is told, not dropped."""
        spaet = self.still()
        for i, taste in enumerate(tasten):
            if i:
                time.sleep(PAUSE)
            fristen.schritt(f"pressing {taste} (keys {' '.join(tasten)})")
            xdotool("key", taste)
        fristen.schritt(f"listening to Orca after the keys {' '.join(tasten)}")
        return spaet + self.still()

    def oeffne(self, befehl, gesprochen):
        """Starts the program (`befehl`), gives its window the keyboard, and waits until Orca has
        spoken `gesprochen` and then fallen silent: the window is ready for the first step."""
        fristen.schritt(f"starting {os.path.basename(befehl[0])}")
        self.starte(befehl, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.aktiviere("Suchbaum-Demonstration")
        fristen.schritt("the window activated: listening for the diagram")
        self.warte(lambda: gesprochen in self.neues(weiter=False), f"{gesprochen!r} spoken")
        self.still()

    def aktiviere(self, name):
        """Gives the keyboard to the visible window whose title holds `name`, once it is there:
        a program of the sanitizer build takes its time to start."""
        xdotool("search", "--sync", "--onlyvisible", "--name", name, "windowactivate", "--sync",
                frist=START)
