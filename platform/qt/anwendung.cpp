#include "platform/qt/anwendung.h"

#include "platform/qt/form.h"

TApplication::TApplication(int& argc, char** argv)
    : anwendung(argc, argv), vorher(SetzeDialoge(&dialoge))
{
}

TApplication::~TApplication() { SetzeDialoge(vorher); }

QString TApplication::Title() { return QCoreApplication::applicationName(); }

int TApplication::Run(TForm& hauptfenster)
{
    hauptfenster.setAttribute(Qt::WA_QuitOnClose);
    hauptfenster.showMaximized();
    hauptfenster.activateWindow();
    return anwendung.exec();
}
