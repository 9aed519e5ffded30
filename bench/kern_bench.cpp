// The search tree core beside std::set: building a tree of N random keys, emptying it again
// in another random order, and what a node costs in bytes and allocations.
//
// Every measured benchmark has a twin whose name carries the part "BasisSet" where its own
// carries "Baum"; both work on the same pre-generated keys in the same run, and scripts/bench
// prints the ratio of their medians.
//
// Fairness: the tree side times std::make_unique of the node together with Einfuegen, as
// std::set allocates its node inside insert. Both sides destroy what they built with the
// timer paused (one pause per N keys, the same on both sides). A deletion asks with a probe
// node built on the stack from the key, as the program itself does; std::set erases by the
// key itself.
//
// N goes from 10^3 up to 10^5, or up to the value of the environment variable
// QUORBEL_BENCH_MAX_N.
//
// The counters come from a replaced global operator new that counts calls and bytes; both
// sides pay the same small price for it.

#include "keys/suchbaumarten.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {
std::size_t allokationen = 0;
std::size_t allokierteBytes = 0;
} // namespace

void* operator new(std::size_t groesse)
{
    ++allokationen;
    allokierteBytes += groesse;
    if (void* p = std::malloc(groesse ? groesse : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

/// Allocations and bytes asked for since construction.
struct Zaehler {
    std::size_t allokationen0 = allokationen;
    std::size_t bytes0 = allokierteBytes;
    std::size_t Allokationen() const { return allokationen - allokationen0; }
    std::size_t Bytes() const { return allokierteBytes - bytes0; }
};

// ---- keys -------------------------------------------------------------------------------

/// N distinct random 32-bit integers in insertion order, and the same keys in another random
/// order for deletion. Made once per N and kept, so that repetitions reuse them.
struct IntSchluessel {
    std::vector<std::int32_t> einfuegen;
    std::vector<std::int32_t> loeschen;
};

const IntSchluessel& Zahlen(std::size_t n)
{
    static std::map<std::size_t, IntSchluessel> vorrat;
    IntSchluessel& s = vorrat[n];
    if (s.einfuegen.empty()) {
        std::mt19937 zufall(static_cast<std::uint32_t>(n));
        std::unordered_set<std::int32_t> gesehen;
        gesehen.reserve(n);
        while (s.einfuegen.size() < n) {
            const auto k = static_cast<std::int32_t>(zufall());
            if (gesehen.insert(k).second)
                s.einfuegen.push_back(k);
        }
        s.loeschen = s.einfuegen;
        std::shuffle(s.loeschen.begin(), s.loeschen.end(), zufall);
    }
    return s;
}

/// N distinct random texts of 20 letters and digits.
const std::vector<std::string>& Texte(std::size_t n)
{
    static std::map<std::size_t, std::vector<std::string>> vorrat;
    std::vector<std::string>& texte = vorrat[n];
    if (texte.empty()) {
        static constexpr char zeichen[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        std::mt19937 zufall(static_cast<std::uint32_t>(n) + 1);
        std::uniform_int_distribution<std::size_t> wahl(0, sizeof zeichen - 2);
        std::unordered_set<std::string> gesehen;
        gesehen.reserve(n);
        while (texte.size() < n) {
            std::string t(TStr20::MaxLaenge, ' ');
            for (char& c : t)
                c = zeichen[wahl(zufall)];
            if (gesehen.insert(t).second)
                texte.push_back(std::move(t));
        }
    }
    return texte;
}

std::unique_ptr<TSuchBaum> Knoten(std::int32_t k) { return std::make_unique<TIntSuchbaum>(k); }
std::unique_ptr<TSuchBaum> Knoten(const std::string& k)
{
    return std::make_unique<TStringSuchbaum>(k);
}

template <typename Schluessel>
std::unique_ptr<TSuchBaum> BaueBaum(const std::vector<Schluessel>& schluessel)
{
    std::unique_ptr<TSuchBaum> baum;
    for (const Schluessel& k : schluessel) {
        bool vorhanden = false;
        baum = Einfuegen(std::move(baum), Knoten(k), vorhanden);
    }
    return baum;
}

/// Allocations and bytes asked for by the timed part of every iteration.
struct Summe {
    std::size_t allokationen = 0;
    std::size_t bytes = 0;
    void operator+=(const Zaehler& z)
    {
        allokationen += z.Allokationen();
        bytes += z.Bytes();
    }
};

void Kennzahlen(benchmark::State& state, std::size_t n, const Summe& summe)
{
    const auto ops = static_cast<double>(state.iterations()) * static_cast<double>(n);
    state.SetItemsProcessed(static_cast<std::int64_t>(ops));
    state.counters["allok/Schluessel"] = static_cast<double>(summe.allokationen) / ops;
    state.counters["Bytes/Schluessel"] = static_cast<double>(summe.bytes) / ops;
}

// ---- insertion --------------------------------------------------------------------------

template <typename Schluessel>
void EinfuegenBaum(benchmark::State& state, const std::vector<Schluessel>& schluessel)
{
    Summe summe;
    for (auto _ : state) {
        const Zaehler zaehler;
        std::unique_ptr<TSuchBaum> baum = BaueBaum(schluessel);
        summe += zaehler;
        benchmark::DoNotOptimize(baum.get());
        state.PauseTiming();
        baum.reset();
        state.ResumeTiming();
    }
    Kennzahlen(state, schluessel.size(), summe);
}

template <typename Schluessel>
void EinfuegenSet(benchmark::State& state, const std::vector<Schluessel>& schluessel)
{
    Summe summe;
    for (auto _ : state) {
        const Zaehler zaehler;
        std::set<Schluessel> menge;
        for (const Schluessel& k : schluessel)
            menge.insert(k);
        summe += zaehler;
        benchmark::DoNotOptimize(&menge);
        state.PauseTiming();
        menge.clear();
        state.ResumeTiming();
    }
    Kennzahlen(state, schluessel.size(), summe);
}

void Einfuegen_Int_Baum(benchmark::State& state)
{
    EinfuegenBaum(state, Zahlen(static_cast<std::size_t>(state.range(0))).einfuegen);
}
void Einfuegen_Int_Set(benchmark::State& state)
{
    EinfuegenSet(state, Zahlen(static_cast<std::size_t>(state.range(0))).einfuegen);
}
void Einfuegen_Str_Baum(benchmark::State& state)
{
    EinfuegenBaum(state, Texte(static_cast<std::size_t>(state.range(0))));
}
void Einfuegen_Str_Set(benchmark::State& state)
{
    EinfuegenSet(state, Texte(static_cast<std::size_t>(state.range(0))));
}

// ---- deletion ---------------------------------------------------------------------------

void Loeschen_Int_Baum(benchmark::State& state)
{
    const IntSchluessel& s = Zahlen(static_cast<std::size_t>(state.range(0)));
    Summe summe;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TSuchBaum> baum = BaueBaum(s.einfuegen);
        const Zaehler zaehler;
        state.ResumeTiming();
        for (const std::int32_t k : s.loeschen) {
            bool gefunden = false;
            baum = Loeschen(std::move(baum), TIntSuchbaum(k), gefunden);
        }
        benchmark::DoNotOptimize(baum.get());
        summe += zaehler;
    }
    Kennzahlen(state, s.loeschen.size(), summe);
}

void Loeschen_Int_Set(benchmark::State& state)
{
    const IntSchluessel& s = Zahlen(static_cast<std::size_t>(state.range(0)));
    Summe summe;
    for (auto _ : state) {
        state.PauseTiming();
        std::set<std::int32_t> menge(s.einfuegen.begin(), s.einfuegen.end());
        const Zaehler zaehler;
        state.ResumeTiming();
        for (const std::int32_t k : s.loeschen)
            menge.erase(k);
        benchmark::DoNotOptimize(&menge);
        summe += zaehler;
    }
    Kennzahlen(state, s.loeschen.size(), summe);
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
    std::size_t eingefuegt = 0;
    const Zaehler beimEinfuegen;
    for (int i = 0; i < n; ++i) {
        bool vorhanden = false;
        std::unique_ptr<TSuchBaum> kandidat = erzeuge(zufall);
        baum = Einfuegen(std::move(baum), std::move(kandidat), vorhanden);
        eingefuegt += vorhanden ? 0 : 1;
    }
    const std::size_t einfuegen = beimEinfuegen.Allokationen();

    const Zaehler beimVergleich;
    std::size_t wahr = 0;
    for (const auto& sonde : sonden)
        wahr += baum->Gleich(*sonde) + baum->GroesserAls(*sonde);
    benchmark::DoNotOptimize(wahr);
    const std::size_t vergleiche = beimVergleich.Allokationen();

    const Zaehler beimLoeschen;
    for (const auto& sonde : sonden) {
        bool gefunden = false;
        baum = Loeschen(std::move(baum), *sonde, gefunden);
    }
    const std::size_t loeschen = beimLoeschen.Allokationen();

    // A candidate whose key was present was not taken and has been freed: it still cost its
    // one allocation, so count per candidate.
    state.counters[std::string(art) + ".allok/Einfuegen"] = static_cast<double>(einfuegen) / n;
    state.counters[std::string(art) + ".allok/Vergleich"] = static_cast<double>(vergleiche) / (2 * n);
    state.counters[std::string(art) + ".allok/Loeschen"] = static_cast<double>(loeschen) / n;
    benchmark::DoNotOptimize(eingefuegt);
}

/// A text of `laenge` random lower-case letters, made without allocating.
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
    b->Unit(benchmark::kMicrosecond);
}

} // namespace

BENCHMARK(Einfuegen_Int_Baum)->Name("Einfuegen_Int/Baum")->Apply(Groessen);
BENCHMARK(Einfuegen_Int_Set)->Name("Einfuegen_Int/BasisSet")->Apply(Groessen);
BENCHMARK(Loeschen_Int_Baum)->Name("Loeschen_Int/Baum")->Apply(Groessen);
BENCHMARK(Loeschen_Int_Set)->Name("Loeschen_Int/BasisSet")->Apply(Groessen);
BENCHMARK(Einfuegen_Str_Baum)->Name("Einfuegen_Str/Baum")->Apply(Groessen);
BENCHMARK(Einfuegen_Str_Set)->Name("Einfuegen_Str/BasisSet")->Apply(Groessen);
BENCHMARK(Speicher)->Iterations(1);

BENCHMARK_MAIN();
