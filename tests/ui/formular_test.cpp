// The window TF_Baum without any toolkit, through a test backend (support/testfenster.h): its
// layout, its menu table against the expected menu, and its handlers: new trees, redrawing,
// the placeholders, activation, closing, and errors. The backends' native windows are
// tested in tests/qt (and under Wine for Win32).

#include "support/baumtext.h"
#include "support/menueerwartung.h"
#include "support/skriptdialoge.h"
#include "support/testfenster.h"
#include "support/zaehlknoten.h"

#include "platform/win1252.h"
#include "ui/baumformular.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Runs the tree window against a recording test backend, so that commands, drawing steps, dialogs
// and node lifetimes can be compared as plain data. Tests choose menu items by name through the
// test window; the form's handlers then change its tree and kind and leave their traces in the
// paint box's steps and the dialogs' protocol. Both logs accumulate, so a test clears them before
// the command it wants to look at. Trees filled with counting nodes reveal leaks, because the
// count has to be zero once the window is gone.
class BaumformularTest : public testing::Test {
protected:
    // Members are initialised in the order of their declaration, so the form is built from bau
    // first, and only then is bau.letztes followed to the form's window.
    BaumformularTest()
        : besitz(std::make_unique<TF_Baum>(bau)), form(*besitz), fenster(*bau.letztes)
    {
        // Showing the window completes start-up, so each test begins with the integer kind, no
        // tree and nothing drawn.
        fenster.Zeige();
    }
    // Members are destroyed only after this body has run, so without the explicit release the
    // count would still include the nodes of a tree that a test left in place. After the reset,
    // form refers to a destroyed object and must not be used.
    ~BaumformularTest() override
    {
        besitz.reset(); // the window releases whatever tree it holds
        EXPECT_EQ(TZaehlknoten::Lebend(), 0);
    }

    /// The paint box was cleared and nothing drawn on it since the last look.
    bool NurGeleert()
    {
        // The whole log has to be one single "Refresh": an empty log, a second clearing or any
        // drawing step makes this false. The log is emptied either way, so asking twice without a
        // command in between gives false the second time.
        const bool geleert = fenster.pb.schritte == std::vector<std::string>{"Refresh"};
        fenster.pb.schritte.clear();
        return geleert;
    }

    // The dialogs and the builder are declared before the window so that they exist while it is
    // built; the two references come last because their initialisers read besitz and bau.
    TSkriptDialoge dialoge;
    TTestFensterbau bau;
    std::unique_ptr<TF_Baum> besitz;
    TF_Baum& form;
    TTestFenster& fenster;
};

TEST_F(BaumformularTest, Layout)
{
    EXPECT_EQ(form.Caption, "Suchbaum-Demonstration");
    EXPECT_EQ(form.WindowState, TWindowState::wsMaximized);
    EXPECT_EQ(form.Bounds.Left, 174);
    EXPECT_EQ(form.Bounds.Top, 148);
    EXPECT_EQ(form.Bounds.Width, 745);
    EXPECT_EQ(form.Bounds.Height, 489);
    EXPECT_EQ(form.ClientWidth, 737);
    EXPECT_EQ(form.ClientHeight, 435);
    EXPECT_EQ(form.Font.Name, "Arial");
    EXPECT_EQ(form.Font.Height, 13);
    EXPECT_EQ(form.Menu, &form.mm_quorbel);
    // The form has to draw on the very paint box whose steps the tests read, so the address is
    // compared.
    EXPECT_EQ(form.pb_baum, &fenster.pb);
    EXPECT_EQ(form.suchbaum, nullptr);
    EXPECT_EQ(form.baumart, TBaumart::Integer);
    EXPECT_EQ(fenster.pb.AccessibleName(), "Baumdiagramm");
    EXPECT_EQ(fenster.pb.AccessibleDescription(), "Integer-Baum: leer");
    EXPECT_TRUE(fenster.pb.schritte.empty()); // nothing drawn before the first command
}

