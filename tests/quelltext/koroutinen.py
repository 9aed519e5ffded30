#!/usr/bin/env python3
"""Checks the rules for coroutines in the program's sources and its tests (see gui/warten.h),
each one a fault that a compiler of this project was seen to make silently:

  header     Only platform/koroutine.h includes <coroutine> or <experimental/coroutine>: Debian's
             emscripten has only the second, g++ 12 the first, and that header chooses.
  bedingung  No co_await in the condition of an if, while, for or switch: g++ 12.2 skips the
             whole coroutine's body for `if (co_await f())`.
  transfer   await_suspend returns void or bool, never a coroutine handle: that symmetric
             transfer needs WebAssembly's tail calls, which Safari has only from 18.2.
  try        No try block in a coroutine: clang 14 with WebAssembly's exceptions at -O1 to -O3
             silently skips a catch around a co_await inside a loop.

Usage: koroutinen.py SOURCE_FOLDER        checks the program's folders and tests/ (ORDNER)
       koroutinen.py --beispiel FILE      checks FILE, whose lines marked `// verstoss: RULE`
                                          must be exactly the ones found, rule by rule
"""

import pathlib
import re
import sys

ORDNER = ["platform", "tree", "keys", "gui", "display", "ui", "backends", "tests", "bench"]
ENDUNGEN = {".cpp", ".h"}
WAEHLER = "platform/koroutine.h"


def ohne_kommentare_und_texte(text):
    """The text with comments and the insides of string and character literals blanked out,
    line breaks kept, so that offsets and line numbers stay."""
    aus = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            ende = text.find("\n", i)
            ende = n if ende < 0 else ende
            aus.append(" " * (ende - i))
            i = ende
        elif text.startswith("/*", i):
            ende = text.find("*/", i + 2)
            ende = n if ende < 0 else ende + 2
            aus.append(re.sub(r"[^\n]", " ", text[i:ende]))
            i = ende
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            aus.append(c + " " * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
        else:
            aus.append(c)
            i += 1
    return "".join(aus)


def passendes(text, i, auf, zu):
    """The offset of the bracket that closes the one at `i`."""
    tiefe = 0
    for j in range(i, len(text)):
        if text[j] == auf:
            tiefe += 1
        elif text[j] == zu:
            tiefe -= 1
            if tiefe == 0:
                return j
    return len(text)


def oeffnendes(text, i, auf, zu):
    """The offset of the bracket that opens the one closing at `i`."""
    tiefe = 0
    for j in range(i, -1, -1):
        if text[j] == zu:
            tiefe += 1
        elif text[j] == auf:
            tiefe -= 1
            if tiefe == 0:
                return j
    return 0


STEUERWORT = re.compile(r"\b(if|while|for|switch|catch)\s*$")
NACH_PARAMETERN = re.compile(r"\)\s*((const|noexcept|override|final|mutable|volatile|&|&&)\s*|->[^{;]*)*$")


def funktionsruempfe(text):
    """(begin, end) of every function's and lambda's body: a brace after a parameter list that
    belongs to no if, while, for, switch or catch."""
    for m in re.finditer(r"\{", text):
        vorher = text[: m.start()]
        k = NACH_PARAMETERN.search(vorher)
        if not k:
            continue
        klammer = oeffnendes(text, k.start(), "(", ")")
        if STEUERWORT.search(text[:klammer]):
            continue
        yield m.start(), passendes(text, m.start(), "{", "}")


def zeile(text, i):
    return text.count("\n", 0, i) + 1


def pruefe(pfad, anzeige):
    """The faults found in one file, as (line, rule, what)."""
    roh = pfad.read_text(encoding="utf-8")
    text = ohne_kommentare_und_texte(roh)
    funde = []
    if anzeige != WAEHLER:
        for m in re.finditer(r"#\s*include\s*<(experimental/)?coroutine>", roh):
            funde.append((zeile(roh, m.start()), "header",
                          f"includes <{m.group(1) or ''}coroutine>; include {WAEHLER}"))
    for m in re.finditer(r"\b(if|while|for|switch)\s*\(", text):
        auf = m.end() - 1
        bedingung = text[auf : passendes(text, auf, "(", ")")]
        if re.search(r"\bco_await\b", bedingung):
            funde.append((zeile(text, m.start()), "bedingung",
                          f"co_await in the condition of {m.group(1)}; put the answer in a "
                          "variable first"))
    # A declaration: its return type stands before the name, where a call has "." or "->".
    for m in re.finditer(r"(\S+)[ \t\n]+await_suspend\s*\(", text):
        art = m.group(1)
        if art not in ("void", "bool"):
            funde.append((zeile(text, m.start()), "transfer",
                          f"await_suspend returns {art}; only void or bool"))
    ruempfe = list(funktionsruempfe(text))
    for anfang, ende in ruempfe:
        # The function's own body: the bodies of the lambdas inside it blanked out, each of
        # which is checked on its own.
        rumpf = list(text[anfang:ende])
        for a, e in ruempfe:
            if anfang < a and e <= ende:
                rumpf[a - anfang : e - anfang] = " " * (e - a)
        rumpf = "".join(rumpf)
        if not re.search(r"\bco_(await|return|yield)\b", rumpf):
            continue
        for t in re.finditer(r"\btry\b", rumpf):
            funde.append((zeile(text, anfang + t.start()), "try",
                          "try block in a coroutine; let the error go to its task"))
    return sorted(set(funde))


def dateien(wurzel):
    for ordner in ORDNER:
        for pfad in sorted((wurzel / ordner).rglob("*")):
            if pfad.suffix in ENDUNGEN and pfad.name != "koroutinen_beispiel.cpp":
                yield pfad


def main(argumente):
    if len(argumente) == 2 and argumente[0] == "--beispiel":
        pfad = pathlib.Path(argumente[1])
        erwartet = set()
        for nummer, z in enumerate(pfad.read_text(encoding="utf-8").splitlines(), 1):
            m = re.search(r"// verstoss: (\w+)", z)
            if m:
                erwartet.add((nummer, m.group(1)))
        gefunden = {(n, regel) for n, regel, _ in pruefe(pfad, pfad.name)}
        for n, regel in sorted(erwartet - gefunden):
            print(f"{pfad}:{n}: not found: {regel}")
        for n, regel in sorted(gefunden - erwartet):
            print(f"{pfad}:{n}: found where none is: {regel}")
        if erwartet != gefunden or not erwartet:
            return 1
        print(f"{len(erwartet)} faults found as marked")
        return 0
    if len(argumente) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    wurzel = pathlib.Path(argumente[0])
    fehler = 0
    anzahl = 0
    for pfad in dateien(wurzel):
        anzahl += 1
        anzeige = pfad.relative_to(wurzel).as_posix()
        for n, regel, was in pruefe(pfad, anzeige):
            print(f"{anzeige}:{n}: [{regel}] {was}")
            fehler += 1
    if anzahl == 0:
        print("no sources found", file=sys.stderr)
        return 2
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
