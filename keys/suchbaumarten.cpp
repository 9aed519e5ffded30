#include "keys/suchbaumarten.h"

#include "platform/sysutils.h"

#include <algorithm>
#include <cstring>
#include <typeinfo>

TStr20& TStr20::operator=(std::string_view text) noexcept
{
    laenge = static_cast<unsigned char>(std::min(text.size(), MaxLaenge));
    std::memcpy(zeichen, text.data(), laenge);
    std::memset(zeichen + laenge, 0, MaxLaenge - laenge);
    return *this;
}

bool operator==(const TStr20& a, const TStr20& b) noexcept
{
    return a.laenge == b.laenge && std::memcmp(a.zeichen, b.zeichen, a.laenge) == 0;
}

std::strong_ordering operator<=>(const TStr20& a, const TStr20& b) noexcept
{
    // memcmp compares as unsigned char, which is the order wanted.
    const int c = std::memcmp(a.zeichen, b.zeichen, std::min(a.laenge, b.laenge));
    if (c != 0)
        return c < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
    return a.laenge <=> b.laenge;
}

namespace {

/// The class check of the comparisons. The key kinds are final, so comparing the dynamic type
/// with the wanted one is exact and costs two loads and a compare.
template <typename Art>
const Art& Als(const TSuchBaum& knoten)
{
    if (typeid(knoten) != typeid(Art))
        throw EInvalidCast();
    return static_cast<const Art&>(knoten);
}

} // namespace

std::string TIntSuchbaum::AlsText() const { return IntToStr(zahl); }

bool TIntSuchbaum::Gleich(const TSuchBaum& andere) const
{
    return Als<TIntSuchbaum>(andere).zahl == zahl;
}

bool TIntSuchbaum::GroesserAls(const TSuchBaum& andere) const
{
    return Als<TIntSuchbaum>(andere).zahl < zahl;
}

std::string TStringSuchbaum::AlsText() const { return std::string(zeichenkette.Text()); }

bool TStringSuchbaum::Gleich(const TSuchBaum& andere) const
{
    return Als<TStringSuchbaum>(andere).zeichenkette == zeichenkette;
}

bool TStringSuchbaum::GroesserAls(const TSuchBaum& andere) const
{
    return zeichenkette > Als<TStringSuchbaum>(andere).zeichenkette;
}

std::string TPointSuchbaum::AlsText() const
{
    return "(" + IntToStr(x) + "|" + IntToStr(y) + ")";
}

bool TPointSuchbaum::Gleich(const TSuchBaum& andere) const
{
    const auto& p = Als<TPointSuchbaum>(andere);
    return p.x == x && p.y == y;
}

bool TPointSuchbaum::GroesserAls(const TSuchBaum& andere) const
{
    const auto& p = Als<TPointSuchbaum>(andere);
    return p.x < x && p.y < y;
}

std::string TAdressSuchbaum::AlsText() const
{
    std::string text;
    text.reserve(4 * TStr20::MaxLaenge + 13);
    text.append(vorname.Text()).append(" ").append(name.Text()).append(", wohnt in ");
    text.append(plz.Text()).append(" ").append(ort.Text());
    return text;
}

bool TAdressSuchbaum::Gleich(const TSuchBaum& andere) const
{
    const auto& a = Als<TAdressSuchbaum>(andere);
    return name == a.name && vorname == a.vorname && plz == a.plz && ort == a.ort;
}

bool TAdressSuchbaum::GroesserAls(const TSuchBaum& andere) const
{
    const auto& a = Als<TAdressSuchbaum>(andere);
    if (name != a.name)
        return name > a.name;
    if (vorname != a.vorname)
        return vorname > a.vorname;
    return plz > a.plz;
}
