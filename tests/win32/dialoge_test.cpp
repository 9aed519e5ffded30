// The input dialog and the three message boxes of the Win32 backend, opened for real and
// driven from a second thread as a user would: found by their captions, typed at with real
// key events, pasted into through the clipboard, read back through their controls.

#include "fensterhilfe.h"

#include "backends/win32/dialoge.h"
#include "backends/win32/griff.h"

#include "support/zeilen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

using ::PrintTo; // a row prints as its name (support/zeilen.h)

// The caption as the window shows it, in UTF-16. Frage passes the same word to InputQuery with one
// byte a letter, so both spellings must change together, or WarteAufFenster looks for a caption
// that no window has.
const std::wstring Einfuegen = L"Einf\u00FCgen";

/// Whether the middle of `fenster` is the middle of the work area of its screen.
bool Zentriert(HWND fenster)
{
    // A sum of two opposite edges is twice the middle, which avoids halving odd sizes. The
    // tolerance of 2 on the sums is therefore one pixel of the middle: a window from 759 to 1160
    // sums to 1919, against 1920 for a work area from 0 to 1920, and passes.
    RECT rahmen{};
    GetWindowRect(fenster, &rahmen);
    MONITORINFO bildschirm{};
    // GetMonitorInfoW reads the size to know which structure it gets, and fails if it is not set.
    bildschirm.cbSize = sizeof bildschirm;
    GetMonitorInfoW(MonitorFromWindow(fenster, MONITOR_DEFAULTTOPRIMARY), &bildschirm);
    const RECT& frei = bildschirm.rcWork;
    return std::abs((rahmen.left + rahmen.right) - (frei.left + frei.right)) <= 2 &&
           std::abs((rahmen.top + rahmen.bottom) - (frei.top + frei.bottom)) <= 2;
}

// The one input field of the dialog. With no field, or with more than one, the result is null, so
// a test never picks one of several by chance.
HWND Feld(HWND dialog)
{
    const auto felder = Kinder(dialog, L"Edit");
    return felder.size() == 1 ? felder[0] : nullptr;
}

/// The window that has the keyboard focus in the thread of `fenster`.
HWND Fokus(HWND fenster)
{
    // GetFocus would answer for the calling thread only, and the steps run in a different thread
    // from the dialog. GetGUIThreadInfo can ask about another thread, but needs cbSize filled in
    // first.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(fenster, nullptr), &info);
    return info.hwndFocus;
}

// Members are built in the order of their declaration, so the main window exists before the
// dialogs object and outlives it. The name given to dialoge comes back as the caption of
// ShowMessage and ErrorBox in the box tests.
class DialogTest : public testing::Test {
protected:
    DialogTest() : haupt(L"Hauptfenster", 400, 300), dialoge("quorbel") {}

    /// Opens the input dialog with `text` and lets `schritte` answer it; the answer and what
    /// the dialog result was.
    bool Frage(std::string& text, const std::function<void(HWND)>& schritte)
    {
        // The helper has to be started before InputQuery, which returns only when the dialog has
        // been answered. A failed ASSERT inside the lambda leaves the lambda alone, not the test
        // around it.
        TDiener diener([&] {
            const HWND dialog = WarteAufFenster(Einfuegen);
            ASSERT_NE(dialog, nullptr) << "no input dialog";
            schritte(dialog);
        });
        const bool ok = dialoge.InputQuery("Einf\xFCgen", "Geben Sie die Zahl an:", text);
        // The steps write into variables of the caller, such as laenge or gezeigt, so they must
        // have ended before the caller reads them.
        diener.Warte();
        return ok;
    }

    TLeeresFenster haupt;
    TNativDialoge dialoge;
};

