#include "ui/baumbefehle.h"

#include "display/baumanzeige.h"
#include "keys/suchbaumarten.h"
#include "platform/dialoge.h"
#include "platform/sysutils.h"
#include "platform/win1252.h"
#include "platform/zufall.h"

#include <string>
#include <vector>

namespace {

using Antworten = std::vector<std::string>;

std::string ZufallsZahl(std::int32_t ab, std::int32_t anzahl)
{
    return IntToStr(ab + Random(anzahl));
}

std::string DreiBuchstaben()
{
    std::string text(3, ' ');
    for (char& c : text)
        c = static_cast<char>(97 + Random(26));
    return text;
}

struct Feld {
    const char* einfuegePrompt;
    const char* loeschPrompt;
    std::string (*vorschlag)();
};

const std::vector<Feld>& Felder(std::int32_t baumart)
{
    static const std::vector<Feld> keine;
    static const std::vector<Feld> felder[] = {
        {{"Geben Sie die Zahl an:", "Geben Sie die Wurzel an:",
          [] { return ZufallsZahl(0, 1000); }}},
        {{"Geben Sie die Zeichenkette an:", "Geben Sie die Zeichenkette an:", DreiBuchstaben}},
        {{"Geben Sie die x-Koordinate an:", "Geben Sie die x-Koordinate an:",
          [] { return ZufallsZahl(0, 100); }},
         {"Geben Sie die y-Koordinate an:", "Geben Sie die y-Koordinate an:",
          [] { return ZufallsZahl(0, 100); }}},
        {{"Geben Sie den Namen an:", "Geben Sie den Namen an:", DreiBuchstaben},
         {"Geben Sie den Vornamen an:", "Geben Sie den Vornamen an:", DreiBuchstaben},
         {"Geben Sie die PLZ an:", "Geben Sie die PLZ an:", [] { return ZufallsZahl(1000, 9000); }},
         {"Geben Sie den Ort an:", "Geben Sie den Ort an:", DreiBuchstaben}},
    };
    return baumart >= 0 && baumart < 4 ? felder[baumart] : keine;
}

/// Opens the dialogs one after the other, each only when the one before was confirmed.
/// True when every one was.
bool Frage(std::string_view caption, const std::vector<Feld>& felder, bool einfuegen,
           Antworten& antworten)
{
    for (std::size_t i = 0; i < felder.size(); ++i)
        if (!InputQuery(caption, einfuegen ? felder[i].einfuegePrompt : felder[i].loeschPrompt,
                        antworten[i]))
            return false;
    return !felder.empty();
}

/// The node for the answers, built with the constructor of the kind. A point converts its y
/// answer first, so that of two wrong answers the y one is reported.
std::unique_ptr<TSuchBaum> BaueKnoten(std::int32_t baumart, const Antworten& a)
{
    switch (baumart) {
    case ArtInteger:
        return std::make_unique<TIntSuchbaum>(StrToInt(a[0]));
    case ArtString:
        return std::make_unique<TStringSuchbaum>(a[0]);
    case ArtPunkt: {
        const std::int32_t y = StrToInt(a[1]);
        const std::int32_t x = StrToInt(a[0]);
        return std::make_unique<TPointSuchbaum>(x, y);
    }
    default:
        return std::make_unique<TAdressSuchbaum>(a[0], a[1], a[2], a[3]);
    }
}

} // namespace

void Einfuegebefehl(std::unique_ptr<TSuchBaum>& suchbaum, std::int32_t baumart, TPaintBox& pb)
{
    bool vorhanden = false;
    const std::vector<Feld>& felder = Felder(baumart);
    Antworten antworten;
    for (const Feld& feld : felder)
        antworten.push_back(feld.vorschlag());

    if (Frage("Einfügen"_w1252, felder, true, antworten)) {
        // A candidate the tree does not take is released at the end of this block.
        std::unique_ptr<TSuchBaum> kandidat = BaueKnoten(baumart, antworten);
        suchbaum = Einfuegen(std::move(suchbaum), std::move(kandidat), vorhanden);
    }
    if (vorhanden)
        Informationsbox("Element bereits vorhanden.");
    else
        ZeichneBaum(suchbaum.get(), pb);
}

void Loeschbefehl(std::unique_ptr<TSuchBaum>& suchbaum, std::int32_t baumart, TPaintBox& pb)
{
    bool gefunden = true;
    const std::vector<Feld>& felder = Felder(baumart);
    Antworten antworten(felder.size());

    if (Frage("Löschen"_w1252, felder, false, antworten)) {
        const std::unique_ptr<TSuchBaum> probe = BaueKnoten(baumart, antworten);
        suchbaum = Loeschen(std::move(suchbaum), *probe, gefunden);
    }
    if (gefunden)
        ZeichneBaum(suchbaum.get(), pb);
    else
        Informationsbox("Element ist nicht vorhanden.");
}
