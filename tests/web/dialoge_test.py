#!/usr/bin/python3
"""The page's input dialog and its three boxes as the user meets them, and the boxes' caption
from the page's name. Run by seite_test.py."""

from selenium.webdriver.common.keys import Keys

from browser import Lauf, PageTest, server


class DialogTest(PageTest):
    """The input dialog and the three boxes as the user meets them."""

    def oeffne_modal(self, offen):
        """Opens the "input dialog" (F4) or a "box" (F7's placeholder), and waits for it."""
        vorher = self.pruefung()
        if offen == "input dialog":
            self.tasten(Keys.F4)
            self.warte_eingabe(vorher["eingaben"] + 1)
        else:
            self.tasten(Keys.F7)
            self.warte_box(vorher["boxen"] + 1)

    def bleibt_wie(self, davor, schluessel, wo=""):
        """The page's state in each of `schluessel` as it was in `davor`."""
        z = self.zustand()
        for s in schluessel:
            self.assertEqual(z[s], davor[s], f"{wo}{s}")

    def test_input_dialog_offers_its_suggestion_selected_and_enter_confirms(self):
        self.tasten(Keys.F4)
        z = self.warte_eingabe(1)
        self.assertEqual((z["titel"], z["prompt"]), ("Einfügen", "Geben Sie die Zahl an:"))
        self.assertRegex(z["feld"], r"^\d{1,3}$")
        self.assertEqual((z["von"], z["bis"], z["fokus"]), (0, len(z["feld"]), "eingabe-feld"))
        self.assertTrue(self.js("return document.getElementById('eingabe').matches(':modal')"))
        self.tasten(Keys.ENTER)
        z = self.warte_ruhe()
        self.assertEqual(z["beschreibung"], f"Integer-Baum: {int(z['feld'])}")
        # The delete dialog starts empty.
        self.tasten(Keys.F3)
        z = self.warte_eingabe(2)
        self.assertEqual((z["titel"], z["prompt"], z["feld"]),
                         ("Löschen", "Geben Sie die Wurzel an:", ""))
        self.tasten(Keys.ESCAPE)
        self.warte_ruhe()

    # Escape and "Abbrechen" cancel, with or without a text typed: the tree stays, no box comes.
    def test_cancel_by_escape_or_button(self):
        for wie in ("Escape", "Abbrechen", "Escape after typing", "Abbrechen after typing"):
            with self.subTest(how=wie):
                self.oeffne()
                self.fuege_ein("50")
                self.tasten(Keys.F4)
                self.warte_eingabe(2)
                if wie.endswith("typing"):
                    self.tippe("30")
                if wie.startswith("Escape"):
                    self.tasten(Keys.ESCAPE)
                else:
                    self.klicke("#eingabe-abbrechen")
                z = self.warte_ruhe()
                self.assertEqual((z["beschreibung"], z["pruefung"]["boxen"]), ("Integer-Baum: 50", 0))

    # While a dialog or a box is open the window's keys do nothing: no second dialog, no box,
    # no menu; the dialog keeps its text. And the browser does not have them either (F3 would
    # search, F5 reload the page and lose the tree, F7 and F10 open the browser's own things):
    # the page keeps each of them from it. (That a real key press then does nothing in the
    # browser is RealKeyTest's, in a browser with a window.)
    def test_window_keys_do_nothing_while_a_dialog_is_open(self):
        self.fuege_ein("50")
        for offen in ("input dialog", "box"):
            with self.subTest(open=offen):
                self.oeffne_modal(offen)
                davor = self.zustand()
                gedrueckt = len(self.js("return __pruefung.tasten"))
                for taste in (Keys.F3, Keys.F4, Keys.F5, Keys.F7, Keys.F10):
                    self.tasten(taste)
                self.alt_allein()
                self.nach_zwei_bildern()
                # (Alt alone is the window's when it is let go: its going down is nobody's.)
                self.assertEqual(self.js("return __pruefung.tasten")[gedrueckt:],
                                 [[t, True] for t in ("F3", "F4", "F5", "F7", "F10")]
                                 + [["Alt", False]])
                self.bleibt_wie(davor, ("eingabe", "box", "titel", "prompt", "feld", "boxText",
                                        "offen", "menues", "pruefung", "fokus"))
                # Alt with a menu's letter opens no menu, and types nothing into the field.
                self.alt("b")
                self.nach_zwei_bildern()
                self.bleibt_wie(davor, ("eingabe", "box", "titel", "prompt", "feld", "boxText",
                                        "offen", "menues", "pruefung", "fokus"))
                self.tasten(Keys.ESCAPE)
                self.assertEqual(self.warte_ruhe()["beschreibung"], "Integer-Baum: 50")

    # While a command waits for its dialog or box, no other command starts by any way the page
    # has into the program: a click on a menu's command (by script, past the dialog that keeps
    # the pointer from it), the page's own start of a command, the program's entry itself, and
    # the canvas. The dialog stays as it was, and its answer ends the one command.
    def test_no_second_command_while_one_waits(self):
        self.fuege_ein("50")
        befehle = self.js("return [...document.querySelectorAll('[data-nummer]')]"
                          ".map(e => Number(e.dataset.nummer))")
        self.assertGreater(len(befehle), 10, "the menu's commands")
        for offen in ("input dialog", "box"):
            with self.subTest(open=offen):
                self.oeffne_modal(offen)
                davor = self.zustand()
                for weg, skript in (
                        ("menu", "document.querySelectorAll('[data-nummer]').forEach(e => e.click())"),
                        ("page", "for (const n of arguments[0]) Seite.fuehreAus(n)"),
                        ("program", "for (const n of arguments[0]) Module._quorbel_waehle(n)"),
                        ("canvas", "const c = document.getElementById('baum');"
                                   "for (const t of ['pointerdown', 'pointerup', 'click', 'dblclick'])"
                                   "  c.dispatchEvent(new MouseEvent(t, {bubbles: true}))")):
                    self.js(skript, befehle)
                    self.nach_zwei_bildern()
                    self.bleibt_wie(davor, ("eingabe", "box", "titel", "prompt", "feld", "boxText",
                                            "pruefung", "beendet", "lauf"), f"{weg}: ")
                self.tasten(Keys.ESCAPE)
                z = self.warte_ruhe()
                self.assertEqual(z["beschreibung"], "Integer-Baum: 50")
                self.assertEqual(z["pruefung"], davor["pruefung"])

    # The three boxes: the information box, the error box and the plain box of a placeholder,
    # each with its caption, icon and text, closed by Enter, by Space (the box has the focus,
    # and both keys press its one button) or by its button.
    def test_three_boxes(self):
        faelle = [
            ("information", "50", "Information", "symbol information", "Element bereits vorhanden."),
            ("error", "abc", "quorbel", "symbol fehler", "'abc' ist kein gültiger Integerwert."),
            ("plain", Keys.F7, "quorbel", "",
             "Höhenbalance eines Knotens\nDiese Option ist noch nicht implementiert."),
        ]
        for name, eingabe, titel, symbol, text in faelle:
            for schliessen in ("Enter", "Space", "button"):
                with self.subTest(box=name, closed_by=schliessen):
                    self.oeffne()
                    self.fuege_ein("50")
                    if eingabe == Keys.F7:
                        self.tasten(Keys.F7)
                    else:
                        self.tasten(Keys.F4)
                        self.warte_eingabe(2)
                        self.tippe(eingabe)
                        self.tasten(Keys.ENTER)
                    z = self.warte_box(1)
                    self.assertEqual((z["boxTitel"], z["boxSymbol"], z["boxText"]),
                                     (titel, symbol, text))
                    self.assertEqual(z["fokus"], "box")
                    symbolgroesse = self.js(
                        "const r = document.getElementById('box-symbol').getBoundingClientRect();"
                        "return [r.width, r.height];")
                    self.assertEqual(symbolgroesse, [32, 32] if symbol else [0, 0])
                    # The icon, or the text of a box without one, starts where the caption's
                    # text does.
                    links = self.js(
                        "const r = document.createRange();"
                        "r.selectNodeContents(document.getElementById('box-titel'));"
                        "const t = document.createRange();"
                        "t.selectNodeContents(document.getElementById('box-text'));"
                        "return [r.getBoundingClientRect().left, t.getBoundingClientRect().left,"
                        " document.getElementById('box-symbol').getBoundingClientRect().left];")
                    self.assertAlmostEqual(links[2] if symbol else links[1], links[0], delta=1)
                    # The text's line break is shown as one.
                    zeilen = self.js(
                        "const r = document.createRange();"
                        "r.selectNodeContents(document.getElementById('box-text'));"
                        "return new Set([...r.getClientRects()].map(x => Math.round(x.top))).size;")
                    self.assertEqual(zeilen, text.count("\n") + 1)
                    if schliessen == "Enter":
                        self.tasten(Keys.ENTER)
                    elif schliessen == "Space":
                        self.tasten(Keys.SPACE)
                    else:
                        self.klicke("#box-ok")
                    z = self.warte_ruhe()
                    self.assertFalse(z["box"])
                    self.assertEqual(z["beschreibung"], "Integer-Baum: 50")


    def test_box_lines_as_wide_as_the_rule_allows(self):
        """A long answer quoted in the error box: its lines as wide as gui/meldung.h's
        Zeilenbreite allows (half the window, at most 500 pixels, or the window less 160 when
        the text would be too tall), every character inside the window."""
        faelle = [
            # window, answer, the widest a line may be
            ((1280, 800), "9" * 255, 500),
            ((804, 600), "9" * 255, 402),
            ((375, 667), "9" * 255, 187),
            # 255 wide letters at half of 400 pixels are taller than 300 - 160: the window
            # less 160
            ((400, 300), "W" * 255, 240),
        ]
        for (breite, hoehe), antwort, zeilenbreite in faelle:
            with self.subTest(window=f"{breite}x{hoehe}"):
                if breite < 804:
                    self.braucht("kleine_fenster", "the MiniBrowser's window is not so small")
                self.m.fenster(breite, hoehe)
                self.oeffne()
                self.tasten(Keys.F4)
                self.warte_eingabe(1)
                self.tippe(antwort)
                self.tasten(Keys.ENTER)
                self.warte_box(1)
                text, box = self.js(
                    "const r = e => e.getBoundingClientRect();"
                    "const t = r(document.getElementById('box-text'));"
                    "const b = r(document.getElementById('box'));"
                    "return [[t.left, t.right, t.width], [b.left, b.right, b.bottom]];")
                self.assertLessEqual(text[2], zeilenbreite)
                self.assertGreater(text[2], zeilenbreite - 20)
                self.assertGreaterEqual(box[0], 0)
                self.assertLessEqual(box[1], breite)
                self.tasten(Keys.ENTER)
                self.warte_ruhe()


class TitleTest(PageTest):
    """The application's title, the caption of the plain and the error box, is the page's file
    name without its extension, as the address names it: "quorbel", or whatever the school
    called the file, even where the address is no UTF-8 (an old server's "B%E4ume.html")."""

    def test_boxes_captioned_by_the_pages_name(self):
        with server(Lauf.quorbel) as ordner:
            for name, titel in (("quorbel.html", "quorbel"), ("Suchb%C3%A4ume.html", "Suchbäume"),
                                ("B%E4ume.html", "B%E4ume")):
                with self.subTest(address=name):
                    self.oeffne(ordner + name)
                    self.tasten(Keys.F7)
                    self.assertEqual(self.warte_box(1)["boxTitel"], titel)
                    self.tasten(Keys.ENTER)
                    self.warte_ruhe()