/// Every item of the menu with the shown captions of the menus above it, in menu order.
void Sammle(const std::vector<TMenuItem*>& items, std::vector<std::string> pfad,
            std::vector<std::pair<std::vector<std::string>, const TMenuItem*>>& alle)
{
    // An item is added before its own children, and the path is extended in a fresh copy, so
    // siblings don't see each other's captions. For an item A with a child B the list gets ([], A)
    // and then ([A], B). An item without children ends the recursion, as its loop has nothing to
    // run over.
    for (const TMenuItem* item : items) {
        alle.emplace_back(pfad, item);
        std::vector<std::string> tiefer = pfad;
        tiefer.push_back(Win1252ZuUtf8(item->Caption));
        Sammle(item->Items, tiefer, alle);
    }
}

TEST_F(BaumformularTest, MenuTableAsExpected)
{
    std::vector<std::pair<std::vector<std::string>, const TMenuItem*>> alle;
    Sammle(form.mm_quorbel.Items, {}, alle);
    // This has to stop the test on a mismatch: the loop indexes the expected table with positions
    // from the real menu and would read past its end if the menu were longer.
    ASSERT_EQ(alle.size(), Menueerwartung().size());
    for (std::size_t i = 0; i < alle.size(); ++i) {
        const auto& [pfad, item] = alle[i];
        const TMenuErwartung& zeile = Menueerwartung()[i];
        SCOPED_TRACE(zeile.name);
        EXPECT_EQ(item->Name, zeile.name);
        EXPECT_EQ(pfad, zeile.pfad);
        EXPECT_EQ(Win1252ZuUtf8(item->Caption), zeile.caption);
        EXPECT_EQ(ShortCutToText(item->ShortCut), zeile.taste);
        EXPECT_EQ(static_cast<bool>(item->OnClick), zeile.wirkung.Waehlbar());
        EXPECT_EQ(!item->Items.empty(), zeile.wirkung.art == TWirkung::Menue);
    }
}

TEST_F(BaumformularTest, EveryItemRunsItsHandler)
{
    // Closing comes last: a closed window runs no command.
    std::vector<TMenuErwartung> zeilen = Menueerwartung();
    // The rows are copied so that they can be reordered. Those that don't close the window move to
    // the front, and both groups keep their menu order.
    std::stable_partition(zeilen.begin(), zeilen.end(), [](const TMenuErwartung& z) {
        return z.wirkung.art != TWirkung::Geschlossen;
    });
    for (const TMenuErwartung& zeile : zeilen) {
        if (!zeile.wirkung.Waehlbar())
            continue;
        SCOPED_TRACE(zeile.name);
        const TWirkung& wirkung = zeile.wirkung;
        dialoge.protokoll.clear();
        fenster.pb.schritte.clear();
        // Every row starts afresh with one counted node. Input rows begin with the integer kind,
        // the others with points, so the command that chooses integers has to change the kind to
        // pass.
        form.suchbaum.reset();
        form.baumart = wirkung.art == TWirkung::Eingabe ? TBaumart::Integer : TBaumart::Punkt;
        FuelleMitZaehlknoten(form.suchbaum, {5});

        ASSERT_TRUE(fenster.Waehle(zeile.name));
        switch (wirkung.art) {
        case TWirkung::Geschlossen:
            EXPECT_EQ(fenster.geschlossen, 1);
            EXPECT_EQ(form.suchbaum, nullptr);
            break;
        case TWirkung::Baumart:
            EXPECT_EQ(form.baumart, wirkung.baumart);
            EXPECT_EQ(form.suchbaum, nullptr);
            EXPECT_TRUE(NurGeleert());
            break;
        case TWirkung::Gezeichnet:
            EXPECT_TRUE(dialoge.protokoll.empty());
            EXPECT_EQ(fenster.pb.schritte.front(), "Refresh");
            EXPECT_EQ(fenster.pb.schritte.size(), 4u); // the text of the one node, the pen twice
            break;
        case TWirkung::Nachricht:
            ASSERT_FALSE(dialoge.protokoll.empty());
            EXPECT_EQ(Win1252ZuUtf8(dialoge.protokoll.front()), "Nachricht " + wirkung.text);
            break;
        case TWirkung::Eingabe:
            ASSERT_FALSE(dialoge.protokoll.empty());
            // The closing "#" makes the prompt match in full and not just as a beginning; whatever
            // follows it in the entry is left unchecked.
            EXPECT_TRUE(Win1252ZuUtf8(dialoge.protokoll.front())
                            .starts_with("Eingabe " + wirkung.caption + "#" + wirkung.prompt + "#"))
                << dialoge.protokoll.front();
            break;
        case TWirkung::Menue:
        case TWirkung::Trenner:
            break;
        }
        // One counted node may live if the form still has a tree, and none otherwise. This catches
        // a command that drops the tree without freeing its node.
        EXPECT_EQ(TZaehlknoten::Lebend(), form.suchbaum ? 1 : 0);
    }
}

