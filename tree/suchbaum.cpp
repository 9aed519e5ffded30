#include "tree/suchbaum.h"

#include "platform/sysutils.h"
#include "tree/abstieg_p.h"

TSuchBaum* AlsSuchBaum(TBinBaum* knoten)
{
    if (IstLeer(knoten))
        return nullptr;
    if (auto* such = dynamic_cast<TSuchBaum*>(knoten))
        return such;
    throw EInvalidCast();
}

namespace {

/// Takes over a detached subtree as a search tree. Call it only for subtrees that have passed
/// the class check already; then it cannot fail.
std::unique_ptr<TSuchBaum> Uebernimm(std::unique_ptr<TBinBaum>&& teil) noexcept
{
    return std::unique_ptr<TSuchBaum>(static_cast<TSuchBaum*>(teil.release()));
}

} // namespace

// Einfuegen and Loeschen walk down with observing pointers, asking each node Gleich and then
// GroesserAls, and change links only when the descent has ended. Re-linking the subtrees
// that did not change on the way back up would be a no-op, so it is left out; the loops also
// keep the stack flat on a degenerate tree. Every subtree is class-checked as the walk steps
// into it (TAbstieg::Schritt), before anything moves.

std::unique_ptr<TSuchBaum> Einfuegen(std::unique_ptr<TSuchBaum>&& baum,
                                     std::unique_ptr<TSuchBaum>&& neu, bool& vorhanden)
{
    if (IstLeer(baum.get())) {
        vorhanden = false;
        return std::move(neu);
    }
    const TSuchBaum& schluessel = *neu;
    TAbstieg abstieg(baum.get());
    TSuchBaum* knoten = baum.get();
    for (;;) {
        if (knoten->Gleich(schluessel)) {
            vorhanden = true;
            return std::move(baum);
        }
        const char seite = knoten->GroesserAls(schluessel) ? 'L' : 'R';
        TSuchBaum* teil = abstieg.Schritt(*knoten, seite);
        if (IstLeer(teil)) {
            SetzeTeilbaum(*knoten, std::move(neu), seite);
            vorhanden = false;
            return std::move(baum);
        }
        knoten = teil;
    }
}

std::unique_ptr<TSuchBaum> Loeschen(std::unique_ptr<TSuchBaum>&& baum, const TSuchBaum& probe,
                                    bool& gefunden)
{
    TAbstieg abstieg(baum.get());
    TSuchBaum* eltern = nullptr;
    char seite = 'L';
    TSuchBaum* knoten = baum.get();
    while (!IstLeer(knoten)) {
        if (knoten->Gleich(probe))
            break;
        seite = knoten->GroesserAls(probe) ? 'L' : 'R';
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
    std::unique_ptr<TSuchBaum> entfernt = Uebernimm(SetzeTeilbaum(*eltern, nullptr, seite));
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

std::unique_ptr<TSuchBaum> LoescheWurzel(std::unique_ptr<TSuchBaum>&& knoten)
{
    TAbstieg abstieg(knoten.get());
    TSuchBaum* links = abstieg.Schritt(*knoten, 'L');
    TSuchBaum* rechts = abstieg.Schritt(*knoten, 'R');
    if (IstLeer(rechts))
        return Uebernimm(ErsetzeDurchTeilbaum(std::move(knoten), 'L'));
    if (IstLeer(links))
        return Uebernimm(ErsetzeDurchTeilbaum(std::move(knoten), 'R'));

    std::unique_ptr<TSuchBaum> linkerTeil = Uebernimm(SetzeTeilbaum(*knoten, nullptr, 'L'));
    std::unique_ptr<TSuchBaum> maxKnoten;
    try {
        SetzeTeilbaum(*knoten, HoleMaximum(std::move(linkerTeil), maxKnoten), 'L');
    } catch (...) {
        SetzeTeilbaum(*knoten, std::move(linkerTeil), 'L');
        throw;
    }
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

    if (eltern == nullptr) {
        maxKnoten = std::move(baum);
        return Uebernimm(SetzeTeilbaum(*maxKnoten, nullptr, 'L'));
    }
    maxKnoten = Uebernimm(SetzeTeilbaum(*eltern, nullptr, 'R'));
    SetzeTeilbaum(*eltern, SetzeTeilbaum(*maxKnoten, nullptr, 'L'), 'R');
    return std::move(baum);
}