TEST_F(DialogTest, InputDialogShowsCaptionPromptSuggestionAllSelectedAndTwoButtons)
{
    // The steps leave with Escape, so the call must return false and this text must come out
    // unchanged.
    std::string text = "123";
    const bool ok = Frage(text, [&](HWND dialog) {
        EXPECT_EQ(Text(dialog), Einfuegen);
        const auto texte = Kinder(dialog, L"Static");
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(Text(texte[0]), L"Geben Sie die Zahl an:");
        const HWND feld = Feld(dialog);
        ASSERT_NE(feld, nullptr);
        EXPECT_EQ(Text(feld), L"123");
        // Both start at a value the message cannot give for a text of three characters, so an
        // unanswered EM_GETSEL fails the checks. The end is the position behind the last selected
        // character: all of "123" is 0 to 3.
        DWORD anfang = 99;
        DWORD ende = 99;
        SendMessageW(feld, EM_GETSEL, reinterpret_cast<WPARAM>(&anfang),
                     reinterpret_cast<LPARAM>(&ende));
        EXPECT_EQ(anfang, 0u);
        EXPECT_EQ(ende, 3u);
        EXPECT_EQ(Fokus(dialog), feld);

        const auto knoepfe = Kinder(dialog, L"Button");
        // The list is indexed below, so a wrong count has to stop the steps here.
        ASSERT_EQ(knoepfe.size(), 2u);
        EXPECT_EQ(Text(knoepfe[0]), L"OK");
        EXPECT_EQ(Text(knoepfe[1]), L"Abbrechen");
        // DM_GETDEFID returns the identifier in the low word and a flag in the high word, so the
        // whole result would not equal IDOK.
        EXPECT_EQ(LOWORD(SendMessageW(dialog, DM_GETDEFID, 0, 0)), IDOK);
        EXPECT_EQ(GetDlgCtrlID(knoepfe[0]), IDOK);
        EXPECT_EQ(GetDlgCtrlID(knoepfe[1]), IDCANCEL);
        // In the look of the system: the controls of version 6, as the manifest asks.
        for (const HWND steuerelement : {texte[0], feld, knoepfe[0], knoepfe[1]})
            EXPECT_TRUE(VonSteuerelementen6(steuerelement)) << Text(steuerelement);

        EXPECT_TRUE(Zentriert(dialog));
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), haupt.Handle());
        EXPECT_FALSE(IsWindowEnabled(haupt.Handle())) << "the window is not locked while modal";
        // Every set of steps has to end by closing the dialog, since Frage is still inside
        // InputQuery until then.
        Taste(VK_ESCAPE);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(text, "123");
    EXPECT_TRUE(IsWindowEnabled(haupt.Handle()));
}

// One row: the text the dialog opens with, the keys, then the expected return value and the text
// afterwards. For a cancelled dialog antwort equals vorschlag, because a cancel must not touch the
// caller's string.
struct TTasten {
    const char* name;
    std::string vorschlag;
    std::function<void(HWND)> schritte;
    bool ok;
    std::string antwort;
};

class InputDialogTest : public DialogTest, public testing::WithParamInterface<TTasten> {};

TEST_P(InputDialogTest, AnswersAsTheKeysSay)
{
    // A copy, since the row is const and InputQuery writes its answer into the string it is given.
    std::string text = GetParam().vorschlag;
    EXPECT_EQ(Frage(text, GetParam().schritte), GetParam().ok);
    EXPECT_EQ(text, GetParam().antwort);
}

// The unused window parameter gives it the signature of a row's steps, so it can stand in the
// table by itself.
void Enter(HWND) { Taste(VK_RETURN); }

