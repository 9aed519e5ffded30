// The program's window on Win32 under Wine, as a user meets it: the application object
// creates TF_Baum and runs its message loop, while a second thread works the keyboard with
// real key events and reads what the windows show. Covered: the native menu against the menu
// table, the function keys (F10 without opening the menu bar, F6 without anything), Alt and
// the underlined letters, new trees, the worked example drawn, errors in the error box, the
// diagram's description for screen readers, and every way of closing.

#include "fensterhilfe.h"

#include "backends/win32/paintbox.h"
#include "gui/anwendung.h"
#include "support/baumtext.h"
#include "support/menueerwartung.h"
#include "ui/baumformular.h"

#include "support/zeilen.h"

#include <gtest/gtest.h>

#include <oleacc.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using ::PrintTo; // a row prints as its name (support/zeilen.h)

const std::wstring Hauptcaption = L"Suchbaum-Demonstration";

/// The paint box: the main window's one child.
HWND PaintBox(HWND haupt) { return GetWindow(haupt, GW_CHILD); }

/// What the paint box shows once the screen has caught up with its picture. The window's
/// thread draws into the picture and copies it to the screen in WM_PAINT, which its message
/// loop takes only once no message sent to it is waiting: right after Warte, the screen may
/// still lack the last drawing.
TFoto Gezeigt(HWND pb)
{
    for (int n = 0; n < 500 && GetUpdateRect(pb, nullptr, FALSE); ++n)
        Sleep(10);
    // Handled after the WM_PAINT that may be under way has ended.
    Warte(pb);
    return TFoto(pb);
}

int Tinte(HWND pb)
{
    const TFoto foto = Gezeigt(pb);
    int n = 0;
    for (int y = 0; y < foto.Hoehe(); ++y)
        for (int x = 0; x < foto.Breite(); ++x)
            n += foto.Punkt(x, y) != GetSysColor(COLOR_BTNFACE) ? 1 : 0;
    return n;
}

/// What a screen reader is told of a window's client area through its accessible object.
struct TZugang {
    LONG rolle = 0;
    LONG zustand = 0;
    std::wstring name;
    std::wstring beschreibung;
    std::wstring wert;
};

/// Asks as a screen reader does: the client area's accessible object, from its window. (Under
/// Wine a client in another process is refused the object, so the test asks from its own.)
TZugang FrageZugang(HWND fenster)
{
    TZugang zugang;
    IAccessible* objekt = nullptr;
    const HRESULT hr =
        AccessibleObjectFromWindow(fenster, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&objekt));
    if (hr != S_OK || objekt == nullptr) {
        ADD_FAILURE() << "no accessible object: " << std::hex << hr;
        return zugang;
    }
    VARIANT selbst{};
    selbst.vt = VT_I4;
    selbst.lVal = CHILDID_SELF;
    VARIANT v{};
    if (objekt->get_accRole(selbst, &v) == S_OK && v.vt == VT_I4)
        zugang.rolle = v.lVal;
    if (objekt->get_accState(selbst, &v) == S_OK && v.vt == VT_I4)
        zugang.zustand = v.lVal;
    const auto text = [&](HRESULT (STDMETHODCALLTYPE IAccessible::*frage)(VARIANT, BSTR*)) {
        BSTR t = nullptr;
        EXPECT_EQ((objekt->*frage)(selbst, &t), S_OK);
        std::wstring ergebnis = t != nullptr ? t : L"";
        SysFreeString(t);
        return ergebnis;
    };
    zugang.name = text(&IAccessible::get_accName);
    zugang.beschreibung = text(&IAccessible::get_accDescription);
    zugang.wert = text(&IAccessible::get_accValue);
    objekt->Release();
    return zugang;
}

/// The changes announced of one window's client area, counted by kind of event, as a screen
/// reader hears of them: through a hook of the system's events, on the thread that made it.
class TLauscher {
public:
    explicit TLauscher(HWND fenster)
    {
        ziel = fenster;
        haken = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
                                &Gehoert, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        EXPECT_NE(haken, nullptr) << "no event hook";
    }
    ~TLauscher()
    {
        if (haken != nullptr)
            UnhookWinEvent(haken);
        ziel = nullptr;
    }
    /// The events of each kind since the last call, after the window's thread has done what was
    /// asked of it and the events have had time to come.
    std::map<DWORD, int> Gehoert(HWND haupt)
    {
        Warte(haupt);
        for (int n = 0; n < 20; ++n) {
            Pumpe();
            Sleep(10);
        }
        return std::exchange(gehoert, {});
    }

private:
    static void CALLBACK Gehoert(HWINEVENTHOOK, DWORD ereignis, HWND fenster, LONG objekt,
                                 LONG kind, DWORD, DWORD)
    {
        if (fenster == ziel && objekt == OBJID_CLIENT && kind == CHILDID_SELF)
            ++gehoert[ereignis];
    }
    static inline HWND ziel = nullptr;
    static inline std::map<DWORD, int> gehoert;
    HWINEVENTHOOK haken = nullptr;
};

