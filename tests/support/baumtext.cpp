/*
 * Shows trees as text, counts and checks their nodes, and builds them for tests. The reading
 * functions recurse through Teilbaum with 'L' and 'R' and stop where IstLeer holds. The builders
 * for lists of keys share Baue, which inserts key by key through Fuege. Fuege and Loesche replace
 * the caller's root pointer with the one they get back.
 */
#include "support/baumtext.h"

std::string BaumText(const TBinBaum* baum)
{
    if (IstLeer(baum))
        return ".";
    const TBinBaum* links = Teilbaum(baum, 'L');
    const TBinBaum* rechts = Teilbaum(baum, 'R');
    // With one child the empty side still prints as a dot, so 50(30, .) and 50(., 30) stay
    // distinct.
    if (IstLeer(links) && IstLeer(rechts))
        return baum->AlsText();
    return baum->AlsText() + "(" + BaumText(links) + ", " + BaumText(rechts) + ")";
}

std::size_t Knotenzahl(const TBinBaum* baum)
{
    return IstLeer(baum) ? 0
                         : 1 + Knotenzahl(Teilbaum(baum, 'L')) + Knotenzahl(Teilbaum(baum, 'R'));
}

namespace {
void Sammle(const TBinBaum* baum, std::vector<std::string>& texte)
{
    if (IstLeer(baum))
        return;
    Sammle(Teilbaum(baum, 'L'), texte);
    texte.push_back(baum->AlsText());
    Sammle(Teilbaum(baum, 'R'), texte);
}

/// The node where the descent for `schluessel` from `wurzel` ends, or null.
const TSuchBaum* Suche(const TSuchBaum* wurzel, const TSuchBaum& schluessel)
{
    const TSuchBaum* knoten = wurzel;
    // A child that is missing or no TSuchBaum makes the cast null, which ends the loop like an
    // unsuccessful search.
    while (knoten != nullptr && !knoten->Gleich(schluessel))
        knoten = dynamic_cast<const TSuchBaum*>(
            Teilbaum(knoten, knoten->GroesserAls(schluessel) ? 'L' : 'R'));
    return knoten;
}

std::string PruefeAb(const TSuchBaum* wurzel, const TBinBaum* knoten)
{
    if (IstLeer(knoten))
        return "";
    const auto* such = dynamic_cast<const TSuchBaum*>(knoten);
    if (such == nullptr)
        return knoten->AlsText() + " is no search tree node";
    // Compares addresses, not keys: a second node with an equal key fails too, since the descent
    // stops at the upper one.
    if (Suche(wurzel, *such) != such)
        return such->AlsText() + " is not reached by the descent";
    std::string fehler = PruefeAb(wurzel, Teilbaum(knoten, 'L'));
    // The right side is checked only if the left gave no error, so the first fault in the order
    // node, left, right is reported.
    return fehler.empty() ? PruefeAb(wurzel, Teilbaum(knoten, 'R')) : fehler;
}
} // namespace

std::vector<std::string> InOrder(const TBinBaum* baum)
{
    std::vector<std::string> texte;
    Sammle(baum, texte);
    return texte;
}

std::string PruefeSuchbaum(const TSuchBaum* baum) { return PruefeAb(baum, baum); }

bool Fuege(std::unique_ptr<TSuchBaum>& baum, std::unique_ptr<TSuchBaum> neu)
{
    bool vorhanden = false;
    baum = Einfuegen(std::move(baum), std::move(neu), vorhanden);
    return vorhanden;
}

bool Loesche(std::unique_ptr<TSuchBaum>& baum, const TSuchBaum& probe)
{
    bool gefunden = false;
    // Deleting can change the root: 50(30, 70) without 50 becomes 30(., 70).
    baum = Loeschen(std::move(baum), probe, gefunden);
    return gefunden;
}

namespace {
template <typename Schluessel, typename Neu>
std::unique_ptr<TSuchBaum> Baue(std::initializer_list<Schluessel> schluessel, Neu neu)
{
    std::unique_ptr<TSuchBaum> baum;
    for (const Schluessel& s : schluessel)
        Fuege(baum, neu(s));
    return baum;
}
} // namespace

std::unique_ptr<TSuchBaum> IntBaum(std::initializer_list<std::int32_t> schluessel)
{
    return Baue(schluessel, [](std::int32_t s) { return std::make_unique<TIntSuchbaum>(s); });
}

std::unique_ptr<TSuchBaum> StringBaum(std::initializer_list<std::string_view> schluessel)
{
    return Baue(schluessel,
                [](std::string_view s) { return std::make_unique<TStringSuchbaum>(s); });
}

std::unique_ptr<TSuchBaum> PunktBaum(std::initializer_list<TPunkt> schluessel)
{
    return Baue(schluessel, [](TPunkt p) { return std::make_unique<TPointSuchbaum>(p.x, p.y); });
}

std::unique_ptr<TSuchBaum> AdressBaum(std::initializer_list<TAdresse> schluessel)
{
    return Baue(schluessel, [](const TAdresse& a) {
        return std::make_unique<TAdressSuchbaum>(a.name, a.vorname, a.plz, a.ort);
    });
}

std::unique_ptr<TSuchBaum> Knoten(TBaumart art, std::int32_t zahl)
{
    const TBaumartZeile& zeile = Baumart(art);
    // Each field gets the same text: 50 gives the point (50|50) or the address "50 50, wohnt in 50
    // 50".
    return zeile.baue(std::vector<std::string>(zeile.felder.size(), std::to_string(zahl)));
}
