#!/usr/bin/python3
"""The page in real browsers: quorbel.html, and the page of the conformance table and of the
queue of keys (quorbel_test.html, the same program with a way in for tests), driven through
WebDriver with real keys, clicks and taps (browser.py says how, in which engines, and what each
engine cannot do).

    seite_test.py --engine ENGINE QUORBEL_HTML QUORBEL_TEST_HTML [unittest's options, e.g. -k Worked]
    seite_test.py --bildschirmfoto DATEI.png QUORBEL_HTML

ENGINE is chromium (headless), webkitgtk (MiniBrowser on an X screen) or chromium-x11 (Chromium
on an X screen, for real key presses); each runs the classes that name it. The second form is no
test: it grows a tree of ten keys with F4 and Enter in a window of 1280 x 800 in headless
Chromium and saves the page as a PNG.
"""

import base64
import json
import pathlib
import re
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys

from browser import (MASCHINEN, PIXEL, Lauf, SeitenTest, beende_maschine, maschine, server,
                     url, warte)
import frist  # noqa: E402  (on the path through browser)

# Seconds for a whole run, below CTest's limit for it (tests/web/CMakeLists.txt): a last guard,
# should a call hang that not even its own deadline can interrupt.
GESAMT = 1700

# What a screen reader hears as the kind of an empty tree, by kind (ui/baumarten).
BAUMNAMEN = ["Integer-Baum", "String-Baum", "Punkt-Baum", "Adress-Baum"]

_tabelle = None
_menue = None

# Calls a check of the test page, Module._<arguments[0]>, with the further arguments, texts
# copied into the program's memory first; gives its answer as text.
PRUEFEN = """
const [funktion, ...werte] = arguments;
const zeiger = werte.map(w => {
    if (typeof w !== "string") return w;
    const laenge = Module.lengthBytesUTF8(w) + 1;
    const p = Module._malloc(laenge);
    Module.stringToUTF8(w, p, laenge);
    return p;
});
try {
    return Module.UTF8ToString(Module["_" + funktion](...zeiger));
} finally {
    werte.forEach((w, i) => { if (typeof w === "string") Module._free(zeiger[i]); });
}
"""


def tabelle():
    """The conformance table and the expected menu, as the test page gives them."""
    global _tabelle, _menue
    if _tabelle is None:
        d = maschine().d
        d.get(url(Lauf.pruefstand))
        warte(lambda: d.execute_script(
            "return typeof Module !== 'undefined' && !!Module.calledRun"), "the test page")
        _tabelle = json.loads(d.execute_script(
            "return UTF8ToString(Module._quorbel_test_tabelle())"))
        _menue = json.loads(d.execute_script("return UTF8ToString(Module._quorbel_test_menue())"))
    return _tabelle, _menue


def menue():
    return tabelle()[1]


def erste_prompts():
    """The prompt of the first insert dialog of each kind of tree, from the table."""
    prompts = {}
    for fall in tabelle()[0]:
        if fall["einfuegen"] and fall["art"] not in prompts:
            prompts[fall["art"]] = fall["dialoge"][0]["prompt"]
    return prompts


def akzent(caption):
    """The underlined letter of a caption: the one after '&'."""
    return caption[caption.index("&") + 1]


def ohne_marke(caption):
    return caption.replace("&", "")


class MenuSeitenTest(SeitenTest):
    """A page whose menu items are chosen, and what each one did checked."""

    def pruefe_wirkung(self, zeile, mit_maus):
        """Checks what choosing `zeile` did to a window with the tree 50, and closes what it
        opened: a box by its button or Enter, a dialog by "Abbrechen" or Escape."""
        wirkung = zeile["wirkung"]
        art, _, rest = wirkung.partition(" ")
        if art == "Nachricht":
            z = self.warte_box(1)
            self.assertEqual((z["boxTitel"], z["boxSymbol"], z["boxText"]), ("quorbel", "", rest))
            self.assertEqual(z["fokus"], "box")
            if mit_maus:
                self.klicke("#box-ok")
            else:
                self.tasten(Keys.ENTER)
            z = self.warte_ruhe()
            self.assertEqual(z["beschreibung"], "Integer-Baum: 50")
        elif art == "Eingabe":
            caption, prompt = rest.split("#")
            z = self.warte_eingabe(2)
            self.assertEqual((z["titel"], z["prompt"]), (caption, prompt))
            if mit_maus:
                self.klicke("#eingabe-abbrechen")
            else:
                self.tasten(Keys.ESCAPE)
            z = self.warte_ruhe()
            self.assertEqual(z["beschreibung"], "Integer-Baum: 50")
            self.assertEqual(z["pruefung"]["boxen"], 0)
        elif art == "baumart":
            n = int(rest)
            z = self.warte_ruhe()
            self.assertEqual(z["beschreibung"], f"{BAUMNAMEN[n]}: leer")
            self.assertEqual(self.tinte(0, 0, *self.leinwand()[:2]), 0, "the old tree is still drawn")
            self.tasten(Keys.F4)
            z = self.warte_eingabe(2)
            self.assertEqual(z["prompt"], erste_prompts()[n])
            self.tasten(Keys.ESCAPE)
            self.warte_ruhe()
        elif art == "gezeichnet":
            z = self.warte_ruhe()
            self.assertEqual(self.magenta(), 0, "the stale picture was not drawn over")
            breite = self.leinwand()[0]
            self.assertGreater(self.tinte(breite / 2 - 7, 0, 14, 15), 10, "50 is not drawn")
            self.assertEqual(z["beschreibung"], "Integer-Baum: 50")
        elif art == "geschlossen":
            z = warte(lambda: (lambda z: z if z["beendet"] else None)(self.zustand()),
                      "the page says the program has ended")
            self.assertFalse(z["seite"], "the window is still shown")
            self.tasten(Keys.F4)
            self.nach_zwei_bildern()
            self.assertEqual(self.pruefung()["eingaben"], 1, "an ended program took a key")
        else:
            self.fail(f"unknown effect {wirkung}")


