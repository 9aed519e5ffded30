#include "gui/backend.h"

#include "backends/web/dialoge.h"
#include "backends/web/fenster.h"
#include "backends/web/seite.h"
#include "backends/web/text.h"
#include "platform/win1252.h"

namespace {

class TWebPlattform : public TApplication::TPlattformMit<TNativDialoge, TNativFensterbau> {
public:
    int Run(TFenster& hauptfenster) override
    {
        static_cast<TNativFenster&>(hauptfenster).Zeige();
        // From here the browser's event loop runs the page: main returns, the run time stays
        // (the page is linked without EXIT_RUNTIME), and main keeps the application and its
        // window for the page's handlers (quorbel_waehle). Not by
        // emscripten_exit_with_live_runtime: the JavaScript exception it unwinds main with
        // would run the destructors on the way under WebAssembly's own exceptions.
        return 0;
    }
    bool WeiterNachRun() const noexcept override { return true; }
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
