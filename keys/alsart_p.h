#pragma once
/// Internal to keys/, for suchbaumarten.cpp alone: the class-checked conversion with which
/// every comparison of a key kind takes its argument.

#include "platform/sysutils.h"
#include "tree/suchbaum.h"

#include <type_traits>
#include <typeinfo>

/// The full check, out of the way of the usual path (see AlsArt).
template <typename Art>
[[gnu::noinline, gnu::cold]] const Art& AlsArtNachVollerPruefung(const TSuchBaum& andere)
{
    if (typeid(andere) != typeid(Art))
        throw EInvalidCast();
    return static_cast<const Art&>(andere);
}

/// Requires: `Art` is a final key kind.
/// Effects: `andere` as a node of the kind `Art`.
/// Throws: EInvalidCast when `andere` is of another kind; nothing has changed.
///
/// Fast because a tree holds one kind: `andere` is nearly always of the kind `Art` and then
/// has the very type_info object of `Art`, which one comparison of addresses settles. Only a
/// different address takes the full comparison of type_info, by name, since one class can
/// have several type_info objects across shared objects; kept out of line and cold, it costs
/// the usual path no code.
template <typename Art>
requires std::is_final_v<Art>
const Art& AlsArt(const TSuchBaum& andere)
{
    if (&typeid(andere) == &typeid(Art)) [[likely]]
        return static_cast<const Art&>(andere);
    return AlsArtNachVollerPruefung<Art>(andere);
}
