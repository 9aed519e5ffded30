#include "support/allokationszaehler.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t allokationen = 0;
std::size_t bytes = 0;
} // namespace

// The replacement. The array, nothrow and sized forms of the standard library call these, so
// they need no replacement of their own; the aligned forms are not counted.
void* operator new(std::size_t groesse)
{
    ++allokationen;
    bytes += groesse;
    if (void* p = std::malloc(groesse ? groesse : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

TAllokationsZaehler::TAllokationsZaehler() noexcept
    : allokationenVorher(allokationen), bytesVorher(bytes)
{
}

std::size_t TAllokationsZaehler::Allokationen() const noexcept
{
    return allokationen - allokationenVorher;
}

std::size_t TAllokationsZaehler::Bytes() const noexcept { return bytes - bytesVorher; }
