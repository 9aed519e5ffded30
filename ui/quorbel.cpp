/*
 * Runs the application with its one window, which F_Baum points to meanwhile.
 */
#include "gui/anwendung.h"
#include "ui/baumformular.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    F_Baum = &application.CreateForm<TF_Baum>();
    const int ergebnis = application.Run();
    F_Baum = nullptr;
    return ergebnis;
}
