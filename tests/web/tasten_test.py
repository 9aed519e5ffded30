"""The page as sturdy as a desktop window: keys typed faster than the page shows its dialogs are
all handled, in order, each where a desktop's message queue would send it; the program's keys in
a dialog never reach the browser; leaving or reloading the page asks first while there is a tree
to lose. Run by seite_test.py."""

import base64
import hashlib
import json
import pathlib
import random
import re
import shutil
import subprocess
import tempfile

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from browser import BEOBACHTER, BEREIT, Lauf, PageTest, maschine, url, warte
import frist  # noqa: E402  (on the path through browser)


class Suchbaum:
    """The search tree as the program builds it, for a model of what a run of keys must give:
    `groesser(a, b)` asks whether the node's key a is greater than the new key b (true sends b
    left); a node with two subtrees is deleted by the rightmost node of its left subtree."""

    class Knoten:
        def __init__(self, schluessel):
            self.schluessel, self.links, self.rechts = schluessel, None, None

    def __init__(self, groesser, als_text):
        self.groesser, self.als_text, self.wurzel = groesser, als_text, None

    def einfuegen(self, schluessel):
        """Inserts the key; false when it is there already."""
        eltern, knoten = None, self.wurzel
        while knoten is not None:
            if knoten.schluessel == schluessel:
                return False
            eltern, knoten = knoten, (knoten.links if self.groesser(knoten.schluessel, schluessel)
                                      else knoten.rechts)
        neu = Suchbaum.Knoten(schluessel)
        if eltern is None:
            self.wurzel = neu
        elif self.groesser(eltern.schluessel, schluessel):
            eltern.links = neu
        else:
            eltern.rechts = neu
        return True

    def loeschen(self, schluessel):
        """Deletes the first node on the descent that holds the key; false when there is none."""
        gefunden = [False]

        def ab(knoten):
            if knoten is None:
                return None
            if knoten.schluessel == schluessel:
                gefunden[0] = True
                return self.ohne_wurzel(knoten)
            if self.groesser(knoten.schluessel, schluessel):
                knoten.links = ab(knoten.links)
            else:
                knoten.rechts = ab(knoten.rechts)
            return knoten

        self.wurzel = ab(self.wurzel)
        return gefunden[0]

    @staticmethod
    def ohne_wurzel(knoten):
        if knoten.rechts is None:
            return knoten.links
        if knoten.links is None:
            return knoten.rechts
        eltern, groesster = None, knoten.links
        while groesster.rechts is not None:
            eltern, groesster = groesster, groesster.rechts
        if eltern is not None:
            eltern.rechts = groesster.links
            groesster.links = knoten.links
        groesster.rechts = knoten.rechts
        return groesster

    def text(self, knoten=None, wurzel=True):
        """The notation of the test page's quorbel_test_baum: key(left, right), a dot for none."""
        knoten = self.wurzel if wurzel else knoten
        if knoten is None:
            return "."
        if knoten.links is None and knoten.rechts is None:
            return self.als_text(knoten.schluessel)
        return (f"{self.als_text(knoten.schluessel)}({self.text(knoten.links, False)}, "
                f"{self.text(knoten.rechts, False)})")


def zahlenbaum():
    return Suchbaum(lambda a, b: a > b, str)


def punktbaum():
    # A point is greater than another only where it is greater in both coordinates.
    return Suchbaum(lambda a, b: a[0] > b[0] and a[1] > b[1], lambda p: f"({p[0]}|{p[1]})")


