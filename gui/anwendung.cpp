/*
 * Passes the application's work on to the platform it owns, with the first form's window as the
 * main one.
 */
#include "gui/anwendung.h"

#include "gui/backend.h"

#include <stdexcept>

TApplication::TApplication(int& argc, char** argv) : TApplication(ErzeugePlattform(argc, argv)) {}

// `this->` matters: the parameter of the same name is already moved from and null here.
TApplication::TApplication(std::unique_ptr<TPlattform> plattform)
    : plattform(std::move(plattform)), eingesetzt(this->plattform->Dialoge())
{
}

TApplication::~TApplication() = default;

TFensterbau& TApplication::Fensterbau() { return plattform->Fensterbau(); }

int TApplication::Run()
{
    // front() on an empty vector would be undefined.
    if (formulare.empty())
        throw std::logic_error("no main window created");
    return plattform->Run(formulare.front()->Fenster());
}

std::string TApplication::Title() { return TitelAus(Programmdatei()); }
