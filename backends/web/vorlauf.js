// Runs before the program's script: the WebAssembly inside the page is compiled from its bytes
// right away. Left to itself the script would first try to fetch them from their data: address,
// which the page's policy forbids (it allows no request of any kind), and log the refusal.
Module['instantiateWasm'] = function (einbindungen, fertig) {
  WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), einbindungen)
    .then(function (ergebnis) { fertig(ergebnis.instance); })
    .catch(function (fehler) { console.error('quorbel: ' + fehler); });
  return {};
};
