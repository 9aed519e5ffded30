// How a command waits for its dialogs (gui/warten.h, gui/dialoge.h): with dialogs that answer
// later, as the page's do, and with dialogs that answer at once, as the modal ones do; its
// errors before and after a wait; a command released while it waits; and the window's rules
// for a command that waits (gui/fensterregeln.h): its end, its error box, no second command.

#include "support/skriptdialoge.h"
#include "support/spaetedialoge.h"
#include "support/testfenster.h"

#include "gui/dialoge.h"
#include "gui/fensterregeln.h"
#include "gui/warten.h"
#include "platform/sysutils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Namen = std::vector<std::string>;

/// Asks for up to `felder` numbers, one dialog after the other, and adds them up: stops at the
/// first cancel; a text that is no number raises EConvertError, after the wait for it and
/// inside the loop, where clang 14 with WebAssembly's exceptions once lost such an error.
TAufgabe<int> Summe(int felder, Namen& protokoll)
{
    int summe = 0;
    for (int i = 0; i < felder; ++i) {
        std::string text = "0";
        const bool ok = co_await InputQuery("Summe", "Zahl:", text);
        if (!ok)
            break;
        summe += StrToInt(text);
        protokoll.push_back("+" + text);
    }
    co_return summe;
}

/// A command that waits for Summe, then shows the sum in the information box.
TAufgabe<> SummeZeigen(int felder, Namen& protokoll)
{
    const int summe = co_await Summe(felder, protokoll);
    co_await InformationBox("Summe " + std::to_string(summe));
    protokoll.push_back("Ende");
}

TEST(WartenTest, ACommandWaitsForEachAnswerAndGoesOnWithIt)
{
    TSpaeteDialoge dialoge;
    Namen protokoll;
    TAufgabe<> befehl = SummeZeigen(3, protokoll);
    ASSERT_TRUE(befehl.Wartet());
    EXPECT_EQ(dialoge.protokoll, Namen{"Eingabe Summe#Zahl:#0"});
    EXPECT_TRUE(protokoll.empty());

    dialoge.Antworte("4");
    EXPECT_TRUE(befehl.Wartet());
    EXPECT_EQ(protokoll, Namen{"+4"});
    EXPECT_TRUE(dialoge.EingabeOffen()); // the next dialog, opened within the answer's call

    dialoge.Antworte("5");
    dialoge.Antworte(std::nullopt); // cancelled: no more dialogs
    ASSERT_TRUE(dialoge.BoxOffen());
    EXPECT_EQ(dialoge.protokoll.back(), "Information Summe 9");
    EXPECT_TRUE(befehl.Wartet());
    EXPECT_EQ(protokoll, (Namen{"+4", "+5"}));

    dialoge.Schliesse();
    EXPECT_FALSE(befehl.Wartet());
    EXPECT_EQ(befehl.Fehler(), nullptr);
    EXPECT_EQ(protokoll, (Namen{"+4", "+5", "Ende"}));
    EXPECT_EQ(dialoge.protokoll.size(), 4u);
}

TEST(WartenTest, ModalDialogsAnswerBeforeTheCommandCouldWait)
{
    TSkriptDialoge dialoge({"4", TSkriptDialoge::Unveraendert, "5"});
    Namen protokoll;
    TAufgabe<> befehl = SummeZeigen(3, protokoll);
    EXPECT_FALSE(befehl.Wartet());
    EXPECT_EQ(befehl.Fehler(), nullptr);
    EXPECT_EQ(protokoll, (Namen{"+4", "+0", "+5", "Ende"}));
    EXPECT_EQ(dialoge.protokoll.back(), "Information Summe 9");
}

// An error after a wait, inside the loop of waits, ends the task that raised it and every task
// that waits for it: the one that started them has it, and nothing after it ran.
TEST(WartenTest, AnErrorAfterAWaitEndsTheCommandAndReachesTheOneWhoStartedIt)
{
    TSpaeteDialoge dialoge;
    Namen protokoll;
    TAufgabe<> befehl = SummeZeigen(3, protokoll);
    dialoge.Antworte("4");
    dialoge.Antworte("x");
    EXPECT_FALSE(befehl.Wartet());
    EXPECT_FALSE(dialoge.Offen());
    ASSERT_NE(befehl.Fehler(), nullptr);
    EXPECT_THROW(std::rethrow_exception(befehl.Fehler()), EConvertError);
    EXPECT_EQ(protokoll, Namen{"+4"});
}

// A task released while it waits is ended there: its locals are released and the dialog is
// told that its answer is not wanted any more.
TEST(WartenTest, ACommandReleasedWhileItWaitsWithdrawsItsDialog)
{
    struct TSpur {
        int& freigegeben;
        ~TSpur() { ++freigegeben; }
    };
    TSpaeteDialoge dialoge;
    int freigegeben = 0;
    {
        const auto befehl = [](int& zaehler) -> TAufgabe<> {
            const TSpur spur{zaehler};
            std::string text;
            const bool ok = co_await InputQuery("c", "p", text);
            (void)ok;
            ADD_FAILURE() << "the command went on after its release";
        };
        TAufgabe<> laufend = befehl(freigegeben);
        ASSERT_TRUE(laufend.Wartet());
        EXPECT_EQ(freigegeben, 0);
    }
    EXPECT_EQ(freigegeben, 1);
    EXPECT_EQ(dialoge.vergessen, 1);
    EXPECT_FALSE(dialoge.Offen());
}

