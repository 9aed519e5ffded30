#include "zufall.h"

#include <chrono>
#include <random>

#ifdef __EMSCRIPTEN__
#include <time.h>
#endif

namespace {
std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}
} // namespace

void Randomize()
{
#ifdef __EMSCRIPTEN__
    // libc++'s clocks raise std::system_error should the clock fail, which brings the error
    // category's messages, and printf with them, into the page; the C library's clock raises
    // nothing.
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    const std::int64_t jetzt = static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
#else
    const auto jetzt = std::chrono::high_resolution_clock::now().time_since_epoch().count();
#endif
    Generator().seed(static_cast<std::uint32_t>(jetzt ^ (jetzt >> 32)));
}

void RandSeed(std::uint32_t saat) { Generator().seed(saat); }

std::int32_t Random(std::int32_t n)
{
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(Generator());
}
