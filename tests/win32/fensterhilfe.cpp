/*
 * Drives real windows from a test and observes the outcome. Keys are injected with SendInput and
 * counted in Gesendet, while hooks on the window's thread count in Genommen what it takes from its
 * queue; WarteAufTasten compares the two and then sends a posted mark after them, so that a step
 * returns once the keys' consequences have been handled. TTastenhaken must therefore exist on the
 * window's thread before keys are sent, and the steps must run on another thread, because these
 * waits do not pump messages. WarteBis does pump, so the waits for windows and texts built on it
 * also work on a thread that owns windows. The remaining helpers read captions, child controls and
 * pixels, or put up an empty window to test against.
 */
#include "fensterhilfe.h"

#include "backends/win32/griff.h"
#include "backends/win32/paintbox.h"
#include "gui/anwendung.h"
#include "support/befehlsfaelle.h"
#include "support/namen.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// Limit for WarteBis and WarteAufFokus. WarteBis just returns false when it runs out, whereas
// WarteAufFokus fails the test with a message that has the 5 s written into it.
constexpr auto Geduld = std::chrono::seconds(5);
/// How long a window's thread may take to answer a message sent to it.
constexpr UINT Antwortfrist = 20000;

/// The thread whose keys TTastenhaken counts (none: 0), the key events it has taken from its
/// queue, the marks posted to it and the last one it took.
std::atomic<DWORD> Fensterfaden = 0;
// Running totals, compared with >= and not counted back to zero. A key pressed and released adds
// two to each. They are atomic because the sending thread and the window's thread both touch them.
std::atomic<long> Genommen = 0;
std::atomic<long> Gesendet = 0;
// Marks grow by one per wait, so having taken a later mark also satisfies the wait for an earlier
// one.
std::atomic<WPARAM> Marke = 0;
std::atomic<WPARAM> GenommeneMarke = 0;
/// The message posted to the window's thread as a mark, which no window of the program knows.
const UINT Markennachricht = RegisterWindowMessageW(L"quorbel.Testmarke");

// Runs on the window's thread while it fetches the key, which is before the key is handled. A full
// count therefore means "taken", not "done"; WarteAufTasten adds a message round trip for the
// rest.
LRESULT CALLBACK Tastenhaken(int code, WPARAM w, LPARAM l)
{
    // HC_ACTION: the key's message is taken from the queue (HC_NOREMOVE: only looked at).
    if (code == HC_ACTION)
        ++Genommen;
    return CallNextHookEx(nullptr, code, w, l);
}

LRESULT CALLBACK Nachrichtenhaken(int code, WPARAM w, LPARAM l)
{
    // A loop may look at a message with PM_NOREMOVE first; counting that would report the mark
    // before the thread has really reached it. Being a hook for the whole thread, this also sees
    // the mark in the loop of a dialog or menu, which would drop a message that has no window.
    if (code == HC_ACTION && w == PM_REMOVE) {
        const auto& nachricht = *reinterpret_cast<const MSG*>(l);
        if (nachricht.message == Markennachricht)
            GenommeneMarke = nachricht.wParam;
    }
    return CallNextHookEx(nullptr, code, w, l);
}

/// A window of the window's thread that takes messages: the one with the keyboard, else the
/// active one, else any visible one; null when none is left.
HWND FensterDesFadens(DWORD faden)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // Fails, for instance, when the thread has ended; the search through its windows below then
    // decides.
    if (GetGUIThreadInfo(faden, &info)) {
        if (info.hwndFocus != nullptr)
            return info.hwndFocus;
        if (info.hwndActive != nullptr)
            return info.hwndActive;
    }
    HWND sichtbar = nullptr;
    // The callback returns FALSE at the first visible window, which ends the enumeration with that
    // handle stored through l.
    EnumThreadWindows(
        faden,
        [](HWND fenster, LPARAM l) -> BOOL {
            if (!IsWindowVisible(fenster))
                return TRUE;
            *reinterpret_cast<HWND*>(l) = fenster;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&sichtbar));
    return sichtbar;
}

