/*
 * Reads and relinks a node's subtrees by side letter; removing a node builds on the relinking, and
 * ownership moves along in unique_ptr.
 */
#include "tree/Binbaum.h"

#include "platform/sysutils.h"

#include <utility>

TBinBaum::~TBinBaum()
{
    // Spelled out because implicit member destruction runs against declaration order and would
    // take `rechts` first.
    links.reset();
    rechts.reset();
}

TBinBaum* Teilbaum(const TBinBaum* knoten, char seite) noexcept
{
    if (IstLeer(knoten))
        return nullptr;
    switch (UpCase(seite)) {
    case 'L':
        return knoten->links.get();
    case 'R':
        return knoten->rechts.get();
    default:
        return nullptr;
    }
}

std::unique_ptr<TBinBaum> SetzeTeilbaum(TBinBaum& knoten, std::unique_ptr<TBinBaum>&& neu,
                                        char seite) noexcept
{
    switch (UpCase(seite)) {
    case 'L':
        return std::exchange(knoten.links, std::move(neu));
    case 'R':
        return std::exchange(knoten.rechts, std::move(neu));
    // `neu` is only a reference, not yet moved from, so the caller keeps its tree.
    default:
        return nullptr;
    }
}

std::unique_ptr<TBinBaum> ErsetzeDurchTeilbaum(std::unique_ptr<TBinBaum> knoten,
                                               char seite) noexcept
{
    // Detached first, or the node's destructor would take this subtree along.
    std::unique_ptr<TBinBaum> teil = SetzeTeilbaum(*knoten, nullptr, seite);
    knoten.reset();
    return teil;
}
