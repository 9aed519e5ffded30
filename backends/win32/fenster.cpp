#include "backends/win32/fenster.h"

#include "backends/win32/bildschirm.h"
#include "backends/win32/fensterprozedur.h"
#include "backends/win32/text.h"

#include <stdexcept>
#include <string>

namespace {

constexpr wchar_t Klassenname[] = L"quorbel.TForm";
/// The command number of the first command (TFensterregeln::Befehle), the others following.
constexpr WORD ErsteNummer = 100;

/// The program's icon (resource 1, quorbel.rc) in the size the system metrics `breite` and
/// `hoehe` give; null for a program without it, which gets the system's.
HICON Programmsymbol(int breite, int hoehe)
{
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                         GetSystemMetrics(breite), GetSystemMetrics(hoehe),
                                         LR_SHARED));
}

} // namespace

TNativFenster::TNativFenster(TForm& form) : form(form), regeln(form)
{
    // The program's icon in the sizes of the task bar and of the title bar.
    static const ATOM klasse = RegistriereKlasse(
        Klassenname, &Fensterprozedur<TNativFenster>, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
        Programmsymbol(SM_CXICON, SM_CYICON), Programmsymbol(SM_CXSMICON, SM_CYSMICON));
    if (klasse == 0)
        throw std::runtime_error("the window class cannot be registered");
    TGriff<HMENU, DestroyMenu> menue(form.Menu != nullptr ? BaueMenue(form.Menu->Items, true)
                                                          : nullptr);
    if (!kurzwahlen.empty())
        tabelle.reset(
            CreateAcceleratorTableW(kurzwahlen.data(), static_cast<int>(kurzwahlen.size())));

    const UINT dpi = Dpi();
    fenster.reset(CreateWindowExW(
        0, Klassenname, ZuUtf16(form.Caption).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
        Skaliert(form.Bounds.Left, dpi), Skaliert(form.Bounds.Top, dpi),
        Skaliert(form.Bounds.Width, dpi), Skaliert(form.Bounds.Height, dpi), nullptr, menue.get(),
        GetModuleHandleW(nullptr), nullptr));
    if (!fenster)
        throw std::runtime_error("the window cannot be created");
    menue.release(); // the window's now, destroyed with it
    pb = std::make_unique<TNativPaintBox>(fenster.get(), form.Font);
    // Until here the window's messages went to the default procedure.
    SetWindowLongPtrW(fenster.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    RECT innen{};
    GetClientRect(fenster.get(), &innen);
    MoveWindow(pb->Handle(), 0, 0, innen.right, innen.bottom, FALSE);
}

TNativFenster::~TNativFenster()
{
    pb.reset();
    if (fenster) // the window goes after this, with its menu
        SetWindowLongPtrW(fenster.get(), GWLP_USERDATA, 0);
}

HMENU TNativFenster::BaueMenue(const std::vector<TMenuItem*>& items, bool leiste)
{
    const HMENU menue = leiste ? CreateMenu() : CreatePopupMenu();
    for (TMenuItem* item : items) {
        const TMenueEintrag e = regeln.Eintrag(*item);
        std::wstring text = ZuUtf16(e.caption);
        if (e.art == TMenueEintrag::Trenner) {
            AppendMenuW(menue, MF_SEPARATOR, 0, nullptr);
        } else if (e.art == TMenueEintrag::Untermenue) {
            AppendMenuW(menue, MF_POPUP, reinterpret_cast<UINT_PTR>(BaueMenue(item->Items, false)),
                        text.c_str());
        } else {
            const auto nummer = static_cast<WORD>(ErsteNummer + e.nummer);
            if (e.taste != TShortCut::Keiner) {
                // The menu shows what follows a tab right-aligned, as the shortcut.
                text += L'\t' + ZuUtf16(e.tastenname);
                const auto taste = static_cast<WORD>(VK_F1 + static_cast<int>(e.taste) -
                                                     static_cast<int>(TShortCut::F1));
                kurzwahlen.push_back(ACCEL{FVIRTKEY, taste, nummer});
            }
            AppendMenuW(menue, MF_STRING, nummer, text.c_str());
        }
    }
    return menue;
}

void TNativFenster::Close() { SendMessageW(fenster.get(), WM_CLOSE, 0, 0); }

void TNativFenster::Zeige()
{
    ShowWindow(fenster.get(),
               form.WindowState == TWindowState::wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    UpdateWindow(fenster.get());
    SetForegroundWindow(fenster.get());
}

bool TNativFenster::Kurzwahl(MSG& nachricht)
{
    if (!fenster || !tabelle)
        return false;
    if (nachricht.hwnd != fenster.get() && !IsChild(fenster.get(), nachricht.hwnd))
        return false;
    return TranslateAcceleratorW(fenster.get(), tabelle.get(), &nachricht) != 0;
}

LRESULT TNativFenster::Nachricht(UINT nachricht, WPARAM w, LPARAM l)
{
    switch (nachricht) {
    case WM_COMMAND:
        // A menu item (0) or its shortcut (1).
        if (HIWORD(w) <= 1 && LOWORD(w) >= ErsteNummer && regeln.Waehle(LOWORD(w) - ErsteNummer))
            return 0;
        break;
    case WM_ACTIVATE:
        if (LOWORD(w) != WA_INACTIVE)
            regeln.Aktiviert();
        break;
    case WM_SETFOCUS:
        // The diagram holds the focus whenever the window has it, so that a screen reader
        // reads its description after each command.
        if (pb)
            SetFocus(pb->Handle());
        return 0;
    case WM_SIZE:
        if (pb)
            MoveWindow(pb->Handle(), 0, 0, LOWORD(l), HIWORD(l), TRUE);
        return 0;
    case WM_DPICHANGED: {
        const auto* vorschlag = reinterpret_cast<const RECT*>(l);
        SetWindowPos(fenster.get(), nullptr, vorschlag->left, vorschlag->top,
                     vorschlag->right - vorschlag->left, vorschlag->bottom - vorschlag->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_CLOSE:
        regeln.Schliesst();
        DestroyWindow(fenster.get());
        return 0;
    case WM_NCDESTROY: {
        // The paint box's window went with this one; the paint box stays, without a window,
        // for the form's handlers that still run.
        const HWND hwnd = fenster.release();
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        // The window of the first form is the main window: with it the message loop ends.
        PostQuitMessage(0);
        return DefWindowProcW(hwnd, nachricht, w, l);
    }
    default:
        break;
    }
    return DefWindowProcW(fenster.get(), nachricht, w, l);
}

std::unique_ptr<TFenster> TNativFensterbau::BaueFenster(TForm& form)
{
    return std::make_unique<TNativFenster>(form);
}
