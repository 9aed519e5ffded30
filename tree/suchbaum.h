#pragma once
/// A node of a binary search tree: a TBinBaum whose key the key kinds compare. The operations
/// take the root of a tree or subtree and return the root that replaces it, which the caller
/// stores:  suchbaum = Einfuegen(std::move(suchbaum), std::move(kandidat), vorhanden);
///
/// Roots and candidates are passed as rvalue references and are moved from only when the
/// operation succeeds. When a comparison raises an error, the caller still holds its tree and
/// its candidate exactly as they were: no link has changed and no node is lost.
///
/// The descent at a node N for a key carried by a node K: N.Gleich(K) first, and if that holds
/// the descent ends at N; otherwise N.GroesserAls(K) sends K left, else right. The node of the
/// tree is always the one asked.

#include "tree/binbaum.h"

#include <concepts>
#include <memory>

class TSuchBaum : public TBinBaum {
public:
    /// True when this node's key equals that of `andere`, a node of the same kind; a node of
    /// another kind raises EInvalidCast.
    virtual bool Gleich(const TSuchBaum& andere) const = 0;

    /// True when this node's key is greater than that of `andere` (a node of the same kind),
    /// so that `andere` belongs in this node's left subtree; another kind raises EInvalidCast.
    virtual bool GroesserAls(const TSuchBaum& andere) const = 0;
};

/// Class-checked view of a subtree as a search tree: null stays null, a node that is no
/// TSuchBaum raises EInvalidCast.
TSuchBaum* AlsSuchBaum(TBinBaum* knoten);

/// Inserts the candidate `neu` (both subtrees empty) as a leaf, unless a node of the tree
/// already equals it. `vorhanden` tells which: when true, `neu` was not taken and still
/// belongs to the caller; when false, the tree owns it.
std::unique_ptr<TSuchBaum> Einfuegen(std::unique_ptr<TSuchBaum>&& baum,
                                     std::unique_ptr<TSuchBaum>&& neu, bool& vorhanden);

/// A candidate held as std::unique_ptr to a key kind would be converted into a temporary
/// that an error in a comparison destroys; hold it as std::unique_ptr<TSuchBaum> instead.
template <typename Art>
requires(!std::same_as<Art, TSuchBaum>) std::unique_ptr<TSuchBaum> Einfuegen(
    std::unique_ptr<TSuchBaum>&& baum, std::unique_ptr<Art>&& neu, bool& vorhanden)
= delete;

/// Einfuegen and Loeschen for a tree of the final key kind `Art`, as the window's commands call
/// them: the same results, the same errors, the same comparisons in the same order. A node of
/// the kind `Art` is asked through a direct call of its Gleich and GroesserAls rather than
/// through its virtual table (tree/abstieg_p.h tells why), any other node as Einfuegen asks
/// it. Made for each key kind in keys/ (tree/suchbaum_t.h holds the descents).
template <class Art>
std::unique_ptr<TSuchBaum> EinfuegenFuer(std::unique_ptr<TSuchBaum>&& baum,
                                         std::unique_ptr<TSuchBaum>&& neu, bool& vorhanden);
template <class Art>
std::unique_ptr<TSuchBaum> LoeschenFuer(std::unique_ptr<TSuchBaum>&& baum, const TSuchBaum& probe,
                                        bool& gefunden);
/// As for Einfuegen: hold the candidate as std::unique_ptr<TSuchBaum>.
template <class Art, typename Kandidat>
requires(!std::same_as<Kandidat, TSuchBaum>) std::unique_ptr<TSuchBaum> EinfuegenFuer(
    std::unique_ptr<TSuchBaum>&& baum, std::unique_ptr<Kandidat>&& neu, bool& vorhanden)
= delete;

/// Removes the first node on the descent that equals `probe` and reports in `gefunden`
/// whether there was one. A node with two subtrees is replaced by the rightmost node of its
/// left subtree. The probe is only compared with, never kept.
std::unique_ptr<TSuchBaum> Loeschen(std::unique_ptr<TSuchBaum>&& baum, const TSuchBaum& probe,
                                    bool& gefunden);

/// Destroys the root `knoten` (not empty) of a subtree and returns the subtree's new root.
std::unique_ptr<TSuchBaum> LoescheWurzel(std::unique_ptr<TSuchBaum>&& knoten);

/// Detaches the last node on the path of right links from `baum` (not empty) into `maxKnoten`,
/// with its left link emptied, and returns the subtree's new root: the detached node's left
/// subtree takes its place.
std::unique_ptr<TSuchBaum> HoleMaximum(std::unique_ptr<TSuchBaum>&& baum,
                                       std::unique_ptr<TSuchBaum>& maxKnoten);
