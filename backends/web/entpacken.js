// Runs before the program's script, as vorlauf.js does: the program's WebAssembly is in the page
// compressed, as raw DEFLATE (RFC 1951, made by fertigstellen.py with zlib), which takes half
// the bytes, so that the browser has half as much to read before it draws the page.
//
// Entpacke(daten) inflates the Uint8Array `daten` and returns the bytes as a new Uint8Array. Data
// that is no DEFLATE, or ends before its last block, raises an Error and gives nothing: no
// length or distance reaches outside what was inflated, and no code is read where the data has
// none.

/* exported Entpacke */
function Entpacke(daten) {
  const LAENGE = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83,
                  99, 115, 131, 163, 195, 227, 258];
  const LAENGE_BITS = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5,
                       5, 5, 5, 0];
  const ABSTAND = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769,
                   1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
  const ABSTAND_BITS = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10,
                        11, 11, 12, 12, 13, 13];
  /// The order in which a block gives the lengths of its code lengths' code.
  const REIHENFOLGE = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

  const kaputt = function (was) {
    throw new Error('the program in the page is damaged: ' + was);
  };

  // The bits not yet used, lowest first: `puffer` holds `anzahl` of them. Past the data's end
  // come zeros, for the last code's look ahead; more than that is data that ends early.
  let pos = 0, puffer = 0, anzahl = 0;
  const fuelle = function (bits) {
    while (anzahl < bits) {
      if (pos >= daten.length + 2) kaputt('it ends early');
      puffer |= (pos < daten.length ? daten[pos] : 0) << anzahl;
      ++pos;
      anzahl += 8;
    }
  };
  const lies = function (bits) {
    fuelle(bits);
    const wert = puffer & ((1 << bits) - 1);
    puffer >>>= bits;
    anzahl -= bits;
    return wert;
  };

  /// The table of a canonical code with the code lengths `laengen` (0 for a symbol without a
  /// code), indexed by the next `bits` bits of the data: symbol * 16 + the code's length, 0 where
  /// no code begins so.
  const code = function (laengen) {
    let bits = 0;
    const zahl = new Uint16Array(16);
    for (const l of laengen) {
      ++zahl[l];
      if (l > bits) bits = l;
    }
    zahl[0] = 0;
    const naechster = new Uint16Array(16);
    let frei = 1;
    for (let l = 1; l < 16; ++l) {
      frei = 2 * frei - zahl[l];
      if (frei < 0) kaputt('a code has more codes than bits for them');
      naechster[l] = (naechster[l - 1] + zahl[l - 1]) << 1;
    }
    const tabelle = new Int32Array(1 << bits);
    for (let symbol = 0; symbol < laengen.length; ++symbol) {
      const l = laengen[symbol];
      if (l === 0) continue;
      // Codes go into the data from their highest bit; the table is read from the lowest.
      let c = naechster[l]++, umgekehrt = 0;
      for (let i = 0; i < l; ++i, c >>= 1) umgekehrt = (umgekehrt << 1) | (c & 1);
      for (let i = umgekehrt; i < tabelle.length; i += 1 << l) tabelle[i] = symbol * 16 + l;
    }
    return {tabelle: tabelle, bits: bits};
  };
  const symbol = function (c) {
    fuelle(c.bits);
    const eintrag = c.tabelle[puffer & ((1 << c.bits) - 1)];
    if (eintrag === 0) kaputt('a code that stands for nothing');
    puffer >>>= eintrag & 15;
    anzahl -= eintrag & 15;
    return eintrag >> 4;
  };

  let aus = new Uint8Array(Math.max(1024, 4 * daten.length)), n = 0;
  const platz = function (mehr) {
    if (n + mehr <= aus.length) return;
    const groesser = new Uint8Array(Math.max(2 * aus.length, n + mehr));
    groesser.set(aus.subarray(0, n));
    aus = groesser;
  };

  let fest = null;
  const festerCode = function () {
    if (fest) return fest;
    const laengen = new Uint8Array(288);
    laengen.fill(8, 0, 144);
    laengen.fill(9, 144, 256);
    laengen.fill(7, 256, 280);
    laengen.fill(8, 280, 288);
    fest = [code(laengen), code(new Uint8Array(30).fill(5))];
    return fest;
  };
  const eigenerCode = function () {
    const zeichen = lies(5) + 257, abstaende = lies(5) + 1, laengenLaengen = lies(4) + 4;
    if (zeichen > 286 || abstaende > 30) kaputt('too many codes');
    const ll = new Uint8Array(19);
    for (let i = 0; i < laengenLaengen; ++i) ll[REIHENFOLGE[i]] = lies(3);
    const lc = code(ll);
    const laengen = new Uint8Array(zeichen + abstaende);
    for (let i = 0; i < laengen.length;) {
      const s = symbol(lc);
      if (s < 16) {
        laengen[i++] = s;
        continue;
      }
      let wert = 0, mal;
      if (s === 16) {
        if (i === 0) kaputt('a length repeated before the first');
        wert = laengen[i - 1];
        mal = 3 + lies(2);
      } else {
        mal = s === 17 ? 3 + lies(3) : 11 + lies(7);
      }
      if (i + mal > laengen.length) kaputt('more code lengths than codes');
      laengen.fill(wert, i, i + mal);
      i += mal;
    }
    if (laengen[256] === 0) kaputt('a block without an end');
    return [code(laengen.subarray(0, zeichen)), code(laengen.subarray(zeichen))];
  };

  let letzter = 0;
  while (!letzter) {
    letzter = lies(1);
    const art = lies(2);
    if (art === 0) {
      // Stored: from the next whole byte, its length and that length's complement, then its
      // bytes as they are. The bits read ahead go back to the data.
      pos -= anzahl >> 3;
      puffer = anzahl = 0;
      if (pos + 4 > daten.length) kaputt('it ends early');
      const laenge = daten[pos] | (daten[pos + 1] << 8);
      if ((daten[pos + 2] | (daten[pos + 3] << 8)) !== (~laenge & 0xffff))
        kaputt('a stored block of two lengths');
      pos += 4;
      if (pos + laenge > daten.length) kaputt('it ends early');
      platz(laenge);
      aus.set(daten.subarray(pos, pos + laenge), n);
      n += laenge;
      pos += laenge;
      continue;
    }
    if (art === 3) kaputt('a block of no kind');
    const [zeichen, abstaende] = art === 1 ? festerCode() : eigenerCode();
    for (;;) {
      let s = symbol(zeichen);
      if (s < 256) {
        platz(1);
        aus[n++] = s;
        continue;
      }
      if (s === 256) break;
      s -= 257;
      if (s >= 29) kaputt('a length of no code');
      const laenge = LAENGE[s] + lies(LAENGE_BITS[s]);
      const a = symbol(abstaende);
      const abstand = ABSTAND[a] + lies(ABSTAND_BITS[a]);
      if (abstand > n) kaputt('a distance back before the start');
      platz(laenge);
      for (let i = 0; i < laenge; ++i, ++n) aus[n] = aus[n - abstand];
    }
  }
  if (pos - (anzahl >> 3) > daten.length) kaputt('it ends early');
  return aus.slice(0, n);
}
