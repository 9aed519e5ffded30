#!/usr/bin/python3
"""The start-up of quorbel's page beside a bare page, in headless Chromium or in WebKitGTK's
MiniBrowser, and its size.

    startpaare_web.py [--engine chromium|webkitgtk] QUORBEL_HTML [PAIRS]

The bare page is quorbel's page without the program, made here before the first pair: quorbel.html
as built (its style sheet, icons, dialogs, the menu bar and the diagram's texts), its canvas
filled with the window's colour by a few lines of script in the program's place, and a policy that
allows that script and the style sheet inline. Both are opened from file: in one browser (Chromium
headless, the default; WebKitGTK on the X screen of DISPLAY), in a viewport of 1280 x 800, each
after about:blank, in pairs (default 40, after 3 pairs to warm up) whose order turns every pair,
so that neither page always goes first.

What is timed, inside the page, from its navigation's start (performance.timeOrigin): the first
frame after the canvas was first filled, i.e. the time of the first requestAnimationFrame
callback after the first fillRect on the canvas #baum. An instrument notes it: the first script
of both pages, put into copies of them before the policy, which therefore does not apply to it;
they are otherwise as built. The engine's first contentful paint is printed beside it, and the
time at which quorbel's program was ready for the keys (the page's mark "quorbel-bereit").

Prints the medians of both pages, the median of the pairs' ratios (quorbel over bare), and the
size of quorbel.html as it is and compressed by gzip -9, each beside its goal. A benchmark, not
a test: it fails only when it cannot measure.
"""

import pathlib
import re
import shutil
import statistics
import subprocess
import sys
import tempfile

WURZEL = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(WURZEL / "tests" / "support"))
import warten  # noqa: E402
from chromium import CHROMEDRIVER, CHROMIUM, CHROMIUM_FUER_TESTS  # noqa: E402

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
WEBKITWEBDRIVER = "/usr/bin/WebKitWebDriver"

FRIST = 30

ZIEL_START = 1.1
ZIEL_GROESSE = 200_000
ZIEL_GZIP = 80_000

INSTRUMENT = """<script>
(() => {
  const fuellen = CanvasRenderingContext2D.prototype.fillRect;
  let gefuellt = false;
  CanvasRenderingContext2D.prototype.fillRect = function (...argumente) {
    if (!gefuellt && this.canvas.id === 'baum') {
      gefuellt = true;
      requestAnimationFrame(() => { window.__erstesBild = performance.now(); });
    }
    return fuellen.apply(this, argumente);
  };
})();
</script>"""

ZEICHENSATZ = '<meta charset="utf-8">'

# What quorbel's page does once its program has built the window, and nothing else: the canvas
# at the screen's pixel ratio, filled with the window's colour, and the keyboard on the diagram.
BASIS_SKRIPT = """<script>
(function () {
  const leinwand = document.getElementById('baum');
  const verhaeltnis = window.devicePixelRatio || 1;
  leinwand.width = Math.round(leinwand.clientWidth * verhaeltnis);
  leinwand.height = Math.round(leinwand.clientHeight * verhaeltnis);
  const ctx = leinwand.getContext('2d');
  ctx.setTransform(verhaeltnis, 0, 0, verhaeltnis, 0, 0);
  ctx.fillStyle = getComputedStyle(document.body).backgroundColor;
  ctx.fillRect(0, 0, leinwand.clientWidth, leinwand.clientHeight);
  leinwand.focus();
})();
</script>"""

# The first frame, and the first contentful paint where the engine reports one.
MESSUNG = """
const fcp = performance.getEntriesByName('first-contentful-paint');
if (window.__erstesBild === undefined) return null;
if (!('PerformancePaintTiming' in window)) return [window.__erstesBild, null];
return fcp.length === 0 ? null : [window.__erstesBild, fcp[0].startTime];
"""
# When quorbel's program was ready for the keys: the page's mark (backends/web/seite.js).
BEREIT = """
const bereit = performance.getEntriesByName('quorbel-bereit');
return bereit.length === 0 ? null : bereit[0].startTime;
"""


def warte(bedingung, was):
    return warten.warte(bedingung, was, FRIST, pause=0.005)


def ersetze(text, alt, neu, woher):
    if text.count(alt) != 1:
        sys.exit(f"{woher}: expected {alt!r} once")
    return text.replace(alt, neu)


def mit_instrument(html, woher):
    """The page with the instrument as its first script, before its policy."""
    return ersetze(html, ZEICHENSATZ, ZEICHENSATZ + INSTRUMENT, woher)


def basisseite(quorbel):
    """The bare page: quorbel.html as built, with the few lines of BASIS_SKRIPT in place of the
    program and the page shown from the start, under a policy that allows both inline."""
    html = quorbel.read_text(encoding="utf-8")
    skript = re.findall(r"<script>.*?</script>", html, re.S)
    if len(skript) != 1:
        sys.exit(f"{quorbel}: expected one script")
    html = ersetze(html, skript[0], BASIS_SKRIPT, quorbel)
    html = re.sub(r"script-src 'sha256-[^']*'", "script-src 'unsafe-inline'", html)
    html = re.sub(r"style-src 'sha256-[^']*'", "style-src 'unsafe-inline'", html)
    return ersetze(html, '<div id="seite" hidden>', '<div id="seite">', quorbel)


