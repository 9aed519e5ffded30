#pragma once
/// The four key kinds: the concrete nodes of the search tree. Each holds its key inside the
/// node, compares only with a node of its own kind (another kind raises EInvalidCast) and
/// gives the display text the drawing writes at its place.
///
/// Integer and string keys are ordered strictly and totally. Points (dominance in both
/// coordinates) and addresses (the town takes no part in the order) leave some unequal keys
/// unordered; such a key goes right at the node that holds the other.

#include "tree/suchbaum.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

/// A text of at most 20 Windows-1252 characters, held inside its owner: a length byte and
/// room for 20 characters. A longer text keeps its first 20 without notice. Equality is byte
/// for byte; the order compares unsigned bytes, a beginning of another text being the smaller.
class TStr20 {
public:
    static constexpr std::size_t MaxLaenge = 20;

    TStr20() = default;
    explicit TStr20(std::string_view text) noexcept { *this = text; }
    TStr20& operator=(std::string_view text) noexcept;

    std::string_view Text() const noexcept { return {zeichen, laenge}; }

    friend bool operator==(const TStr20& a, const TStr20& b) noexcept;
    friend std::strong_ordering operator<=>(const TStr20& a, const TStr20& b) noexcept;

private:
    unsigned char laenge = 0;
    char zeichen[MaxLaenge] = {};
};

class TIntSuchbaum final : public TSuchBaum {
public:
    explicit TIntSuchbaum(std::int32_t zahl) noexcept : zahl(zahl) {}

    std::string AlsText() const override;
    bool Gleich(const TSuchBaum& andere) const override;
    bool GroesserAls(const TSuchBaum& andere) const override;

    const std::int32_t zahl;
};

class TStringSuchbaum final : public TSuchBaum {
public:
    explicit TStringSuchbaum(std::string_view text) noexcept : zeichenkette(text) {}

    std::string AlsText() const override;
    bool Gleich(const TSuchBaum& andere) const override;
    bool GroesserAls(const TSuchBaum& andere) const override;

    const TStr20 zeichenkette;
};

class TPointSuchbaum final : public TSuchBaum {
public:
    TPointSuchbaum(std::int32_t x, std::int32_t y) noexcept : x(x), y(y) {}

    /// "(x|y)"
    std::string AlsText() const override;
    bool Gleich(const TSuchBaum& andere) const override;
    /// True only when `andere` is smaller in both coordinates.
    bool GroesserAls(const TSuchBaum& andere) const override;

    const std::int32_t x;
    const std::int32_t y;
};

class TAdressSuchbaum final : public TSuchBaum {
public:
    TAdressSuchbaum(std::string_view name, std::string_view vorname, std::string_view plz,
                    std::string_view ort) noexcept
        : name(name), vorname(vorname), plz(plz), ort(ort)
    {
    }

    /// "vorname name, wohnt in plz ort"
    std::string AlsText() const override;
    /// All four fields equal.
    bool Gleich(const TSuchBaum& andere) const override;
    /// By name, then first name, then postal code as text; the town takes no part.
    bool GroesserAls(const TSuchBaum& andere) const override;

    const TStr20 name;
    const TStr20 vorname;
    const TStr20 plz;
    const TStr20 ort;
};
