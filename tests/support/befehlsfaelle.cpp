#include "support/befehlsfaelle.h"

#include "support/baumtext.h"

#include <ostream>

namespace {

using Baum = std::unique_ptr<TSuchBaum>;
using Bauer = std::function<Baum()>;

// The dialogs, "caption#prompt#pre-filled": insert dialogs offer a suggestion, delete dialogs
// start empty.
const std::string E = "Einfügen#";
const std::string L = "Löschen#";
const std::string Zahl = E + "Geben Sie die Zahl an:#\\d{1,3}";
const std::string Wurzel = L + "Geben Sie die Wurzel an:#";
const std::string Text = E + "Geben Sie die Zeichenkette an:#[a-z]{3}";
const std::string TextL = L + "Geben Sie die Zeichenkette an:#";
const std::string X = E + "Geben Sie die x-Koordinate an:#\\d{1,2}";
const std::string Y = E + "Geben Sie die y-Koordinate an:#\\d{1,2}";
const std::string XL = L + "Geben Sie die x-Koordinate an:#";
const std::string YL = L + "Geben Sie die y-Koordinate an:#";
const std::string Name = E + "Geben Sie den Namen an:#[a-z]{3}";
const std::string Vorname = E + "Geben Sie den Vornamen an:#[a-z]{3}";
const std::string Plz = E + "Geben Sie die PLZ an:#[1-9]\\d{3}";
const std::string Ort = E + "Geben Sie den Ort an:#[a-z]{3}";
const std::string NameL = L + "Geben Sie den Namen an:#";
const std::string VornameL = L + "Geben Sie den Vornamen an:#";
const std::string PlzL = L + "Geben Sie die PLZ an:#";
const std::string OrtL = L + "Geben Sie den Ort an:#";
const std::vector<std::string> Adresse{Name, Vorname, Plz, Ort};
const std::vector<std::string> AdresseL{NameL, VornameL, PlzL, OrtL};

const std::string Vorhanden = "Information Element bereits vorhanden.";
const std::string NichtVorhanden = "Information Element ist nicht vorhanden.";
std::string KeinInteger(const std::string& text)
{
    return "Fehler '" + text + "' ist kein gültiger Integerwert.";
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
Bauer Drei(std::int32_t art)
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

const std::string Lang25 = "abcdefghijklmnopqrstuvwxy";
const std::string Lang20 = Lang25.substr(0, 20);
const std::string Umlaute255 = Mal(255, "ä");
const std::string Umlaute20 = Mal(20, "ä");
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
        {"IntIntoEmpty", ArtInteger, Leer(), true, {"42"}, {Zahl}, "42", Gezeichnet},
        {"IntSuggestion", ArtInteger, Leer(), true, {Ok}, {Zahl}, "~\\d{1,3}", Gezeichnet},
        {"IntBelow", ArtInteger, Ints({50}), true, {"30"}, {Zahl}, "50(30, .)", Gezeichnet},
        {"IntDuplicate", ArtInteger, Ints({50, 30}), true, {"30"}, {Zahl}, "50(30, .)", Vorhanden},
        {"IntCancel", ArtInteger, Ints({5}), true, {Abbrechen}, {Zahl}, "5", Gezeichnet},
        {"IntNegative", ArtInteger, Leer(), true, {"-7"}, {Zahl}, "-7", Gezeichnet},
        {"IntLeadingBlank", ArtInteger, Leer(), true, {" 12"}, {Zahl}, "12", Gezeichnet},
        {"IntTrailingBlank", ArtInteger, Ints({5}), true, {"12 "}, {Zahl}, "5", KeinInteger("12 ")},
        {"IntOnlyBlanks", ArtInteger, Drei(ArtInteger), true, {"   "}, {Zahl}, "50(30, 70)", KeinInteger("   ")},
        {"IntEmptyAnswer", ArtInteger, Drei(ArtInteger), true, {""}, {Zahl}, "50(30, 70)", KeinInteger("")},
        {"IntGreatest", ArtInteger, Drei(ArtInteger), true, {"2147483647"}, {Zahl}, "50(30, 70(., 2147483647))", Gezeichnet},
        {"IntPastGreatest", ArtInteger, Drei(ArtInteger), true, {"2147483648"}, {Zahl}, "50(30, 70)", KeinInteger("2147483648")},
        {"IntSmallest", ArtInteger, Drei(ArtInteger), true, {"-2147483648"}, {Zahl}, "50(30(-2147483648, .), 70)", Gezeichnet},
        {"IntPastSmallest", ArtInteger, Drei(ArtInteger), true, {"-2147483649"}, {Zahl}, "50(30, 70)", KeinInteger("-2147483649")},
        {"IntHex", ArtInteger, Leer(), true, {"$FF"}, {Zahl}, "255", Gezeichnet},
        {"IntHexAllBits", ArtInteger, Drei(ArtInteger), true, {"$FFFFFFFF"}, {Zahl}, "50(30(-1, .), 70)", Gezeichnet},
        {"IntHex0xTopBit", ArtInteger, Drei(ArtInteger), true, {"0x80000000"}, {Zahl}, "50(30(-2147483648, .), 70)", Gezeichnet},
        {"IntHexNineDigits", ArtInteger, Drei(ArtInteger), true, {"$100000000"}, {Zahl}, "50(30, 70)", KeinInteger("$100000000")},
        {"IntHexPresent", ArtInteger, Drei(ArtInteger), true, {"x32"}, {Zahl}, "50(30, 70)", Vorhanden},
        {"IntUmlauts", ArtInteger, Drei(ArtInteger), true, {Umlaute255}, {Zahl}, "50(30, 70)", KeinInteger(Umlaute255)},
        {"IntDelete", ArtInteger, Ints({50, 30, 70}), false, {"50"}, {Wurzel}, "30(., 70)", Gezeichnet},
        {"IntDeleteOnlyNode", ArtInteger, Ints({5}), false, {"5"}, {Wurzel}, ".", Gezeichnet},
        {"IntDeleteAbsent", ArtInteger, Drei(ArtInteger), false, {"51"}, {Wurzel}, "50(30, 70)", NichtVorhanden},
        {"IntDeleteFromEmpty", ArtInteger, Leer(), false, {"1"}, {Wurzel}, ".", NichtVorhanden},
        {"IntDeleteCancel", ArtInteger, Ints({5}), false, {Abbrechen}, {Wurzel}, "5", Gezeichnet},
        {"IntDeleteNotANumber", ArtInteger, Ints({5}), false, {"abc"}, {Wurzel}, "5", KeinInteger("abc")},
        {"IntDeleteEmptyAnswer", ArtInteger, Drei(ArtInteger), false, {""}, {Wurzel}, "50(30, 70)", KeinInteger("")},
        {"IntDeleteBlank", ArtInteger, Drei(ArtInteger), false, {" "}, {Wurzel}, "50(30, 70)", KeinInteger(" ")},
        // String
        {"StrUmlaut", ArtString, Leer(), true, {"Müller"}, {Text}, "Müller", Gezeichnet},
        {"StrSuggestion", ArtString, Leer(), true, {Ok}, {Text}, "~[a-z]{3}", Gezeichnet},
        {"StrCutTo20", ArtString, Leer(), true, {Lang25}, {Text}, Lang20, Gezeichnet},
        {"StrTwinOf20", ArtString, Str(Lang25), true, {Lang20}, {Text}, Lang20, Vorhanden},
        {"StrBlanksKept", ArtString, Str("a"), true, {" a "}, {Text}, "a( a , .)", Gezeichnet},
        {"StrOnlyBlanks", ArtString, Drei(ArtString), true, {"   "}, {Text}, "50(30(   , .), 70)", Gezeichnet},
        {"StrEmpty", ArtString, Drei(ArtString), true, {""}, {Text}, "50(30(, .), 70)", Gezeichnet},
        {"StrUmlautsCutTo20", ArtString, Drei(ArtString), true, {Umlaute255}, {Text}, "50(30, 70(., " + Umlaute20 + "))", Gezeichnet},
        // Four question marks and "))" apart: "??)" would be a trigraph to an older compiler.
        {"StrOutsideWindows1252", ArtString, Drei(ArtString), true, {"łŁ中😀"}, {Text}, "50(30, 70(., ????" "))", Gezeichnet},
        {"StrDelete", ArtString, Str("abc"), false, {"abc"}, {TextL}, ".", Gezeichnet},
        {"StrDeleteOtherCase", ArtString, Str("abc"), false, {"ABC"}, {TextL}, "abc", NichtVorhanden},
        // Point
        {"PointInsert", ArtPunkt, Leer(), true, {"3", "4"}, {X, Y}, "(3|4)", Gezeichnet},
        {"PointSuggestion", ArtPunkt, Leer(), true, {Ok, Ok}, {X, Y}, "~\\(\\d{1,2}\\|\\d{1,2}\\)", Gezeichnet},
        {"PointCancelX", ArtPunkt, Leer(), true, {Abbrechen}, {X}, ".", Gezeichnet},
        {"PointCancelY", ArtPunkt, Leer(), true, {"3", Abbrechen}, {X, Y}, ".", Gezeichnet},
        {"PointBadX", ArtPunkt, Leer(), true, {"abc", "5"}, {X, Y}, ".", KeinInteger("abc")},
        {"PointUmlautX", ArtPunkt, Drei(ArtPunkt), true, {"ä", "1"}, {X, Y}, "(50|50)((30|30), (70|70))", KeinInteger("ä")},
        {"PointBothBadQuotesY", ArtPunkt, Leer(), true, {"abc", "xyz"}, {X, Y}, ".", KeinInteger("xyz")},
        {"PointBothEmpty", ArtPunkt, Drei(ArtPunkt), true, {"", ""}, {X, Y}, "(50|50)((30|30), (70|70))", KeinInteger("")},
        {"PointExtremes", ArtPunkt, Drei(ArtPunkt), true, {"-2147483648", "2147483647"}, {X, Y}, "(50|50)((30|30), (70|70)(., (-2147483648|2147483647)))", Gezeichnet},
        {"PointDeleteUnreachable", ArtPunkt, Unerreichbar(), false, {"1", "9"}, {XL, YL}, "(9|1)((1|9), (20|20))", NichtVorhanden},
        {"PointDeleteCancelY", ArtPunkt, Unerreichbar(), false, {"1", Abbrechen}, {XL, YL}, "(9|1)((1|9), (20|20))", Gezeichnet},
        // Address
        {"AddressInsert", ArtAdresse, Leer(), true, {"Müller", "Anna", "1234", "Ulm"}, Adresse, "Anna Müller, wohnt in 1234 Ulm", Gezeichnet},
        {"AddressSuggestion", ArtAdresse, Leer(), true, {Ok, Ok, Ok, Ok}, Adresse, "~[a-z]{3} [a-z]{3}, wohnt in [1-9]\\d{3} [a-z]{3}", Gezeichnet},
        {"AddressCancelPostcode", ArtAdresse, Leer(), true, {"a", "b", Abbrechen}, {Name, Vorname, Plz}, ".", Gezeichnet},
        {"AddressFourEmpty", ArtAdresse, Drei(ArtAdresse), true, {"", "", "", ""}, Adresse, Adr50 + "(" + Adr30 + "( , wohnt in  , .), " + Adr70 + ")", Gezeichnet},
        {"AddressFourEmptyTwice", ArtAdresse, Adr("", "", "", ""), true, {"", "", "", ""}, Adresse, " , wohnt in  ", Vorhanden},
        {"AddressUmlautsCutTo20", ArtAdresse, Drei(ArtAdresse), true, {Umlaute255, Umlaute255, Umlaute255, Umlaute255}, Adresse, Adr50 + "(" + Adr30 + ", " + Adr70 + "(., " + Umlaute20 + " " + Umlaute20 + ", wohnt in " + Umlaute20 + " " + Umlaute20 + "))", Gezeichnet},
        {"AddressOtherTown", ArtAdresse, Adr("n", "v", "1", "Ulm"), true, {"n", "v", "1", "Bonn"}, Adresse, "v n, wohnt in 1 Ulm(., v n, wohnt in 1 Bonn)", Gezeichnet},
        {"AddressDelete", ArtAdresse, Adr("n", "v", "1", "o"), false, {"n", "v", "1", "o"}, AdresseL, ".", Gezeichnet},
        {"AddressDeleteAbsent", ArtAdresse, Drei(ArtAdresse), false, {"", "", "", ""}, AdresseL, Adr50 + "(" + Adr30 + ", " + Adr70 + ")", NichtVorhanden},
        {"AddressDeleteCancelTown", ArtAdresse, Adr("n", "v", "1", "o"), false, {"n", "v", "1", Abbrechen}, AdresseL, "v n, wohnt in 1 o", Gezeichnet},
    };
    // clang-format on
    return faelle;
}

void PrintTo(const TBefehlsfall& fall, std::ostream* aus) { *aus << fall.name; }
