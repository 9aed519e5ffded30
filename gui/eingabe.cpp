#include "gui/eingabe.h"

#include "platform/utf8.h"
#include "platform/win1252.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

namespace feld {

namespace {

constexpr bool Zeilenumbruch(char16_t z) noexcept
{
    return (z >= u'\n' && z <= u'\r') || z == 0x0085 || z == 0x2028 || z == 0x2029;
}

constexpr bool Steuerzeichen(char16_t z) noexcept { return z < 0x20 || (z >= 0x7F && z <= 0x9F); }

/// Where `text` may be cut at `stelle` or before, so that no pair is split.
std::size_t Schnitt(std::u16string_view text, std::size_t stelle) noexcept
{
    if (stelle > 0 && stelle < text.size() && BeginntPaar(text, stelle - 1))
        --stelle;
    return stelle;
}

/// The units of `text` that its first `n` characters take.
std::size_t Einheiten(std::u16string_view text, std::size_t n) noexcept
{
    std::size_t i = 0;
    for (; i < text.size() && n > 0; ++i, --n)
        if (BeginntPaar(text, i))
            ++i;
    return i;
}

struct TKomposition {
    char16_t buchstabe;
    char16_t zeichen; // the combining mark
    char16_t komponiert;
};

/// Every character of Windows-1252 that Unicode composes from a letter and a combining mark: the
/// letter, the mark, and the composed character. Sorted by letter, then mark.
constexpr TKomposition Kompositionen[] = {
    {u'A', 0x0300, u'À'}, {u'A', 0x0301, u'Á'}, {u'A', 0x0302, u'Â'}, {u'A', 0x0303, u'Ã'},
    {u'A', 0x0308, u'Ä'}, {u'A', 0x030A, u'Å'}, {u'C', 0x0327, u'Ç'}, {u'E', 0x0300, u'È'},
    {u'E', 0x0301, u'É'}, {u'E', 0x0302, u'Ê'}, {u'E', 0x0308, u'Ë'}, {u'I', 0x0300, u'Ì'},
    {u'I', 0x0301, u'Í'}, {u'I', 0x0302, u'Î'}, {u'I', 0x0308, u'Ï'}, {u'N', 0x0303, u'Ñ'},
    {u'O', 0x0300, u'Ò'}, {u'O', 0x0301, u'Ó'}, {u'O', 0x0302, u'Ô'}, {u'O', 0x0303, u'Õ'},
    {u'O', 0x0308, u'Ö'}, {u'S', 0x030C, u'Š'}, {u'U', 0x0300, u'Ù'}, {u'U', 0x0301, u'Ú'},
    {u'U', 0x0302, u'Û'}, {u'U', 0x0308, u'Ü'}, {u'Y', 0x0301, u'Ý'}, {u'Y', 0x0308, u'Ÿ'},
    {u'Z', 0x030C, u'Ž'}, {u'a', 0x0300, u'à'}, {u'a', 0x0301, u'á'}, {u'a', 0x0302, u'â'},
    {u'a', 0x0303, u'ã'}, {u'a', 0x0308, u'ä'}, {u'a', 0x030A, u'å'}, {u'c', 0x0327, u'ç'},
    {u'e', 0x0300, u'è'}, {u'e', 0x0301, u'é'}, {u'e', 0x0302, u'ê'}, {u'e', 0x0308, u'ë'},
    {u'i', 0x0300, u'ì'}, {u'i', 0x0301, u'í'}, {u'i', 0x0302, u'î'}, {u'i', 0x0308, u'ï'},
    {u'n', 0x0303, u'ñ'}, {u'o', 0x0300, u'ò'}, {u'o', 0x0301, u'ó'}, {u'o', 0x0302, u'ô'},
    {u'o', 0x0303, u'õ'}, {u'o', 0x0308, u'ö'}, {u's', 0x030C, u'š'}, {u'u', 0x0300, u'ù'},
    {u'u', 0x0301, u'ú'}, {u'u', 0x0302, u'û'}, {u'u', 0x0308, u'ü'}, {u'y', 0x0301, u'ý'},
    {u'y', 0x0308, u'ÿ'}, {u'z', 0x030C, u'ž'},
};

struct TMarke {
    char16_t zeichen;
    /// Unicode's combining class, by which the marks after one letter are ordered before
    /// composing: marks of a lower class come first, and a mark is blocked from the letter by
    /// an uncomposed mark of its own class before it.
    std::uint8_t klasse;
    /// The characters of Windows-1252 that the mark composes with into a character Windows-1252
    /// lacks ("c" and the caron into "č").
    std::u16string_view ohneCode;
};

/// The combining marks that compose with a character of Windows-1252, sorted by character.
constexpr TMarke Marken[] = {
    {0x0300, 230, u"NWYnwy¨ÂÊÔÜâêôü"},                             // grave accent
    {0x0301, 230, u"CGKLMNPRSWZcgklmnprswz¨ÂÅÆÇÊÏÔÕØÜâåæçêïôõøü"}, // acute accent
    {0x0302, 230, u"CGHJSWYZcghjswyz"},                            // circumflex accent
    {0x0303, 230, u"EIUVYeiuvyÂÊÔâêô"},                            // tilde
    {0x0304, 230, u"AEGIOUYaegiouyÄÆÕÖÜäæõöü"},                    // macron
    {0x0306, 230, u"AEGIOUaegiou"},                                // breve
    {0x0307, 230, u"ABCDEFGHIMNOPRSTWXYZabcdefghmnoprstwxyzŠš"},   // dot above
    {0x0308, 230, u"HWXhtwxÕõ"},                                   // diaeresis
    {0x0309, 230, u"AEIOUYaeiouyÂÊÔâêô"},                          // hook above
    {0x030A, 230, u"Uuwy"},                                        // ring above
    {0x030B, 230, u"OUou"},                                        // double acute accent
    {0x030C, 230, u"ACDEGHIKLNORTUacdeghijklnortuÜü"},             // caron
    {0x030F, 230, u"AEIORUaeioru"},                                // double grave accent
    {0x0311, 230, u"AEIORUaeioru"},                                // inverted breve
    {0x031B, 216, u"OUou"},                                        // horn
    {0x0323, 220, u"ABDEHIKLMNORSTUVWYZabdehiklmnorstuvwyz"},      // dot below
    {0x0324, 220, u"Uu"},                                          // diaeresis below
    {0x0325, 220, u"Aa"},                                          // ring below
    {0x0326, 220, u"STst"},                                        // comma below
    {0x0327, 202, u"DEGHKLNRSTdeghklnrst"},                        // cedilla
    {0x0328, 202, u"AEIOUaeiou"},                                  // ogonek
    {0x032D, 220, u"DELNTUdelntu"},                                // circumflex accent below
    {0x032E, 220, u"Hh"},                                          // breve below
    {0x0330, 220, u"EIUeiu"},                                      // tilde below
    {0x0331, 220, u"BDKLNRTZbdhklnrtz"},                           // macron below
    {0x0338, 1, u"<=>"},                                           // long solidus overlay
    {0x0342, 230, u"¨"},                                           // Greek perispomeni
};

/// Stands for a composed character that Windows-1252 lacks; it crosses as "?".
constexpr char16_t OhneCode = 0xFFFD;

/// The characters that Unicode's composition replaces by another one wherever they stand: the
/// two tone marks by the grave and acute accent, and six by a character of Windows-1252.
constexpr std::pair<char16_t, char16_t> Ersetzungen[] = {
    {0x0340, 0x0300}, // combining grave tone mark
    {0x0341, 0x0301}, // combining acute tone mark
    {0x037E, u';'},   // Greek question mark
    {0x0387, u'·'},   // Greek ano teleia
    {0x1FEF, u'`'},   // Greek varia
    {0x1FFD, u'´'},   // Greek oxia
    {0x212A, u'K'},   // Kelvin sign
    {0x212B, u'Å'},   // Angstrom sign
};

char16_t Ersetzt(char16_t zeichen) noexcept
{
    for (const auto& [von, zu] : Ersetzungen)
        if (von == zeichen)
            return zu;
    return zeichen;
}

const TMarke* Marke(char16_t zeichen) noexcept
{
    const auto* it = std::lower_bound(std::begin(Marken), std::end(Marken), zeichen,
                                      [](const TMarke& m, char16_t z) { return m.zeichen < z; });
    return it != std::end(Marken) && it->zeichen == zeichen ? it : nullptr;
}

/// What `buchstabe` and the mark compose to: a character of Windows-1252, OhneCode, or 0 for
/// nothing.
char16_t Komposition(char16_t buchstabe, const TMarke& marke) noexcept
{
    for (const TKomposition& k : Kompositionen)
        if (k.buchstabe == buchstabe && k.zeichen == marke.zeichen)
            return k.komponiert;
    return marke.ohneCode.find(buchstabe) != std::u16string_view::npos ? OhneCode : 0;
}

/// The composition that gave `zeichen`, or null for a character that is not composed.
const TKomposition* Zerlegung(char16_t zeichen) noexcept
{
    for (const TKomposition& k : Kompositionen)
        if (k.komponiert == zeichen)
            return &k;
    return nullptr;
}

/// Composes `marken`, which follow the character `aus.back()`, into it as far as they go, and
/// appends the others; as Unicode's composition does for these marks: a composed character
/// first taken apart, the marks ordered by class, and each mark composed unless blocked.
void Komponiere(std::u16string& aus, std::vector<const TMarke*>& marken)
{
    if (marken.empty())
        return;
    if (const TKomposition* k = aus.empty() ? nullptr : Zerlegung(aus.back())) {
        aus.back() = k->buchstabe;
        marken.insert(marken.begin(), Marke(k->zeichen));
    }
    std::stable_sort(marken.begin(), marken.end(),
                     [](const TMarke* a, const TMarke* b) { return a->klasse < b->klasse; });
    const std::size_t grund = aus.size() - 1; // npos for none: then nothing composes
    std::uint8_t zuletzt = 0;                 // the class of the last mark left uncomposed
    for (const TMarke* marke : marken) {
        if (grund < aus.size() && zuletzt < marke->klasse)
            if (const char16_t komponiert = Komposition(aus[grund], *marke)) {
                aus[grund] = komponiert;
                continue;
            }
        aus += marke->zeichen;
        zuletzt = marke->klasse;
    }
    marken.clear();
}

} // namespace

std::size_t Zeichenzahl(std::u16string_view text) noexcept
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i, ++n)
        if (BeginntPaar(text, i))
            ++i;
    return n;
}

