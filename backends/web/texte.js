// How texts cross between the program and the page, both ways in one form: UTF-16 units in the
// module's memory. The program hands a text to the page as a pointer and a length in units
// (TJsText in backends/web/text.h); the page hands one to the program as a block from malloc,
// its length in units as a 32-bit number and then the units, which the program takes over and
// frees (TJsBlock). A lone surrogate crosses as it is: what becomes of it is the program's rule.

mergeInto(LibraryManager.library, {
  $Texte__deps: ['malloc'],
  $Texte: {
    dekodierer: null,

    /// The text of `laenge` units at `zeiger`.
    lies: function (zeiger, laenge) {
      if (!Texte.dekodierer) Texte.dekodierer = new TextDecoder('utf-16le');
      return Texte.dekodierer.decode(HEAPU16.subarray(zeiger >> 1, (zeiger >> 1) + laenge));
    },

    /// A block holding `text` for the program, unit by unit, which the program frees.
    block: function (text) {
      const block = _malloc(4 + 2 * text.length);
      HEAPU32[block >> 2] = text.length;
      const anfang = (block + 4) >> 1;
      for (let i = 0; i < text.length; ++i) HEAPU16[anfang + i] = text.charCodeAt(i);
      return block;
    },
  },
});
