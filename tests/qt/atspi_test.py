#!/usr/bin/python3
"""The program as a screen reader and a braille display meet it, for real.

The program runs on a virtual X server of its own (Xvfb, from scripts/bildschirm, under which
this script starts itself again) with a D-Bus session bus of its own, on which at-spi2-core's
accessibility bus starts when asked for; accessibility is switched on there as a screen reader
switches it on. The test reads the program's accessible tree over AT-SPI (pyatspi) and types
like a user (xdotool). It checks:
- the diagram: a chart named "Baumdiagramm" whose text, and description, is the tree with its
  kind, after inserting keys and after starting a tree of another kind; each change reported
  as a change of the text; the text read by word and by character;
- the insert dialog's field: its pre-filled suggestion selected whole, and text attribute runs
  that cover the text to its end, so that the suggestion is read whole;
- Qt's command-line options: started with -reverse, -stylesheet and -qwindowtitle, the program
  shows its own caption, menus from left to right and no style sheet.

Nothing waits a fixed time: every wait polls for its condition until a deadline, and a look that
blocks in a call over the bus is cut off too (tests/support/frist.py); a failure names what was
waited for, the last step and a screenshot. libatspi gives up on a call that the program does
not answer within its own timeout (0.8 s; up to 15 s in an application's first 15 s on the bus)
and gives an empty answer, which a poll takes as "not yet". A guard over the whole run ends it
should even that fail.

Usage: atspi_test.py PROGRAM [unittest's options, e.g. -k suggestion]
"""

import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import frist as fristen  # noqa: E402
import sitzung  # noqa: E402
from sitzung import Sitzung  # noqa: E402

FRIST = 20  # seconds for any one thing to happen
VERLOREN = 10  # seconds after which a menu that has not opened counts its key as lost
START = 90  # seconds for the program to start, on a busy machine in the sanitizer build too
NACHFRIST = 5  # seconds more for a look at the program that blocks, after a wait's deadline
GESAMT = 360  # seconds for the whole run, a last guard below CTest's limit (400 s)

PROGRAMM = None
pyatspi = None
GLib = None


EREIGNISSE = []  # (type, source name, text) of every text change reported over AT-SPI

# The retries of lost menu keys (see Programm.menue) are listed through frist.wiederholung: on
# stderr, and in the file that QUORBEL_WIEDERHOLUNGEN names, which scripts/test shows after the
# tests.


def melde_wiederholung(was):
    fristen.wiederholung("qt_atspi_test %s" % TEST_LAEUFT, was)


TEST_LAEUFT = None  # the name of the test that runs
TASTE = None  # the last key pressed or text typed


def merke(ereignis):
    try:
        EREIGNISSE.append((ereignis.type, ereignis.source.name, ereignis.any_data))
    except Exception:  # a source that went away meanwhile
        pass


def warte(bedingung, was, frist=FRIST, lage=None, sonst_nichts=False):
    """Polls `bedingung` until it gives something true, and returns that; fails after `frist`
    seconds, and a look that blocks is cut off NACHFRIST seconds later. Between two looks the
    events that have come in are handed to their listeners. `was` names what is waited for;
    `lage`, if given, is asked only on failure, to tell how things stood then. With
    `sonst_nichts`, a condition still false after `frist` gives None instead of failing (a look
    that blocks still fails)."""
    ende = time.monotonic() + frist
    letzter_fehler = None
    with fristen.frist(frist + NACHFRIST, was):
        while True:
            while GLib.MainContext.default().iteration(False):
                pass
            try:
                ergebnis = bedingung()
                if ergebnis:
                    return ergebnis
            except fristen.Fristablauf:
                raise
            except Exception as fehler:  # an object that went away while being read
                letzter_fehler = fehler
            if time.monotonic() > ende:
                break
            time.sleep(0.05)
        if sonst_nichts:
            return None
        stand = [lage()] if lage is not None else []
        if letzter_fehler is not None:
            stand.append("last error: %s" % letzter_fehler)
    raise fristen.abgelaufen(was, frist, "; ".join(stand) or None)


class Umgebung(Sitzung):
    """The session (tests/support/sitzung.py), made this process's own environment: pyatspi
    connects to the bus that the environment names."""

    def __init__(self):
        super().__init__("atspi")
        os.environ.clear()
        os.environ.update(self.umgebung)


UMGEBUNG = None

# The screen: scripts/bildschirm starts it and runs this script again on it, marked by this
# first argument. Its server does not reset when a client leaves: the accessibility bus's
# launcher connects to it and leaves again, and a server that reset then would turn away the
# program starting just then.
BILDSCHIRM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                          "bildschirm")
AUF_DEM_BILDSCHIRM = "--auf-dem-bildschirm"


