#pragma once
/// The program keeps every text as Windows-1252 bytes; the toolkits speak Unicode. Every crossing
/// between the two, at run time and while compiling, goes through the one table below
/// (win1252_detail::Zeichen80bis9F): no iconv, no code page of the system. The backends cross
/// in UTF-16, the encoding of every toolkit's strings; UTF-8 serves the tests and the sources.
/// "Löschen"_w1252 is the UTF-8 literal turned into Windows-1252 while compiling, and a
/// character that has no Windows-1252 code stops the build, as does a literal that is no
/// well-formed UTF-8 (read by LiesUtf8 of platform/utf8.h, like every UTF-8 of the program).

#include "platform/utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

/// UTF-8 to Windows-1252. A character that has no Windows-1252 code becomes one "?", and so
/// does each ill-formed sequence: a lead byte with the continuation bytes that follow it, or
/// a stray byte.
std::string Utf8ZuWin1252(std::string_view utf8);

/// Windows-1252 to UTF-8. The five byte values that Windows-1252 leaves undefined become "?".
std::string Win1252ZuUtf8(std::string_view win1252);

/// UTF-16 to Windows-1252, one byte per character: a surrogate pair is one character, so one
/// "?"; a lone surrogate is "?" as well. No character is composed or left out.
std::string Utf16ZuWin1252(std::u16string_view utf16);

/// Windows-1252 to UTF-16, one unit per byte; the five undefined bytes become "?".
std::u16string Win1252ZuUtf16(std::string_view win1252);

namespace win1252_detail {

/// The Unicode characters of the bytes 0x80 to 0x9F; 0 where Windows-1252 defines none. From
/// 0xA0 on, byte and character agree (as they do below 0x80).
inline constexpr char16_t Zeichen80bis9F[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

/// The character of a byte; "?" for the five bytes that Windows-1252 leaves undefined.
constexpr char32_t Zeichen(char byte) noexcept
{
    const auto b = static_cast<unsigned char>(byte);
    if (b < 0x80 || b > 0x9F)
        return b;
    return Zeichen80bis9F[b - 0x80] != 0 ? Zeichen80bis9F[b - 0x80] : U'?';
}

/// The byte of a character, or 0 where Windows-1252 has none (U+0000 is the byte 0 itself).
constexpr char ByteOderNull(char32_t zeichen) noexcept
{
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return static_cast<char>(zeichen);
    for (std::size_t i = 0; i < 32; ++i)
        if (Zeichen80bis9F[i] != 0 && Zeichen80bis9F[i] == zeichen)
            return static_cast<char>(0x80 + i);
    return 0;
}

/// Deliberately not constexpr: reached while compiling, it stops the build, and its name is
/// what the compiler's message shows.
void Zeichen_ohne_Windows_1252_Code_oder_kein_UTF_8();

consteval char Byte(char32_t zeichen)
{
    const char byte = ByteOderNull(zeichen);
    if (byte == 0 && zeichen != 0)
        Zeichen_ohne_Windows_1252_Code_oder_kein_UTF_8();
    return byte;
}

/// A string literal as a template argument.
template <std::size_t N>
struct TLiteral {
    char utf8[N]{};
    consteval TLiteral(const char (&text)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            utf8[i] = text[i];
    }
};

/// The Windows-1252 bytes of a literal, zero-terminated.
template <std::size_t N>
struct TText {
    char zeichen[N]{};
    std::size_t laenge = 0;
};

template <std::size_t N>
consteval TText<N> Wandle(const TLiteral<N>& literal)
{
    TText<N> text;
    const std::string_view utf8(literal.utf8, N - 1);
    for (std::size_t i = 0; i < utf8.size();) {
        const TUtf8Stueck stueck = LiesUtf8(utf8, i);
        if (stueck.zeichen == KeinUtf8Zeichen)
            Zeichen_ohne_Windows_1252_Code_oder_kein_UTF_8();
        text.zeichen[text.laenge++] = Byte(stueck.zeichen);
        i += stueck.laenge;
    }
    return text;
}

template <TLiteral literal>
inline constexpr TText text = Wandle(literal);

} // namespace win1252_detail

/// The character of one byte, for a backend that builds its toolkit's string itself; "?" for
/// the five bytes that Windows-1252 leaves undefined.
constexpr char32_t Win1252Zeichen(char byte) noexcept { return win1252_detail::Zeichen(byte); }

/// "Löschen"_w1252: the Windows-1252 bytes of a UTF-8 literal, converted while compiling, as a
/// zero-terminated string of static storage (the array is as long as the UTF-8 literal, and
/// zeros fill what the shorter text leaves).
template <win1252_detail::TLiteral literal>
constexpr auto& operator""_w1252()
{
    return win1252_detail::text<literal>.zeichen;
}
