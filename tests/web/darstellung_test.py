"""How the page looks: readable in every colour scheme, a scheme's change shown at once, the
keyboard's focus shown clear of the picture, the diagram sharp under a pinch, and at home on a
tablet's home screen. Run by seite_test.py."""

import base64
import collections
import io
import json
import sys

from selenium.webdriver.common.keys import Keys

from browser import Lauf, PageTest, server, warte


def leuchtdichte(farbe):
    """The relative luminance of an sRGB colour, as WCAG reckons it."""
    def kanal(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (kanal(c) for c in farbe[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def kontrast(a, b):
    hell, dunkel = sorted((leuchtdichte(a), leuchtdichte(b)), reverse=True)
    return (hell + 0.05) / (dunkel + 0.05)


def text_kontrast(pixel):
    """The contrast of a text against the ground it stands on, from the pixels of its own box:
    the ground is the commonest colour there, the text the colour furthest from it (a glyph's
    stem is drawn in its full colour)."""
    grund = collections.Counter(pixel).most_common(1)[0][0]
    tinte = max(pixel, key=lambda p: kontrast(p, grund))
    return kontrast(tinte, grund), grund, tinte


# The colour schemes, as Chromium emulates them: the media features a system's settings give.
SCHEMEN = {
    "light": [],
    "dark": [{"name": "prefers-color-scheme", "value": "dark"}],
    "forced light": [{"name": "forced-colors", "value": "active"},
                     {"name": "prefers-color-scheme", "value": "light"}],
    "forced dark": [{"name": "forced-colors", "value": "active"},
                    {"name": "prefers-color-scheme", "value": "dark"}],
}

# The texts of the page as [selector, what], the box each is read in is its own text's.
TEXTE_MENUE = [("[data-name=mi_datei] .beschriftung", "menu bar entry"),
               ("[data-name=mi_bearbeiten] .beschriftung", "open menu bar entry"),
               ("[data-name=mi_neuerbaum] .beschriftung", "focused menu entry"),
               ("[data-name=mi_baum] .beschriftung", "menu entry")]
TEXTE_EINGABE = [("#eingabe-titel", "dialog caption"), ("#eingabe-prompt", "prompt"),
                 ("#eingabe-ok", "OK"), ("#eingabe-abbrechen", "Abbrechen")]
TEXTE_BOX = [("#box-titel", "box caption"), ("#box-text", "box text"), ("#box-ok", "box OK")]


def auswahl(test, bild):
    """The contrast of the input dialog's selected suggestion against its selection, from the
    picture: a band through the middle of the selected text, from its first character to its
    last (the selection's own ground is the commonest colour there)."""
    links, oben, breite, hoehe = test.js("""
        const f = document.getElementById('eingabe-feld'), s = getComputedStyle(f);
        const x = document.createElement('canvas').getContext('2d');
        x.font = s.font;
        const r = f.getBoundingClientRect();
        return [r.left + parseFloat(s.borderLeftWidth) + parseFloat(s.paddingLeft),
                r.top + r.height / 2, x.measureText(f.value.slice(f.selectionStart, f.selectionEnd)).width,
                parseFloat(s.fontSize)];""")
    return text_kontrast(list(bild.crop((round(links) + 1, round(oben - hoehe / 3),
                                         round(links + breite) - 1, round(oben + hoehe / 3))).getdata()))


class ColourSchemeTest(PageTest):
    """Every text and line readable in the light and the dark scheme and in both palettes of
    forced colours (Windows' high contrast), measured in the pixels Chromium shows."""

    MASCHINEN = ("chromium",)

    def schema(self, name):
        self.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": SCHEMEN[name]})

    def texte(self, bild, texte):
        """The contrast of each text, from its own box in the picture."""
        aus = {}
        for selektor, was in texte:
            x0, y0, x1, y1 = (round(v) for v in self.js(
                "const r = document.createRange();"
                "r.selectNodeContents(document.querySelector(arguments[0]));"
                "const b = r.getBoundingClientRect(); return [b.left, b.top, b.right, b.bottom];",
                selektor))
            aus[was] = text_kontrast(list(bild.crop((x0, y0, x1, y1)).getdata()))
        return aus

    def grund(self, bild, selektor):
        """The colour an element shows most, its ground."""
        x0, y0, x1, y1 = (round(v) for v in self.rechteck(selektor))
        return collections.Counter(bild.crop((x0, y0, x1, y1)).getdata()).most_common(1)[0][0]

    def kante(self, bild, selektor):
        """The contrast of an element's left edge, a line of one pixel, against what lies
        outside it."""
        x0, y0, x1, y1 = self.rechteck(selektor)
        x, y = round(x0), round((y0 + y1) / 2)
        return kontrast(bild.getpixel((x, y)), bild.getpixel((x - 3, y)))

    def diagramm(self):
        """The contrast of the diagram's texts and of its lines, from the canvas's pixels: the
        tree 50 (links 30, rechts 70) on a canvas of 800 x 400."""
        daten = self.js("""
            const c = document.getElementById('baum'), x = c.getContext('2d');
            const feld = (l, t, b, h) => Array.from(x.getImageData(l, t, b, h).data);
            return {grund: feld(0, 0, 1, 1), text: feld(390, 0, 20, 15), linie: feld(200, 60, 200, 40)};""")
        farben = {k: [tuple(v[i:i + 3]) for i in range(0, len(v), 4)] for k, v in daten.items()}
        grund = farben["grund"][0]
        return {"diagram text": max(kontrast(p, grund) for p in farben["text"]),
                "diagram line": max(kontrast(p, grund) for p in farben["linie"])}, grund

    def test_every_text_and_line_in_every_scheme(self):
        for name in SCHEMEN:
            with self.subTest(scheme=name):
                gezwungen = name.startswith("forced")
                self.schema(name)
                self.m.fenster(804, 600)
                self.oeffne()
                oben = self.rechteck("#baum")[1]
                self.m.fenster(804, round(oben) + 402)
                for schluessel in ("50", "30", "70"):
                    self.fuege_ein(schluessel)
                texte, grund = self.diagramm()
                # The diagram at 7:1, as the desktop's; under forced colours WCAG's 4.5:1.
                for was, wert in texte.items():
                    self.assertGreaterEqual(wert, 4.5 if gezwungen else 7, f"{was}: {wert:.2f}:1 on {grund}")

                self.alt("b")
                warte(lambda: self.zustand()["offen"] == ["mi_bearbeiten"], "Bearbeiten open")
                bild = self.bildschirm()
                texte = self.texte(bild, TEXTE_MENUE)
                kanten = {"menu's edge": self.kante(bild, "[data-name=mi_bearbeiten] + [role=menu]"),
                          "focused entry against the menu": kontrast(
                              self.grund(bild, "[data-name=mi_neuerbaum]"), self.grund(bild, "[data-name=mi_baum]"))}
                self.tasten(Keys.ESCAPE, Keys.ESCAPE)

                self.tasten(Keys.F4)
                self.warte_eingabe(4)
                texte["selected suggestion"] = auswahl(self, self.bildschirm())
                self.tasten(Keys.END)  # the suggestion no longer selected: the field's own colours
                bild = self.bildschirm()
                texte.update(self.texte(bild, TEXTE_EINGABE))
                feld = self.rechteck("#eingabe-feld")
                texte["field"] = text_kontrast(list(bild.crop(
                    (round(feld[0]) + 3, round(feld[1]) + 3, round(feld[0]) + 40, round(feld[3]) - 3)).getdata()))
                kanten["dialog's edge"] = self.kante(bild, "#eingabe")
                kanten["OK's edge"] = self.kante(bild, "#eingabe-ok")
                kanten["Abbrechen's edge"] = self.kante(bild, "#eingabe-abbrechen")
                # The focus on a button: its ring, outside its edge, against the dialog.
                self.tasten(Keys.TAB)
                warte(lambda: self.zustand()["fokus"] == "eingabe-ok", "OK with the focus")
                x0, y0, x1, y1 = self.rechteck("#eingabe-ok")
                bild = self.bildschirm()
                mitte = round((y0 + y1) / 2)
                kanten["focus ring"] = kontrast(bild.getpixel((round(x0) - 2, mitte)),
                                                bild.getpixel((round(x0) - 6, mitte)))
                self.tasten(Keys.ESCAPE)
                self.warte_ruhe()

                self.tasten(Keys.F7)
                self.warte_box(1)
                texte.update(self.texte(self.bildschirm(), TEXTE_BOX))
                self.tasten(Keys.ENTER)
                self.warte_ruhe()

                diagramm = self.diagramm()[0]
                print(f"\n{name}: texts {min(w for w, _, _ in texte.values()):.1f}:1 at the least, "
                      f"edges {min(kanten.values()):.1f}:1, diagram's texts {diagramm['diagram text']:.1f}:1 "
                      f"and lines {diagramm['diagram line']:.1f}:1", file=sys.stderr)
                # The page's own colours at 7:1; the system's, under forced colours, at WCAG's 4.5:1.
                for was, (wert, hinten, vorn) in texte.items():
                    self.assertGreaterEqual(wert, 4.5 if gezwungen else 7,
                                            f"{was}: {wert:.2f}:1, {vorn} on {hinten}")
                # Edges and the focus: every line 4.5:1 under forced colours; elsewhere 3:1.
                for was, wert in kanten.items():
                    self.assertGreaterEqual(wert, 4.5 if gezwungen else 3, f"{was}: {wert:.2f}:1")

    # The system's scheme changes while a tree is drawn: the diagram shows it in the new colours
    # at once, without a key, and still the same tree.
    def test_a_change_of_scheme_redraws_the_diagram_at_once(self):
        self.fuege_ein("50")
        vorher = self.tinte(0, 0, *self.leinwand()[:2])
        for name in ("dark", "forced light", "light"):
            with self.subTest(scheme=name):
                self.schema(name)
                farben = self.js("const s = getComputedStyle(document.body); return [s.backgroundColor, s.color];")
                probe = "const p = document.createElement('canvas').getContext('2d');" \
                        "p.fillStyle = arguments[0]; p.fillRect(0, 0, 1, 1);" \
                        "return Array.from(p.getImageData(0, 0, 1, 1).data);"
                grund = self.js(probe, farben[0])
                warte(lambda: self.js("return Array.from(document.getElementById('baum')"
                                      ".getContext('2d').getImageData(0, 0, 1, 1).data)") == grund,
                      f"the diagram's ground in the {name} scheme")
                # The same picture: as much ink, give or take the edges of its glyphs and lines,
                # whose shades fall otherwise between other colours.
                tinte = self.tinte(0, 0, *self.leinwand()[:2])
                self.assertLess(abs(tinte - vorher), 0.15 * vorher, "not the same picture")
                self.assertEqual(self.zustand()["pruefung"], {"eingaben": 1, "boxen": 0})


class SameColoursTest(PageTest):
    """The page's light colours are its own, the same in every engine: the window's grey of a
    desktop and black text, where a browser's own ButtonFace differs (WebKitGTK's is 192 grey)."""

    def test_the_diagram_in_the_pages_colours(self):
        self.fuege_ein("50")
        breite = self.leinwand()[0]
        farben = self.js("""
            const x = document.getElementById('baum').getContext('2d');
            const t = x.getImageData(arguments[0] / 2 - 8, 0, 16, 15).data;
            let dunkelst = [255, 255, 255];
            for (let i = 0; i < t.length; i += 4)
              if (t[i] + t[i + 1] + t[i + 2] < dunkelst[0] + dunkelst[1] + dunkelst[2]) dunkelst = [t[i], t[i + 1], t[i + 2]];
            return [Array.from(x.getImageData(0, 0, 1, 1).data).slice(0, 3), dunkelst];""", breite)
        self.assertEqual(farben, [[240, 240, 240], [0, 0, 0]])


    # The suggestion comes selected in the page's own colours of a chosen entry, at 7:1, not in
    # the engine's (Chromium's white on #3367d1 is 5.25:1; WebKit paints the page's #004e92 as
    # its own blend, (51, 77, 145), where white stands at 8:1). Read in a large font: in the
    # field's own, a stem may cover no whole pixel, and its brightest shade then depends on where
    # the engine's smoothing puts it (one machine's was (235, 238, 244), at 6.9:1).
    def test_the_suggestion_selected_in_the_pages_colours(self):
        self.tasten(Keys.F4)
        self.warte_eingabe(1)
        self.js("document.getElementById('eingabe-feld').style.fontSize = '48px';")

        # The dialog is open before a busy engine has painted it: until the picture shows the
        # suggestion, its band is the window's grey alone.
        def gemalt():
            wert, grund, tinte = auswahl(self, self.bildschirm())
            return (wert, grund, tinte) if grund != tinte else None

        wert, grund, tinte = warte(gemalt, "the selected suggestion painted")
        self.js("document.getElementById('eingabe-feld').style.fontSize = '';")
        self.assertGreaterEqual(wert, 7, f"{tinte} on {grund}")
        self.tasten(Keys.ESCAPE)
        self.warte_ruhe()

    # A label at the top of the diagram keeps every row of its glyphs, the dots over "Ä" too:
    # as many rows of ink as the same text drawn in the same font with room above it.
    def test_the_roots_umlauts_stay_on_the_diagram(self):
        self.alt("b")
        self.tasten("n", "s")
        self.warte_ruhe()
        self.fuege_ein("Äpfel")
        zeilen = self.js("""
            const c = document.getElementById('baum'), x = c.getContext('2d');
            const zeilen = (k, l, b, h) => {
              const d = k.getImageData(l, 0, b, h).data, grund = d.slice(0, 3);
              let n = 0;
              for (let y = 0; y < h; y++)
                for (let i = 0; i < b; i++) {
                  const j = 4 * (y * b + i);
                  if (Math.abs(d[j] - grund[0]) + Math.abs(d[j + 1] - grund[1]) + Math.abs(d[j + 2] - grund[2]) > 48) { n++; break; }
                }
              return n;
            };
            const probe = document.createElement('canvas');
            probe.width = c.width;
            probe.height = c.height;
            const p = probe.getContext('2d');
            p.fillStyle = '#f0f0f0';
            p.fillRect(0, 0, probe.width, probe.height);
            p.setTransform(x.getTransform());
            p.font = x.font;
            p.fillStyle = '#000';
            p.fillText('Äpfel', 10, 40);
            const b = Math.min(c.width, 200);
            return [zeilen(x, Math.round(c.width / 2 - b / 2), b, c.height / 2), zeilen(p, 0, b, c.height / 2)];""")
        self.assertGreater(zeilen[1], 10)
        self.assertEqual(zeilen[0], zeilen[1], "rows of ink of the root's label, and of the same text with room above it")


class DeepTreeTest(PageTest):
    """A tree as deep as it is long, the chain that sorted keys give, drawn whole: every label
    and every line, and the tree's text for a screen reader, in every engine. A recursion
    through the levels would run out of the browser's call stack long before."""

    TIEFE = 10000  # as deep as the desktop windows' deepest tree in their tests

    @property
    def seite(self):
        return Lauf.pruefstand

    # Counts the labels and lines the page draws while `arguments[0]` runs, and what it threw.
    ZAEHLE = """
        const P = CanvasRenderingContext2D.prototype, text = P.fillText, linie = P.lineTo;
        const n = {texte: 0, linien: 0, fehler: null};
        P.fillText = function (...a) { n.texte++; return text.apply(this, a); };
        P.lineTo = function (...a) { n.linien++; return linie.apply(this, a); };
        try { new Function(arguments[0])(); } catch (e) { n.fehler = String(e); }
        finally { P.fillText = text; P.lineTo = linie; }
        return n;"""

    def test_a_chain_of_ten_thousand_drawn_whole(self):
        n = self.TIEFE
        gezaehlt = self.js(self.ZAEHLE, f"Module._quorbel_test_kette({n});")
        self.assertEqual(gezaehlt, {"texte": n, "linien": n - 1, "fehler": None})

        # A pupil's insert into that tree draws it again, with the new node, and tells the
        # screen reader the new tree.
        self.js("const P = CanvasRenderingContext2D.prototype;"
                "const text = P.fillText; window.__texte = 0;"
                "P.fillText = function (...a) { __texte++; return text.apply(this, a); };")
        self.fuege_ein("0")
        self.assertEqual(self.js("return __texte"), n + 1)
        self.assertTrue(self.js("return document.getElementById('baumtext').textContent")
                        .startswith("Integer-Baum: 1 (links 0, rechts 2 (rechts 3 "))


class FocusFrameTest(PageTest):
    """The keyboard's focus on the diagram is a dotted rectangle in the frame round it: visible,
    and over none of the picture, not over the root's label at the top ("Äpfel", its dots
    included)."""

    def test_focus_shown_outside_the_picture(self):
        self.alt("b")
        self.tasten("n", "s")
        self.warte_ruhe()
        self.fuege_ein("Äpfel")
        self.assertTrue(self.js("return document.getElementById('baum').matches(':focus-visible')"))
        bild = self.bildschirm()
        x0, y0, x1, y1 = (round(v) for v in self.rechteck("#baum"))
        leinwand = self.js("const c = document.getElementById('baum');"
                           "return Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data);")
        breite = x1 - x0
        abweichend = [(x, y) for y in range(y1 - y0) for x in range(breite)
                      if max(abs(a - b) for a, b in zip(bild.getpixel((x0 + x, y0 + y)),
                                                         leinwand[4 * (y * breite + x):4 * (y * breite + x) + 3])) > 2]
        self.assertEqual(abweichend[:10], [], "the page shows something else over the picture")
        # The frame holds the dotted rectangle, in the text's colour.
        rahmen = [bild.getpixel((x, y0 - 2)) for x in range(x0, x1)]
        self.assertGreater(sum(1 for p in rahmen if p == (0, 0, 0)), breite // 4)
        # The root's label is there to be seen, at the top of the picture.
        self.assertGreater(self.tinte(breite / 2 - 20, 0, 40, 15), 20)


class PinchZoomTest(PageTest):
    """A pinch on a tablet zooms the page: the diagram is then drawn again at the zoom's scale,
    sharp, not a small picture stretched; the same picture, not cleared. (Chromium's page scale,
    as a pinch sets it.)"""

    MASCHINEN = ("chromium",)

    def test_the_diagram_sharp_under_a_pinch(self):
        self.m.fenster(804, 600)
        self.oeffne()
        oben = self.rechteck("#baum")[1]
        self.m.fenster(804, round(oben) + 402)
        for schluessel in ("50", "30", "70", "20", "40", "80"):
            self.fuege_ein(schluessel)
        for zoom in (3, 1):
            with self.subTest(zoom=zoom):
                self.d.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": zoom})
                warte(lambda: self.leinwand() == [800, 400, 800 * zoom, 400 * zoom],
                      f"the picture at {zoom} device pixels per CSS pixel")
                self.pruefe_beispiel(zoom)

    # A big canvas on a Retina screen, pinched far: the picture has no more than 16 megapixels,
    # which Safari on iOS allows a canvas, and still shows the tree. (A canvas of 1020 x 742 CSS
    # pixels is one where both sides, scaled to the limit and rounded, would pass it.)
    def test_a_far_pinch_keeps_the_picture_within_what_safari_allows(self):
        self.m.fenster(1024, 800, 2)
        self.oeffne()
        oben = self.rechteck("#baum")[1]
        self.m.fenster(1024, round(oben) + 744, 2)
        warte(lambda: self.leinwand()[:2] == [1020, 742], "a canvas of 1020 x 742 CSS pixels")
        self.fuege_ein("50")
        self.d.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 5})
        breite, hoehe, pixel_b, pixel_h = warte(
            lambda: (lambda l: l if l[2] > 2 * l[0] else None)(self.leinwand()), "a sharper picture")
        self.assertLessEqual(pixel_b * pixel_h, 4096 * 4096)
        self.assertGreater(pixel_b * pixel_h, 0.99 * 4096 * 4096)
        self.assertGreater(self.tinte(breite / 2 - 7, 0, 14, 15), 100, "50 is not drawn")


class TabletTest(PageTest):
    """At home on an iPad: the field takes text as typed, no overscroll leaves the page, and
    the page can be kept on the home screen as an app of its own."""

    # Safari would otherwise correct "apfel" to "Apfel" and change the key: the field says it
    # wants no correction (what Safari then does is not to be seen here).
    def test_field_declares_no_correction(self):
        self.assertEqual(self.js("""
            const f = document.getElementById('eingabe-feld');
            return ['autocomplete', 'autocorrect', 'autocapitalize', 'spellcheck'].map(a => f.getAttribute(a));"""),
            ["off", "off", "off", "false"])

    # No pull-to-refresh and no overscroll navigation on the page's surfaces, as the engine
    # takes the page's style (no gesture can be made here).
    def test_surfaces_declare_no_overscroll(self):
        for selektor in ("html", "body", "#eingabe", "#box"):
            with self.subTest(element=selektor):
                self.assertEqual(self.js(
                    "const s = getComputedStyle(document.querySelector(arguments[0]));"
                    "return [s.overscrollBehaviorX, s.overscrollBehaviorY];", selektor), ["none", "none"])

    # The tags of a web app, and its icon inside the page: a PNG of 192 pixels, opaque, as a
    # home screen shows it.
    def test_home_screen_tags_and_icon(self):
        from PIL import Image
        kopf = self.js("""
            const m = n => [...document.querySelectorAll(`meta[name="${n}"]`)].map(e => [e.content, e.media]);
            const l = r => document.querySelector(`link[rel="${r}"]`).href;
            return {capable: m('apple-mobile-web-app-capable'), title: m('apple-mobile-web-app-title'),
                    theme: m('theme-color'), touch: l('apple-touch-icon'), icon: l('icon')};""")
        self.assertEqual(kopf["capable"], [["yes", ""]])
        self.assertEqual(kopf["title"], [["Suchbaum", ""]])
        self.assertEqual(kopf["theme"], [["#f0f0f0", "(prefers-color-scheme: light)"],
                                         ["#1f1f1f", "(prefers-color-scheme: dark)"]])
        praefix = "data:image/png;base64,"
        self.assertTrue(kopf["touch"].startswith(praefix))
        bild = Image.open(io.BytesIO(base64.b64decode(kopf["touch"][len(praefix):]))).convert("RGBA")
        self.assertEqual(bild.size, (192, 192))
        self.assertEqual({bild.getpixel(p)[3] for p in ((0, 0), (191, 0), (0, 191), (191, 191))}, {255})
        self.assertTrue(kopf["icon"].startswith("data:image/svg+xml;base64,"))

    # On a server the page has a web app manifest, made in memory: Chromium finds it whole and
    # the page installable, and still nothing but the page itself is requested.
    def test_installable_from_a_server(self):
        self.braucht("protokoll", "WebKitWebDriver cannot read a page's manifest")
        with server(Lauf.quorbel) as ordner:
            adresse = ordner + "quorbel.html"
            self.d.get("about:blank")
            self.d.get_log("performance")
            self.oeffne(adresse)
            manifest = warte(lambda: (lambda m: m if m.get("url") else None)(
                self.d.execute_cdp_cmd("Page.getAppManifest", {})), "the manifest")
            self.assertEqual(manifest["errors"], [])
            self.assertTrue(manifest["url"].startswith("blob:"))
            daten = json.loads(manifest["data"])
            self.assertEqual((daten["name"], daten["short_name"], daten["display"], daten["start_url"]),
                             ("Suchbaum-Demonstration", "Suchbaum", "standalone", adresse))
            self.assertEqual(self.d.execute_cdp_cmd("Page.getInstallabilityErrors", {})
                             ["installabilityErrors"], [])
            # Its colours are the scheme's, made anew when the scheme changes.
            for schema, farbe in (("light", "#f0f0f0"), ("dark", "#1f1f1f"), ("light", "#f0f0f0")):
                with self.subTest(scheme=schema):
                    self.d.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": SCHEMEN[schema]})
                    daten = warte(lambda: (lambda d: d if d["theme_color"] == farbe else None)(json.loads(
                        self.d.execute_cdp_cmd("Page.getAppManifest", {})["data"])), f"the {schema} manifest")
                    self.assertEqual(daten["background_color"], farbe)
            anfragen = [json.loads(e["message"])["message"]["params"]["request"]["url"]
                        for e in self.d.get_log("performance")
                        if json.loads(e["message"])["message"]["method"] == "Network.requestWillBeSent"]
            self.assertEqual([a for a in anfragen if not a.startswith("blob:")], [adresse])
