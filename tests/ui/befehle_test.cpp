// The insert and delete commands through scripted dialogs, without a window: the table of
// cases that the real dialogs also run (support/befehlsfaelle.h), the suggestions, and errors.

#include "support/aufzeichnung.h"
#include "support/baumtext.h"
#include "support/befehlsfaelle.h"
#include "support/skriptdialoge.h"
#include "support/sofort.h"

#include "gui/dialoge.h"
#include "gui/fehler.h"
#include "platform/sysutils.h"
#include "platform/win1252.h"
#include "platform/zufall.h"
#include "ui/baumbefehle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <regex>

namespace {

using Baum = std::unique_ptr<TSuchBaum>;

/// The dialogs of one row: each input dialog answered as a field that keeps the rules of
/// gui/eingabe.h hands the row's answer over, typed or pasted over the text the dialog was
/// opened with; what opened and every box noted, in UTF-8.
class TZeilenDialoge : public TModaleDialoge {
public:
    // Keeps a reference to the row, not a copy, so the row must outlive this object.
    explicit TZeilenDialoge(const TBefehlsfall& fall) : fall(fall) {}

    // One input dialog as it opened: its title, its question and the text already in the field,
    // before the row's answer changes it.
    struct TGeoeffnet {
        std::string caption, prompt, vorbelegt;
    };
    // In the order of opening; its size also tells InputQuery which answer of the row comes next.
    std::vector<TGeoeffnet> geoeffnet;
    std::vector<TAusgang> boxen;
    /// A plain message box, which no command of the table may show.
    std::vector<std::string> nachrichten;
    /// Where a field did not show what its row says (FeldAbweichung).
    std::string feld;

