// The core benchmark in WebAssembly, run by Node: the search tree beside std::set, measured as
// kern_bench.cpp measures it natively (the same sides and keys, kernmessung.h), but without
// Google Benchmark, which has no WebAssembly build here; the pairs are run here.
//
//   node kern_wasm.js [--max-n=N] [--zeit=SEKUNDEN] [--wiederholungen=R]
//
// For every operation and N from 10^3 up to --max-n (10^5), each repetition runs pairs of the
// tree and its baseline, alternating which goes first, until the tree's timed parts add up to
// --zeit seconds (0.5), but at least once for every set of keys. The repetitions (5) run the
// operations and sizes in random order, as scripts/bench has Google Benchmark interleave them.
// Printed for each: the median over the repetitions of each repetition's median ratio (tree /
// std::set), with the lowest and the highest, and likewise the times per key of both sides and
// the bytes each allocates per key.
//
// The clock is steady_clock, wall time: WebAssembly has no CPU clock of a thread, so time in
// which others run on a shared core counts on the side it falls on; the pairs keep such a
// moment to the pair it hits, and the median leaves it out.

#include "kernmessung.h"
#include "median.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace kernmessung;

double Uhr()
{
    return std::chrono::duration<double, std::nano>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// What one repetition of a benchmark gives.
struct TErgebnis {
    double verhaeltnis;
    double ns;
    double basisNs;
    double bytes;
    double basisBytes;
    std::size_t paare;
};

/// One operation at one N: its two sides, which one goes first next, and its results.
struct TMessreihe {
    std::string name;
    const char* basisName;
    std::size_t n;
    std::function<double(std::size_t runde, Allokationen&)> baum;
    std::function<double(std::size_t runde, Allokationen&)> basis;
    bool baumZuerst = true;
    std::vector<TErgebnis> ergebnisse{};
};

/// Runs pairs until the tree's timed parts add up to `sekunden`, and at least once for every
/// set of keys. Which side goes first alternates from pair to pair and carries over into the
/// next repetition, as in paarweise.h.
TErgebnis Wiederhole(TMessreihe& m, double sekunden)
{
    std::vector<double> zeitBaum;
    std::vector<double> zeitBasis;
    std::vector<double> verhaeltnis;
    Allokationen beimBaum;
    Allokationen beiDerBasis;
    double summe = 0;
    for (std::size_t runde = 0; runde < Varianten(m.n) || summe < sekunden * 1e9; ++runde) {
        double a = 0;
        double b = 0;
        if (m.baumZuerst) {
            a = m.baum(runde, beimBaum);
            b = m.basis(runde, beiDerBasis);
        } else {
            b = m.basis(runde, beiDerBasis);
            a = m.baum(runde, beimBaum);
        }
        m.baumZuerst = !m.baumZuerst;
        summe += a;
        zeitBaum.push_back(a);
        zeitBasis.push_back(b);
        verhaeltnis.push_back(a / b);
    }
    const auto je = static_cast<double>(m.n);
    const auto alle = static_cast<double>(verhaeltnis.size()) * je;
    return {Median(verhaeltnis),
            Median(zeitBaum) / je,
            Median(zeitBasis) / je,
            static_cast<double>(beimBaum.bytes) / alle,
            static_cast<double>(beiDerBasis.bytes) / alle,
            verhaeltnis.size()};
}

std::vector<TMessreihe> Messreihen(std::size_t groesstesN)
{
    std::vector<TMessreihe> reihen;
    for (std::size_t n = 1'000; n <= groesstesN; n *= 10) {
        BereiteVor(n, &Zahlen);
        BereiteVor(n, &Texte);
        const std::string je = "/" + std::to_string(n);
        reihen.push_back({"Einfuegen_Int" + je, "std::set<int32_t>::insert", n,
                          [n](std::size_t r, Allokationen& a) {
                              return BaumEinfuegen(ZahlenZumEinfuegen(n, r), Uhr, a);
                          },
                          [n](std::size_t r, Allokationen& a) {
                              return SetEinfuegen(ZahlenZumEinfuegen(n, r), Uhr, a);
                          }});
        reihen.push_back(
            {"Loeschen_Int" + je, "std::set<int32_t>::erase", n,
             [n](std::size_t r, Allokationen& a) { return BaumLoeschen(Zahlen(n, r), Uhr, a); },
             [n](std::size_t r, Allokationen& a) { return SetLoeschen(Zahlen(n, r), Uhr, a); }});
        reihen.push_back(
            {"Einfuegen_Str" + je, "std::set<std::string>::insert", n,
             [n](std::size_t r, Allokationen& a) { return BaumEinfuegen(Texte(n, r), Uhr, a); },
             [n](std::size_t r, Allokationen& a) { return SetEinfuegen(Texte(n, r), Uhr, a); }});
    }
    return reihen;
}

/// The median over the repetitions of one figure, with its lowest and highest value.
struct TSpanne {
    double median;
    double min;
    double max;
};

template <typename Feld>
TSpanne Spanne(const std::vector<TErgebnis>& ergebnisse, Feld feld)
{
    std::vector<double> werte;
    for (const TErgebnis& e : ergebnisse)
        werte.push_back(e.*feld);
    return {Median(werte), *std::min_element(werte.begin(), werte.end()),
            *std::max_element(werte.begin(), werte.end())};
}

/// The value of `--name=value` in `argument`, or nullptr for another argument.
const char* Wert(std::string_view argument, std::string_view name)
{
    if (argument.size() > name.size() + 3 && argument.substr(0, 2) == "--" &&
        argument.substr(2, name.size()) == name && argument[name.size() + 2] == '=')
        return argument.data() + name.size() + 3;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    std::size_t groesstesN = 100'000;
    double sekunden = 0.5;
    std::size_t wiederholungen = 5;
    for (int i = 1; i < argc; ++i) {
        if (const char* w = Wert(argv[i], "max-n"))
            groesstesN = std::strtoull(w, nullptr, 10);
        else if (const char* w = Wert(argv[i], "zeit"))
            sekunden = std::strtod(w, nullptr);
        else if (const char* w = Wert(argv[i], "wiederholungen"))
            wiederholungen = std::strtoull(w, nullptr, 10);
        else {
            std::fprintf(stderr,
                         "usage: kern_wasm [--max-n=N] [--zeit=SEKUNDEN] [--wiederholungen=R]\n");
            return 2;
        }
    }
    if (groesstesN < 1'000 || wiederholungen < 1) {
        std::fprintf(stderr, "kern_wasm: --max-n is at least 1000, --wiederholungen at least 1\n");
        return 2;
    }

    BereiteHaldeVor(groesstesN);
    std::vector<TMessreihe> reihen = Messreihen(groesstesN);

    // V8 first runs WebAssembly as compiled quickly and compiles a function again, optimized,
    // once it has run for a while. One round that is not counted lets every function of both
    // sides reach its optimized code before the first pair is timed.
    for (TMessreihe& m : reihen)
        Wiederhole(m, sekunden / 5);

    std::mt19937 zufall(std::random_device{}());
    std::vector<TMessreihe*> folge;
    for (TMessreihe& m : reihen)
        folge.push_back(&m);
    for (std::size_t w = 0; w < wiederholungen; ++w) {
        std::shuffle(folge.begin(), folge.end(), zufall);
        for (TMessreihe* m : folge)
            m->ergebnisse.push_back(Wiederhole(*m, sekunden));
    }

    std::printf(
        "The search tree beside std::set in WebAssembly under Node, in pairs; medians of %zu "
        "%s (lowest-highest), ns and bytes per key:\n",
        wiederholungen, wiederholungen == 1 ? "repetition" : "repetitions");
    std::printf("%-20s %8s %6s  %-30s %8s %6s  %5s  %-11s %6s\n", "benchmark", "ns", "bytes",
                "baseline", "ns", "bytes", "ratio", "range", "pairs");
    for (const TMessreihe& m : reihen) {
        const TSpanne verhaeltnis = Spanne(m.ergebnisse, &TErgebnis::verhaeltnis);
        std::size_t paare = 0;
        for (const TErgebnis& e : m.ergebnisse)
            paare += e.paare;
        std::printf("%-20s %8.1f %6.1f  %-30s %8.1f %6.1f  %5.2f  %4.2f-%-6.2f %6zu\n",
                    m.name.c_str(), Spanne(m.ergebnisse, &TErgebnis::ns).median,
                    Spanne(m.ergebnisse, &TErgebnis::bytes).median, m.basisName,
                    Spanne(m.ergebnisse, &TErgebnis::basisNs).median,
                    Spanne(m.ergebnisse, &TErgebnis::basisBytes).median, verhaeltnis.median,
                    verhaeltnis.min, verhaeltnis.max, paare);
    }
    return 0;
}
