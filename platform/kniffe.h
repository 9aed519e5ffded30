#pragma once
/// The tricks that the program's speed rests on, each behind one named wrapper: a compiler's
/// builtins and the class check by address. Each wrapper gives the same result on every
/// compiler, with or without its trick; only the speed differs. Where and why a trick is worth
/// it is explained where it is used (tree/abstieg_p.h, keys/vergleiche_p.h,
/// keys/suchbaumarten.cpp).

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

#if defined(__has_builtin)
#if __has_builtin(__builtin_bswap32) && __has_builtin(__builtin_bswap64)
#define QUORBEL_BYTETAUSCH_EINGEBAUT 1
#endif
#endif

// ---- byte order ----------------------------------------------------------------------------

namespace kniffe_detail {

/// Bytetausch in plain shifts, for a compiler without the builtin; the tests hold it to the
/// builtin.
constexpr std::uint32_t BytetauschPortabel(std::uint32_t wort) noexcept
{
    return (wort >> 24) | ((wort >> 8) & 0x0000FF00u) | ((wort << 8) & 0x00FF0000u) | (wort << 24);
}

constexpr std::uint64_t BytetauschPortabel(std::uint64_t wort) noexcept
{
    return (std::uint64_t{BytetauschPortabel(static_cast<std::uint32_t>(wort))} << 32) |
           BytetauschPortabel(static_cast<std::uint32_t>(wort >> 32));
}

} // namespace kniffe_detail

/// `wort` with its bytes in the opposite order: the first byte last, the last first. One
/// instruction where the compiler has a builtin for it, shifts elsewhere.
template <class Wort>
requires std::same_as<Wort, std::uint32_t> || std::same_as<Wort, std::uint64_t>
constexpr Wort Bytetausch(Wort wort) noexcept
{
#if defined(QUORBEL_BYTETAUSCH_EINGEBAUT)
    if constexpr (sizeof wort == 8)
        return __builtin_bswap64(wort);
    else
        return __builtin_bswap32(wort);
#else
    return kniffe_detail::BytetauschPortabel(wort);
#endif
}

// ---- the cache and the optimizer -----------------------------------------------------------

/// Starts loading the memory at `adresse` into the cache and returns at once. It never faults,
/// so a null or stale address is harmless. Without GCC or clang it does nothing.
inline void LadeVoraus(const void* adresse) noexcept
{
#if defined(__GNUC__)
    __builtin_prefetch(adresse);
#else
    (void)adresse;
#endif
}

/// `wert` unchanged, but the optimizer can no longer see where it came from. A choice made on
/// the returned value cannot be merged back into a jump on whatever computed `wert`, and so
/// stays the conditional move it was written as. Costs no instruction; without GCC or clang it
/// is plain `wert`.
template <typename T>
inline T VerbirgHerkunft(T wert) noexcept
{
#if defined(__GNUC__)
    asm("" : "+r"(wert));
#endif
    return wert;
}

// ---- the class check by address ------------------------------------------------------------

/// Requires: `T` is a polymorphic class; `klasse` is a class's type_info, or null.
/// Returns: true when one comparison of addresses shows that `objekt` is of the class `klasse`
///   itself, not one derived from it; false for any other class, but possibly for that class
///   too, since one class can have several type_info objects across shared objects. So false
///   settles nothing, and the caller takes the full check (a dynamic_cast, or type_info
///   objects compared by name).
/// Throws: nothing.
template <class T>
bool GewissGenau(const T& objekt, const std::type_info* klasse) noexcept
{
    static_assert(std::is_polymorphic_v<T>, "only a polymorphic object knows its class");
    return &typeid(objekt) == klasse;
}

/// The same for the class `Art`: true shows that `objekt` is an `Art` itself.
template <class Art, class T>
bool GewissGenau(const T& objekt) noexcept
{
    return GewissGenau(objekt, &typeid(Art));
}
