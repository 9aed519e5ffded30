// Not a test: shows the tree drawing in real windows for a look at how lines, text cells and
// characters come out on a display (scripts/screenshot-zeichnung takes the screenshot): the
// worked example (50, 30, 70, 20, 40, 80 inserted in that order) on the left, a tree of
// addresses with umlauts and sharp s on the right. Nothing is checked.

#include "support/baumtext.h"

#include "backends/qt/fenster.h"
#include "backends/qt/paintbox.h"
#include "display/baumanzeige.h"
#include "keys/suchbaumarten.h"
#include "platform/win1252.h"
#include "ui/baumformular.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

/// A window as the program has it: font on the window, the paint box filling the client area.
TNativPaintBox* Fenster(const QString& titel, QRect lage)
{
    auto* fenster = new QMainWindow;
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setWindowTitle(titel);
    fenster->setFont(QtSchrift(Fensterschrift));
    auto* pb = new TNativPaintBox;
    fenster->setCentralWidget(pb);
    fenster->setGeometry(lage);
    fenster->show();
    return pb;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::unique_ptr<TSuchBaum> zahlen = IntBaum({50, 30, 70, 20, 40, 80});
    const std::unique_ptr<TSuchBaum> adressen =
        AdressBaum({{"Müller"_w1252, "Jürgen"_w1252, "50667", "Köln"_w1252},
                    {"Groß"_w1252, "Änne"_w1252, "80331", "München"_w1252},
                    {"Schröder"_w1252, "Özlem"_w1252, "20095", "Hamburg"},
                    {"Weiß"_w1252, "Ute", "01067", "Dresden"},
                    {"Becker", "Björn"_w1252, "8001", "Zürich"_w1252}});

    TNativPaintBox* links = Fenster("Zahlen", QRect(10, 40, 620, 400));
    TNativPaintBox* rechts = Fenster("Adressen", QRect(650, 40, 620, 400));
    // Drawn once the windows are laid out and shown, as a command would.
    QTimer::singleShot(500, [&] {
        ZeichneBaum(zahlen.get(), *links);
        ZeichneBaum(adressen.get(), *rechts);
        // For the screenshot: both pictures are on the screen once the events they posted have
        // been handled.
        QTimer::singleShot(0, [] {
            std::puts("gezeichnet");
            std::fflush(stdout);
        });
    });
    return app.exec();
}
