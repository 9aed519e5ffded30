#!/usr/bin/python3
"""What a blind pupil hears on the page: a real screen reader, Orca, with Chromium, in German at
its default settings (tests/support/orca.py), keys pressed at a person's pace, and what Orca
spoke read from its debug log. Run on an X screen with a window manager (scripts/bildschirm
--fenstermanager); the page is opened from its file, as a pupil opens it from a USB stick.

It checks that a box is spoken once, caption and text, as it opens, and again when asked where
the focus is; that the tree is spoken once after each change and never when nothing changed;
and that the tree can be read word by word in Orca's browse mode.

Usage: vorleser_test.py quorbel.html [unittest's options]
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import frist  # noqa: E402
import sitzung  # noqa: E402
from orca import Orca  # noqa: E402
from chromium import CHROMIUM, CHROMIUM_FUER_TESTS  # noqa: E402

SEITE = None


def baeume(gesagt):
    """What of `gesagt` is the tree as text."""
    return [s for s in gesagt if "-Baum: " in s]


# Seconds for the whole run: a last guard below CTest's limit (900 s), for a call that not even
# its own deadline interrupts; every wait has a deadline of its own, far shorter.
GESAMT = 800


class VorleserTest(unittest.TestCase):

    def setUp(self):
        frist.schritt(f"{self._testMethodName}: starting Orca")
        self.orca = Orca()
        self.addCleanup(self.orca.beende)
        # Chromium gives its page to a screen reader only once asked; Orca's asking comes late
        # for a browser started before it, so it is asked from the start. Its profile lies in
        # the session's folder, which goes once the session, Chromium with it, has ended.
        profil = os.path.join(self.orca.ordner.name, "chromium")
        self.orca.oeffne([CHROMIUM, *CHROMIUM_FUER_TESTS, "--force-renderer-accessibility",
                          "--user-data-dir=" + profil, "--window-size=1024,700",
                          "file://" + SEITE], "Integer-Baum: leer")

    def schritt(self, *tasten):
        return self.orca.schritt(*tasten)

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
        for name, tasten, gesprochen in (
                ("a key already there", ("F4", "50"), "Information Element bereits vorhanden."),
                ("no integer", ("F4", "abc"), "quorbel 'abc' ist kein gültiger Integerwert."),
                ("a command not built", ("F7",), "quorbel Höhenbalance eines Knotens Diese "
                                                 "Option ist noch nicht implementiert.")):
            with self.subTest(box=name):
                taste, *schluessel = tasten
                if schluessel:
                    self.schritt(taste)
                    gesagt = self.schritt(*schluessel[0], "Return")
                else:
                    gesagt = self.schritt(taste)
                text = gesprochen.split(" ", 1)[1]
                self.assertEqual([s for s in gesagt if text in s], [gesprochen], gesagt)
                self.assertIn(gesprochen, self.schritt("KP_Enter"))
                gesagt = self.schritt("Return")
                self.assertEqual(baeume(gesagt), [], gesagt)

    # The tree is spoken once when it has changed, by an insert and by a delete, and not at
    # all when a dialog was cancelled or a box closed, or the window redrawn (F5).
    def test_the_tree_is_spoken_once_per_change_and_never_otherwise(self):
        for name, schritte, baum in (
                ("inserted 50", [("F4",), ("5", "0", "Return")], ["Integer-Baum: 50"]),
                ("inserted 30", [("F4",), ("3", "0", "Return")], ["Integer-Baum: 50 (links 30)"]),
                ("dialog cancelled", [("F4",), ("Escape",)], []),
                ("box closed", [("F7",), ("Return",)], []),
                ("redrawn", [("F5",)], []),
                ("deleted 50", [("F3",), ("5", "0", "Return")], ["Integer-Baum: 30"])):
            with self.subTest(step=name):
                gesagt = []
                for tasten in schritte:
                    gesagt += self.schritt(*tasten)
                self.assertEqual(baeume(gesagt), baum, gesagt)

    # In browse mode the tree is text on the page: asked where the focus is, the diagram gives
    # the tree; below it the tree is read as a line, word by word and character by character,
    # as it stands now (a status bar was read from a stale copy).
    def test_the_tree_is_read_word_by_word(self):
        self.fuege_ein("50")
        self.fuege_ein("30")
        self.assertIn("Absatz Integer-Baum: 50 (links 30)", self.schritt("KP_Enter"))
        self.assertEqual(self.schritt("Down")[0], "Integer-Baum: 50 (links 30)")
        woerter = [self.schritt("ctrl+Right")[0].rstrip(". ") for _ in range(3)]
        self.assertEqual(woerter, ["Integer", "Baum", "50"])
        self.assertEqual(self.schritt("Right")[0], "(")
        self.assertEqual(self.schritt("End")[0], "Integer-Baum: 50 (links 30)")


if __name__ == "__main__":
    SEITE = os.path.abspath(sys.argv.pop(1))
    frist.wache_ueber_lauf(GESAMT, danach=sitzung.beende_alle)
    unittest.main(verbosity=2)
