#include "support/befehlsfaelle.h"

#include "support/baumtext.h"

#include "gui/eingabe.h"
#include "platform/utf8.h"
#include "platform/win1252.h"

#include <regex>

namespace {

using Baum = std::unique_ptr<TSuchBaum>;
using Bauer = std::function<Baum()>;

// Insert dialogs offer a suggestion, delete dialogs start empty.
TDialogErwartung E(const char* prompt, const char* vorschlag)
{
    return {"Einfügen", prompt, vorschlag};
}
TDialogErwartung L(const char* prompt) { return {"Löschen", prompt, ""}; }
const TDialogErwartung Zahl = E("Geben Sie die Zahl an:", "\\d{1,3}");
const TDialogErwartung Wurzel = L("Geben Sie die Wurzel an:");
const TDialogErwartung Text = E("Geben Sie die Zeichenkette an:", "[a-z]{3}");
const TDialogErwartung TextL = L("Geben Sie die Zeichenkette an:");
const TDialogErwartung X = E("Geben Sie die x-Koordinate an:", "\\d{1,2}");
const TDialogErwartung Y = E("Geben Sie die y-Koordinate an:", "\\d{1,2}");
const TDialogErwartung XL = L("Geben Sie die x-Koordinate an:");
const TDialogErwartung YL = L("Geben Sie die y-Koordinate an:");
const TDialogErwartung Name = E("Geben Sie den Namen an:", "[a-z]{3}");
const TDialogErwartung Vorname = E("Geben Sie den Vornamen an:", "[a-z]{3}");
const TDialogErwartung Plz = E("Geben Sie die PLZ an:", "[1-9]\\d{3}");
const TDialogErwartung Ort = E("Geben Sie den Ort an:", "[a-z]{3}");
const TDialogErwartung NameL = L("Geben Sie den Namen an:");
const TDialogErwartung VornameL = L("Geben Sie den Vornamen an:");
const TDialogErwartung PlzL = L("Geben Sie die PLZ an:");
const TDialogErwartung OrtL = L("Geben Sie den Ort an:");
const std::vector<TDialogErwartung> Adresse{Name, Vorname, Plz, Ort};
const std::vector<TDialogErwartung> AdresseL{NameL, VornameL, PlzL, OrtL};

const TAusgang Vorhanden{TAusgang::Information, "Element bereits vorhanden."};
const TAusgang NichtVorhanden{TAusgang::Information, "Element ist nicht vorhanden."};
TAusgang KeinInteger(const std::string& text)
{
    return {TAusgang::Fehler, "'" + text + "' ist kein gültiger Integerwert."};
}

Bauer Leer()
{
    return [] { return Baum(); };
}
Bauer Ints(std::initializer_list<std::int32_t> s)
{
    const std::vector<std::int32_t> schluessel(s);
    return [=] {
        Baum b;
        for (const std::int32_t z : schluessel)
            Fuege(b, std::make_unique<TIntSuchbaum>(z));
        return b;
    };
}
Bauer Str(std::string s)
{
    return [=] { return StringBaum({s}); };
}
Bauer Adr(std::string n, std::string v, std::string p, std::string o)
{
    return [=] { return AdressBaum({{n, v, p, o}}); };
}
/// 50, 30 and 70 as keys of the kind `art`: 50(30, 70).
Bauer Drei(TBaumart art)
{
    return [=] {
        Baum b;
        for (const std::int32_t z : {50, 30, 70})
            Fuege(b, Knoten(art, z));
        return b;
    };
}
/// (9|1)((1|9), (20|20)): the point (1|9) is in the tree, but the descent no longer reaches it.
Bauer Unerreichbar()
{
    return [] {
        Baum b = PunktBaum({{10, 10}, {1, 9}, {9, 1}, {20, 20}});
        Loesche(b, TPointSuchbaum(10, 10));
        return b;
    };
}

std::string Mal(std::size_t n, const std::string& text)
{
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += text;
    return s;
}

/// A character outside the first plane: a surrogate pair in UTF-16.
const std::string Tanne = "🌳";
const std::string Lang25 = "abcdefghijklmnopqrstuvwxy";
const std::string Lang20 = Lang25.substr(0, 20);
const std::string Umlaute255 = Mal(255, "ä");
const std::string Umlaute20 = Mal(20, "ä");
/// A paragraph of 257 characters over three lines, as copied from a text: taken as one line
/// cut to 255 characters.
const std::string Absatz =
    "Ein binärer Suchbaum ordnet seine Schlüssel so, dass links jedes Knotens nur kleinere und\r\n"
    "rechts nur größere stehen; darum findet man einen Schlüssel, indem man von der Wurzel aus\r\n"
    "absteigt und bei jedem Knoten nur eine Seite weiterverfolgt, bis man ihn hat.";
const std::string AbsatzZeile =
    "Ein binärer Suchbaum ordnet seine Schlüssel so, dass links jedes Knotens nur kleinere und "
    "rechts nur größere stehen; darum findet man einen Schlüssel, indem man von der Wurzel aus "
    "absteigt und bei jedem Knoten nur eine Seite weiterverfolgt, bis man ihn ha";
const std::string Adr50 = "50 50, wohnt in 50 50";
const std::string Adr30 = "30 30, wohnt in 30 30";
const std::string Adr70 = "70 70, wohnt in 70 70";

} // namespace

