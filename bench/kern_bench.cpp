// The search tree core beside std::set: building a tree of N random keys, emptying it again in
// another random order, and what a node costs in bytes and allocations.
//
// Each benchmark runs the tree and its baseline, std::set with the same pre-generated keys, in
// pairs (paarweise.h): the counter "Verhaeltnis" is the median of tree time / set time, and
// "ns" and "Basis_ns" the median times per key of either side. What the pairs measure, and
// how, is in kernmessung.h, which the same benchmark in WebAssembly shares (web/kern_wasm.cpp).
//
// N goes from 10^3 up to 10^5, or up to the value of the environment variable
// QUORBEL_BENCH_MAX_N. The allocation counters come from the counting operator new of
// tests/support/allokationszaehler.h; both sides pay the same small price for it.

#include "kernmessung.h"
#include "paarweise.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace kernmessung;

/// The allocation counters of a paired benchmark over `n` keys per iteration.
void MeldeAllokationen(benchmark::State& state, std::size_t n, const Allokationen& baum,
                       const Allokationen& basis)
{
    const auto alle = static_cast<double>(state.iterations()) * static_cast<double>(n);
    state.counters["allok/Schluessel"] = static_cast<double>(baum.anzahl) / alle;
    state.counters["Basis_allok/Schluessel"] = static_cast<double>(basis.anzahl) / alle;
    state.counters["Bytes/Schluessel"] = static_cast<double>(baum.bytes) / alle;
    state.counters["Basis_Bytes/Schluessel"] = static_cast<double>(basis.bytes) / alle;
}

// ---- insertion and deletion -------------------------------------------------------------

template <typename Schluessel>
void EinfuegenPaarweise(benchmark::State& state, const char* basisName,
                        const std::vector<Schluessel>& (*schluessel)(std::size_t, std::size_t))
{
    const auto n = static_cast<std::size_t>(state.range(0));
    BereiteVor(n, schluessel);
    Allokationen beimBaum;
    Allokationen beiDerBasis;
    Paarweise(
        state, basisName, state.range(0),
        [&](std::size_t runde) { return BaumEinfuegen(schluessel(n, runde), Jetzt, beimBaum); },
        [&](std::size_t runde) { return SetEinfuegen(schluessel(n, runde), Jetzt, beiDerBasis); });
    MeldeAllokationen(state, n, beimBaum, beiDerBasis);
}

void Einfuegen_Int(benchmark::State& state)
{
    EinfuegenPaarweise(state, "std::set<int32_t>::insert", &ZahlenZumEinfuegen);
}

void Einfuegen_Str(benchmark::State& state)
{
    EinfuegenPaarweise(state, "std::set<std::string>::insert", &Texte);
}

void Loeschen_Int(benchmark::State& state)
{
    const auto n = static_cast<std::size_t>(state.range(0));
    BereiteVor(n, &Zahlen);
    Allokationen beimBaum;
    Allokationen beiDerBasis;
    Paarweise(
        state, "std::set<int32_t>::erase", state.range(0),
        [&](std::size_t runde) { return BaumLoeschen(Zahlen(n, runde), Jetzt, beimBaum); },
        [&](std::size_t runde) { return SetLoeschen(Zahlen(n, runde), Jetzt, beiDerBasis); });
    MeldeAllokationen(state, n, beimBaum, beiDerBasis);
}

// ---- memory -----------------------------------------------------------------------------

