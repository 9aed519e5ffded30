#include "win1252.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

/// The Windows-1252 byte of every Unicode character that has one, read off the conversion of
/// the 256 bytes the other way once (Win1252ZuUtf8: iconv on Linux, the code page 1252 of the
/// Unicode API on Windows). Converting this way through iconv would not do: it silently drops
/// characters it deems ignorable (tag characters, for one) instead of reporting that they have
/// no code.
class Rueckwaerts {
public:
    Rueckwaerts()
    {
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            const std::string utf8 = Win1252ZuUtf8(std::string_view(&byte, 1));
            std::size_t laenge = 0;
            const char32_t zeichen = Dekodiere(utf8, 0, laenge);
            if (laenge == utf8.size() && !(utf8 == "?" && byte != '?'))
                tabelle.emplace_back(zeichen, byte);
        }
        std::sort(tabelle.begin(), tabelle.end());
    }

    /// The byte for `zeichen`, or "?" when Windows-1252 has none.
    char Byte(char32_t zeichen) const
    {
        if (zeichen < 0x80)
            return static_cast<char>(zeichen);
        const auto it = std::lower_bound(
            tabelle.begin(), tabelle.end(), zeichen,
            [](const std::pair<char32_t, char>& e, char32_t z) { return e.first < z; });
        return it != tabelle.end() && it->first == zeichen ? it->second : '?';
    }

    /// Decodes the UTF-8 sequence at `text[i]` and sets `laenge` to the bytes it takes: a lead
    /// byte with the continuation bytes that follow it, at most as many as it announces, or a
    /// stray byte alone. Returns the character, or 0xFFFFFFFF for an ill-formed sequence
    /// (cut short, overlong, a surrogate, or past U+10FFFF).
    static char32_t Dekodiere(std::string_view text, std::size_t i, std::size_t& laenge)
    {
        constexpr char32_t Falsch = 0xFFFFFFFF;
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

private:
    std::vector<std::pair<char32_t, char>> tabelle;
};

} // namespace

std::string Utf8ZuWin1252(std::string_view utf8)
{
    static const Rueckwaerts rueckwaerts;
    std::string aus;
    aus.reserve(utf8.size());
    for (std::size_t i = 0, laenge = 0; i < utf8.size(); i += laenge) {
        const char32_t zeichen = Rueckwaerts::Dekodiere(utf8, i, laenge);
        aus += zeichen == 0xFFFFFFFF ? '?' : rueckwaerts.Byte(zeichen);
    }
    return aus;
}
