#pragma once
/// How the tree harnesses report a fault: the step, what went wrong and the tree as text on
/// stderr, then abort, which libFuzzer takes for a crash and keeps the input of.

#include "support/baumtext.h"

#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void Fehler(const char* was, int schritt, const TBinBaum* baum)
{
    std::fprintf(stderr, "step %d: %s\ntree: %s\n", schritt, was, BaumText(baum).c_str());
    std::abort();
}
