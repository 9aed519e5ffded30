#!/usr/bin/python3
"""Every row of the conformance table through the page's real dialogs, on the test page. Run
by seite_test.py."""

import pathlib
import sys

from selenium.webdriver.common.keys import Keys

from browser import Lauf, PageTest
from seitenhilfe import PRUEFEN, tabelle


class ConformanceTest(PageTest):
    """Every row of the conformance table through the page's real dialogs, typed key by key or
    pasted through the clipboard, with one expected result per row as on every backend."""

    @property
    def seite(self):
        return Lauf.pruefstand

    def test_every_row(self):
        faelle = tabelle()[0]
        programm = pathlib.Path(Lauf.pruefstand).stem
        gelaufen = []
        for n, fall in enumerate(faelle):
            with self.subTest(row=fall["name"]):
                ok = False
                try:
                    self.laufe_zeile(n, fall, programm)
                    ok = True
                finally:
                    gelaufen.append(fall["name"])
                    if not ok:
                        self.oeffne()  # a row that failed may have left a dialog open
        print(f"\n{len(gelaufen)} rows of the conformance table", file=sys.stderr)
        # The rows run, by name, against the C++ table itself: a row the page left out fails
        # here by its name.
        self.assertEqual(self.pruefe("quorbel_test_ungelaufen", "\n".join(gelaufen)), "")

    def laufe_zeile(self, n, fall, programm):
        self.schritt(f"row {n} ({fall['name']})")
        self.js("Module._quorbel_test_zeile(arguments[0])", n)
        vorher = self.pruefung()
        self.tasten(Keys.F4 if fall["einfuegen"] else Keys.F3)
        for i, (dialog, antwort) in enumerate(zip(fall["dialoge"], fall["antworten"])):
            z = self.warte_eingabe(vorher["eingaben"] + i + 1)
            self.assertEqual(self.pruefe("quorbel_test_dialog", n, i, z["titel"], z["prompt"],
                                         z["feld"]), "", f"dialog {i + 1}")
            self.assertEqual((z["von"], z["bis"], z["fokus"]), (0, len(z["feld"]), "eingabe-feld"))
            wie, text = antwort["wie"], antwort["text"]
            if antwort["taste"]:
                # End or Right: the caret after the suggestion, nothing selected.
                self.tasten(Keys.END if antwort["taste"] == "ende" else Keys.ARROW_RIGHT)
                laenge = len(z["feld"].encode("utf-16-le")) // 2
                self.warte_js("(() => { const f = document.getElementById('eingabe-feld'); "
                              f"return f.selectionStart === {laenge} "
                              f"&& f.selectionEnd === {laenge}; }})()",
                              "the caret after the suggestion")
            if antwort["alt"]:
                # Each with Alt: the field as it was, its selection too.
                davor = self.feld_und_auswahl()
                for zeichen in antwort["alt"]:
                    self.alt(zeichen)
                self.nach_zwei_bildern()
                self.assertEqual(self.feld_und_auswahl(), davor, "typed with Alt")
            if wie == "abbrechen":
                self.tasten(Keys.ESCAPE)
                continue
            if wie == "tippen":
                self.tippe(text)
            elif wie == "paste":
                self.paste(text)
            self.assertEqual(self.pruefe("quorbel_test_feld", n, i, self.feld_und_auswahl()[0]), "",
                             f"the field of dialog {i + 1}")
            self.tasten(Keys.ENTER)
        self.assertEqual(len(fall["antworten"]), len(fall["dialoge"]))
        gezeichnet = fall["ergebnis"]["art"] == "gezeichnet"
        if gezeichnet:
            z = self.warte_ruhe()
            art, meldung = "gezeichnet", ""
        else:
            z = self.warte_box(vorher["boxen"] + 1)
            # The box's kind by its caption and icon, as the user tells it; anything else is no
            # kind at all and fails below.
            art = {("Information", "symbol information"): "information",
                   (programm, "symbol fehler"): "fehler"}.get((z["boxTitel"], z["boxSymbol"]),
                                                             f"{z['boxTitel']} {z['boxSymbol']}")
            meldung = z["boxText"]
            self.tasten(Keys.ENTER)
            z = self.warte_ruhe()
        self.assertEqual(z["pruefung"], {"eingaben": vorher["eingaben"] + len(fall["dialoge"]),
                                         "boxen": vorher["boxen"] + (not gezeichnet)})
        self.assertIn(art, ("gezeichnet", "information", "fehler"), "the box's caption and icon")
        self.assertEqual(self.pruefe("quorbel_test_ausgang", n, art, meldung), "")

    def feld_und_auswahl(self):
        return self.js("const f = document.getElementById('eingabe-feld');"
                       "return [f.value, f.selectionStart, f.selectionEnd];")

    def pruefe(self, funktion, *werte):
        """What the test page's check `funktion` says, given numbers and texts: empty if all is
        as the row says. Called directly, as a plain call that returns at once, while a
        command waits in a dialog too. The texts go into the program's memory as UTF-8 for the
        call and are freed after it."""
        return self.js(PRUEFEN, funktion, *werte)
