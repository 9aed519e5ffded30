#!/usr/bin/env python3
"""Checks the rule for text literals in the program's sources (see docs/architecture.md).

The program keeps its texts in Windows-1252, while the sources are UTF-8. A text with a
character beyond ASCII is therefore written as a UTF-8 literal with the suffix _w1252, which
converts it while compiling; or, for a toolkit, as a Unicode literal (u"", U"", u8"", L"",
QStringLiteral). A plain literal with such a character, or with an escape for a byte above 127,
would put bytes into the program that no one meant: this check finds them and fails.

Usage: literale.py SOURCE_FOLDER    (checks the program's folders, ORDNER)
"""

import pathlib
import re
import sys

ORDNER = ["platform", "tree", "keys", "gui", "display", "ui", "backends"]

# A string or character literal with its prefix and suffix, outside comments.
LITERAL = re.compile(
    r'(?P<praefix>u8|u|U|L|R|u8R|uR|UR|LR)?'
    r'(?P<quote>["\'])(?P<inhalt>(?:\\.|(?!(?P=quote)).)*)(?P=quote)'
    r'(?P<suffix>_[A-Za-z0-9_]+)?'
)
HOHES_ESCAPE = re.compile(r"\\(x0*[89A-Fa-f][0-9A-Fa-f]|[23][0-7][0-7])")


def ohne_kommentare(zeile, im_block):
    """The line without comments, and whether a block comment goes on past it."""
    aus = []
    i = 0
    in_literal = None
    while i < len(zeile):
        if im_block:
            ende = zeile.find("*/", i)
            if ende < 0:
                return "".join(aus), True
            i, im_block = ende + 2, False
            continue
        c = zeile[i]
        if in_literal:
            aus.append(c)
            if c == "\\" and i + 1 < len(zeile):
                aus.append(zeile[i + 1])
                i += 2
                continue
            if c == in_literal:
                in_literal = None
        elif zeile.startswith("//", i):
            break
        elif zeile.startswith("/*", i):
            im_block = True
            i += 2
            continue
        else:
            aus.append(c)
            if c in "\"'" and not (c == "'" and i > 0 and zeile[i - 1].isalnum()):
                in_literal = c
        i += 1
    return "".join(aus), im_block


def verstoesse(text):
    """(line number, message) for every literal that breaks the rule."""
    funde = []
    im_block = False
    for nummer, zeile in enumerate(text.splitlines(), 1):
        code, im_block = ohne_kommentare(zeile, im_block)
        for m in LITERAL.finditer(code):
            praefix, inhalt, suffix = m.group("praefix"), m.group("inhalt"), m.group("suffix")
            if praefix and praefix.rstrip("R") in ("u8", "u", "U", "L"):
                continue  # a Unicode literal, for a toolkit
            if code[: m.start()].rstrip().endswith("QStringLiteral("):
                continue
            nicht_ascii = any(ord(z) > 127 for z in inhalt)
            if nicht_ascii and suffix != "_w1252":
                funde.append((nummer, f"non-ASCII text in a plain literal: {m.group(0)} "
                                      "(write it as \"...\"_w1252)"))
            elif HOHES_ESCAPE.search(inhalt):
                funde.append((nummer, f"a byte above 127 as an escape: {m.group(0)} "
                                      "(write the character in a \"...\"_w1252 literal)"))
    return funde


def selbsttest():
    gut = '''x = "Löschen"_w1252; y = QStringLiteral("Einfügen"); z = u"Ä"; w = L"ö";
    // a comment may say "ä" or \\xE4
    /* and "ü" */ a = "plain ASCII \\n\\x7F";'''
    schlecht = ['m = "Löschen";', "c = '\\xE4';", 's = "Bin\\xE4rbaum";', 'n = "\\344";',
                't = "Größe"_x;']
    assert verstoesse(gut) == [], verstoesse(gut)
    for zeile in schlecht:
        assert len(verstoesse(zeile)) == 1, zeile


def main():
    selbsttest()
    wurzel = pathlib.Path(sys.argv[1])
    fehler = 0
    for ordner in ORDNER:
        for datei in sorted((wurzel / ordner).rglob("*")):
            if datei.suffix not in (".h", ".cpp"):
                continue
            for nummer, meldung in verstoesse(datei.read_text(encoding="utf-8")):
                print(f"{datei.relative_to(wurzel)}:{nummer}: {meldung}")
                fehler += 1
    if fehler:
        print(f"{fehler} literal(s) break the rule for text in the sources", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
