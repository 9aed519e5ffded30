#include "tree/suchbaum.h"

#include "platform/sysutils.h"

#include <atomic>
#include <typeinfo>

namespace {

/// The class of the last node that passed the class check. Every node of a tree is of one key
/// kind, so remembering it turns the check at each level of a descent into one comparison of
/// the node's dynamic type; a node of any other class takes the full dynamic_cast. Only a class
/// derived from TSuchBaum is ever remembered, so a node that is none still raises the error.
/// (A node class derives from TBinBaum once, through TSuchBaum, so the static_cast below finds
/// the same object as the dynamic_cast.)
std::atomic<const std::type_info*> gepruefteKlasse{nullptr};

/// The full check, for a node of another class than the last one.
[[gnu::noinline]] TSuchBaum* PruefeKlasse(TBinBaum* knoten)
{
    if (auto* such = dynamic_cast<TSuchBaum*>(knoten)) {
        gepruefteKlasse.store(&typeid(*knoten), std::memory_order_relaxed);
        return such;
    }
    throw EInvalidCast();
}

} // namespace

TSuchBaum* AlsSuchBaum(TBinBaum* knoten)
{
    if (IstLeer(knoten))
        return nullptr;
    if (&typeid(*knoten) == gepruefteKlasse.load(std::memory_order_relaxed)) [[likely]]
        return static_cast<TSuchBaum*>(knoten);
    return PruefeKlasse(knoten);
}

namespace {

/// Takes over a detached subtree as a search tree. Call it only for subtrees that have passed
/// AlsSuchBaum already; then it cannot fail.
std::unique_ptr<TSuchBaum> Uebernimm(std::unique_ptr<TBinBaum>&& teil) noexcept
{
    return std::unique_ptr<TSuchBaum>(static_cast<TSuchBaum*>(teil.release()));
}

char Seite(const TSuchBaum& knoten, const TSuchBaum& schluessel)
{
    return knoten.GroesserAls(schluessel) ? 'L' : 'R';
}

/// Starts loading both subtrees of `knoten` while it is being compared: whichever side the
/// descent takes, the next node is then on its way, as it would be by a correct guess of a jump.
void LadeTeilbaeume(const TSuchBaum& knoten) noexcept
{
    __builtin_prefetch(Teilbaum(&knoten, 'L'));
    __builtin_prefetch(Teilbaum(&knoten, 'R'));
}

/// The subtree of `knoten` on side `seite`, 'L' or 'R', taken without a jump: random keys go
/// either way alike, so a jump would be mispredicted half the time, which costs a descent through
/// nodes in the cache more than anything else.
TBinBaum* TeilbaumOhneSprung(const TSuchBaum& knoten, char seite) noexcept
{
    TBinBaum* const links = Teilbaum(&knoten, 'L');
    TBinBaum* const rechts = Teilbaum(&knoten, 'R');
#if defined(__GNUC__)
    // Hides where `seite` comes from, or the compiler would turn the choice back into a jump
    // on the comparison.
    asm("" : "+r"(seite));
#endif
    return seite == 'L' ? links : rechts;
}

} // namespace

// Einfuegen and Loeschen walk down with observing pointers, asking each node Gleich and then
// GroesserAls, and change links only when the descent has ended. Re-linking the subtrees
// that did not change on the way back up would be a no-op, so it is left out; the loops also
// keep the stack flat on a degenerate tree.

std::unique_ptr<TSuchBaum> Einfuegen(std::unique_ptr<TSuchBaum>&& baum,
                                     std::unique_ptr<TSuchBaum>&& neu, bool& vorhanden)
{
    if (IstLeer(baum.get())) {
        vorhanden = false;
        return std::move(neu);
    }
    const TSuchBaum& schluessel = *neu;
    TSuchBaum* knoten = baum.get();
    for (;;) {
        LadeTeilbaeume(*knoten);
        if (knoten->Gleich(schluessel)) {
            vorhanden = true;
            return std::move(baum);
        }
        const char seite = Seite(*knoten, schluessel);
        TSuchBaum* teil = AlsSuchBaum(TeilbaumOhneSprung(*knoten, seite));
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
    TSuchBaum* eltern = nullptr;
    char seite = 'L';
    TSuchBaum* knoten = baum.get();
    while (!IstLeer(knoten)) {
        LadeTeilbaeume(*knoten);
        if (knoten->Gleich(probe))
            break;
        seite = Seite(*knoten, probe);
        eltern = knoten;
        knoten = AlsSuchBaum(TeilbaumOhneSprung(*knoten, seite));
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
    TSuchBaum* links = AlsSuchBaum(Teilbaum(knoten.get(), 'L'));
    TSuchBaum* rechts = AlsSuchBaum(Teilbaum(knoten.get(), 'R'));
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
    // Every node that is handed on is class-checked before anything moves.
    TSuchBaum* eltern = nullptr;
    TSuchBaum* knoten = baum.get();
    while (TSuchBaum* rechts = AlsSuchBaum(Teilbaum(knoten, 'R'))) {
        eltern = knoten;
        knoten = rechts;
    }
    AlsSuchBaum(Teilbaum(knoten, 'L'));

    if (eltern == nullptr) {
        maxKnoten = std::move(baum);
        return Uebernimm(SetzeTeilbaum(*maxKnoten, nullptr, 'L'));
    }
    maxKnoten = Uebernimm(SetzeTeilbaum(*eltern, nullptr, 'R'));
    SetzeTeilbaum(*eltern, SetzeTeilbaum(*maxKnoten, nullptr, 'L'), 'R');
    return std::move(baum);
}