TEST_F(BaumformularTest, PlaceholdersChangeNothing)
{
    form.NeuerBaum(TBaumart::String);
    FuelleMitZaehlknoten(form.suchbaum, {2, 1, 3});
    // The steps are cleared once, before the loop, so the check at the end catches a drawing by
    // any of the commands.
    fenster.pb.schritte.clear();
    for (const char* name :
         {"mi_preorder", "mi_inorder", "mi_postorder", "mi_levelorder", "mi_import", "mi_ausgleich",
          "mi_balH", "mi_balG", "mi_anzknoten", "mi_weg"}) {
        dialoge.protokoll.clear();
        ASSERT_TRUE(fenster.Waehle(name));
        // The protocol must equal a list of one entry, so a second message would fail too. It
        // holds Windows-1252, hence the conversion of the expected text.
        EXPECT_EQ(dialoge.protokoll, std::vector<std::string>{Utf8ZuWin1252(
                                         "Nachricht " + Menueerwartung(name).wirkung.text)});
    }
    EXPECT_EQ(form.baumart, TBaumart::String);
    EXPECT_EQ(TZaehlknoten::Lebend(), 3);
    EXPECT_TRUE(fenster.pb.schritte.empty());
}

TEST_F(BaumformularTest, NewTreeOfEveryKindReleasesTheOldOne)
{
    // The description names the new tree's kind, so that a screen reader tells it.
    const std::map<TBaumart, std::string> leer = {{TBaumart::Integer, "Integer-Baum: leer"},
                                                  {TBaumart::String, "String-Baum: leer"},
                                                  {TBaumart::Punkt, "Punkt-Baum: leer"},
                                                  {TBaumart::Adresse, "Adress-Baum: leer"}};
    for (const auto& [name, art] : NeueBaeume()) {
        // The tree is null at the start of each round, because the previous command released it,
        // so the three nodes counted are this round's own.
        FuelleMitZaehlknoten(form.suchbaum, {5, 3, 8});
        fenster.pb.schritte.clear();
        ASSERT_TRUE(fenster.Waehle(name));
        EXPECT_EQ(TZaehlknoten::Lebend(), 0);
        EXPECT_EQ(form.suchbaum, nullptr);
        EXPECT_EQ(form.baumart, art);
        EXPECT_TRUE(NurGeleert());
        EXPECT_EQ(fenster.pb.AccessibleDescription(), leer.at(art));
    }
    EXPECT_TRUE(dialoge.protokoll.empty());
}

TEST_F(BaumformularTest, RedrawClearsForTheEmptyTreeAndDrawsTheSameTwice)
{
    ASSERT_TRUE(fenster.Waehle("mi_aktual"));
    EXPECT_TRUE(NurGeleert());
    form.suchbaum = IntBaum({50, 30, 70});
    ASSERT_TRUE(fenster.Waehle("mi_aktual"));
    // NurGeleert emptied the log, so this copy holds one drawing alone. An equal second log shows
    // that no state left by the first drawing alters the next.
    const std::vector<std::string> erstes = fenster.pb.schritte;
    fenster.pb.schritte.clear();
    ASSERT_TRUE(fenster.Waehle("mi_aktual"));
    EXPECT_EQ(fenster.pb.schritte, erstes);
    EXPECT_EQ(fenster.pb.AccessibleDescription(), "Integer-Baum: 50 (links 30, rechts 70)");
}

TEST_F(BaumformularTest, ActivationRunsOnceAtStartUp)
{
    // Start-up seeded the generator and chose integers; showing the window again, as after a
    // dialog or a return from another program, keeps the kind chosen since.
    form.NeuerBaum(TBaumart::Punkt);
    fenster.Zeige();
    EXPECT_EQ(form.baumart, TBaumart::Punkt);
    // The two answers serve the two fields of one point. An integer insertion would take only "1",
    // so the result "(1|2)" confirms that the kind was kept.
    dialoge.antworten = {"1", "2"};
    ASSERT_TRUE(fenster.Waehle("mi_Einf"));
    EXPECT_EQ(BaumText(form.suchbaum.get()), "(1|2)");
}

