#include "keys/suchbaumarten.h"

#include "keys/vergleiche_p.h"
#include "platform/kniffe.h"
#include "platform/sysutils.h"
#include "tree/suchbaum_t.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

TStr20& TStr20::operator=(std::string_view text) noexcept
{
    laenge = static_cast<unsigned char>(std::min(text.size(), MaxLaenge));
    std::memcpy(zeichen, text.data(), laenge);
    std::memset(zeichen + laenge, 0, MaxLaenge - laenge);
    return *this;
}

// Both comparisons read all 20 characters, which fixed-size reads do quickly: the unused ones
// are zero in every TStr20 (see operator= and the default), so they take no part.

bool operator==(const TStr20& a, const TStr20& b) noexcept
{
    return a.laenge == b.laenge && std::memcmp(a.zeichen, b.zeichen, TStr20::MaxLaenge) == 0;
}

namespace {

/// The characters from `zeichen` on as an unsigned number with the first of them as the most
/// significant byte, so that numbers compare as the characters do, unsigned.
template <typename Wort>
Wort GrossEndig(const char* zeichen) noexcept
{
    Wort wort;
    std::memcpy(&wort, zeichen, sizeof wort);
    if constexpr (std::endian::native == std::endian::little)
        wort = Bytetausch(wort);
    return wort;
}

} // namespace

std::strong_ordering operator<=>(const TStr20& a, const TStr20& b) noexcept
{
    // Zero-padded, a text that is a beginning of the other is nowhere greater among the 20
    // characters, as no character is below zero. So the first of the 20 that differs decides
    // as between the texts themselves, and when none differs the shorter text is the smaller:
    // it is a beginning of the other, or the same text.
    static_assert(TStr20::MaxLaenge == 8 + 8 + 4);
    const auto a0 = GrossEndig<std::uint64_t>(a.zeichen);
    const auto b0 = GrossEndig<std::uint64_t>(b.zeichen);
    if (a0 != b0)
        return a0 <=> b0;
    const auto a1 = GrossEndig<std::uint64_t>(a.zeichen + 8);
    const auto b1 = GrossEndig<std::uint64_t>(b.zeichen + 8);
    if (a1 != b1)
        return a1 <=> b1;
    const auto a2 = GrossEndig<std::uint32_t>(a.zeichen + 16);
    const auto b2 = GrossEndig<std::uint32_t>(b.zeichen + 16);
    if (a2 != b2)
        return a2 <=> b2;
    return a.laenge <=> b.laenge;
}

std::string TIntSuchbaum::AlsText() const { return IntToStr(zahl); }

bool TIntSuchbaum::Gleich(const TSuchBaum& andere) const
{
    return Vergleiche(*this, andere, [](const TIntSuchbaum& a, const TIntSuchbaum& b) {
        return a.zahl == b.zahl;
    });
}

bool TIntSuchbaum::GroesserAls(const TSuchBaum& andere) const
{
    return Vergleiche(*this, andere,
                      [](const TIntSuchbaum& a, const TIntSuchbaum& b) { return a.zahl > b.zahl; });
}

std::string TStringSuchbaum::AlsText() const { return std::string(zeichenkette.Text()); }

bool TStringSuchbaum::Gleich(const TSuchBaum& andere) const
{
    return Vergleiche(*this, andere, [](const TStringSuchbaum& a, const TStringSuchbaum& b) {
        return a.zeichenkette == b.zeichenkette;
    });
}

bool TStringSuchbaum::GroesserAls(const TSuchBaum& andere) const
{
    return Vergleiche(*this, andere, [](const TStringSuchbaum& a, const TStringSuchbaum& b) {
        return a.zeichenkette > b.zeichenkette;
    });
}

std::string TPointSuchbaum::AlsText() const { return "(" + IntToStr(x) + "|" + IntToStr(y) + ")"; }

bool TPointSuchbaum::Gleich(const TSuchBaum& andere) const
{
    return Vergleiche(*this, andere, [](const TPointSuchbaum& a, const TPointSuchbaum& b) {
        return a.x == b.x && a.y == b.y;
    });
}

bool TPointSuchbaum::GroesserAls(const TSuchBaum& andere) const
{
    return Vergleiche(*this, andere, [](const TPointSuchbaum& a, const TPointSuchbaum& b) {
        return a.x > b.x && a.y > b.y;
    });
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
    return Vergleiche(*this, andere, [](const TAdressSuchbaum& a, const TAdressSuchbaum& b) {
        return a.name == b.name && a.vorname == b.vorname && a.plz == b.plz && a.ort == b.ort;
    });
}

bool TAdressSuchbaum::GroesserAls(const TSuchBaum& andere) const
{
    return Vergleiche(*this, andere, [](const TAdressSuchbaum& a, const TAdressSuchbaum& b) {
        if (a.name != b.name)
            return a.name > b.name;
        if (a.vorname != b.vorname)
            return a.vorname > b.vorname;
        return a.plz > b.plz;
    });
}

// Einfuegen and Loeschen for a tree of each kind (EinfuegenFuer, LoeschenFuer in
// tree/suchbaum.h), made here, where the kinds and the descents meet.
template std::unique_ptr<TSuchBaum>
EinfuegenFuer<TIntSuchbaum>(std::unique_ptr<TSuchBaum>&&, std::unique_ptr<TSuchBaum>&&, bool&);
template std::unique_ptr<TSuchBaum> LoeschenFuer<TIntSuchbaum>(std::unique_ptr<TSuchBaum>&&,
                                                               const TSuchBaum&, bool&);
template std::unique_ptr<TSuchBaum>
EinfuegenFuer<TStringSuchbaum>(std::unique_ptr<TSuchBaum>&&, std::unique_ptr<TSuchBaum>&&, bool&);
template std::unique_ptr<TSuchBaum> LoeschenFuer<TStringSuchbaum>(std::unique_ptr<TSuchBaum>&&,
                                                                  const TSuchBaum&, bool&);
template std::unique_ptr<TSuchBaum>
EinfuegenFuer<TPointSuchbaum>(std::unique_ptr<TSuchBaum>&&, std::unique_ptr<TSuchBaum>&&, bool&);
template std::unique_ptr<TSuchBaum> LoeschenFuer<TPointSuchbaum>(std::unique_ptr<TSuchBaum>&&,
                                                                 const TSuchBaum&, bool&);
template std::unique_ptr<TSuchBaum>
EinfuegenFuer<TAdressSuchbaum>(std::unique_ptr<TSuchBaum>&&, std::unique_ptr<TSuchBaum>&&, bool&);
template std::unique_ptr<TSuchBaum> LoeschenFuer<TAdressSuchbaum>(std::unique_ptr<TSuchBaum>&&,
                                                                  const TSuchBaum&, bool&);
