#pragma once
/// What the core benchmark measures, the search tree beside std::set over the same keys, for
/// both programs that measure it: kern_bench.cpp natively with Google Benchmark, and
/// web/kern_wasm.cpp in WebAssembly under Node. Each program runs the pairs and takes the time
/// with a clock of its own; the keys, the heap's state and what a side does, timed and untimed,
/// are here, once.
///
/// What is timed: for insertion, std::make_unique of each node together with Einfuegen, as
/// std::set allocates its node inside insert; the tree or set is destroyed outside the timed
/// part on both sides. For deletion, the loop that removes every key, each removed node freed
/// inside it on both sides; the tree or set is built outside the timed part. A deletion asks
/// with a probe node built on the stack from the key, as the program itself does; std::set
/// erases by the key itself.
///
/// The allocation counters come from the counting operator new of
/// tests/support/allokationszaehler.h, which a program using this header links; both sides pay
/// the same small price for it.

#include "keys/suchbaumarten.h"
#include "support/allokationszaehler.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)
#include <malloc.h>
#endif
#include <memory>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kernmessung {

// ---- the heap ---------------------------------------------------------------------------

// Both sides take their nodes from the same heap, whose state would otherwise depend on what
// ran before: glibc hands out freed small blocks again in the reverse order of freeing, so the
// nodes of a build would lie scattered over the memory of whatever was destroyed last, and
// would favour the side that happens to run on a fresher heap. Before every build, therefore,
// the freed blocks are merged back into contiguous free memory, which glibc does when it meets
// a large request, and both sides lay out their nodes as in a fresh program. Memory once taken
// is kept rather than given back to the system, so that no side pays for fresh pages that the
// other did not; enough for the largest build is taken at the start. Emscripten's malloc
// (dlmalloc) merges a freed block at once and needs no such request; but WebAssembly's memory
// grows in steps that cost time, so the memory is taken at the start there too.

/// Merges the freed blocks. Called outside the timed part.
inline void RaeumeHalde()
{
#ifdef __GLIBC__
    std::free(std::malloc(64 * 1024));
#endif
}