/// Waits until `bedingung` holds, or no window of the window's thread is left to take
/// messages (false); after 20 s the test fails, saying that it waited for `worauf`.
template <typename Bedingung>
bool WarteAufDenFaden(const std::string& worauf, Bedingung bedingung)
{
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(Antwortfrist);
    // The condition is tested before the windows and the deadline. If the last key closed the last
    // window but was already taken, the result is still true.
    while (!bedingung()) {
        // Without a window the thread may no longer fetch messages, so waiting on would only use
        // up the deadline. This is no failure, since keys that close the last window are a normal
        // step.
        if (FensterDesFadens(Fensterfaden) == nullptr)
            return false;
        if (std::chrono::steady_clock::now() > ende) {
            ADD_FAILURE() << "deadline of " << Antwortfrist / 1000 << " s passed: waiting for "
                          << worauf;
            return false;
        }
        // Sleeps without pumping: called on the window's thread itself, this would hold up the
        // very messages it waits for.
        Sleep(1);
    }
    return true;
}

/// Keys go to the window in the foreground, as a user's do: waits, before keys are sent, until
/// a window of the window's thread is there. A window just shown becomes it a moment later
/// (under Wine, once the X server has given it the focus).
void WarteAufDenVordergrund()
{
    if (Fensterfaden == 0)
        return; // WarteAufTasten says so.
    // The result is ignored. Without a window, or after the deadline, the keys are still sent, and
    // the wait after them deals with what follows.
    WarteAufDenFaden("a window of the window's thread in the foreground, to take the keys", [] {
        return GetWindowThreadProcessId(GetForegroundWindow(), nullptr) == Fensterfaden;
    });
}

// Polls about every 10 ms and pumps the calling thread's messages in between, so that windows of
// that thread can open, change and close during the wait. A timeout is not reported here; the
// caller has to act on false.
template <typename Bedingung>
bool WarteBis(Bedingung bedingung)
{
    const auto ende = std::chrono::steady_clock::now() + Geduld;
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > ende)
            return false;
        Pumpe();
        Sleep(10);
    }
    return true;
}

// Passed through the LPARAM of EnumWindows: caption goes in, gefunden comes out and stays null
// without a match. The view does not own its text, which must outlive the search.
struct TSuche {
    std::wstring_view caption;
    HWND gefunden = nullptr;
};

BOOL CALLBACK Pruefe(HWND fenster, LPARAM l)
{
    auto& suche = *reinterpret_cast<TSuche*>(l);
    DWORD prozess = 0;
    GetWindowThreadProcessId(fenster, &prozess);
    // The process check keeps out a window of another program with the same caption. The caption
    // must match as a whole, including case.
    if (prozess == GetCurrentProcessId() && IsWindowVisible(fenster) &&
        Text(fenster) == suche.caption) {
        suche.gefunden = fenster;
        return FALSE;
    }
    return TRUE;
}

/// Sends key events, then waits until the window's thread has handled them.
void Sende(std::vector<INPUT> eingaben)
{
    WarteAufDenVordergrund();
    // SendInput returns how many events it really inserted. Only those are added, as waiting for
    // events that were refused would run into the deadline.
    Gesendet += static_cast<long>(
        SendInput(static_cast<UINT>(eingaben.size()), eingaben.data(), sizeof(INPUT)));
    WarteAufTasten();
}

/// The keys that have a name of their own in the steps printed.
// clang-format off
constexpr TName<WORD> Tastennamen[]{
    {VK_RETURN, "Enter"},   {VK_ESCAPE, "Escape"}, {VK_TAB, "Tab"},
    {VK_SPACE, "Space"},    {VK_BACK, "Backspace"}, {VK_DELETE, "Delete"},
    {VK_LEFT, "Left"},      {VK_RIGHT, "Right"},   {VK_UP, "Up"},
    {VK_DOWN, "Down"},      {VK_HOME, "Home"},     {VK_END, "End"},
    {VK_MENU, "Alt"},       {VK_CONTROL, "Ctrl"},  {VK_SHIFT, "Shift"}};
// clang-format on
static_assert(Eindeutig(Tastennamen));

// Tries the table, then the function keys, then digits and letters, whose key codes equal their
// ASCII codes; anything else is printed as hex. VK_F5 is 0x74 and VK_F1 is 0x70, so 0x74 - 0x70 +
// 1 gives "F5".
std::string Tastenname(WORD taste)
{
    if (const char* name = NameIn(Tastennamen, taste, nullptr))
        return name;
    if (taste >= VK_F1 && taste <= VK_F24)
        return std::string("F").append(std::to_string(taste - VK_F1 + 1));
    if ((taste >= '0' && taste <= '9') || (taste >= 'A' && taste <= 'Z'))
        return std::string(1, static_cast<char>(taste));
    char name[16];
    std::snprintf(name, sizeof name, "0x%02X", taste);
    return name;
}

