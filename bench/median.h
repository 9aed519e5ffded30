#pragma once
/// The median, the one summary of repeated times and ratios that the benchmarks report: a busy
/// moment of a shared machine moves it less than it moves a mean.

#include <algorithm>
#include <cstddef>
#include <vector>

inline double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    const std::size_t mitte = werte.size() / 2;
    return werte.size() % 2 != 0 ? werte[mitte] : (werte[mitte - 1] + werte[mitte]) / 2;
}
