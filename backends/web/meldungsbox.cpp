#include "backends/web/dialoge.h"

#include "backends/web/seite.h"
#include "backends/web/text.h"
#include "gui/anwendung.h"
#include "gui/meldung.h"

#include <emscripten/emscripten.h>

#include <stdexcept>
#include <string>
#include <utility>

void TNativDialoge::Zeige(const TMeldung& meldung, TBoxAntwort& antwort)
{
    if (eingabe != nullptr || box != nullptr)
        throw std::logic_error("a dialog is open already");
    const std::string titel = TApplication::Title();
    const TJsText c(meldung.Caption(titel));
    const TJsText t(meldung.text);
    const std::int32_t breite =
        Zeilenbreite(Dialog_Fensterbreite(), Dialog_Fensterhoehe(),
                     [&](int b) { return Dialog_Texthoehe(t.Daten(), t.Laenge(), b); });
    // Before the box opens: a key that waited may close it before Dialog_Box returns.
    box = &antwort;
    if (Dialog_Box(meldung.art, c.Daten(), c.Laenge(), t.Daten(), t.Laenge(), breite) == 0 &&
        box == &antwort) {
        // The page could not show it: closed.
        box = nullptr;
        antwort.Gib({});
    }
}

void TNativDialoge::Vergiss(const TBoxAntwort& antwort) noexcept
{
    if (box == &antwort)
        box = nullptr;
}

/// The open box has been closed: whoever waits for it goes on within this call.
extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_box_geschlossen() noexcept
{
    TNativDialoge* dialoge = TNativDialoge::Seitendialoge();
    if (dialoge != nullptr && dialoge->box != nullptr)
        std::exchange(dialoge->box, nullptr)->Gib({});
}
