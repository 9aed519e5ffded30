// The window's commands with dialogs that answer later, as the page's do: a command waits for
// each answer, the tree is described anew once it has ended, an error after a wait reaches the
// error box, and no second command starts while one waits.

#include "support/baumtext.h"
#include "support/spaetedialoge.h"
#include "support/testfenster.h"

#include "platform/win1252.h"
#include "ui/baumformular.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class WartenderBefehlTest : public testing::Test {
protected:
    WartenderBefehlTest() : form(bau), fenster(*bau.letztes) { fenster.Zeige(); }

    TSpaeteDialoge dialoge;
    TTestFensterbau bau;
    TF_Baum form;
    TTestFenster& fenster;
};

TEST_F(WartenderBefehlTest, InsertWaitsForEachFieldAndDescribesTheTreeAtItsEnd)
{
    form.NeuerBaum(TBaumart::Punkt);
    fenster.pb.schritte.clear();
    ASSERT_TRUE(fenster.Waehle("mi_Einf"));
    ASSERT_TRUE(dialoge.EingabeOffen());
    dialoge.Antworte("1");
    ASSERT_TRUE(dialoge.EingabeOffen());
    EXPECT_TRUE(fenster.pb.schritte.empty());
    dialoge.Antworte("2");
    EXPECT_FALSE(fenster.regeln.BefehlLaeuft());
    EXPECT_EQ(BaumText(form.suchbaum.get()), "(1|2)");
    EXPECT_EQ(fenster.pb.AccessibleDescription(), "Punkt-Baum: (1|2)");
    EXPECT_EQ(fenster.pb.schritte.front(), "Refresh");
}

// The description follows the command's end, not its first wait: while the box "Element
// bereits vorhanden." is open the command still runs, and the tree is described once it is
// closed.
TEST_F(WartenderBefehlTest, TheDescriptionFollowsTheEndNotTheFirstWait)
{
    ASSERT_TRUE(fenster.Waehle("mi_Einf"));
    dialoge.Antworte("7");
    EXPECT_EQ(fenster.pb.AccessibleDescription(), "Integer-Baum: 7");

    fenster.pb.SetAccessibleDescription("vorher");
    ASSERT_TRUE(fenster.Waehle("mi_Einf"));
    dialoge.Antworte("7");
    ASSERT_TRUE(dialoge.BoxOffen());
    EXPECT_EQ(dialoge.protokoll.back(), "Information Element bereits vorhanden.");
    EXPECT_EQ(fenster.pb.AccessibleDescription(), "vorher");
    dialoge.Schliesse();
    EXPECT_EQ(fenster.pb.AccessibleDescription(), "Integer-Baum: 7");
}

// An answer that is no integer, given after the first wait, shows the error box with the
// message the modal backends show; the tree and its description stay, and the command is over
// once the box is closed.
TEST_F(WartenderBefehlTest, AnErrorAfterAWaitReachesTheErrorBox)
{
    form.NeuerBaum(TBaumart::Punkt);
    fenster.pb.schritte.clear();
    const std::string beschreibung = fenster.pb.AccessibleDescription();
    ASSERT_TRUE(fenster.Waehle("mi_Einf"));
    dialoge.Antworte("1");
    dialoge.Antworte("xyz");
    ASSERT_TRUE(dialoge.BoxOffen());
    EXPECT_EQ(dialoge.protokoll.back(), "Fehler 'xyz' ist kein gültiger Integerwert."_w1252);
    EXPECT_TRUE(fenster.regeln.BefehlLaeuft());
    dialoge.Schliesse();
    EXPECT_FALSE(fenster.regeln.BefehlLaeuft());
    EXPECT_EQ(form.suchbaum, nullptr);
    EXPECT_TRUE(fenster.pb.schritte.empty());
    EXPECT_EQ(fenster.pb.AccessibleDescription(), beschreibung);
}

// Every other command, by its item or its function key alike (both choose through the window's
// rules), is refused while one waits: no dialog opens, nothing is drawn or released.
TEST_F(WartenderBefehlTest, NoOtherCommandWhileOneWaits)
{
    ASSERT_TRUE(fenster.Waehle("mi_Einf"));
    dialoge.Antworte("5");
    fenster.pb.schritte.clear();
    ASSERT_TRUE(fenster.Waehle("mi_entf"));
    ASSERT_TRUE(dialoge.EingabeOffen());
    const std::vector<std::string> vorher = dialoge.protokoll;
    for (const char* name : {"mi_Einf", "mi_entf", "mi_aktual", "mi_balH", "mi_integer",
                             "mi_beenden"})
        EXPECT_TRUE(fenster.Waehle(name)) << name;
    EXPECT_EQ(dialoge.protokoll, vorher);
    EXPECT_TRUE(fenster.pb.schritte.empty());
    EXPECT_EQ(fenster.geschlossen, 0);
    EXPECT_EQ(BaumText(form.suchbaum.get()), "5");

    dialoge.Antworte("5");
    EXPECT_EQ(form.suchbaum, nullptr);
    EXPECT_EQ(fenster.pb.AccessibleDescription(), "Integer-Baum: leer");
}

} // namespace