def xdotool(*argumente, frist=FRIST, **weiteres):
    """Runs xdotool within `frist` seconds; a key pressed or text typed is the test's last step."""
    global TASTE
    befehl = " ".join(argumente)
    if argumente[0] in ("key", "type"):
        TASTE = "xdotool " + befehl
        fristen.schritt("%s: %s" % (TEST_LAEUFT, TASTE))
    return fristen.laufe(["xdotool", *argumente], frist, "xdotool " + befehl, check=True,
                         **weiteres)


def kinder(objekt):
    objekt.clearCache()
    return [objekt.getChildAtIndex(i) for i in range(objekt.childCount)]


def finde(wurzel, passt, tiefe=12):
    """The first object below `wurzel`, depth first, for which `passt` is true."""
    if tiefe < 0:
        return None
    for kind in kinder(wurzel):
        if kind is None:
            continue
        if passt(kind):
            return kind
        gefunden = finde(kind, passt, tiefe - 1)
        if gefunden is not None:
            return gefunden
    return None


def ganzer_text(objekt):
    text = objekt.queryText()
    return text.getText(0, text.characterCount)


class Programm:
    """The program under test, its application object on the accessibility bus, its window."""

    def __init__(self, *argumente):
        fristen.schritt("%s: starting the program %s" % (TEST_LAEUFT, " ".join(argumente)))
        self.prozess = UMGEBUNG.starte([PROGRAMM, *argumente])

        def anwendung():
            desktop = pyatspi.Registry.getDesktop(0)
            for a in kinder(desktop):
                if a is not None and a.name == "quorbel" and a.get_process_id() == self.prozess.pid:
                    return a
            return None

        self.anwendung = warte(anwendung, "the program on the accessibility bus", START)
        # Read afresh every time: nothing of the program is kept between two looks.
        self.anwendung.setCacheMask(0)
        self.rahmen = warte(lambda: finde(self.anwendung,
                                          lambda o: o.getRole() == pyatspi.ROLE_FRAME, 1),
                            "the main window")
        self.fenster = warte(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.prozess.pid)],
            capture_output=True, text=True, timeout=FRIST).stdout.split()[:1], "the X window")[0]
        fristen.schritt("%s: the program's window is there" % TEST_LAEUFT)
        xdotool("windowfocus", "--sync", self.fenster)

    def diagramm(self):
        return warte(lambda: finde(self.rahmen, lambda o: o.name == "Baumdiagramm"),
                     "the diagram")

    def warte_auf_text(self, erwartet):
        diagramm = self.diagramm()
        warte(lambda: ganzer_text(diagramm) == erwartet, "the diagram to read %r" % erwartet,
              lage=lambda: "it reads %r" % ganzer_text(diagramm))
        return diagramm

    def dialog(self, titel):
        fristen.schritt("%s: waiting for the dialog %r after %s" % (TEST_LAEUFT, titel, TASTE))
        return warte(lambda: finde(self.anwendung, lambda o: o.getRole() == pyatspi.ROLE_DIALOG
                                   and o.name == titel, 1), "the dialog %r" % titel)

    def ohne_dialog(self, titel):
        warte(lambda: finde(self.anwendung, lambda o: o.getRole() == pyatspi.ROLE_DIALOG
                            and o.name == titel, 1) is None, "the dialog %r to close" % titel)

    def aktiv(self):
        return self.rahmen.getState().contains(pyatspi.STATE_ACTIVE)

    def lage(self):
        """How the window stands, for a failure's message: where X has the keyboard's focus,
        whether the program counts its window active, and which menus show."""
        try:
            fokus = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True,
                                   text=True, timeout=FRIST).stdout.strip()
        except subprocess.TimeoutExpired:
            fokus = "(xdotool getwindowfocus gave no answer within %d s)" % FRIST
        try:
            aktiv, menues = self.aktiv(), self.menues()
        except fristen.Fristablauf:
            raise
        except Exception as fehler:  # the program no longer answers
            aktiv, menues = fehler, None
        return "X focus on %s (the window is %s), active: %s, menus showing: %s" % (
            fokus, self.fenster, aktiv, menues)

    def menues(self):
        """The names of the menus that show."""
        namen = []
        finde(self.anwendung, lambda o: o.getRole() == pyatspi.ROLE_POPUP_MENU and
              o.getState().contains(pyatspi.STATE_SHOWING) and namen.append(o.name))
        return namen

    def menue(self, *tasten):
        """Goes through the menus by Alt and accelerator letters: `tasten` are pairs of a key
        and the name of an item that shows once the key has been pressed. The keys go to the
        window once the program counts it active, as a user sees it before pressing them: the
        menu bar's shortcuts reach only the active window.

        Now and then, on a busy machine, the menu bar's Alt shortcut that opens the first menu
        is lost on its way from xdotool through the X server to Qt, with the X focus on the
        window and the window active: no menu opens. That key alone, in that state alone, is
        pressed once more, and the retry is written to stderr and to the list of retries with the test's
        name; any other key that shows nothing fails the test."""
        xdotool("windowfocus", "--sync", self.fenster)
        warte(self.aktiv, "the window to be active", lage=self.lage)
        for nummer, (taste, zeigt) in enumerate(tasten):
            xdotool("key", taste)
            if not zeigt:
                continue

            def zeigt_sich():
                return finde(self.anwendung, lambda o: o.name == zeigt and
                             o.getState().contains(pyatspi.STATE_SHOWING))

            wie = "the menu item %r after %s" % (zeigt, taste)
            if nummer == 0 and taste.startswith("alt+"):
                if warte(zeigt_sich, wie, VERLOREN, sonst_nichts=True):
                    continue
                with fristen.frist(FRIST, "a look at the window after %s" % taste):
                    lage, menues, aktiv = self.lage(), self.menues(), self.aktiv()
                if not aktiv:
                    raise fristen.abgelaufen(wie, VERLOREN, lage)
                if not menues:
                    melde_wiederholung("%s pressed again: no menu had opened after %d s; %s"
                                       % (taste, VERLOREN, lage))
                    xdotool("key", taste)
                # A menu that opened late, after VERLOREN, has its key: its item is waited for
                # as any other, and must show.
            warte(zeigt_sich, wie, lage=self.lage)

    def beende(self):
        """Quits through Datei, Beenden and gives the exit status."""
        self.menue(("alt+d", "Beenden"), ("b", None))
        try:
            return self.prozess.wait(FRIST)
        except subprocess.TimeoutExpired:
            raise fristen.abgelaufen("the program to end after Datei, Beenden", FRIST) from None