/// The menus open on the screen (popup menus of the window class #32768).
int OffeneMenues()
{
    int n = 0;
    for (HWND menue = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); menue != nullptr;
         menue = FindWindowExW(nullptr, menue, L"#32768", nullptr))
        n += IsWindowVisible(menue) ? 1 : 0;
    return n;
}

bool ImMenue(HWND haupt)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(haupt, nullptr), &info);
    return (info.flags & GUI_INMENUMODE) != 0;
}

/// Alt, then the underlined letters, as a user goes down the menus from the keyboard: Alt
/// pressed and let go takes the keyboard to the menu bar, and each letter opens its menu or
/// chooses its item, once the menu it belongs to is open. Under Xvfb, Wine now and then loses
/// the key that should open the first menu, or a letter typed while a menu appears (with Alt
/// held it loses more, so Alt is let go first; on Windows, Alt+B, N, S goes the same way). A
/// path whose menus did not open is left with Escape and taken again, up to three times.
void Menuepfad(HWND haupt, std::initializer_list<WORD> buchstaben)
{
    for (int versuch = 0; versuch < 3; ++versuch) {
        if (versuch > 0) {
            // Said in the log by the test's name, so that a retry never passes unseen.
            const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
            std::printf("RETRY %s.%s: the menus of the path did not open (a key lost by Wine), "
                        "try %d of 3\n",
                        test->test_suite_name(), test->name(), versuch + 1);
        }
        WarteAufFokus(haupt);
        Druecke(VK_MENU, true);
        Druecke(VK_MENU, false);
        for (int n = 0; n < 200 && !ImMenue(haupt); ++n)
            Sleep(10);
        bool offen = true;
        std::size_t i = 0;
        for (const WORD b : buchstaben) {
            const int vorher = OffeneMenues();
            Taste(b);
            if (++i == buchstaben.size())
                break;
            int n = 0;
            for (; n < 200 && OffeneMenues() <= vorher; ++n)
                Sleep(10);
            if (n == 200) {
                offen = false;
                break;
            }
        }
        if (offen) {
            Warte(haupt);
            return;
        }
        for (int n = 0; n < 4 && (ImMenue(haupt) || OffeneMenues() > 0); ++n)
            Taste(VK_ESCAPE);
    }
    ADD_FAILURE() << "the menus of the path did not open";
}

/// Opens the insert dialog with F4 (or the delete dialog with F3), types `schluessel` over the
/// suggestion and confirms it.
void FuegeEin(HWND haupt, const std::wstring& schluessel, WORD taste = VK_F4)
{
    Warte(haupt);
    Taste(taste);
    const HWND dialog = WarteAufFenster(taste == VK_F4 ? L"Einf\u00FCgen" : L"L\u00F6schen");
    ASSERT_NE(dialog, nullptr);
    Tippe(schluessel);
    Taste(VK_RETURN);
    ASSERT_TRUE(WarteBisZu(dialog));
    Warte(haupt);
}

/// The prompt of the dialog that F4 opens now; the dialog is cancelled.
std::wstring EinfuegePrompt()
{
    if (const HWND haupt = WarteAufFenster(L"Suchbaum-Demonstration"))
        WarteAufFokus(haupt);
    Taste(VK_F4);
    const HWND dialog = WarteAufFenster(L"Einf\u00FCgen");
    if (dialog == nullptr)
        return L"<no dialog>";
    const auto texte = Kinder(dialog, L"Static");
    const std::wstring prompt = texte.empty() ? L"" : Text(texte[0]);
    Taste(VK_ESCAPE);
    WarteBisZu(dialog);
    return prompt;
}