std::u16string EineZeile(std::u16string_view text)
{
    while (!text.empty() && Zeilenumbruch(text.back()))
        text.remove_suffix(1);
    std::u16string zeile;
    zeile.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i; // CR LF is one line break
        zeile += Zeilenumbruch(text[i]) || Steuerzeichen(text[i]) ? u' ' : text[i];
    }
    return zeile;
}

TFeld Setze(std::u16string_view text, std::size_t anfang, std::size_t ende, std::u16string_view neu)
{
    ende = std::min(ende, text.size());
    anfang = std::min(anfang, ende);
    const std::u16string_view davor = text.substr(0, anfang);
    const std::u16string_view danach = text.substr(ende);
    const std::size_t bleibt = Zeichenzahl(davor) + Zeichenzahl(danach);
    std::u16string zeile = EineZeile(neu);
    zeile.resize(Einheiten(zeile, bleibt < MaxLaenge ? MaxLaenge - bleibt : 0));
    // The character before takes a mark at the beginning of what was put in.
    const std::size_t vorn = anfang == 0 ? 0 : Schnitt(davor, anfang - 1);
    const std::u16string gezeigt = AlsAntwort(std::u16string(davor.substr(vorn)) + zeile);
    TFeld feld{std::u16string(davor.substr(0, vorn)) + gezeigt + std::u16string(danach),
               vorn + gezeigt.size()};
    return feld;
}