class Lauf_der_Tasten:
    """A run of keys and what it must do: the keys, the dialogs and boxes they open, and the tree
    they leave."""

    def __init__(self, baum):
        self.baum, self.tasten, self.dialoge, self.boxen = baum, [], 0, 0
        # Where in the keys a dialog is answered for the first time.
        self.erste_antwort = None

    def druecke(self, d):
        """Presses the run's keys with no pause between them, as one chain of actions."""
        kette = ActionChains(d)
        for taste in self.tasten:
            if isinstance(taste, tuple):
                kette.key_down(Keys.ALT).send_keys(taste[1]).key_up(Keys.ALT)
            else:
                kette.send_keys(taste)
        kette.perform()

    def antworte(self, taste):
        self.tasten.append(taste)
        if self.erste_antwort is None:
            self.erste_antwort = len(self.tasten) - 1

    def neuer_baum(self, buchstabe, baum):
        """Alt+B, N and the kind's letter: a new, empty tree through the menu."""
        self.tasten += [("alt", "b"), "n", buchstabe]
        self.baum = baum

    def einfuegen(self, *antworten, abbrechen_bei=None, tippfehler=False):
        """F4, each answer typed over the suggestion (a digit typed and rubbed out first, for a
        typo) and confirmed with Enter, or the command cancelled with Escape in dialog
        `abbrechen_bei`; Enter again to close the box a key already present brings."""
        self.tasten.append(Keys.F4)
        for i, antwort in enumerate(antworten):
            self.dialoge += 1
            if i == abbrechen_bei:
                self.tasten.append("7")
                self.antworte(Keys.ESCAPE)
                return
            if tippfehler:
                self.tasten += ["9", Keys.BACKSPACE]
            self.tasten += list(antwort)
            self.antworte(Keys.ENTER)
        schluessel = tuple(int(a) for a in antworten) if len(antworten) > 1 else int(antworten[0])
        if not self.baum.einfuegen(schluessel):
            self.boxen += 1
            self.tasten.append(Keys.ENTER)

    def loeschen(self, antwort):
        self.tasten += [Keys.F3] + list(antwort)
        self.antworte(Keys.ENTER)
        self.dialoge += 1
        if not self.baum.loeschen(int(antwort)):
            self.boxen += 1
            self.tasten.append(Keys.ENTER)

    def loeschen_abgebrochen(self):
        self.tasten.append(Keys.F3)
        self.antworte(Keys.ESCAPE)
        self.dialoge += 1

    def hinweis(self):
        """F7, a notice, closed with Enter."""
        self.tasten.append(Keys.F7)
        self.antworte(Keys.ENTER)
        self.boxen += 1


