// Runs before the program's script. The page is shown as the program will have it at once
// (Seite.oeffne, seite.js; the page's parts are defined by the time the WebAssembly is asked
// for). The program starts once the browser has drawn that first frame, so that compiling it
// and its start take nothing from it; a page that is not drawn (opened in a tab behind others)
// starts it a moment later all the same. Its WebAssembly, inside the page, is compiled from its
// bytes: left to itself the script would first try to fetch them from their data: address,
// which the page's policy forbids (it allows no request of any kind), and log the refusal.
Module['instantiateWasm'] = function (einbindungen, fertig) {
  Seite.oeffne();
  let begonnen = false;
  const beginne = function () {
    if (begonnen) return;
    begonnen = true;
    WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), einbindungen)
      .then(function (ergebnis) { fertig(ergebnis.instance); })
      .catch(function (fehler) { console.error('quorbel: ' + fehler); });
  };
  requestAnimationFrame(function () { setTimeout(beginne, 0); });
  setTimeout(beginne, 100);
  return {};
};