    // Plays the next answer of the row. The dialog is noted before anything is decided, so a
    // cancelled or surplus one still counts in the comparison of opened dialogs.
    bool InputQuery(std::string_view caption, std::string_view prompt, std::string& text) override
    {
        // Taken before the push, so the first dialog gets answer 0. A dialog beyond the row's
        // answers is cancelled rather than read past the end.
        const std::size_t frage = geoeffnet.size();
        geoeffnet.push_back({Win1252ZuUtf8(caption), Win1252ZuUtf8(prompt), Win1252ZuUtf8(text)});
        if (frage >= fall.antworten.size())
            return false;
        const TAntwort& a = fall.antworten[frage];
        if (a.wie == TAntwort::Abbrechen)
            return false;
        // Compared before `text` is overwritten, because the field's content depends on the text
        // the dialog was opened with. Deviations of several dialogs add up here, and an empty
        // `feld` means there were none.
        feld += FeldAbweichung(a, Utf8(FeldText(a, text)));
        // A plain confirmation leaves `text` as it came in, so the command gets its own suggestion
        // back.
        if (a.wie != TAntwort::Bestaetigen)
            text = FeldAntwort(a, text);
        return true;
    }
    // Sorts boxes by kind: plain messages go aside, Information keeps its kind, and whatever else
    // comes is noted as Fehler.
    void ShowBox(const TMeldung& meldung) override
    {
        const std::string text = Win1252ZuUtf8(meldung.text);
        if (meldung.art == TMeldung::Nachricht)
            nachrichten.push_back(text);
        else
            boxen.push_back(
                {meldung.art == TMeldung::Information ? TAusgang::Information : TAusgang::Fehler,
                 text});
    }

private:
    const TBefehlsfall& fall;
    // Declared last so that it is constructed after the lists and destroyed before them: while it
    // lives, the members the dialogs write to exist.
    TDialogeEingesetzt eingesetzt{*this};
};

class CommandTest : public testing::TestWithParam<TBefehlsfall> {};

// Runs one row's command on a fresh tree, then compares three things: the dialogs that opened, the
// single way the command ended, and the tree left behind.
TEST_P(CommandTest, DialogsTreeAndOutcome)
{
    const TBefehlsfall& fall = GetParam();
    TZeilenDialoge dialoge(fall);
    TAufzeichnung pb(800, 600);
    Baum suchbaum = fall.vorher();

    // An error thrown by the command becomes a box here, which the scripted dialogs record, so
    // rows that expect an error are checked like the others.
    FuehreAus([&] {
        if (fall.einfuegen)
            Sofort(Einfuegebefehl(suchbaum, fall.art, pb));
        else
            Sofort(Loeschbefehl(suchbaum, fall.art, pb));
    });

    // Must stop the test on a mismatch, since the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(dialoge.geoeffnet.size(), fall.dialoge.size()) << "dialogs opened";
    for (std::size_t d = 0; d < fall.dialoge.size(); ++d) {
        const TZeilenDialoge::TGeoeffnet& g = dialoge.geoeffnet[d];
        EXPECT_EQ(DialogAbweichung(fall.dialoge[d], g.caption, g.prompt, g.vorbelegt), "")
            << "dialog " << d + 1;
    }
    EXPECT_EQ(dialoge.nachrichten, std::vector<std::string>{});
    EXPECT_EQ(dialoge.feld, "");
    // At most one of the two ends may come: a box, or the drawing, which starts with Refresh.
    std::vector<TAusgang> enden = dialoge.boxen;
    if (!pb.schritte.empty()) {
        EXPECT_EQ(pb.schritte.front(), "Refresh");
        enden.push_back(Gezeichnet);
    }
    // Zero ends would leave `front()` without an element, and two would hide one of them, so the
    // test stops here in both cases.
    ASSERT_EQ(enden.size(), 1u) << "a box and a drawing, or neither";
    EXPECT_EQ(AusgangAbweichung(fall, enden.front(), Win1252ZuUtf8(BaumText(suchbaum.get()))), "");
}

INSTANTIATE_TEST_SUITE_P(Table, CommandTest, testing::ValuesIn(Befehlsfaelle()), Zeilenname);

// Finds a row of the table by name. An unknown name throws, so a renamed row fails the test
// instead of dereferencing the end iterator.
const TBefehlsfall& Zeile(std::string_view name)
{
    const auto& faelle = Befehlsfaelle();
    const auto zeile = std::find_if(faelle.begin(), faelle.end(),
                                    [&](const TBefehlsfall& f) { return f.name == name; });
    if (zeile == faelle.end())
        throw std::out_of_range(std::string(name));
    return *zeile;
}

// The one check that every backend's driver leaves its verdict to: if it let a wrong end pass,
// every backend would pass with it.
TEST(OutcomeCheckTest, TellsEveryDifference)
{
    struct TFall {
        const char* zeile;
        TAusgang gesehen;
        const char* baum;
        bool passt;
    };
    const TAusgang vorhanden{TAusgang::Information, "Element bereits vorhanden."};
    // Each rejected row departs from a matching end in the kind of end, the message or the tree.
    // For IntDuplicate even a blank after the tree text counts; for IntTrailingBlank the message
    // must quote '12 ' with its blank.
    const TFall faelle[] = {
        {"IntDuplicate", vorhanden, "50(30, .)", true},
        {"IntDuplicate", Gezeichnet, "50(30, .)", false},
        {"IntDuplicate", {TAusgang::Fehler, "Element bereits vorhanden."}, "50(30, .)", false},
        {"IntDuplicate",
         {TAusgang::Information, "Element ist nicht vorhanden."},
         "50(30, .)",
         false},
        {"IntDuplicate", vorhanden, "50(30, 30)", false},
        {"IntDuplicate", vorhanden, "50(30, .) ", false},
        {"IntSuggestion", Gezeichnet, "123", true},
        {"IntSuggestion", Gezeichnet, "1234", false}, // the whole tree matches, not a part
        {"IntSuggestion", Gezeichnet, "x12", false},
        {"IntSuggestion", vorhanden, "12", false},
        {"IntTrailingBlank", {TAusgang::Fehler, "'12 ' ist kein gültiger Integerwert."}, "5", true},
        {"IntTrailingBlank", {TAusgang::Fehler, "'12' ist kein gültiger Integerwert."}, "5", false},
    };
    // An empty deviation means a match. Comparing it with `passt` catches a check that is too
    // strict as well as one that is too lax.
    for (const TFall& f : faelle)
        EXPECT_EQ(AusgangAbweichung(Zeile(f.zeile), f.gesehen, f.baum).empty(), f.passt)
            << f.zeile << " " << Wertname(f.gesehen.art) << " " << f.gesehen.meldung << " "
            << f.baum;
}

// A suggested number may vary but must look like one: "7" passes, "1000" and an empty field do
// not. The delete dialog must open empty.
TEST(OutcomeCheckTest, TellsEveryDifferenceOfADialog)
{
    const TDialogErwartung& zahl = Zeile("IntIntoEmpty").dialoge.at(0);
    const TDialogErwartung& wurzel = Zeile("IntDelete").dialoge.at(0);
    EXPECT_EQ(DialogAbweichung(zahl, "Einfügen", "Geben Sie die Zahl an:", "7"), "");
    EXPECT_EQ(DialogAbweichung(wurzel, "Löschen", "Geben Sie die Wurzel an:", ""), "");
    EXPECT_NE(DialogAbweichung(zahl, "Löschen", "Geben Sie die Zahl an:", "7"), "");
    EXPECT_NE(DialogAbweichung(zahl, "Einfügen", "Geben Sie die Wurzel an:", "7"), "");
    EXPECT_NE(DialogAbweichung(zahl, "Einfügen", "Geben Sie die Zahl an:", "1000"), "");
    EXPECT_NE(DialogAbweichung(zahl, "Einfügen", "Geben Sie die Zahl an:", ""), "");
    EXPECT_NE(DialogAbweichung(wurzel, "Löschen", "Geben Sie die Wurzel an:", "7"), "");
}

/// The pre-filled texts of the dialogs of one insert command, all confirmed unchanged.
std::vector<std::string> Vorschlaege(TBaumart art)
{
    // Four answers cover the address, which asks the most; kinds with fewer dialogs leave the rest
    // unused.
    TSkriptDialoge dialoge({TSkriptDialoge::Unveraendert, TSkriptDialoge::Unveraendert,
                            TSkriptDialoge::Unveraendert, TSkriptDialoge::Unveraendert});
    TAufzeichnung pb(10, 10);
    Baum baum;
    Sofort(Einfuegebefehl(baum, art, pb));
    std::vector<std::string> texte;
    // The pre-filled text follows the last '#' of a log line. This works because suggestions are
    // made of letters and digits and contain no '#' themselves.
    for (const std::string& zeile : dialoge.protokoll)
        texte.push_back(zeile.substr(zeile.rfind('#') + 1));
    return texte;
}

bool DreiKleinbuchstaben(const std::string& t)
{
    return t.size() == 3 &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Accepts "0" and "10" but not "07" or "". The emptiness test comes first and guards `t[0]`; the
// digit limit keeps the later `std::stoi` within range.
bool Dezimal(const std::string& t, std::size_t maxZiffern)
{
    return !t.empty() && t.size() <= maxZiffern &&
           std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           (t.size() == 1 || t[0] != '0');
}

TEST(SuggestionTest, StayInTheirRanges)
{
    RandSeed(2024);
    // Start values lie outside the possible ranges, so the first suggestion replaces them.
    int minZahl = 1000, maxZahl = -1, minPlz = 10000, maxPlz = -1;
    std::string buchstaben;
    for (int i = 0; i < 2000; ++i) {
        const std::string text = Vorschlaege(TBaumart::Integer).at(0);
        ASSERT_TRUE(Dezimal(text, 3)) << text;
        const int zahl = std::stoi(text);
        minZahl = std::min(minZahl, zahl);
        maxZahl = std::max(maxZahl, zahl);
        for (const std::string& k : Vorschlaege(TBaumart::Punkt)) {
            ASSERT_TRUE(Dezimal(k, 2)) << k;
        }
        const auto adresse = Vorschlaege(TBaumart::Adresse);
        ASSERT_EQ(adresse.size(), 4u);
        ASSERT_TRUE(Dezimal(adresse[2], 4)) << adresse[2];
        const int plz = std::stoi(adresse[2]);
        // Needed besides the digit check, which would also let "7" or "999" through.
        ASSERT_TRUE(plz >= 1000 && plz <= 9999) << plz;
        minPlz = std::min(minPlz, plz);
        maxPlz = std::max(maxPlz, plz);
        for (const std::string& t :
             {Vorschlaege(TBaumart::String).at(0), adresse[0], adresse[1], adresse[3]}) {
            ASSERT_TRUE(DreiKleinbuchstaben(t)) << t;
            buchstaben += t;
        }
    }
    // The limits above show only that nothing leaves the range; these show that both ends are
    // reached. With even draws, 2000 numbers all missing the lowest ten of 1000 has a chance of
    // about 0.99^2000, roughly two in a billion, and the fixed seed makes the result repeatable.
    EXPECT_LT(minZahl, 10);
    EXPECT_GT(maxZahl, 989);
    EXPECT_LT(minPlz, 1100);
    EXPECT_GT(maxPlz, 9899);
    for (char c = 'a'; c <= 'z'; ++c)
        EXPECT_NE(buchstaben.find(c), std::string::npos) << c;
}

TEST(SuggestionTest, AllDrawnBeforeTheFirstDialogInOrder)
{
    // The same seed replayed by hand: surname, first name, postcode, town.
    RandSeed(99);
    // 97 is 'a', so a draw of 0 gives 'a' and 25 gives 'z'.
    const auto Drei = [] {
        std::string s;
        for (int i = 0; i < 3; ++i)
            s += static_cast<char>(97 + Random(26));
        return s;
    };
    // Declarators in one declaration are evaluated from left to right, so the surname takes the
    // first three draws. The order of these lines is the order being tested.
    const std::string name = Drei(), vorname = Drei();
    const std::string plz = std::to_string(1000 + Random(9000));
    const std::string ort = Drei();
    // The draw after the ten used above (3 + 3 + 1 + 3) marks where the generator must stand once
    // a command has made its suggestions.
    const std::int32_t danach = Random(1000);

    RandSeed(99);
    EXPECT_EQ(Vorschlaege(TBaumart::Adresse), (std::vector<std::string>{name, vorname, plz, ort}));

    // Cancelling the first dialog still draws all four suggestions.
    RandSeed(99);
    TSkriptDialoge dialoge({TSkriptDialoge::Abbrechen});
    TAufzeichnung pb(10, 10);
    Baum baum;
    Sofort(Einfuegebefehl(baum, TBaumart::Adresse, pb));
    // Had the command drawn each suggestion only when its dialog opened, the generator would stand
    // after three draws here, not ten.
    EXPECT_EQ(Random(1000), danach);
}

// Called without FuehreAus, so the exception itself arrives. One "abc" serves each command; the
// same root pointer, the same shape and an empty recording show that nothing was changed or drawn.
TEST(CommandTest, ErrorLeavesTheWholeTree)
{
    TSkriptDialoge dialoge({"abc", "abc"});
    TAufzeichnung pb(800, 600);
    Baum baum = IntBaum({50, 30, 70, 20, 40});
    const TSuchBaum* wurzel = baum.get();
    EXPECT_THROW(Sofort(Einfuegebefehl(baum, TBaumart::Integer, pb)), EConvertError);
    EXPECT_THROW(Sofort(Loeschbefehl(baum, TBaumart::Integer, pb)), EConvertError);
    EXPECT_EQ(baum.get(), wurzel);
    EXPECT_EQ(BaumText(baum.get()), "50(30(20, 40), 70)");
    EXPECT_TRUE(pb.schritte.empty());
}

TEST(ErrorBoxTest, FullStopRule)
{
    EXPECT_EQ(MitPunkt("abc"), "abc.");
    EXPECT_EQ(MitPunkt("abc."), "abc.");
    EXPECT_EQ(MitPunkt("abc!"), "abc!");  // '!' is below '.'
    EXPECT_EQ(MitPunkt("abc-"), "abc-");  // '-' is below '.'
    EXPECT_EQ(MitPunkt("abc/"), "abc/."); // '/' is above '.'
    // In Windows-1252 'ä' is byte 228, above '.', and so gets a full stop. Compared as a signed
    // char it would be -28, below '.', and would get none.
    EXPECT_EQ(MitPunkt("xä"_w1252), "xä."_w1252);
    EXPECT_EQ(MitPunkt(""), "");
}

TEST(ErrorBoxTest, ShowsTheWholeMessageOfAnError)
{
    TSkriptDialoge dialoge;
    // The length 3 is given explicitly, since a string built from the literal alone would end at
    // the null character. The box must show what follows it too.
    FuehreAus([] { StrToInt(std::string("a\0b", 3)); });
    FuehreAus([] { throw std::runtime_error("kaputt"); });
    EXPECT_EQ(dialoge.protokoll,
              (std::vector<std::string>{"Fehler 'a" + std::string(1, '\0') +
                                            "b' ist kein gültiger Integerwert."_w1252,
                                        "Fehler kaputt."}));
}

} // namespace
