#include "gui/backend.h"

#include "backends/web/dialoge.h"
#include "backends/web/fenster.h"
#include "backends/web/seite.h"
#include "backends/web/text.h"
#include "platform/win1252.h"

#include <emscripten/emscripten.h>

namespace {

class TWebPlattform : public TApplication::TPlattformMit<TNativDialoge, TNativFensterbau> {
public:
    int Run(TFenster& hauptfenster) override
    {
        static_cast<TNativFenster&>(hauptfenster).Zeige();
        // From here the browser's event loop runs the page. main ends without returning, so
        // that the application and its window stay where main holds them, and the page's
        // handlers reach the window (quorbel_waehle).
        emscripten_exit_with_live_runtime();
        return 0;
    }
};

} // namespace

std::unique_ptr<TApplication::TPlattform> ErzeugePlattform(int&, char**)
{
    return std::make_unique<TWebPlattform>();
}

/// The page's file name, from its address.
std::string Programmdatei()
{
    const TJsBlock name(Seite_Programmname());
    return Utf16ZuWin1252(name.Ansicht());
}
