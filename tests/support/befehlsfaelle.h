#pragma once
/// The insert and delete commands as a table of cases, the table that every backend's real
/// dialog must pass alike: what the user types or pastes in each dialog and what comes of it,
/// one expected result per row. The same rows run through scripted dialogs (tests/ui), through
/// Qt's dialogs (tests/qt) and through Win32's under Wine (tests/win32), typed key by key and
/// pasted through the clipboard. Texts are UTF-8, as the user types and reads them; a test
/// converts at the crossing into the program.

#include "tree/suchbaum.h"
#include "ui/baumarten.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// What the user does in one dialog.
struct TAntwort {
    enum TWie { Tippen, Einfuegen, Bestaetigen, Abbrechen };
    TWie wie;
    /// Typed over the pre-filled text, or pasted over it, then confirmed with Enter.
    std::string text;

    TAntwort(TWie wie, std::string text = {}) : wie(wie), text(std::move(text)) {}
    /// A text typed.
    TAntwort(const char* getippt) : wie(Tippen), text(getippt) {}
    TAntwort(std::string getippt) : wie(Tippen), text(std::move(getippt)) {}
};

/// Confirms what the dialog was opened with; cancels it.
inline const TAntwort Ok{TAntwort::Bestaetigen};
inline const TAntwort Abbrechen{TAntwort::Abbrechen};
/// Pastes `text` over the pre-filled text, then confirms.
inline TAntwort Eingefuegt(std::string text) { return {TAntwort::Einfuegen, std::move(text)}; }

struct TBefehlsfall {
    /// A unique name for the row in test output.
    const char* name;
    TBaumart art;
    /// The window's tree before the command.
    std::function<std::unique_ptr<TSuchBaum>()> vorher;
    /// The insert command, or else the delete command.
    bool einfuegen;
    /// What the user does in each dialog, in order.
    std::vector<TAntwort> antworten;
    /// The dialogs that open, in order, as "caption#prompt#pre-filled text", the pre-filled
    /// text a regular expression.
    std::vector<std::string> dialoge;
    /// The tree afterwards in the notation of BaumText; a "~" in front makes it a regular
    /// expression.
    std::string baum;
    /// The outcome: Gezeichnet (the tree is drawn, no box), "Information <text>" or
    /// "Fehler <text>" (the information box or the error box with that text).
    std::string ergebnis;
};

inline const std::string Gezeichnet = "gezeichnet";

const std::vector<TBefehlsfall>& Befehlsfaelle();

/// Names the row in GoogleTest's output instead of dumping its bytes.
void PrintTo(const TBefehlsfall& fall, std::ostream* aus);

/// UTF-8 as UTF-16, for the keys and the clipboard of a backend (the texts of the table are
/// well-formed; an ill-formed piece would become U+FFFD).
std::u16string Utf16(std::string_view utf8);

/// The answer (Windows-1252) that a field of the rules of gui/eingabe.h gives for typing or
/// pasting `antwort` over the selected pre-filled text `vorbelegt` (Windows-1252), as a user
/// does it: typed, one character after the other; pasted, the whole text at once. Not for Ok
/// and Abbrechen.
std::string FeldAntwort(const TAntwort& antwort, std::string_view vorbelegt);
