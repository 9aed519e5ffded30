/*
 * Helpers for the dialogs: centring a window, setting up the common controls once, and finding the
 * owner.
 */
#include "backends/win32/dialoge.h"

#include "backends/win32/systemfunktion.h"

#include <commctrl.h>

void ZentriereAufBildschirm(HWND fenster)
{
    RECT rahmen{};
    GetWindowRect(fenster, &rahmen);
    MONITORINFO bildschirm{};
    bildschirm.cbSize = sizeof bildschirm;
    // Without the screen's data the window stays where it is.
    if (!GetMonitorInfoW(MonitorFromWindow(fenster, MONITOR_DEFAULTTOPRIMARY), &bildschirm))
        return;
    const RECT& frei = bildschirm.rcWork;
    const int breite = rahmen.right - rahmen.left;
    const int hoehe = rahmen.bottom - rahmen.top;
    // A work area from 0 to 1920 and a window 400 wide give a left edge of 760.
    SetWindowPos(fenster, nullptr, frei.left + (frei.right - frei.left - breite) / 2,
                 frei.top + (frei.bottom - frei.top - hoehe) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool Steuerelemente()
{
    // Runs at the first call only; later calls return the kept result.
    static const bool da = [] {
        if (Systemfunktionen.initCommonControlsEx) {
            INITCOMMONCONTROLSEX klassen{sizeof klassen, ICC_STANDARD_CLASSES};
            Systemfunktionen.initCommonControlsEx(&klassen);
        }
        // InputQuery opens no dialog without these three, which its field's procedure needs.
        return Systemfunktionen.setWindowSubclass && Systemfunktionen.removeWindowSubclass &&
               Systemfunktionen.defSubclassProc;
    }();
    return da;
}

// Sees only windows of the calling thread.
HWND Besitzer() { return GetActiveWindow(); }
