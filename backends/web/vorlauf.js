// Runs before the program's script. The page is shown as the program will have it at once
// (Seite.oeffne, seite.js; the page's parts are defined by the time the WebAssembly is asked
// for), and the program is inflated, compiled and started only once the browser has drawn that
// first frame, so that none of it takes anything from the frame, not even a thread of the
// compiler on a tablet's two cores; a page that is not drawn (opened in a tab behind others)
// starts it after a second all the same.
//
// The program's WebAssembly is inside the page, compressed (fertigstellen.py), under the data:
// address the script was linked with, and is inflated and compiled from there: left to itself
// the script would try to fetch it, which the page's policy forbids (it allows no request of
// any kind). The browser inflates it where it can, off the page's thread; elsewhere Entpacke
// (entpacken.js) does. A program that does not start is said on the page
// (Seite.nichtGestartet).
/// The browser's own inflater of raw DEFLATE, or null where it has none: DecompressionStream
/// takes the format from Chromium 103, Safari 16.4 and Firefox 113 on, and is older elsewhere.
function browserEntpacker() {
  try {
    return new DecompressionStream('deflate-raw');
  } catch (fehler) {
    return null;
  }
}

Module['instantiateWasm'] = function (einbindungen, fertig) {
  Seite.oeffne();
  let begonnen = false;
  const beginne = function () {
    if (begonnen) return;
    begonnen = true;
    new Promise(function (weiter) { weiter(tryParseAsDataURI(wasmBinaryFile)); })
      .then(function (gepackt) {
        const browser = browserEntpacker();
        if (!browser) return Entpacke(gepackt);
        return new Response(new Blob([gepackt]).stream().pipeThrough(browser)).arrayBuffer();
      })
      .then(function (bytes) { return WebAssembly.instantiate(bytes, einbindungen); })
      .then(function (ergebnis) { fertig(ergebnis.instance); })
      .catch(Seite.nichtGestartet);
  };
  requestAnimationFrame(function () { setTimeout(beginne, 0); });
  setTimeout(beginne, 1000);
  return {};
};