TFeld Aenderung(std::u16string_view vorher, std::u16string_view nachher, std::size_t schreibmarke)
{
    schreibmarke = std::min(schreibmarke, nachher.size());
    // What stands after the caret was there before the change; the part both texts begin with,
    // up to the caret, was there as well. What lies between was put in.
    std::size_t hinten = nachher.size() - schreibmarke;
    if (hinten > vorher.size() ||
        vorher.substr(vorher.size() - hinten) != nachher.substr(schreibmarke))
        hinten = 0;
    std::size_t vorne = 0;
    const std::size_t grenze = std::min(schreibmarke, vorher.size() - hinten);
    while (vorne < grenze && vorher[vorne] == nachher[vorne])
        ++vorne;
    vorne = Schnitt(nachher, vorne);
    TFeld feld = Setze(vorher, vorne, vorher.size() - hinten,
                       nachher.substr(vorne, nachher.size() - hinten - vorne));
    if (feld.text == nachher)
        feld.schreibmarke = schreibmarke;
    return feld;
}

std::u16string Komponiert(std::u16string_view text)
{
    std::u16string aus;
    aus.reserve(text.size());
    std::vector<const TMarke*> marken;
    for (const char16_t einheit : text) {
        const char16_t zeichen = Ersetzt(einheit);
        if (const TMarke* marke = Marke(zeichen)) {
            marken.push_back(marke);
            continue;
        }
        Komponiere(aus, marken);
        aus += zeichen;
    }
    Komponiere(aus, marken);
    return aus;
}

std::string Antwort(std::u16string_view feld) { return Utf16ZuWin1252(Komponiert(feld)); }

std::u16string AlsAntwort(std::u16string_view text) { return Win1252ZuUtf16(Antwort(text)); }

} // namespace feld