# ---- the menu, its paths and what its items do --------------------------------------------------


def vorfahren(zeile):
    """The menu rows above an item, from the menu bar down."""
    zeilen = menue()
    kette = []
    for i in range(len(zeile["pfad"])):
        kette.append(next(z for z in zeilen if z["pfad"] == zeile["pfad"][:i]
                          and z["caption"] == zeile["pfad"][i]))
    return kette


def befehle():
    return [z for z in menue() if z["wirkung"] not in ("menue", "trenner")]


class MenuTest(MenuSeitenTest):
    """The menu bar as the expected menu says, and every item's effect, by mouse and by keys."""

    def waehle_mit_maus(self, zeile):
        for oben in vorfahren(zeile):
            self.klicke(f"[data-name={oben['name']}]")
            warte(lambda: oben["name"] in self.zustand()["offen"], f"{oben['caption']} open")
        self.klicke(f"[data-name={zeile['name']}]")

    def waehle_mit_alt(self, zeile):
        """Alt with the underlined letter of the bar's menu, then the letters down the path."""
        kette = vorfahren(zeile)
        self.alt(akzent(kette[0]["caption"]))
        for i, oben in enumerate(kette):
            warte(lambda: oben["name"] in self.zustand()["offen"], f"{oben['caption']} open")
            naechste = kette[i + 1] if i + 1 < len(kette) else zeile
            self.tasten(akzent(naechste["caption"]).lower())

    def waehle_mit_alt_allein(self, zeile):
        """Alt pressed and let go, which takes the keyboard to the menu bar, then the letters."""
        self.alt_allein()
        self.warte_js("document.activeElement.dataset.name === 'mi_datei'", "the menu bar")
        for oben in vorfahren(zeile):
            self.tasten(akzent(oben["caption"]).lower())
            warte(lambda: oben["name"] in self.zustand()["offen"], f"{oben['caption']} open")
        self.tasten(akzent(zeile["caption"]).lower())

    def laufe_befehle(self, waehle, mit_maus):
        for zeile in befehle():
            with self.subTest(item=zeile["name"]):
                self.oeffne()
                self.fuege_ein("50")
                if zeile["wirkung"] == "gezeichnet":
                    self.male_ueber()
                waehle(zeile)
                self.pruefe_wirkung(zeile, mit_maus)

    # Every entry in menu order: the menus above it, its caption with its underlined letter, the
    # function key shown beside it; a separator has no text and no name.
    def test_menu_is_the_expected_menu(self):
        gezeigt = self.js("""
            const aus = [];
            const sammle = (liste, pfad) => {
              for (const li of liste.children) {
                if (li.getAttribute('role') === 'separator') {
                  aus.push({pfad, caption: '-', taste: '', text: li.textContent,
                            label: li.getAttribute('aria-label')});
                  continue;
                }
                const k = li.firstElementChild;
                let caption = '';
                for (const n of k.querySelector('.beschriftung').childNodes)
                  caption += n.nodeName === 'U' ? '&' + n.textContent : n.textContent;
                const t = k.querySelector('.taste');
                aus.push({name: k.dataset.name, pfad, caption, taste: t ? t.textContent : ''});
                const m = li.querySelector(':scope > [role=menu]');
                if (m) sammle(m, [...pfad, caption]);
              }
            };
            sammle(document.getElementById('menueleiste'), []);
            return aus;""")
        erwartet = []
        for z in menue():
            if z["wirkung"] == "trenner":
                erwartet.append({"pfad": z["pfad"], "caption": "-", "taste": "", "text": "",
                                 "label": None})
            else:
                erwartet.append({k: z[k] for k in ("name", "pfad", "caption", "taste")})
        self.assertEqual(gezeigt, erwartet)

    # Each menu opened by mouse shows its entries as a desktop menu does: the underlined letter
    # underlined, the function key right of the caption.
    def test_open_menus_show_letters_and_keys(self):
        for zeile in (z for z in menue() if z["wirkung"] == "menue"):
            with self.subTest(menu=zeile["name"]):
                self.klicke("#baum")  # closes what is open
                for oben in vorfahren(zeile) + [zeile]:
                    self.klicke(f"[data-name={oben['name']}]")
                    warte(lambda: oben["name"] in self.zustand()["offen"], "menu open")
                eintraege = self.js("""
                    const menue = document.querySelector(`[data-name=${arguments[0]}]`).nextElementSibling;
                    return [...menue.querySelectorAll(':scope > li > [role=menuitem]')].map(k => {
                      const u = k.querySelector('u'), t = k.querySelector('.taste');
                      const r = k.getBoundingClientRect();
                      return {name: k.dataset.name, sichtbar: r.width > 0 && r.height > 0,
                              unterstrichen: !!u && getComputedStyle(u).textDecorationLine.includes('underline'),
                              tasteRechts: !t || t.getBoundingClientRect().left >
                                           k.querySelector('.beschriftung').getBoundingClientRect().right};
                    });""", zeile["name"])
                unter = [z["name"] for z in menue() if z["pfad"] == zeile["pfad"] + [zeile["caption"]]
                         and z["wirkung"] != "trenner"]
                self.assertEqual([e["name"] for e in eintraege], unter)
                for e in eintraege:
                    self.assertEqual((e["sichtbar"], e["unterstrichen"], e["tasteRechts"]),
                                     (True, True, True), e["name"])

    def test_every_item_by_mouse(self):
        self.laufe_befehle(self.waehle_mit_maus, mit_maus=True)

    def test_every_item_by_alt_and_its_letters(self):
        self.laufe_befehle(self.waehle_mit_alt, mit_maus=False)

    def test_every_item_by_alt_alone_then_its_letters(self):
        self.laufe_befehle(self.waehle_mit_alt_allein, mit_maus=False)

    # Ways through the menus by the arrow keys, Home, End and Enter, each to the item it ends on.
    def test_arrow_keys_home_end_and_enter(self):
        faelle = [
            ("down the menus to Einfügen",
             ["Alt", Keys.RIGHT, Keys.DOWN, Keys.DOWN, Keys.DOWN, Keys.RIGHT, Keys.ENTER],
             "mi_Einf"),
            ("round both ends to mittlerer Weg",
             ["Alt", Keys.LEFT, Keys.DOWN, Keys.UP, Keys.RIGHT, Keys.END, Keys.ENTER], "mi_weg"),
            ("Enter opens the menus", ["Alt", Keys.ENTER, Keys.ENTER, Keys.ENTER], "mi_preorder"),
            ("Home in a menu", ["Alt", Keys.DOWN, Keys.END, Keys.HOME, Keys.RIGHT, Keys.DOWN,
                                Keys.ENTER], "mi_inorder"),
            # Right from an entry without a menu goes to the next menu of the bar, Left from a
            # submenu back to its entry, Left from a menu of the bar to the menu before; Up from
            # the first entry round to the last, past the separator.
            ("right and left along the bar",
             ["Alt+D", Keys.DOWN, Keys.RIGHT, Keys.RIGHT, Keys.LEFT, Keys.LEFT, Keys.UP,
              Keys.ENTER], "mi_beenden"),
        ]
        for name, tasten, ziel in faelle:
            with self.subTest(way=name):
                self.oeffne()
                self.fuege_ein("50")
                for taste in tasten:
                    if taste == "Alt":
                        self.alt_allein()
                    elif taste == "Alt+D":
                        self.alt("d")
                    else:
                        self.tasten(taste)
                self.pruefe_wirkung(next(z for z in menue() if z["name"] == ziel), mit_maus=False)

    # Escape closes one menu after the other, then gives the keyboard back to the diagram, whose
    # keys work again; Alt alone a second time does the same at once.
    def test_escape_closes_step_by_step(self):
        self.alt("d")
        self.tasten("e")
        z = warte(lambda: (lambda z: z if z["offen"] == ["mi_datei", "mi_export"] else None)(
            self.zustand()), "Datei and Export open")
        self.assertEqual(z["fokus"], "mi_preorder")
        schritte = [(["mi_datei"], "mi_export"), ([], "mi_datei"), ([], "baum")]
        for offen, fokus in schritte:
            self.tasten(Keys.ESCAPE)
            z = self.zustand()
            self.assertEqual((z["offen"], z["menues"], z["fokus"]), (offen, len(offen), fokus))
        self.alt_allein()
        self.assertEqual(self.zustand()["fokus"], "mi_datei")
        self.alt_allein()
        self.assertEqual(self.zustand()["fokus"], "baum")
        self.tasten(Keys.F4)
        self.assertEqual(self.warte_eingabe(1)["prompt"], "Geben Sie die Zahl an:")

    # A click outside the menus closes them, as a desktop menu does.
    def test_click_outside_closes_the_menus(self):
        self.klicke("[data-name=mi_bearbeiten]")
        self.klicke("[data-name=mi_neuerbaum]")
        warte(lambda: len(self.zustand()["offen"]) == 2, "two menus open")
        self.klicke("#baum")
        z = self.zustand()
        self.assertEqual((z["offen"], z["menues"]), ([], 0))

    # Alt held while clicking, then let go, is no "Alt alone": the keyboard stays where it is.
    def test_alt_let_go_after_a_click_stays_with_the_diagram(self):
        ActionChains(self.d).key_down(Keys.ALT).move_to_element(self.element("#baum")).click() \
            .key_up(Keys.ALT).perform()
        self.nach_zwei_bildern()
        z = self.zustand()
        self.assertEqual((z["fokus"], z["offen"]), ("baum", []))

    # Option with a letter on a Mac or an iPad's keyboard types another character ("∫" for B):
    # in the window it opens the menu of the letter's key all the same; in the field it types.
    def test_option_with_a_menus_letter_as_a_mac_sends_it(self):
        self.braucht("tasten_senden", "only Chromium's protocol sends a key with a code of its own")

        def option_b():
            for art in ("keyDown", "keyUp"):
                self.d.execute_cdp_cmd("Input.dispatchKeyEvent", {
                    "type": art, "modifiers": 1, "key": "∫", "code": "KeyB", "text": "∫" if art == "keyDown" else "",
                    "windowsVirtualKeyCode": 66})

        option_b()
        z = warte(lambda: (lambda z: z if z["offen"] == ["mi_bearbeiten"] else None)(self.zustand()),
                  "Bearbeiten open")
        self.assertEqual(z["fokus"], "mi_neuerbaum")
        self.tasten(Keys.ESCAPE, Keys.ESCAPE)
        self.tasten(Keys.F4)
        self.warte_eingabe(1)
        option_b()
        self.nach_zwei_bildern()
        z = self.zustand()
        self.assertEqual((z["feld"], z["offen"]), ("∫", []))
        self.tasten(Keys.ESCAPE)
        self.warte_ruhe()


