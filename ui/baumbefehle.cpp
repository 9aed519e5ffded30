#include "ui/baumbefehle.h"

#include "display/baumanzeige.h"
#include "gui/dialoge.h"
#include "platform/win1252.h"

#include <string>
#include <vector>

namespace {

using Antworten = std::vector<std::string>;

/// Opens the dialogs of the fields one after the other, each only when the one before was
/// confirmed. True when every one was.
TAufgabe<bool> Frage(std::string_view caption, const TBaumartZeile& art, bool einfuegen,
                     Antworten& antworten)
{
    for (std::size_t i = 0; i < art.felder.size(); ++i) {
        const TSchluesselfeld& feld = art.felder[i];
        const bool ok = co_await InputQuery(
            caption, einfuegen ? feld.einfuegePrompt : feld.loeschPrompt, antworten[i]);
        if (!ok)
            co_return false;
    }
    co_return true;
}

} // namespace

TAufgabe<> Einfuegebefehl(std::unique_ptr<TSuchBaum>& suchbaum, TBaumart baumart, TPaintBox& pb)
{
    bool vorhanden = false;
    const TBaumartZeile& art = Baumart(baumart);
    Antworten antworten;
    for (const TSchluesselfeld& feld : art.felder)
        antworten.push_back(feld.vorschlag());

    const bool gefragt = co_await Frage("Einfügen"_w1252, art, true, antworten);
    if (gefragt) {
        // A candidate the tree does not take is released at the end of this block.
        std::unique_ptr<TSuchBaum> kandidat = art.baue(antworten);
        suchbaum = art.einfuegen(std::move(suchbaum), std::move(kandidat), vorhanden);
    }
    if (vorhanden)
        co_await InformationBox("Element bereits vorhanden.");
    else
        ZeichneBaum(suchbaum.get(), pb);
}

TAufgabe<> Loeschbefehl(std::unique_ptr<TSuchBaum>& suchbaum, TBaumart baumart, TPaintBox& pb)
{
    bool gefunden = true;
    const TBaumartZeile& art = Baumart(baumart);
    Antworten antworten(art.felder.size());

    const bool gefragt = co_await Frage("Löschen"_w1252, art, false, antworten);
    if (gefragt) {
        const std::unique_ptr<TSuchBaum> probe = art.baue(antworten);
        suchbaum = art.loeschen(std::move(suchbaum), *probe, gefunden);
    }
    if (gefunden)
        ZeichneBaum(suchbaum.get(), pb);
    else
        co_await InformationBox("Element ist nicht vorhanden.");
}