class TypeAheadTest(PageTest):
    """Keys pressed with no pause, as a class grows a tree with F4 and Enter: every one is
    handled, in order, none twice, each where a desktop's queue would send it, checked against a
    model of the keys (the tree, and how many dialogs and boxes opened). Each run twice: as the
    page is, where the program goes on after an answer before the next key comes; and with the
    program held after the first answer until every key has come (the page's one place for it,
    Dialoge.weiter), so that all the keys after that answer wait in the queue and are then
    played into the dialogs that open after them."""

    @property
    def seite(self):
        return Lauf.pruefstand

    def laufe(self, lauf, gehalten):
        if gehalten:
            self.js("window.__gehalten = []; window.__gewartet = 0;"
                    "Dialoge.weiter = f => __gehalten.push(f);"
                    "const nimm = Tasten.nimm;"
                    "Tasten.nimm = (e, t) => {"
                    "  if (Tasten.zustand === 'beschaeftigt' || Tasten.schlange.length) ++__gewartet;"
                    "  nimm(e, t); };")
        lauf.druecke(self.d)
        if gehalten:
            self.assertEqual(self.js("return [__gewartet, __gehalten.length]"),
                             [len(lauf.tasten) - lauf.erste_antwort - 1, 1],
                             "every key after the first answer waits")
            self.js("Dialoge.weiter = f => f(); __gehalten.splice(0).forEach(f => f());")
        z = self.warte_ruhe(frist=120)
        self.assertEqual(self.baum(), lauf.baum.text())
        self.assertEqual(z["pruefung"], {"eingaben": lauf.dialoge, "boxen": lauf.boxen})
        return z

    def fuer_beide(self, bau):
        for gehalten in (False, True):
            with self.subTest(held_after_the_first_answer=gehalten):
                self.oeffne()
                self.laufe(bau(), gehalten)

    # Sixty keys inserted as F4, the number, Enter.
    def test_sixty_insertions_with_no_pause(self):
        def bau():
            lauf = Lauf_der_Tasten(zahlenbaum())
            for zahl in random.Random(24).sample(range(1000), 60):
                lauf.einfuegen(str(zahl))
            return lauf
        self.fuer_beide(bau)

    # Insertions, keys present already, deletions of keys there and not there, cancels by
    # Escape, a typo rubbed out with Backspace, F5 and a notice, all in one run.
    def test_mixed_insert_delete_escape_and_boxes(self):
        def bau():
            zufall = random.Random(4)
            lauf = Lauf_der_Tasten(zahlenbaum())
            for _ in range(45):
                wahl = zufall.randrange(10)
                zahl = str(zufall.randrange(25))
                if wahl < 5:
                    lauf.einfuegen(zahl, tippfehler=wahl == 4)
                elif wahl < 7:
                    lauf.loeschen(zahl)
                elif wahl == 7:
                    lauf.einfuegen(zahl, abbrechen_bei=0)
                elif wahl == 8:
                    lauf.loeschen_abgebrochen()
                else:
                    lauf.tasten.append(Keys.F5)
            lauf.hinweis()
            return lauf
        self.fuer_beide(bau)

    # A tree of points started through the menu by its letters, then points asked in two
    # dialogs each: the keys for the second dialog come while the first is being answered.
    def test_points_two_dialogs_each_after_the_menu(self):
        def bau():
            zufall = random.Random(7)
            lauf = Lauf_der_Tasten(zahlenbaum())
            lauf.neuer_baum("p", punktbaum())
            for i in range(25):
                punkt = (str(zufall.randrange(12)), str(zufall.randrange(12)))
                lauf.einfuegen(*punkt, abbrechen_bei=1 if i % 8 == 7 else None)
            return lauf
        self.fuer_beide(bau)
        self.assertTrue(self.zustand()["beschreibung"].startswith("Punkt-Baum: "))


# Put into copies of a page as their first scripts, before the policy (which therefore does not
# apply to them). ERSTES_BILD notes in __vorProgramm, as the browser draws the first frame with
# the canvas filled, whether the program had yet to start then, and in __vorKompilieren, as the
# program is compiled, whether that frame was drawn by then. ANGEHALTEN holds the program back:
# its WebAssembly is compiled once the test calls __freigeben(). OHNE_ENTPACKER takes the
# browser's own inflater away, as Safari before 16.4 has none; ALTER_ENTPACKER leaves one that
# knows no raw DEFLATE, as Chromium's before 103.
ERSTES_BILD = """<script>
(() => {
  const fuellen = CanvasRenderingContext2D.prototype.fillRect;
  let gefuellt = false;
  CanvasRenderingContext2D.prototype.fillRect = function (...argumente) {
    if (!gefuellt && this.canvas.id === 'baum') {
      gefuellt = true;
      requestAnimationFrame(() => {
        window.__gezeichnet = true;
        window.__vorProgramm = !Seite.laeuft;
      });
    }
    return fuellen.apply(this, argumente);
  };
  const kompiliere = WebAssembly.instantiate;
  WebAssembly.instantiate = (...argumente) => {
    window.__vorKompilieren = !!window.__gezeichnet;
    return kompiliere.apply(WebAssembly, argumente);
  };
})();
</script>"""
ANGEHALTEN = """<script>
(() => {
  const kompiliere = WebAssembly.instantiate;
  let freigeben;
  const frei = new Promise(weiter => { freigeben = weiter; });
  window.__freigeben = () => freigeben();
  WebAssembly.instantiate = (...argumente) => frei.then(() => kompiliere.apply(WebAssembly, argumente));
})();
</script>"""
OHNE_ENTPACKER = "<script>delete window.DecompressionStream;</script>"
ALTER_ENTPACKER = """<script>
window.DecompressionStream = class {
  constructor(format) { if (format !== 'gzip' && format !== 'deflate') throw new TypeError(format); }
};
</script>"""
ZEICHENSATZ = '<meta charset="utf-8">'


