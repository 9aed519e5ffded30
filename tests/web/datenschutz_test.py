#!/usr/bin/python3
"""The page keeps to the device: it fetches nothing, sends nothing and stores nothing. Run by
seite_test.py."""

import json

from selenium.webdriver.common.keys import Keys

from browser import Lauf, PageTest, url


class PrivacyTest(PageTest):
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
