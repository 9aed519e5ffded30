#include "backends/qt/textcache_p.h"

#include "backends/qt/text.h"

TTextCache::TTextCache(const QFont& schrift) : schrift(schrift), masse(schrift) {}

void TTextCache::SetzeSchrift(const QFont& neu)
{
    if (neu == schrift)
        return;
    schrift = neu;
    masse = QFontMetrics(schrift);
    Vergiss();
}

void TTextCache::Vergiss()
{
    texte.clear();
    reihe.clear();
    vorigeReihe.clear();
    naechste = 0;
    letzter = nullptr;
}

const TTextCache::TText& TTextCache::Gemessen(std::string_view text)
{
    if (letzter != nullptr && letzter->first == text)
        return letzter->second.gemessen;
    TTexte::value_type* eintrag = nullptr;
    if (naechste < vorigeReihe.size() && vorigeReihe[naechste]->first == text) {
        eintrag = vorigeReihe[naechste];
        ++statistik.inReihe;
    } else if (auto gefunden = texte.find(text); gefunden != texte.end()) {
        eintrag = &*gefunden;
        ++statistik.nachgeschlagen;
    } else {
        QString q = ZuQString(text);
        const std::int32_t breite = masse.horizontalAdvance(q);
        // Marked as asked for by neither this drawing nor the last.
        TEintrag neu{{std::move(q), breite}, zeichnung - 2, 0};
        eintrag = &*texte.emplace(std::string(text), std::move(neu)).first;
        ++statistik.gemessen;
    }
    TEintrag& e = eintrag->second;
    if (e.zeichnung != zeichnung) {
        // Asked for by the last drawing too: this one goes on in the same order from there,
        // also past a node that was inserted or deleted in between.
        if (e.zeichnung == zeichnung - 1)
            naechste = e.stelle + 1;
        e.zeichnung = zeichnung;
        e.stelle = static_cast<std::uint32_t>(reihe.size());
        reihe.push_back(eintrag);
    }
    letzter = eintrag;
    return e.gemessen;
}

void TTextCache::NeueZeichnung()
{
    // The allowance keeps a small tree, drawn over and over, from sweeping after every drawing.
    if (texte.size() > 2 * reihe.size() + 64)
        std::erase_if(texte, [this](const auto& t) { return t.second.zeichnung != zeichnung; });
    vorigeReihe.swap(reihe);
    reihe.clear();
    naechste = 0;
    letzter = nullptr;
    ++zeichnung;
}
