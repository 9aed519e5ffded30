#include "backends/web/fenster.h"

#include "backends/web/seite.h"
#include "backends/web/text.h"
#include "gui/dialoge.h"

#include <emscripten/emscripten.h>

#include <stdexcept>
#include <string>

namespace {

/// The window the page hands its commands to: there is one, the main window.
TNativFenster* seitenfenster = nullptr;

enum : std::int32_t { Befehl = 0, Menue = 1, Trenner = 2 };

} // namespace

TNativFenster::TNativFenster(TForm& form) : form(form), pb(form.Font)
{
    if (seitenfenster != nullptr)
        throw std::logic_error("the page has a window already");
    seitenfenster = this;
    const TJsText titel(form.Caption);
    Seite_Titel(titel.Daten(), titel.Laenge());
    if (form.Menu != nullptr)
        BaueMenue(0, form.Menu->Items);
}

TNativFenster::~TNativFenster() { seitenfenster = nullptr; }

void TNativFenster::BaueMenue(std::int32_t oben, const std::vector<TMenuItem*>& items)
{
    for (TMenuItem* item : items) {
        const TBeschriftung b = Beschriftung(item->Text());
        const TJsText text(b.text);
        const std::int32_t unterstrichen =
            b.unterstrichen == std::string::npos ? -1 : static_cast<std::int32_t>(b.unterstrichen);
        const TJsText taste(ShortCutToText(item->ShortCut));
        const TJsText name(item->Name);
        const std::int32_t art = item->IstTrenner()    ? Trenner
                                 : item->Items.empty() ? Befehl
                                                       : Menue;
        const auto nummer = static_cast<std::int32_t>(befehle.size());
        if (art == Befehl)
            befehle.push_back(item);
        const std::int32_t menue =
            Menue_Eintrag(oben, art, text.Daten(), text.Laenge(), unterstrichen, taste.Daten(),
                          taste.Laenge(), name.Daten(), name.Laenge(), art == Befehl ? nummer : -1);
        if (art == Menue)
            BaueMenue(menue, item->Items);
    }
}

void TNativFenster::Zeige()
{
    Seite_Zeige();
    if (form.OnActivate)
        FuehreAus(form.OnActivate);
}

void TNativFenster::Waehle(std::int32_t nummer)
{
    if (geschlossen || nummer < 0 || static_cast<std::size_t>(nummer) >= befehle.size())
        return;
    if (const TMenuItem* item = befehle[static_cast<std::size_t>(nummer)]; item->OnClick)
        FuehreAus(item->OnClick);
}

bool TNativFenster::HatInhalt() const { return !geschlossen && form.HatInhalt && form.HatInhalt(); }

void TNativFenster::Close()
{
    if (geschlossen)
        return;
    geschlossen = true;
    if (form.OnClose)
        FuehreAus(form.OnClose);
    Seite_Beendet();
}

std::unique_ptr<TFenster> TNativFensterbau::BaueFenster(TForm& form)
{
    return std::make_unique<TNativFenster>(form);
}

/// The page's way in: a command chosen by click, tap, key or its function key. It may wait for
/// a dialog, so the page calls it as an asynchronous function.
extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_waehle(std::int32_t nummer)
{
    if (seitenfenster != nullptr)
        seitenfenster->Waehle(nummer);
}

/// Whether the window holds what the user would lose by leaving the page (1) or not (0): the
/// page asks before the browser leaves or reloads it.
extern "C" EMSCRIPTEN_KEEPALIVE std::int32_t quorbel_hat_inhalt()
{
    return seitenfenster != nullptr && seitenfenster->HatInhalt() ? 1 : 0;
}
