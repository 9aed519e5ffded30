#include "platform/kniffe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ios>
#include <random>
#include <vector>

namespace {

/// `wort` with its bytes reversed in memory: what a byte swap means, on any byte order.
template <typename Wort>
Wort Umgedreht(Wort wort)
{
    unsigned char bytes[sizeof wort];
    std::memcpy(bytes, &wort, sizeof wort);
    std::reverse(bytes, bytes + sizeof wort);
    std::memcpy(&wort, bytes, sizeof wort);
    return wort;
}

/// Every byte different, the top bit alone, the ends of the range, and random words.
template <typename Wort>
std::vector<Wort> Werte()
{
    std::vector<Wort> werte = {0,
                               1,
                               0x80,
                               static_cast<Wort>(0x0102030405060708),
                               static_cast<Wort>(0xF0E1D2C3B4A59687),
                               static_cast<Wort>(Wort{1} << (8 * sizeof(Wort) - 1)),
                               static_cast<Wort>(~Wort{0})};
    std::mt19937_64 zufall(20240601);
    for (int i = 0; i < 100; ++i)
        werte.push_back(static_cast<Wort>(zufall()));
    return werte;
}

template <typename Wort>
void PruefeBytetausch()
{
    for (const Wort wert : Werte<Wort>()) {
        const Wort erwartet = Umgedreht(wert);
        EXPECT_EQ(Bytetausch(wert), erwartet) << std::hex << wert;
        EXPECT_EQ(kniffe_detail::BytetauschPortabel(wert), erwartet) << std::hex << wert;
    }
}

TEST(BytetauschTest, BuiltinAndShiftsReverseTheBytes)
{
    PruefeBytetausch<std::uint32_t>();
    PruefeBytetausch<std::uint64_t>();
}

TEST(BytetauschTest, WorksWhileCompiling)
{
    static_assert(Bytetausch(std::uint64_t{0x0102030405060708}) == 0x0807060504030201);
    static_assert(kniffe_detail::BytetauschPortabel(std::uint32_t{0x01020304}) == 0x04030201);
}

struct TBasis {
    virtual ~TBasis() = default;
};
struct TFinal final : TBasis {};
struct TMitte : TBasis {};
struct TUnten : TMitte {};

// Every object is seen through a reference to the base, as the callers see a node: the check
// must take the class of the object, not that of the reference.
TEST(GewissGenauTest, TrueForTheClassItselfOnly)
{
    const TBasis basis;
    const TFinal final;
    const TMitte mitte;
    const TUnten unten;
    const TBasis& b = basis;
    const TBasis& f = final;
    const TBasis& m = mitte;
    const TBasis& u = unten;

    EXPECT_TRUE(GewissGenau<TFinal>(f));
    EXPECT_TRUE(GewissGenau<TMitte>(m));
    EXPECT_TRUE(GewissGenau<TBasis>(b));
    EXPECT_FALSE(GewissGenau<TMitte>(u)); // derived from it is not it
    EXPECT_FALSE(GewissGenau<TBasis>(f));
    EXPECT_FALSE(GewissGenau<TFinal>(m));

    EXPECT_TRUE(GewissGenau(u, &typeid(unten)));
    EXPECT_FALSE(GewissGenau(u, &typeid(mitte)));
    EXPECT_FALSE(GewissGenau(u, nullptr)); // no class remembered
}

} // namespace