// los means released: true makes the key-up event, false the key-down event.
INPUT Tastendruck(WORD taste, bool los)
{
    INPUT e{};
    e.type = INPUT_KEYBOARD;
    e.ki.wVk = taste;
    e.ki.dwFlags = los ? KEYEVENTF_KEYUP : 0;
    return e;
}

} // namespace

std::wstring Breit(std::string_view utf8)
{
    // A wchar_t on Windows is one UTF-16 unit, so the units are copied one to one and surrogate
    // pairs stay pairs.
    const std::u16string text = Utf8ZuUtf16(utf8);
    return std::wstring(text.begin(), text.end());
}

std::string Schmal(std::wstring_view utf16)
{
    // Three bytes per UTF-16 unit is the worst case, as a surrogate pair needs four bytes for two
    // units. "ä€" reserves 6 bytes and uses 2 + 3 = 5, to which the resize cuts it. For empty
    // input the conversion returns 0 and the result is empty.
    std::string text(utf16.size() * 3, '\0');
    text.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), text.data(),
                            static_cast<int>(text.size()), nullptr, nullptr)));
    return text;
}

std::wstring Titel()
{
    const std::string titel = TApplication::Title();
    return std::wstring(titel.begin(), titel.end());
}

std::vector<HWND> Andere(HWND haupt)
{
    struct TSuche {
        HWND haupt;
        std::vector<HWND> andere;
    } suche{haupt, {}};
    // The callback returns TRUE throughout, so the enumeration runs to its end. Visible top-level
    // windows of other threads in this process are included, and so are message boxes and open
    // menus.
    EnumWindows(
        [](HWND fenster, LPARAM l) -> BOOL {
            auto& s = *reinterpret_cast<TSuche*>(l);
            DWORD prozess = 0;
            GetWindowThreadProcessId(fenster, &prozess);
            if (prozess == GetCurrentProcessId() && fenster != s.haupt && IsWindowVisible(fenster))
                s.andere.push_back(fenster);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&suche));
    return suche.andere;
}

bool NichtsGeschehen(HWND haupt)
{
    // The keys must have been handled first, or the checks would pass merely because their effect
    // had not shown yet. Three signs are then read: another visible window, a main window disabled
    // as by a modal dialog, and an open menu.
    WarteAufTasten();
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(haupt, nullptr), &info);
    return Andere(haupt).empty() && IsWindowEnabled(haupt) && (info.flags & GUI_INMENUMODE) == 0;
}

void Schritt(std::string_view was)
{
    std::printf("step: %.*s\n", static_cast<int>(was.size()), was.data());
    // Flushed at once so that the last step is in the log even if the test then hangs or crashes.
    std::fflush(stdout);
}

void Warte(HWND haupt)
{
    DWORD_PTR antwort = 0;
    // WM_NULL has no effect, but its answer proves that the thread is processing messages again. A
    // return of 0 also covers other errors, such as a window destroyed in the meantime, and only a
    // real timeout fails the test.
    if (SendMessageTimeoutW(haupt, WM_NULL, 0, 0, SMTO_NORMAL, Antwortfrist, &antwort) == 0 &&
        GetLastError() == ERROR_TIMEOUT)
        ADD_FAILURE() << "deadline of " << Antwortfrist / 1000
                      << " s passed: waiting for the window's thread to answer a message";
}