/// Allocations per inserted key (node construction and Einfuegen together), per comparison
/// and per deletion, for a tree of `n` keys made by `erzeuge`.
template <typename Erzeuge>
void ZaehleKnotenart(benchmark::State& state, const char* art, Erzeuge erzeuge)
{
    constexpr int n = 1000;
    std::mt19937 zufall(7);
    std::vector<std::unique_ptr<TSuchBaum>> sonden;
    for (int i = 0; i < n; ++i)
        sonden.push_back(erzeuge(zufall));

    std::unique_ptr<TSuchBaum> baum;
    const TAllokationsZaehler beimEinfuegen;
    for (int i = 0; i < n; ++i) {
        bool vorhanden = false;
        std::unique_ptr<TSuchBaum> kandidat = erzeuge(zufall);
        baum = Einfuegen(std::move(baum), std::move(kandidat), vorhanden);
    }
    const std::size_t einfuegen = beimEinfuegen.Allokationen();

    const TAllokationsZaehler beimVergleich;
    std::size_t wahr = 0;
    for (const auto& sonde : sonden)
        wahr += baum->Gleich(*sonde) + baum->GroesserAls(*sonde);
    benchmark::DoNotOptimize(wahr);
    const std::size_t vergleiche = beimVergleich.Allokationen();

    const TAllokationsZaehler beimLoeschen;
    for (const auto& sonde : sonden) {
        bool gefunden = false;
        baum = Loeschen(std::move(baum), *sonde, gefunden);
    }
    const std::size_t loeschen = beimLoeschen.Allokationen();

    // A candidate whose key was present is not taken and is freed; it still cost its one
    // allocation, so the count is per candidate.
    const std::string name(art);
    state.counters[name + ".allok/Einfuegen"] = static_cast<double>(einfuegen) / n;
    state.counters[name + ".allok/Vergleich"] = static_cast<double>(vergleiche) / (2 * n);
    state.counters[name + ".allok/Loeschen"] = static_cast<double>(loeschen) / n;
}

/// A text of `laenge` random letters out of the first `buchstaben`, made without allocating.
struct Zufallstext {
    char zeichen[TStr20::MaxLaenge + 5];
    std::size_t laenge;
    Zufallstext(std::mt19937& z, std::size_t laenge, unsigned buchstaben) : laenge(laenge)
    {
        for (std::size_t i = 0; i < laenge; ++i)
            zeichen[i] = static_cast<char>('a' + z() % buchstaben);
    }
    std::string_view Text() const { return {zeichen, laenge}; }
};

void Speicher(benchmark::State& state)
{
    for (auto _ : state) {
        ZaehleKnotenart(state, "Int", [](std::mt19937& z) {
            return std::make_unique<TIntSuchbaum>(static_cast<std::int32_t>(z() % 2000));
        });
        ZaehleKnotenart(state, "String", [](std::mt19937& z) {
            return std::make_unique<TStringSuchbaum>(Zufallstext(z, 25, 26).Text());
        });
        // Few distinct names and postal codes, so that the order often reaches the town.
        ZaehleKnotenart(state, "Adresse", [](std::mt19937& z) {
            return std::make_unique<TAdressSuchbaum>(
                Zufallstext(z, 1 + z() % 3, 3).Text(), Zufallstext(z, 22, 2).Text(),
                Zufallstext(z, 5, 2).Text(), Zufallstext(z, 25, 2).Text());
        });
    }
    state.counters["sizeof.Int"] = sizeof(TIntSuchbaum);
    state.counters["sizeof.String"] = sizeof(TStringSuchbaum);
    state.counters["sizeof.Punkt"] = sizeof(TPointSuchbaum);
    state.counters["sizeof.Adresse"] = sizeof(TAdressSuchbaum);
}

/// N runs from 10^3 up to QUORBEL_BENCH_MAX_N (10^5 unless set), so that a plain run stays
/// short; scripts/bench asks for 10^6.
std::int64_t GroesstesN()
{
    const char* wert = std::getenv("QUORBEL_BENCH_MAX_N");
    return wert != nullptr ? std::atoll(wert) : 100'000;
}

void Groessen(benchmark::internal::Benchmark* b)
{
    for (std::int64_t n = 1'000; n <= GroesstesN(); n *= 10)
        b->Arg(n);
    b->UseManualTime()->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(Einfuegen_Int)->Apply(Groessen);
BENCHMARK(Loeschen_Int)->Apply(Groessen);
BENCHMARK(Einfuegen_Str)->Apply(Groessen);
BENCHMARK(Speicher)->Iterations(1);

int main(int argc, char** argv)
{
    BereiteHaldeVor(static_cast<std::size_t>(GroesstesN()));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