def skript_hash(html):
    """The page's policy allowing its one script as it now stands."""
    skript = re.findall(r"<script>(.*?)</script>", html, re.S)[-1]
    neu = "sha256-" + base64.b64encode(hashlib.sha256(skript.encode()).digest()).decode()
    return re.sub(r"script-src 'sha256-[^']*'", f"script-src '{neu}'", html)


# What the page shows and says of its window, for a comparison before and after its program has
# started.
ANBLICK = """
const $ = id => document.getElementById(id);
return {titel: document.title, menue: $('menueleiste').innerHTML, name: $('baum').getAttribute('aria-label'),
        details: $('baumtext').textContent, ansage: $('ansage').textContent,
        sichtbar: !$('seite').hidden, fokus: document.activeElement.id,
        groesse: [$('baum').width, $('baum').height]};
"""


class StartTest(PageTest):
    """The page shows its window before its program has started: the menu bar written into it,
    the diagram filled with the window's colour and given the keyboard, all as the started
    program has them, and drawn before the program starts, with the browser's inflater and with
    the page's own. Keys pressed meanwhile wait and are handled once it is ready, in order, as
    if typed after it. A program that cannot start is said on the page."""

    @classmethod
    def setUpClass(cls):
        cls.ordner = pathlib.Path(tempfile.mkdtemp(prefix="quorbel-start-"))

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.ordner, ignore_errors=True)

    def setUp(self):
        self.schritt("setting up")
        self.m = maschine()
        self.d = self.m.d
        self.m.zuruecksetzen()

    def kopie(self, quelle, *skripte, aendern=lambda html: html):
        """A copy of the page `quelle` with `skripte` first; its name is the page's."""
        html = aendern(pathlib.Path(quelle).read_text(encoding="utf-8"))
        self.assertEqual(html.count(ZEICHENSATZ), 1)
        ziel = self.ordner / pathlib.Path(quelle).name
        ziel.write_text(html.replace(ZEICHENSATZ, ZEICHENSATZ + "".join(skripte)), encoding="utf-8")
        self.schritt(f"opening a copy of {ziel.name}")
        self.d.get("about:blank")
        self.d.get(url(ziel))

    def oeffne_angehalten(self, quelle):
        self.kopie(quelle, ANGEHALTEN)
        self.warte_js("!document.getElementById('seite').hidden && "
                      "document.activeElement === document.getElementById('baum')",
                      "the window shown")
        self.assertEqual(self.js("return [typeof Module !== 'undefined' && !!Module.calledRun,"
                                 " Seite.laeuft, Tasten.zustand]"), [False, False, "beschaeftigt"],
                         "the program must not have started")

    def starte(self):
        self.schritt("starting the held program")
        self.js("__freigeben()")
        self.warte_js("Seite.laeuft && Tasten.zustand !== 'beschaeftigt'", "the program started")

    # Everything the window shows and says, and the canvas filled, before the program; the
    # same once it runs.
    def test_the_window_is_shown_before_the_program_as_it_has_it(self):
        self.oeffne_angehalten(Lauf.quorbel)
        vorher = self.js(ANBLICK)
        breite, hoehe = self.leinwand()[:2]
        self.assertEqual(self.tinte(0, 0, breite, hoehe), 0,
                         "the canvas must be filled with the window's colour")
        self.assertGreater(self.js("return document.querySelectorAll('[role=menuitem]').length"), 20)
        self.starte()
        self.warte_js(BEREIT, "the program ready")
        self.assertEqual(self.js(ANBLICK), vorher)
        self.assertEqual(self.tinte(0, 0, breite, hoehe), 0)

    # The first frame comes before the program's start, and the program then works, whichever
    # inflates it.
    def test_the_first_frame_comes_before_the_program_starts(self):
        for entpacker, skripte in (("the browser's", ()), ("the page's own", (OHNE_ENTPACKER,)),
                                   ("the page's own beside an old browser's", (ALTER_ENTPACKER,))):
            with self.subTest(inflater=entpacker):
                self.kopie(Lauf.pruefstand, ERSTES_BILD, *skripte)
                self.warte_js(BEREIT, "the program ready")
                self.assertEqual(self.js("return [window.__vorKompilieren, window.__vorProgramm]"),
                                 [True, True], "the filled canvas must be drawn before the "
                                 "program is compiled and started")
                self.js(BEOBACHTER)
                self.fuege_ein("50")
                self.assertEqual(self.baum(), "50")

    # A class's first keys, typed before the program has started: a new tree of points through
    # the menu's letters, then points, one of them twice (its box closed by Enter); none is lost,
    # each goes where it would have gone after the start.
    def test_keys_before_the_start_wait_and_are_handled_in_order(self):
        self.oeffne_angehalten(Lauf.pruefstand)
        self.js(BEOBACHTER)
        lauf = Lauf_der_Tasten(zahlenbaum())
        lauf.neuer_baum("p", punktbaum())
        lauf.einfuegen("3", "4")
        lauf.einfuegen("3", "4")
        lauf.einfuegen("1", "9")
        lauf.druecke(self.d)
        self.assertEqual(self.js("return [Tasten.schlange.length, __pruefung.eingaben]"),
                         [len(lauf.tasten), 0], "every key waits for the program")
        self.starte()
        z = self.warte_ruhe()
        self.assertEqual(self.baum(), lauf.baum.text())
        self.assertEqual(z["pruefung"], {"eingaben": lauf.dialoge, "boxen": lauf.boxen})
        self.assertTrue(z["beschreibung"].startswith("Punkt-Baum: "))

    # Leaving the page before its program has started loses nothing, and asks nothing.
    def test_leaving_before_the_start_asks_nothing(self):
        self.oeffne_angehalten(Lauf.quorbel)
        self.assertFalse(self.js("const e = new Event('beforeunload', {cancelable: true});"
                                 "dispatchEvent(e); return e.defaultPrevented;"))

    # A page whose program is damaged (cut short, as a broken copy from a USB stick), or whose
    # menu bar is not its program's, says that its program could not start, in place of a
    # window that would take keys and do nothing.
    def test_a_program_that_cannot_start_is_said_on_the_page(self):
        def kurz(html):
            programm = re.search(r'"data:application/octet-stream;base64,([A-Za-z0-9+/=]+)"', html)
            gekuerzt = programm.group(1)[:len(programm.group(1)) // 8 * 4]
            return skript_hash(html.replace(programm.group(1), gekuerzt))

        def vertauscht(html):
            for alt, neu in (('"mi_preorder"', '"mi_x"'), ('"mi_inorder"', '"mi_preorder"'),
                             ('"mi_x"', '"mi_inorder"')):
                self.assertEqual(html.count(alt), 1)
                html = html.replace(alt, neu)
            return html

        for was, aendern in (("the program cut short", kurz),
                             ("two commands' entries swapped", vertauscht)):
            with self.subTest(was):
                self.kopie(Lauf.quorbel, aendern=aendern)
                self.warte_js("!document.getElementById('nicht-gestartet').hidden",
                              "the page saying so")
                self.assertEqual(self.js(
                    "const n = document.getElementById('nicht-gestartet');"
                    "return [document.getElementById('seite').hidden, Seite.laeuft, n.getAttribute('role'),"
                    " n.textContent]"),
                    [True, False, "alert", "Das Programm konnte in diesem Browser nicht starten. "
                     "Laden Sie die Seite neu; hilft das nicht, ist die Seite beschädigt oder der "
                     "Browser zu alt."])

class LeavePageTest(PageTest):
    """Leaving or reloading the page asks first, through the browser's own prompt, while the
    window holds a tree; never for an empty tree, and not after "Beenden", which asks nothing
    as on the desktop."""

    def fragt(self):
        """Whether the page asks before it is left: what it answers the browser's question."""
        return self.js("const e = new Event('beforeunload', {cancelable: true});"
                       "dispatchEvent(e); return e.defaultPrevented;")

    def test_asks_only_while_there_is_a_tree(self):
        schritte = [
            ("start", lambda: None, False),
            ("a key inserted", lambda: self.fuege_ein("50"), True),
            ("a dialog open over it", lambda: (self.tasten(Keys.F4), self.warte_eingabe(2)), True),
            ("the dialog cancelled", lambda: (self.tasten(Keys.ESCAPE), self.warte_ruhe()), True),
            ("a new tree", lambda: (self.alt("b"), self.tasten("n", "i"), self.warte_ruhe()), False),
            ("inserted and deleted again", lambda: (self.fuege_ein("7"), self.fuege_ein("7", Keys.F3)),
             False),
            ("inserted once more", lambda: self.fuege_ein("8"), True),
            ("Beenden", lambda: (self.alt("d"), self.tasten("b"),
                                 self.warte_js("!document.getElementById('beendet').hidden",
                                               "the program ended")), False),
        ]
        for name, schritt, erwartet in schritte:
            with self.subTest(step=name):
                schritt()
                self.assertEqual(self.fragt(), erwartet)

    # The browser's own prompt comes before a reload with a tree, and none without one.
    def test_browser_prompts_before_a_reload_only_with_a_tree(self):
        self.braucht("protokoll", "WebKitWebDriver logs no prompt of the browser's")
        pruefe_nachfrage_beim_neuladen(
            self, lambda: self.js("setTimeout(() => location.reload(), 0)"),
            lambda: (self.tasten(Keys.F5), self.warte_ruhe()))


def pruefe_nachfrage_beim_neuladen(test, neu_laden, beruehren):
    """Loads the page anew by `neu_laden`, once with the tree 50 in it and once with none (but
    touched by `beruehren`: a browser asks only a page that the user has touched), and checks
    the prompts the browser showed meanwhile (Chromium logs them; chromedriver accepts a
    leave-page prompt at once, so the page is loaded anew)."""
    for mit_baum in (False, True):
        with test.subTest(tree=mit_baum):
            test.oeffne()
            if mit_baum:
                test.fuege_ein("50")
            else:
                beruehren()
            test.d.get_log("performance")
            neu_laden()
            warte(lambda: test.js("return !window.__pruefung && "
                                  "!document.getElementById('seite').hidden"), "the page loaded anew")
            nachrichten = [json.loads(e["message"])["message"] for e in test.d.get_log("performance")]
            fragen = [n["params"].get("type") for n in nachrichten
                      if n["method"] == "Page.javascriptDialogOpening"]
            test.assertEqual(fragen, ["beforeunload"] if mit_baum else [])


class RealKeyPageTest(PageTest):
    """Real key presses (xdotool) to Chromium with a window: what a key does in the browser when
    it leaves the page, which keys sent through WebDriver never show. In WebKitGTK's MiniBrowser
    the test shell itself reloads on F5 before the page sees the key, which Safari does not do;
    so these run in Chromium only."""

    MASCHINEN = ()

    def setUp(self):
        super().setUp()
        # The browser's window has the X screen's keyboard.
        self.schritt("activating the browser's window")
        frist.laufe(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                     "Suchbaum-Demonstration", "windowactivate", "--sync"], 30,
                    "xdotool to find and activate the browser's window", check=True,
                    stdout=subprocess.DEVNULL)
        self.js("window.__marke = 1")

    def druecke(self, *tasten):
        """The keys, one after the other as fast as the X server takes them."""
        self.schritt(f"real keys {tasten!r}")
        frist.laufe(["xdotool", "key", "--delay", "0", *tasten], 60, "xdotool to press the keys",
                    check=True)

    def druecke_und_warte(self, taste):
        """Presses `taste` and waits until the page has seen it, or was loaded anew; then says
        whether the page is the one loaded (no reload) and has the keyboard (no find bar, no
        prompt of caret browsing, no browser menu took it), and gives its state."""
        vorher = self.js("return __pruefung.tasten.length")
        self.druecke(taste)
        warte(lambda: self.js("return !window.__marke || __pruefung.tasten.length > arguments[0]",
                              vorher), f"{taste} seen by the page")
        self.nach_zwei_bildern()
        return self.js("return [window.__marke, document.hasFocus()]"), self.zustand()


