#include "gui/anwendung.h"
#include "ui/baumformular.h"

#include <memory>

int main(int argc, char** argv)
{
    auto application = std::make_unique<TApplication>(argc, argv);
    F_Baum = &application->CreateForm<TF_Baum>();
    const int ergebnis = application->Run();
    if (application->WeiterNachRun()) {
        // The page: the browser's events reach the window after main has returned.
        static std::unique_ptr<TApplication> behalten;
        behalten = std::move(application);
        return ergebnis;
    }
    F_Baum = nullptr;
    return ergebnis;
}
