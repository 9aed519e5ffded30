#pragma once
/// The descents of Einfuegen and Loeschen, as templates over the key kind of the tree (see
/// EinfuegenFuer in tree/suchbaum.h): for tree/suchbaum.cpp, which makes Einfuegen and Loeschen
/// of them for a tree of any kind, and for keys/suchbaumarten.cpp, which makes them for each key
/// kind. Nothing else includes this header.

#include "tree/abstieg_p.h"
#include "tree/suchbaum.h"

#include <type_traits>

namespace suchbaum_detail {

/// Takes over a detached subtree as a search tree. Call it only for subtrees that have passed
/// the class check already; then it cannot fail.
inline std::unique_ptr<TSuchBaum> Uebernimm(std::unique_ptr<TBinBaum>&& teil) noexcept
{
    return std::unique_ptr<TSuchBaum>(static_cast<TSuchBaum*>(teil.release()));
}

} // namespace suchbaum_detail

// Einfuegen and Loeschen walk down with observing pointers, asking each node Gleich and then
// GroesserAls, and change links only when the descent has ended. Re-linking the subtrees
// that did not change on the way back up would be a no-op, so it is left out; the loops also
// keep the stack flat on a degenerate tree. Every subtree is class-checked as the walk steps
// into it (TAbstieg::Schritt), before anything moves. How a node is asked is TFrage's.

template <class Art>
std::unique_ptr<TSuchBaum> EinfuegenFuer(std::unique_ptr<TSuchBaum>&& baum,
                                         std::unique_ptr<TSuchBaum>&& neu, bool& vorhanden)
{
    static_assert(std::is_same_v<Art, TSuchBaum> || std::is_final_v<Art>);
    using Frage = TFrage<Art>;
    if (IstLeer(baum.get())) {
        vorhanden = false;
        return std::move(neu);
    }
    const TSuchBaum& schluessel = *neu;
    TAbstieg abstieg(baum.get());
    TSuchBaum* knoten = baum.get();
    for (;;) {
        if (Frage::Gleich(*knoten, schluessel)) {
            vorhanden = true;
            return std::move(baum);
        }
        const char seite = Frage::GroesserAls(*knoten, schluessel) ? 'L' : 'R';
        TSuchBaum* teil = abstieg.Schritt(*knoten, seite);
        if (IstLeer(teil)) {
            SetzeTeilbaum(*knoten, std::move(neu), seite);
            vorhanden = false;
            return std::move(baum);
        }
        knoten = teil;
    }
}

template <class Art>
std::unique_ptr<TSuchBaum> LoeschenFuer(std::unique_ptr<TSuchBaum>&& baum, const TSuchBaum& probe,
                                        bool& gefunden)
{
    static_assert(std::is_same_v<Art, TSuchBaum> || std::is_final_v<Art>);
    using Frage = TFrage<Art>;
    TAbstieg abstieg(baum.get());
    TSuchBaum* eltern = nullptr;
    char seite = 'L';
    TSuchBaum* knoten = baum.get();
    while (!IstLeer(knoten)) {
        if (Frage::Gleich(*knoten, probe))
            break;
        seite = Frage::GroesserAls(*knoten, probe) ? 'L' : 'R';
        eltern = knoten;
        knoten = abstieg.Schritt(*knoten, seite);
    }
    if (IstLeer(knoten)) {
        gefunden = false;
        return std::move(baum);
    }
    if (eltern == nullptr) {
        std::unique_ptr<TSuchBaum> neueWurzel = LoescheWurzel(std::move(baum));
        gefunden = true;
        return neueWurzel;
    }
    std::unique_ptr<TSuchBaum> entfernt =
        suchbaum_detail::Uebernimm(SetzeTeilbaum(*eltern, nullptr, seite));
    try {
        SetzeTeilbaum(*eltern, LoescheWurzel(std::move(entfernt)), seite);
    } catch (...) {
        // LoescheWurzel failed a class check before changing anything: put the node back.
        SetzeTeilbaum(*eltern, std::move(entfernt), seite);
        throw;
    }
    gefunden = true;
    return std::move(baum);
}