class RealKeyTest(RealKeyPageTest):
    MASCHINEN = ("chromium-x11",)

    # F5, F3, F7 and F10 in the input dialog and in a box: nothing, as in a desktop's modal
    # dialog; then F5 in the window redraws, as the program's command.
    def test_program_keys_in_a_dialog_never_reach_the_browser(self):
        self.fuege_ein("50")
        for offen, taste, schliessen in (("input dialog", "F4", "Escape"), ("box", "F7", "Return")):
            with self.subTest(open=offen):
                self.druecke(taste)
                davor = warte(lambda: (lambda z: z if z["eingabe"] or z["box"] else None)(self.zustand()),
                              f"the {offen}")
                for schluessel in ("F5", "F3", "F7", "F10"):
                    seite, z = self.druecke_und_warte(schluessel)
                    self.assertEqual(seite, [1, True], f"{schluessel} left the page or took its keyboard")
                    for k in ("eingabe", "box", "feld", "fokus", "pruefung", "beschreibung"):
                        self.assertEqual(z[k], davor[k], f"{schluessel}: {k}")
                self.druecke(schliessen)
                self.assertEqual(self.warte_ruhe()["beschreibung"], "Integer-Baum: 50")
        self.male_ueber()
        seite, z = self.druecke_und_warte("F5")
        self.assertEqual(seite, [1, True])
        self.assertEqual(self.magenta(), 0, "F5 did not draw the tree anew")
        self.assertGreater(self.tinte(self.leinwand()[0] / 2 - 7, 0, 14, 15), 10, "50 is not drawn")

    # Alt with a letter or a digit in the input dialog, as the X server sends it: the field
    # types none of them, and no menu opens; with B, a menu's letter in the window, too.
    # (Chromium with a window types nothing for them by itself; the same keys sent through
    # WebDriver come with their letter, which the page keeps from the field: the conformance
    # table's rows.) The 7 after them, typed over the suggestion, comes once they have all been
    # handled.
    def test_alt_with_letters_in_the_input_dialog_types_nothing(self):
        self.druecke("F4")
        warte(lambda: self.zustand()["eingabe"], "the input dialog")
        self.druecke("alt+n", "alt+i", "alt+b", "alt+5", "7")
        z = warte(lambda: (lambda z: z if "7" in z["feld"] else None)(self.zustand()),
                  "the 7 typed after the keys with Alt")
        self.assertEqual((z["feld"], z["von"], z["bis"], z["offen"]), ("7", 1, 1, []))
        self.druecke("Escape")
        self.warte_ruhe()

    # Ctrl+R with a tree: the browser's leave-page prompt; without a tree, no prompt.
    def test_reload_key_asks_first_only_with_a_tree(self):
        pruefe_nachfrage_beim_neuladen(self, lambda: self.druecke("ctrl+r"),
                                       lambda: (self.druecke("F5"), self.warte_ruhe()))


class RealTypeAheadTest(RealKeyPageTest):
    MASCHINEN = ("chromium-x11",)

    @property
    def seite(self):
        return Lauf.pruefstand

    # Fifty insertions typed as fast as the X server takes them: none lost, none twice.
    def test_fifty_insertions_at_full_speed(self):
        baum = zahlenbaum()
        tasten = []
        for zahl in random.Random(50).sample(range(100, 1000), 50):
            baum.einfuegen(zahl)
            tasten += ["F4"] + list(str(zahl)) + ["Return"]
        self.druecke(*tasten)
        warte(lambda: self.pruefung()["eingaben"] == 50, "fifty input dialogs", frist=60)
        z = self.warte_ruhe(frist=60)
        self.assertEqual(self.baum(), baum.text())
        self.assertEqual(z["pruefung"], {"eingaben": 50, "boxen": 0})
