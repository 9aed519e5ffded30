#pragma once
/// The insert and delete commands as a table of cases, the table that every backend's real
/// dialog must pass alike: what the user types or pastes in each dialog and what comes of it,
/// one expected result per row. The same rows run through scripted dialogs (tests/ui), through
/// Qt's dialogs (tests/qt), through Win32's under Wine (tests/win32) and through the page's
/// (tests/web, which reads the table as JSON), typed key by key and pasted through the
/// clipboard. Every driver reads the rows' fields and leaves the verdict on how a command ended
/// to one check, AusgangAbweichung. Texts are UTF-8, as the user types and reads them; a test
/// converts at the crossing into the program.

#include "support/namen.h"
#include "support/zeilen.h"

#include "tree/suchbaum.h"
#include "ui/baumarten.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the user does in one dialog.
struct TAntwort {
    enum TWie { Tippen, Paste, Bestaetigen, Abbrechen };
    /// A key pressed before typing or pasting: none, or End or Right, either of which takes the
    /// selection off the pre-filled text and leaves the caret after it.
    enum TTaste { Keine, Ende, Rechts };
    TWie wie;
    /// Typed over the pre-filled text, or pasted over it, then confirmed with Enter; after End
    /// or Right, typed or pasted after it instead.
    std::string text;
    TTaste taste = Keine;
    /// Letters or digits each pressed with Alt (no AltGr) after End or Right and before the
    /// text is typed or pasted (or before Enter or Escape), each in a key press of its own:
    /// the field types none of them.
    std::string alt;
    /// What the field shows just before Enter (UTF-8), where the row says: what the user sees,
    /// which is the key the answer gives.
    std::optional<std::string> feld;

    TAntwort(TWie wie, std::string text = {}) : wie(wie), text(std::move(text)) {}
    /// A text typed.
    TAntwort(const char* getippt) : wie(Tippen), text(getippt) {}
    TAntwort(std::string getippt) : wie(Tippen), text(std::move(getippt)) {}
};

/// The names of the page's JSON.
inline constexpr TName<TAntwort::TWie> Wienamen[]{{TAntwort::Tippen, "tippen"},
                                                  {TAntwort::Paste, "paste"},
                                                  {TAntwort::Bestaetigen, "ok"},
                                                  {TAntwort::Abbrechen, "abbrechen"}};
constexpr const auto& Namen(TAntwort::TWie) { return Wienamen; }
/// No key pressed first is named by the empty text.
inline constexpr TName<TAntwort::TTaste> Tastennamen[]{
    {TAntwort::Keine, ""}, {TAntwort::Ende, "ende"}, {TAntwort::Rechts, "rechts"}};
constexpr const auto& Namen(TAntwort::TTaste) { return Tastennamen; }
static_assert(Eindeutig(Wienamen) && Eindeutig(Tastennamen));

/// Confirms what the dialog was opened with; cancels it.
inline const TAntwort Ok{TAntwort::Bestaetigen};
inline const TAntwort Abbrechen{TAntwort::Abbrechen};
/// Pastes `text` over the pre-filled text, then confirms.
inline TAntwort Paste(std::string text) { return {TAntwort::Paste, std::move(text)}; }
/// Presses End or Right in the dialog first, then types or pastes as `antwort` says: the text
/// goes after the pre-filled text.
inline TAntwort Nach(TAntwort::TTaste taste, TAntwort antwort)
{
    antwort.taste = taste;
    return antwort;
}

/// Presses Alt with each of `zeichen` before `antwort` is typed or pasted; the field types none
/// of them.
inline TAntwort MitAlt(std::string zeichen, TAntwort antwort)
{
    antwort.alt = std::move(zeichen);
    return antwort;
}
/// `antwort`, after which the field shows `feld` (UTF-8) before Enter.
inline TAntwort Zeigt(std::string feld, TAntwort antwort)
{
    antwort.feld = std::move(feld);
    return antwort;
}

