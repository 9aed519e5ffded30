#pragma once
/// Functions of Windows' own DLLs that the program needs only after its start, or only on some
/// systems, looked up at their first use instead of imported. Every DLL a program imports is
/// loaded and initialized before its first line runs. Under Wine that put COM (ole32.dll with
/// combase.dll and rpcrt4.dll), normaliz.dll and comctl32.dll, which registers all its window
/// classes when it is loaded, into the start-up, well beyond a bare window's (bench/win32/,
/// scripts/windows bench).
/// Systemfunktionen below is the one table of them; nothing else loads a DLL.

#include "backends/win32/win32.h"

#include <commctrl.h>
#include <oleacc.h>

#include <atomic>
#include <utility>

/// The function `name` of the DLL `dll` of Windows itself, F its type as its header declares it.
/// At its first use it loads the DLL, from the system folder or, for comctl32.dll, from the
/// side-by-side assembly the program's manifest names (never from the program's folder), keeps
/// it loaded to the end of the process, and looks the function up; never again after that.
template <typename F>
class TSystemfunktion {
public:
    constexpr TSystemfunktion(const wchar_t* dll, const char* name) : dll(dll), name(name) {}
    /// False where the system has no such function.
    explicit operator bool() const noexcept { return Funktion() != nullptr; }
    /// Requires: the system has it.
    template <typename... A>
    auto operator()(A&&... a) const
    {
        return Funktion()(std::forward<A>(a)...);
    }

private:
    F* Funktion() const noexcept
    {
        if (!gesucht.load(std::memory_order_acquire)) {
            HMODULE modul = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
            // Windows 7 without its update of 2011 does not know the flag; there the name is
            // looked up as the loader looks up an imported one.
            if (modul == nullptr && GetLastError() == ERROR_INVALID_PARAMETER)
                modul = LoadLibraryW(dll);
            if (modul != nullptr)
                funktion.store(
                    reinterpret_cast<F*>(reinterpret_cast<void*>(GetProcAddress(modul, name))),
                    std::memory_order_relaxed);
            gesucht.store(true, std::memory_order_release);
        }
        return funktion.load(std::memory_order_relaxed);
    }

    const wchar_t* dll;
    const char* name;
    mutable std::atomic<F*> funktion{nullptr};
    mutable std::atomic<bool> gesucht{false};
};

struct TSystemfunktionen {
    /// Windows 10 and later (backends/win32/bildschirm.h).
    TSystemfunktion<decltype(GetDpiForWindow)> getDpiForWindow{L"user32.dll", "GetDpiForWindow"};
    /// The common controls of version 6, with the first dialog or box (backends/win32/dialoge.cpp).
    TSystemfunktion<decltype(InitCommonControlsEx)> initCommonControlsEx{L"comctl32.dll",
                                                                         "InitCommonControlsEx"};
    TSystemfunktion<decltype(SetWindowSubclass)> setWindowSubclass{L"comctl32.dll",
                                                                   "SetWindowSubclass"};
    TSystemfunktion<decltype(RemoveWindowSubclass)> removeWindowSubclass{L"comctl32.dll",
                                                                         "RemoveWindowSubclass"};
    TSystemfunktion<decltype(DefSubclassProc)> defSubclassProc{L"comctl32.dll", "DefSubclassProc"};
    /// COM and the diagram's accessible object, with a screen reader's first question
    /// (backends/win32/zugang.cpp).
    TSystemfunktion<decltype(CoInitializeEx)> coInitializeEx{L"ole32.dll", "CoInitializeEx"};
    TSystemfunktion<decltype(CoUninitialize)> coUninitialize{L"ole32.dll", "CoUninitialize"};
    TSystemfunktion<decltype(SysAllocStringLen)> sysAllocStringLen{L"oleaut32.dll",
                                                                   "SysAllocStringLen"};
    TSystemfunktion<decltype(LresultFromObject)> lresultFromObject{L"oleacc.dll",
                                                                   "LresultFromObject"};
    TSystemfunktion<decltype(CreateStdAccessibleObject)> createStdAccessibleObject{
        L"oleacc.dll", "CreateStdAccessibleObject"};
};

inline constinit TSystemfunktionen Systemfunktionen;
