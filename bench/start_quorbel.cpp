// The program as it starts for a user, ended after its first painted window.

#include "startmessung.h"

#include "backends/qt/fenster.h"
#include "gui/anwendung.h"
#include "ui/baumformular.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    F_Baum = &application.CreateForm<TF_Baum>();
    TNachErstemBild ende(static_cast<TNativFenster&>(F_Baum->Fenster()).Hauptfenster());
    return application.Run();
}
