#include "platform/anwendung.h"

#include "platform/qt/qtdialoge.h"
#include "platform/qt/qtfenster.h"
#include "platform/qt/qttext.h"

#include <QApplication>

#include <stdexcept>

struct TApplication::TPlattform {
    explicit TPlattform(int& argc, char** argv)
        : anwendung(argc, argv), vorher(SetzeDialoge(&dialoge))
    {
    }
    ~TPlattform() { SetzeDialoge(vorher); }

    QApplication anwendung;
    TQtDialoge dialoge;
    TDialoge* vorher;
    TQtFensterbau fensterbau;
};

TApplication::TApplication(int& argc, char** argv)
    : plattform(std::make_unique<TPlattform>(argc, argv))
{
}

TApplication::~TApplication() { formulare.clear(); }

TFensterbau& TApplication::Fensterbau() { return plattform->fensterbau; }

std::string TApplication::Title() { return AusQString(QCoreApplication::applicationName()); }

int TApplication::Run()
{
    if (formulare.empty())
        throw std::logic_error("no main window created");
    auto& fenster = static_cast<TQtFenster&>(formulare.front()->Fenster());
    // The program's icon is the main window's: the dialogs and boxes show it too, and a
    // Wayland desktop finds it through the launcher of the same name as the program.
    QApplication::setWindowIcon(fenster.Hauptfenster().windowIcon());
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
    fenster.Zeige();
    return QApplication::exec();
}
