#pragma once
/// The node of a binary tree. A tree is handled through its root; the empty tree is null, and
/// every node is the root of its own subtree. A node owns both subtrees, and whoever holds the
/// std::unique_ptr to a root owns the whole tree below it. Raw pointers only observe.
///
/// The four free functions below are the only way the rest of the program tests, reads and
/// changes links. A side is selected by a letter: 'L' (left) or 'R' (right), upper-cased
/// first so that 'l' and 'r' work alike; any other character selects no side.

#include "platform/sysutils.h"

#include <memory>
#include <string>
#include <utility>

class TBinBaum {
public:
    TBinBaum() = default;
    TBinBaum(const TBinBaum&) = delete;
    TBinBaum& operator=(const TBinBaum&) = delete;

    /// Destroys the left subtree, then the right one, then what is left of the node: its
    /// TBinBaum part and whatever the node's class holds in bases declared before TBinBaum.
    /// (The node's own class and its members, being derived from TBinBaum, are destroyed
    /// before, when the node's subtrees are still linked.) Every node of the subtrees is
    /// destroyed whole, its own class included, after its left subtree and then its right one,
    /// when its links are already empty. Released without recursion: the stack stays flat
    /// however deep the tree is, and nothing is allocated.
    virtual ~TBinBaum();

    /// The node's display text, built anew on every call.
    virtual std::string AlsText() const = 0;

private:
    std::unique_ptr<TBinBaum> links;
    std::unique_ptr<TBinBaum> rechts;

    friend TBinBaum* Teilbaum(const TBinBaum* knoten, char seite) noexcept;
    friend std::unique_ptr<TBinBaum>
    SetzeTeilbaum(TBinBaum& knoten, std::unique_ptr<TBinBaum>&& neu, char seite) noexcept;
};

/// True exactly for the empty tree.
inline bool IstLeer(const TBinBaum* knoten) noexcept { return knoten == nullptr; }

/// The subtree on side `seite`; null for the empty tree and for a letter that is no side.
inline TBinBaum* Teilbaum(const TBinBaum* knoten, char seite) noexcept
{
    // Inline, as the descent of the search tree asks this at every level.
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

/// Links `neu` (may be null) on side `seite` of `knoten` and hands back, whole and unchanged,
/// whatever was linked there before. For a letter that is no side nothing changes, null is
/// returned and `neu` is left with the caller.
inline std::unique_ptr<TBinBaum> SetzeTeilbaum(TBinBaum& knoten, std::unique_ptr<TBinBaum>&& neu,
                                               char seite) noexcept
{
    switch (UpCase(seite)) {
    case 'L':
        return std::exchange(knoten.links, std::move(neu));
    case 'R':
        return std::exchange(knoten.rechts, std::move(neu));
    default:
        return nullptr;
    }
}

/// Detaches the subtree on side `seite`, destroys `knoten` with whatever hangs on its other
/// side, and returns the detached subtree. Removes a node whose other side is empty.
std::unique_ptr<TBinBaum> ErsetzeDurchTeilbaum(std::unique_ptr<TBinBaum> knoten,
                                               char seite) noexcept;
