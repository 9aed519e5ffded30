#include "support/aufzeichnung.h"
#include "support/baumtext.h"
#include "support/skriptdialoge.h"

#include "platform/dialoge.h"
#include "platform/sysutils.h"
#include "platform/zufall.h"
#include "ui/baumbefehle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>

namespace {

using Baum = std::unique_ptr<TSuchBaum>;
using Bauer = std::function<Baum()>;

const std::string Ab = TSkriptDialoge::Abbrechen;
const std::string Ok = TSkriptDialoge::Unveraendert;

// Expected dialogs as "caption|prompt|pre-filled text", the text a regular expression.
const std::string E = "Einf\xFCgen#";
const std::string L = "L\xF6schen#";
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

const std::string Gezeichnet = "gezeichnet";
const std::string Vorhanden = "Information Element bereits vorhanden.";
const std::string NichtVorhanden = "Information Element ist nicht vorhanden.";
std::string KeinInteger(const std::string& text)
{
    return "Fehler '" + text + "' ist kein g\xFCltiger Integerwert.";
}

Bauer Leer()
{
    return [] { return Baum(); };
}
Bauer Ints(std::vector<std::int32_t> s)
{
    return [=] {
        Baum b;
        for (auto z : s)
            Fuege(b, std::make_unique<TIntSuchbaum>(z));
        return b;
    };
}
Bauer Str(std::string s)
{
    return [=] { return Baum(std::make_unique<TStringSuchbaum>(s)); };
}
Bauer Adr(std::string n, std::string v, std::string p, std::string o)
{
    return [=] { return Baum(std::make_unique<TAdressSuchbaum>(n, v, p, o)); };
}
/// (9|1)((1|9), (20|20)): the point (1|9) is in the tree, but the descent no longer reaches it.
Bauer Unerreichbar()
{
    return [] {
        Baum b;
        for (auto [x, y] : {std::pair{10, 10}, {1, 9}, {9, 1}, {20, 20}})
            Fuege(b, std::make_unique<TPointSuchbaum>(x, y));
        Loesche(b, TPointSuchbaum(10, 10));
        return b;
    };
}

struct Fall {
    const char* name;
    std::int32_t art;
    Bauer vorher;
    bool einfuegen;
    std::deque<std::string> antworten;
    std::vector<std::string> dialoge;
    std::string baum; // the tree afterwards; "~" in front makes it a regular expression
    std::string ergebnis;
};

void PrintTo(const Fall& fall, std::ostream* aus) { *aus << fall.name; }

class BefehlTest : public testing::TestWithParam<Fall> {};

TEST_P(BefehlTest, DialogsTreeAndOutcome)
{
    const Fall& fall = GetParam();
    TSkriptDialoge dialoge(fall.antworten);
    TAufzeichnung pb(800, 600);
    Baum suchbaum = fall.vorher();

    FuehreAus([&] {
        if (fall.einfuegen)
            Einfuegebefehl(suchbaum, fall.art, pb);
        else
            Loeschbefehl(suchbaum, fall.art, pb);
    });

    std::vector<std::string> ergebnis;
    std::size_t d = 0;
    for (const std::string& zeile : dialoge.protokoll) {
        if (zeile.rfind("Eingabe ", 0) == 0) {
            ASSERT_LT(d, fall.dialoge.size()) << "unexpected dialog " << zeile;
            EXPECT_TRUE(std::regex_match(zeile.substr(8), std::regex(fall.dialoge[d])))
                << zeile << " does not match " << fall.dialoge[d];
            ++d;
        } else {
            ergebnis.push_back(zeile);
        }
    }
    EXPECT_EQ(d, fall.dialoge.size()) << "dialogs opened";
    if (!pb.schritte.empty()) {
        EXPECT_EQ(pb.schritte.front(), "Refresh");
        ergebnis.push_back(Gezeichnet);
    }
    EXPECT_EQ(ergebnis, std::vector<std::string>{fall.ergebnis});

    const std::string baum = BaumText(suchbaum.get());
    if (fall.baum.rfind("~", 0) == 0)
        EXPECT_TRUE(std::regex_match(baum, std::regex(fall.baum.substr(1)))) << baum;
    else
        EXPECT_EQ(baum, fall.baum);
}

const std::string Lang25 = "abcdefghijklmnopqrstuvwxy";
const std::string Lang20 = Lang25.substr(0, 20);

// One row per line reads as the table it is.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tabelle, BefehlTest,
    testing::Values(
        // Integer
        Fall{"IntIntoEmpty", 0, Leer(), true, {"42"}, {Zahl}, "42", Gezeichnet},
        Fall{"IntSuggestion", 0, Leer(), true, {Ok}, {Zahl}, "~\\d{1,3}", Gezeichnet},
        Fall{"IntBelow", 0, Ints({50}), true, {"30"}, {Zahl}, "50(30, .)", Gezeichnet},
        Fall{"IntDuplicate", 0, Ints({50, 30}), true, {"30"}, {Zahl}, "50(30, .)", Vorhanden},
        Fall{"IntCancel", 0, Ints({5}), true, {Ab}, {Zahl}, "5", Gezeichnet},
        Fall{"IntNegative", 0, Leer(), true, {"-7"}, {Zahl}, "-7", Gezeichnet},
        Fall{"IntLeadingBlank", 0, Leer(), true, {" 12"}, {Zahl}, "12", Gezeichnet},
        Fall{"IntTrailingBlank", 0, Ints({5}), true, {"12 "}, {Zahl}, "5", KeinInteger("12 ")},
        Fall{"IntGreatest", 0, Leer(), true, {"2147483647"}, {Zahl}, "2147483647", Gezeichnet},
        Fall{"IntPastGreatest", 0, Leer(), true, {"2147483648"}, {Zahl}, ".",
             KeinInteger("2147483648")},
        Fall{"IntSmallest", 0, Leer(), true, {"-2147483648"}, {Zahl}, "-2147483648", Gezeichnet},
        Fall{"IntHex", 0, Leer(), true, {"$FF"}, {Zahl}, "255", Gezeichnet},
        Fall{"IntEmptyAnswer", 0, Ints({5}), true, {""}, {Zahl}, "5", KeinInteger("")},
        Fall{"IntDelete", 0, Ints({50, 30, 70}), false, {"50"}, {Wurzel}, "30(., 70)", Gezeichnet},
        Fall{"IntDeleteOnlyNode", 0, Ints({5}), false, {"5"}, {Wurzel}, ".", Gezeichnet},
        Fall{"IntDeleteAbsent", 0, Ints({5}), false, {"6"}, {Wurzel}, "5", NichtVorhanden},
        Fall{"IntDeleteFromEmpty", 0, Leer(), false, {"1"}, {Wurzel}, ".", NichtVorhanden},
        Fall{"IntDeleteCancel", 0, Ints({5}), false, {Ab}, {Wurzel}, "5", Gezeichnet},
        Fall{"IntDeleteNotANumber", 0, Ints({5}), false, {"abc"}, {Wurzel}, "5",
             KeinInteger("abc")},
        // String
        Fall{"StrUmlaut", 1, Leer(), true, {"M\xFCller"}, {Text}, "M\xFCller", Gezeichnet},
        Fall{"StrSuggestion", 1, Leer(), true, {Ok}, {Text}, "~[a-z]{3}", Gezeichnet},
        Fall{"StrCutTo20", 1, Leer(), true, {Lang25}, {Text}, Lang20, Gezeichnet},
        Fall{"StrTwinOf20", 1, Str(Lang25), true, {Lang20}, {Text}, Lang20, Vorhanden},
        Fall{"StrBlanksKept", 1, Str("a"), true, {" a "}, {Text}, "a( a , .)", Gezeichnet},
        Fall{"StrDelete", 1, Str("abc"), false, {"abc"}, {TextL}, ".", Gezeichnet},
        Fall{"StrDeleteOtherCase", 1, Str("abc"), false, {"ABC"}, {TextL}, "abc",
             NichtVorhanden},
        // Point
        Fall{"PointInsert", 2, Leer(), true, {"3", "4"}, {X, Y}, "(3|4)", Gezeichnet},
        Fall{"PointSuggestion", 2, Leer(), true, {Ok, Ok}, {X, Y}, "~\\(\\d{1,2}\\|\\d{1,2}\\)",
             Gezeichnet},
        Fall{"PointCancelX", 2, Leer(), true, {Ab}, {X}, ".", Gezeichnet},
        Fall{"PointCancelY", 2, Leer(), true, {"3", Ab}, {X, Y}, ".", Gezeichnet},
        Fall{"PointBadX", 2, Leer(), true, {"abc", "5"}, {X, Y}, ".", KeinInteger("abc")},
        Fall{"PointBothBadQuotesY", 2, Leer(), true, {"abc", "xyz"}, {X, Y}, ".",
             KeinInteger("xyz")},
        Fall{"PointDeleteUnreachable", 2, Unerreichbar(), false, {"1", "9"}, {XL, YL},
             "(9|1)((1|9), (20|20))", NichtVorhanden},
        Fall{"PointDeleteCancelY", 2, Unerreichbar(), false, {"1", Ab}, {XL, YL},
             "(9|1)((1|9), (20|20))", Gezeichnet},
        // Address
        Fall{"AddressInsert", 3, Leer(), true, {"M\xFCller", "Anna", "1234", "Ulm"},
             {Name, Vorname, Plz, Ort}, "Anna M\xFCller, wohnt in 1234 Ulm", Gezeichnet},
        Fall{"AddressSuggestion", 3, Leer(), true, {Ok, Ok, Ok, Ok}, {Name, Vorname, Plz, Ort},
             "~[a-z]{3} [a-z]{3}, wohnt in [1-9]\\d{3} [a-z]{3}", Gezeichnet},
        Fall{"AddressCancelPostcode", 3, Leer(), true, {"a", "b", Ab}, {Name, Vorname, Plz}, ".",
             Gezeichnet},
        Fall{"AddressFourEmpty", 3, Leer(), true, {"", "", "", ""}, {Name, Vorname, Plz, Ort},
             " , wohnt in  ", Gezeichnet},
        Fall{"AddressFourEmptyTwice", 3, Adr("", "", "", ""), true, {"", "", "", ""},
             {Name, Vorname, Plz, Ort}, " , wohnt in  ", Vorhanden},
        Fall{"AddressOtherTown", 3, Adr("n", "v", "1", "Ulm"), true, {"n", "v", "1", "Bonn"},
             {Name, Vorname, Plz, Ort}, "v n, wohnt in 1 Ulm(., v n, wohnt in 1 Bonn)",
             Gezeichnet},
        Fall{"AddressDelete", 3, Adr("n", "v", "1", "o"), false, {"n", "v", "1", "o"},
             {NameL, VornameL, PlzL, OrtL}, ".", Gezeichnet},
        Fall{"AddressDeleteCancelTown", 3, Adr("n", "v", "1", "o"), false, {"n", "v", "1", Ab},
             {NameL, VornameL, PlzL, OrtL}, "v n, wohnt in 1 o", Gezeichnet}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

/// The pre-filled texts of the dialogs of one insert command, all confirmed unchanged.
std::vector<std::string> Vorschlaege(std::int32_t art)
{
    TSkriptDialoge dialoge({Ok, Ok, Ok, Ok});
    TAufzeichnung pb(10, 10);
    Baum baum;
    Einfuegebefehl(baum, art, pb);
    std::vector<std::string> texte;
    for (const std::string& zeile : dialoge.protokoll)
        texte.push_back(zeile.substr(zeile.rfind('#') + 1));
    return texte;
}

bool DreiKleinbuchstaben(const std::string& t)
{
    return t.size() == 3 &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool Dezimal(const std::string& t, std::size_t maxZiffern)
{
    return !t.empty() && t.size() <= maxZiffern &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           (t.size() == 1 || t[0] != '0');
}

TEST(VorschlagTest, StayInTheirRanges)
{
    RandSeed(2024);
    int minZahl = 1000, maxZahl = -1, minPlz = 10000, maxPlz = -1;
    std::string buchstaben;
    for (int i = 0; i < 2000; ++i) {
        const std::string text = Vorschlaege(ArtInteger).at(0);
        ASSERT_TRUE(Dezimal(text, 3)) << text;
        const int zahl = std::stoi(text);
        minZahl = std::min(minZahl, zahl);
        maxZahl = std::max(maxZahl, zahl);
        for (const std::string& k : Vorschlaege(ArtPunkt)) {
            ASSERT_TRUE(Dezimal(k, 2)) << k;
        }
        const auto adresse = Vorschlaege(ArtAdresse);
        ASSERT_EQ(adresse.size(), 4u);
        ASSERT_TRUE(Dezimal(adresse[2], 4)) << adresse[2];
        const int plz = std::stoi(adresse[2]);
        ASSERT_TRUE(plz >= 1000 && plz <= 9999) << plz;
        minPlz = std::min(minPlz, plz);
        maxPlz = std::max(maxPlz, plz);
        for (const std::string& t :
             {Vorschlaege(ArtString).at(0), adresse[0], adresse[1], adresse[3]}) {
            ASSERT_TRUE(DreiKleinbuchstaben(t)) << t;
            buchstaben += t;
        }
    }
    EXPECT_LT(minZahl, 10);
    EXPECT_GT(maxZahl, 989);
    EXPECT_LT(minPlz, 1100);
    EXPECT_GT(maxPlz, 9899);
    for (char c = 'a'; c <= 'z'; ++c)
        EXPECT_NE(buchstaben.find(c), std::string::npos) << c;
}

TEST(VorschlagTest, AllDrawnBeforeTheFirstDialogInOrder)
{
    // The same seed replayed by hand: surname, first name, postcode, town.
    RandSeed(99);
    const auto Drei = [] {
        std::string s;
        for (int i = 0; i < 3; ++i)
            s += static_cast<char>(97 + Random(26));
        return s;
    };
    const std::string name = Drei(), vorname = Drei();
    const std::string plz = std::to_string(1000 + Random(9000));
    const std::string ort = Drei();
    const std::int32_t danach = Random(1000);

    RandSeed(99);
    EXPECT_EQ(Vorschlaege(ArtAdresse), (std::vector<std::string>{name, vorname, plz, ort}));

    // Cancelling the first dialog still draws all four suggestions.
    RandSeed(99);
    TSkriptDialoge dialoge({Ab});
    TAufzeichnung pb(10, 10);
    Baum baum;
    Einfuegebefehl(baum, ArtAdresse, pb);
    EXPECT_EQ(Random(1000), danach);
}

TEST(BefehlTest, ErrorLeavesTheWholeTree)
{
    TSkriptDialoge dialoge({"abc", "abc"});
    TAufzeichnung pb(800, 600);
    Baum baum = Ints({50, 30, 70, 20, 40})();
    const TSuchBaum* wurzel = baum.get();
    EXPECT_THROW(Einfuegebefehl(baum, ArtInteger, pb), EConvertError);
    EXPECT_THROW(Loeschbefehl(baum, ArtInteger, pb), EConvertError);
    EXPECT_EQ(baum.get(), wurzel);
    EXPECT_EQ(BaumText(baum.get()), "50(30(20, 40), 70)");
    EXPECT_TRUE(pb.schritte.empty());
}

TEST(FehlerboxTest, FullStopRule)
{
    EXPECT_EQ(MitPunkt("abc"), "abc.");
    EXPECT_EQ(MitPunkt("abc."), "abc.");
    EXPECT_EQ(MitPunkt("abc!"), "abc!");  // '!' is below '.'
    EXPECT_EQ(MitPunkt("abc-"), "abc-");  // '-' is below '.'
    EXPECT_EQ(MitPunkt("abc/"), "abc/."); // '/' is above '.'
    EXPECT_EQ(MitPunkt("x\xE4"), "x\xE4.");
    EXPECT_EQ(MitPunkt(""), "");
}

TEST(FehlerboxTest, ShowsTheWholeMessageOfAnError)
{
    TSkriptDialoge dialoge;
    FuehreAus([] { StrToInt(std::string("a\0b", 3)); });
    FuehreAus([] { throw std::runtime_error("kaputt"); });
    EXPECT_EQ(dialoge.protokoll,
              (std::vector<std::string>{"Fehler 'a" + std::string(1, '\0') +
                                            "b' ist kein g\xFCltiger Integerwert.",
                                        "Fehler kaputt."}));
}

} // namespace
