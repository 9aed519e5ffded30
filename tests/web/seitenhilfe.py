#!/usr/bin/python3
"""What the page's test suites share: the conformance table and the expected menu as the test
page gives them, a call of the test page's checks, and the choice of menu items with a check of
what each one did."""

import json

from selenium.webdriver.common.keys import Keys

from browser import Lauf, PageTest, maschine, url, warte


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


class MenuPageTest(PageTest):
    """A page whose menu items are chosen, and what each one did checked."""

    def pruefe_wirkung(self, zeile, mit_maus):
        """Checks what choosing `zeile` did to a window with the tree 50, and closes what it
        opened: a box by its button or Enter, a dialog by "Abbrechen" or Escape."""
        art = zeile["wirkung"]
        if art == "nachricht":
            z = self.warte_box(1)
            self.assertEqual((z["boxTitel"], z["boxSymbol"], z["boxText"]),
                             ("quorbel", "", zeile["text"]))
            self.assertEqual(z["fokus"], "box")
            if mit_maus:
                self.klicke("#box-ok")
            else:
                self.tasten(Keys.ENTER)
            z = self.warte_ruhe()
            self.assertEqual(z["beschreibung"], "Integer-Baum: 50")
        elif art == "eingabe":
            dialog = zeile["dialog"]
            z = self.warte_eingabe(2)
            self.assertEqual((z["titel"], z["prompt"]), (dialog["caption"], dialog["prompt"]))
            if mit_maus:
                self.klicke("#eingabe-abbrechen")
            else:
                self.tasten(Keys.ESCAPE)
            z = self.warte_ruhe()
            self.assertEqual(z["beschreibung"], "Integer-Baum: 50")
            self.assertEqual(z["pruefung"]["boxen"], 0)
        elif art == "baumart":
            n = zeile["baumart"]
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
            self.fail(f"unknown effect {art}")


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
