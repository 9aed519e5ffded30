#include "backends/web/fenster.h"

#include "backends/web/seite.h"
#include "backends/web/text.h"

#include <emscripten/emscripten.h>

#include <stdexcept>
#include <string>

namespace {

/// The window the page hands its commands to: there is one, the main window.
TNativFenster* seitenfenster = nullptr;

} // namespace

TNativFenster::TNativFenster(TForm& form) : regeln(form), pb(form.Font)
{
    if (seitenfenster != nullptr)
        throw std::logic_error("the page has a window already");
    seitenfenster = this;
    const TJsText titel(form.Caption);
    Seite_Titel(titel.Daten(), titel.Laenge());
    // The page shows the menu bar from the start: written while building, from this menu.
    std::string befehle;
    for (const TMenuItem* befehl : regeln.Befehle())
        befehle += befehl->Name + '\n';
    const TJsText namen(befehle);
    if (Menue_Uebernimm(namen.Daten(), namen.Laenge()) == 0)
        throw std::logic_error("the page's menu bar is not this window's menu");
}

TNativFenster::~TNativFenster() { seitenfenster = nullptr; }

void TNativFenster::Zeige()
{
    Seite_Zeige();
    regeln.Aktiviert();
}

void TNativFenster::Close()
{
    if (regeln.Schliesst())
        Seite_Beendet();
}

std::unique_ptr<TFenster> TNativFensterbau::BaueFenster(TForm& form)
{
    return std::make_unique<TNativFenster>(form);
}

/// The page's way in: a command chosen by click, tap, key or its function key. It runs up to
/// its first dialog, or to its end (quorbel_befehl_laeuft tells which); a command chosen while
/// another one waits is refused.
extern "C" EMSCRIPTEN_KEEPALIVE void quorbel_waehle(std::int32_t nummer) noexcept
{
    if (seitenfenster != nullptr && nummer >= 0)
        seitenfenster->regeln.Waehle(static_cast<std::size_t>(nummer));
}

/// Whether a command has begun and not yet ended (1), waiting for a dialog, or not (0): the
/// page asks after choosing a command and after each answer of a dialog.
extern "C" EMSCRIPTEN_KEEPALIVE std::int32_t quorbel_befehl_laeuft() noexcept
{
    return seitenfenster != nullptr && seitenfenster->regeln.BefehlLaeuft() ? 1 : 0;
}

/// Whether the window holds what the user would lose by leaving the page (1) or not (0): the
/// page asks before the browser leaves or reloads it.
extern "C" EMSCRIPTEN_KEEPALIVE std::int32_t quorbel_hat_inhalt()
{
    return seitenfenster != nullptr && seitenfenster->regeln.HatInhalt() ? 1 : 0;
}
