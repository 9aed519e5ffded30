#include "backends/web/dialoge.h"

#include "backends/web/seite.h"
#include "backends/web/text.h"
#include "gui/eingabe.h"

#include <emscripten/emscripten.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace {

TNativDialoge* seitendialoge = nullptr;

/// Shows the page what the rule made of the field.
void ZeigeFeld(const feld::TFeld& feld)
{
    Dialog_Feld(feld.text.data(), feld.text.size(), feld.schreibmarke);
}

} // namespace

TNativDialoge::TNativDialoge() noexcept { seitendialoge = this; }

TNativDialoge::~TNativDialoge()
{
    if (seitendialoge == this)
        seitendialoge = nullptr;
}

TNativDialoge* TNativDialoge::Seitendialoge() noexcept { return seitendialoge; }

void TNativDialoge::Frage(std::string_view caption, std::string_view prompt,
                          std::string_view text, TEingabeAntwort& antwort)
{
    if (eingabe != nullptr || box != nullptr)
        throw std::logic_error("a dialog is open already");
    const TJsText c(caption);
    const TJsText p(prompt);
    const TJsText t(text);
    // Before the dialog opens: a key that waited may answer it before Dialog_Frage returns.
    eingabe = &antwort;
    if (Dialog_Frage(c.Daten(), c.Laenge(), p.Daten(), p.Laenge(), t.Daten(), t.Laenge()) == 0 &&
        eingabe == &antwort) {
        // The page could not show it: cancelled.
        eingabe = nullptr;
        antwort.Gib(std::nullopt);
    }
}

void TNativDialoge::Vergiss(const TEingabeAntwort& antwort) noexcept
{
    if (eingabe == &antwort)
        eingabe = nullptr;
}

/// The input dialog's answer: `block` holds the field's text for "OK", null for a cancel. The
/// waiting command goes on within this call. Should the text not be taken (no memory), the
/// dialog counts as cancelled, so that the command goes on in any case.
extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_eingabe_antwort(void* block) noexcept
{
    const TJsBlock antwort(block);
    TNativDialoge* dialoge = TNativDialoge::Seitendialoge();
    if (dialoge == nullptr || dialoge->eingabe == nullptr)
        return;
    TEingabeAntwort& wartend = *std::exchange(dialoge->eingabe, nullptr);
    std::optional<std::string> text;
    if (block != nullptr) {
        try {
            text = feld::Antwort(antwort.Ansicht());
        } catch (...) {
            text.reset();
        }
    }
    wartend.Gib(std::move(text));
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
