#pragma once
/// The crossing between the program's Windows-1252 texts and the UTF-16 of the Windows API
/// (its W functions): the one pair of conversions the Win32 backend uses. Code page 1252 is
/// named explicitly, never the system's ANSI code page, so the program behaves alike on a
/// Polish, Greek or Japanese Windows. Both agree with the Linux build (platform/win1252.h).

#include <string>
#include <string_view>

/// Every byte becomes its character; the five bytes that Windows-1252 leaves undefined (0x81,
/// 0x8D, 0x8F, 0x90, 0x9D) become "?", as on Linux, where Windows itself would pass them
/// through as control characters. One UTF-16 unit per byte.
std::wstring ZuUtf16(std::string_view win1252);

/// Typed or pasted text to Windows-1252: first brought to its composed form (NFC), so that a
/// decomposed "a" + U+0308 becomes "ä"; then every character without a Windows-1252 code
/// becomes one "?": a surrogate pair (one character outside the first plane, as an IME or a
/// paste may give) and a lone surrogate alike.
std::string AusUtf16(std::wstring_view utf16);
