// The page's inflater (backends/web/entpacken.js) under Node, against Node's own zlib: what zlib
// deflates, at every level and strategy, comes back byte for byte; data that is cut short or
// damaged raises an Error, never anything else, and never runs on.
//
//     node entpacken_test.js ENTPACKEN.js SAMPLE
//
// SAMPLE is a file of the build (a program with its WebAssembly inside), as mixed as the page's.

'use strict';

const assert = require('assert');
const fs = require('fs');
const zlib = require('zlib');

const [quelle, probe] = process.argv.slice(2);
if (!quelle || !probe) {
  console.error('usage: node entpacken_test.js ENTPACKEN.js SAMPLE');
  process.exit(2);
}
const Entpacke = new Function(fs.readFileSync(quelle, 'utf8') + '\nreturn Entpacke;')();

let fehler = 0;
function fall(name, pruefung) {
  try {
    pruefung();
    console.log('ok   ' + name);
  } catch (e) {
    ++fehler;
    console.log('FAIL ' + name + ': ' + (e && e.stack || e));
  }
}

function zufall(laenge, saat) {
  const b = new Uint8Array(laenge);
  let x = saat;
  for (let i = 0; i < laenge; ++i) {
    x = (x * 1103515245 + 12345) >>> 0;
    b[i] = x >>> 24;
  }
  return b;
}

const worte = 'Einfügen Löschen Suchbaum Knoten Integer-Baum leer links rechts Höhe ';
const eingaben = {
  'nothing': new Uint8Array(0),
  'one byte': Uint8Array.of(42),
  'a run of 100000': new Uint8Array(100000).fill(97),
  'random bytes': zufall(70000, 1),
  'words': Buffer.from(worte.repeat(2000)),
  'a program of the build': fs.readFileSync(probe),
};
const weisen = {
  'stored': {level: 0},
  'level 1': {level: 1},
  'level 6': {level: 6},
  'level 9': {level: 9},
  'fixed codes': {level: 9, strategy: zlib.constants.Z_FIXED},
  'codes only': {level: 9, strategy: zlib.constants.Z_HUFFMAN_ONLY},
  'runs': {level: 9, strategy: zlib.constants.Z_RLE},
  'a small window': {level: 9, windowBits: 9, memLevel: 1},
};

for (const [name, eingabe] of Object.entries(eingaben))
  for (const [weise, optionen] of Object.entries(weisen))
    fall(`${name}, ${weise}: comes back as it was`, () => {
      const gepackt = new Uint8Array(zlib.deflateRawSync(eingabe, optionen));
      assert.deepStrictEqual(Buffer.from(Entpacke(gepackt)), Buffer.from(eingabe));
    });

// A raw DEFLATE stream written bit by bit, lowest bit first, for what zlib never writes.
function strom(...felder) {
  const bytes = [];
  let puffer = 0, anzahl = 0;
  for (const [wert, bits, umgekehrt] of felder) {
    for (let i = 0; i < bits; ++i) {
      const bit = umgekehrt ? (wert >> (bits - 1 - i)) & 1 : (wert >> i) & 1;
      puffer |= bit << anzahl;
      if (++anzahl === 8) {
        bytes.push(puffer);
        puffer = anzahl = 0;
      }
    }
  }
  if (anzahl) bytes.push(puffer);
  return Uint8Array.from(bytes);
}
// The fixed code's symbols (codes go in from their highest bit).
const literal = b => [0x30 + b, 8, true];     // 0..143
const ende = [0, 7, true];                    // 256
const laenge3 = [1, 7, true];                 // 257: length 3
const abstand = d => [d, 5, true];            // distance codes 0..31
const festerBlock = [1, 1], festerNichtLetzter = [0, 1], fest = [1, 2];

// What is wrong, what the Error says, and the data.
const kaputt = [
  ['a block of kind 3', 'a block of no kind', strom([1, 1], [3, 2])],
  ['a stored block whose two lengths differ', 'a stored block of two lengths', Uint8Array.of(1, 5, 0, 0, 0)],
  ['a stored block longer than the data', 'it ends early', Uint8Array.of(1, 5, 0, 0xfa, 0xff, 1, 2)],
  ['a copy from before the start', 'a distance back before the start',
   strom(festerBlock, fest, literal(65), laenge3, abstand(1), ende)],
  ['the fixed distance code 30', 'a code that stands for nothing',
   strom(festerBlock, fest, literal(65), laenge3, abstand(30), ende)],
  ['the fixed length code 286', 'a length of no code', strom(festerBlock, fest, literal(65), [0xc6, 8, true], ende)],
  ['no last block', 'it ends early', strom(festerNichtLetzter, fest, literal(65), ende)],
  ['a dynamic block repeating a length before its first', 'a length repeated before the first',
   strom([1, 1], [2, 2], [0, 5], [0, 5], [0, 4], [1, 3], [0, 3], [0, 3], [1, 3], [1, 1])],
  ['three codes of one bit', 'a code has more codes than bits for them',
   strom([1, 1], [2, 2], [0, 5], [0, 5], [0, 4], [1, 3], [1, 3], [1, 3], [0, 3])],
  ['276 zeros for 258 lengths', 'more code lengths than codes',
   strom([1, 1], [2, 2], [0, 5], [0, 5], [0, 4], [0, 3], [0, 3], [1, 3], [1, 3], [1, 1], [127, 7], [1, 1], [127, 7])],
];
for (const [name, meldung, daten] of kaputt)
  fall(`${name}: an Error that says so`, () => assert.throws(
    () => Entpacke(daten), {name: 'Error', message: `the program in the page is damaged: ${meldung}`}));

fall('the fixed code read by hand: "AAAA" by a literal and a copy', () => {
  const daten = strom(festerBlock, fest, literal(65), laenge3, abstand(0), ende);
  assert.deepStrictEqual(Buffer.from(Entpacke(daten)), Buffer.from('AAAA'));
});

const klein = new Uint8Array(zlib.deflateRawSync(Buffer.from(worte.repeat(30)), {level: 9}));
fall('cut short anywhere: an Error', () => {
  for (let laenge = 0; laenge < klein.length; ++laenge)
    assert.throws(() => Entpacke(klein.subarray(0, laenge)), Error, `cut at ${laenge}`);
});
fall('any one bit turned: an Error or some bytes, and nothing else', () => {
  for (let i = 0; i < 8 * klein.length; ++i) {
    const daten = Uint8Array.from(klein);
    daten[i >> 3] ^= 1 << (i & 7);
    try {
      const aus = Entpacke(daten);
      assert.ok(aus instanceof Uint8Array && aus.length < 1 << 20, `bit ${i}`);
    } catch (e) {
      assert.ok(e instanceof Error && /damaged/.test(e.message), `bit ${i}: ${e}`);
    }
  }
});

process.exit(fehler ? 1 : 0);
