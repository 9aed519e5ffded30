#pragma once
/// The resolution of a screen, in dots per inch: 96 at 100 %, 144 at 150 %. Everything the
/// backend lays out or draws is scaled from 96 by it, and this is where it is read.

#include "backends/win32/griff.h"
#include "backends/win32/systemfunktion.h"
#include "backends/win32/win32.h"

/// The resolution of the screen `fenster` is on; for no window, the system's, which the first
/// window of the program opens at. GetDpiForWindow came with Windows 10 and is looked up; before
/// it, every screen has the system's resolution.
inline UINT Dpi(HWND fenster = nullptr)
{
    if (fenster != nullptr && Systemfunktionen.getDpiForWindow)
        if (const UINT dpi = Systemfunktionen.getDpiForWindow(fenster); dpi != 0)
            return dpi;
    const int dpi = GetDeviceCaps(HoleDC(fenster).get(), LOGPIXELSY);
    return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

/// `wert` pixels at 96 dpi as pixels at `dpi`, rounded to the nearest.
inline int Skaliert(int wert, UINT dpi) { return MulDiv(wert, static_cast<int>(dpi), 96); }
