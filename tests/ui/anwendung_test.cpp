// The real application over the tests' backend (support/testbackend.h), which is nothing but
// what gui/backend.h asks of a backend: the program's own start, a tree grown through the
// installed dialogs and the program ended by its menu, and the title from the program file's
// name.

#include "support/baumtext.h"
#include "support/sofort.h"
#include "support/testbackend.h"

#include "gui/anwendung.h"
#include "platform/win1252.h"
#include "ui/baumformular.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// A command line as main receives it, the program's name alone.
struct TAufruf {
    explicit TAufruf(std::string name) : name(std::move(name)) {}
    std::string name;
    char* argv[2] = {name.data(), nullptr};
    int argc = 1;
};

TEST(ApplicationTest, RunsTheMainWindowOnTheBackendsPlatform)
{
    TAufruf aufruf("/usr/bin/quorbel");
    std::vector<std::string> protokoll;
    std::string baum;
    {
        TApplication anwendung(aufruf.argc, aufruf.argv);
        TTestPlattform* plattform = TTestPlattform::Aktuelle();
        ASSERT_NE(plattform, nullptr);
        // As main does.
        F_Baum = &anwendung.CreateForm<TF_Baum>();
        TTestFenster* fenster = plattform->Bau().letztes;
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(&fenster->form, F_Baum);

        plattform->Skript().antworten = {"50", "30"};
        plattform->bedienung = [&](TTestFenster& gezeigt) {
            EXPECT_EQ(&gezeigt, fenster);
            ASSERT_TRUE(gezeigt.Waehle("mi_Einf"));
            ASSERT_TRUE(gezeigt.Waehle("mi_Einf"));
            baum = BaumText(F_Baum->suchbaum.get());
            EXPECT_EQ(gezeigt.pb.AccessibleDescription(), "Integer-Baum: 50 (links 30)");
            ASSERT_TRUE(gezeigt.Waehle("mi_beenden"));
        };
        EXPECT_EQ(anwendung.Run(), 0);
        EXPECT_EQ(fenster->geschlossen, 1);
        EXPECT_EQ(F_Baum->suchbaum, nullptr); // closing released the tree
        protokoll = plattform->Skript().protokoll;
        F_Baum = nullptr;
    }
    EXPECT_EQ(baum, "50(30, .)");
    // Both insertions asked through the platform's dialogs, which the application installed.
    ASSERT_EQ(protokoll.size(), 2u);
    for (const std::string& zeile : protokoll)
        EXPECT_EQ(zeile.rfind("Eingabe Einfügen#"_w1252, 0), 0u) << zeile;
    // With the application its platform went, and the dialogs it had installed.
    EXPECT_EQ(TTestPlattform::Aktuelle(), nullptr);
    EXPECT_THROW(Sofort(ShowMessage("x")), std::logic_error);
}

TEST(ApplicationTest, RunWithoutAMainWindowFails)
{
    TAufruf aufruf("quorbel");
    TApplication anwendung(aufruf.argc, aufruf.argv);
    EXPECT_THROW(anwendung.Run(), std::logic_error);
}

TEST(ApplicationTest, RunFailsWhereTheMainWindowStaysOpen)
{
    TAufruf aufruf("quorbel");
    TApplication anwendung(aufruf.argc, aufruf.argv);
    anwendung.CreateForm<TF_Baum>();
    EXPECT_THROW(anwendung.Run(), std::logic_error);
}

// The title is made in gui/ of the name the backend gives, as every backend's is.
TEST(ApplicationTest, TitleFromTheProgramFilesName)
{
    struct Fall {
        std::string aufruf;
        std::string titel;
    };
    const Fall faelle[] = {
        {"/usr/bin/quorbel", "quorbel"},
        {"quorbel", "quorbel"},
        {"Lehrer/quorbel.test.exe", "quorbel.test"},
        {"/opt/Bäume.exe"_w1252, "Bäume"_w1252},
        {"/usr/bin/", "quorbel"}, // no name: the program's usual one
        {"", "quorbel"},
    };
    for (const Fall& fall : faelle) {
        TAufruf aufruf(fall.aufruf);
        TApplication anwendung(aufruf.argc, aufruf.argv);
        EXPECT_EQ(TApplication::Title(), fall.titel) << fall.aufruf;
    }
    int keine = 0;
    TApplication ohne(keine, nullptr);
    EXPECT_EQ(TApplication::Title(), "quorbel");
}

} // namespace