INSTANTIATE_TEST_SUITE_P(
    Table, InputDialogTest,
    testing::Values(TTasten{"EnterTakesTheSuggestion", "123", Enter, true, "123"},
                    TTasten{"TypingReplacesTheSuggestion", "123",
                            [](HWND d) {
                                // No key clears the field first: the suggestion is selected when
                                // the dialog opens, so the first character typed replaces it.
                                Tippe(L"-42");
                                Enter(d);
                            },
                            true, "-42"},
                    TTasten{"EscapeCancels", "123",
                            [](HWND) {
                                // Something is typed before the cancel, to show that a changed
                                // field does not reach the answer.
                                Tippe(L"9");
                                Taste(VK_ESCAPE);
                            },
                            false, "123"},
                    TTasten{"AltF4Cancels", "123", [](HWND) { Taste(VK_F4, {VK_MENU}); }, false,
                            "123"},
                    TTasten{"CloseButtonCancels", "123",
                            [](HWND d) {
                                // What the close button in the caption sends.
                                PostMessageW(d, WM_SYSCOMMAND, SC_CLOSE, 0);
                            },
                            false, "123"},
                    TTasten{"TabToAbbrechenAndSpaceCancels", "123",
                            [](HWND) {
                                // The focus starts in the field; the first Tab goes to OK, the
                                // second to Abbrechen. The space bar then presses the button that
                                // has the focus.
                                Taste(VK_TAB);
                                Taste(VK_TAB);
                                Taste(VK_SPACE);
                            },
                            false, "123"},
                    TTasten{"TabToOkAndSpaceConfirms", "123",
                            [](HWND) {
                                Taste(VK_TAB);
                                Taste(VK_SPACE);
                            },
                            true, "123"},
                    TTasten{"EmptyAnswer", "123",
                            [](HWND d) {
                                // Deletes the selected suggestion. An empty field that is
                                // confirmed gives true and "", which differs from a cancel, where
                                // the old text stays.
                                Taste(VK_DELETE);
                                Enter(d);
                            },
                            true, ""},
                    TTasten{"Umlauts", "",
                            [](HWND d) {
                                // The expected literal is split after \xDF because a hex escape
                                // takes in every hex digit that follows, and the "e" of the word
                                // is one.
                                Tippe(L"M\u00FCller Stra\u00DFe");
                                Enter(d);
                            },
                            true,
                            "M\xFCller Stra\xDF"
                            "e"},
                    TTasten{"EuroSign", "",
                            [](HWND d) {
                                // In Windows-1252 the euro sign is the byte 0x80, whereas Latin-1
                                // has no place for it.
                                Tippe(L"5 \u20AC");
                                Enter(d);
                            },
                            true, "5 \x80"},
                    TTasten{"CharacterWithoutCodeIsAQuestionMark", "",
                            [](HWND d) {
                                Tippe(L"\u0141\u00F3d\u017A");
                                Enter(d);
                            },
                            true,
                            "?\xF3"
                            "d?"},
                    TTasten{"DecomposedUmlautIsComposed", "",
                            [](HWND d) {
                                // Two units go in, the letter and its combining mark, and one byte
                                // must come out. Converted one by one, the mark would have no code
                                // of its own.
                                Tippe(L"a\u0308");
                                Enter(d);
                            },
                            true, "\xE4"},
                    TTasten{"SurrogatePairFromAnImeIsOneQuestionMark", "",
                            [](HWND d) {
                                // The tree lies outside the first plane and takes two UTF-16
                                // units. The row fails if each half turns into its own question
                                // mark.
                                Tippe(L"x\U0001F333y");
                                Enter(d);
                            },
                            true, "x?y"}),
    Zeilenname);

TEST_F(DialogTest, FieldHoldsAtMost255TypedCharacters)
{
    std::string text = "123";
    std::size_t laenge = 0;
    EXPECT_TRUE(Frage(text, [&](HWND dialog) {
        // The first of these replaces "123", so the field holds 250 characters. Of the ten digits
        // that follow, "01234" fills it to 255 and "56789" is refused.
        Tippe(std::wstring(250, L'\u00E4'));
        Tippe(L"0123456789");
        // Read before Enter, which closes the dialog and takes the field with it.
        laenge = RuhigerText(Feld(dialog)).size();
        Enter(dialog);
    }));
    EXPECT_EQ(laenge, 255u);
    EXPECT_EQ(text, std::string(250, '\xE4') + "01234");
}

