#pragma once
/// For the start-up measurement on Windows: ends the program as soon as a window of it has
/// handled its first paint, so that a whole run from process start to the first painted main
/// window can be timed from outside (hyperfine, under Wine). Watches the thread's messages,
/// sent (UpdateWindow) and posted (the message loop) alike.

#include <windows.h>

namespace startmessung {

inline HHOOK gesendet = nullptr;
inline HHOOK geholt = nullptr;

inline void Gemalt()
{
    // Quit once this paint, and whatever else is queued with it, is done.
    PostQuitMessage(0);
    UnhookWindowsHookEx(gesendet);
    UnhookWindowsHookEx(geholt);
}

inline LRESULT CALLBACK NachGesendeter(int code, WPARAM w, LPARAM l)
{
    if (code == HC_ACTION && reinterpret_cast<const CWPRETSTRUCT*>(l)->message == WM_PAINT)
        Gemalt();
    return CallNextHookEx(nullptr, code, w, l);
}

inline LRESULT CALLBACK NachGeholter(int code, WPARAM w, LPARAM l)
{
    if (code == HC_ACTION && reinterpret_cast<const MSG*>(l)->message == WM_PAINT)
        Gemalt();
    return CallNextHookEx(nullptr, code, w, l);
}

/// Call before the first window is shown.
inline void EndeNachErstemBild()
{
    gesendet = SetWindowsHookExW(WH_CALLWNDPROCRET, &NachGesendeter, nullptr, GetCurrentThreadId());
    geholt = SetWindowsHookExW(WH_GETMESSAGE, &NachGeholter, nullptr, GetCurrentThreadId());
}

} // namespace startmessung
