#pragma once
/// Measuring a benchmark beside its baseline in pairs, the one way every benchmark here that
/// has a baseline reports its ratio.
///
/// Each iteration runs the benchmarked side and its baseline once each, alternating which
/// goes first, and times each with the CPU clock of the thread. On a machine that others
/// share, a busy moment then slows both sides of a pair alike. Reported, and printed by
/// scripts/bench:
///   counter "Verhaeltnis"  the median over the iterations of side time / baseline time;
///   counter "ns"           the median time of the side per unit (a key, a node drawn);
///   counter "Basis_ns"     the same for the baseline;
///   label                  what the baseline is.
/// The benchmark's own time is that of the side (use manual time), and its items are units.

#include "median.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <map>
#include <vector>

/// CPU time of this thread in nanoseconds: time in which others ran is left out.
inline double Jetzt()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

/// Runs `seite` and `basis` once per iteration, in alternating order, and reports as above.
/// Each is called with the number of the iteration, does one pass over `einheiten` units and
/// returns the CPU time of its timed part in nanoseconds.
template <typename Seite, typename Basis>
void Paarweise(benchmark::State& state, const char* basisName, std::int64_t einheiten, Seite seite,
               Basis basis)
{
    std::vector<double> zeitSeite;
    std::vector<double> zeitBasis;
    std::vector<double> verhaeltnis;
    // Which side goes first alternates from one iteration to the next and carries over into
    // the next repetition, so that both orders occur even with one iteration per repetition.
    // Kept per benchmark: each one calls with sides of types of its own, so has a map of its
    // own; and within it per argument.
    static std::map<std::int64_t, bool> seiteZuerstBei;
    bool& seiteZuerst = seiteZuerstBei.try_emplace(state.range(0), true).first->second;
    std::size_t runde = 0;
    for (auto _ : state) {
        double a = 0;
        double b = 0;
        if (seiteZuerst) {
            a = seite(runde);
            b = basis(runde);
        } else {
            b = basis(runde);
            a = seite(runde);
        }
        ++runde;
        seiteZuerst = !seiteZuerst;
        state.SetIterationTime(a * 1e-9);
        zeitSeite.push_back(a);
        zeitBasis.push_back(b);
        verhaeltnis.push_back(a / b);
    }
    const auto je = static_cast<double>(einheiten);
    state.SetItemsProcessed(state.iterations() * einheiten);
    state.SetLabel(basisName);
    state.counters["Verhaeltnis"] = Median(verhaeltnis);
    state.counters["ns"] = Median(zeitSeite) / je;
    state.counters["Basis_ns"] = Median(zeitBasis) / je;
}
