/*
 * Changes search trees by moving owned subtrees from link to link. Einfuegen and Loeschen hand
 * over to the templates. Once a deletion has found its node, it comes back here to LoescheWurzel,
 * which calls HoleMaximum if the node has two subtrees.
 */
#include "tree/suchbaum.h"

#include "platform/sysutils.h"
#include "tree/abstieg_p.h"
#include "tree/suchbaum_t.h"

TSuchBaum* AlsSuchBaum(TBinBaum* knoten)
{
    if (IstLeer(knoten))
        return nullptr;
    if (auto* such = dynamic_cast<TSuchBaum*>(knoten))
        return such;
    throw EInvalidCast();
}

using suchbaum_detail::Uebernimm;

// The descent of Einfuegen and Loeschen is tree/suchbaum_t.h's, here for a tree of any kind.

std::unique_ptr<TSuchBaum> Einfuegen(std::unique_ptr<TSuchBaum>&& baum,
                                     std::unique_ptr<TSuchBaum>&& neu, bool& vorhanden)
{
    return EinfuegenFuer<TSuchBaum>(std::move(baum), std::move(neu), vorhanden);
}

std::unique_ptr<TSuchBaum> Loeschen(std::unique_ptr<TSuchBaum>&& baum, const TSuchBaum& probe,
                                    bool& gefunden)
{
    return LoeschenFuer<TSuchBaum>(std::move(baum), probe, gefunden);
}

std::unique_ptr<TSuchBaum> LoescheWurzel(std::unique_ptr<TSuchBaum>&& knoten)
{
    TAbstieg abstieg(knoten.get());
    // Both children pass the class check before either is detached; the unchecked cast in
    // Uebernimm relies on that.
    TSuchBaum* links = abstieg.Schritt(*knoten, 'L');
    TSuchBaum* rechts = abstieg.Schritt(*knoten, 'R');
    if (IstLeer(rechts))
        return Uebernimm(ErsetzeDurchTeilbaum(std::move(knoten), 'L'));
    if (IstLeer(links))
        return Uebernimm(ErsetzeDurchTeilbaum(std::move(knoten), 'R'));

    // HoleMaximum takes an owned tree, so the left part has to leave the node first. If a class
    // check fails in there, linkerTeil still holds the part and the handler hangs it back.
    std::unique_ptr<TSuchBaum> linkerTeil = Uebernimm(SetzeTeilbaum(*knoten, nullptr, 'L'));
    std::unique_ptr<TSuchBaum> maxKnoten;
    try {
        SetzeTeilbaum(*knoten, HoleMaximum(std::move(linkerTeil), maxKnoten), 'L');
    } catch (...) {
        SetzeTeilbaum(*knoten, std::move(linkerTeil), 'L');
        throw;
    }
    // With 50 over 30 and 70, and 40 right of 30, maxKnoten is 40: it takes 30 on the left and 70
    // on the right, and 50 is destroyed without children.
    SetzeTeilbaum(*maxKnoten, SetzeTeilbaum(*knoten, nullptr, 'L'), 'L');
    SetzeTeilbaum(*maxKnoten, SetzeTeilbaum(*knoten, nullptr, 'R'), 'R');
    knoten.reset();
    return maxKnoten;
}

std::unique_ptr<TSuchBaum> HoleMaximum(std::unique_ptr<TSuchBaum>&& baum,
                                       std::unique_ptr<TSuchBaum>& maxKnoten)
{
    // The left subtree of the node found is handed on too, so it is checked before anything
    // moves.
    TAbstieg abstieg(baum.get());
    TSuchBaum* eltern = nullptr;
    TSuchBaum* knoten = baum.get();
    while (TSuchBaum* rechts = abstieg.Schritt(*knoten, 'R')) {
        eltern = knoten;
        knoten = rechts;
    }
    abstieg.Schritt(*knoten, 'L');

    // Without a right child the root itself is the maximum, and its left subtree, perhaps empty,
    // is what remains.
    if (eltern == nullptr) {
        maxKnoten = std::move(baum);
        return Uebernimm(SetzeTeilbaum(*maxKnoten, nullptr, 'L'));
    }
    maxKnoten = Uebernimm(SetzeTeilbaum(*eltern, nullptr, 'R'));
    SetzeTeilbaum(*eltern, SetzeTeilbaum(*maxKnoten, nullptr, 'L'), 'R');
    return std::move(baum);
}
