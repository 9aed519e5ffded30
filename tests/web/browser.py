"""The browsers the page's tests drive, and what every test of the page shares: the page opened
fresh, its state read, keys, clicks and pastes made as a user makes them.

Three ways to run (the engine, `--engine`):
- "chromium": headless Chromium through chromedriver, and Chromium's DevTools protocol where
  WebDriver has no way (emulated screens, touch and colour schemes, the accessibility tree, the
  network's and the page's events, the clipboard's permission);
- "webkitgtk": WebKitGTK's MiniBrowser through WebKitWebDriver on an X screen, the engine family
  of Safari and of every browser on an iPad. Its WebDriver has no DevTools protocol: what needs
  one is Chromium's alone (say so where a test is skipped). A paste comes from the X screen's
  real clipboard (xclip), as a user's would;
- "chromium-x11": Chromium with its window on an X screen, for keys that only a real key press
  shows (xdotool): keys sent through WebDriver go to the page and never reach the browser's own
  shortcuts.

Nothing waits a fixed time: every wait polls its condition against a deadline. A check that
nothing happened after a key comes after the key's handlers have run (they run while the key is
dispatched) and after two frames. Every command to a browser's driver has a deadline of its own
(`BEFEHL_FRIST`), and so has every program the tests start: a browser that stops answering fails
the test at once with the command it did not answer, the test's last step and a screenshot
(tests/support/frist.py).
"""

import contextlib
import http.server
import os
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "support"))
import frist  # noqa: E402
import warten  # noqa: E402
from chromium import CHROMEDRIVER, CHROMIUM, CHROMIUM_FUER_TESTS  # noqa: E402

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

FRIST = 15  # seconds for any one thing to happen on a busy machine
# Seconds for a browser's driver to answer one command: a script may take FRIST itself, a page
# load or a long row of keys a little more; a driver that answers nothing by then never will.
BEFEHL_FRIST = 4 * FRIST
START_FRIST = 4 * FRIST  # seconds for a browser and its driver to start

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
WEBKITWEBDRIVER = "/usr/bin/WebKitWebDriver"


class Lauf:
    """What the run was started with, and its one browser."""
    art = None  # the engine: one of the classes below
    maschine = None  # its browser, once started
    quorbel = None  # quorbel.html
    pruefstand = None  # quorbel_test.html


def warte(bedingung, was, frist=FRIST):
    return warten.warte(bedingung, was, frist)


def url(pfad):
    return pathlib.Path(pfad).resolve().as_uri()


@contextlib.contextmanager
def server(datei):
    """Serves the page `datei` on this machine's loopback under any name (a school may call the
    file what it likes), for as long as the block runs; gives the address of its folder."""
    inhalt = pathlib.Path(datei).read_bytes()

    class Seite(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(inhalt)))
            self.end_headers()
            self.wfile.write(inhalt)

        def log_message(self, *argumente):
            pass

    dienst = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Seite)
    threading.Thread(target=dienst.serve_forever, daemon=True).start()
    try:
        yield f"http://127.0.0.1:{dienst.server_port}/"
    finally:
        dienst.shutdown()
        dienst.server_close()


# ---- the engines ----------------------------------------------------------------------------


def mit_fristen(treiber):
    """Gives every command to `treiber` the deadline BEFEHL_FRIST: all of Selenium's calls, the
    actions of keys and pointer included, go through the driver's `execute`."""
    ausfuehren = treiber.execute

    def execute(befehl, parameter=None):
        with frist.frist(BEFEHL_FRIST, f"the browser's answer to the command {befehl!r}"):
            return ausfuehren(befehl, parameter)

    treiber.execute = execute
    return treiber


def beende_treiber(treiber, name):
    """Ends the browser and its driver within a deadline; what does not end by then is killed
    with everything this process started, so that nothing is left running."""
    try:
        with frist.frist(BEFEHL_FRIST, f"{name} to quit"):
            treiber.quit()
    except frist.Fristablauf:
        frist.beende_nachkommen()
        raise


