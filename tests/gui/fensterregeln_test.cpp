// The rules every native window follows: which of its events run which handler of the form.

#include "support/skriptdialoge.h"
#include "support/testfenster.h"

#include "gui/fensterregeln.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// A form with a menu of two levels, separators and a command in the menu bar itself:
///   Datei: Neu, -, Export (Text, Bild), Beenden
///   Hilfe (a command)
/// Every handler writes its name down. The form builds no window: the rules need none.
class TProbeForm : public TForm {
public:
    explicit TProbeForm(TFensterbau& bau) : TForm(bau)
    {
        Menu = &menue;
        menue.Items = {&datei, &hilfe};
        datei.Items = {&neu, &trenner, &exportieren, &beenden};
        exportieren.Items = {&text, &bild};
        trenner.Caption = "-";
        neu.Name = "neu";
        text.Name = "text";
        bild.Name = "bild";
        beenden.Name = "beenden";
        hilfe.Name = "hilfe";
        for (TMenuItem* item : {&neu, &text, &bild, &beenden, &hilfe})
            item->OnClick = [this, item] { protokoll.push_back(item->Name); };
        OnActivate = [this] { protokoll.push_back("OnActivate"); };
        OnClose = [this] { protokoll.push_back("OnClose"); };
    }

    TMainMenu menue;
    TMenuItem datei, neu, trenner, exportieren, text, bild, beenden, hilfe;
    std::vector<std::string> protokoll;
};

class FensterregelnTest : public testing::Test {
protected:
    TSkriptDialoge dialoge;
    TDialogeEingesetzt eingesetzt{dialoge};
    TTestFensterbau bau;
    TProbeForm form{bau};
    TFensterregeln regeln{form};
};

using Namen = std::vector<std::string>;

TEST_F(FensterregelnTest, TheCommandsAreTheItemsWithAHandlerInMenuOrder)
{
    Namen befehle;
    for (std::size_t i = 0; i < regeln.Befehle().size(); ++i) {
        befehle.push_back(regeln.Befehle()[i]->Name);
        EXPECT_EQ(regeln.Nummer(*regeln.Befehle()[i]), i);
    }
    EXPECT_EQ(befehle, (Namen{"neu", "text", "bild", "beenden", "hilfe"}));
    // A menu and a separator are no command.
    for (const TMenuItem* keiner : {&form.datei, &form.exportieren, &form.trenner})
        EXPECT_EQ(regeln.Nummer(*keiner), regeln.Befehle().size());
}

TEST_F(FensterregelnTest, ChoosingANumberRunsThatCommandAlone)
{
    const Namen befehle{"neu", "text", "bild", "beenden", "hilfe"};
    for (std::size_t nummer = 0; nummer < befehle.size(); ++nummer) {
        form.protokoll.clear();
        EXPECT_TRUE(regeln.Waehle(nummer));
        EXPECT_EQ(form.protokoll, Namen{befehle[nummer]}) << nummer;
    }
    form.protokoll.clear();
    for (const std::size_t keine :
         {befehle.size(), std::size_t{1000}, static_cast<std::size_t>(-1)})
        EXPECT_FALSE(regeln.Waehle(keine)) << keine;
    EXPECT_TRUE(form.protokoll.empty());
}

TEST_F(FensterregelnTest, OnlyTheFirstActivationIsTheStartUp)
{
    regeln.Aktiviert();
    regeln.Aktiviert(); // a dialog closed, or the user came back
    regeln.Aktiviert();
    EXPECT_EQ(form.protokoll, Namen{"OnActivate"});
}

TEST_F(FensterregelnTest, AClosedWindowRunsNoMoreHandlers)
{
    form.HatInhalt = [] { return true; };
    regeln.Aktiviert();
    EXPECT_TRUE(regeln.HatInhalt());
    EXPECT_TRUE(regeln.Schliesst());
    EXPECT_FALSE(regeln.HatInhalt());
    EXPECT_FALSE(regeln.Schliesst());
    EXPECT_TRUE(regeln.Waehle(0)); // a command still, but it no longer runs
    EXPECT_EQ(form.protokoll, (Namen{"OnActivate", "OnClose"}));
}

