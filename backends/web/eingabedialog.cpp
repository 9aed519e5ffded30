#include "backends/web/dialoge.h"

#include "backends/web/seite.h"
#include "backends/web/text.h"
#include "gui/eingabe.h"

#include <emscripten/emscripten.h>

#include <string>

namespace {

/// Shows the page what the rule made of the field.
void ZeigeFeld(const feld::TFeld& feld)
{
    Dialog_Feld(feld.text.data(), feld.text.size(), feld.schreibmarke);
}

} // namespace

bool TNativDialoge::InputQuery(std::string_view caption, std::string_view prompt, std::string& text)
{
    const TJsText c(caption);
    const TJsText p(prompt);
    const TJsText t(text);
    void* block = Dialog_Frage(c.Daten(), c.Laenge(), p.Daten(), p.Laenge(), t.Daten(), t.Laenge());
    if (block == nullptr)
        return false;
    const TJsBlock antwort(block);
    text = feld::Antwort(antwort.Ansicht());
    return true;
}

/// A paste into the field, which the page does not let the field take itself: `neu` in place
/// of the selection from `anfang` to `ende` of `text`, by the rule of gui/eingabe.h. Both texts
/// are blocks from the page. Should the rule fail (no memory), the field stays as it is.
extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_feld_setze(void* text, std::size_t anfang,
                                                        std::size_t ende, void* neu) noexcept
{
    const TJsBlock feld(text);
    const TJsBlock eingefuegt(neu);
    try {
        ZeigeFeld(feld::Setze(feld.Ansicht(), anfang, ende, eingefuegt.Ansicht()));
    } catch (...) {
    }
}

/// Any other change of the field, after the field has made it: typed, dropped, an input
/// method's text, or a key that waited in the page's queue. Both texts are blocks from the page.
/// Should the rule fail (no memory), the field stays as the browser made it.
extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_feld_aenderung(void* vorher, void* nachher,
                                                            std::size_t schreibmarke) noexcept
{
    const TJsBlock alt(vorher);
    const TJsBlock neu(nachher);
    try {
        ZeigeFeld(feld::Aenderung(alt.Ansicht(), neu.Ansicht(), schreibmarke));
    } catch (...) {
    }
}