def starte(d, seite, mit_programm):
    d.get("about:blank")
    d.get(seite.as_uri())
    messung = warte(lambda: d.execute_script(MESSUNG), f"the first frame of {seite.name}")
    if mit_programm:
        messung.append(warte(lambda: d.execute_script(BEREIT), f"the program of {seite.name}"))
    return messung


def chromium(profil):
    optionen = webdriver.ChromeOptions()
    optionen.binary_location = CHROMIUM
    for argument in ("--headless=new", *CHROMIUM_FUER_TESTS, "--user-data-dir=" + profil):
        optionen.add_argument(argument)
    d = webdriver.Chrome(service=Service(CHROMEDRIVER), options=optionen)
    d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                      {"width": 1280, "height": 800, "deviceScaleFactor": 1, "mobile": False})
    return d


def webkitgtk(profil):
    from selenium.webdriver.webkitgtk.options import Options
    optionen = Options()
    optionen.binary_location = MINIBROWSER
    optionen.add_argument("--automation")
    # One kept connection: WebKitWebDriver keeps a socket open for every connection closed.
    d = webdriver.WebKitGTK(executable_path=WEBKITWEBDRIVER, options=optionen, keep_alive=True)
    rand = d.execute_script("return [outerWidth - innerWidth, outerHeight - innerHeight]")
    d.set_window_rect(width=1280 + rand[0], height=800 + rand[1])
    return d


MASCHINEN = {"chromium": ("headless Chromium", chromium), "webkitgtk": ("WebKitGTK", webkitgtk)}


def main():
    argumente = sys.argv[1:]
    maschine = "chromium"
    if argumente[:1] == ["--engine"] and len(argumente) >= 2:
        maschine, argumente = argumente[1], argumente[2:]
    if maschine not in MASCHINEN or len(argumente) not in (1, 2):
        sys.exit(__doc__)
    quorbel_html = pathlib.Path(argumente[0]).resolve()
    paare = int(argumente[1]) if len(argumente) == 2 else 40
    name, starte_maschine = MASCHINEN[maschine]

    profil = tempfile.mkdtemp(prefix="quorbel-start-")
    basis = pathlib.Path(profil) / "start_basis.html"
    quorbel = pathlib.Path(profil) / quorbel_html.name
    quorbel.write_text(mit_instrument(quorbel_html.read_text(encoding="utf-8"), quorbel_html),
                       encoding="utf-8")
    basis.write_text(mit_instrument(basisseite(quorbel_html), quorbel_html), encoding="utf-8")
    d = starte_maschine(profil)
    try:
        zeiten = {quorbel: [], basis: []}
        for paar in range(-3, paare):
            reihenfolge = (quorbel, basis) if paar % 2 == 0 else (basis, quorbel)
            gemessen = {seite: starte(d, seite, seite == quorbel) for seite in reihenfolge}
            if paar >= 0:
                for seite, messung in gemessen.items():
                    zeiten[seite].append(messung)
    finally:
        d.quit()
        shutil.rmtree(profil, ignore_errors=True)

    def median(seite, i):
        return statistics.median(m[i] for m in zeiten[seite])

    verhaeltnis = statistics.median(q[0] / b[0] for q, b in zip(zeiten[quorbel], zeiten[basis]))
    print(f"start-up in {name}, {paare} pairs, the order turned every pair")
    print(f"  first frame after the canvas is filled: quorbel.html {median(quorbel, 0):.1f} ms, "
          f"bare page {median(basis, 0):.1f} ms (medians)")
    print(f"  ratio, median of the pairs: {verhaeltnis:.2f} "
          f"(goal at most {ZIEL_START}: {'met' if verhaeltnis <= ZIEL_START else 'missed'})")
    if zeiten[quorbel][0][1] is not None:
        print(f"  first contentful paint: quorbel.html {median(quorbel, 1):.1f} ms, "
              f"bare page {median(basis, 1):.1f} ms (medians)")
    print(f"  quorbel.html's program ready for the keys: {median(quorbel, 2):.1f} ms (median)")

    groesse = quorbel_html.stat().st_size
    gepackt = len(subprocess.run(["gzip", "-9", "-c", str(quorbel_html)], check=True,
                                 capture_output=True).stdout)
    print(f"size of quorbel.html: {groesse} bytes "
          f"(goal at most {ZIEL_GROESSE}: {'met' if groesse <= ZIEL_GROESSE else 'missed'}), "
          f"gzip -9 {gepackt} bytes "
          f"(goal at most {ZIEL_GZIP}: {'met' if gepackt <= ZIEL_GZIP else 'missed'})")


if __name__ == "__main__":
    main()