/// A form with three commands: "frage" asks and writes down the answer, then raises an error
/// for the answer "kaputt"; "wirft" raises one before any wait; "sofort" waits for no one.
class TWartendeForm : public TForm {
public:
    explicit TWartendeForm(TFensterbau& bau) : TForm(bau)
    {
        Menu = &menue;
        menue.Items = {&frage, &wirft, &sofort};
        frage.Name = "frage";
        wirft.Name = "wirft";
        sofort.Name = "sofort";
        frage.OnClick = [this] { return Frage(); };
        wirft.OnClick = [this] { return Wirft(); };
        sofort.OnClick = [this] { protokoll.push_back("sofort"); };
    }

    TAufgabe<> Frage()
    {
        protokoll.push_back("frage");
        std::string text = "alt";
        const bool ok = co_await InputQuery("c", "p", text);
        if (ok && text == "kaputt")
            throw std::runtime_error("kaputt nach dem Warten");
        protokoll.push_back(ok ? "ok " + text : "abgebrochen");
    }
    TAufgabe<> Wirft()
    {
        throw std::runtime_error("kaputt vor dem Warten");
        co_return;
    }

    TMainMenu menue;
    TMenuItem frage, wirft, sofort;
    Namen protokoll;
};

class WartendeRegelnTest : public testing::Test {
protected:
    bool Waehle(TMenuItem& item) { return regeln.Waehle(regeln.Nummer(item)); }

    TSpaeteDialoge dialoge;
    TTestFensterbau bau;
    TWartendeForm form{bau};
    TFensterregeln regeln{form};
};

TEST_F(WartendeRegelnTest, RunsUntilItsEndAcrossTheWait)
{
    EXPECT_FALSE(regeln.BefehlLaeuft());
    ASSERT_TRUE(Waehle(form.frage));
    EXPECT_TRUE(regeln.BefehlLaeuft());
    EXPECT_EQ(form.protokoll, Namen{"frage"});
    dialoge.Antworte("neu");
    EXPECT_FALSE(regeln.BefehlLaeuft());
    EXPECT_EQ(form.protokoll, (Namen{"frage", "ok neu"}));
}

// The dialogs are modal: while a command waits, no command starts, neither another nor the
// same one again; once it has ended, any does.
TEST_F(WartendeRegelnTest, NoSecondCommandWhileOneWaits)
{
    ASSERT_TRUE(Waehle(form.frage));
    for (TMenuItem* item : {&form.frage, &form.wirft, &form.sofort})
        EXPECT_TRUE(Waehle(*item)) << item->Name;
    EXPECT_EQ(form.protokoll, Namen{"frage"});
    EXPECT_EQ(dialoge.protokoll, Namen{"Eingabe c#p#alt"});
    dialoge.Antworte(std::nullopt);
    EXPECT_EQ(form.protokoll, (Namen{"frage", "abgebrochen"}));

    ASSERT_TRUE(Waehle(form.sofort));
    ASSERT_TRUE(Waehle(form.frage));
    EXPECT_EQ(form.protokoll, (Namen{"frage", "abgebrochen", "sofort", "frage"}));
}

// An error before or after the wait shows the error box with its message; the command is over
// once the box is closed, and no other starts while the box is open.
TEST_F(WartendeRegelnTest, AnErrorBeforeOrAfterTheWaitShowsTheErrorBox)
{
    struct TFall {
        const char* name;
        TMenuItem TWartendeForm::*item;
        bool antworten;
        const char* box;
    };
    const TFall faelle[] = {
        {"after the wait", &TWartendeForm::frage, true, "Fehler kaputt nach dem Warten."},
        {"before any wait", &TWartendeForm::wirft, false, "Fehler kaputt vor dem Warten."},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        form.protokoll.clear();
        dialoge.protokoll.clear();
        ASSERT_TRUE(Waehle(form.*fall.item));
        if (fall.antworten)
            dialoge.Antworte("kaputt");
        ASSERT_TRUE(dialoge.BoxOffen());
        EXPECT_EQ(dialoge.protokoll.back(), fall.box);
        EXPECT_TRUE(regeln.BefehlLaeuft());
        ASSERT_TRUE(Waehle(form.sofort));
        EXPECT_EQ(form.protokoll, fall.antworten ? Namen{"frage"} : Namen{});
        dialoge.Schliesse();
        EXPECT_FALSE(regeln.BefehlLaeuft());
        EXPECT_FALSE(dialoge.Offen());
    }
}

// Where not even the error box can be shown (here, no dialogs at all), the command's own
// message goes to stderr, not the box's.
TEST(WartendeRegelnOhneDialogeTest, ACommandsErrorWithoutABoxGoesToStderr)
{
    TTestFensterbau bau;
    TWartendeForm form{bau};
    TFensterregeln regeln{form};
    testing::internal::CaptureStderr();
    ASSERT_TRUE(regeln.Waehle(regeln.Nummer(form.wirft)));
    const std::string gemeldet = testing::internal::GetCapturedStderr();
    EXPECT_EQ(gemeldet, "kaputt vor dem Warten.\n");
    EXPECT_FALSE(regeln.BefehlLaeuft());
}

// The window released while its command waits ends the command there, and its dialog's answer
// is not wanted any more.
TEST_F(WartendeRegelnTest, TheWindowReleasedWhileACommandWaits)
{
    {
        TFensterregeln kurz{form};
        ASSERT_TRUE(kurz.Waehle(kurz.Nummer(form.frage)));
        ASSERT_TRUE(dialoge.EingabeOffen());
    }
    EXPECT_EQ(dialoge.vergessen, 1);
    EXPECT_FALSE(dialoge.Offen());
    EXPECT_EQ(form.protokoll, Namen{"frage"});
}

} // namespace