class FunctionKeyTest(MenuSeitenTest):
    """Every function key runs its item, and the page keeps it from the browser; a key without an
    item is left to the browser and does nothing of the program's."""

    def test_every_function_key(self):
        mit_item = {z["taste"]: z for z in menue() if z["taste"]}
        self.assertEqual(sorted(mit_item, key=lambda t: int(t[1:])),
                         ["F3", "F4", "F5", "F7", "F8", "F9", "F10"])
        for taste in ["F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11"]:
            with self.subTest(key=taste):
                self.oeffne()
                self.fuege_ein("50")
                zeile = mit_item.get(taste)
                if zeile and zeile["wirkung"] == "gezeichnet":
                    self.male_ueber()
                vorher = len(self.js("return __pruefung.tasten"))
                self.tasten(getattr(Keys, taste))
                gedrueckt = self.js("return __pruefung ? __pruefung.tasten : null")
                self.assertIsNotNone(gedrueckt, "the page was loaded anew")
                # What the browser would do with the key (F3 find, F5 reload, F7 caret
                # browsing, F10 its menu) happens only where the page let it pass.
                self.assertEqual(gedrueckt[vorher:], [[taste, zeile is not None]])
                if zeile:
                    self.pruefe_wirkung(zeile, mit_maus=False)
                else:
                    self.nach_zwei_bildern()
                    z = self.zustand()
                    self.assertEqual((z["eingabe"], z["box"], z["offen"], z["fokus"]),
                                     (False, False, [], "baum"))
                    self.assertEqual(z["pruefung"], {"eingaben": 1, "boxen": 0})
                self.assertIsNotNone(self.pruefung(), "the page was loaded anew")
                # The keys are the window's again.
                n = self.pruefung()["eingaben"] + 1
                self.tasten(Keys.F4)
                self.assertEqual(self.warte_eingabe(n)["prompt"], "Geben Sie die Zahl an:")


