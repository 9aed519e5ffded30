// Runs before the program's script. The page is shown as the program will have it at once
// (Seite.oeffne, seite.js; the page's parts are defined by the time the WebAssembly is asked
// for), and the program is inflated, compiled and started only once the browser has drawn that
// first frame, so that none of it takes anything from the frame, not even a thread of the
// compiler on a tablet's two cores; a page that is not drawn (opened in a tab behind others)
// starts it a moment later all the same.
//
// The program's WebAssembly is inside the page, compressed (fertigstellen.py), under the data:
// address the script was linked with, and is inflated and compiled from there: left to itself
// the script would try to fetch it, which the page's policy forbids (it allows no request of
// any kind). The browser inflates it where it can (Safari from 16.4), off the page's thread;
// elsewhere Entpacke (entpacken.js) does. A program that does not start is said on the page
// (Seite.nichtGestartet).
Module['instantiateWasm'] = function (einbindungen, fertig) {
  Seite.oeffne();
  let begonnen = false;
  const beginne = function () {
    if (begonnen) return;
    begonnen = true;
    new Promise(function (weiter) { weiter(tryParseAsDataURI(wasmBinaryFile)); })
      .then(function (gepackt) {
        if (typeof DecompressionStream === 'undefined') return Entpacke(gepackt);
        const strom = new Blob([gepackt]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
        return new Response(strom).arrayBuffer();
      })
      .then(function (bytes) { return WebAssembly.instantiate(bytes, einbindungen); })
      .then(function (ergebnis) { fertig(ergebnis.instance); })
      .catch(Seite.nichtGestartet);
  };
  requestAnimationFrame(function () { setTimeout(beginne, 0); });
  setTimeout(beginne, 100);
  return {};
};
