// The conformance table (support/befehlsfaelle.h) through the program's real window and its
// real dialogs under Wine: each row starts the window with the row's tree and kind, presses F4
// or F3, and answers each dialog as a user does, typing key by key or pasting through the
// clipboard with Ctrl+V; then the tree the window holds, and the box that came or the drawing,
// must be the row's, as on every other backend.

#include "fensterhilfe.h"

#include "gui/anwendung.h"
#include "platform/win1252.h"
#include "support/baumtext.h"
#include "support/befehlsfaelle.h"
#include "ui/baumformular.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

/// The parts of a dialog of the table: caption, prompt, pre-filled text (a regular expression).
std::vector<std::string> Teile(const std::string& dialog)
{
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        const std::size_t ende = dialog.find('#', anfang);
        teile.push_back(dialog.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    teile.push_back(dialog.substr(anfang));
    return teile;
}

HWND Feld(HWND dialog)
{
    const auto felder = Kinder(dialog, L"Edit");
    return felder.size() == 1 ? felder[0] : nullptr;
}

/// Answers the dialogs of a row and the box that follows, as a user at the keyboard.
void Beantworte(const TBefehlsfall& fall, HWND haupt)
{
    WarteAufFokus(haupt);
    Taste(fall.einfuegen ? VK_F4 : VK_F3);
    ASSERT_EQ(fall.dialoge.size(), std::min(fall.dialoge.size(), fall.antworten.size()));
    for (std::size_t i = 0; i < fall.dialoge.size(); ++i) {
        const std::vector<std::string> teile = Teile(fall.dialoge[i]);
        const HWND dialog = WarteAufFenster(Breit(teile[0]));
        ASSERT_NE(dialog, nullptr) << "no dialog " << teile[0];
        const auto texte = Kinder(dialog, L"Static");
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(Schmal(Text(texte[0])), teile[1]);
        const std::string vorbelegt = Schmal(Text(Feld(dialog)));
        EXPECT_TRUE(std::regex_match(vorbelegt, std::regex(teile[2]))) << vorbelegt;

        const TAntwort& antwort = fall.antworten[i];
        switch (antwort.wie) {
        case TAntwort::Abbrechen:
            Taste(VK_ESCAPE);
            break;
        case TAntwort::Bestaetigen:
            Taste(VK_RETURN);
            break;
        case TAntwort::Einfuegen:
            SetzeZwischenablage(Breit(antwort.text));
            Taste('V', {VK_CONTROL});
            RuhigerText(Feld(dialog));
            Taste(VK_RETURN);
            break;
        case TAntwort::Tippen:
            if (antwort.text.empty())
                Taste(VK_DELETE);
            else
                Tippe(Breit(antwort.text));
            RuhigerText(Feld(dialog));
            Taste(VK_RETURN);
            break;
        }
        ASSERT_TRUE(WarteBisZu(dialog)) << "the dialog stayed open";
    }
    if (fall.ergebnis == Gezeichnet) {
        EXPECT_TRUE(NichtsGeschehen(haupt)) << "a box came";
        return;
    }
    const bool information = fall.ergebnis.starts_with("Information ");
    const HWND box = WarteAufFenster(information ? L"Information" : Titel());
    ASSERT_NE(box, nullptr) << "no box for " << fall.ergebnis;
    // The box breaks a word too long for it into lines (no message of the table has a line
    // break of its own).
    std::wstring botschaft = Botschaft(box);
    std::erase(botschaft, L'\n');
    EXPECT_EQ(Schmal(botschaft), fall.ergebnis.substr(fall.ergebnis.find(' ') + 1));
    EXPECT_EQ(Symbol(box), LoadIconW(nullptr, information ? IDI_INFORMATION : IDI_HAND));
    Taste(VK_RETURN);
    ASSERT_TRUE(WarteBisZu(box));
}

class KonformitaetTest : public testing::TestWithParam<TBefehlsfall> {};

TEST_P(KonformitaetTest, TheRowsTreeAndOutcome)
{
    const TBefehlsfall& fall = GetParam();
    int argc = 1;
    char name[] = "quorbel";
    char* argv[] = {name, nullptr};
    TApplication anwendung(argc, argv);
    TF_Baum& form = anwendung.CreateForm<TF_Baum>();
    // The start-up's activation makes an integer tree; the row's kind and tree come after it,
    // on the window's thread. Closing keeps the tree as the text of BaumText before it goes.
    form.OnActivate = [&form, &fall, start = form.OnActivate] {
        start();
        form.baumart = fall.art;
        form.suchbaum = fall.vorher();
    };
    std::string baum = "<not closed>";
    form.OnClose = [&form, &baum, ende = form.OnClose] {
        baum = Win1252ZuUtf8(BaumText(form.suchbaum.get()));
        ende();
    };
    TDiener diener([&] {
        const HWND haupt = WarteAufFenster(L"Suchbaum-Demonstration");
        ASSERT_NE(haupt, nullptr) << "no main window";
        Beantworte(fall, haupt);
        for (const HWND offen : Andere(haupt)) // after a failure
            PostMessageW(offen, WM_CLOSE, 0, 0);
        PostMessageW(haupt, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(anwendung.Run(), 0);
    diener.Warte();
    if (fall.baum.starts_with("~"))
        EXPECT_TRUE(std::regex_match(baum, std::regex(fall.baum.substr(1)))) << baum;
    else
        EXPECT_EQ(baum, fall.baum);
}

INSTANTIATE_TEST_SUITE_P(Table, KonformitaetTest, testing::ValuesIn(Befehlsfaelle()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
