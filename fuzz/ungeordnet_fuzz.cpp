// Insertions and deletions on a point or an address tree. Their orders leave some unequal keys
// unordered, so a deletion may leave nodes that no later descent reaches; the tree keeps and
// owns them all the same. Checked after every step against a multiset of the keys the tree
// must hold: an insertion reported absent adds exactly its key, as a leaf; one reported present
// adds nothing and leaves the candidate with the caller, and an equal key must be in the tree;
// a deletion reported found removes exactly one node with an equal key, one reported absent
// removes nothing. Leaks are LeakSanitizer's to find.
//
// Input: one byte whose lowest bit chooses the address tree, then one step after another. A step
// is a byte b: b & 15 below 8 inserts, else deletes. With b & 16 the key is one the tree holds
// (the next byte picks it, modulo their number); otherwise a new key follows. A new point is two
// signed bytes, or two times four bytes when b & 32. A new address is four texts (name, first
// name, postal code, town), each a length byte (modulo 25) and the bytes; when b & 32 it is
// instead a key the tree holds (picked as above) with a new town, a key the order cannot tell
// apart from the one it was taken from. b & 64 takes the step through the descent for the key
// kind, as the commands call it (EinfuegenFuer, LoeschenFuer), instead of Einfuegen and
// Loeschen.

#include "baumfehler.h"
#include "leser.h"
#include "support/baumtext.h"

#include "keys/suchbaumarten.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace {

constexpr int MaxSchritte = 200;

template <typename Schluessel>
const Schluessel& Waehle(const std::multiset<Schluessel>& modell, TLeser& leser)
{
    const std::size_t index = leser.Byte() % modell.size();
    return *std::next(modell.begin(), static_cast<std::ptrdiff_t>(index));
}

struct PunktArt {
    using Knotenart = TPointSuchbaum;
    using Schluessel = std::pair<std::int32_t, std::int32_t>;

    static Schluessel Neu(TLeser& leser, std::uint8_t befehl, const std::multiset<Schluessel>&)
    {
        if (befehl & 32) {
            const std::int32_t x = leser.Int32();
            return {x, leser.Int32()};
        }
        const auto x = static_cast<std::int8_t>(leser.Byte());
        return {x, static_cast<std::int8_t>(leser.Byte())};
    }
    using Klasse = TPointSuchbaum;
    static std::unique_ptr<TSuchBaum> Knoten(const Schluessel& s)
    {
        return std::make_unique<TPointSuchbaum>(s.first, s.second);
    }
    static Schluessel ImModell(const Schluessel& s) { return s; }
    static Schluessel Von(const TPointSuchbaum& k) { return {k.x, k.y}; }
};

struct AdressArt {
    using Knotenart = TAdressSuchbaum;
    /// name, first name, postal code, town. A node holds the first 20 bytes of each text it
    /// is given.
    using Schluessel = std::array<std::string, 4>;

    static Schluessel Neu(TLeser& leser, std::uint8_t befehl,
                          const std::multiset<Schluessel>& modell)
    {
        Schluessel s;
        if ((befehl & 32) && !modell.empty()) {
            s = Waehle(modell, leser);
            s[3] = leser.Text(24);
        } else {
            for (std::string& feld : s)
                feld = leser.Text(24);
        }
        return s;
    }
    static Schluessel ImModell(Schluessel s)
    {
        for (std::string& feld : s)
            feld.resize(std::min<std::size_t>(feld.size(), 20));
        return s;
    }
    using Klasse = TAdressSuchbaum;
    static std::unique_ptr<TSuchBaum> Knoten(const Schluessel& s)
    {
        return std::make_unique<TAdressSuchbaum>(s[0], s[1], s[2], s[3]);
    }
    static Schluessel Von(const TAdressSuchbaum& k)
    {
        return {std::string(k.name.Text()), std::string(k.vorname.Text()),
                std::string(k.plz.Text()), std::string(k.ort.Text())};
    }
};

/// The keys of every node of the tree, reached or not.
template <typename Art>
void Sammle(const TBinBaum* baum, std::multiset<typename Art::Schluessel>& schluessel, int schritt,
            const TSuchBaum* wurzel)
{
    if (IstLeer(baum))
        return;
    const auto* knoten = dynamic_cast<const typename Art::Knotenart*>(baum);
    if (knoten == nullptr)
        Fehler("a node of another kind is in the tree", schritt, wurzel);
    schluessel.insert(Art::Von(*knoten));
    Sammle<Art>(Teilbaum(baum, 'L'), schluessel, schritt, wurzel);
    Sammle<Art>(Teilbaum(baum, 'R'), schluessel, schritt, wurzel);
}

template <typename Art>
void Lauf(TLeser& leser)
{
    using Schluessel = typename Art::Schluessel;
    std::multiset<Schluessel> modell;
    std::unique_ptr<TSuchBaum> baum;

    for (int schritt = 0; schritt < MaxSchritte && !leser.Leer(); ++schritt) {
        const std::uint8_t befehl = leser.Byte();
        const Schluessel gegeben = ((befehl & 16) && !modell.empty())
                                       ? Waehle(modell, leser)
                                       : Art::Neu(leser, befehl, modell);
        const Schluessel schluessel = Art::ImModell(gegeben);

        if ((befehl & 15) < 8) {
            std::unique_ptr<TSuchBaum> kandidat = Art::Knoten(gegeben);
            const TSuchBaum* neu = kandidat.get();
            bool vorhanden = false;
            baum = (befehl & 64) ? EinfuegenFuer<typename Art::Klasse>(
                                       std::move(baum), std::move(kandidat), vorhanden)
                                 : Einfuegen(std::move(baum), std::move(kandidat), vorhanden);
            if ((kandidat != nullptr) != vorhanden)
                Fehler("the tree took a candidate it should not, or left one it should take",
                       schritt, baum.get());
            if (vorhanden) {
                if (modell.count(schluessel) == 0)
                    Fehler("Einfuegen reports a key present that no node holds", schritt,
                           baum.get());
            } else {
                if (!IstLeer(Teilbaum(neu, 'L')) || !IstLeer(Teilbaum(neu, 'R')))
                    Fehler("the new node is no leaf", schritt, baum.get());
                modell.insert(schluessel);
            }
        } else {
            const std::unique_ptr<TSuchBaum> probe = Art::Knoten(gegeben);
            bool gefunden = false;
            baum = (befehl & 64)
                       ? LoeschenFuer<typename Art::Klasse>(std::move(baum), *probe, gefunden)
                       : Loeschen(std::move(baum), *probe, gefunden);
            if (gefunden) {
                const auto gleich = modell.find(schluessel);
                if (gleich == modell.end())
                    Fehler("Loeschen reports a key found that no node holds", schritt, baum.get());
                modell.erase(gleich);
            }
        }

        std::multiset<Schluessel> imBaum;
        Sammle<Art>(baum.get(), imBaum, schritt, baum.get());
        if (imBaum != modell)
            Fehler("the keys in the tree differ from the model", schritt, baum.get());
        if (Knotenzahl(baum.get()) != modell.size())
            Fehler("Knotenzahl differs from the model", schritt, baum.get());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    TLeser leser(daten, groesse);
    if (leser.Byte() & 1)
        Lauf<AdressArt>(leser);
    else
        Lauf<PunktArt>(leser);
    return 0;
}
