#pragma once
/// What the user types or pastes into the input dialog's field, and the answer the program takes
/// from it: the rules every backend's field keeps, so that the same keys and the same clipboard
/// give the same key or the same message whichever toolkit shows the dialog. A field's text is
/// UTF-16, as every toolkit keeps it; the answer is Windows-1252.
///
/// A backend hands every change of its field to feld::Setze (where it puts text in itself, as
/// for a paste) or to feld::Aenderung (where the field has changed before the backend sees it),
/// shows what they give, and takes the answer with feld::Antwort when the user confirms. What the
/// field shows is then always the key the answer gives: a character without a Windows-1252 code
/// shows as "?" the moment it is typed or pasted, as the answer will hold it.
///
/// A key pressed with Alt types nothing into the field. Alt belongs to the menus and to the
/// mnemonics of a dialog's buttons; on Linux and Windows it never makes a character of its own
/// (AltGr does, and is no Alt here: Windows reports it as Ctrl and Alt together), so a character
/// that comes with it is the key's plain one ("b" for Alt+B) and was never meant to be typed.
/// Option on a Mac or an iPad's keyboard, which the browser reports as Alt, is another key: it
/// types characters of its own ("@" with L, "[" with 5 on a German keyboard, "å" with A), and
/// those are typed. The page tells them apart by the character (backends/web/dialoge.js): with
/// Alt, a letter A to Z or a digit is the key's plain character, since Option makes none of
/// them; anything else came from Option. Each backend keeps this rule at its keys: Windows
/// sends such a key to the edit control as WM_SYSCHAR, which it does not type; Qt's field and
/// the page keep the character from the field themselves.

#include <cstddef>
#include <string>
#include <string_view>

namespace feld {

/// The most characters the field holds. A character outside the first plane, two UTF-16 units
/// (a surrogate pair), counts as one.
inline constexpr std::size_t MaxLaenge = 255;

/// The characters of `text`, a surrogate pair counting as one.
std::size_t Zeichenzahl(std::u16string_view text) noexcept;

/// A pasted or dropped text as the one line of the field: line breaks at its end are dropped,
/// every other one becomes a blank, and so does a tab or any other control character, so that
/// two lines never run together into one word or number. A line break is LF, VT, FF, CR, CR LF
/// (one break), NEL, or the Unicode line or paragraph separator; a control character is one of
/// U+0000 to U+001F, U+007F to U+009F.
std::u16string EineZeile(std::u16string_view text);

/// A field's text and the caret in it (a UTF-16 offset).
struct TFeld {
    std::u16string text;
    std::size_t schreibmarke = 0;

    bool operator==(const TFeld&) const = default;
};

/// `text` with `neu` put in place of the units from `anfang` to `ende` (the selection; the caret
/// where they are equal): `neu` made one line (EineZeile) and cut at its end so that the field
/// holds at most MaxLaenge characters, never between the halves of a pair, then shown as the
/// answer takes it (AlsAntwort), together with the character before it, with which a combining
/// mark at its beginning composes ("a", then U+0308, is "ä"). The caret stands after what was
/// put in. Offsets past the text count as its end.
TFeld Setze(std::u16string_view text, std::size_t anfang, std::size_t ende,
            std::u16string_view neu);

/// For a field that changes before the backend sees the change: `vorher` has become `nachher`,
/// with the caret now at `schreibmarke`. What was put in is taken to end at the caret, after
/// the part both texts begin with; the field is then as Setze makes it. Gives `nachher` as it
/// is when that changes nothing (a deletion, or text that keeps every rule).
TFeld Aenderung(std::u16string_view vorher, std::u16string_view nachher, std::size_t schreibmarke);

/// The answer in a field, as the program takes it: a letter followed by a combining mark becomes
/// the composed letter wherever Windows-1252 has that letter ("a" + U+0308 is "ä"), as Unicode's
/// composition (NFC) makes it; then the text crosses to Windows-1252, a character without a code
/// becoming "?".
std::string Antwort(std::u16string_view feld);

/// `text` as the answer takes it, back in UTF-16: every character of it one of Windows-1252, a
/// character without a code "?" (a pair one "?"). The field shows what is put into it so; for
/// such a text the answer is the text itself.
std::u16string AlsAntwort(std::u16string_view text);

/// `text` composed as far as it matters for Windows-1252: a character followed by combining
/// marks that Unicode composes with it into a character of Windows-1252 becomes that
/// character, and into a character that Windows-1252 lacks, the stand-in U+FFFD (which crosses
/// as "?"), the marks taken in the order of their combining classes, as Unicode's composition
/// (NFC) takes them; the characters that NFC replaces by another one alone (Kelvin sign,
/// Angstrom sign, two Greek signs of punctuation and two of accents, two tone marks) are
/// replaced. Everything else stays as it is: a mark that composes with nothing crosses as "?".
/// Where NFC's result is a text of Windows-1252, the answer is exactly that text.
std::u16string Komponiert(std::u16string_view text);

} // namespace feld
