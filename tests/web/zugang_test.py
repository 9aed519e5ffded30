#!/usr/bin/python3
"""The page as Chromium gives it to a screen reader: its accessibility tree. Run by
seite_test.py."""

from selenium.webdriver.common.keys import Keys

from browser import PageTest, warte
from seitenhilfe import menue, ohne_marke, vorfahren


class AccessibilityTest(PageTest):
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
