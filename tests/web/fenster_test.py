#!/usr/bin/python3
"""The page's window: its title, language and layout, the worked example drawn, and the tests'
own line to the browser. Run by seite_test.py."""

from browser import PageTest, warte


class DriverTest(PageTest):
    """The tests' own line to the browser holds for a whole run: the conformance table alone
    sends thousands of commands. WebKitWebDriver keeps a socket open for every connection the
    other side has closed, so a connection per command (Selenium's default for it) leaves it
    one more open file each time, until the limit of a normal user's login, 1,024, stops it
    answering. The tests keep one connection (browser.py)."""

    MASCHINEN = ("webkitgtk",)

    def test_commands_leave_the_driver_no_open_socket(self):
        vorher = self.m.offene_dateien()
        for _ in range(200):
            self.js("return 1")
        self.assertLess(self.m.offene_dateien() - vorher, 10,
                        "the driver's open files grew with the commands sent to it")


class WindowTest(PageTest):
    """The window: title, language, the diagram filling the window below the menu bar but for
    the frame of two pixels where its focus is shown."""

    def test_title_language_and_layout(self):
        self.assertEqual(self.d.title, "Suchbaum-Demonstration")
        self.assertEqual(self.js("return document.documentElement.lang"), "de")
        for breite, hoehe, verhaeltnis in ((1280, 800, 1), (800, 600, 1), (640, 480, 2),
                                           (1024, 700, 1.5)):
            with self.subTest(size=f"{breite}x{hoehe}@{verhaeltnis}"):
                self.m.fenster(breite, hoehe, verhaeltnis)
                warte(lambda: self.js(
                    "const c = document.getElementById('baum');"
                    "return innerWidth === arguments[0] && innerHeight === arguments[1] &&"
                    "  c.width === Math.round(c.clientWidth * devicePixelRatio) &&"
                    "  c.height === Math.round(c.clientHeight * devicePixelRatio);",
                    breite, hoehe), "the canvas at the new size")
                lage = self.js("""
                    const r = e => document.getElementById(e).getBoundingClientRect();
                    const c = document.getElementById('baum');
                    return {baum: [r('baum').left, r('baum').top, r('baum').right, r('baum').bottom],
                            menue: r('menue').bottom, fenster: [innerWidth, innerHeight],
                            pixel: [c.width, c.height], css: [c.clientWidth, c.clientHeight]};""")
                self.assertEqual(lage["baum"], [2, lage["menue"] + 2, breite - 2, hoehe - 2])
                self.assertGreater(lage["menue"], 10)
                # The picture has the screen's pixels, not the CSS pixels stretched.
                self.assertEqual(lage["pixel"], [round(lage["css"][0] * verhaeltnis),
                                                 round(lage["css"][1] * verhaeltnis)])
                self.assertEqual(self.tinte(0, 0, *lage["css"]), 0, "an empty tree draws nothing")
        self.assertEqual(self.zustand()["fokus"], "baum")


class WorkedExampleTest(PageTest):
    """The worked example drawn where the layout puts it, on a canvas of 800 x 400 CSS pixels,
    at device pixel ratios 1 and 2."""

    def test_worked_example(self):
        for verhaeltnis in (1, 2):
            with self.subTest(device_pixel_ratio=verhaeltnis):
                self.m.fenster(804, 600, verhaeltnis)
                self.oeffne()
                oben = self.js("return document.getElementById('baum').getBoundingClientRect().top")
                self.m.fenster(804, round(oben) + 402, verhaeltnis)
                # The page makes its picture anew on the resize event, which comes after the new
                # size is in force.
                warte(lambda: self.leinwand() == [800, 400, 800 * verhaeltnis, 400 * verhaeltnis],
                      "a canvas of 800 x 400 CSS pixels at the ratio")
                for schluessel in ("50", "30", "70", "20", "40", "80"):
                    self.fuege_ein(schluessel)
                self.pruefe_beispiel(verhaeltnis)