class DialogTest(SeitenTest):
    """The input dialog and the three boxes as the user meets them."""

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
                vorher = self.pruefung()
                if offen == "input dialog":
                    self.tasten(Keys.F4)
                    self.warte_eingabe(vorher["eingaben"] + 1)
                else:
                    self.tasten(Keys.F7)
                    self.warte_box(vorher["boxen"] + 1)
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
                z = self.zustand()
                for schluessel in ("eingabe", "box", "titel", "prompt", "feld", "boxText",
                                   "offen", "menues", "pruefung", "fokus"):
                    self.assertEqual(z[schluessel], davor[schluessel], schluessel)
                # Alt with a menu's letter opens no menu. (In the field the browser may take it
                # as a character, as a Mac's Option key types "@" or "€"; that is the field's.)
                self.alt("b")
                self.nach_zwei_bildern()
                z = self.zustand()
                for schluessel in ("eingabe", "box", "titel", "prompt", "boxText", "offen",
                                   "menues", "pruefung", "fokus"):
                    self.assertEqual(z[schluessel], davor[schluessel], schluessel)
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
                vorher = self.pruefung()
                if offen == "input dialog":
                    self.tasten(Keys.F4)
                    self.warte_eingabe(vorher["eingaben"] + 1)
                else:
                    self.tasten(Keys.F7)
                    self.warte_box(vorher["boxen"] + 1)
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
                    z = self.zustand()
                    for schluessel in ("eingabe", "box", "titel", "prompt", "feld", "boxText",
                                       "pruefung", "beendet", "lauf"):
                        self.assertEqual(z[schluessel], davor[schluessel], f"{weg}: {schluessel}")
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


