// The two text conversions on arbitrary bytes.
//
// UTF-8 to Windows-1252 is checked against a decoder of its own: the input is cut into
// well-formed characters and ill-formed pieces (each a maximal beginning of a well-formed
// sequence, or one byte). A character with a Windows-1252 code becomes that byte, any other
// character one "?". A run of ill-formed pieces becomes at least one "?" and at most one per
// piece, never anything else and never at the cost of a character after it. The output is never
// longer than the input.
//
// The codes come from the conversion the other way, byte by byte, taken once: each of the 251
// defined bytes must give one character of its own, the five others "?", and every defined byte
// must come back unchanged from a round trip. Windows-1252 to UTF-8 on a whole input must give
// the characters of its bytes, one after the other, and convert back to the input, with "?"
// for the undefined bytes.

#include "platform/win1252.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void Fehler(const char* was, std::string_view eingabe, std::string_view ausgabe = {})
{
    std::fprintf(stderr, "%s\ninput: ", was);
    for (const char c : eingabe)
        std::fprintf(stderr, "%02X ", static_cast<unsigned char>(c));
    std::fprintf(stderr, "\noutput: ");
    for (const char c : ausgabe)
        std::fprintf(stderr, "%02X ", static_cast<unsigned char>(c));
    std::fprintf(stderr, "\n");
    std::abort();
}

/// One piece of UTF-8 input: a well-formed character or an ill-formed piece.
struct Stueck {
    std::size_t laenge;
    std::optional<char32_t> zeichen;
};

/// The piece at the start of `s` (not empty), by the table of well-formed byte sequences: the
/// lead byte fixes how many continuation bytes follow and the range of the first of them.
Stueck NaechstesStueck(std::string_view s)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b = byte(0);
    if (b < 0x80)
        return {1, b};

    std::size_t folge = 0;
    unsigned char min = 0x80;
    unsigned char max = 0xBF;
    char32_t wert = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        folge = 1;
        wert = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        folge = 2;
        wert = b & 0x0F;
        if (b == 0xE0)
            min = 0xA0; // shorter forms of the same character
        if (b == 0xED)
            max = 0x9F; // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        folge = 3;
        wert = b & 0x07;
        if (b == 0xF0)
            min = 0x90;
        if (b == 0xF4)
            max = 0x8F; // beyond U+10FFFF
    } else {
        return {1, std::nullopt};
    }

    for (std::size_t i = 1; i <= folge; ++i) {
        if (i >= s.size() || byte(i) < min || byte(i) > max)
            return {i, std::nullopt};
        wert = (wert << 6) | (byte(i) & 0x3F);
        min = 0x80;
        max = 0xBF;
    }
    return {folge + 1, wert};
}

std::vector<Stueck> Zerlege(std::string_view s)
{
    std::vector<Stueck> stuecke;
    while (!s.empty()) {
        stuecke.push_back(NaechstesStueck(s));
        s.remove_prefix(stuecke.back().laenge);
    }
    return stuecke;
}

struct Tabelle {
    /// Character to Windows-1252 byte, for the 251 defined bytes.
    std::map<char32_t, char> code;
    /// Windows-1252 byte to UTF-8, "?" for the undefined ones.
    std::array<std::string, 256> utf8;
    std::array<bool, 256> definiert{};
};

Tabelle BaueTabelle()
{
    Tabelle t;
    int definiert = 0;
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = Win1252ZuUtf8(byte);
        t.utf8[b] = utf8;
        if (utf8 == "?" && b != '?')
            continue;
        const std::vector<Stueck> stuecke = Zerlege(utf8);
        if (stuecke.size() != 1 || !stuecke[0].zeichen)
            Fehler("a byte does not become one well-formed character", byte, utf8);
        const char32_t zeichen = *stuecke[0].zeichen;
        // ASCII and the Latin-1 upper half are the same characters in both.
        if ((b < 0x80 || b >= 0xA0) && zeichen != static_cast<char32_t>(b))
            Fehler("a byte outside 80..9F is not its own character", byte, utf8);
        if (!t.code.emplace(zeichen, static_cast<char>(b)).second)
            Fehler("two bytes become the same character", byte, utf8);
        if (Utf8ZuWin1252(utf8) != byte)
            Fehler("a defined byte does not come back unchanged", byte, utf8);
        t.definiert[b] = true;
        ++definiert;
    }
    if (definiert != 251)
        Fehler("Windows-1252 defines 251 bytes; the conversion a different number", {});
    return t;
}

const Tabelle& Codes()
{
    static const Tabelle tabelle = BaueTabelle();
    return tabelle;
}

/// UTF-8 to Windows-1252 against the decoder.
void PruefeNachWin1252(std::string_view eingabe)
{
    const std::string aus = Utf8ZuWin1252(eingabe);
    if (aus.size() > eingabe.size())
        Fehler("more output bytes than input bytes", eingabe, aus);

    // Every character without a code and every ill-formed run gives "?" marks; what lies
    // between them must match byte for byte. So the expectation is a sequence of exact bytes
    // other than "?", and of blocks of "?" marks with a least and a greatest number.
    std::size_t pos = 0;
    std::size_t minFragen = 0;
    std::size_t maxFragen = 0;
    bool imKaputten = false;
    const auto schliesseBlock = [&] {
        std::size_t fragen = 0;
        while (pos < aus.size() && aus[pos] == '?') {
            ++fragen;
            ++pos;
        }
        if (fragen < minFragen || fragen > maxFragen)
            Fehler("wrong number of \"?\" for characters without a code or ill-formed input",
                   eingabe, aus);
        minFragen = maxFragen = 0;
    };

    for (const Stueck& stueck : Zerlege(eingabe)) {
        if (!stueck.zeichen) {
            if (!imKaputten)
                ++minFragen;
            ++maxFragen;
            imKaputten = true;
            continue;
        }
        imKaputten = false;
        const auto gefunden = Codes().code.find(*stueck.zeichen);
        const char byte = gefunden == Codes().code.end() ? '?' : gefunden->second;
        if (byte == '?') {
            ++minFragen;
            ++maxFragen;
            continue;
        }
        schliesseBlock();
        if (pos >= aus.size() || aus[pos] != byte)
            Fehler("a character with a code became something else", eingabe, aus);
        ++pos;
    }
    schliesseBlock();
    if (pos != aus.size())
        Fehler("output beyond what the input gives", eingabe, aus);
}

/// Windows-1252 to UTF-8 and back.
void PruefeNachUtf8(std::string_view eingabe)
{
    const std::string utf8 = Win1252ZuUtf8(eingabe);
    std::string erwartet;
    std::string zurueck;
    for (const char c : eingabe) {
        const auto b = static_cast<unsigned char>(c);
        erwartet += Codes().utf8[b];
        zurueck += Codes().definiert[b] ? c : '?';
    }
    if (utf8 != erwartet)
        Fehler("Windows-1252 to UTF-8 differs from the conversion byte by byte", eingabe, utf8);
    if (Utf8ZuWin1252(utf8) != zurueck)
        Fehler("Windows-1252 to UTF-8 and back is no round trip", eingabe, utf8);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
    PruefeNachWin1252(eingabe);
    PruefeNachUtf8(eingabe);
    return 0;
}
