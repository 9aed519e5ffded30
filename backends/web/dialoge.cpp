#include "backends/web/dialoge.h"

#include "backends/web/seite.h"
#include "backends/web/text.h"
#include "gui/anwendung.h"
#include "gui/eingabe.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

enum : std::int32_t { Schlicht = 0, Information = 1, Fehler = 2 };

void ZeigeBox(std::int32_t art, std::string_view caption, std::string_view text)
{
    const TJsText c(caption);
    const TJsText t(text);
    Dialog_Box(art, c.Daten(), c.Laenge(), t.Daten(), t.Laenge());
}

/// What the rule made of the field, where the page reads it: the units, their number and the
/// caret, as three 32-bit numbers.
struct TFeldAntwort {
    std::u16string text;
    std::uint32_t kopf[3] = {};

    const std::uint32_t* Fuer(TFeld feld)
    {
        text = std::move(feld.text);
        kopf[0] = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(text.data()));
        kopf[1] = static_cast<std::uint32_t>(text.size());
        kopf[2] = static_cast<std::uint32_t>(feld.schreibmarke);
        return kopf;
    }
};

TFeldAntwort feldAntwort;

std::u16string_view Ansicht(const char16_t* text, std::size_t laenge) { return {text, laenge}; }

} // namespace

bool TNativDialoge::InputQuery(std::string_view caption, std::string_view prompt, std::string& text)
{
    const TJsText c(caption);
    const TJsText p(prompt);
    const TJsText t(text);
    void* block = Dialog_Frage(c.Daten(), c.Laenge(), p.Daten(), p.Laenge(), t.Daten(), t.Laenge());
    if (block == nullptr)
        return false;
    std::uint32_t laenge = 0;
    std::memcpy(&laenge, block, sizeof laenge);
    std::u16string feld(laenge, u'\0');
    std::memcpy(feld.data(), static_cast<const char*>(block) + sizeof laenge,
                laenge * sizeof(char16_t));
    std::free(block);
    text = Antwort(feld);
    return true;
}

void TNativDialoge::Informationsbox(std::string_view text)
{
    ZeigeBox(Information, "Information", text);
}

void TNativDialoge::ShowMessage(std::string_view text)
{
    ZeigeBox(Schlicht, TApplication::Title(), text);
}

void TNativDialoge::Fehlerbox(std::string_view text)
{
    ZeigeBox(Fehler, TApplication::Title(), text);
}

/// A paste into the field, which the page does not let the field take itself: `neu` in place
/// of the selection from `anfang` to `ende`, by the rule of gui/eingabe.h.
extern "C" EMSCRIPTEN_KEEPALIVE const std::uint32_t*
quorbel_feld_setze(const char16_t* text, std::size_t laenge, std::size_t anfang, std::size_t ende,
                   const char16_t* neu, std::size_t neuLaenge)
{
    return feldAntwort.Fuer(Setze(Ansicht(text, laenge), anfang, ende, Ansicht(neu, neuLaenge)));
}

/// Any other change of the field, after the field has made it: typed, dropped, an input
/// method's text.
extern "C" EMSCRIPTEN_KEEPALIVE const std::uint32_t*
quorbel_feld_aenderung(const char16_t* vorher, std::size_t vorherLaenge, const char16_t* nachher,
                       std::size_t nachherLaenge, std::size_t schreibmarke)
{
    return feldAntwort.Fuer(
        Aenderung(Ansicht(vorher, vorherLaenge), Ansicht(nachher, nachherLaenge), schreibmarke));
}
