// Counts every allocation of the process, to show that the tree operations and the key
// comparisons allocate nothing. Built as a program of its own, as the counter replaces the
// global operator new.

#include "support/allokationszaehler.h"
#include "support/baumtext.h"

#include "keys/suchbaumarten.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// Allocations made while `schritt` runs.
template <typename Schritt>
std::size_t Zaehle(Schritt&& schritt)
{
    const TAllokationsZaehler zaehler;
    schritt();
    return zaehler.Allokationen();
}

template <typename Knoten, typename Erzeuge>
void KeineAllokationen(Erzeuge erzeuge)
{
    std::mt19937 zufall(11);
    std::unique_ptr<TSuchBaum> baum;
    for (int i = 0; i < 2000; ++i) {
        std::unique_ptr<TSuchBaum> kandidat = erzeuge(zufall);
        bool vorhanden = false;
        EXPECT_EQ(
            Zaehle([&] { baum = Einfuegen(std::move(baum), std::move(kandidat), vorhanden); }), 0u);
        const auto probe = erzeuge(zufall);
        bool gefunden = false;
        EXPECT_EQ(Zaehle([&] { baum = Loeschen(std::move(baum), *probe, gefunden); }), 0u);
        EXPECT_EQ(Zaehle([&] { (void)baum->Gleich(*probe), (void)baum->GroesserAls(*probe); }), 0u);
    }
}

TEST(AllocationTest, IntegerTree)
{
    KeineAllokationen<TIntSuchbaum>([](std::mt19937& z) {
        return std::make_unique<TIntSuchbaum>(static_cast<std::int32_t>(z() % 500));
    });
}

TEST(AllocationTest, AddressTree)
{
    KeineAllokationen<TAdressSuchbaum>([](std::mt19937& z) {
        const std::string n(1 + z() % 3, static_cast<char>('a' + z() % 3));
        return std::make_unique<TAdressSuchbaum>(n, "Anna", std::to_string(z() % 5),
                                                 "abcdefghijklmnopqrstuvwxyz");
    });
}

// Sorted keys make a chain; random ones a bushy tree. Releasing either takes no memory of its
// own, as a destructor must not fail for want of it.
TEST(AllocationTest, ReleasingATreeAllocatesNothing)
{
    for (const bool sortiert : {true, false}) {
        std::mt19937 zufall(5);
        std::unique_ptr<TSuchBaum> baum;
        for (std::int32_t i = 0; i < 2000; ++i) {
            const auto schluessel = sortiert ? i : static_cast<std::int32_t>(zufall() % 5000);
            bool vorhanden = false;
            baum = Einfuegen(std::move(baum),
                             std::unique_ptr<TSuchBaum>(std::make_unique<TIntSuchbaum>(schluessel)),
                             vorhanden);
        }
        ASSERT_GT(Knotenzahl(baum.get()), 1000u);
        EXPECT_EQ(Zaehle([&] { baum.reset(); }), 0u) << (sortiert ? "sorted" : "random");
    }
}

TEST(AllocationTest, OneAllocationPerNode)
{
    EXPECT_EQ(Zaehle([] { auto k = std::make_unique<TAdressSuchbaum>("a", "b", "c", "d"); }), 1u);
    EXPECT_EQ(
        Zaehle([] { auto k = std::make_unique<TStringSuchbaum>("abcdefghijklmnopqrstuvwxyz"); }),
        1u);
}

} // namespace
