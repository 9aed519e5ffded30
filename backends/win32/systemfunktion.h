#pragma once
/// Functions of Windows' own DLLs that the program needs only after its start, or only on some
/// systems, looked up at their first use instead of imported. Every DLL a program imports is
/// loaded and initialized before its first line runs. Under Wine that put COM (ole32.dll with
/// combase.dll and rpcrt4.dll), normaliz.dll and comctl32.dll, which registers all its window
/// classes when it is loaded, into the start-up: an eighth more time than a bare window takes.
///
/// SystemDll(name)
///   Requires: `name` is a DLL of Windows itself, such as L"ole32.dll".
///   Effects: loads it once, from the system folder or, for comctl32.dll, from the
///   side-by-side assembly the program's manifest names (never from the program's folder),
///   and keeps it loaded to the end of the process.
///   Returns: its handle; null where the system has no such DLL.
/// Systemfunktion<F>(dll, name)
///   Requires: F is the type of the function `name` of `dll`, as its header declares it.
///   Returns: the function; null where the system has none. Each call looks it up anew, so a
///   caller keeps what it got.

#include "backends/win32/win32.h"

inline HMODULE SystemDll(const wchar_t* name) noexcept
{
    HMODULE modul = LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Windows 7 without its update of 2011 does not know the flag; there the name is looked
    // up as the loader looks up an imported one.
    if (modul == nullptr && GetLastError() == ERROR_INVALID_PARAMETER)
        modul = LoadLibraryW(name);
    return modul;
}

template <typename F>
F* Systemfunktion(const wchar_t* dll, const char* name) noexcept
{
    const HMODULE modul = SystemDll(dll);
    return modul != nullptr
               ? reinterpret_cast<F*>(reinterpret_cast<void*>(GetProcAddress(modul, name)))
               : nullptr;
}
