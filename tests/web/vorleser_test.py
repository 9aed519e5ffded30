#!/usr/bin/python3
"""What a blind pupil hears on the page: a real screen reader, Orca, in German at its default
settings (tests/support/orca.py), with Chromium or with WebKitGTK's MiniBrowser (the engine of
Safari and of every browser on an iPad), keys pressed at a person's pace, and what Orca spoke
read from its debug log. Run on an X screen with a window manager (scripts/bildschirm
--fenstermanager); the page is opened from its file, as a pupil opens it from a USB stick, in a
browser started as a plain program.

It checks that a box is spoken once, caption and text, as it opens, and again when asked where
the focus is; that an input dialog is spoken with its caption and its prompt; that the tree is
spoken once after each change and never when nothing changed (in Chromium; Orca in WebKitGTK
says no live region at all, and so never the tree: docs/accessibility.md); and that the tree
can be read word by word in Orca's browse mode (Chromium's).

Usage: vorleser_test.py --engine chromium|webkitgtk quorbel.html [unittest's options]
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import frist  # noqa: E402
import sitzung  # noqa: E402
from orca import Orca  # noqa: E402
from chromium import CHROMIUM, CHROMIUM_FUER_TESTS  # noqa: E402

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
# Seconds for the whole run: a last guard below CTest's limit (900 s), for a call that not even
# its own deadline interrupts; every wait has a deadline of its own, far shorter.
GESAMT = 600

SEITE = None
ENGINE = None

# What Orca says in each engine. Chromium reads a focused box's content, WebKitGTK its name
# (its caption and text) and its role; either reads the diagram's name when the focus comes back
# to it, Chromium its details and, once, the tree's change from the live region too.
GESPROCHEN = {
    "chromium": {
        "start": "Integer-Baum: leer",
        "a key already there": "Information Element bereits vorhanden.",
        "no integer": "quorbel 'abc' ist kein gültiger Integerwert.",
        "a command not built": "quorbel Höhenbalance eines Knotens Diese Option ist noch nicht implementiert.",
    },
    "webkitgtk": {
        "start": "Baumdiagramm.",
        "a key already there": "Information Element bereits vorhanden. Dialog.",
        "no integer": "quorbel 'abc' ist kein gültiger Integerwert. Dialog.",
        "a command not built": "quorbel Höhenbalance eines Knotens Diese Option ist noch nicht "
                               "implementiert. Dialog.",
    },
}


# What Orca in Chromium now and then says for End on the tree's line, on a busy machine more
# often: when it reads the line at the caret anew, Chromium gives it no text at the offset past
# the last character, and Orca says only what the paragraph is the details of. Its debug log
# shows it ("Line (layout mode) ... chars: 0-0: ''"); when Orca takes the line it read before
# ("Line (cached)"), it says the line. That one symptom is met with Home and End once more,
# listed as a retry; any other answer fails.
AM_ENDE_LEER = "Details für Baumdiagramm."


def baeume(gesagt):
    """What of `gesagt` is the tree as text."""
    return [s for s in gesagt if "-Baum: " in s]


class ScreenReaderTest(unittest.TestCase):

    def setUp(self):
        frist.schritt(f"{ENGINE}: {self._testMethodName}: starting Orca")
        self.gesprochen = GESPROCHEN[ENGINE]
        self.orca = Orca()
        self.addCleanup(self.orca.beende)
        if ENGINE == "chromium":
            # Chromium gives its page to a screen reader only once asked; Orca's asking comes
            # late for a browser started before it, so it is asked from the start. Its profile
            # lies in the session's folder, which goes once the session, Chromium with it, has
            # ended.
            profil = os.path.join(self.orca.ordner.name, "chromium")
            befehl = [CHROMIUM, *CHROMIUM_FUER_TESTS, "--force-renderer-accessibility",
                      "--user-data-dir=" + profil, "--window-size=1024,700", "file://" + SEITE]
        else:
            # WebKitGTK serves the accessibility bus that the session switched on, unasked.
            befehl = [MINIBROWSER, "file://" + SEITE]
        self.orca.oeffne(befehl, self.gesprochen["start"])

    def schritt(self, *tasten):
        frist.schritt(f"{ENGINE}: {' '.join(tasten)}")
        return self.orca.schritt(*tasten)

    def nur_chromium(self, warum):
        if ENGINE != "chromium":
            self.skipTest(warum)

    def fuege_ein(self, schluessel, taste="F4"):
        """Inserts (or with F3 deletes) a key: the dialog, the key typed over the suggestion,
        Enter; gives what was spoken after Enter."""
        self.schritt(taste)
        return self.schritt(*schluessel, "Return")

    # A key refused, a text that is no integer, a command not yet built: each box is spoken
    # once as it opens, its caption and then its text, and once more when asked where the focus
    # is (Orca's whereAmI, the keypad's Enter); closing it says nothing of the tree, which did
    # not change.
    def test_a_box_is_spoken_once_with_caption_and_text(self):
        self.fuege_ein("50")
        for name, tasten, text in (
                ("a key already there", ("F4", "50"), "Element bereits vorhanden."),
                ("no integer", ("F4", "abc"), "'abc' ist kein gültiger Integerwert."),
                ("a command not built", ("F7",), "Diese Option ist noch nicht implementiert.")):
            with self.subTest(box=name):
                gesprochen = self.gesprochen[name]
                taste, *schluessel = tasten
                if schluessel:
                    self.schritt(taste)
                    gesagt = self.schritt(*schluessel[0], "Return")
                else:
                    gesagt = self.schritt(taste)
                self.assertEqual([s for s in gesagt if text in s], [gesprochen], gesagt)
                self.assertIn(gesprochen, self.schritt("KP_Enter"))
                gesagt = self.schritt("Return")
                self.assertEqual(baeume(gesagt), [], gesagt)

    # An input dialog is spoken with its caption and then its prompt, each once, and the
    # suggestion selected in its field.
    def test_an_input_dialog_is_spoken_with_caption_and_prompt(self):
        self.fuege_ein("50")
        for taste, caption, prompt in (("F4", "Einfügen", "Geben Sie die Zahl an:"),
                                       ("F3", "Löschen", "Geben Sie die Wurzel an:")):
            with self.subTest(dialog=caption):
                gesagt = self.schritt(taste)
                self.assertEqual([s for s in gesagt if caption in s], [caption + " Dialog"], gesagt)
                feld = [s for s in gesagt if prompt in s]
                self.assertEqual(len(feld), 1, gesagt)
                self.assertRegex(feld[0], "^" + prompt + r" Eingabefeld( -?\d+ ausgewählt)?\.$")
                self.assertLess(gesagt.index(caption + " Dialog"), gesagt.index(feld[0]), gesagt)
                self.schritt("Escape")

    # The tree is spoken once when it has changed, by an insert and by a delete, and not at
    # all when a dialog was cancelled or a box closed, or the window redrawn (F5). Orca in
    # WebKitGTK says no live region, nor any other standard way a page has to tell a change
    # to a screen reader without saying the tree at each return of the focus: there the tree
    # is never said, and the diagram once with its name each time the focus comes back.
    def test_the_tree_is_spoken_once_per_change_and_never_otherwise(self):
        for name, schritte, baum in (
                ("inserted 50", [("F4",), ("5", "0", "Return")], ["Integer-Baum: 50"]),
                ("inserted 30", [("F4",), ("3", "0", "Return")], ["Integer-Baum: 50 (links 30)"]),
                ("dialog cancelled", [("F4",), ("Escape",)], []),
                ("box closed", [("F7",), ("Return",)], []),
                ("redrawn", [("F5",)], []),
                ("deleted 50", [("F3",), ("5", "0", "Return")], ["Integer-Baum: 30"])):
            # MiniBrowser, WebKitGTK's test shell, reloads on F5 before the page sees the key.
            if name == "redrawn" and ENGINE != "chromium":
                continue
            with self.subTest(step=name):
                gesagt = []
                for tasten in schritte:
                    gesagt += self.schritt(*tasten)
                if ENGINE == "chromium":
                    self.assertEqual(baeume(gesagt), baum, gesagt)
                else:
                    self.assertEqual(baeume(gesagt), [], gesagt)
                    self.assertEqual(gesagt[-1:], ["Baumdiagramm."], gesagt)

    # In browse mode the tree is text on the page: asked where the focus is, the diagram gives
    # the tree; below it the tree is read as a line, word by word and character by character,
    # as it stands now (a status bar was read from a stale copy).
    def test_the_tree_is_read_word_by_word(self):
        self.nur_chromium("Orca's script for WebKitGTK has no browse mode of its own")
        self.fuege_ein("50")
        self.fuege_ein("30")
        self.assertIn("Absatz Integer-Baum: 50 (links 30)", self.schritt("KP_Enter"))
        self.assertEqual(self.schritt("Down")[0], "Integer-Baum: 50 (links 30)")
        woerter = [self.schritt("ctrl+Right")[0].rstrip(". ") for _ in range(3)]
        self.assertEqual(woerter, ["Integer", "Baum", "50"])
        self.assertEqual(self.schritt("Right")[0], "(")
        gesagt = self.schritt("End")
        if gesagt == [AM_ENDE_LEER]:
            frist.wiederholung(f"page_screen_reader_orca_in_{ENGINE} {self._testMethodName}",
                               f"End said only {AM_ENDE_LEER!r}; Home and End once more")
            self.schritt("Home")
            gesagt = self.schritt("End")
        self.assertEqual(gesagt[0], "Integer-Baum: 50 (links 30)")


if __name__ == "__main__":
    if len(sys.argv) < 4 or sys.argv[1] != "--engine" or sys.argv[2] not in GESPROCHEN:
        sys.exit(__doc__.rsplit("Usage: ", 1)[1])
    ENGINE = sys.argv[2]
    SEITE = os.path.abspath(sys.argv[3])
    del sys.argv[1:4]
    frist.wache_ueber_lauf(GESAMT, danach=sitzung.beende_alle)
    unittest.main(verbosity=2)
