#pragma once
/// The process's one random generator, as the commands draw their suggestions from it.

#include <cstdint>

/// Seeds the generator from the clock, so that every run draws other numbers.
void Randomize();

/// Seeds the generator with a fixed value, for runs that must repeat.
void RandSeed(std::uint32_t saat);

/// A uniform integer from 0 to n - 1; n must be at least 1.
std::int32_t Random(std::int32_t n);
