#pragma once
/// The names of an enum's values, written once per enum as a table of {value, name} pairs
/// beside the enum: test output prints them, and the page's JSON carries them.
///
///     inline constexpr TName<TFarbe> Farbnamen[]{{TFarbe::Rot, "rot"}, {TFarbe::Blau, "blau"}};
///     constexpr const auto& Namen(TFarbe) { return Farbnamen; }
///
/// The second line lets Wertname(wert) and Benannt<TFarbe>(name) find the table by the enum
/// alone.

#include <cstddef>
#include <optional>
#include <string_view>

template <typename E>
struct TName {
    E wert;
    const char* name;
};

/// Whether every value and every name of the table stands in it once.
template <typename E, std::size_t N>
constexpr bool Eindeutig(const TName<E> (&namen)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (namen[i].wert == namen[j].wert ||
                std::string_view(namen[i].name) == std::string_view(namen[j].name))
                return false;
    return true;
}

/// The name of `wert`; `sonst` for a value the table lacks.
template <typename E, std::size_t N>
constexpr const char* NameIn(const TName<E> (&namen)[N], E wert, const char* sonst = "?")
{
    for (const TName<E>& n : namen)
        if (n.wert == wert)
            return n.name;
    return sonst;
}

/// The value named `name`, if the table has it.
template <typename E, std::size_t N>
constexpr std::optional<E> WertIn(const TName<E> (&namen)[N], std::string_view name)
{
    for (const TName<E>& n : namen)
        if (name == n.name)
            return n.wert;
    return std::nullopt;
}

/// The same through the enum's own table.
template <typename E>
constexpr const char* Wertname(E wert)
{
    return NameIn(Namen(wert), wert);
}

template <typename E>
constexpr std::optional<E> Benannt(std::string_view name)
{
    return WertIn(Namen(E{}), name);
}
