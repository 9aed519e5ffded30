/*
 * Keeps one Mersenne Twister for the whole process, which both seeding functions reset and Random
 * draws from; unseeded, it yields the same sequence every run.
 */
#include "zufall.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}
} // namespace

void Randomize()
{
    const auto jetzt = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    Generator().seed(static_cast<std::uint32_t>(jetzt ^ (jetzt >> 32)));
}

void RandSeed(std::uint32_t saat) { Generator().seed(saat); }

std::int32_t Random(std::int32_t n)
{
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(Generator());
}