class TitleTest(SeitenTest):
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


class DriverTest(SeitenTest):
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


class WindowTest(SeitenTest):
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


class WorkedExampleTest(SeitenTest):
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


class ConformanceTest(SeitenTest):
    """Every row of the conformance table through the page's real dialogs, typed key by key or
    pasted through the clipboard, with one expected result per row as on every backend."""

    @property
    def seite(self):
        return Lauf.pruefstand

    def test_every_row(self):
        faelle = tabelle()[0]
        programm = pathlib.Path(Lauf.pruefstand).stem
        gelaufen = 0
        for n, fall in enumerate(faelle):
            with self.subTest(row=fall["name"]):
                ok = False
                try:
                    self.laufe_zeile(n, fall, programm)
                    ok = True
                finally:
                    gelaufen += 1
                    if not ok:
                        self.oeffne()  # a row that failed may have left a dialog open
        print(f"\n{gelaufen} rows of the conformance table", file=sys.stderr)
        self.assertEqual(gelaufen, len(faelle))
        self.assertGreater(len(faelle), 80)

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
            if wie == "abbrechen":
                self.tasten(Keys.ESCAPE)
                continue
            if wie == "tippen":
                self.tippe(text)
            elif wie == "einfuegen":
                self.fuege_ein_ueber_zwischenablage(text)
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

    def pruefe(self, funktion, *werte):
        """What the test page's check `funktion` says, given numbers and texts: empty if all is
        as the row says. Called directly, as a plain call that returns at once, while a
        command waits in a dialog too. The texts go into the program's memory as UTF-8 for the
        call and are freed after it."""
        return self.js(PRUEFEN, funktion, *werte)


