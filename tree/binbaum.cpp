/*
 * Destroys trees left side first, and takes out one node while its chosen subtree survives.
 */
#include "tree/binbaum.h"

#include <utility>

TBinBaum::~TBinBaum()
{
    links.reset();
    rechts.reset();
}

std::unique_ptr<TBinBaum> ErsetzeDurchTeilbaum(std::unique_ptr<TBinBaum> knoten,
                                               char seite) noexcept
{
    // `knoten` must hold a node.
    std::unique_ptr<TBinBaum> teil = SetzeTeilbaum(*knoten, nullptr, seite);
    knoten.reset();
    return teil;
}
