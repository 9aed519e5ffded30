#pragma once
/// One owner for every Win32 handle: a std::unique_ptr that gives the handle back to Windows
/// with the call that belongs to its kind. A null handle is given back by nobody.

#include "backends/win32/win32.h"

#include <memory>
#include <type_traits>

template <typename H, auto Freigabe>
struct TFreigabe {
    void operator()(H griff) const noexcept { Freigabe(griff); }
};

template <typename H, auto Freigabe>
using TGriff = std::unique_ptr<std::remove_pointer_t<H>, TFreigabe<H, Freigabe>>;

using TFensterGriff = TGriff<HWND, DestroyWindow>;
using TSpeicherDC = TGriff<HDC, DeleteDC>;
using TBitmap = TGriff<HBITMAP, DeleteObject>;
using TSchrift = TGriff<HFONT, DeleteObject>;
using TStift = TGriff<HPEN, DeleteObject>;

/// A window's device context (GetDC; null for the screen's), given back to that window.
struct TDCFreigabe {
    HWND fenster;
    void operator()(HDC dc) const noexcept { ReleaseDC(fenster, dc); }
};
using TFensterDC = std::unique_ptr<std::remove_pointer_t<HDC>, TDCFreigabe>;
inline TFensterDC HoleDC(HWND fenster) { return TFensterDC(GetDC(fenster), TDCFreigabe{fenster}); }

/// Selects a GDI object into a device context for as long as it lives, then the one before.
class TAuswahl {
public:
    TAuswahl(HDC dc, HGDIOBJ objekt) : dc(dc), vorher(SelectObject(dc, objekt)) {}
    ~TAuswahl() { SelectObject(dc, vorher); }
    TAuswahl(const TAuswahl&) = delete;
    TAuswahl& operator=(const TAuswahl&) = delete;

private:
    HDC dc;
    HGDIOBJ vorher;
};