/// A dialog that opens: its caption and prompt, and the text it is opened with as a regular
/// expression (an insert dialog offers a random suggestion, a delete dialog starts empty).
struct TDialogErwartung {
    std::string caption;
    std::string prompt;
    std::string vorbelegt;
};

/// The window's tree after the command, in the notation of BaumText: that text exactly, or,
/// where a suggestion was taken, any tree that the regular expression matches.
struct TBaumErwartung {
    std::string text;
    bool muster = false;

    TBaumErwartung(std::string genau) : text(std::move(genau)) {}
    TBaumErwartung(const char* genau) : text(genau) {}
    TBaumErwartung(std::string text, bool muster) : text(std::move(text)), muster(muster) {}
};

/// Any tree that matches `muster`.
inline TBaumErwartung Muster(std::string muster) { return {std::move(muster), true}; }

/// How a command ends: the tree drawn and no box, or the information box or the error box with
/// its text.
struct TAusgang {
    enum TArt { Gezeichnet, Information, Fehler };
    TArt art = Gezeichnet;
    /// The box's text; empty where no box came.
    std::string meldung;

    friend bool operator==(const TAusgang&, const TAusgang&) = default;
};

/// The kind of an outcome in lower case, as test output and the page's JSON name it.
inline constexpr TName<TAusgang::TArt> Ausgangsnamen[]{{TAusgang::Gezeichnet, "gezeichnet"},
                                                       {TAusgang::Information, "information"},
                                                       {TAusgang::Fehler, "fehler"}};
constexpr const auto& Namen(TAusgang::TArt) { return Ausgangsnamen; }
static_assert(Eindeutig(Ausgangsnamen));

inline const TAusgang Gezeichnet{};

struct TBefehlsfall {
    /// A unique name for the row in test output (support/zeilen.h).
    const char* name;
    TBaumart art;
    /// The window's tree before the command.
    std::function<std::unique_ptr<TSuchBaum>()> vorher;
    /// The insert command, or else the delete command.
    bool einfuegen;
    /// What the user does in each dialog, in order.
    std::vector<TAntwort> antworten;
    /// The dialogs that open, in order.
    std::vector<TDialogErwartung> dialoge;
    TBaumErwartung baum;
    TAusgang ergebnis;
};

const std::vector<TBefehlsfall>& Befehlsfaelle();

/// Whether the dialog that opened, with its caption, prompt and the text it was opened with
/// (UTF-8), is `erwartet`: empty if so, else what differs.
std::string DialogAbweichung(const TDialogErwartung& erwartet, std::string_view caption,
                             std::string_view prompt, std::string_view vorbelegt);

/// Whether a command of row `fall` ended as the row says: `gesehen` is how it ended on the
/// backend, `baum` the window's tree afterwards (BaumText, UTF-8). Empty if so, else each
/// difference on a line of its own.
std::string AusgangAbweichung(const TBefehlsfall& fall, const TAusgang& gesehen,
                              std::string_view baum);

/// Whether the field showed what `antwort` says it shows before Enter (`gezeigt`, UTF-8):
/// empty if so, or where the answer says nothing of the field; else what differs.
std::string FeldAbweichung(const TAntwort& antwort, std::string_view gezeigt);

/// UTF-8 as UTF-16, for the keys and the clipboard of a backend (the texts of the table are
/// well-formed; an ill-formed piece would become U+FFFD).
std::u16string Utf8ZuUtf16(std::string_view utf8);

/// What a field of the rules of gui/eingabe.h shows (UTF-16) after typing or pasting `antwort`
/// over the selected pre-filled text `vorbelegt` (Windows-1252), or after it where the answer
/// presses End or Right first, as a user does it: typed, one character after the other; pasted,
/// the whole text at once. For Ok, the pre-filled text. Not for Abbrechen.
std::u16string FeldText(const TAntwort& antwort, std::string_view vorbelegt);

/// UTF-16 as UTF-8, for what a backend's field shows; a lone surrogate becomes U+FFFD.
std::string Utf8(std::u16string_view utf16);

/// The answer (Windows-1252) that the field of FeldText gives.
std::string FeldAntwort(const TAntwort& antwort, std::string_view vorbelegt);