/// Keeps memory once taken, and takes enough for `schluessel` keys on either side at once.
inline void BereiteHaldeVor(std::size_t schluessel)
{
#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)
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

// ---- timing -----------------------------------------------------------------------------

/// Keeps the compiler from leaving out the work that made what `p` points to.
inline void Behalte(const void* p) { asm volatile("" : : "r"(p) : "memory"); }

/// Allocations and bytes of the timed parts of one side, over all its passes.
struct Allokationen {
    std::size_t anzahl = 0;
    std::size_t bytes = 0;
};

/// Times `schritt` with `uhr` (a time in ns, of which differences count), adding its
/// allocations to `summe`, and returns the ns it took.
template <typename Uhr, typename Schritt>
double Miss(Uhr uhr, Allokationen& summe, Schritt&& schritt)
{
    const TAllokationsZaehler zaehler;
    const double start = uhr();
    schritt();
    const double ns = uhr() - start;
    summe.anzahl += zaehler.Allokationen();
    summe.bytes += zaehler.Bytes();
    return ns;
}

// ---- keys -------------------------------------------------------------------------------

// A small tree is built many times over. Were it always the same keys in the same order, the
// branch predictor would learn the descent by heart, which no user's input allows; so up to
// 10^4 keys the passes take turns among several sets of keys, both sides of a pair using the
// same one. The key sets are made once and kept, so that repetitions reuse them.

/// How many sets of `n` keys the passes take turns with.
inline std::size_t Varianten(std::size_t n) { return n <= 10'000 ? 16 : 1; }

/// N distinct random 32-bit integers in insertion order, and the same keys in another random
/// order for deletion.
struct IntSchluessel {
    std::vector<std::int32_t> einfuegen;
    std::vector<std::int32_t> loeschen;
};

/// The integer keys of pass `runde` over `n` keys.
inline const IntSchluessel& Zahlen(std::size_t n, std::size_t runde)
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

inline const std::vector<std::int32_t>& ZahlenZumEinfuegen(std::size_t n, std::size_t runde)
{
    return Zahlen(n, runde).einfuegen;
}

/// N distinct random texts of 20 letters and digits, for pass `runde`.
inline const std::vector<std::string>& Texte(std::size_t n, std::size_t runde)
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

/// Makes every key set of `n` keys that `schluessel` hands out, before anything is timed.
template <typename Schluessel>
void BereiteVor(std::size_t n, Schluessel (*schluessel)(std::size_t, std::size_t))
{
    for (std::size_t v = 0; v < Varianten(n); ++v)
        schluessel(n, v);
}

// ---- building -----------------------------------------------------------------------------

inline std::unique_ptr<TSuchBaum> Knoten(std::int32_t k)
{
    return std::make_unique<TIntSuchbaum>(k);
}
inline std::unique_ptr<TSuchBaum> Knoten(const std::string& k)
{
    return std::make_unique<TStringSuchbaum>(k);
}

/// The key kind of a key: integers are TIntSuchbaum, texts TStringSuchbaum.
template <typename Schluessel>
using KlasseVon =
    std::conditional_t<std::is_same_v<Schluessel, std::int32_t>, TIntSuchbaum, TStringSuchbaum>;

/// The tree is built and emptied as the window's commands do it, with the descents for its key
/// kind (EinfuegenFuer, LoeschenFuer).
template <typename Schluessel>
std::unique_ptr<TSuchBaum> BaueBaum(const std::vector<Schluessel>& schluessel)
{
    std::unique_ptr<TSuchBaum> baum;
    for (const Schluessel& k : schluessel) {
        bool vorhanden = false;
        baum = EinfuegenFuer<KlasseVon<Schluessel>>(std::move(baum), Knoten(k), vorhanden);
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

// ---- the sides of a pair ------------------------------------------------------------------
// Each does one pass and returns the ns of its timed part, taken with `uhr`, adding that
// part's allocations to `summe`.

/// Insertion into the tree: builds it from `k`.
template <typename Uhr, typename Schluessel>
double BaumEinfuegen(const std::vector<Schluessel>& k, Uhr uhr, Allokationen& summe)
{
    RaeumeHalde();
    std::unique_ptr<TSuchBaum> baum;
    const double ns = Miss(uhr, summe, [&] { baum = BaueBaum(k); });
    Behalte(baum.get());
    return ns;
}

/// Its baseline: builds a std::set from `k`.
template <typename Uhr, typename Schluessel>
double SetEinfuegen(const std::vector<Schluessel>& k, Uhr uhr, Allokationen& summe)
{
    RaeumeHalde();
    std::set<Schluessel> menge;
    const double ns = Miss(uhr, summe, [&] { menge = BaueSet(k); });
    Behalte(&menge);
    return ns;
}

/// Deletion from the tree: builds it from `s.einfuegen`, then deletes `s.loeschen`.
template <typename Uhr>
double BaumLoeschen(const IntSchluessel& s, Uhr uhr, Allokationen& summe)
{
    RaeumeHalde();
    std::unique_ptr<TSuchBaum> baum = BaueBaum(s.einfuegen);
    const double ns = Miss(uhr, summe, [&] {
        for (const std::int32_t k : s.loeschen) {
            bool gefunden = false;
            baum = LoeschenFuer<TIntSuchbaum>(std::move(baum), TIntSuchbaum(k), gefunden);
        }
    });
    Behalte(baum.get());
    return ns;
}

/// Its baseline: the same with a std::set.
template <typename Uhr>
double SetLoeschen(const IntSchluessel& s, Uhr uhr, Allokationen& summe)
{
    RaeumeHalde();
    std::set<std::int32_t> menge = BaueSet(s.einfuegen);
    const double ns = Miss(uhr, summe, [&] {
        for (const std::int32_t k : s.loeschen)
            menge.erase(k);
    });
    Behalte(&menge);
    return ns;
}

} // namespace kernmessung
