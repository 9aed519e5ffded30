#!/usr/bin/env python3
"""Fills in the hashes of the page's Content Security Policy.

    csp.py SEITE.html

The page has one inline script (the program, with its WebAssembly inside) and one inline style
sheet; its policy allows exactly these two by their SHA-256 hashes, which are known only once
the script is built. The policy holds the placeholders 'sha256-SKRIPT' and 'sha256-STIL'; this
writes the hashes in their place, in the file itself. Fails unless there is one of each.
"""

import base64
import hashlib
import pathlib
import re
import sys


def hash_von(inhalt):
    return "sha256-" + base64.b64encode(hashlib.sha256(inhalt.encode("utf-8")).digest()).decode()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    datei = pathlib.Path(sys.argv[1])
    seite = datei.read_text(encoding="utf-8")
    skripte = re.findall(r"<script>(.*?)</script>", seite, re.S)
    stile = re.findall(r"<style>(.*?)</style>", seite, re.S)
    if len(skripte) != 1 or len(stile) != 1 or "<script " in seite:
        sys.exit(f"{datei}: expected one inline script and one style sheet")
    for platzhalter, inhalt in (("sha256-SKRIPT", skripte[0]), ("sha256-STIL", stile[0])):
        if seite.count(platzhalter) != 1:
            sys.exit(f"{datei}: the policy has no single {platzhalter}")
        seite = seite.replace(platzhalter, hash_von(inhalt))
    datei.write_text(seite, encoding="utf-8")


if __name__ == "__main__":
    main()