class AccessibilityTest(SeitenTest):
    """The page as Chromium gives it to a screen reader: its accessibility tree."""

    MASCHINEN = ("chromium",)

    def ax_knoten(self):
        return [k for k in self.d.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
                if not k.get("ignored")]

    def ax_von(self, selektor):
        """The element's node in the accessibility tree, and all nodes by their ids."""
        wurzel = self.d.execute_cdp_cmd("DOM.getDocument", {})["root"]["nodeId"]
        dom = self.d.execute_cdp_cmd("DOM.querySelector", {"nodeId": wurzel, "selector": selektor})
        backend = self.d.execute_cdp_cmd("DOM.describeNode", {"nodeId": dom["nodeId"]})["node"]["backendNodeId"]
        alle = {k["nodeId"]: k for k in self.d.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]}
        treffer = [k for k in alle.values() if k.get("backendDOMNodeId") == backend and not k.get("ignored")]
        self.assertEqual(len(treffer), 1, f"{selektor} in the accessibility tree")
        return treffer[0], alle

    @staticmethod
    def text_unter(k, alle):
        """The text under a node, as a screen reader reads it there, a blank between two
        elements."""
        if k.get("role", {}).get("value") == "StaticText":
            return k.get("name", {}).get("value", "")
        return " ".join(AccessibilityTest.text_unter(alle[kind], alle)
                       for kind in k.get("childIds", []) if kind in alle)

    def diagramm(self):
        """The diagram's name, and the text of its details: the tree, which a screen reader
        reads in browse mode and gives when asked where the focus is."""
        baum, _ = self.ax_von("#baum")
        self.assertEqual(baum["role"]["value"], "image")
        # A description would be said every time the focus comes back to the diagram.
        self.assertNotIn("description", baum)
        eigen = {p["name"]: p["value"] for p in baum.get("properties", [])}
        details, alle = self.ax_von("#baumtext")
        self.assertEqual([r.get("backendDOMNodeId") for r in eigen.get("details", {}).get("relatedNodes", [])],
                         [details["backendDOMNodeId"]])
        return baum.get("name", {}).get("value"), self.text_unter(details, alle)

    def ansage(self):
        """The live region: its politeness and the text under it."""
        k, alle = self.ax_von("#ansage")
        # Not a status bar: Orca reads a status bar from a copy of its own, not as it stands.
        self.assertNotEqual(k.get("role", {}).get("value"), "status")
        eigenschaften = {p["name"]: p["value"].get("value") for p in k.get("properties", [])}
        return eigenschaften.get("live"), self.text_unter(k, alle)

    # After every command the diagram's details are the tree as text, and the live region
    # carries the same text, so that it is said.
    def test_diagram_described_after_every_command(self):
        schritte = [
            ("start", lambda: None, "Integer-Baum: leer"),
            ("inserted 50", lambda: self.fuege_ein("50"), "Integer-Baum: 50"),
            ("inserted 30 and 70", lambda: (self.fuege_ein("30"), self.fuege_ein("70")),
             "Integer-Baum: 50 (links 30, rechts 70)"),
            ("deleted 30", lambda: self.fuege_ein("30", Keys.F3), "Integer-Baum: 50 (rechts 70)"),
            ("a new tree of texts", lambda: (self.alt("b"), self.tasten("n", "s"), self.warte_ruhe()),
             "String-Baum: leer"),
            ("inserted a text", lambda: self.fuege_ein("Baum"), "String-Baum: Baum"),
        ]
        for name, befehl, text in schritte:
            with self.subTest(step=name):
                befehl()
                self.assertEqual(warte(lambda: (lambda d: d if d[1] == text else None)(
                    self.diagramm()), f"the description {text}"), ("Baumdiagramm", text))
                live, gesagt = self.ansage()
                self.assertEqual(live, "polite")
                if name != "start":
                    self.assertEqual(gesagt, text)

    # The dialog is named by its caption and modal, its field labelled by the prompt, and no
    # form between them (Orca in WebKitGTK looks for a field's context no further than its
    # form); a box is named by its caption and its text and holds them, with the focus on the
    # box itself, not described by the text (which Orca would say a second time).
    def test_dialogs_named_and_their_field_labelled_by_its_prompt(self):
        self.fuege_ein("50")
        for taste, caption, prompt in ((Keys.F4, "Einfügen", "Geben Sie die Zahl an:"),
                                       (Keys.F3, "Löschen", "Geben Sie die Wurzel an:")):
            with self.subTest(dialog=caption):
                n = self.pruefung()["eingaben"] + 1
                self.tasten(taste)
                self.warte_eingabe(n)
                knoten = self.ax_knoten()
                dialog = [k for k in knoten if k.get("role", {}).get("value") == "dialog"]
                feld = [k for k in knoten if k.get("role", {}).get("value") == "textbox"]
                self.assertEqual([k["name"]["value"] for k in dialog], [caption])
                eigen = {p["name"]: p["value"].get("value") for p in dialog[0]["properties"]}
                self.assertTrue(eigen.get("modal"))
                self.assertEqual([k["name"]["value"] for k in feld], [prompt])
                self.assertEqual([k for k in knoten if k.get("role", {}).get("value") == "form"], [])
                self.tasten(Keys.ESCAPE)
                self.warte_ruhe()
        self.tasten(Keys.F7)
        self.warte_box(1)
        box, alle = self.ax_von("#box")
        eigen = {p["name"]: p["value"].get("value") for p in box.get("properties", [])}
        # The text is read as one run of words; how the line break comes through is the
        # browser's affair.
        self.assertEqual((box["role"]["value"], " ".join(box["name"]["value"].split()), "description" in box,
                          eigen.get("focused"), " ".join(self.text_unter(box, alle).split())),
                         ("dialog", "quorbel Höhenbalance eines Knotens Diese Option ist noch nicht implementiert.",
                          False, True,
                          "quorbel Höhenbalance eines Knotens Diese Option ist noch nicht implementiert. OK"))
        self.tasten(Keys.ENTER)
        self.warte_ruhe()

    # The menu bar, each menu and its entries with their roles and their names without "&"
    # (and without the function key or the submenu's arrow), the function key as the entry's
    # shortcut; a separator without a name.
    def test_menus_as_a_screen_reader_has_them(self):
        self.alt_allein()
        knoten = self.ax_knoten()
        leiste = [k for k in knoten if k.get("role", {}).get("value") == "menubar"]
        self.assertEqual(len(leiste), 1)
        oben = [(k["role"]["value"], k["name"]["value"]) for k in knoten
                if k.get("role", {}).get("value") == "menuitem"]
        self.assertEqual(oben, [("menuitem", ohne_marke(z["caption"])) for z in menue() if not z["pfad"]])
        self.tasten(Keys.ESCAPE)
        for zeile in (z for z in menue() if z["wirkung"] == "menue"):
            with self.subTest(menu=zeile["name"]):
                self.klicke("#baum")  # closes what is open
                for o in vorfahren(zeile) + [zeile]:
                    self.klicke(f"[data-name={o['name']}]")
                    warte(lambda: o["name"] in self.zustand()["offen"], "menu open")
                alle = {k["nodeId"]: k for k in self.ax_knoten()}
                menues = [k for k in alle.values() if k.get("role", {}).get("value") == "menu"
                          and k["name"]["value"] == ohne_marke(zeile["caption"])]
                self.assertEqual(len(menues), 1, "the menu named by its entry")
                gefunden = []

                def sammle(k):
                    rolle = k.get("role", {}).get("value")
                    if rolle in ("menuitem", "separator"):
                        eigen = {p["name"]: p["value"].get("value") for p in k.get("properties", [])}
                        gefunden.append((rolle, k.get("name", {}).get("value", ""),
                                         eigen.get("keyshortcuts", "")))
                        return
                    for kind in k.get("childIds", []):
                        if kind in alle:
                            sammle(alle[kind])

                for kind in menues[0].get("childIds", []):
                    if kind in alle:
                        sammle(alle[kind])
                erwartet = [("separator", "", "") if z["wirkung"] == "trenner"
                            else ("menuitem", ohne_marke(z["caption"]), z["taste"])
                            for z in menue() if z["pfad"] == zeile["pfad"] + [zeile["caption"]]]
                self.assertEqual(gefunden, erwartet)