class AtspiTest(unittest.TestCase):

    def setUp(self):
        global TEST_LAEUFT
        TEST_LAEUFT = self._testMethodName

    def test_diagram_reads_the_tree_with_its_kind(self):
        p = Programm()
        diagramm = p.warte_auf_text("Integer-Baum: leer")
        self.assertEqual(diagramm.getRole(), pyatspi.ROLE_CHART)
        self.assertIn("Text", pyatspi.listInterfaces(diagramm))
        self.assertTrue(diagramm.getState().contains(pyatspi.STATE_READ_ONLY))
        self.assertFalse(diagramm.getState().contains(pyatspi.STATE_EDITABLE))
        self.assertEqual(diagramm.description, "Integer-Baum: leer")

        for schluessel, baum in (("50", "Integer-Baum: 50"),
                                 ("30", "Integer-Baum: 50 (links 30)"),
                                 ("70", "Integer-Baum: 50 (links 30, rechts 70)")):
            xdotool("key", "F4")
            p.dialog("Einfügen")
            xdotool("type", "--delay", "20", schluessel)
            xdotool("key", "Return")
            p.ohne_dialog("Einfügen")
            diagramm = p.warte_auf_text(baum)
            self.assertEqual(diagramm.description, baum)
            # The new text is announced as a change of the text, for a braille display.
            warte(lambda: ("object:text-changed:insert", "Baumdiagramm", baum) in EREIGNISSE,
                  "the change of the diagram's text to %r" % baum,
                  lage=lambda: "seen: %r" % EREIGNISSE[-3:])

        # Read by word and by character, as a braille display pans and a screen reader reviews.
        text = diagramm.queryText()
        anfang = ganzer_text(diagramm).index("links")
        wort, von, bis = text.getTextAtOffset(anfang + 2, pyatspi.TEXT_BOUNDARY_WORD_START)
        self.assertEqual(wort.strip(), "links")
        self.assertEqual(von, anfang)
        zeichen, von, bis = text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_CHAR)
        self.assertEqual((zeichen, von, bis), ("I", 0, 1))

        # A new tree of another kind is announced as such.
        p.menue(("alt+b", "Neuer Baum"), ("n", "String"), ("s", None))
        diagramm = p.warte_auf_text("String-Baum: leer")
        self.assertEqual(diagramm.description, "String-Baum: leer")
        xdotool("key", "F4")
        p.dialog("Einfügen")
        xdotool("type", "--delay", "20", "Baum")
        xdotool("key", "Return")
        p.ohne_dialog("Einfügen")
        p.warte_auf_text("String-Baum: Baum")

        self.assertEqual(p.beende(), 0)

    # The tree's text has a place on the screen, inside the diagram: each character a cell of
    # its own, from left to right on lines from top to bottom, and the lines those of the
    # layout; a point in a cell gives its character back. Without a place, a screen reader's
    # review of the screen (Orca's flat review) skips the text.
    def test_diagram_text_has_a_place_on_the_screen(self):
        p = Programm()
        p.warte_auf_text("Integer-Baum: leer")
        schluessel = [500, 250, 750, 120, 380, 620, 880, 60, 190, 310, 440, 560, 690, 810, 940]
        for k in schluessel:
            xdotool("key", "F4")
            p.dialog("Einfügen")
            xdotool("type", "--delay", "10", str(k))
            xdotool("key", "Return")
            p.ohne_dialog("Einfügen")
        # Fifteen keys in this order make a full tree: seven nodes with two subtrees.
        diagramm = warte(lambda: (lambda d: d if ganzer_text(d).count(",") == 7 else None)(
            p.diagramm()), "the tree of fifteen keys")
        ganz = ganzer_text(diagramm)
        text = diagramm.queryText()
        flaeche = diagramm.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)

        zellen = [text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS) for i in range(len(ganz))]
        for i, (x, y, b, h) in enumerate(zellen):
            self.assertTrue(h > 0 and (b > 0 or ganz[i] == " "), (i, ganz[i], (x, y, b, h)))
            self.assertTrue(flaeche.x <= x and x + b <= flaeche.x + flaeche.width and
                            flaeche.y <= y and y + h <= flaeche.y + flaeche.height,
                            (i, ganz[i], (x, y, b, h), flaeche))
        # Lines as the layout wraps the text at the diagram's width; this tree needs several.
        zeilen, stelle = [], 0
        while stelle < len(ganz):
            zeile, von, bis = text.getTextAtOffset(stelle, pyatspi.TEXT_BOUNDARY_LINE_START)
            self.assertEqual(von, stelle)
            zeilen.append((zeile, von, bis))
            stelle = bis
        self.assertGreater(len(zeilen), 1, "one line: the text is not wrapped")
        self.assertEqual("".join(z for z, _, _ in zeilen), ganz)
        for nummer, (_, von, bis) in enumerate(zeilen):
            oben = {zellen[i][1] for i in range(von, bis)}
            self.assertEqual(len(oben), 1, f"line {nummer} has cells at {oben}")
            links = [zellen[i][0] for i in range(von, bis)]
            self.assertEqual(links, sorted(links), f"line {nummer} does not run left to right")
            if nummer:
                self.assertGreater(oben.pop(), zellen[zeilen[nummer - 1][1]][1])
        vorige, von, bis = text.getTextBeforeOffset(zeilen[1][1], pyatspi.TEXT_BOUNDARY_LINE_START)
        self.assertEqual((vorige, von, bis), zeilen[0])
        naechste, von, bis = text.getTextAfterOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
        self.assertEqual((naechste, von, bis), zeilen[1])
        # A range is the cells it covers; the middle of a cell is its character.
        x, y, b, h = text.getRangeExtents(zeilen[0][1], zeilen[0][2], pyatspi.DESKTOP_COORDS)
        self.assertEqual((x, y), zellen[0][:2])
        for i in (0, ganz.index("links"), len(ganz) - 1):
            x, y, b, h = zellen[i]
            self.assertEqual(text.getOffsetAtPoint(x + b // 2, y + h // 2, pyatspi.DESKTOP_COORDS), i)
        self.assertEqual(p.beende(), 0)

    # An opened menu carries the name of its entry, for a screen reader to say where it is.
    def test_opened_menus_carry_their_names(self):
        p = Programm()
        p.warte_auf_text("Integer-Baum: leer")
        for taste, eintrag, menue in (("alt+b", "Neuer Baum", "Bearbeiten"),
                                      ("k", "Einfügen", "Knoten")):
            p.menue((taste, eintrag))
            gefunden = warte(lambda: finde(p.anwendung, lambda o: o.name == eintrag and
                                           o.getState().contains(pyatspi.STATE_SHOWING)),
                             f"the entry {eintrag}")
            self.assertEqual((gefunden.parent.getRole(), gefunden.parent.name),
                             (pyatspi.ROLE_POPUP_MENU, menue))
        for _ in range(3):
            xdotool("key", "Escape")
        warte(lambda: finde(p.anwendung, lambda o: o.getRole() == pyatspi.ROLE_POPUP_MENU and
                            o.getState().contains(pyatspi.STATE_SHOWING)) is None,
              "the menus to close")
        self.assertEqual(p.beende(), 0)

    def test_suggestion_is_read_whole(self):
        p = Programm()
        p.warte_auf_text("Integer-Baum: leer")
        xdotool("key", "F4")
        dialog = p.dialog("Einfügen")
        feld = warte(lambda: finde(dialog, lambda o: o.getRole() == pyatspi.ROLE_TEXT),
                     "the input field")
        self.assertEqual(feld.name, "Geben Sie die Zahl an:")
        text = feld.queryText()
        vorschlag = ganzer_text(feld)
        self.assertRegex(vorschlag, r"^[0-9]{1,3}$")
        self.assertEqual(text.getNSelections(), 1)
        self.assertEqual(tuple(text.getSelection(0)), (0, len(vorschlag)))
        # A screen reader joins the attribute runs one after the other to find what to speak:
        # each run must hold the offset asked for, and the last one end at the text's end.
        stelle, ende = 0, 0
        while stelle < len(vorschlag):
            _, von, bis = text.getAttributeRun(stelle, False)
            self.assertTrue(von <= stelle < bis, (stelle, von, bis))
            ende = bis
            stelle = max(bis, stelle + 1)
        self.assertEqual(ende, len(vorschlag))
        xdotool("key", "Escape")
        p.ohne_dialog("Einfügen")
        self.assertEqual(p.beende(), 0)

    def test_qt_options_take_no_effect(self):
        with tempfile.NamedTemporaryFile("w", suffix=".qss", delete=False) as stil:
            stil.write("QMenuBar { min-height: 200px; } QWidget { font-size: 48px; }")
        try:
            p = Programm("-reverse", "-stylesheet", stil.name, "-qwindowtitle", "Fremder Titel")
            p.warte_auf_text("Integer-Baum: leer")
            self.assertEqual(p.rahmen.name, "Suchbaum-Demonstration")
            leiste = warte(lambda: finde(p.rahmen,
                                         lambda o: o.getRole() == pyatspi.ROLE_MENU_BAR),
                           "the menu bar")
            menues = {m.name: m.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                      for m in kinder(leiste)}
            self.assertLess(menues["Datei"].x, menues["Bearbeiten"].x)
            self.assertLess(menues["Bearbeiten"].x, menues["Ansicht"].x)
            self.assertLess(leiste.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).height,
                            100)
            self.assertEqual(p.beende(), 0)
        finally:
            os.unlink(stil.name)


def main():
    global PROGRAMM, UMGEBUNG, pyatspi, GLib
    if len(sys.argv) < 2 or sys.argv[1:] == [AUF_DEM_BILDSCHIRM]:
        print(next(z for z in __doc__.splitlines() if z.startswith("Usage:")), file=sys.stderr)
        return 2
    if sys.argv[1] != AUF_DEM_BILDSCHIRM:
        # The arguments after the program go on to unittest.
        os.execv(BILDSCHIRM, [BILDSCHIRM, "--groesse", "1024x768", "--", sys.executable,
                              os.path.abspath(__file__), AUF_DEM_BILDSCHIRM, *sys.argv[1:]])
    del sys.argv[1]
    PROGRAMM = os.path.abspath(sys.argv.pop(1))

    class Abbruch(KeyboardInterrupt):
        """Ends the whole run: unittest passes a KeyboardInterrupt on, where any other
        exception would end only the test that is running, and the next would start."""

    def beendet(*_):
        raise Abbruch("the AT-SPI test was told to end (SIGTERM)")

    signal.signal(signal.SIGTERM, beendet)
    # Every wait has its deadline (SIGALRM, tests/support/frist.py); this guard, a thread of its
    # own, ends the run should a call not even return to be interrupted.
    fristen.wache_ueber_lauf(GESAMT, danach=sitzung.beende_alle)
    warnings.filterwarnings("ignore", category=DeprecationWarning)  # pyatspi's own calls
    UMGEBUNG = Umgebung()
    try:
        fristen.schritt("connecting to the accessibility bus")
        with fristen.frist(FRIST, "pyatspi to connect to the accessibility bus and its registry"):
            import pyatspi as modul  # only now: it connects to the bus named in the environment
            from gi.repository import GLib as glib
            pyatspi = modul
            GLib = glib
            pyatspi.Registry.registerEventListener(merke, "object:text-changed")
        ergebnis = unittest.main(exit=False, verbosity=2).result
        return 0 if ergebnis.wasSuccessful() else 1
    except Abbruch as abbruch:
        print(abbruch, file=sys.stderr)
        return 1
    finally:
        UMGEBUNG.beende()


if __name__ == "__main__":
    sys.exit(main())
