// The baseline for the start-up on Windows: a bare main window with a native menu bar of the
// same items and the same function keys in an accelerator table, the program's icon and
// manifest, shown maximized, painted once, then ended.

#include "startmessung.h"

#include <windows.h>

namespace {

// Builds a native menu from a flat table, creates the window that owns it, and pumps messages
// until the window is gone. The table lists the menu tree in pre-order, with the depth of each
// entry telling which open menu it joins. The hooks set just before showing post WM_CLOSE after
// the first paint; default handling destroys the window, and the window procedure then posts the
// quit message that ends the loop.
struct TEintrag {
    const wchar_t* text;
    int tiefe; // 0 menu bar, 1 menu, 2 submenu
    bool untermenue;
};

// Order matters: an entry joins the latest submenu opened one level above it, so a menu must come
// before its items.
const TEintrag Eintraege[] = {
    {L"&Datei", 0, true},
    {L"&Export", 1, true},
    {L"P&reOrder", 2, false},
    {L"&InOrder", 2, false},
    {L"&PostOrder", 2, false},
    {L"&LevelOrder", 2, false},
    {L"&Import", 1, false},
    {L"-", 1, false},
    {L"&Beenden", 1, false},
    {L"&Bearbeiten", 0, true},
    {L"&Neuer Baum", 1, true},
    {L"&Integer", 2, false},
    {L"&String", 2, false},
    {L"&Punkt", 2, false},
    {L"&Adresse", 2, false},
    {L"&Baum", 1, true},
    {L"&Ausgleichen", 2, false},
    {L"&Knoten", 1, true},
    {L"&Einf\u00FCgen\tF4", 2, false},
    {L"&L\u00F6schen\tF3", 2, false},
    {L"&Ansicht", 0, true},
    {L"&Aktualisieren\tF5", 1, false},
    {L"&Baumeigenschaften", 1, true},
    {L"Baum&h\u00F6he\tF7", 2, false},
    {L"Baum&gewicht\tF8", 2, false},
    {L"&Knotenanzahl\tF9", 2, false},
    {L"mittlerer &Weg\tF10", 2, false},
};

LRESULT CALLBACK Prozedur(HWND fenster, UINT nachricht, WPARAM w, LPARAM l)
{
    // WM_CLOSE is left to DefWindowProcW, which destroys the window; without this quit message the
    // loop would wait on after that.
    if (nachricht == WM_DESTROY)
        PostQuitMessage(0);
    return DefWindowProcW(fenster, nachricht, w, l);
}

} // namespace

int main()
{
    // The slot at index d holds the menu that entries of depth d join. "&Export" (depth 1) goes
    // into slot 1 and opens slot 2 for "P&reOrder"; "&Import" (depth 1) then lands in slot 1,
    // still "&Datei". Three slots allow submenus down to depth 1.
    HMENU menues[3] = {CreateMenu(), nullptr, nullptr};
    UINT nummer = 100;
    for (const TEintrag& e : Eintraege) {
        if (e.untermenue) {
            menues[e.tiefe + 1] = CreatePopupMenu();
            AppendMenuW(menues[e.tiefe], MF_POPUP, reinterpret_cast<UINT_PTR>(menues[e.tiefe + 1]),
                        e.text);
        } else if (e.text[0] == L'-') {
            AppendMenuW(menues[e.tiefe], MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenuW(menues[e.tiefe], MF_STRING, nummer++, e.text);
        }
    }
    ACCEL tasten[] = {{FVIRTKEY, VK_F3, 101}, {FVIRTKEY, VK_F4, 102}, {FVIRTKEY, VK_F5, 103},
                      {FVIRTKEY, VK_F7, 104}, {FVIRTKEY, VK_F8, 105}, {FVIRTKEY, VK_F9, 106},
                      {FVIRTKEY, VK_F10, 107}};
    const HACCEL tabelle = CreateAcceleratorTableW(tasten, 7);

    WNDCLASSEXW klasse{};
    klasse.cbSize = sizeof klasse;
    klasse.lpfnWndProc = &Prozedur;
    klasse.hInstance = GetModuleHandleW(nullptr);
    klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour used as a class brush must be passed plus one, so that colour index 0 isn't
    // taken for no brush.
    klasse.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    klasse.lpszClassName = L"Basis";
    klasse.hIcon = static_cast<HICON>(LoadImageW(klasse.hInstance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXICON),
                                                 GetSystemMetrics(SM_CYICON), LR_SHARED));
    klasse.hIconSm = static_cast<HICON>(LoadImageW(klasse.hInstance, MAKEINTRESOURCEW(1),
                                                   IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                   GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    RegisterClassExW(&klasse);
    const HWND fenster =
        CreateWindowExW(0, L"Basis", L"Suchbaum-Demonstration", WS_OVERLAPPEDWINDOW, 174, 148, 745,
                        489, nullptr, menues[0], klasse.hInstance, nullptr);
    // Must precede ShowWindow and UpdateWindow: the latter sends WM_PAINT straight to the window
    // procedure, past the message queue.
    startmessung::EndeNachErstemBild();
    ShowWindow(fenster, SW_SHOWMAXIMIZED);
    UpdateWindow(fenster);
    MSG nachricht{};
    // GetMessageW gives 0 for WM_QUIT and -1 on an error; both end the loop.
    while (GetMessageW(&nachricht, nullptr, 0, 0) > 0)
        if (!TranslateAcceleratorW(fenster, tabelle, &nachricht)) {
            TranslateMessage(&nachricht);
            DispatchMessageW(&nachricht);
        }
    DestroyAcceleratorTable(tabelle);
    return static_cast<int>(nachricht.wParam);
}
