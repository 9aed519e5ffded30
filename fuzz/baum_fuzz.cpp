// Insertions and deletions on an integer or a string tree, checked after every step against a
// std::set of the keys: the flag each operation reports, the keys in order, the search tree
// check, and who owns the candidate. A key of the other kind must raise EInvalidCast and leave
// the tree exactly as it was.
//
// Input: one byte whose lowest bit chooses the string tree, then one step after another. A step
// is a byte b: b & 15 is 0..7 to insert, 8..14 to delete, 15 for a key of the other kind
// (inserted when b & 16, else deleted). Otherwise b & 16 takes the key from the tree (the next
// byte picks it, modulo the number of keys) and else a new key follows: for integers one signed
// byte, or four bytes when b & 32; for texts a length byte (modulo 25) and the bytes. b & 64
// takes the step through the descent for the key kind, as the commands call it (EinfuegenFuer,
// LoeschenFuer), instead of Einfuegen and Loeschen: both must keep to the model alike.

#include "baumfehler.h"
#include "leser.h"
#include "support/baumtext.h"

#include "keys/suchbaumarten.h"
#include "platform/sysutils.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

/// Enough steps for deep and bushy trees, few enough that checking the whole tree after every
/// step stays cheap.
constexpr int MaxSchritte = 200;

struct IntArt {
    using Schluessel = std::int32_t;

    static Schluessel Neu(TLeser& leser, std::uint8_t befehl)
    {
        if (befehl & 32)
            return leser.Int32();
        return static_cast<std::int8_t>(leser.Byte());
    }
    static Schluessel ImModell(const Schluessel& s) { return s; }
    using Klasse = TIntSuchbaum;
    static std::unique_ptr<TSuchBaum> Knoten(const Schluessel& s)
    {
        return std::make_unique<TIntSuchbaum>(s);
    }
    static std::string Text(const Schluessel& s) { return std::to_string(s); }
    static std::unique_ptr<TSuchBaum> AndereArt() { return std::make_unique<TStringSuchbaum>("1"); }
};

struct TextArt {
    using Schluessel = std::string;

    /// Up to 24 bytes, so that texts longer than a key holds come along.
    static Schluessel Neu(TLeser& leser, std::uint8_t) { return leser.Text(24); }
    /// A key holds the first 20 bytes of its text. std::string orders by unsigned bytes, a
    /// beginning of another text first, as keys do.
    static Schluessel ImModell(const Schluessel& s) { return s.substr(0, 20); }
    using Klasse = TStringSuchbaum;
    static std::unique_ptr<TSuchBaum> Knoten(const Schluessel& s)
    {
        return std::make_unique<TStringSuchbaum>(s);
    }
    static std::string Text(const Schluessel& s) { return s; }
    static std::unique_ptr<TSuchBaum> AndereArt() { return std::make_unique<TIntSuchbaum>(1); }
};

/// Einfuegen, or the descent for the kind as the commands call it, by the bit of the command.
template <typename Art>
std::unique_ptr<TSuchBaum> Fuege(bool fuerArt, std::unique_ptr<TSuchBaum>&& baum,
                                 std::unique_ptr<TSuchBaum>&& neu, bool& vorhanden)
{
    return fuerArt ? EinfuegenFuer<typename Art::Klasse>(std::move(baum), std::move(neu), vorhanden)
                   : Einfuegen(std::move(baum), std::move(neu), vorhanden);
}
template <typename Art>
std::unique_ptr<TSuchBaum> Loesche(bool fuerArt, std::unique_ptr<TSuchBaum>&& baum,
                                   const TSuchBaum& probe, bool& gefunden)
{
    return fuerArt ? LoeschenFuer<typename Art::Klasse>(std::move(baum), probe, gefunden)
                   : Loeschen(std::move(baum), probe, gefunden);
}

template <typename Art>
void Lauf(TLeser& leser)
{
    using Schluessel = typename Art::Schluessel;
    std::set<Schluessel> modell;
    std::unique_ptr<TSuchBaum> baum;

    for (int schritt = 0; schritt < MaxSchritte && !leser.Leer(); ++schritt) {
        const std::uint8_t befehl = leser.Byte();
        const int was = befehl & 15;
        const bool fuerArt = (befehl & 64) != 0;

        if (was == 15) {
            // The first comparison fails; nothing may change.
            if (modell.empty())
                continue;
            const std::string vorher = BaumText(baum.get());
            std::unique_ptr<TSuchBaum> fremd = Art::AndereArt();
            bool flag = false;
            try {
                if (befehl & 16)
                    baum = Fuege<Art>(fuerArt, std::move(baum), std::move(fremd), flag);
                else
                    baum = Loesche<Art>(fuerArt, std::move(baum), *fremd, flag);
                Fehler("a key of the other kind raised no EInvalidCast", schritt, baum.get());
            } catch (const EInvalidCast&) {
            }
            if (fremd == nullptr)
                Fehler("the failed insertion took the candidate", schritt, baum.get());
            if (BaumText(baum.get()) != vorher)
                Fehler("the failed operation changed the tree", schritt, baum.get());
            continue;
        }

        Schluessel schluessel{};
        if ((befehl & 16) && !modell.empty()) {
            const std::size_t index = leser.Byte() % modell.size();
            schluessel = *std::next(modell.begin(), static_cast<std::ptrdiff_t>(index));
        } else {
            schluessel = Art::Neu(leser, befehl);
        }
        const Schluessel imModell = Art::ImModell(schluessel);
        const bool warDa = modell.count(imModell) > 0;

        if (was < 8) {
            std::unique_ptr<TSuchBaum> kandidat = Art::Knoten(schluessel);
            bool vorhanden = !warDa;
            baum = Fuege<Art>(fuerArt, std::move(baum), std::move(kandidat), vorhanden);
            if (vorhanden != warDa)
                Fehler("Einfuegen reports the wrong vorhanden", schritt, baum.get());
            if ((kandidat != nullptr) != vorhanden)
                Fehler("the tree took a candidate it should not, or left one it should take",
                       schritt, baum.get());
            modell.insert(imModell);
        } else {
            const std::unique_ptr<TSuchBaum> probe = Art::Knoten(schluessel);
            bool gefunden = !warDa;
            baum = Loesche<Art>(fuerArt, std::move(baum), *probe, gefunden);
            if (gefunden != warDa)
                Fehler("Loeschen reports the wrong gefunden", schritt, baum.get());
            modell.erase(imModell);
        }

        std::vector<std::string> erwartet;
        for (const Schluessel& s : modell)
            erwartet.push_back(Art::Text(s));
        if (InOrder(baum.get()) != erwartet)
            Fehler("the keys in order differ from the model", schritt, baum.get());
        const std::string befund = PruefeSuchbaum(baum.get());
        if (!befund.empty())
            Fehler(befund.c_str(), schritt, baum.get());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    TLeser leser(daten, groesse);
    if (leser.Byte() & 1)
        Lauf<TextArt>(leser);
    else
        Lauf<IntArt>(leser);
    return 0;
}
