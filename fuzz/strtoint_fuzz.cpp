// StrToInt against a reader of its own, written from the grammar of accepted texts: both must
// agree on the value of every text, and on the message for every text that is no integer.
// Every accepted value must also come back from IntToStr in its decimal form.

#include "platform/sysutils.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

// The bytes go out as hex escapes because a fuzz input may hold NUL or unprintable bytes. Since
// the call never returns, callers may read the expected value right after a check that ends here.
[[noreturn]] void Fehler(const char* was, std::string_view text)
{
    std::fprintf(stderr, "%s; text (%zu bytes): \"", was, text.size());
    for (const char c : text)
        std::fprintf(stderr, "\\x%02X", static_cast<unsigned char>(c));
    std::fprintf(stderr, "\"\n");
    std::abort();
}

struct Gelesen {
    std::int32_t wert;
    /// The decimal form IntToStr must give.
    std::string dezimal;
};

int Ziffernwert(char c, int basis)
{
    int w = -1;
    if (c >= '0' && c <= '9')
        w = c - '0';
    else if (c >= 'a' && c <= 'f')
        w = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        w = c - 'A' + 10;
    // Letters are valued before the base is considered: 'a' is 10, which passes in base 16 and
    // becomes -1 in base 10.
    return w < basis ? w : -1;
}

bool NurZiffern(std::string_view s, int basis)
{
    // Refusing the empty text here is what rejects a bare "$", "0x" or "-" and a text of spaces
    // alone.
    if (s.empty())
        return false;
    for (const char c : s)
        if (Ziffernwert(c, basis) < 0)
            return false;
    return true;
}

/// The value the grammar gives `text`, or nothing when the text is no integer.
std::optional<Gelesen> Lies(std::string_view text)
{
    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);

    // The first matching prefix decides: bad digits after it end the reading, with no second try
    // as decimal. A sign before a prefix, as in "-$1", reaches the decimal branch and fails at the
    // "$".
    for (const std::string_view einleitung : {"0x", "0X", "$", "x", "X"}) {
        if (!rest.starts_with(einleitung))
            continue;
        const std::string_view ziffern = rest.substr(einleitung.size());
        // Leading zeros count towards the eight digits, unlike in decimal, so "$000000001" is
        // refused. Eight digits just fill `bits`.
        if (ziffern.size() > 8 || !NurZiffern(ziffern, 16))
            return std::nullopt;
        std::uint32_t bits = 0;
        for (const char c : ziffern)
            bits = bits * 16 + static_cast<std::uint32_t>(Ziffernwert(c, 16));
        // The 32 bits as two's complement.
        const std::int64_t wert = bits >= 0x80000000u ? std::int64_t{bits} - 0x100000000LL : bits;
        // "$FFFFFFFF" gives 4294967295 - 4294967296 = -1, so the decimal form expected is "-1".
        return Gelesen{static_cast<std::int32_t>(wert), std::to_string(wert)};
    }

    bool negativ = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negativ = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (!NurZiffern(rest, 10))
        return std::nullopt;
    // One digit always stays, so "000" becomes "0".
    while (rest.size() > 1 && rest.front() == '0')
        rest.remove_prefix(1);
    // With the zeros gone, more than ten digits must be out of range; stopping here also keeps
    // `betrag` from overflowing on long inputs.
    if (rest.size() > 10)
        return std::nullopt;
    std::int64_t betrag = 0;
    for (const char c : rest)
        betrag = betrag * 10 + (c - '0');
    // The sign comes before the range check, so that "-2147483648" passes and "2147483648" does
    // not.
    const std::int64_t wert = negativ ? -betrag : betrag;
    if (wert < -2147483648LL || wert > 2147483647LL)
        return std::nullopt;
    // "-0" must come back as "0".
    std::string dezimal = (negativ && betrag != 0) ? "-" : "";
    dezimal.append(rest);
    return Gelesen{static_cast<std::int32_t>(wert), dezimal};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    const std::optional<Gelesen> erwartet = Lies(text);

    std::int32_t wert = 0;
    try {
        wert = StrToInt(text);
    } catch (const EConvertError& fehler) {
        if (erwartet)
            Fehler("StrToInt rejects an integer", text);
        // The message quotes the whole text, leading spaces included.
        const std::string meldung = "'" + std::string(text) + "' ist kein g\xFCltiger Integerwert";
        if (fehler.Message() != meldung)
            Fehler("wrong conversion error message", text);
        return 0;
    }
    if (!erwartet)
        Fehler("StrToInt accepts a text that is no integer", text);
    if (wert != erwartet->wert)
        Fehler("StrToInt gives the wrong value", text);

    const std::string zurueck = IntToStr(wert);
    if (zurueck != erwartet->dezimal)
        Fehler("IntToStr does not give the decimal form", text);
    try {
        if (StrToInt(zurueck) != wert)
            Fehler("IntToStr then StrToInt changes the value", text);
    } catch (const EConvertError&) {
        Fehler("StrToInt rejects what IntToStr gave", text);
    }
    return 0;
}