class TouchTest(SeitenTest):
    """A finger on a tablet: a coarse pointer, no hover, taps (Chromium's touch emulation)."""

    MASCHINEN = ("chromium",)

    def setUp(self):
        super().setUp()
        self.d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                               {"enabled": True, "maxTouchPoints": 5})
        self.oeffne()

    def tippe_an(self, selektor):
        finger = PointerInput(interaction.POINTER_TOUCH, "finger")
        aktionen = ActionBuilder(self.d, mouse=finger)
        aktionen.pointer_action.move_to(self.element(selektor)).pointer_down().pointer_up()
        aktionen.perform()

    def groesse(self, selektor):
        return self.js("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                       "return [r.width, r.height];", selektor)

    def test_every_entry_and_button_is_big_enough_for_a_finger(self):
        self.assertEqual(self.js("return [matchMedia('(pointer: coarse)').matches,"
                                 " matchMedia('(hover: none)').matches]"), [True, True])
        for zeile in [None] + [z for z in menue() if z["wirkung"] == "menue"]:
            with self.subTest(menu=zeile["name"] if zeile else "the bar"):
                if zeile:
                    self.tippe_an("#baum")
                    for o in vorfahren(zeile) + [zeile]:
                        self.tippe_an(f"[data-name={o['name']}]")
                        warte(lambda: o["name"] in self.zustand()["offen"], "menu open")
                pfad = zeile["pfad"] + [zeile["caption"]] if zeile else []
                for z in menue():
                    if z["pfad"] == pfad and z["wirkung"] != "trenner":
                        b, h = self.groesse(f"[data-name={z['name']}]")
                        self.assertTrue(b >= 44 and h >= 44, f"{z['name']}: {b} x {h}")
        self.tippe_an("#baum")
        self.assertEqual(self.zustand()["offen"], [], "a tap outside closes the menus")
        self.tippe_an("[data-name=mi_bearbeiten]")
        self.tippe_an("[data-name=mi_knoten]")
        self.tippe_an("[data-name=mi_Einf]")
        self.warte_eingabe(1)
        for knopf in ("#eingabe-ok", "#eingabe-abbrechen", "#eingabe-feld"):
            b, h = self.groesse(knopf)
            self.assertTrue(b >= 44 and h >= 44, f"{knopf}: {b} x {h}")
        self.tippe_an("#eingabe-abbrechen")
        self.warte_ruhe()
        self.tippe_an("[data-name=mi_ansicht]")
        self.tippe_an("[data-name=mi_baumeigen]")
        self.tippe_an("[data-name=mi_balG]")
        self.warte_box(1)
        b, h = self.groesse("#box-ok")
        self.assertTrue(b >= 44 and h >= 44, f"#box-ok: {b} x {h}")
        self.tippe_an("#box-ok")
        self.warte_ruhe()

    # Taps alone: insert a key through the menus and the dialog's buttons, get the box for a
    # key that is there already, start a tree of texts.
    def test_taps_insert_a_key_and_start_a_new_tree(self):
        def einfuegen():
            for name in ("mi_bearbeiten", "mi_knoten", "mi_Einf"):
                self.tippe_an(f"[data-name={name}]")

        einfuegen()
        self.warte_eingabe(1)
        self.tippe("42")
        self.tippe_an("#eingabe-ok")
        self.assertEqual(self.warte_ruhe()["beschreibung"], "Integer-Baum: 42")
        einfuegen()
        self.warte_eingabe(2)
        self.tippe("42")
        self.tippe_an("#eingabe-ok")
        z = self.warte_box(1)
        self.assertEqual((z["boxTitel"], z["boxText"]), ("Information", "Element bereits vorhanden."))
        self.tippe_an("#box-ok")
        self.warte_ruhe()
        for name in ("mi_bearbeiten", "mi_neuerbaum", "mi_string"):
            self.tippe_an(f"[data-name={name}]")
        self.assertEqual(self.warte_ruhe()["beschreibung"], "String-Baum: leer")
        einfuegen()
        z = self.warte_eingabe(3)
        self.assertEqual(z["prompt"], "Geben Sie die Zeichenkette an:")
        self.tippe_an("#eingabe-abbrechen")
        self.assertEqual(self.warte_ruhe()["beschreibung"], "String-Baum: leer")


class PrivacyTest(SeitenTest):
    """Nothing leaves the device and nothing is kept."""

    def benutze(self):
        """What a lesson does with the page: keys inserted and deleted, a box, a new tree."""
        self.fuege_ein("50")
        self.fuege_ein("30")
        self.fuege_ein("30", Keys.F3)
        self.tasten(Keys.F7)
        self.warte_box(1)
        self.tasten(Keys.ENTER)
        self.warte_ruhe()
        self.alt("b")
        self.tasten("n", "p")
        self.warte_ruhe()

    # No resource fetched while the page is used, as the page itself sees it.
    def test_no_resource_fetched(self):
        self.benutze()
        self.assertEqual(self.js("return performance.getEntriesByType('resource').map(e => e.name)"), [])

    # Every request the browser makes from navigating to the page to the end of its use: the
    # one allowed is the page's own file, loaded as the document. A data: address counts too
    # (the WebAssembly inside the page is compiled from its bytes, not fetched).
    def test_no_request_while_loading_and_using_the_page(self):
        self.braucht("protokoll", "WebKitWebDriver gives no log of the browser's requests")
        self.d.get("about:blank")
        self.d.get_log("performance")
        self.d.get_log("browser")
        self.oeffne()
        self.benutze()
        anfragen = []
        andere = []
        for eintrag in self.d.get_log("performance"):
            nachricht = json.loads(eintrag["message"])["message"]
            methode = nachricht["method"]
            if methode == "Network.requestWillBeSent":
                p = nachricht["params"]
                anfragen.append((p["request"]["url"], p.get("type")))
            elif methode.startswith("Network.webSocket") or methode.startswith("Network.webTransport") \
                    or methode == "Network.eventSourceMessageReceived":
                andere.append(methode)
        self.assertEqual(anfragen, [(url(Lauf.quorbel), "Document")])
        self.assertEqual(andere, [])
        # Nor did the page's policy have to refuse anything, and nothing failed.
        meldungen = [m["message"] for m in self.d.get_log("browser") if m["level"] in ("SEVERE", "WARNING")]
        self.assertEqual(meldungen, [])

    def test_no_cookie_and_no_storage(self):
        self.fuege_ein("50")
        self.assertEqual(self.d.get_cookies(), [])
        if "protokoll" in self.m.kann:
            self.assertEqual(self.d.execute_cdp_cmd("Storage.getCookies", {})["cookies"], [])
        self.assertEqual(self.js("return document.cookie"), "")
        self.assertEqual(self.js("return [localStorage.length, sessionStorage.length]"), [0, 0])
        self.assertEqual(self.d.execute_async_script(
            "const fertig = arguments[0];"
            "indexedDB.databases().then(d => fertig(d.map(x => x.name)), e => fertig(String(e)));"), [])

    # The policy is there, allows nothing by default but the page's own script and style sheet
    # by their hashes, its icons inside it and the manifest it makes in memory, and is in
    # force: an image from a server is refused before it is asked for.
    def test_content_security_policy(self):
        politik = self.js("return [...document.querySelectorAll('meta[http-equiv]')]"
                          ".filter(m => m.httpEquiv.toLowerCase() === 'content-security-policy')"
                          ".map(m => m.content)")
        self.assertEqual(len(politik), 1)
        regeln = {r.split()[0]: r.split()[1:] for r in politik[0].split(";") if r.strip()}
        for regel in ("script-src", "style-src"):
            self.assertRegex(regeln[regel][0], r"^'sha256-[A-Za-z0-9+/]{43}='$", regel)
        # Exactly this, and nothing wider: the WebAssembly compiled by the browser (and eval for
        # Safari before 16, which knows no other way to allow that), the icons inside the page,
        # the manifest made in memory.
        self.assertEqual(regeln, {
            "default-src": ["'none'"],
            "script-src": [regeln["script-src"][0], "'wasm-unsafe-eval'", "'unsafe-eval'"],
            "style-src": [regeln["style-src"][0]], "img-src": ["data:"], "manifest-src": ["blob:"],
            "base-uri": ["'none'"], "form-action": ["'none'"]})
        verweigert = self.d.execute_async_script("""
            const fertig = arguments[0];
            document.addEventListener('securitypolicyviolation',
                                      e => fertig(e.effectiveDirective), {once: true});
            const bild = new Image();
            bild.src = 'http://127.0.0.1:9/bild.png';""")
        self.assertEqual(verweigert, "img-src")


# ---- the screenshot, no test --------------------------------------------------------------------


def bildschirmfoto(ziel, seite):
    """Ten keys inserted with F4 and Enter in a window of 1280 x 800, saved as a PNG."""
    Lauf.art = MASCHINEN["chromium"]
    m = maschine()
    d = m.d
    try:
        m.fenster(1280, 800)
        d.get(url(seite))
        warte(lambda: d.execute_script(
            "return !document.getElementById('seite').hidden && "
            "document.activeElement === document.getElementById('baum')"), "the page")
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
    """Every test of the classes that run in engine `art`, those of the page's further suites
    included, matching one of `muster` (unittest's -k) if any is given."""
    import darstellung_test
    import tasten_test
    lader = unittest.TestLoader()
    if muster:
        lader.testNamePatterns = [m if "*" in m else f"*{m}*" for m in muster]
    suite = unittest.TestSuite()
    for modul in (sys.modules[__name__], tasten_test, darstellung_test):
        for name in dir(modul):
            klasse = getattr(modul, name)
            if isinstance(klasse, type) and issubclass(klasse, SeitenTest) \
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