// The limit counts characters: 255 of them outside the first plane fit, two units each.
TEST_F(DialogTest, FieldHolds255CharactersOfTwoUnits)
{
    std::string text;
    EXPECT_TRUE(Frage(text, [&](HWND dialog) {
        std::wstring baeume;
        // One tree more than fits: 256 of them are 512 units, and the 255 that stay are 510. A
        // limit counted in units would stop at 127 whole trees.
        for (int i = 0; i < 256; ++i)
            baeume += L"\U0001F333";
        Tippe(baeume);
        Enter(dialog);
    }));
    EXPECT_EQ(text, std::string(255, '?'));
}

// At the limit a character typed in the middle is refused, and the rest stays as it was.
TEST_F(DialogTest, CharacterTypedInTheMiddleOfAFullFieldIsRefused)
{
    // Exactly 255 characters, with different letters on either side of the caret. Had the X been
    // let in by pushing out the last character, the text would show it, with one "b" fewer.
    const std::string voll = std::string(100, 'a') + std::string(155, 'b');
    std::string text = voll;
    std::wstring gezeigt;
    EXPECT_TRUE(Frage(text, [&](HWND dialog) {
        // Home also drops the selection; otherwise the X would replace the whole text. After 100
        // steps to the right the caret stands between the last "a" and the first "b".
        Taste(VK_HOME);
        for (int i = 0; i < 100; ++i)
            Taste(VK_RIGHT);
        Tippe(L"X");
        Tippe(L"\U0001F333");
        gezeigt = RuhigerText(Feld(dialog));
        Enter(dialog);
    }));
    EXPECT_EQ(gezeigt.size(), 255u);
    EXPECT_EQ(text, voll);
}

// One row: what lies on the clipboard, what the field shows after the paste in UTF-16, and the
// answer with one byte a character.
struct TPaste {
    const char* name;
    std::wstring zwischenablage;
    std::wstring feld;
    std::string antwort;
};

class PasteTest : public DialogTest, public testing::WithParamInterface<TPaste> {};

// Ctrl+V replaces the selected suggestion with the clipboard's text, as the field keeps it.
TEST_P(PasteTest, PastedTextAsTheFieldKeepsIt)
{
    SetzeZwischenablage(GetParam().zwischenablage);
    std::string text = "123";
    std::wstring feld;
    EXPECT_TRUE(Frage(text, [&](HWND dialog) {
        // Letter keys have their capital's character code as key code. A row whose field ended as
        // "123" again could not be told from a paste that has not arrived yet.
        Taste('V', {VK_CONTROL});
        // The paste reaches the field through its thread's queue, some time after the keys.
        feld = GeaenderterText(Feld(dialog), L"123");
        Enter(dialog);
    }));
    EXPECT_EQ(feld, GetParam().feld);
    EXPECT_EQ(text, GetParam().antwort);
}

// Appends blocks of ten until there are at least n digits, then cuts: 255 takes 26 blocks and ends
// in "4". A shorter result is thus the beginning of a longer one, which lets Ziffern(255) be the
// expected start of Ziffern(300).
std::wstring Ziffern(std::size_t n)
{
    std::wstring text;
    while (text.size() < n)
        text += L"0123456789";
    return text.substr(0, n);
}

// Copies each wide character into a single byte, which keeps its value only because digits are
// ASCII.
std::string ZiffernText(std::size_t n)
{
    const std::wstring ziffern = Ziffern(n);
    return std::string(ziffern.begin(), ziffern.end());
}

// Here n counts characters, not units: Baeume(300) has a size() of 600.
std::wstring Baeume(int n)
{
    std::wstring text;
    for (int i = 0; i < n; ++i)
        text += L"\U0001F333";
    return text;
}

