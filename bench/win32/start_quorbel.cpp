// The program as it starts for a user on Windows, ended after its first painted window.

#include "startmessung.h"

#include "gui/anwendung.h"
#include "ui/baumformular.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    F_Baum = &application.CreateForm<TF_Baum>();
    startmessung::EndeNachErstemBild();
    return application.Run();
}
