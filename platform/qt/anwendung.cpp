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
    // The program's icon is the main window's: the dialogs and boxes show it too, and a
    // Wayland desktop finds it through the launcher of the same name as the program.
    QApplication::setWindowIcon(hauptfenster.windowIcon());
    QGuiApplication::setDesktopFileName(Title());
    hauptfenster.setAttribute(Qt::WA_QuitOnClose);
    hauptfenster.showMaximized();
    hauptfenster.activateWindow();
    return anwendung.exec();
}
