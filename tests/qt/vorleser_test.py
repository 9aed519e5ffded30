#!/usr/bin/python3
"""What a blind pupil hears in the Qt window: a real screen reader, Orca, in German at its
default settings (tests/support/orca.py), keys pressed at a person's pace, and what Orca spoke
read from its debug log. Run on an X screen with a window manager (scripts/bildschirm
--fenstermanager).

It checks that Orca's review of the screen (flat review, on the keypad) reads the tree in the
diagram line by line, word by word and character by character: the diagram's text has a place
on the screen; and that a message box is read whole as it opens, as an alert.

Usage: vorleser_test.py PROGRAM [unittest's options]
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import frist  # noqa: E402
import sitzung  # noqa: E402
from orca import Orca  # noqa: E402

PROGRAMM = None


# Seconds for the whole run: a last guard below CTest's limit (600 s), for a call that not even
# its own deadline interrupts; every wait has a deadline of its own, far shorter.
GESAMT = 500


class ScreenReaderTest(unittest.TestCase):

    def setUp(self):
        frist.schritt(f"{self._testMethodName}: starting Orca")
        self.orca = Orca()
        self.addCleanup(self.orca.beende)
        self.orca.oeffne([PROGRAMM], "Integer-Baum: leer.")

    def schritt(self, *tasten):
        return self.orca.schritt(*tasten)

    def erstes(self, *tasten):
        """The first thing spoken after the keys, without the blank at a word's end."""
        gesagt = self.schritt(*tasten)
        self.assertTrue(gesagt, f"nothing spoken after {tasten}")
        return gesagt[0].strip()

    # Flat review starts at the diagram: its line is the tree, its words those of the tree, its
    # characters those of the words; the next line is the next line of the tree's text, here
    # none. Without a place on the screen the review said nothing at all.
    def test_flat_review_reads_the_tree_word_by_word(self):
        for schluessel in ("50", "30"):
            self.schritt("F4")
            self.schritt(*schluessel, "Return")
        self.assertEqual(self.erstes("KP_Up"), "Integer-Baum: 50 (links 30)")
        self.assertEqual(self.erstes("KP_Begin"), "Integer-Baum:")
        woerter = [self.erstes("KP_Right") for _ in range(3)]
        self.assertEqual(woerter, ["50", "(links", "30)"])
        self.assertEqual([self.erstes("KP_Next") for _ in range(2)], ["0", ")"])
        self.assertEqual(self.erstes("KP_Left"), "(links")

    # A box is an alert: Orca reads its caption, its whole text and its button as it opens, and
    # the diagram again once it is closed.
    def test_box_is_read_whole_as_it_opens(self):
        self.assertEqual(self.schritt("F9"),
                         ["Alarm quorbel.", "Ermittlung der Knotenanzahl im Baum "
                          "Diese Option ist noch nicht implementiert.", "OK Druckknopf."])
        self.assertEqual(self.schritt("Escape")[-1], "Integer-Baum: leer.")


if __name__ == "__main__":
    PROGRAMM = os.path.abspath(sys.argv.pop(1))
    frist.wache_ueber_lauf(GESAMT, danach=sitzung.beende_alle)
    unittest.main(verbosity=2)