// In the rows with line breaks, \r\n together gives one blank, and \r or \n alone gives one too.
// Breaks at the end vanish, so a text of nothing but breaks leaves the field empty.
INSTANTIATE_TEST_SUITE_P(
    Table, PasteTest,
    testing::Values(TPaste{"Number", L"4711", L"4711", "4711"},
                    TPaste{"LongerThan255KeepsTheFirst255", Ziffern(300), Ziffern(255),
                           ZiffernText(255)},
                    // The field shows what the answer holds: a pair as one "?", a letter and
                    // its mark composed.
                    TPaste{"SurrogatePairs", L"a\U0001F333b", L"a?b", "a?b"},
                    TPaste{"ManySurrogatePairsKeep255Characters", Baeume(300),
                           std::wstring(255, L'?'), std::string(255, '?')},
                    TPaste{"DecomposedUmlaut", L"Mu\u0308ller", L"M\u00FCller", "M\xFCller"},
                    TPaste{"LineBreakAtTheEndIsDropped", L"42\r\n", L"42", "42"},
                    TPaste{"LineBreaksInsideBecomeBlanks", L"ab\r\ncd\ref\ngh\n", L"ab cd ef gh",
                           "ab cd ef gh"},
                    TPaste{"OnlyLineBreaks", L"\r\n\r\n", L"", ""}),
    Zeilenname);

// Pasted into the middle of a text, what goes past 255 characters is cut off at the end of
// the paste: the text after the caret stays.
TEST_F(DialogTest, PasteIntoTheMiddleKeepsTheTextAfterTheCaret)
{
    SetzeZwischenablage(std::wstring(300, L'x'));
    std::string text = "ab";
    EXPECT_TRUE(Frage(text, [&](HWND dialog) {
        // Home drops the selection, which the paste would otherwise replace, and one step right
        // puts the caret between "a" and "b". The two letters leave room for 255 - 2 = 253 of the
        // 300 pasted.
        Taste(VK_HOME);
        Taste(VK_RIGHT);
        Taste('V', {VK_CONTROL});
        Enter(dialog);
    }));
    EXPECT_EQ(text, "a" + std::string(253, 'x') + "b");
}

// The box is chosen by a pointer to a member function, so one test body serves all three. They
// must share its signature.
struct TBox {
    const char* name;
    void (TNativDialoge::*zeige)(std::string_view);
    std::wstring caption;
    LPCWSTR symbol; // null: none
};

class BoxTest : public DialogTest, public testing::WithParamInterface<TBox> {};

