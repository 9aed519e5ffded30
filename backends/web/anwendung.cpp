#include "gui/anwendung.h"

#include "backends/web/dialoge.h"
#include "backends/web/fenster.h"
#include "backends/web/seite.h"
#include "backends/web/text.h"
#include "platform/win1252.h"

#include <emscripten/emscripten.h>

#include <stdexcept>

struct TApplication::TPlattform {
    TNativDialoge dialoge;
    TDialogeEingesetzt eingesetzt{dialoge};
    TNativFensterbau fensterbau;
};

TApplication::TApplication(int&, char**) : plattform(std::make_unique<TPlattform>()) {}

TApplication::~TApplication() { formulare.clear(); }

TFensterbau& TApplication::Fensterbau() { return plattform->fensterbau; }

std::string TApplication::Title()
{
    const TJsBlock name(Seite_Programmname());
    return TitelAus(Utf16ZuWin1252(name.Ansicht()));
}

int TApplication::Run()
{
    if (formulare.empty())
        throw std::logic_error("no main window created");
    static_cast<TNativFenster&>(formulare.front()->Fenster()).Zeige();
    // From here the browser's event loop runs the page. main ends without returning, so that
    // the application and its window stay where main holds them, and the page's handlers reach
    // the window (quorbel_waehle).
    emscripten_exit_with_live_runtime();
    return 0;
}