const std::vector<TBefehlsfall>& Befehlsfaelle()
{
    // One row per line reads as the table it is.
    // clang-format off
    static const std::vector<TBefehlsfall> faelle{
        // Integer
        {"IntIntoEmpty", TBaumart::Integer, Leer(), true, {"42"}, {Zahl}, "42", Gezeichnet},
        {"IntSuggestion", TBaumart::Integer, Leer(), true, {Ok}, {Zahl}, Muster("\\d{1,3}"), Gezeichnet},
        {"IntBelow", TBaumart::Integer, Ints({50}), true, {"30"}, {Zahl}, "50(30, .)", Gezeichnet},
        {"IntDuplicate", TBaumart::Integer, Ints({50, 30}), true, {"30"}, {Zahl}, "50(30, .)", Vorhanden},
        {"IntCancel", TBaumart::Integer, Ints({5}), true, {Abbrechen}, {Zahl}, "5", Gezeichnet},
        {"IntNegative", TBaumart::Integer, Leer(), true, {"-7"}, {Zahl}, "-7", Gezeichnet},
        {"IntLeadingBlank", TBaumart::Integer, Leer(), true, {" 12"}, {Zahl}, "12", Gezeichnet},
        {"IntTrailingBlank", TBaumart::Integer, Ints({5}), true, {"12 "}, {Zahl}, "5", KeinInteger("12 ")},
        {"IntOnlyBlanks", TBaumart::Integer, Drei(TBaumart::Integer), true, {"   "}, {Zahl}, "50(30, 70)", KeinInteger("   ")},
        {"IntEmptyAnswer", TBaumart::Integer, Drei(TBaumart::Integer), true, {""}, {Zahl}, "50(30, 70)", KeinInteger("")},
        {"IntGreatest", TBaumart::Integer, Drei(TBaumart::Integer), true, {"2147483647"}, {Zahl}, "50(30, 70(., 2147483647))", Gezeichnet},
        {"IntPastGreatest", TBaumart::Integer, Drei(TBaumart::Integer), true, {"2147483648"}, {Zahl}, "50(30, 70)", KeinInteger("2147483648")},
        {"IntSmallest", TBaumart::Integer, Drei(TBaumart::Integer), true, {"-2147483648"}, {Zahl}, "50(30(-2147483648, .), 70)", Gezeichnet},
        {"IntPastSmallest", TBaumart::Integer, Drei(TBaumart::Integer), true, {"-2147483649"}, {Zahl}, "50(30, 70)", KeinInteger("-2147483649")},
        {"IntHex", TBaumart::Integer, Leer(), true, {"$FF"}, {Zahl}, "255", Gezeichnet},
        {"IntHexAllBits", TBaumart::Integer, Drei(TBaumart::Integer), true, {"$FFFFFFFF"}, {Zahl}, "50(30(-1, .), 70)", Gezeichnet},
        {"IntHex0xTopBit", TBaumart::Integer, Drei(TBaumart::Integer), true, {"0x80000000"}, {Zahl}, "50(30(-2147483648, .), 70)", Gezeichnet},
        {"IntHexNineDigits", TBaumart::Integer, Drei(TBaumart::Integer), true, {"$100000000"}, {Zahl}, "50(30, 70)", KeinInteger("$100000000")},
        {"IntHexPresent", TBaumart::Integer, Drei(TBaumart::Integer), true, {"x32"}, {Zahl}, "50(30, 70)", Vorhanden},
        {"IntUmlauts", TBaumart::Integer, Drei(TBaumart::Integer), true, {Umlaute255}, {Zahl}, "50(30, 70)", KeinInteger(Umlaute255)},
        // What a field takes: one line, at most 255 characters (a pair counts once), each
        // control character a blank; pasted text through the clipboard, typed text key by key.
        {"IntPastedOverTwoLines", TBaumart::Integer, Drei(TBaumart::Integer), true, {Paste("12\n34")}, {Zahl}, "50(30, 70)", KeinInteger("12 34")},
        {"IntPastedWithTheLineEndOfACell", TBaumart::Integer, Leer(), true, {Paste("563\r\n")}, {Zahl}, "563", Gezeichnet},
        {"IntPastedTrailingBreaksOfEveryKind", TBaumart::Integer, Leer(), true, {Paste("7\n\r\n\r\v\f\u0085\u2028\u2029")}, {Zahl}, "7", Gezeichnet},
        {"IntPastedLeadingBreakIsALeadingBlank", TBaumart::Integer, Leer(), true, {Paste("\r\n8")}, {Zahl}, "8", Gezeichnet},
        {"IntPastedInnerBreaksOfEveryKind", TBaumart::Integer, Leer(), true, {Paste("1\v2\f3\u00854\u20285\u20296\r7")}, {Zahl}, ".", KeinInteger("1 2 3 4 5 6 7")},
        {"IntPastedTab", TBaumart::Integer, Leer(), true, {Paste("1\t2")}, {Zahl}, ".", KeinInteger("1 2")},
        {"IntPastedControlCharacter", TBaumart::Integer, Leer(), true, {Paste("4\u00012")}, {Zahl}, ".", KeinInteger("4 2")},
        {"Int255DigitsTyped", TBaumart::Integer, Leer(), true, {Mal(255, "9")}, {Zahl}, ".", KeinInteger(Mal(255, "9"))},
        {"Int256DigitsTypedKeep255", TBaumart::Integer, Leer(), true, {Mal(256, "9")}, {Zahl}, ".", KeinInteger(Mal(255, "9"))},
        {"Int256DigitsPastedKeep255", TBaumart::Integer, Leer(), true, {Paste(Mal(256, "9"))}, {Zahl}, ".", KeinInteger(Mal(255, "9"))},
        {"IntBlanksAndKeyAtTheLimit", TBaumart::Integer, Leer(), true, {Mal(253, " ") + "42"}, {Zahl}, "42", Gezeichnet},
        {"IntKeyCutAtTheLimit", TBaumart::Integer, Leer(), true, {Paste(Mal(254, " ") + "42")}, {Zahl}, "4", Gezeichnet},
        {"Int256PairsPastedKeep255", TBaumart::Integer, Leer(), true, {Paste(Mal(256, Tanne))}, {Zahl}, ".", KeinInteger(Mal(255, "?"))},
        {"Int256PairsTypedKeep255", TBaumart::Integer, Leer(), true, {Mal(256, Tanne)}, {Zahl}, ".", KeinInteger(Mal(255, "?"))},
        {"IntDecomposedUmlautPasted", TBaumart::Integer, Leer(), true, {Paste("1a\u0308")}, {Zahl}, ".", KeinInteger("1ä")},
        {"IntAParagraphPasted", TBaumart::Integer, Leer(), true, {Paste(Absatz)}, {Zahl}, ".", KeinInteger(AbsatzZeile)},
        {"IntDelete", TBaumart::Integer, Ints({50, 30, 70}), false, {"50"}, {Wurzel}, "30(., 70)", Gezeichnet},
        {"IntDeleteOnlyNode", TBaumart::Integer, Ints({5}), false, {"5"}, {Wurzel}, ".", Gezeichnet},
        {"IntDeleteAbsent", TBaumart::Integer, Drei(TBaumart::Integer), false, {"51"}, {Wurzel}, "50(30, 70)", NichtVorhanden},
        {"IntDeleteFromEmpty", TBaumart::Integer, Leer(), false, {"1"}, {Wurzel}, ".", NichtVorhanden},
        {"IntDeleteCancel", TBaumart::Integer, Ints({5}), false, {Abbrechen}, {Wurzel}, "5", Gezeichnet},
        {"IntDeleteNotANumber", TBaumart::Integer, Ints({5}), false, {"abc"}, {Wurzel}, "5", KeinInteger("abc")},
        {"IntDeleteEmptyAnswer", TBaumart::Integer, Drei(TBaumart::Integer), false, {""}, {Wurzel}, "50(30, 70)", KeinInteger("")},
        {"IntDeleteBlank", TBaumart::Integer, Drei(TBaumart::Integer), false, {" "}, {Wurzel}, "50(30, 70)", KeinInteger(" ")},
        // String
        {"StrUmlaut", TBaumart::String, Leer(), true, {"Müller"}, {Text}, "Müller", Gezeichnet},
        {"StrSuggestion", TBaumart::String, Leer(), true, {Ok}, {Text}, Muster("[a-z]{3}"), Gezeichnet},
        // End or Right takes the selection off the suggestion; what comes then is appended.
        {"StrTypedAfterEnd", TBaumart::String, Leer(), true, {Nach(TAntwort::Ende, "XY")}, {Text}, Muster("[a-z]{3}XY"), Gezeichnet},
        {"StrPastedAfterRight", TBaumart::String, Leer(), true, {Nach(TAntwort::Rechts, Paste("Z W"))}, {Text}, Muster("[a-z]{3}Z W"), Gezeichnet},
        {"StrTypedAfterRight", TBaumart::String, Leer(), true, {Nach(TAntwort::Rechts, "XY")}, {Text}, Muster("[a-z]{3}XY"), Gezeichnet},
        {"StrCutTo20", TBaumart::String, Leer(), true, {Lang25}, {Text}, Lang20, Gezeichnet},
        {"StrTwinOf20", TBaumart::String, Str(Lang25), true, {Lang20}, {Text}, Lang20, Vorhanden},
        {"StrBlanksKept", TBaumart::String, Str("a"), true, {" a "}, {Text}, "a( a , .)", Gezeichnet},
        {"StrOnlyBlanks", TBaumart::String, Drei(TBaumart::String), true, {"   "}, {Text}, "50(30(   , .), 70)", Gezeichnet},
        {"StrEmpty", TBaumart::String, Drei(TBaumart::String), true, {""}, {Text}, "50(30(, .), 70)", Gezeichnet},
        {"StrUmlautsCutTo20", TBaumart::String, Drei(TBaumart::String), true, {Umlaute255}, {Text}, "50(30, 70(., " + Umlaute20 + "))", Gezeichnet},
        // Four question marks and "))" apart: "??)" would be a trigraph to an older compiler.
        {"StrOutsideWindows1252", TBaumart::String, Drei(TBaumart::String), true, {"łŁ中😀"}, {Text}, "50(30, 70(., ????" "))", Gezeichnet},
        {"StrPastedLinesBecomeBlanks", TBaumart::String, Leer(), true, {Paste("a\r\nb\r\n")}, {Text}, "a b", Gezeichnet},
        {"StrPastedUnicodeSeparators", TBaumart::String, Leer(), true, {Paste("x\u2028y\u2029z\u0085.")}, {Text}, "x y z .", Gezeichnet},
        {"StrPastedTab", TBaumart::String, Leer(), true, {Paste("Max\tMeier")}, {Text}, "Max Meier", Gezeichnet},
        {"StrPastedOnlyLineBreaks", TBaumart::String, Str("a"), true, {Paste("\n\n")}, {Text}, "a(, .)", Gezeichnet},
        {"StrDecomposedUmlautsPasted", TBaumart::String, Leer(), true, {Paste("Mu\u0308ller q\u0308")}, {Text}, "Müller q?", Gezeichnet},
        {"StrDecomposedUmlautsTyped", TBaumart::String, Leer(), true, {"U\u0308ber"}, {Text}, "Über", Gezeichnet},
        {"StrComposedOutsideWindows1252", TBaumart::String, Leer(), true, {Paste("c\u030Cx")}, {Text}, "?x", Gezeichnet},
        {"StrOutsideWindows1252Pasted", TBaumart::String, Leer(), true, {Paste("łŁ中😀")}, {Text}, "????", Gezeichnet},
        {"StrSurrogatePairsTyped", TBaumart::String, Leer(), true, {"x😀y"}, {Text}, "x?y", Gezeichnet},
        {"StrEuroAndQuotes", TBaumart::String, Leer(), true, {"5 € „x“"}, {Text}, "5 € „x“", Gezeichnet},
        // The field shows the key the answer gives: a character without a Windows-1252 code as
        // "?" the moment it comes, a pair as one; one with a code stays, beyond Latin-1 too.
        {"StrWithoutCodeTypedShowsTheKey", TBaumart::String, Leer(), true, {Zeigt("?a?b?c?€Š", "🌳aΩbẞc٣€Š")}, {Text}, "?a?b?c?€Š", Gezeichnet},
        {"StrWithoutCodePastedShowsTheKey", TBaumart::String, Leer(), true, {Zeigt("?a?b?c?€Š", Paste("🌳aΩbẞc٣€Š"))}, {Text}, "?a?b?c?€Š", Gezeichnet},
        {"StrTreeTypedShowsTheKeyThatIsThere", TBaumart::String, Str("?"), true, {Zeigt("?", Tanne)}, {Text}, "?", Vorhanden},
        {"StrOmegaPastedShowsTheKeyThatIsThere", TBaumart::String, Str("?"), true, {Zeigt("?", Paste("Ω"))}, {Text}, "?", Vorhanden},
        {"StrMarkTypedAfterItsLetterComposes", TBaumart::String, Leer(), true, {Zeigt("Ü?x", "U\u0308c\u030Cx")}, {Text}, "Ü?x", Gezeichnet},
        {"IntArabicDigitTypedShowsTheKey", TBaumart::Integer, Leer(), true, {Zeigt("?", "٣")}, {Zahl}, ".", KeinInteger("?")},
        {"IntArabicDigitsPastedShowTheKey", TBaumart::Integer, Leer(), true, {Zeigt("1?2", Paste("1٣2"))}, {Zahl}, ".", KeinInteger("1?2")},
        // Alt with a letter or a digit types nothing into the field (B is a menu's letter in
        // the window, N and I are not).
        {"IntAltLettersTypeNothing", TBaumart::Integer, Leer(), true, {MitAlt("bni", Zeigt("42", "42"))}, {Zahl}, "42", Gezeichnet},
        {"IntAltOnTheSuggestionTypesNothing", TBaumart::Integer, Leer(), true, {MitAlt("bn5", Ok)}, {Zahl}, Muster("\\d{1,3}"), Gezeichnet},
        {"StrAltLettersAfterEndTypeNothing", TBaumart::String, Leer(), true, {Nach(TAntwort::Ende, MitAlt("bni", "XY"))}, {Text}, Muster("[a-z]{3}XY"), Gezeichnet},
        {"StrAltLettersThenPasted", TBaumart::String, Leer(), true, {MitAlt("ia", Zeigt("Ulm", Paste("Ulm")))}, {Text}, "Ulm", Gezeichnet},
        {"StrDelete", TBaumart::String, Str("abc"), false, {"abc"}, {TextL}, ".", Gezeichnet},
        {"StrDeleteOtherCase", TBaumart::String, Str("abc"), false, {"ABC"}, {TextL}, "abc", NichtVorhanden},
        // Point
        {"PointInsert", TBaumart::Punkt, Leer(), true, {"3", "4"}, {X, Y}, "(3|4)", Gezeichnet},
        {"PointSuggestion", TBaumart::Punkt, Leer(), true, {Ok, Ok}, {X, Y}, Muster("\\(\\d{1,2}\\|\\d{1,2}\\)"), Gezeichnet},
        {"PointCancelX", TBaumart::Punkt, Leer(), true, {Abbrechen}, {X}, ".", Gezeichnet},
        {"PointCancelY", TBaumart::Punkt, Leer(), true, {"3", Abbrechen}, {X, Y}, ".", Gezeichnet},
        {"PointBadX", TBaumart::Punkt, Leer(), true, {"abc", "5"}, {X, Y}, ".", KeinInteger("abc")},
        {"PointUmlautX", TBaumart::Punkt, Drei(TBaumart::Punkt), true, {"ä", "1"}, {X, Y}, "(50|50)((30|30), (70|70))", KeinInteger("ä")},
        {"PointBothBadQuotesY", TBaumart::Punkt, Leer(), true, {"abc", "xyz"}, {X, Y}, ".", KeinInteger("xyz")},
        {"PointBothEmpty", TBaumart::Punkt, Drei(TBaumart::Punkt), true, {"", ""}, {X, Y}, "(50|50)((30|30), (70|70))", KeinInteger("")},
        {"PointExtremes", TBaumart::Punkt, Drei(TBaumart::Punkt), true, {"-2147483648", "2147483647"}, {X, Y}, "(50|50)((30|30), (70|70)(., (-2147483648|2147483647)))", Gezeichnet},
        {"PointPastedBreakInX", TBaumart::Punkt, Leer(), true, {Paste("1\n2"), "3"}, {X, Y}, ".", KeinInteger("1 2")},
        {"PointPastedCellsOfASpreadsheet", TBaumart::Punkt, Leer(), true, {Paste("4\r\n"), Paste("5\r\n")}, {X, Y}, "(4|5)", Gezeichnet},
        {"PointDeleteUnreachable", TBaumart::Punkt, Unerreichbar(), false, {"1", "9"}, {XL, YL}, "(9|1)((1|9), (20|20))", NichtVorhanden},
        {"PointDeleteCancelY", TBaumart::Punkt, Unerreichbar(), false, {"1", Abbrechen}, {XL, YL}, "(9|1)((1|9), (20|20))", Gezeichnet},
        // Address
        {"AddressInsert", TBaumart::Adresse, Leer(), true, {"Müller", "Anna", "1234", "Ulm"}, Adresse, "Anna Müller, wohnt in 1234 Ulm", Gezeichnet},
        {"AddressSuggestion", TBaumart::Adresse, Leer(), true, {Ok, Ok, Ok, Ok}, Adresse, Muster("[a-z]{3} [a-z]{3}, wohnt in [1-9]\\d{3} [a-z]{3}"), Gezeichnet},
        {"AddressTownPastedAfterEnd", TBaumart::Adresse, Leer(), true, {Ok, Ok, Ok, Nach(TAntwort::Ende, Paste("ingen"))}, Adresse, Muster("[a-z]{3} [a-z]{3}, wohnt in [1-9]\\d{3} [a-z]{3}ingen"), Gezeichnet},
        {"AddressCancelPostcode", TBaumart::Adresse, Leer(), true, {"a", "b", Abbrechen}, {Name, Vorname, Plz}, ".", Gezeichnet},
        {"AddressFourEmpty", TBaumart::Adresse, Drei(TBaumart::Adresse), true, {"", "", "", ""}, Adresse, Adr50 + "(" + Adr30 + "( , wohnt in  , .), " + Adr70 + ")", Gezeichnet},
        {"AddressFourEmptyTwice", TBaumart::Adresse, Adr("", "", "", ""), true, {"", "", "", ""}, Adresse, " , wohnt in  ", Vorhanden},
        {"AddressUmlautsCutTo20", TBaumart::Adresse, Drei(TBaumart::Adresse), true, {Umlaute255, Umlaute255, Umlaute255, Umlaute255}, Adresse, Adr50 + "(" + Adr30 + ", " + Adr70 + "(., " + Umlaute20 + " " + Umlaute20 + ", wohnt in " + Umlaute20 + " " + Umlaute20 + "))", Gezeichnet},
        {"AddressOtherTown", TBaumart::Adresse, Adr("n", "v", "1", "Ulm"), true, {"n", "v", "1", "Bonn"}, Adresse, "v n, wohnt in 1 Ulm(., v n, wohnt in 1 Bonn)", Gezeichnet},
        {"AddressPastedLines", TBaumart::Adresse, Leer(), true, {Paste("Meier\r\n"), Paste("Anna\nLena"), "1234", Paste("Bad\tTölz")}, Adresse, "Anna Lena Meier, wohnt in 1234 Bad Tölz", Gezeichnet},
        {"AddressDelete", TBaumart::Adresse, Adr("n", "v", "1", "o"), false, {"n", "v", "1", "o"}, AdresseL, ".", Gezeichnet},
        {"AddressDeleteAbsent", TBaumart::Adresse, Drei(TBaumart::Adresse), false, {"", "", "", ""}, AdresseL, Adr50 + "(" + Adr30 + ", " + Adr70 + ")", NichtVorhanden},
        {"AddressDeleteCancelTown", TBaumart::Adresse, Adr("n", "v", "1", "o"), false, {"n", "v", "1", Abbrechen}, AdresseL, "v n, wohnt in 1 o", Gezeichnet},
    };
    // clang-format on
    return faelle;
}

