#include "platform/qt/anwendung.h"
#include "ui/baumformular.h"

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    TF_Baum fenster;
    F_Baum = &fenster;
    const int ergebnis = application.Run(fenster);
    F_Baum = nullptr;
    return ergebnis;
}
