#include "gui/backend.h"

#include "backends/qt/dialoge.h"
#include "backends/qt/fenster.h"
#include "backends/qt/text.h"

#include <QApplication>

namespace {

/// The name the program was started by, or its usual name when it was started without one.
char* Programmname(int argc, char** argv)
{
    static char ersatz[] = "quorbel";
    return argc > 0 && argv != nullptr && argv[0] != nullptr ? argv[0] : ersatz;
}

/// Qt is handed the program's name alone, so that none of Qt's own options (-stylesheet,
/// -reverse, -qwindowtitle, -style, -platform and the others) changes what the program shows or
/// reads; whatever else is on the command line is ignored.
class TQtPlattform : public TApplication::TPlattformMit<TNativDialoge, TNativFensterbau> {
public:
    explicit TQtPlattform(int argc, char** argv)
        : argumente{Programmname(argc, argv), nullptr}, anwendung(anzahl, argumente)
    {
        // Wayland desktops find the launcher, and with it the icon, by this name.
        QGuiApplication::setDesktopFileName(QString::fromLatin1(DesktopDatei));
    }

    int Run(TFenster& hauptfenster) override
    {
        auto& fenster = static_cast<TNativFenster&>(hauptfenster);
        // The program's icon is the main window's: the dialogs and boxes show it too.
        QApplication::setWindowIcon(fenster.Hauptfenster().windowIcon());
        fenster.Zeige();
        return QApplication::exec();
    }

private:
    /// The launcher's name without ".desktop": the application's desktop file name, and on
    /// Wayland the window's application id.
    static constexpr const char* DesktopDatei = "org.example.quorbel";

    /// What Qt is handed as the command line. QApplication keeps a reference to the count and
    /// the array for its lifetime, so both live here, before it.
    int anzahl = 1;
    char* argumente[2];
    QApplication anwendung;
};

} // namespace

std::unique_ptr<TApplication::TPlattform> ErzeugePlattform(int& argc, char** argv)
{
    return std::make_unique<TQtPlattform>(argc, argv);
}

/// Qt's name for the application: the name the program was started by, without its folder.
std::string Programmdatei() { return AusQString(QCoreApplication::applicationName()); }
