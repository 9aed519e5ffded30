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

#include <cctype>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace {

HWND Feld(HWND dialog)
{
    const auto felder = Kinder(dialog, L"Edit");
    return felder.size() == 1 ? felder[0] : nullptr;
}

/// The selection of an edit field, start and end, once it is `erwartet` or after five seconds:
/// a key sent before reaches the field through its thread's queue some time later.
std::pair<DWORD, DWORD> Auswahl(HWND feld, std::pair<DWORD, DWORD> erwartet)
{
    std::pair<DWORD, DWORD> auswahl;
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        SendMessageW(feld, EM_GETSEL, reinterpret_cast<WPARAM>(&auswahl.first),
                     reinterpret_cast<LPARAM>(&auswahl.second));
        if (auswahl == erwartet || std::chrono::steady_clock::now() > frist)
            return auswahl;
        Sleep(10);
    }
}

/// Answers the dialogs of a row and the box that follows, as a user at the keyboard, noting the
/// box that came in `ende`.
void Beantworte(const TBefehlsfall& fall, HWND haupt, TAusgang& ende)
{
    WarteAufFokus(haupt);
    Taste(fall.einfuegen ? VK_F4 : VK_F3);
    ASSERT_EQ(fall.dialoge.size(), std::min(fall.dialoge.size(), fall.antworten.size()));
    for (std::size_t i = 0; i < fall.dialoge.size(); ++i) {
        const TDialogErwartung& erwartet = fall.dialoge[i];
        const HWND dialog = WarteAufFenster(Breit(erwartet.caption));
        ASSERT_NE(dialog, nullptr) << "no dialog " << erwartet.caption;
        const auto texte = Kinder(dialog, L"Static");
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(DialogAbweichung(erwartet, Schmal(Text(dialog)), Schmal(Text(texte[0])),
                                   Schmal(Text(Feld(dialog)))),
                  "")
            << "dialog " << i + 1;

        const HWND feld = Feld(dialog);
        const auto laenge = static_cast<DWORD>(Text(feld).size());
        EXPECT_EQ(Auswahl(feld, {0, laenge}), (std::pair<DWORD, DWORD>{0, laenge}))
            << "the text the dialog opened with, selected whole";

        const TAntwort& antwort = fall.antworten[i];
        std::pair<DWORD, DWORD> auswahl{0, laenge};
        if (antwort.taste != TAntwort::Keine) {
            Taste(antwort.taste == TAntwort::Ende ? VK_END : VK_RIGHT);
            auswahl = {laenge, laenge};
            EXPECT_EQ(Auswahl(feld, auswahl), auswahl) << "the caret after the suggestion";
        }
        if (!antwort.alt.empty()) {
            const std::wstring vorher = Text(feld);
            // The virtual key of a letter or a digit is its character in upper case.
            for (const char zeichen : antwort.alt)
                Taste(static_cast<WORD>(std::toupper(static_cast<unsigned char>(zeichen))),
                      {VK_MENU});
            EXPECT_EQ(Schmal(RuhigerText(feld)), Schmal(vorher)) << "typed with Alt";
            EXPECT_EQ(Auswahl(feld, auswahl), auswahl) << "the selection after the keys with Alt";
        }
        switch (antwort.wie) {
        case TAntwort::Abbrechen:
            Taste(VK_ESCAPE);
            break;
        case TAntwort::Bestaetigen:
            EXPECT_EQ(FeldAbweichung(antwort, Schmal(RuhigerText(feld))), "");
            Taste(VK_RETURN);
            break;
        case TAntwort::Paste:
            SetzeZwischenablage(Breit(antwort.text));
            Taste('V', {VK_CONTROL});
            EXPECT_EQ(FeldAbweichung(antwort, Schmal(RuhigerText(feld))), "");
            Taste(VK_RETURN);
            break;
        case TAntwort::Tippen:
            if (antwort.text.empty())
                Taste(VK_DELETE);
            else
                Tippe(Breit(antwort.text));
            EXPECT_EQ(FeldAbweichung(antwort, Schmal(RuhigerText(feld))), "");
            Taste(VK_RETURN);
            break;
        }
        ASSERT_TRUE(WarteBisZu(dialog)) << "the dialog stayed open";
    }
    if (fall.ergebnis.art == TAusgang::Gezeichnet) {
        EXPECT_TRUE(NichtsGeschehen(haupt)) << "a box came";
        ende = Gezeichnet;
        return;
    }
    const bool information = fall.ergebnis.art == TAusgang::Information;
    const HWND box = WarteAufFenster(information ? L"Information" : Titel());
    ASSERT_NE(box, nullptr) << "no box for " << fall.ergebnis.meldung;
    // The box breaks a word too long for it into lines (no message of the table has a line
    // break of its own).
    std::wstring botschaft = Botschaft(box);
    std::erase(botschaft, L'\n');
    // The kind of the box that came is told by its icon.
    const HICON symbol = Symbol(box);
    EXPECT_TRUE(symbol == LoadIconW(nullptr, IDI_INFORMATION) ||
                symbol == LoadIconW(nullptr, IDI_HAND));
    ende = {symbol == LoadIconW(nullptr, IDI_INFORMATION) ? TAusgang::Information
                                                          : TAusgang::Fehler,
            Schmal(botschaft)};
    Taste(VK_RETURN);
    ASSERT_TRUE(WarteBisZu(box));
}

class ConformanceTest : public testing::TestWithParam<TBefehlsfall> {};

TEST_P(ConformanceTest, TheRowsTreeAndOutcome)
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
    TAusgang ende{TAusgang::Fehler, "<no end seen>"};
    form.OnClose = [&form, &baum, schliessen = form.OnClose] {
        baum = Win1252ZuUtf8(BaumText(form.suchbaum.get()));
        schliessen();
    };
    TDiener diener([&] {
        const HWND haupt = WarteAufFenster(L"Suchbaum-Demonstration");
        ASSERT_NE(haupt, nullptr) << "no main window";
        Beantworte(fall, haupt, ende);
        for (const HWND offen : Andere(haupt)) // after a failure
            PostMessageW(offen, WM_CLOSE, 0, 0);
        PostMessageW(haupt, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(anwendung.Run(), 0);
    diener.Warte();
    EXPECT_EQ(AusgangAbweichung(fall, ende, baum), "");
}

INSTANTIATE_TEST_SUITE_P(Table, ConformanceTest, testing::ValuesIn(Befehlsfaelle()), Zeilenname);

} // namespace
