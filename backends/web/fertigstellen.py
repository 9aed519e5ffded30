#!/usr/bin/env python3
"""Finishes the page once it is built: puts into it what it shows before its program has
started and the program's icon, and fills in the hashes of its Content Security Policy.

    fertigstellen.py SEITE.html SYMBOL.svg SYMBOL.png ANFANG.json

What the page shows before its program has started, its menu bar's entries and its diagram's
name and description, is HTML written by anfang_schreiben (backends/web/anfang.h), a JSON
object whose keys are the placeholders it takes the places of: MENUE once, BAUM_NAME once and
BAUM_TEXT twice (the diagram's details and its live region, which hold the same text).
The page carries its icons inside, as data: addresses, so that nothing is fetched: the SVG for the
browser's tab, the PNG for a tablet's home screen; they take the places of SYMBOL_SVG and
SYMBOL_PNG. The page has one inline script (the program, with its WebAssembly inside) and one
inline style sheet; its policy allows exactly these two by their SHA-256 hashes, which are known
only once the script is built, in place of 'sha256-SKRIPT' and 'sha256-STIL'. Writes the file
itself; fails unless each placeholder is there once.
"""

import base64
import hashlib
import pathlib
import json
import re
import sys


def hash_von(inhalt):
    return "sha256-" + base64.b64encode(hashlib.sha256(inhalt.encode("utf-8")).digest()).decode()


ANFANG = {"MENUE": 1, "BAUM_NAME": 1, "BAUM_TEXT": 2}


def ersetze(seite, datei, platzhalter, inhalt, anzahl=1):
    if seite.count(platzhalter) != anzahl:
        sys.exit(f"{datei}: {platzhalter} not {anzahl} times")
    return seite.replace(platzhalter, inhalt)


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
    skripte = re.findall(r"<script>(.*?)</script>", seite, re.S)
    stile = re.findall(r"<style>(.*?)</style>", seite, re.S)
    if len(skripte) != 1 or len(stile) != 1 or "<script " in seite:
        sys.exit(f"{datei}: expected one inline script and one style sheet")
    seite = ersetze(seite, datei, "sha256-SKRIPT", hash_von(skripte[0]))
    seite = ersetze(seite, datei, "sha256-STIL", hash_von(stile[0]))
    datei.write_text(seite, encoding="utf-8")


if __name__ == "__main__":
    main()