class WindowTest : public testing::Test {
protected:
    /// Runs the program's window with `schritte` as the user, until the window is closed; a
    /// window that the steps left open is closed after them.
    void Laufe(const std::function<void(HWND)>& schritte)
    {
        int argc = 1;
        char name[] = "quorbel";
        char* argv[] = {name, nullptr};
        TApplication anwendung(argc, argv);
        TF_Baum& form = anwendung.CreateForm<TF_Baum>();
        F_Baum = &form;
        TDiener diener([&] {
            // The user's side asks as a screen reader does, from a thread in COM's
            // multithreaded apartment; the diagram's object lives in the window's thread.
            const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
            const std::unique_ptr<void, void (*)(void*)> ende(com ? &anwendung : nullptr,
                                                              [](void*) { CoUninitialize(); });
            const HWND haupt = WarteAufFenster(Hauptcaption);
            ASSERT_NE(haupt, nullptr) << "no main window";
            // A user's first key comes after the window was shown and activated: a message
            // sent now is handled once the message loop runs, after the activation.
            Warte(haupt);
            schritte(haupt);
            if (IsWindow(haupt))
                PostMessageW(haupt, WM_CLOSE, 0, 0);
        });
        ergebnis = anwendung.Run();
        beendet = true;
        diener.Warte();
        baumNachher = BaumText(form.suchbaum.get());
        F_Baum = nullptr;
    }

    int ergebnis = -1;
    /// Set once the message loop has ended, with the last window closed.
    std::atomic<bool> beendet = false;
    std::string baumNachher;
};

void Sammle(HMENU menue, const std::vector<std::wstring>& pfad,
            std::vector<std::vector<std::wstring>>& zeilen)
{
    for (int i = 0; i < GetMenuItemCount(menue); ++i) {
        wchar_t puffer[256] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = puffer;
        info.cch = 256;
        GetMenuItemInfoW(menue, static_cast<UINT>(i), TRUE, &info);
        std::wstring caption = (info.fType & MFT_SEPARATOR) ? L"-" : puffer;
        std::wstring taste;
        if (const auto tab = caption.find(L'\t'); tab != std::wstring::npos) {
            taste = caption.substr(tab + 1);
            caption.resize(tab);
        }
        std::vector<std::wstring> zeile = pfad;
        zeile.push_back(caption);
        zeile.push_back(taste);
        zeilen.push_back(zeile);
        if (info.hSubMenu != nullptr) {
            std::vector<std::wstring> tiefer = pfad;
            tiefer.push_back(caption);
            Sammle(info.hSubMenu, tiefer, zeilen);
        }
    }
}

// Every item in the order of the table: the menus above it, its caption with the mark the
// menu gives it (the four kinds of tree get I, S, P and A), and its function key beside it.
TEST_F(WindowTest, NativeMenuIsTheMenuTable)
{
    std::vector<std::vector<std::wstring>> gezeigt;
    Laufe([&](HWND haupt) { Sammle(GetMenu(haupt), {}, gezeigt); });
    std::vector<std::vector<std::wstring>> erwartet;
    for (const TMenuErwartung& zeile : Menueerwartung()) {
        std::vector<std::wstring> z;
        for (const std::string& oben : zeile.pfad)
            z.push_back(Breit(oben));
        z.push_back(Breit(zeile.caption));
        z.push_back(Breit(zeile.taste));
        erwartet.push_back(z);
    }
    EXPECT_EQ(gezeigt, erwartet);
}

// Maximized, with the normal bounds of the layout to return to, the caption, the program's
// icon, and the paint box filling the client area; the activation made it an Integer tree.
TEST_F(WindowTest, OpensMaximizedWithItsLayout)
{
    Laufe([&](HWND haupt) {
        EXPECT_TRUE(IsZoomed(haupt));
        WINDOWPLACEMENT lage{};
        lage.length = sizeof lage;
        GetWindowPlacement(haupt, &lage);
        const UINT dpi = GetDpiForWindow(haupt);
        const RECT& normal = lage.rcNormalPosition;
        EXPECT_EQ(MulDiv(normal.left, 96, static_cast<int>(dpi)), 174);
        EXPECT_EQ(MulDiv(normal.top, 96, static_cast<int>(dpi)), 148);
        EXPECT_EQ(MulDiv(normal.right - normal.left, 96, static_cast<int>(dpi)), 745);
        EXPECT_EQ(MulDiv(normal.bottom - normal.top, 96, static_cast<int>(dpi)), 489);
        EXPECT_NE(GetClassLongPtrW(haupt, GCLP_HICON), 0);

        RECT innen{};
        GetClientRect(haupt, &innen);
        RECT pb{};
        GetClientRect(PaintBox(haupt), &pb);
        EXPECT_EQ(pb.right, innen.right);
        EXPECT_EQ(pb.bottom, innen.bottom);
        EXPECT_EQ(Tinte(PaintBox(haupt)), 0);
        EXPECT_EQ(EinfuegePrompt(), L"Geben Sie die Zahl an:");
    });
    EXPECT_EQ(ergebnis, 0);
}

