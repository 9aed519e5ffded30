#!/usr/bin/env python3
"""Finishes the page once it is built: puts into it what it shows before its program has
started and the program's icon, compresses the program's WebAssembly, and fills in the hashes
of its Content Security Policy.

    fertigstellen.py SEITE.html SYMBOL.svg SYMBOL.png ANFANG.json

What the page shows before its program has started, its menu bar's entries and its diagram's
name and description, is HTML written by anfang_schreiben (backends/web/anfang.h), a JSON
object whose keys are the placeholders it takes the places of: MENUE_EINTRAEGE once,
BAUM_NAME once and BAUM_TEXT twice (the diagram's details and its live region, which hold the
same text). Each has a character that base64 has not, so that none is found in the
WebAssembly.

The WebAssembly, which the linker put into the script as base64 at a data: address, is put
there again compressed as raw DEFLATE (RFC 1951), which backends/web/entpacken.js inflates:
half the bytes for the browser to read before it draws the page.

The page carries its icons inside, as data: addresses, so that nothing is fetched: the SVG for the
browser's tab, the PNG for a tablet's home screen; they take the places of SYMBOL_SVG and
SYMBOL_PNG. The page has one inline script (the program, with its WebAssembly inside) and one
inline style sheet; its policy allows exactly these two by their SHA-256 hashes, which are known
only once the script is built, in place of 'sha256-SKRIPT' and 'sha256-STIL'. Writes the file
itself; fails unless each placeholder is there once.
"""

import base64
import hashlib
import json
import pathlib
import re
import sys
import zlib


def hash_von(inhalt):
    return "sha256-" + base64.b64encode(hashlib.sha256(inhalt.encode("utf-8")).digest()).decode()


ANFANG = {"MENUE_EINTRAEGE": 1, "BAUM_NAME": 1, "BAUM_TEXT": 2}


def ersetze(seite, datei, platzhalter, inhalt, anzahl=1):
    if seite.count(platzhalter) != anzahl:
        sys.exit(f"{datei}: {platzhalter} not {anzahl} times")
    return seite.replace(platzhalter, inhalt)


PROGRAMM = re.compile(r'"data:application/octet-stream;base64,([A-Za-z0-9+/=]+)"')


def packe_programm(seite, datei):
    """The program's WebAssembly, at the data: address the script was linked with, compressed as
    raw DEFLATE at zlib's highest level; entpacken.js inflates it."""
    programme = PROGRAMM.findall(seite)
    if len(programme) != 1:
        sys.exit(f"{datei}: expected the WebAssembly once")
    packer = zlib.compressobj(9, zlib.DEFLATED, -15, 9)
    gepackt = packer.compress(base64.b64decode(programme[0])) + packer.flush()
    return seite.replace(programme[0], base64.b64encode(gepackt).decode())


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    datei, svg, png, anfang = (pathlib.Path(a) for a in sys.argv[1:])
    seite = datei.read_text(encoding="utf-8")
    teile = json.loads(anfang.read_text(encoding="utf-8"))
    if sorted(teile) != sorted(ANFANG):
        sys.exit(f"{anfang}: expected the parts {', '.join(ANFANG)}")
    for platzhalter, anzahl in ANFANG.items():
        seite = ersetze(seite, datei, platzhalter, teile[platzhalter], anzahl)
    for platzhalter, bild in (("SYMBOL_SVG", svg), ("SYMBOL_PNG", png)):
        seite = ersetze(seite, datei, platzhalter, base64.b64encode(bild.read_bytes()).decode())
    seite = packe_programm(seite, datei)
    skripte = re.findall(r"<script>(.*?)</script>", seite, re.S)
    stile = re.findall(r"<style>(.*?)</style>", seite, re.S)
    if len(skripte) != 1 or len(stile) != 1 or "<script " in seite:
        sys.exit(f"{datei}: expected one inline script and one style sheet")
    seite = ersetze(seite, datei, "sha256-SKRIPT", hash_von(skripte[0]))
    seite = ersetze(seite, datei, "sha256-STIL", hash_von(stile[0]))
    datei.write_text(seite, encoding="utf-8")


if __name__ == "__main__":
    main()
