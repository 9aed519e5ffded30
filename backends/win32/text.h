#pragma once
/// The crossing between the program's Windows-1252 texts and the UTF-16 of the Windows API (its
/// W functions): through the one table of platform/win1252.h, never a code page of the system,
/// so the program behaves alike on a Polish, Greek or Japanese Windows. What the user typed
/// crosses as an answer (gui/eingabe.h), not here.

#include "platform/win1252.h"

#include <string>
#include <string_view>

// wchar_t is one UTF-16 unit on Windows.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

/// The characters of a Windows-1252 text; the five undefined bytes become "?".
inline std::wstring ZuUtf16(std::string_view win1252)
{
    std::wstring text(win1252.size(), L'\0');
    for (std::size_t i = 0; i < win1252.size(); ++i)
        text[i] = static_cast<wchar_t>(Win1252Zeichen(win1252[i]));
    return text;
}

/// A window text's UTF-16, as the rules of gui/eingabe.h take it.
inline std::u16string_view Utf16Ansicht(std::wstring_view text)
{
    return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}

inline std::wstring AlsWstring(std::u16string_view text)
{
    return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

/// A text of the system in Windows-1252, each character without a code "?".
inline std::string AusUtf16(std::wstring_view text) { return Utf16ZuWin1252(Utf16Ansicht(text)); }