struct TTaste {
    const char* name;
    WORD taste;
    /// The caption and text of the window the key opens; empty caption for none.
    std::wstring caption;
    std::wstring text;
};

class FunctionKeyTest : public WindowTest, public testing::WithParamInterface<TTaste> {};

// Each function key does what its item does; F10 runs its item without opening the menu bar,
// and keys are the window's again once the box is closed.
TEST_P(FunctionKeyTest, FunctionKeyRunsItsItem)
{
    const TTaste& fall = GetParam();
    Laufe([&](HWND haupt) {
        Taste(fall.taste);
        if (fall.caption.empty()) {
            EXPECT_TRUE(NichtsGeschehen(haupt));
        } else {
            const std::wstring caption = fall.caption == L"<titel>" ? Titel() : fall.caption;
            const HWND fenster = WarteAufFenster(caption);
            ASSERT_NE(fenster, nullptr) << "nothing opened";
            const auto texte = Kinder(fenster, L"Static");
            const std::wstring gezeigt = Kinder(fenster, L"Edit").empty()
                                             ? Botschaft(fenster)
                                             : (texte.empty() ? L"" : Text(texte[0]));
            EXPECT_EQ(gezeigt, fall.text);
            Taste(VK_ESCAPE);
            ASSERT_TRUE(WarteBisZu(fenster));
            EXPECT_TRUE(NichtsGeschehen(haupt));
        }
        // The keyboard still reaches the window's shortcuts.
        EXPECT_EQ(EinfuegePrompt(), L"Geben Sie die Zahl an:");
    });
}

const std::wstring Nni = L"\nDiese Option ist noch nicht implementiert.";

INSTANTIATE_TEST_SUITE_P(
    Table, FunctionKeyTest,
    testing::Values(TTaste{"F3", VK_F3, L"L\u00F6schen", L"Geben Sie die Wurzel an:"},
                    TTaste{"F4", VK_F4, L"Einf\u00FCgen", L"Geben Sie die Zahl an:"},
                    TTaste{"F5", VK_F5, L"", L""}, TTaste{"F6", VK_F6, L"", L""},
                    TTaste{"F7", VK_F7, L"<titel>", L"H\u00F6henbalance eines Knotens" + Nni},
                    TTaste{"F8", VK_F8, L"<titel>", L"Gewichtsbalance eines Knotens" + Nni},
                    TTaste{"F9", VK_F9, L"<titel>", L"Ermittlung der Knotenanzahl im Baum" + Nni},
                    TTaste{"F10", VK_F10, L"<titel>",
                           L"Ermittlung der mittleren Wegl\u00E4nge im Baum" + Nni},
                    TTaste{"F11", VK_F11, L"", L""}),
    Zeilenname);

// Alt with the underlined letters: Bearbeiten, Neuer Baum, then the kind's automatic letter.
TEST_F(WindowTest, AltPathsChooseTheKindOfTree)
{
    Laufe([&](HWND haupt) {
        Menuepfad(haupt, {'B', 'N', 'S'});
        EXPECT_EQ(EinfuegePrompt(), L"Geben Sie die Zeichenkette an:");
        Menuepfad(haupt, {'B', 'N', 'P'});
        EXPECT_EQ(EinfuegePrompt(), L"Geben Sie die x-Koordinate an:");
        Menuepfad(haupt, {'B', 'N', 'A'});
        EXPECT_EQ(EinfuegePrompt(), L"Geben Sie den Namen an:");
        Menuepfad(haupt, {'B', 'N', 'I'});
        EXPECT_EQ(EinfuegePrompt(), L"Geben Sie die Zahl an:");
        // Datei, Export, PreOrder: a placeholder's notice.
        Menuepfad(haupt, {'D', 'E', 'R'});
        const HWND box = WarteAufFenster(Titel());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Botschaft(box), L"PreOrder-Traversierung des Baumes" + Nni);
        Taste(VK_RETURN);
        WarteBisZu(box);
    });
}