namespace {

bool Passt(std::string_view text, const std::string& muster)
{
    return std::regex_match(text.begin(), text.end(), std::regex(muster));
}

std::string Zeigen(const TAusgang& ausgang)
{
    return ausgang.art == TAusgang::Gezeichnet
               ? std::string(Wertname(ausgang.art))
               : std::string(Wertname(ausgang.art)) + " box \"" + ausgang.meldung + "\"";
}

} // namespace

std::string DialogAbweichung(const TDialogErwartung& erwartet, std::string_view caption,
                             std::string_view prompt, std::string_view vorbelegt)
{
    std::string abweichung;
    if (caption != erwartet.caption)
        abweichung +=
            "caption \"" + std::string(caption) + "\", not \"" + erwartet.caption + "\"\n";
    if (prompt != erwartet.prompt)
        abweichung += "prompt \"" + std::string(prompt) + "\", not \"" + erwartet.prompt + "\"\n";
    if (!Passt(vorbelegt, erwartet.vorbelegt))
        abweichung +=
            "opened with \"" + std::string(vorbelegt) + "\", not /" + erwartet.vorbelegt + "/\n";
    return abweichung;
}

std::string AusgangAbweichung(const TBefehlsfall& fall, const TAusgang& gesehen,
                              std::string_view baum)
{
    std::string abweichung;
    if (gesehen != fall.ergebnis)
        abweichung += "ended " + Zeigen(gesehen) + ", not " + Zeigen(fall.ergebnis) + "\n";
    if (fall.baum.muster ? !Passt(baum, fall.baum.text) : baum != fall.baum.text)
        abweichung += "tree " + std::string(baum) + ", not " + (fall.baum.muster ? "/" : "") +
                      fall.baum.text + (fall.baum.muster ? "/" : "") + "\n";
    return abweichung;
}

