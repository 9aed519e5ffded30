/*
 * Converts between 32-bit integers and text and defines how the errors are worded. StrToInt skips
 * leading blanks, then lets the prefix pick a path: hex digits are shifted into a bit pattern,
 * decimal digits are summed in 64 bits. Both paths hand bad input to KeinInteger, which never
 * returns, so the code after each check can rely on it.
 */
#include "platform/sysutils.h"

#include "platform/win1252.h"

#include <charconv>

EInvalidCast::EInvalidCast() : Exception(std::string("Ungültige Typumwandlung"_w1252)) {}

std::string IntToStr(std::int32_t wert)
{
    // The longest result, "-2147483648", has 11 characters, so to_chars cannot run out of room.
    char puffer[12];
    const auto ergebnis = std::to_chars(puffer, puffer + sizeof puffer, wert);
    return std::string(puffer, ergebnis.ptr);
}

namespace {

[[noreturn]] void KeinInteger(std::string_view text)
{
    std::string meldung = "'";
    meldung.append(text);
    meldung += "' ist kein gültiger Integerwert"_w1252;
    throw EConvertError(meldung);
}

constexpr bool IstZiffer(char c) noexcept { return c >= '0' && c <= '9'; }

constexpr int HexWert(char c) noexcept
{
    if (IstZiffer(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::int32_t StrToInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const std::string_view rest = text.substr(i);

    std::size_t hexStart = 0;
    if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X'))
        hexStart = 1;
    else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X'))
        hexStart = 2;

    if (hexStart > 0) {
        const std::string_view ziffern = rest.substr(hexStart);
        if (ziffern.empty() || ziffern.size() > 8)
            KeinInteger(text);
        std::uint32_t bits = 0;
        for (const char c : ziffern) {
            const int w = HexWert(c);
            if (w < 0)
                KeinInteger(text);
            // Eight digits at most fill the 32 bits exactly, so the shift loses none; "$FFFFFFFF"
            // becomes -1.
            bits = (bits << 4) | static_cast<std::uint32_t>(w);
        }
        return static_cast<std::int32_t>(bits);
    }

    std::size_t j = 0;
    const bool negativ = !rest.empty() && rest[0] == '-';
    if (!rest.empty() && (rest[0] == '-' || rest[0] == '+'))
        j = 1;
    if (j == rest.size())
        KeinInteger(text);
    // The magnitude is capped just past the range, so any number of digits is safe.
    const std::int64_t grenze = negativ ? 2147483648LL : 2147483647LL;
    // The limit is checked after each digit, so "2147483648" fails at its last one while
    // "-2147483648" passes; the product before the check can need more than 32 bits.
    std::int64_t betrag = 0;
    for (; j < rest.size(); ++j) {
        if (!IstZiffer(rest[j]))
            KeinInteger(text);
        betrag = betrag * 10 + (rest[j] - '0');
        if (betrag > grenze)
            KeinInteger(text);
    }
    return static_cast<std::int32_t>(negativ ? -betrag : betrag);
}
