#pragma once
/// The window procedure of the backend's own windows. Each such window belongs to one object of
/// class T, which puts itself into the window's GWLP_USERDATA once it has taken the window and
/// sets it back to 0 when it lets the window go; T answers the messages in between by its
/// member `LRESULT Nachricht(UINT, WPARAM, LPARAM)`, made reachable by declaring this template
/// a friend.

#include "backends/win32/win32.h"
#include "gui/fehler.h"

/// Hands each message of `hwnd` to the object it belongs to, through FuehreAus, so that no
/// exception crosses into the system: an error is shown in the error box and the message
/// answered with 0. Before the object has taken the window, and after it has let it go, the
/// system's default procedure answers.
template <class T>
LRESULT CALLBACK Fensterprozedur(HWND hwnd, UINT nachricht, WPARAM w, LPARAM l)
{
    auto* objekt = reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (objekt == nullptr)
        return DefWindowProcW(hwnd, nachricht, w, l);
    LRESULT ergebnis = 0;
    FuehreAus([&] { ergebnis = objekt->Nachricht(nachricht, w, l); });
    return ergebnis;
}

/// Registers the window class `name` of such windows, with the procedure `prozedur`, the
/// arrow cursor, and the background and icons given; null ones are none.
/// Returns: the class's atom; 0 where it cannot be registered.
inline ATOM RegistriereKlasse(const wchar_t* name, WNDPROC prozedur, HBRUSH hintergrund = nullptr,
                              HICON symbol = nullptr, HICON kleinesSymbol = nullptr)
{
    WNDCLASSEXW klasse{};
    klasse.cbSize = sizeof klasse;
    klasse.lpfnWndProc = prozedur;
    klasse.hInstance = GetModuleHandleW(nullptr);
    klasse.hIcon = symbol;
    klasse.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    klasse.hbrBackground = hintergrund;
    klasse.lpszClassName = name;
    klasse.hIconSm = kleinesSymbol;
    return RegisterClassExW(&klasse);
}
