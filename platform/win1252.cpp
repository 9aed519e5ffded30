#include "win1252.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

/// One conversion direction, opened once per thread: opening a descriptor costs far more
/// than converting a short key text.
class Umwandler {
public:
    Umwandler(const char* nach, const char* von) : cd(iconv_open(nach, von))
    {
        if (cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + von + " to " + nach);
    }
    ~Umwandler() { iconv_close(cd); }
    Umwandler(const Umwandler&) = delete;
    Umwandler& operator=(const Umwandler&) = delete;

    /// Converts `ein`; where iconv stops at an unconvertible or invalid sequence, one "?" is
    /// written and the sequence skipped (`sprungLaenge` tells how many input bytes it has).
    template <typename SprungLaenge>
    std::string Wandle(std::string_view ein, std::size_t faktor, SprungLaenge sprungLaenge)
    {
        std::string aus(ein.size() * faktor + 4, '\0');
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char* quelle = const_cast<char*>(ein.data());
        std::size_t quelleRest = ein.size();
        char* ziel = aus.data();
        std::size_t zielRest = aus.size();
        while (quelleRest > 0) {
            if (iconv(cd, &quelle, &quelleRest, &ziel, &zielRest) != static_cast<std::size_t>(-1))
                break;
            if (errno == E2BIG)
                throw std::logic_error("conversion buffer too small");
            // EILSEQ or EINVAL (a sequence cut off at the end): one "?" for it.
            const std::size_t n = std::min(quelleRest, sprungLaenge(quelle, quelleRest));
            quelle += n;
            quelleRest -= n;
            *ziel++ = '?';
            --zielRest;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
        aus.resize(aus.size() - zielRest);
        return aus;
    }

private:
    iconv_t cd;
};

/// The Windows-1252 byte of every Unicode character that has one, read off the C library's
/// conversion of the 256 bytes once. Going the other way through iconv would not do: it
/// silently drops characters it deems ignorable (tag characters, for one) instead of
/// reporting that they have no code.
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

std::string Win1252ZuUtf8(std::string_view win1252)
{
    thread_local Umwandler umwandler("UTF-8", "WINDOWS-1252");
    return umwandler.Wandle(win1252, 3, [](const char*, std::size_t) { return std::size_t{1}; });
}
