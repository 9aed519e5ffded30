#!/usr/bin/python3
"""The page under a finger on a tablet: entries and buttons big enough, and taps alone
enough to use it. Run by seite_test.py."""

from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

from browser import PageTest, warte
from seitenhilfe import menue, vorfahren


class TouchTest(PageTest):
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