TEST_F(FensterregelnTest, AWindowClosedBeforeItsShowingNeverStarts)
{
    regeln.Schliesst();
    regeln.Aktiviert();
    EXPECT_EQ(form.protokoll, Namen{"OnClose"});
}

TEST_F(FensterregelnTest, WithoutHandlersNothingRuns)
{
    TProbeForm leer(bau);
    leer.OnActivate = nullptr;
    leer.OnClose = nullptr;
    leer.neu.OnClick = nullptr;
    TFensterregeln ohne(leer);
    ohne.Aktiviert();
    EXPECT_TRUE(ohne.Waehle(0));
    EXPECT_FALSE(ohne.HatInhalt());
    EXPECT_TRUE(ohne.Schliesst());
    EXPECT_TRUE(leer.protokoll.empty());
}

TEST_F(FensterregelnTest, TheMenuShowsEachItemAsTheKindItIs)
{
    EXPECT_EQ(regeln.Eintrag(form.datei).art, TMenueEintrag::Untermenue);
    EXPECT_EQ(regeln.Eintrag(form.exportieren).art, TMenueEintrag::Untermenue);
    EXPECT_EQ(regeln.Eintrag(form.trenner).art, TMenueEintrag::Trenner);
    EXPECT_EQ(regeln.Eintrag(form.hilfe).art, TMenueEintrag::Befehl);
    const TMenueEintrag bild = regeln.Eintrag(form.bild);
    EXPECT_EQ(bild.art, TMenueEintrag::Befehl);
    EXPECT_EQ(bild.nummer, regeln.Nummer(form.bild));
}

// A "-" is a separator line even where it holds items: the menu shows a line, and what it
// holds is no command, so the commands and their numbers are as without it.
TEST_F(FensterregelnTest, ASeparatorHoldingItemsIsASeparatorAndNoCommand)
{
    TMenuItem darunter;
    darunter.Name = "darunter";
    darunter.OnClick = [this] { form.protokoll.push_back("darunter"); };
    form.trenner.Items = {&darunter};
    TFensterregeln mit(form);

    EXPECT_EQ(mit.Eintrag(form.trenner).art, TMenueEintrag::Trenner);
    EXPECT_EQ(mit.Eintrag(form.trenner).caption, "");
    Namen befehle;
    for (const TMenuItem* item : mit.Befehle())
        befehle.push_back(item->Name);
    EXPECT_EQ(befehle, (Namen{"neu", "text", "bild", "beenden", "hilfe"}));
    EXPECT_EQ(mit.Nummer(darunter), mit.Befehle().size());
    for (std::size_t nummer = 0; nummer < mit.Befehle().size(); ++nummer)
        mit.Waehle(nummer);
    EXPECT_EQ(form.protokoll, (Namen{"neu", "text", "bild", "beenden", "hilfe"}));
}

// No error of a handler reaches the event loop: each goes to the error box, and the window
// goes on.
TEST_F(FensterregelnTest, AHandlersErrorGoesToTheErrorBox)
{
    const auto wirft = [] { throw std::runtime_error("kaputt"); };
    form.OnActivate = wirft;
    form.OnClose = wirft;
    form.hilfe.OnClick = wirft;
    regeln.Aktiviert();
    EXPECT_TRUE(regeln.Waehle(regeln.Nummer(form.hilfe)));
    EXPECT_TRUE(regeln.Waehle(regeln.Nummer(form.neu)));
    regeln.Schliesst();
    EXPECT_EQ(dialoge.protokoll, Namen(3, "Fehler kaputt."));
    EXPECT_EQ(form.protokoll, Namen{"neu"});
}

} // namespace