TEST_F(BaumformularTest, ClosingReleasesTheTreeWithoutAQuestion)
{
    // The tree is filled so that closing has something to release; an empty protocol then shows
    // that no dialog asked about it.
    FuelleMitZaehlknoten(form.suchbaum, {5, 3, 8, 1});
    form.Close();
    EXPECT_EQ(fenster.geschlossen, 1);
    EXPECT_EQ(TZaehlknoten::Lebend(), 0);
    EXPECT_EQ(form.suchbaum, nullptr);
    EXPECT_TRUE(dialoge.protokoll.empty());
}

TEST_F(BaumformularTest, AnErrorShowsTheErrorBoxAndChangesNothing)
{
    form.NeuerBaum(TBaumart::Punkt);
    dialoge.antworten = {"1", "2"};
    ASSERT_TRUE(fenster.Waehle("mi_Einf"));
    fenster.pb.schritte.clear();
    // Neither answer is an integer, yet the error names "xyz", so the test fixes that the second
    // field is the one reported.
    dialoge.antworten = {"abc", "xyz"};
    ASSERT_TRUE(fenster.Waehle("mi_Einf"));
    EXPECT_EQ(dialoge.protokoll.back(), "Fehler 'xyz' ist kein gültiger Integerwert."_w1252);
    EXPECT_EQ(form.baumart, TBaumart::Punkt);
    EXPECT_EQ(BaumText(form.suchbaum.get()), "(1|2)");
    EXPECT_TRUE(fenster.pb.schritte.empty()); // nothing drawn
    EXPECT_EQ(fenster.pb.AccessibleDescription(), "Punkt-Baum: (1|2)");
}

TEST_F(BaumformularTest, DescriptionFollowsEveryCommand)
{
    // The fifth command is cancelled and must leave the description alone. 40 is less than 50 and
    // greater than 30, so it becomes the right child of 30.
    dialoge.antworten = {"50", "30", "70", "40", TSkriptDialoge::Abbrechen};
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(fenster.Waehle("mi_Einf"));
    EXPECT_EQ(fenster.pb.AccessibleDescription(),
              "Integer-Baum: 50 (links 30 (rechts 40), rechts 70)");
    // 30 has only the child 40, which moves up into its place to the left of 50.
    dialoge.antworten = {"30"};
    ASSERT_TRUE(fenster.Waehle("mi_entf"));
    EXPECT_EQ(fenster.pb.AccessibleDescription(), "Integer-Baum: 50 (links 40, rechts 70)");
}

// The window holds something to lose exactly while its tree is not empty: not at start-up, not
// after a cancelled insertion, a new tree or the last node deleted, nor once closed.
TEST_F(BaumformularTest, HoldsSomethingToLoseWhileTheTreeIsNotEmpty)
{
    // A null antwort marks a command that needs no answer; inhalt is what HatInhalt must return
    // after the step.
    struct TSchritt {
        const char* item;
        const char* antwort;
        bool inhalt;
    };
    // The steps build on each other. After 50 and 30 the tree has two nodes, which mi_string
    // discards at once; "abc" is then inserted and deleted, and "xyz" stays in place for the
    // closing below.
    const TSchritt schritte[] = {
        {"mi_Einf", TSkriptDialoge::Abbrechen, false},
        {"mi_Einf", "50", true},
        {"mi_Einf", "30", true},
        {"mi_string", nullptr, false},
        {"mi_Einf", "abc", true},
        {"mi_entf", "abc", false},
        {"mi_Einf", "xyz", true},
        {"mi_balH", nullptr, true},
    };
    // HatInhalt is a callable that could be unset, so this is checked before the first call.
    ASSERT_TRUE(form.HatInhalt);
    EXPECT_FALSE(form.HatInhalt());
    for (const TSchritt& schritt : schritte) {
        if (schritt.antwort != nullptr)
            dialoge.antworten = {schritt.antwort};
        ASSERT_TRUE(fenster.Waehle(schritt.item)) << schritt.item;
        EXPECT_EQ(form.HatInhalt(), schritt.inhalt)
            << schritt.item << " " << (schritt.antwort != nullptr ? schritt.antwort : "");
    }
    form.Close();
    EXPECT_FALSE(form.HatInhalt());
}

} // namespace

