#!/usr/bin/python3
"""The page's menu bar as the expected menu says, every item's effect chosen by mouse and by
keys, and the function keys. Run by seite_test.py."""

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from browser import warte
from seitenhilfe import MenuPageTest, akzent, befehle, menue, vorfahren


class MenuTest(MenuPageTest):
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
    # in the window it opens the menu of the letter's key all the same; in the field it types,
    # as Option's "@" for L and "[" for 5 on a German keyboard do ("∫", without a Windows-1252
    # code, shows as the "?" it will be). Alt with the key's own letter or digit, as Linux and
    # Windows send it, types nothing.
    def test_option_with_a_menus_letter_as_a_mac_sends_it(self):
        self.braucht("tasten_senden", "only Chromium's protocol sends a key with a code of its own")

        def mit_alt(zeichen, code, taste):
            for art in ("keyDown", "keyUp"):
                self.d.execute_cdp_cmd("Input.dispatchKeyEvent", {
                    "type": art, "modifiers": 1, "key": zeichen, "code": code,
                    "text": zeichen if art == "keyDown" else "", "windowsVirtualKeyCode": taste})

        def option_b():
            mit_alt("∫", "KeyB", 66)

        option_b()
        z = warte(lambda: (lambda z: z if z["offen"] == ["mi_bearbeiten"] else None)(self.zustand()),
                  "Bearbeiten open")
        self.assertEqual(z["fokus"], "mi_neuerbaum")
        self.tasten(Keys.ESCAPE, Keys.ESCAPE)
        self.tasten(Keys.F4)
        self.warte_eingabe(1)
        option_b()
        mit_alt("@", "KeyL", 76)
        mit_alt("n", "KeyN", 78)
        mit_alt("[", "Digit5", 53)
        mit_alt("5", "Digit5", 53)
        self.nach_zwei_bildern()
        z = self.zustand()
        self.assertEqual((z["feld"], z["offen"]), ("?@[", []))
        self.tasten(Keys.ESCAPE)
        self.warte_ruhe()


class FunctionKeyTest(MenuPageTest):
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