TEST_P(BoxTest, ShowsCaptionIconTextAndOneOk)
{
    const TBox& fall = GetParam();
    // As in Frage, the helper starts first, because the call that shows the box does not return
    // until the box is closed.
    TDiener diener([&] {
        const HWND box = WarteAufFenster(fall.caption);
        ASSERT_NE(box, nullptr) << "no box";
        EXPECT_EQ(Botschaft(box), L"Import des Bin\u00E4rbaumes\nDiese Option ist noch nicht "
                                  L"implementiert.");
        // With no module given, LoadIconW returns the shared handle of a system icon, so comparing
        // handles is enough to tell which icon the box shows.
        EXPECT_EQ(Symbol(box), fall.symbol ? LoadIconW(nullptr, fall.symbol) : nullptr);
        EXPECT_EQ(Knoepfe(box), std::vector<std::wstring>{L"OK"});
        for (const HWND knopf : Kinder(box, L"Button"))
            EXPECT_TRUE(VonSteuerelementen6(knopf)) << "a button of the older controls";
        EXPECT_TRUE(Zentriert(box));
        EXPECT_FALSE(IsWindowEnabled(haupt.Handle())) << "the window is not locked while modal";
        // Closes the box, so that the call below can return.
        Taste(VK_RETURN);
    });
    (dialoge.*fall.zeige)("Import des Bin\xE4rbaumes\nDiese Option ist noch nicht implementiert.");
    diener.Warte();
    EXPECT_TRUE(IsWindowEnabled(haupt.Handle()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, BoxTest,
    testing::Values(TBox{"Information", &TNativDialoge::InformationBox, L"Information",
                         IDI_INFORMATION},
                    TBox{"PlainMessage", &TNativDialoge::ShowMessage, L"quorbel", nullptr},
                    TBox{"Error", &TNativDialoge::ErrorBox, L"quorbel", IDI_HAND}),
    Zeilenname);

TEST_F(DialogTest, BoxClosesWithEscapeAndWithTheCloseButton)
{
    // One box for each way of closing, each with its own helper. Warte at the end of the round
    // keeps the helper from outliving the variables it refers to.
    for (const bool knopf : {false, true}) {
        TDiener diener([&] {
            const HWND box = WarteAufFenster(L"Information");
            ASSERT_NE(box, nullptr);
            if (knopf)
                PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
            else
                Taste(VK_ESCAPE);
        });
        dialoge.InformationBox("Element bereits vorhanden.");
        diener.Warte();
    }
}

// An error that quotes a long answer without a blank: the box stays on the screen, and its
// text is broken into lines that fit it, so none of it runs off the box.
TEST_F(DialogTest, LongWordStaysInsideTheBox)
{
    // A wide letter and no blank, so wrapping at blanks alone could not make it fit.
    const std::string wort(255, 'W');
    TDiener diener([&] {
        const HWND box = WarteAufFenster(L"quorbel");
        ASSERT_NE(box, nullptr);
        RECT rahmen{};
        GetWindowRect(box, &rahmen);
        MONITORINFO bildschirm{};
        bildschirm.cbSize = sizeof bildschirm;
        GetMonitorInfoW(MonitorFromWindow(box, MONITOR_DEFAULTTOPRIMARY), &bildschirm);
        EXPECT_GE(rahmen.left, bildschirm.rcWork.left);
        EXPECT_LE(rahmen.right, bildschirm.rcWork.right);
        // Broken into lines, but nothing left out.
        std::wstring botschaft = Botschaft(box);
        // The breaks are the only thing the box may add to the message. Without them the text has
        // to be the one passed in, to the last letter.
        std::erase(botschaft, L'\n');
        EXPECT_EQ(botschaft,
                  L"'" + std::wstring(255, L'W') + L"' ist kein g\u00FCltiger Integerwert.");
        RECT innen{};
        GetClientRect(box, &innen);
        for (const HWND teil : Kinder(box, L"Static")) {
            // The icon is a Static control as well, but has no text to measure. The style's type
            // is a number in its low bits, not a flag, hence the mask.
            if ((GetWindowLongW(teil, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                continue;
            RECT feld{};
            GetWindowRect(teil, &feld);
            // GetWindowRect answers in screen coordinates, while innen is in those of the box. The
            // rectangle is converted as its two corner points.
            MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&feld), 2);
            EXPECT_LE(feld.right, innen.right);
            // The text as the control lays it out in its width: every line fits it, and all
            // lines fit its height.
            const TFensterDC dc = HoleDC(teil);
            // The device context has to carry the control's own font, or the measured widths would
            // be those of another one.
            const TAuswahl schrift(dc.get(),
                                   reinterpret_cast<HFONT>(SendMessageW(teil, WM_GETFONT, 0, 0)));
            const std::wstring text = Text(teil);
            // Starts with the control's width and no height. DT_CALCRECT draws nothing: it sets
            // the height to what the lines need, and widens the rectangle when a word is too wide
            // to wrap. An overlong line thus shows up in platz.right and too many lines in
            // platz.bottom.
            RECT platz{0, 0, feld.right - feld.left, 0};
            DrawTextW(dc.get(), text.c_str(), -1, &platz,
                      DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
            EXPECT_LE(platz.right, feld.right - feld.left);
            EXPECT_LE(platz.bottom, feld.bottom - feld.top);
        }
        Taste(VK_RETURN);
    });
    dialoge.ErrorBox("'" + wort + "' ist kein g\xFCltiger Integerwert.");
    diener.Warte();
}

} // namespace
