#pragma once
/// Counts the allocations of the whole program that links it: it replaces the global operator
/// new, which then counts each call and the bytes asked for before it takes the memory from
/// malloc. Only the programs that count allocations link it (the allocation test and the core
/// benchmark), each a program of its own, so that nothing else runs with the replacement.
/// Not thread-safe: the programs that count run on one thread.

#include <cstddef>

/// The allocations and the bytes asked for since the counter was made.
class TAllokationsZaehler {
public:
    TAllokationsZaehler() noexcept;

    std::size_t Allokationen() const noexcept;
    std::size_t Bytes() const noexcept;

private:
    std::size_t allokationenVorher;
    std::size_t bytesVorher;
};
