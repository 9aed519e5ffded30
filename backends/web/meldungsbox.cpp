#include "backends/web/dialoge.h"

#include "backends/web/seite.h"
#include "backends/web/text.h"
#include "gui/anwendung.h"
#include "gui/meldung.h"

#include <string>

void TNativDialoge::ShowBox(const TMeldung& meldung)
{
    const std::string titel = TApplication::Title();
    const TJsText c(meldung.Caption(titel));
    const TJsText t(meldung.text);
    const std::int32_t breite =
        Zeilenbreite(Dialog_Fensterbreite(), Dialog_Fensterhoehe(),
                     [&](int b) { return Dialog_Texthoehe(t.Daten(), t.Laenge(), b); });
    Dialog_Box(meldung.art, c.Daten(), c.Laenge(), t.Daten(), t.Laenge(), breite);
}
