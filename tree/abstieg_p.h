#pragma once
/// Internal to tree/, for the descents of tree/suchbaum_t.h alone: the step from a node of a
/// search tree to one of its subtrees, and how a node is asked, tuned for the descent. Whatever
/// the tuning, TAbstieg::Schritt gives what
///     AlsSuchBaum(Teilbaum(&knoten, seite))
/// gives, and raises what it raises, and TFrage<Art> what the node's own Gleich and
/// GroesserAls give; they only get there sooner. The rest of the program never includes this
/// header.
///
/// Four things make it faster, each of them measured with the core benchmark
/// (bench/kern_bench.cpp, bench/web/kern_wasm.cpp; docs/performance.md gives what each is
/// worth):
///
/// 1. The class check asks one question. A subtree is handed on as a search tree only after a
///    class check, and the full check (a dynamic_cast to the base TSuchBaum) costs more than
///    the comparisons of a level. But a tree holds nodes of one key kind, so the walk
///    remembers the class of the node it started at and settles a node of that same class by
///    one comparison of type_info addresses. Any other node takes the full check.
/// 2. The subtrees load early. As soon as the walk reaches a node, both of its subtrees start
///    loading into the cache, while the node's key is still being compared; whichever side the
///    walk then takes, its next node is on its way.
/// 3. The side is taken without a jump. Random keys go left and right alike, so a jump on the
///    comparison's result would be mispredicted half the time, which costs more than anything
///    else on a level whose nodes are in the cache. Both subtrees are read and one is picked
///    by a conditional move.
/// 4. A node of the tree's own kind is asked by a direct call. Where the descent knows the final
///    key kind of the tree (EinfuegenFuer, LoeschenFuer), a node of that kind is asked through a
///    direct call of that kind's Gleich and GroesserAls, the very functions its virtual table
///    holds; any other node through the table. In WebAssembly a call through a table costs more
///    than the comparison it reaches, and the engine does not inline it.
///
/// The tricks themselves, the class check by address (1 and 4), loading ahead (2) and hiding
/// a value's origin (3), are the wrappers of platform/kniffe.h.

#include "platform/kniffe.h"
#include "tree/suchbaum.h"

#include <type_traits>
#include <typeinfo>

// ---- the step ------------------------------------------------------------------------------

/// One walk down one search tree, within one operation. Holds the class of the node where the
/// walk starts, and nothing that outlives the operation.
class TAbstieg {
public:
    /// Requires: `start` is empty, or the node where the walk starts.
    /// Effects: remembers the class of `start`, and starts loading its subtrees.
    /// Throws: nothing.
    explicit TAbstieg(const TSuchBaum* start) noexcept
        : klasse(IstLeer(start) ? nullptr : &typeid(*start))
    {
        LadeTeilbaeume(start);
    }

    /// Requires: `knoten` is a node of the walked tree; `seite` is 'L' or 'R'.
    /// Effects: returns the subtree of `knoten` on side `seite` as a search tree, null for the
    ///   empty one, and starts loading the subtrees of the node it returns.
    /// Throws: EInvalidCast when the node on that side is no TSuchBaum. Nothing has changed.
    TSuchBaum* Schritt(const TSuchBaum& knoten, char seite)
    {
        TBinBaum* const links = Teilbaum(&knoten, 'L');
        TBinBaum* const rechts = Teilbaum(&knoten, 'R');
        TBinBaum* const teil = VerbirgHerkunft(seite) == 'L' ? links : rechts;
        if (IstLeer(teil))
            return nullptr;
        // A node of the start's class is a TSuchBaum like the start itself. (A node class
        // derives from TBinBaum once, through TSuchBaum, so the static_cast finds the same
        // object as the dynamic_cast in AlsSuchBaum.)
        TSuchBaum* such;
        if (GewissGenau(*teil, klasse)) [[likely]]
            such = static_cast<TSuchBaum*>(teil);
        else
            such = AlsSuchBaum(teil);
        LadeTeilbaeume(such);
        return such;
    }

private:
    static void LadeTeilbaeume(const TSuchBaum* knoten) noexcept
    {
        LadeVoraus(Teilbaum(knoten, 'L'));
        LadeVoraus(Teilbaum(knoten, 'R'));
    }

    const std::type_info* const klasse;
};

// ---- asking a node -------------------------------------------------------------------------

/// How the descent asks a node, for a tree of the key kind `Art`; TSuchBaum for a tree of any.
template <class Art>
struct TFrage {
    /// Requires: `Art` is TSuchBaum or a final key kind.
    /// Effects: knoten.Gleich(schluessel), called directly where `knoten` is of the kind `Art`.
    /// Throws: what knoten.Gleich throws.
    static bool Gleich(const TSuchBaum& knoten, const TSuchBaum& schluessel)
    {
        if constexpr (!std::is_same_v<Art, TSuchBaum>)
            if (GewissGenau<Art>(knoten)) [[likely]]
                return static_cast<const Art&>(knoten).Art::Gleich(schluessel);
        return knoten.Gleich(schluessel);
    }
    /// The same for GroesserAls.
    static bool GroesserAls(const TSuchBaum& knoten, const TSuchBaum& schluessel)
    {
        if constexpr (!std::is_same_v<Art, TSuchBaum>)
            if (GewissGenau<Art>(knoten)) [[likely]]
                return static_cast<const Art&>(knoten).Art::GroesserAls(schluessel);
        return knoten.GroesserAls(schluessel);
    }
};
