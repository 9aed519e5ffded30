#include "platform/win1252.h"

namespace {

using win1252_detail::ByteOderNull;
using win1252_detail::Zeichen;

/// The byte of a character, "?" where Windows-1252 has none.
char Byte(char32_t zeichen) noexcept
{
    const char byte = ByteOderNull(zeichen);
    return byte != 0 || zeichen == 0 ? byte : '?';
}

constexpr char32_t Falsch = 0xFFFFFFFF;

/// Decodes the UTF-8 sequence at `text[i]` and sets `laenge` to the bytes it takes: a lead
/// byte with the continuation bytes that follow it, at most as many as it announces, or a
/// stray byte alone. Returns the character, or Falsch for an ill-formed sequence (cut short,
/// overlong, a surrogate, or past U+10FFFF).
char32_t Dekodiere(std::string_view text, std::size_t i, std::size_t& laenge) noexcept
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
        laenge = 1;
        return Falsch;
    }
    laenge = 1;
    while (laenge < soll && i + laenge < text.size() &&
           (static_cast<unsigned char>(text[i + laenge]) & 0xC0) == 0x80) {
        zeichen = (zeichen << 6) | (static_cast<unsigned char>(text[i + laenge]) & 0x3F);
        ++laenge;
    }
    if (laenge < soll || zeichen < mindestens || zeichen > 0x10FFFF ||
        (zeichen >= 0xD800 && zeichen <= 0xDFFF))
        return Falsch;
    return zeichen;
}

void KodiereUtf8(char32_t zeichen, std::string& aus)
{
    if (zeichen < 0x80) {
        aus += static_cast<char>(zeichen);
    } else if (zeichen < 0x800) {
        aus += static_cast<char>(0xC0 | (zeichen >> 6));
        aus += static_cast<char>(0x80 | (zeichen & 0x3F));
    } else {
        // Every character of Windows-1252 lies in the first plane.
        aus += static_cast<char>(0xE0 | (zeichen >> 12));
        aus += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (zeichen & 0x3F));
    }
}

constexpr bool Hoch(char16_t z) noexcept { return z >= 0xD800 && z <= 0xDBFF; }
constexpr bool Tief(char16_t z) noexcept { return z >= 0xDC00 && z <= 0xDFFF; }

} // namespace

std::string Utf8ZuWin1252(std::string_view utf8)
{
    std::string aus;
    aus.reserve(utf8.size());
    for (std::size_t i = 0, laenge = 0; i < utf8.size(); i += laenge) {
        const char32_t zeichen = Dekodiere(utf8, i, laenge);
        aus += zeichen == Falsch ? '?' : Byte(zeichen);
    }
    return aus;
}

std::string Win1252ZuUtf8(std::string_view win1252)
{
    std::string aus;
    aus.reserve(win1252.size() + win1252.size() / 2);
    for (const char byte : win1252)
        KodiereUtf8(Zeichen(byte), aus);
    return aus;
}

std::string Utf16ZuWin1252(std::u16string_view utf16)
{
    std::string aus;
    aus.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t einheit = utf16[i];
        if (Hoch(einheit) && i + 1 < utf16.size() && Tief(utf16[i + 1])) {
            ++i; // outside the first plane, where Windows-1252 has nothing
            aus += '?';
        } else if (Hoch(einheit) || Tief(einheit)) {
            aus += '?';
        } else {
            aus += Byte(einheit);
        }
    }
    return aus;
}

std::u16string Win1252ZuUtf16(std::string_view win1252)
{
    std::u16string aus(win1252.size(), u'\0');
    for (std::size_t i = 0; i < win1252.size(); ++i)
        aus[i] = static_cast<char16_t>(Zeichen(win1252[i]));
    return aus;
}
