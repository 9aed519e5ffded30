#pragma once
/// Internal to tree/, for suchbaum.cpp alone: the step from a node of a search tree to one of
/// its subtrees, tuned for the descent. Whatever the tuning, TAbstieg::Schritt gives what
///     AlsSuchBaum(Teilbaum(&knoten, seite))
/// gives, and raises what it raises; it only gets there sooner. The rest of the program never
/// includes this header.
///
/// Three things make it faster, each of them measured with the core benchmark
/// (bench/kern_bench.cpp; docs/performance.md gives what each is worth):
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

#include "tree/suchbaum.h"

#include <typeinfo>

// ---- compiler tricks, each behind one wrapper ----------------------------------------------

/// Starts loading the memory at `adresse` into the cache and returns at once. It never faults,
/// so a null or stale address is harmless. Without GCC or clang it does nothing.
inline void LadeVoraus(const void* adresse) noexcept
{
#if defined(__GNUC__)
    __builtin_prefetch(adresse);
#else
    (void)adresse;
#endif
}

/// `wert` unchanged, but the optimizer can no longer see where it came from. A choice made on
/// the returned value cannot be merged back into a jump on whatever computed `wert`, and so
/// stays the conditional move it was written as. Costs no instruction; without GCC or clang it
/// is plain `wert`.
template <typename T>
inline T VerbirgHerkunft(T wert) noexcept
{
#if defined(__GNUC__)
    asm("" : "+r"(wert));
#endif
    return wert;
}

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
        if (&typeid(*teil) == klasse) [[likely]]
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
