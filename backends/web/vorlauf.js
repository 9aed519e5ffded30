// Runs before the program's script. The page is shown as the program will have it at once
// (Seite.oeffne, seite.js; the page's parts are defined by the time the WebAssembly is asked
// for), and the program starts only once the browser has drawn that first frame, so that its
// start takes nothing from it; a page that is not drawn (opened in a tab behind others) starts
// it a moment later all the same.
//
// The program's WebAssembly is inside the page, compressed (fertigstellen.py), under the data:
// address the script was linked with, and is inflated and compiled from there while the frame
// is drawn: left to itself the script would try to fetch it, which the page's policy forbids (it
// allows no request of any kind). The browser inflates it where it can (Safari from 16.4), off
// the page's thread and several times faster; elsewhere Entpacke (entpacken.js) does, after the
// frame. A program that does not start is said on the page (Seite.nichtGestartet).
Module['instantiateWasm'] = function (einbindungen, fertig) {
  Seite.oeffne();
  const gezeichnet = new Promise(function (weiter) {
    requestAnimationFrame(function () { setTimeout(weiter, 0); });
    setTimeout(weiter, 100);
  });
  const gepackt = new Promise(function (weiter) { weiter(tryParseAsDataURI(wasmBinaryFile)); });
  const programm = typeof DecompressionStream === 'undefined'
    ? Promise.all([gepackt, gezeichnet]).then(function (z) { return Entpacke(z[0]); })
    : gepackt.then(function (bytes) {
      const strom = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
      return new Response(strom).arrayBuffer();
    });
  const kompiliert = programm.then(function (bytes) { return WebAssembly.instantiate(bytes, einbindungen); });
  Promise.all([kompiliert, gezeichnet])
    .then(function (fertige) { fertig(fertige[0].instance); })
    .catch(Seite.nichtGestartet);
  return {};
};
