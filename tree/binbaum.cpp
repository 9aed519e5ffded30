#include "tree/binbaum.h"

#include <utility>

TBinBaum::~TBinBaum()
{
    // The subtrees are released by a walk over the nodes rather than by recursion, so that a
    // chain as deep as the tree is large (sorted input makes one) needs no deeper stack than a
    // leaf. The walk allocates nothing: on the way down, each node's left link, whose subtree
    // the walk has taken in hand, holds the way back up to the node above instead. A node is
    // deleted only once both its links are empty, so its own destructor finds nothing left to
    // release, and no delete runs inside another.
    TBinBaum* oben = nullptr; // the node above `knoten` on the way down; null above this one
    TBinBaum* knoten = this;
    for (;;) {
        // Down, to the left wherever a left subtree is left, else to the right.
        for (;;) {
            TBinBaum* kind = knoten->links.release();
            if (kind == nullptr) {
                kind = knoten->rechts.release();
                if (kind == nullptr)
                    break;
            }
            knoten->links.reset(oben);
            oben = knoten;
            knoten = kind;
        }
        // `knoten` has no subtrees left: delete it and climb, until a node still holds a right
        // subtree, which the walk then goes down into.
        for (;;) {
            if (knoten == this)
                return;
            delete knoten;
            knoten = oben;
            oben = knoten->links.release();
            if (knoten->rechts)
                break;
        }
    }
}

std::unique_ptr<TBinBaum> ErsetzeDurchTeilbaum(std::unique_ptr<TBinBaum> knoten,
                                               char seite) noexcept
{
    // `knoten` must hold a node.
    std::unique_ptr<TBinBaum> teil = SetzeTeilbaum(*knoten, nullptr, seite);
    knoten.reset();
    return teil;
}
