#pragma once
/// For the start-up measurement on Windows: closes the program's main window as soon as a
/// window of it has handled its first paint, so that a whole run from process start to the
/// first painted main window can be timed from outside (scripts/windows bench, under Wine).
/// Watches the thread's messages, sent (UpdateWindow) and posted (the message loop) alike. The
/// window is closed as a user closes it (WM_CLOSE), so that both programs of the pair end
/// alike: each destroys its window before its message loop ends.

#include <windows.h>

namespace startmessung {

inline HHOOK gesendet = nullptr;
inline HHOOK geholt = nullptr;

inline void Gemalt(HWND fenster)
{
    // Closed once this paint, and whatever else is queued with it, is done.
    PostMessageW(GetAncestor(fenster, GA_ROOT), WM_CLOSE, 0, 0);
    UnhookWindowsHookEx(gesendet);
    UnhookWindowsHookEx(geholt);
}

inline LRESULT CALLBACK NachGesendeter(int code, WPARAM w, LPARAM l)
{
    if (code == HC_ACTION)
        if (const auto* n = reinterpret_cast<const CWPRETSTRUCT*>(l); n->message == WM_PAINT)
            Gemalt(n->hwnd);
    return CallNextHookEx(nullptr, code, w, l);
}

inline LRESULT CALLBACK NachGeholter(int code, WPARAM w, LPARAM l)
{
    if (code == HC_ACTION)
        if (const auto* n = reinterpret_cast<const MSG*>(l); n->message == WM_PAINT)
            Gemalt(n->hwnd);
    return CallNextHookEx(nullptr, code, w, l);
}

/// Call before the first window is shown.
inline void EndeNachErstemBild()
{
    gesendet = SetWindowsHookExW(WH_CALLWNDPROCRET, &NachGesendeter, nullptr, GetCurrentThreadId());
    geholt = SetWindowsHookExW(WH_GETMESSAGE, &NachGeholter, nullptr, GetCurrentThreadId());
}

} // namespace startmessung