class Chromium:
    """Headless Chromium, one at a time on a shared machine."""

    name = "chromium"
    # What it can do beyond WebDriver: emulate screens, touch and colour schemes, give the
    # accessibility tree and the log of requests and of the page's own prompts, and send a key
    # as a given keyboard makes it; and take a window smaller than the MiniBrowser's smallest.
    kann = {"pixelverhaeltnis", "touch", "farbschema", "zugangsbaum", "protokoll", "zoom",
            "tasten_senden", "kleine_fenster"}
    argumente = ("--headless=new",)

    def __init__(self):
        self.profil = tempfile.mkdtemp(prefix="quorbel-chromium-")
        optionen = webdriver.ChromeOptions()
        optionen.binary_location = CHROMIUM
        for argument in self.argumente + CHROMIUM_FUER_TESTS + (
                "--window-size=1280,800", "--user-data-dir=" + self.profil):
            optionen.add_argument(argument)
        optionen.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
        # The page's events in the log too: a leave-page prompt is one.
        optionen.add_experimental_option("perfLoggingPrefs",
                                         {"enableNetwork": True, "enablePage": True})
        from selenium.webdriver.chrome.service import Service
        frist.schritt(f"starting {self.name}")
        with frist.frist(START_FRIST, f"{self.name} and chromedriver to start"):
            self.d = mit_fristen(webdriver.Chrome(service=Service(CHROMEDRIVER), options=optionen))
        self.d.set_script_timeout(FRIST)

    def zuruecksetzen(self):
        for befehl, parameter in (("Emulation.clearDeviceMetricsOverride", {}),
                                  ("Emulation.setTouchEmulationEnabled", {"enabled": False}),
                                  ("Emulation.setEmulatedMedia", {"features": []}),
                                  ("Emulation.setPageScaleFactor", {"pageScaleFactor": 1})):
            self.d.execute_cdp_cmd(befehl, parameter)

    def fenster(self, breite, hoehe, verhaeltnis=1):
        """The window's inner size in CSS pixels, at a device pixel ratio."""
        self.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": breite, "height": hoehe, "deviceScaleFactor": verhaeltnis, "mobile": False})

    def zwischenablage(self, test, text):
        """Puts `text` on the clipboard: headless Chromium has a clipboard of its own, which the
        page may write once it is allowed to; the text is read back to be sure it is kept as it
        was written."""
        self.d.execute_cdp_cmd("Browser.grantPermissions",
                               {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        gelesen = self.d.execute_async_script(
            "const [text, fertig] = arguments;"
            "navigator.clipboard.writeText(text).then(() => navigator.clipboard.readText())"
            "  .then(fertig, e => fertig('<clipboard: ' + e + '>'));", text)
        test.assertEqual(gelesen, text, "the clipboard did not keep the text as it was written")

    def beende(self):
        try:
            beende_treiber(self.d, self.name)
        finally:
            shutil.rmtree(self.profil, ignore_errors=True)


class ChromiumX11(Chromium):
    """Chromium with a window on the X screen of DISPLAY, where xdotool presses real keys."""

    name = "chromium-x11"
    kann = Chromium.kann | {"echte_tasten"}
    argumente = ()


class WebKitGTK:
    """WebKitGTK's MiniBrowser on the X screen of DISPLAY.

    Its driver is spoken to over one connection that is kept open (HTTP keep-alive). Selenium's
    default for WebKitGTK opens a connection for every command and closes it after the answer,
    but WebKitWebDriver never closes its end of a connection the other side has closed: each
    command leaves it one more open socket, until it reaches the limit of open files of the
    user's login (1,024 for a normal user on Debian) and accepts no connection any more. The
    test then waits for an answer that never comes. One kept connection costs one socket."""

    name = "webkitgtk"
    kann = set()

    def __init__(self):
        from selenium.webdriver.webkitgtk.options import Options
        optionen = Options()
        optionen.binary_location = MINIBROWSER
        optionen.add_argument("--automation")
        frist.schritt(f"starting {self.name}")
        with frist.frist(START_FRIST, "WebKitWebDriver and the MiniBrowser to start"):
            self.d = mit_fristen(webdriver.WebKitGTK(executable_path=WEBKITWEBDRIVER,
                                                     options=optionen, keep_alive=True))
        self.d.set_script_timeout(FRIST)
        self.ablage = None
        self.rand = None

    def zuruecksetzen(self):
        self.fenster(1280, 800)

    def fenster(self, breite, hoehe, verhaeltnis=1):
        """The window's inner size in CSS pixels; the device pixel ratio is the screen's, 1."""
        if verhaeltnis != 1:
            raise unittest.SkipTest("WebKitWebDriver cannot emulate another device pixel ratio")
        if self.rand is None:
            self.rand = self.d.execute_script(
                "return [outerWidth - innerWidth, outerHeight - innerHeight]")
        self.d.set_window_rect(width=breite + self.rand[0], height=hoehe + self.rand[1])
        warte(lambda: self.d.execute_script(
            "return innerWidth === arguments[0] && innerHeight === arguments[1]", breite, hoehe),
            f"a window of {breite} x {hoehe}")

    def zwischenablage(self, test, text):
        """Puts `text` on the X screen's clipboard, which xclip serves as UTF-8 (the target that
        GTK asks for first) until another program takes it."""
        self.beende_ablage()
        self.ablage = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-quiet"],
                                       stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
        self.ablage.stdin.write(text.encode("utf-8"))
        self.ablage.stdin.close()
        warte(lambda: frist.laufe(["xclip", "-selection", "clipboard", "-o"], FRIST,
                                  "xclip to read the clipboard",
                                  capture_output=True).stdout == text.encode("utf-8"),
              "the clipboard holding the text")

    def offene_dateien(self):
        """How many files WebKitWebDriver has open: its sockets among them."""
        return len(os.listdir(f"/proc/{self.d.service.process.pid}/fd"))

    def beende_ablage(self):
        if self.ablage is not None:
            self.ablage.kill()
            self.ablage.wait()
            self.ablage = None

    def beende(self):
        self.beende_ablage()
        beende_treiber(self.d, self.name)


MASCHINEN = {m.name: m for m in (Chromium, ChromiumX11, WebKitGTK)}


def maschine():
    """The one browser of the run (the machine is shared: never more than one at a time)."""
    if Lauf.maschine is None:
        Lauf.maschine = Lauf.art()
    return Lauf.maschine


def beende_maschine():
    if Lauf.maschine is not None:
        Lauf.maschine.beende()
        Lauf.maschine = None


# ---- what the tests install in the page and read from it -----------------------------------------

# The page is the program's: it has started, takes keys as they come (none waits), and the
# diagram has the keyboard. The page shows its window before (tasten_test.py's StartTest).
BEREIT = ("Seite.laeuft && Tasten.zustand === 'frei' && Tasten.schlange.length === 0 && "
          "document.activeElement === document.getElementById('baum')")

# Installed in the page after it loads: what the test watches. The keydown listener sits on the
# window, after the page's own, so it sees whether the page kept the key from the browser; the
# dialogs' openings are counted from their `open` attribute, so that two dialogs in a row are
# told apart; the field's insertions show what each key typed.
BEOBACHTER = """
window.__pruefung = {tasten: [], eingaben: 0, boxen: 0, eingetippt: []};
addEventListener('keydown', e => __pruefung.tasten.push([e.key, e.defaultPrevented]));
for (const [id, zaehler] of [['eingabe', 'eingaben'], ['box', 'boxen']])
  new MutationObserver(records => {
    for (const r of records) if (r.oldValue === null) ++__pruefung[zaehler];
  }).observe(document.getElementById(id), {attributes: true, attributeFilter: ['open'],
                                           attributeOldValue: true});
document.getElementById('eingabe-feld').addEventListener('beforeinput',
  e => __pruefung.eingetippt.push([e.inputType, e.data]), true);
"""

ZUSTAND = """
const $ = id => document.getElementById(id);
const a = document.activeElement;
const feld = $('eingabe-feld');
return {
  eingabe: $('eingabe').open, box: $('box').open,
  titel: $('eingabe-titel').textContent, prompt: $('eingabe-prompt').textContent,
  feld: feld.value, von: feld.selectionStart, bis: feld.selectionEnd,
  boxTitel: $('box-titel').textContent, boxText: $('box-text').textContent,
  boxSymbol: $('box-symbol').className,
  fokus: a ? (a.id || a.dataset.name || a.tagName) : null,
  offen: [...document.querySelectorAll('[role=menuitem][aria-expanded=true]')].map(e => e.dataset.name),
  menues: document.querySelectorAll('[role=menu]:not([hidden])').length,
  beendet: !$('beendet').hidden, seite: !$('seite').hidden,
  beschreibung: $('baumtext').textContent, ansage: $('ansage').textContent,
  name: $('baum').getAttribute('aria-label'),
  lauf: Tasten.zustand, wartend: Tasten.schlange.length,
  pruefung: window.__pruefung ? {eingaben: __pruefung.eingaben, boxen: __pruefung.boxen} : null,
};
"""

# The canvas's pixels, as darkness between the window's colour (0) and the text colour (1),
# for a rectangle given in CSS pixels; the colours are taken as the canvas stores them.
PIXEL = """
const [x, y, b, h] = arguments;
const c = document.getElementById('baum');
const s = c.width / c.clientWidth;
const farbe = name => {
  const probe = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
  probe.fillStyle = getComputedStyle(document.body)[name];
  probe.fillRect(0, 0, 1, 1);
  const p = probe.getImageData(0, 0, 1, 1).data;
  return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
};
const grund = farbe('backgroundColor'), tinte = farbe('color');
const X = Math.round(x * s), Y = Math.round(y * s);
const B = Math.max(1, Math.round(b * s)), H = Math.max(1, Math.round(h * s));
const d = c.getContext('2d').getImageData(X, Y, B, H).data;
const aus = [];
for (let i = 0; i < d.length; i += 4) {
  const l = 0.299 * d[i] + 0.587 * d[i + 1] + 0.114 * d[i + 2];
  aus.push(Math.min(1, Math.max(0, (grund - l) / (grund - tinte))));
}
return {breite: B, hoehe: H, s: s, werte: aus};
"""


class PageTest(unittest.TestCase):
    """A fresh page for every test, in the window's usual size, without emulation. A class says
    in which engines it runs (`MASCHINEN`); a test that needs what only some engines can do asks
    for it (`braucht`) and is skipped elsewhere, with the reason."""

    MASCHINEN = ("chromium", "webkitgtk")
    seite = None  # the page a class opens: Lauf.quorbel unless it says otherwise

    def setUp(self):
        self.schritt("setting up")
        self.m = maschine()
        self.d = self.m.d
        self.m.zuruecksetzen()
        self.oeffne()

    def schritt(self, was):
        """Notes the step the test takes now, for the report of a deadline that passes."""
        frist.schritt(f"{self.id().rsplit('.', 2)[-2:]}: {was}")

    def braucht(self, koennen, warum):
        if koennen not in self.m.kann:
            self.skipTest(f"{self.m.name}: {warum}")

    def oeffne(self, adresse=None):
        self.schritt(f"opening {adresse or self.seite or Lauf.quorbel}")
        self.d.get("about:blank")
        self.d.get(adresse or url(self.seite or Lauf.quorbel))
        self.warte_js(BEREIT, "the program started, the diagram with the keyboard")
        self.js(BEOBACHTER)

    # ---- looking -----------------------------------------------------------------------------

    def js(self, skript, *argumente):
        return self.d.execute_script(skript, *argumente)

    def warte_js(self, ausdruck, was, frist=FRIST):
        return warte(lambda: self.js("return " + ausdruck), was, frist)

    def zustand(self):
        return self.js(ZUSTAND)

    def pruefung(self):
        return self.zustand()["pruefung"]

    def nach_zwei_bildern(self):
        """Returns after two frames: whatever a key set going has happened by then."""
        self.d.execute_async_script(
            "const fertig = arguments[0];"
            "requestAnimationFrame(() => requestAnimationFrame(() => fertig()));")

    def warte_ruhe(self, frist=FRIST):
        """Until no command runs (its dialogs included), no key waits, and the diagram has the
        keyboard."""
        zuletzt = {}

        def ruhig():
            z = zuletzt["z"] = self.zustand()
            return z if z["lauf"] == "frei" and not z["wartend"] and not z["eingabe"] \
                and not z["box"] and z["fokus"] == "baum" else None

        try:
            return warte(ruhig, "the command ended and the diagram has the keyboard", frist)
        except AssertionError as fehler:
            z = zuletzt["z"]
            raise AssertionError(f"{fehler}; the page: " + ", ".join(
                f"{k} {z[k]!r}" for k in ("lauf", "wartend", "eingabe", "box", "fokus", "feld",
                                          "boxText", "pruefung"))) from None

    def warte_eingabe(self, n):
        """Until the input dialog has opened for the `n`-th time since the page loaded."""
        return warte(lambda: (lambda z: z if z["eingabe"] and z["pruefung"]["eingaben"] == n
                              else None)(self.zustand()), f"input dialog number {n}")

    def warte_box(self, n):
        return warte(lambda: (lambda z: z if z["box"] and z["pruefung"]["boxen"] == n
                              else None)(self.zustand()), f"message box number {n}")

    def tinte(self, x, y, b, h, schwelle=0.3):
        """The pixels of the rectangle (CSS pixels) darker than `schwelle`."""
        return sum(1 for w in self.js(PIXEL, x, y, b, h)["werte"] if w > schwelle)

    def leinwand(self):
        return self.js("const c = document.getElementById('baum'); "
                       "return [c.clientWidth, c.clientHeight, c.width, c.height];")

    def rechteck(self, selektor):
        """An element's place on the page, [left, top, right, bottom] in CSS pixels."""
        return self.js("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                       "return [r.left, r.top, r.right, r.bottom];", selektor)

    def bildschirm(self):
        """What the page shows, in the screen's pixels, as an RGB picture."""
        import io
        from PIL import Image
        return Image.open(io.BytesIO(self.d.get_screenshot_as_png())).convert("RGB")

    def baum(self):
        """The tree of the test page's window, in the notation key(left, right)."""
        return self.js("return UTF8ToString(Module._quorbel_test_baum())")

    # ---- doing -------------------------------------------------------------------------------

    def tasten(self, *tasten):
        self.schritt(f"keys {tasten!r}")
        ActionChains(self.d).send_keys(*tasten).perform()

    def alt(self, buchstabe):
        ActionChains(self.d).key_down(Keys.ALT).send_keys(buchstabe).key_up(Keys.ALT).perform()

    def alt_allein(self):
        ActionChains(self.d).key_down(Keys.ALT).key_up(Keys.ALT).perform()

    def element(self, selektor):
        return self.d.find_element(By.CSS_SELECTOR, selektor)

    def klicke(self, selektor):
        self.schritt(f"a click on {selektor}")
        ActionChains(self.d).move_to_element(self.element(selektor)).click().perform()

    def tippe(self, text):
        """Types `text` key by key into the focused field; every character must arrive as one
        insertion of itself (a character outside the first plane included: chromedriver types
        it as one key, WebKitWebDriver as an input method's composition of it, which it opens by
        taking out the composition before). The empty text is Delete, which empties the field
        (WebKit names the deletion of a selection backward, and fires none in an empty field)."""
        vorher = len(self.js("return __pruefung.eingetippt"))
        self.tasten(text or Keys.DELETE)
        eingetippt = [["insertText" if art == "insertFromComposition" else art, z]
                      for art, z in self.js("return __pruefung.eingetippt")[vorher:]
                      if art != "deleteCompositionText"]
        if text:
            self.assertEqual(eingetippt, [["insertText", z] for z in text],
                             "the keys did not type the text one character each")
        else:
            self.assertIn([art for art, _ in eingetippt],
                          ([], ["deleteContentForward"], ["deleteContentBackward"]))
            self.assertEqual(self.zustand()["feld"], "")

    def paste(self, text):
        """Puts `text` on the clipboard and pastes it into the focused field with Ctrl+V."""
        self.schritt(f"putting {text!r} on the clipboard")
        self.m.zwischenablage(self, text)
        self.schritt(f"pasting {text!r} with Ctrl+V")
        vorher = len(self.js("return __pruefung.eingetippt"))
        ActionChains(self.d).key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL).perform()
        # The page takes the paste itself (through the program's rule); the field's own
        # insertion must not come as well.
        self.assertEqual(self.js("return __pruefung.eingetippt")[vorher:], [])

    def fuege_ein(self, text, taste=Keys.F4):
        """F4 (or F3), `text` typed over the suggestion, Enter; until the command has ended."""
        n = self.pruefung()["eingaben"] + 1
        self.tasten(taste)
        self.warte_eingabe(n)
        self.tippe(text)
        self.tasten(Keys.ENTER)
        return self.warte_ruhe()

    def male_ueber(self):
        """Paints the whole canvas over in magenta, as a stale picture the program must replace."""
        self.js("const c = document.getElementById('baum'); const x = c.getContext('2d');"
                "x.save(); x.setTransform(1, 0, 0, 1, 0, 0); x.fillStyle = '#f0f';"
                "x.fillRect(0, 0, c.width, c.height); x.restore();")

    def magenta(self):
        return self.js("const c = document.getElementById('baum');"
                       "const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
                       "let n = 0; for (let i = 0; i < d.length; i += 4)"
                       "  n += d[i] === 255 && d[i + 1] === 0 && d[i + 2] === 255 ? 1 : 0;"
                       "return n;")

    def pruefe_beispiel(self, verhaeltnis):
        """The worked example 50, 30, 70, 20, 40, 80 on a canvas of 800 x 400 CSS pixels, as the
        layout puts it, in a picture of `verhaeltnis` device pixels per CSS pixel."""
        w, e = 800, 400 // 3
        orte = {"50": (w // 2, 0), "30": (w // 2 - w // 4, e), "70": (w // 2 + w // 4, e),
                "20": (w // 2 - w // 4 - w // 8, 2 * e), "40": (w // 2 - w // 4 + w // 8, 2 * e),
                "80": (w // 2 + w // 4 + w // 8, 2 * e)}
        for text, (x, y) in orte.items():
            self.assertGreater(self.tinte(x - 7, y, 14, 15), 10 * verhaeltnis ** 2, text)
        self.assertEqual(self.tinte(w // 2 + w // 4 - w // 8 - 7, 2 * e, 14, 15), 0,
                         "70 has no left child")
        # Each line crosses the row halfway down between its two levels once, between the x of
        # its parent and of its child; a line of one CSS pixel covers, in a row, its width times
        # its length over its height: at ratio 2, twice as many device pixels, some of them
        # whole (sharp, not a stretched picture).
        linien = [("50", "30"), ("50", "70"), ("30", "20"), ("30", "40"), ("70", "80")]
        for eltern, kind in linien:
            (x1, y1), (x2, y2) = orte[eltern], orte[kind]
            zeile = (y1 + 15 + y2) // 2
            links, rechts = min(x1, x2) + 8, max(x1, x2) - 8
            reihe = self.js(PIXEL, links, zeile, rechts - links, 1 / verhaeltnis)
            werte = reihe["werte"]
            laeufe = re.findall(r"1+", "".join("1" if v > 0.05 else "0" for v in werte))
            self.assertEqual(len(laeufe), 1, f"line {eltern}-{kind}: {len(laeufe)} runs of ink")
            dy = y2 - (y1 + 15)
            erwartet = verhaeltnis * ((x2 - x1) ** 2 + dy ** 2) ** 0.5 / dy
            masse = sum(werte)
            self.assertTrue(0.7 * erwartet < masse < 1.35 * erwartet,
                            f"line {eltern}-{kind}: {masse:.2f} device pixels, expected {erwartet:.2f}")
            if verhaeltnis >= 2:
                self.assertGreater(max(werte), 0.8, f"line {eltern}-{kind} is blurred")
        # No line where 70 has no left child.
        self.assertEqual(self.tinte(w // 2 + 8, (e + 15 + 2 * e) // 2, w // 8 - 16, 1, 0.05), 0)
        self.assertEqual(
            self.zustand()["beschreibung"],
            "Integer-Baum: 50 (links 30 (links 20, rechts 40), rechts 70 (rechts 80))")
