#!/usr/bin/python3
"""The sanitizer build's program started by hand, as a developer starts it to look at a fault:
on X11 (the xcb platform, with libxkbcommon-x11 reading the keymap), on a screen with a window
manager, with no ASAN_OPTIONS, LSAN_OPTIONS or UBSAN_OPTIONS, so that only the settings built
into the program count (tests/sanitizer_optionen.cpp), and without a D-Bus session bus. Its
window must open, Datei, Beenden must end it with status 0, and no sanitizer may report
anything, at the start or in the leak check at the end.

Run on a virtual screen: scripts/bildschirm --fenstermanager -- von_hand_test.py PROGRAM
Every wait polls against a deadline, and the whole run ends after two minutes at most.
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import frist as fristen  # noqa: E402
from warten import warte  # noqa: E402

START = 90  # seconds for the window to open, on a busy machine
FRIST = 20  # seconds for anything else to happen
GESAMT = 120  # seconds for the whole run

PROGRAMM = None

# What each sanitizer writes when it reports; a report ends the program, but its status alone
# would not say which one spoke.
BERICHTE = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
            "SUMMARY: UndefinedBehaviorSanitizer")


def xdotool(*argumente):
    """xdotool's output, or "" when it found nothing."""
    ergebnis = fristen.laufe(["xdotool", *argumente], FRIST, "xdotool " + " ".join(argumente),
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return ergebnis.stdout.strip() if ergebnis.returncode == 0 else ""


def fenstertyp(fenster):
    ergebnis = fristen.laufe(["xprop", "-id", fenster, "_NET_WM_WINDOW_TYPE"], FRIST,
                             "xprop of window " + fenster, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True)
    return ergebnis.stdout


class ByHandTest(unittest.TestCase):
    def setUp(self):
        self.ausgabe = tempfile.TemporaryFile(mode="w+", prefix="quorbel-von-hand-")
        umgebung = dict(os.environ)
        for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "QT_QPA_PLATFORM",
                     "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                     "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
            umgebung.pop(name, None)
        umgebung["QT_QPA_PLATFORM"] = "xcb"
        self.programm = subprocess.Popen([PROGRAMM], env=umgebung, stdin=subprocess.DEVNULL,
                                         stdout=self.ausgabe, stderr=subprocess.STDOUT)

    def tearDown(self):
        if self.programm.poll() is None:
            self.programm.kill()
            self.programm.wait()
        self.ausgabe.close()

    def ausgegeben(self):
        self.ausgabe.seek(0)
        return self.ausgabe.read()

    def geendet(self, was):
        """Fails with the program's output if it has ended already."""
        if self.programm.poll() is not None:
            self.fail(f"the program ended with status {self.programm.returncode} {was}:\n"
                      + self.ausgegeben())

    def fenster_des_programms(self):
        gefunden = xdotool("search", "--onlyvisible", "--pid", str(self.programm.pid))
        return gefunden.split()

    def test_oeffnet_und_endet_durch_datei_beenden(self):
        fristen.schritt("program started")

        def hauptfenster():
            self.geendet("before its window opened")
            return xdotool("search", "--onlyvisible", "--pid", str(self.programm.pid),
                           "--name", "^Suchbaum-Demonstration$").split()
        fenster = warte(hauptfenster, "the window Suchbaum-Demonstration", START, pause=0.2)[0]

        # Keys reach the window only once the window manager has made it the active one.
        fristen.schritt("window open")
        warte(lambda: xdotool("getactivewindow") == fenster, "the window to become active",
              FRIST, pause=0.1)
        self.geendet("with its window open")

        fristen.schritt("Alt+D pressed")
        xdotool("key", "alt+d")

        def menue():
            self.geendet("while the menu Datei was to open")
            return [f for f in self.fenster_des_programms()
                    if f != fenster and "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU" in fenstertyp(f)]
        warte(menue, "the menu Datei to open", FRIST, pause=0.1)

        fristen.schritt("B pressed in the menu Datei")
        xdotool("key", "b")
        ende = time.monotonic() + FRIST
        while self.programm.poll() is None:
            if time.monotonic() > ende:
                raise fristen.abgelaufen("the program to end after Datei, Beenden", FRIST)
            time.sleep(0.1)

        ausgabe = self.ausgegeben()
        for bericht in BERICHTE:
            self.assertNotIn(bericht, ausgabe, ausgabe)
        self.assertEqual(self.programm.returncode, 0, ausgabe)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    PROGRAMM = os.path.abspath(sys.argv.pop(1))
    fristen.wache_ueber_lauf(GESAMT)
    unittest.main()
