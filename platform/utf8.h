#pragma once
/// Reading UTF-8 one character at a time, and telling the halves of a UTF-16 surrogate pair.
/// The one decoder of the program: the Windows-1252 conversions use it at run time and while
/// compiling (platform/win1252.h), and so do the tests that turn UTF-8 into a backend's keys.

#include <cstddef>
#include <string_view>

/// The first half of a surrogate pair (U+D800 to U+DBFF).
constexpr bool IstHoheHaelfte(char16_t einheit) noexcept
{
    return einheit >= 0xD800 && einheit <= 0xDBFF;
}

/// The second half of a surrogate pair (U+DC00 to U+DFFF).
constexpr bool IstTiefeHaelfte(char16_t einheit) noexcept
{
    return einheit >= 0xDC00 && einheit <= 0xDFFF;
}

/// Requires: i < text.size().
/// Returns: whether a surrogate pair, one character, starts at `text[i]`.
constexpr bool BeginntPaar(std::u16string_view text, std::size_t i) noexcept
{
    return IstHoheHaelfte(text[i]) && i + 1 < text.size() && IstTiefeHaelfte(text[i + 1]);
}

/// A surrogate code point, either half: no character, in UTF-8 as in UTF-16 alone.
constexpr bool IstSurrogat(char32_t zeichen) noexcept
{
    return zeichen >= 0xD800 && zeichen <= 0xDFFF;
}

/// What LiesUtf8 gives in place of a character for an ill-formed sequence; no code point.
inline constexpr char32_t KeinUtf8Zeichen = 0xFFFFFFFF;

/// One piece of UTF-8 text: a character and the bytes it took.
struct TUtf8Stueck {
    /// The character, or KeinUtf8Zeichen for an ill-formed piece.
    char32_t zeichen;
    /// At least 1.
    std::size_t laenge;

    friend constexpr bool operator==(const TUtf8Stueck&, const TUtf8Stueck&) = default;
};

/// Requires: i < text.size().
/// Effects: reads the piece of `text` that starts at `text[i]`: a lead byte with the
///   continuation bytes that follow it, at most as many as it announces, or a stray byte alone.
///   So an ill-formed sequence is one piece however many of its bytes are wrong, and the piece
///   after it starts at the first byte that cannot continue it.
/// Returns: the piece; its character is KeinUtf8Zeichen when the piece is cut short, overlong,
///   a surrogate, past U+10FFFF, or a byte that leads nothing (80 to C1, F5 to FF).
/// Throws: nothing.
constexpr TUtf8Stueck LiesUtf8(std::string_view text, std::size_t i) noexcept
{
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t soll = 1;
    char32_t zeichen = b;
    char32_t mindestens = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        soll = 2, zeichen = b & 0x1F, mindestens = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        soll = 3, zeichen = b & 0x0F, mindestens = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        soll = 4, zeichen = b & 0x07, mindestens = 0x10000;
    } else if (b >= 0x80) {
        return {KeinUtf8Zeichen, 1};
    }
    std::size_t laenge = 1;
    while (laenge < soll && i + laenge < text.size() &&
           (static_cast<unsigned char>(text[i + laenge]) & 0xC0) == 0x80) {
        zeichen = (zeichen << 6) | (static_cast<unsigned char>(text[i + laenge]) & 0x3F);
        ++laenge;
    }
    if (laenge < soll || zeichen < mindestens || zeichen > 0x10FFFF || IstSurrogat(zeichen))
        return {KeinUtf8Zeichen, laenge};
    return {zeichen, laenge};
}
