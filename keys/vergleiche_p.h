#pragma once
/// Internal to keys/, for suchbaumarten.cpp alone: the class check with which every
/// comparison of a key kind takes its argument.

#include "platform/kniffe.h"
#include "platform/sysutils.h"
#include "tree/suchbaum.h"

#include <type_traits>
#include <typeinfo>

/// The full check and the comparison, for when the quick check in Vergleiche did not settle
/// it. Out of line and cold, so that the usual path carries none of its code.
template <typename Art, typename Vergleich>
[[gnu::noinline, gnu::cold]] bool
VergleicheNachVollerPruefung(const Art& selbst, const TSuchBaum& andere, Vergleich vergleich)
{
    if (typeid(andere) != typeid(Art))
        throw EInvalidCast();
    return vergleich(selbst, static_cast<const Art&>(andere));
}

/// Requires: `Art` is a final key kind; `vergleich` compares two nodes of that kind.
/// Effects: `vergleich(selbst, andere)`, with `andere` taken as a node of the kind `Art`.
/// Throws: EInvalidCast when `andere` is of another kind; nothing has changed.
///
/// Fast in two ways. A tree holds one kind, so `andere` is nearly always of the kind `Art`
/// and then has the very type_info object of `Art`, which one comparison of addresses
/// settles; only a different address takes the full comparison of type_info, by name, since
/// one class can have several type_info objects across shared objects. And the full check is
/// called last, doing the comparison itself: a check that returned to the comparison would
/// make every call keep `selbst` safe across it, at the cost of saving a register on the
/// usual path too (bench/kern_bench.cpp measures the descent).
template <typename Art, typename Vergleich>
requires std::is_final_v<Art>
bool Vergleiche(const Art& selbst, const TSuchBaum& andere, Vergleich vergleich)
{
    if (GewissGenau<Art>(andere)) [[likely]]
        return vergleich(selbst, static_cast<const Art&>(andere));
    return VergleicheNachVollerPruefung(selbst, andere, vergleich);
}