std::u16string Utf8ZuUtf16(std::string_view utf8)
{
    std::u16string aus;
    for (std::size_t i = 0; i < utf8.size();) {
        const TUtf8Stueck stueck = LiesUtf8(utf8, i);
        const char32_t z = stueck.zeichen == KeinUtf8Zeichen ? U'\uFFFD' : stueck.zeichen;
        i += stueck.laenge;
        if (z < 0x10000) {
            aus += static_cast<char16_t>(z);
        } else {
            aus += static_cast<char16_t>(0xD800 + ((z - 0x10000) >> 10));
            aus += static_cast<char16_t>(0xDC00 + ((z - 0x10000) & 0x3FF));
        }
    }
    return aus;
}

std::string Utf8(std::u16string_view utf16)
{
    std::string aus;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t z = utf16[i];
        if (BeginntPaar(utf16, i)) {
            z = 0x10000 + ((z - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (IstHoheHaelfte(utf16[i]) || IstTiefeHaelfte(utf16[i])) {
            z = 0xFFFD;
        }
        if (z < 0x80) {
            aus += static_cast<char>(z);
        } else if (z < 0x800) {
            aus += static_cast<char>(0xC0 | (z >> 6));
            aus += static_cast<char>(0x80 | (z & 0x3F));
        } else if (z < 0x10000) {
            aus += static_cast<char>(0xE0 | (z >> 12));
            aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (z & 0x3F));
        } else {
            aus += static_cast<char>(0xF0 | (z >> 18));
            aus += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
            aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (z & 0x3F));
        }
    }
    return aus;
}

