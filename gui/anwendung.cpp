/*
 * Ties a platform's dialogs and window builder to the forms made with them, and runs the event
 * loop on the first form's window.
 */
#include "gui/anwendung.h"

#include <stdexcept>

// The parameter is already moved from when `eingesetzt` is initialised, hence `this->plattform`.
TApplication::TApplication(std::unique_ptr<TPlattform> plattform)
    : plattform(std::move(plattform)), eingesetzt(this->plattform->Dialoge())
{
}

TApplication::~TApplication() = default;

TFensterbau& TApplication::Fensterbau() { return plattform->Fensterbau(); }

int TApplication::Run()
{
    if (formulare.empty())
        throw std::logic_error("no main window created");
    return plattform->Run(formulare.front()->Fenster());
}

std::string TitelAus(std::string_view dateiname)
{
    if (dateiname.empty())
        return "quorbel";
    const std::size_t punkt = dateiname.find_last_of('.');
    // Only the last dot cuts: "a.b.exe" gives "a.b".
    return std::string(punkt != std::string_view::npos && punkt > 0 ? dateiname.substr(0, punkt)
                                                                    : dateiname);
}
