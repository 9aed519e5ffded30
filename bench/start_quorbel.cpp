// The program as it starts for a user, ended after its first painted window.

#include "startmessung.h"

#include "platform/qt/anwendung.h"
#include "ui/baumformular.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    TF_Baum fenster;
    F_Baum = &fenster;
    TNachErstemBild ende(fenster);
    return application.Run(fenster);
}