std::string FeldAbweichung(const TAntwort& antwort, std::string_view gezeigt)
{
    if (!antwort.feld || gezeigt == *antwort.feld)
        return {};
    return "the field showed \"" + std::string(gezeigt) + "\", not \"" + *antwort.feld + "\"\n";
}

std::string FeldAntwort(const TAntwort& antwort, std::string_view vorbelegt)
{
    return feld::Antwort(FeldText(antwort, vorbelegt));
}

std::u16string FeldText(const TAntwort& antwort, std::string_view vorbelegt)
{
    const std::u16string text = Utf8ZuUtf16(antwort.text);
    feld::TFeld feld{Win1252ZuUtf16(vorbelegt), 0};
    if (antwort.wie == TAntwort::Bestaetigen)
        return feld.text;
    // End and Right leave the caret after the pre-filled text, nothing selected.
    std::size_t anfang = antwort.taste == TAntwort::Keine ? 0 : feld.text.size();
    std::size_t ende = feld.text.size();
    if (antwort.wie == TAntwort::Paste) {
        feld = feld::Setze(feld.text, anfang, ende, text);
    } else {
        // A key after the other, each a character: a pair comes as one.
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t n = BeginntPaar(text, i) ? 2 : 1;
            feld = feld::Setze(feld.text, anfang, ende, std::u16string_view(text).substr(i, n));
            anfang = ende = feld.schreibmarke;
            i += n;
        }
        if (text.empty())
            feld = feld::Setze(feld.text, anfang, ende, u"");
    }
    return feld.text;
}