// The worked example typed in with F4: drawn where the layout puts it on the maximized
// window, and described for a screen reader.
TEST_F(WindowTest, WorkedExampleIsDrawnAndDescribed)
{
    Laufe([&](HWND haupt) {
        for (const wchar_t* schluessel : {L"50", L"30", L"70", L"20", L"40", L"80"})
            FuegeEin(haupt, schluessel);
        const HWND pb = PaintBox(haupt);
        RECT innen{};
        GetClientRect(pb, &innen);
        const int w = innen.right;
        const int e = innen.bottom / 3;
        const TFoto foto = Gezeigt(pb);
        auto tinte = [&](int xMitte, int y) {
            int n = 0;
            for (int dy = 0; dy < 15; ++dy)
                for (int dx = -7; dx < 7; ++dx)
                    n += foto.Punkt(xMitte + dx, y + dy) != GetSysColor(COLOR_BTNFACE) ? 1 : 0;
            return n;
        };
        EXPECT_GT(tinte(w / 2, 0), 10) << "50";
        EXPECT_GT(tinte(w / 2 - w / 4, e), 10) << "30";
        EXPECT_GT(tinte(w / 2 + w / 4, e), 10) << "70";
        EXPECT_GT(tinte(w / 2 - w / 4 - w / 8, 2 * e), 10) << "20";
        EXPECT_GT(tinte(w / 2 - w / 4 + w / 8, 2 * e), 10) << "40";
        EXPECT_GT(tinte(w / 2 + w / 4 + w / 8, 2 * e), 10) << "80";
        EXPECT_EQ(tinte(w / 2 + w / 4 - w / 8, 2 * e), 0) << "70 has no left child";

        // What a screen reader asks of the diagram: its name, and its description and value.
        const TZugang zugang = FrageZugang(pb);
        EXPECT_EQ(zugang.name, L"Baumdiagramm");
        EXPECT_EQ(zugang.beschreibung,
                  L"Integer-Baum: 50 (links 30 (links 20, rechts 40), rechts 70 (rechts 80))");
    });
    EXPECT_EQ(baumNachher, ".") << "the window released its tree when closed";
}

// The diagram as a screen reader has it, from its accessible object: a chart named
// "Baumdiagramm", focused, whose description and value are the tree as text. The object is made
// at the first request, after some commands, and gives the texts of every command after; each
// command that changes the tree announces one change of the description and one of the value.
TEST_F(WindowTest, ScreenReaderReadsTheDiagramAfterEveryCommand)
{
    Laufe([&](HWND haupt) {
        FuegeEin(haupt, L"50");
        FuegeEin(haupt, L"30");
        const HWND pb = PaintBox(haupt);
        TLauscher lauscher(pb);
        const struct {
            const char* schritt;
            std::function<void()> befehl;
            std::wstring text;
        } schritte[] = {
            {"first request, after two keys", [] {}, L"Integer-Baum: 50 (links 30)"},
            {"a key inserted", [&] { FuegeEin(haupt, L"70"); },
             L"Integer-Baum: 50 (links 30, rechts 70)"},
            {"a key deleted", [&] { FuegeEin(haupt, L"30", VK_F3); },
             L"Integer-Baum: 50 (rechts 70)"},
            {"a new tree of texts",
             [&] {
                 Menuepfad(haupt, {'B', 'N', 'S'});
             },
             L"String-Baum: leer"},
        };
        for (const auto& s : schritte) {
            lauscher.Gehoert(haupt);
            s.befehl();
            const std::map<DWORD, int> gehoert = lauscher.Gehoert(haupt);
            const TZugang zugang = FrageZugang(pb);
            SCOPED_TRACE(s.schritt);
            EXPECT_EQ(zugang.rolle, ROLE_SYSTEM_CHART);
            EXPECT_EQ(zugang.name, L"Baumdiagramm");
            EXPECT_EQ(zugang.beschreibung, s.text);
            EXPECT_EQ(zugang.wert, s.text);
            EXPECT_TRUE(zugang.zustand & STATE_SYSTEM_FOCUSABLE);
            EXPECT_TRUE(zugang.zustand & STATE_SYSTEM_FOCUSED);
            EXPECT_TRUE(zugang.zustand & STATE_SYSTEM_READONLY);
            const bool befehl = s.text != schritte[0].text;
            const std::map<DWORD, int> erwartet =
                befehl ? std::map<DWORD, int>{{EVENT_OBJECT_DESCRIPTIONCHANGE, 1},
                                              {EVENT_OBJECT_VALUECHANGE, 1}}
                       : std::map<DWORD, int>{};
            EXPECT_EQ(gehoert, erwartet);
        }
        // Redrawing changes nothing a screen reader would have to say again.
        Taste(VK_F5);
        EXPECT_EQ(lauscher.Gehoert(haupt), (std::map<DWORD, int>{}));
    });
}

