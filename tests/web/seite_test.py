#!/usr/bin/python3
"""The page in real browsers: quorbel.html, and the page of the conformance table and of the
queue of keys (quorbel_test.html, the same program with a way in for tests), driven through
WebDriver with real keys, clicks and taps (browser.py says how, in which engines, and what each
engine cannot do). Runs the page's suites, one file for each part of the page (SUITEN).

    seite_test.py --engine ENGINE QUORBEL_HTML QUORBEL_TEST_HTML [unittest's options, e.g. -k Worked]
    seite_test.py --bildschirmfoto DATEI.png QUORBEL_HTML

ENGINE is chromium (headless), webkitgtk (MiniBrowser on an X screen) or chromium-x11 (Chromium
on an X screen, for real key presses); each runs the classes that name it. The second form is no
test: it grows a tree of ten keys with F4 and Enter in a window of 1280 x 800 in headless
Chromium and saves the page as a PNG.
"""

import base64
import importlib
import pathlib
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from browser import BEREIT, MASCHINEN, Lauf, PageTest, beende_maschine, maschine, url, warte
import frist  # noqa: E402  (on the path through browser)
from seitenhilfe import tabelle

# The page's suites, by its parts.
SUITEN = ("menue_test", "dialoge_test", "fenster_test", "konformitaet_test", "zugang_test",
          "beruehrung_test", "datenschutz_test", "tasten_test", "darstellung_test")

# Seconds for a whole run, below CTest's limit for it (tests/web/CMakeLists.txt): a last guard,
# should a call hang that not even its own deadline can interrupt.
GESAMT = 1700


# ---- the screenshot, no test --------------------------------------------------------------------


def bildschirmfoto(ziel, seite):
    """Ten keys inserted with F4 and Enter in a window of 1280 x 800, saved as a PNG."""
    Lauf.art = MASCHINEN["chromium"]
    m = maschine()
    d = m.d
    try:
        m.fenster(1280, 800)
        d.get(url(seite))
        warte(lambda: d.execute_script("return " + BEREIT), "the program started")
        for i in range(10):
            ActionChains(d).send_keys(Keys.F4).perform()
            warte(lambda: d.execute_script("return document.getElementById('eingabe').open"),
                  "the input dialog")
            ActionChains(d).send_keys(Keys.ENTER).perform()

            def eingefuegt():
                # A suggestion that is in the tree already brings the information box.
                if d.execute_script("return document.getElementById('box').open"):
                    ActionChains(d).send_keys(Keys.ENTER).perform()
                return d.execute_script("return Tasten.zustand === 'frei'")

            warte(eingefuegt, "the key inserted")
        bild = d.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})["data"]
        pathlib.Path(ziel).write_bytes(base64.b64decode(bild))
        print(ziel, d.execute_script("return document.getElementById('baumtext').textContent"))
    finally:
        beende_maschine()


def tests_fuer(art, muster):
    """Every test of the classes of the page's suites that run in engine `art`, matching one of
    `muster` (unittest's -k) if any is given."""
    lader = unittest.TestLoader()
    if muster:
        lader.testNamePatterns = [m if "*" in m else f"*{m}*" for m in muster]
    suite = unittest.TestSuite()
    for modul in map(importlib.import_module, SUITEN):
        for name in dir(modul):
            klasse = getattr(modul, name)
            if isinstance(klasse, type) and issubclass(klasse, PageTest) \
                    and klasse.__module__ == modul.__name__ and art in klasse.MASCHINEN:
                suite.addTests(lader.loadTestsFromTestCase(klasse))
    return suite


def main():
    argumente = sys.argv[1:]
    if argumente[:1] == ["--bildschirmfoto"] and len(argumente) == 3:
        bildschirmfoto(argumente[1], argumente[2])
        return
    if len(argumente) < 4 or argumente[0] != "--engine" or argumente[1] not in MASCHINEN:
        sys.exit(__doc__)
    art = argumente[1]
    Lauf.art = MASCHINEN[art]
    Lauf.quorbel, Lauf.pruefstand = argumente[2:4]
    rest = argumente[4:]
    muster = [rest[i + 1] for i, a in enumerate(rest) if a == "-k" and i + 1 < len(rest)]
    frist.wache_ueber_lauf(GESAMT)
    try:
        tabelle()  # read once, before any test has a page open
        ergebnis = unittest.TextTestRunner(verbosity=2).run(tests_fuer(art, muster))
    finally:
        beende_maschine()
    sys.exit(0 if ergebnis.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