void WarteAufTasten()
{
    const DWORD faden = Fensterfaden;
    if (faden == 0) {
        ADD_FAILURE() << "keys sent with no TDiener in progress: no thread to wait for";
        return;
    }
    // A fixed target for this wait. If 10 events were sent before, Ctrl+S adds four (two down, two
    // up), and the wait ends once Genommen reaches 14.
    const long gesendet = Gesendet;
    if (!WarteAufDenFaden("the window's thread to take the keys sent (" + std::to_string(gesendet) +
                              " key events, " + std::to_string(Genommen) +
                              " taken when the wait began)",
                          [&] { return Genommen >= gesendet; }))
        return;
    // Answered once the thread has come back to a message loop from the last key's handling
    // (which may be a dialog's loop that the key opened).
    if (const HWND fenster = FensterDesFadens(faden))
        Warte(fenster);
    // A character, a paste, or anything else that the keys posted to the thread lies in its
    // queue now, before the mark.
    const WPARAM marke = ++Marke;
    // Posted to the thread, not to a window, because the keys may have closed or opened windows.
    // Posting fails if the thread is gone, and then there is nothing left to wait for.
    if (!PostThreadMessageW(faden, Markennachricht, marke, 0))
        return;
    if (!WarteAufDenFaden("the window's thread to take a message posted after the keys",
                          [&] { return GenommeneMarke >= marke; }))
        return;
    // The window is looked up again, as what was handled before the mark may have replaced the
    // earlier one. Its answer shows that the thread is back from that handling.
    if (const HWND fenster = FensterDesFadens(faden))
        Warte(fenster);
}

void WarteAufFokus(HWND haupt)
{
    Warte(haupt);
    const auto ende = std::chrono::steady_clock::now() + Geduld;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    for (;;) {
        GetGUIThreadInfo(GetWindowThreadProcessId(haupt, nullptr), &info);
        // Being active is not enough: with no focus window, keys reach the active window as system
        // keys and not as ordinary input. Both are polled because activation arrives some time
        // after the window is shown.
        if (info.hwndActive == haupt && info.hwndFocus != nullptr)
            return;
        if (std::chrono::steady_clock::now() > ende) {
            ADD_FAILURE() << "deadline of 5 s passed: waiting for the main window to be active "
                             "with a window of it that has the keyboard";
            return;
        }
        Sleep(1);
    }
}

// Empties the calling thread's queue and returns without waiting. Looking into the queue also lets
// messages sent from other threads be delivered.
void Pumpe()
{
    MSG nachricht;
    while (PeekMessageW(&nachricht, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&nachricht);
        DispatchMessageW(&nachricht);
    }
}

// Returns null if no visible window of this process has the caption within the limit, so callers
// have to check the handle.
HWND WarteAufFenster(std::wstring_view caption)
{
    Schritt("waiting for the window \"" + Schmal(caption) + "\"");
    TSuche suche{caption};
    WarteBis([&] {
        EnumWindows(&Pruefe, reinterpret_cast<LPARAM>(&suche));
        return suche.gefunden != nullptr;
    });
    return suche.gefunden;
}

bool WarteBisZu(HWND fenster)
{
    // The caption is read before the wait, since it can no longer be asked for once the window is
    // gone.
    Schritt("waiting for the window \"" + Schmal(Text(fenster)) + "\" to close");
    return WarteBis([&] { return !IsWindow(fenster); });
}

std::wstring Text(HWND fenster)
{
    // One more than the length, for the terminator that GetWindowTextW writes but does not count.
    // The length may also be an overestimate, so the count returned decides: "Open" gets 5
    // characters of room and is cut to 4.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(fenster)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(fenster, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring RuhigerText(HWND fenster)
{
    WarteAufTasten();
    return Text(fenster);
}

std::wstring GeaenderterText(HWND fenster, std::wstring_view vorher)
{
    // The result is ignored: if nothing changes in time, the old text is returned and the caller's
    // comparison shows it. Once a change is seen, RuhigerText still waits for the remaining keys,
    // so that a half-typed text is not returned.
    WarteBis([&] { return Text(fenster) != vorher; });
    return RuhigerText(fenster);
}

std::wstring Klasse(HWND fenster)
{
    wchar_t name[256] = {};
    GetClassNameW(fenster, name, 256);
    return name;
}

bool IstSteuerelemente6(HMODULE modul)
{
    wchar_t pfad[MAX_PATH] = {};
    if (modul == nullptr || GetModuleFileNameW(modul, pfad, MAX_PATH) == 0)
        return false;
    std::wstring klein(pfad);
    // Lowered first because the case of a module path can vary. The folder's name has to show both
    // the common controls assembly and its version; a comctl32.dll lying directly in the system
    // directory lacks these parts and is turned down.
    CharLowerW(klein.data());
    return klein.find(L"microsoft.windows.common-controls") != std::wstring::npos &&
           klein.find(L"_6.0.") != std::wstring::npos && klein.ends_with(L"\\comctl32.dll");
}

bool VonSteuerelementen6(HWND fenster)
{
    // Asks for the class's window procedure, not the window's own, so subclassing a single window
    // does not change the answer. The module is then found from that address, without raising its
    // reference count, so nothing has to be released.
    const auto prozedur = GetClassLongPtrW(fenster, GCLP_WNDPROC);
    HMODULE modul = nullptr;
    return GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                  GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCWSTR>(prozedur), &modul) &&
           IstSteuerelemente6(modul);
}

