/*
 * Keeps one platform registered per process and the program's name beside it, and turns the event
 * loop into a single call: show, let the test act, insist on a close.
 */
#include "support/testbackend.h"

#include "gui/backend.h"

#include <stdexcept>
#include <string_view>

namespace {

TTestPlattform* aktuelle = nullptr;
/// The program's name as the last command line gave it, without its folder.
std::string programmdatei;

} // namespace

TTestPlattform::TTestPlattform()
{
    if (aktuelle != nullptr)
        throw std::logic_error("a second application while one lives");
    // Set only after the check: a constructor that throws runs no destructor, so the living
    // platform stays registered.
    aktuelle = this;
}

TTestPlattform::~TTestPlattform() { aktuelle = nullptr; }

TTestPlattform* TTestPlattform::Aktuelle() noexcept { return aktuelle; }

int TTestPlattform::Run(TFenster& hauptfenster)
{
    // Unchecked cast: the window must come from TTestFensterbau.
    auto& fenster = static_cast<TTestFenster&>(hauptfenster);
    fenster.Zeige();
    if (bedienung)
        bedienung(fenster);
    if (fenster.geschlossen == 0)
        throw std::logic_error("the main window is still open: its event loop would never end");
    return 0;
}

std::unique_ptr<TApplication::TPlattform> ErzeugePlattform(int& argc, char** argv)
{
    programmdatei.clear();
    if (argc > 0 && argv != nullptr && argv[0] != nullptr) {
        const std::string_view name(argv[0]);
        // Without a slash, npos + 1 wraps to 0 and the whole name stays; "bin/prog" gives "prog".
        programmdatei = name.substr(name.find_last_of('/') + 1);
    }
    return std::make_unique<TTestPlattform>();
}

std::string Programmdatei() { return programmdatei; }
