// The search tree core beside std::set: building a tree of N random keys, emptying it again in
// another random order, and what a node costs in bytes and allocations.
//
// Each benchmark runs the tree and its baseline, std::set with the same pre-generated keys, in
// pairs (paarweise.h): the counter "Verhaeltnis" is the median of tree time / set time, and
// "ns" and "Basis_ns" the median times per key of either side.
//
// What is timed: for insertion, std::make_unique of each node together with Einfuegen, as
// std::set allocates its node inside insert; the tree or set is destroyed outside the timed
// part on both sides. For deletion, the loop that removes every key, each removed node freed
// inside it on both sides; the tree or set is built outside the timed part. A deletion asks
// with a probe node built on the stack from the key, as the program itself does; std::set
// erases by the key itself.
//
// N goes from 10^3 up to 10^5, or up to the value of the environment variable
// QUORBEL_BENCH_MAX_N. The allocation counters come from the counting operator new of
// tests/support/allokationszaehler.h; both sides pay the same small price for it.

#include "keys/suchbaumarten.h"
#include "support/allokationszaehler.h"

#include "paarweise.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// Both sides take their nodes from the same heap, whose state would otherwise depend on what
// ran before: glibc hands out freed small blocks again in the reverse order of freeing, so the
// nodes of a build would lie scattered over the memory of whatever was destroyed last, and
// would favour the side that happens to run on a fresher heap. Before every build, therefore,
// the freed blocks are merged back into contiguous free memory, which glibc does when it meets
// a large request, and both sides lay out their nodes as in a fresh program. Memory once taken
// is kept rather than given back to the system, so that no side pays for fresh pages that the
// other did not; enough for the largest build is taken at the start.

/// Merges the freed blocks. Called outside the timed part.
void RaeumeHalde()
{
#ifdef __GLIBC__
    std::free(std::malloc(64 * 1024));
#endif
}

/// Keeps memory once taken, and takes enough for `schluessel` keys on either side at once.
void BereiteHaldeVor(std::size_t schluessel)
{
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
    std::vector<void*> bloecke(2 * schluessel);
    for (void*& b : bloecke)
        b = std::malloc(96);
    for (void* b : bloecke)
        std::free(b);
    RaeumeHalde();
#else
    (void)schluessel;
#endif
}

/// Allocations and bytes of the timed parts of one side, over all iterations.
struct Allokationen {
    std::size_t anzahl = 0;
    std::size_t bytes = 0;
};

/// Times `schritt`, adding its allocations to `summe`, and returns its CPU time in ns.
template <typename Schritt>
double Miss(Allokationen& summe, Schritt&& schritt)
{
    const TAllokationsZaehler zaehler;
    const double start = Jetzt();
    schritt();
    const double ns = Jetzt() - start;
    summe.anzahl += zaehler.Allokationen();
    summe.bytes += zaehler.Bytes();
    return ns;
}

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

// ---- keys -------------------------------------------------------------------------------

// A small tree is built many times over. Were it always the same keys in the same order, the
// branch predictor would learn the descent by heart, which no user's input allows; so up to
// 10^4 keys the iterations take turns among several sets of keys, both sides of a pair using
// the same one. The key sets are made once and kept, so that repetitions reuse them.

/// How many sets of `n` keys the iterations take turns with.
std::size_t Varianten(std::size_t n) { return n <= 10'000 ? 16 : 1; }

/// N distinct random 32-bit integers in insertion order, and the same keys in another random
/// order for deletion.
struct IntSchluessel {
    std::vector<std::int32_t> einfuegen;
    std::vector<std::int32_t> loeschen;
};

const IntSchluessel& Zahlen(std::size_t n, std::size_t runde)
{
    static std::map<std::pair<std::size_t, std::size_t>, IntSchluessel> vorrat;
    const std::size_t variante = runde % Varianten(n);
    IntSchluessel& s = vorrat[{n, variante}];
    if (s.einfuegen.empty()) {
        std::mt19937 zufall(static_cast<std::uint32_t>(n + variante));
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
const std::vector<std::string>& Texte(std::size_t n, std::size_t runde)
{
    static std::map<std::pair<std::size_t, std::size_t>, std::vector<std::string>> vorrat;
    const std::size_t variante = runde % Varianten(n);
    std::vector<std::string>& texte = vorrat[{n, variante}];
    if (texte.empty()) {
        static constexpr char zeichen[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        std::mt19937 zufall(static_cast<std::uint32_t>(n + variante) + 1000);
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

template <typename Schluessel>
std::set<Schluessel> BaueSet(const std::vector<Schluessel>& schluessel)
{
    std::set<Schluessel> menge;
    for (const Schluessel& k : schluessel)
        menge.insert(k);
    return menge;
}

// ---- insertion and deletion -------------------------------------------------------------

template <typename Schluessel>
void EinfuegenPaarweise(benchmark::State& state, const char* basisName,
                        const std::vector<Schluessel>& (*schluessel)(std::size_t, std::size_t))
{
    const auto n = static_cast<std::size_t>(state.range(0));
    for (std::size_t v = 0; v < Varianten(n); ++v)
        schluessel(n, v);
    Allokationen beimBaum;
    Allokationen beiDerBasis;
    Paarweise(
        state, basisName, state.range(0),
        [&](std::size_t runde) {
            const std::vector<Schluessel>& k = schluessel(n, runde);
            RaeumeHalde();
            std::unique_ptr<TSuchBaum> baum;
            const double ns = Miss(beimBaum, [&] { baum = BaueBaum(k); });
            benchmark::DoNotOptimize(baum.get());
            return ns;
        },
        [&](std::size_t runde) {
            const std::vector<Schluessel>& k = schluessel(n, runde);
            RaeumeHalde();
            std::set<Schluessel> menge;
            const double ns = Miss(beiDerBasis, [&] { menge = BaueSet(k); });
            benchmark::DoNotOptimize(&menge);
            return ns;
        });
    MeldeAllokationen(state, n, beimBaum, beiDerBasis);
}

const std::vector<std::int32_t>& ZahlenZumEinfuegen(std::size_t n, std::size_t runde)
{
    return Zahlen(n, runde).einfuegen;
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
    for (std::size_t v = 0; v < Varianten(n); ++v)
        Zahlen(n, v);
    Allokationen beimBaum;
    Allokationen beiDerBasis;
    Paarweise(
        state, "std::set<int32_t>::erase", state.range(0),
        [&](std::size_t runde) {
            const IntSchluessel& s = Zahlen(n, runde);
            RaeumeHalde();
            std::unique_ptr<TSuchBaum> baum = BaueBaum(s.einfuegen);
            const double ns = Miss(beimBaum, [&] {
                for (const std::int32_t k : s.loeschen) {
                    bool gefunden = false;
                    baum = Loeschen(std::move(baum), TIntSuchbaum(k), gefunden);
                }
            });
            benchmark::DoNotOptimize(baum.get());
            return ns;
        },
        [&](std::size_t runde) {
            const IntSchluessel& s = Zahlen(n, runde);
            RaeumeHalde();
            std::set<std::int32_t> menge = BaueSet(s.einfuegen);
            const double ns = Miss(beiDerBasis, [&] {
                for (const std::int32_t k : s.loeschen)
                    menge.erase(k);
            });
            benchmark::DoNotOptimize(&menge);
            return ns;
        });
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