std::vector<HWND> Kinder(HWND fenster, std::wstring_view klasse)
{
    std::vector<HWND> kinder;
    // Visits direct children only, in z-order. Class names are compared without regard to case, as
    // Windows itself treats them.
    for (HWND kind = GetWindow(fenster, GW_CHILD); kind != nullptr;
         kind = GetWindow(kind, GW_HWNDNEXT))
        if (_wcsicmp(Klasse(kind).c_str(), std::wstring(klasse).c_str()) == 0)
            kinder.push_back(kind);
    return kinder;
}

// The type of a static control is a number within the masked bits, not a flag of its own:
// SS_CENTER is 1, SS_RIGHT is 2 and SS_ICON is 3, so a plain test for SS_ICON bits would also
// match centred text. The icon still belongs to the control and must not be destroyed by the
// caller.
HICON Symbol(HWND box)
{
    for (const HWND bild : Kinder(box, L"Static"))
        if ((GetWindowLongW(bild, GWL_STYLE) & SS_TYPEMASK) == SS_ICON && IsWindowVisible(bild))
            return reinterpret_cast<HICON>(SendMessageW(bild, STM_GETICON, 0, 0));
    return nullptr;
}

// Joins the texts in z-order with nothing between them; hidden static controls count too.
std::wstring Botschaft(HWND box)
{
    std::wstring text;
    for (const HWND teil : Kinder(box, L"Static"))
        if ((GetWindowLongW(teil, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            text += Text(teil);
    return text;
}

// Captions come back raw, with the & that marks an access key. Check boxes and group boxes are
// also of class Button and would be listed.
std::vector<std::wstring> Knoepfe(HWND box)
{
    std::vector<std::wstring> texte;
    for (const HWND knopf : Kinder(box, L"Button"))
        if (IsWindowVisible(knopf))
            texte.push_back(Text(knopf));
    return texte;
}

void Tippe(std::wstring_view text)
{
    Schritt("typing \"" + Schmal(text.substr(0, 60)) + "\"");
    WarteAufDenVordergrund();
    // One press and release per UTF-16 unit, independent of the keyboard layout. Three units make
    // six events, and a character outside the basic plane goes out as its two surrogates. The
    // characters themselves are posted while the keys are handled, which is why the wait at the
    // end needs its mark.
    for (const wchar_t zeichen : text) {
        INPUT ab{};
        ab.type = INPUT_KEYBOARD;
        ab.ki.wScan = zeichen;
        ab.ki.dwFlags = KEYEVENTF_UNICODE;
        INPUT auf = ab;
        auf.ki.dwFlags |= KEYEVENTF_KEYUP;
        Gesendet += static_cast<long>(SendInput(1, &ab, sizeof(INPUT)));
        Gesendet += static_cast<long>(SendInput(1, &auf, sizeof(INPUT)));
    }
    WarteAufTasten();
}

// Modifiers go down in the given order and come up in reverse. For 'S' with Ctrl and Shift: Ctrl
// down, Shift down, S down, S up, Shift up, Ctrl up. All go into one SendInput call, so no other
// input can slip in between.
void Taste(WORD taste, std::initializer_list<WORD> mit)
{
    std::string name;
    for (const WORD m : mit)
        name += Tastenname(m) + "+";
    Schritt("key " + name + Tastenname(taste));
    std::vector<INPUT> eingaben;
    for (const WORD m : mit)
        eingaben.push_back(Tastendruck(m, false));
    eingaben.push_back(Tastendruck(taste, false));
    eingaben.push_back(Tastendruck(taste, true));
    for (auto m = std::rbegin(mit); m != std::rend(mit); ++m)
        eingaben.push_back(Tastendruck(*m, true));
    Sende(std::move(eingaben));
}

// After a call with true the key stays held for the steps that follow, until a call with false
// releases it.
void Druecke(WORD taste, bool runter)
{
    Schritt("key " + Tastenname(taste) + (runter ? " down" : " up"));
    Sende({Tastendruck(taste, !runter)});
}

void SetzeZwischenablage(std::wstring_view text)
{
    // SetClipboardData wants movable memory, and CF_UNICODETEXT ends at a null character, hence
    // one more than the text's length.
    const HGLOBAL speicher = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* ziel = static_cast<wchar_t*>(GlobalLock(speicher));
    std::wmemcpy(ziel, text.data(), text.size());
    ziel[text.size()] = L'\0';
    GlobalUnlock(speicher);
    // Wine keeps its clipboard in step with the X server's, and while it does, another
    // process holds the clipboard open: OpenClipboard then fails, and a paste found the old
    // text or none. Waited for, and said in the log by the test's name, so that a wait never
    // passes unseen.
    Schritt("putting \"" + Schmal(text.substr(0, 40)) + "\" on the clipboard");
    // Counts failed attempts: opened at the third try, it is 2 and the log says 3. Giving up takes
    // 100 failures, about 2 s of sleeping.
    int versuch = 0;
    while (!OpenClipboard(nullptr) && ++versuch < 100)
        Sleep(20);
    if (versuch > 0) {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::printf("RETRY %s.%s: the clipboard was held open by another process, opened after "
                    "%d tries\n", test->test_suite_name(), test->name(), versuch + 1);
    }
    // An ASSERT returns from the function, so the clipboard is not touched unless it was opened.
    ASSERT_LT(versuch, 100) << "the clipboard stayed held open by another process";
    EmptyClipboard();
    const bool gesetzt = SetClipboardData(CF_UNICODETEXT, speicher) != nullptr; // it owns it now
    // Closed before the assertion on the result, which would otherwise return with the clipboard
    // still held open.
    CloseClipboard();
    ASSERT_TRUE(gesetzt) << "the clipboard refused the text";
}

TTastenhaken::TTastenhaken()
{
    // The hooks are bound to the thread that runs this constructor, so the object has to be
    // created on the window's thread. Its state is global, so only one may be alive at a time.
    const DWORD faden = GetCurrentThreadId();
    tasten = SetWindowsHookExW(WH_KEYBOARD, &Tastenhaken, nullptr, faden);
    nachrichten = SetWindowsHookExW(WH_GETMESSAGE, &Nachrichtenhaken, nullptr, faden);
    EXPECT_NE(tasten, nullptr) << "no hook for the keys of the window's thread";
    EXPECT_NE(nachrichten, nullptr) << "no hook for the messages of the window's thread";
    // Whatever was sent before is no longer waited for.
    Genommen = Gesendet.load();
    // Set last, once the hooks are in place and the counts agree. Had 12 events been sent and 9
    // taken by an earlier thread, both now stand at 12 and only new keys are waited for.
    Fensterfaden = faden;
}

TTastenhaken::~TTastenhaken()
{
    // Cleared before the hooks go, so that keys sent from now on are reported as having no thread
    // to wait for and do not wait for a count that can no longer rise.
    Fensterfaden = 0;
    if (nachrichten != nullptr)
        UnhookWindowsHookEx(nachrichten);
    if (tasten != nullptr)
        UnhookWindowsHookEx(tasten);
}

void TDiener::Warte()
{
    // The steps' last keys may reach this thread after the dialog or window they closed, and
    // WarteAufTasten waits for this thread to take them.
    while (!fertig) {
        // Wakes for new messages, but a change of fertig wakes nothing, so the 10 ms limit makes
        // the loop look at it again.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        Pumpe();
    }
    // Joined only after the loop: blocking here earlier would stop the pumping that the steps wait
    // for, and neither thread could go on.
    if (faden.joinable())
        faden.join();
}

TFoto::TFoto(HWND fenster)
{
    RECT innen{};
    GetClientRect(fenster, &innen);
    breite = innen.right;
    hoehe = innen.bottom;
    punkte.assign(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe), 0);
    const TFensterDC bildschirm = HoleDC(fenster);
    const TSpeicherDC kopie(CreateCompatibleDC(bildschirm.get()));
    // Made to match the window's DC, because a new memory DC holds a monochrome bitmap and one
    // compatible with it would lose the colours.
    const TBitmap bild(CreateCompatibleBitmap(bildschirm.get(), breite, hoehe));
    {
        // The selection lives only in this block, as GetDIBits requires that the bitmap is not
        // selected into a DC.
        const TAuswahl auswahl(kopie.get(), bild.get());
        BitBlt(kopie.get(), 0, 0, breite, hoehe, bildschirm.get(), 0, 0, SRCCOPY);
    }
    BITMAPINFO info = FarbbildKopf(breite, hoehe);
    GetDIBits(kopie.get(), bild.get(), 0, static_cast<UINT>(hoehe), punkte.data(), &info,
              DIB_RGB_COLORS);
}

COLORREF TFoto::Punkt(int x, int y) const
{
    // CLR_INVALID cannot be mistaken for a pixel, since RGB leaves the top byte zero.
    if (x < 0 || y < 0 || x >= breite || y >= hoehe)
        return CLR_INVALID;
    // Row y starts at y * breite, so in a picture 100 wide the point (5, 2) is entry 205. Red lies
    // in the high byte here but in the low one of a COLORREF: 0x00FF8000 splits into 255, 128, 0
    // and comes back as 0x000080FF.
    const std::uint32_t p = punkte[static_cast<std::size_t>(y) * breite + x];
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

TLeeresFenster::TLeeresFenster(std::wstring_view caption, int breite, int hoehe)
{
    // A static local, so the class is registered once, by the first window, and reused by later
    // ones; registering the same name again would fail.
    static const ATOM klasse = [] {
        WNDCLASSEXW k{};
        k.cbSize = sizeof k;
        k.lpfnWndProc = &Prozedur;
        k.hInstance = GetModuleHandleW(nullptr);
        k.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        k.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        k.lpszClassName = L"quorbel.TLeeresFenster";
        return RegisterClassExW(&k);
    }();
    // The size asked for is that of the client area. The frame is added around it, which makes
    // left and top negative, so the outer size is the difference: with a frame of 8 and a top of
    // 31, 300 x 200 becomes {-8, -31, 308, 208}, that is 316 x 239.
    RECT rahmen{0, 0, breite, hoehe};
    AdjustWindowRectEx(&rahmen, WS_OVERLAPPEDWINDOW, FALSE, 0);
    fenster =
        CreateWindowExW(0, MAKEINTATOM(klasse), std::wstring(caption).c_str(), WS_OVERLAPPEDWINDOW,
                        20, 20, rahmen.right - rahmen.left, rahmen.bottom - rahmen.top, nullptr,
                        nullptr, GetModuleHandleW(nullptr), nullptr);
    // Until this line Prozedur finds a null pointer, so messages during creation get default
    // handling only. The window now holds this object's address, which must stay the same as long
    // as the window lives.
    SetWindowLongPtrW(fenster, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(fenster, SW_SHOW);
    SetForegroundWindow(fenster);
    UpdateWindow(fenster);
    Pumpe();
}

TLeeresFenster::~TLeeresFenster()
{
    // Detached first, so that messages sent during the destruction no longer reach the object.
    SetWindowLongPtrW(fenster, GWLP_USERDATA, 0);
    DestroyWindow(fenster);
    Pumpe();
}

void TLeeresFenster::Groesse(int breite, int hoehe)
{
    RECT rahmen{0, 0, breite, hoehe};
    AdjustWindowRectEx(&rahmen, WS_OVERLAPPEDWINDOW, FALSE, 0);
    // WM_SIZE is sent from within this call, so beiGroesse has already run when it returns. The
    // position passed is ignored because of SWP_NOMOVE.
    SetWindowPos(fenster, nullptr, 0, 0, rahmen.right - rahmen.left, rahmen.bottom - rahmen.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    Pumpe();
}

LRESULT CALLBACK TLeeresFenster::Prozedur(HWND hwnd, UINT nachricht, WPARAM w, LPARAM l)
{
    auto* fenster = reinterpret_cast<TLeeresFenster*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // For WM_SIZE, l carries the client width in its low word and the height in its high word. An
    // empty beiGroesse is skipped, and default handling follows in either case.
    if (nachricht == WM_SIZE && fenster != nullptr && fenster->beiGroesse)
        fenster->beiGroesse(LOWORD(l), HIWORD(l));
    return DefWindowProcW(hwnd, nachricht, w, l);
}