// A new tree of any kind: the tree is gone and the paint box cleared at once.
TEST_F(WindowTest, NewTreeClearsThePaintBox)
{
    Laufe([&](HWND haupt) {
        FuegeEin(haupt, L"42");
        ASSERT_GT(Tinte(PaintBox(haupt)), 10);
        Menuepfad(haupt, {'B', 'N', 'I'});
        EXPECT_EQ(Tinte(PaintBox(haupt)), 0);
        Taste(VK_F5);
        EXPECT_EQ(Tinte(PaintBox(haupt)), 0) << "the old tree came back";
    });
}

// An answer that is no integer: the error box with the application's title, the stop icon
// and the message; the tree and its picture stay as they were.
TEST_F(WindowTest, ErrorShowsInTheErrorBox)
{
    Laufe([&](HWND haupt) {
        FuegeEin(haupt, L"7");
        const int vorher = Tinte(PaintBox(haupt));
        ASSERT_GT(vorher, 10);
        Taste(VK_F4);
        const HWND dialog = WarteAufFenster(L"Einf\u00FCgen");
        ASSERT_NE(dialog, nullptr);
        Tippe(L"abc");
        Taste(VK_RETURN);
        const HWND box = WarteAufFenster(Titel());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Botschaft(box), L"'abc' ist kein g\u00FCltiger Integerwert.");
        EXPECT_EQ(Symbol(box), LoadIconW(nullptr, IDI_HAND));
        Taste(VK_RETURN);
        WarteBisZu(box);
        EXPECT_TRUE(NichtsGeschehen(haupt));
        EXPECT_EQ(Tinte(PaintBox(haupt)), vorher);
        // The window goes on: the next key is inserted beside the first.
        FuegeEin(haupt, L"9");
        EXPECT_GT(Tinte(PaintBox(haupt)), vorher);
    });
}

struct TSchliessen {
    const char* name;
    std::function<void(HWND)> schritte;
};

class CloseTest : public WindowTest, public testing::WithParamInterface<TSchliessen> {};

// Every way of closing ends the program at once, without a question, and releases the tree.
TEST_P(CloseTest, EndsTheProgramAndReleasesTheTree)
{
    bool zu = false;
    Laufe([&](HWND haupt) {
        FuegeEin(haupt, L"5");
        GetParam().schritte(haupt);
        zu = WarteBisZu(haupt);
    });
    EXPECT_TRUE(zu) << "the window stayed open";
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(baumNachher, ".");
}

// The window closed from outside (the task bar, the end of the session) while an input dialog
// of a command is open: the dialog goes with it, as cancelled, and no box follows.
TEST_F(WindowTest, ClosingWhileADialogIsOpen)
{
    bool zu = false;
    Laufe([&](HWND haupt) {
        FuegeEin(haupt, L"5");
        Taste(VK_F4);
        const HWND dialog = WarteAufFenster(L"Einf\u00FCgen");
        ASSERT_NE(dialog, nullptr);
        PostMessageW(haupt, WM_CLOSE, 0, 0);
        zu = WarteBisZu(haupt);
        EXPECT_FALSE(IsWindow(dialog));
        // A box that followed the close would hold the message loop open.
        Schritt("waiting for the end of the message loop, or a window");
        const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!beendet && Andere(nullptr).empty() && std::chrono::steady_clock::now() < frist)
            Sleep(1);
        EXPECT_TRUE(beendet || !Andere(nullptr).empty())
            << "deadline of 5 s passed: waiting for the end of the message loop, or a window";
        EXPECT_TRUE(Andere(nullptr).empty()) << "a window is left open";
    });
    EXPECT_TRUE(zu) << "the window stayed open";
    EXPECT_EQ(baumNachher, ".");
}

INSTANTIATE_TEST_SUITE_P(
    Table, CloseTest,
    testing::Values(TSchliessen{"AltF4", [](HWND) { Taste(VK_F4, {VK_MENU}); }},
                    TSchliessen{"DateiBeenden",
                                [](HWND haupt) {
                                    Menuepfad(haupt, {'D', 'B'});
                                }},
                    TSchliessen{"CloseButton",
                                [](HWND haupt) {
                                    // What the close button in the caption sends.
                                    PostMessageW(haupt, WM_SYSCOMMAND, SC_CLOSE, 0);
                                }}),
    Zeilenname);

} // namespace
