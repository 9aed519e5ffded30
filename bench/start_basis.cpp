// The baseline for the start-up: a bare main window with a menu bar of the same items,
// painted once, then ended.

#include "startmessung.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

// Fills the window's menu bar through a local helper, arms the paint watcher, then shows the
// window maximized and enters the event loop. The watcher's quit makes exec() return, and that
// result becomes the exit code. No action is connected to a slot, so choosing a menu item does
// nothing.
int main(int argc, char** argv)
{
    QApplication anwendung(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Suchbaum-Demonstration"));
    // `oben` is generic because QMenuBar and QMenu each have their own addMenu. The new menu is
    // returned so that callers can nest submenus or, after an empty list, add actions with
    // shortcuts.
    const auto menue = [](auto* oben, const char* titel, QStringList eintraege) {
        QMenu* m = oben->addMenu(QString::fromUtf8(titel));
        for (const QString& e : eintraege)
            if (e == "-")
                m->addSeparator();
            else
                m->addAction(e);
        return m;
    };
    QMenu* datei = menue(fenster.menuBar(), "&Datei", {});
    menue(datei, "&Export", {"P&reOrder", "&InOrder", "&PostOrder", "&LevelOrder"});
    datei->addAction("&Import");
    datei->addSeparator();
    datei->addAction("&Beenden");
    QMenu* bearbeiten = menue(fenster.menuBar(), "&Bearbeiten", {});
    menue(bearbeiten, "&Neuer Baum", {"&Integer", "&String", "&Punkt", "&Adresse"});
    menue(bearbeiten, "&Baum", {"&Ausgleichen"});
    QMenu* knoten = menue(bearbeiten, "&Knoten", {});
    knoten->addAction("&Einfügen")->setShortcut(Qt::Key_F4);
    knoten->addAction("&Löschen")->setShortcut(Qt::Key_F3);
    QMenu* ansicht = menue(fenster.menuBar(), "&Ansicht", {});
    ansicht->addAction("&Aktualisieren")->setShortcut(Qt::Key_F5);
    QMenu* eigen = menue(ansicht, "&Baumeigenschaften", {});
    eigen->addAction("Baum&höhe")->setShortcut(Qt::Key_F7);
    eigen->addAction("Baum&gewicht")->setShortcut(Qt::Key_F8);
    eigen->addAction("&Knotenanzahl")->setShortcut(Qt::Key_F9);
    eigen->addAction("mittlerer &Weg")->setShortcut(Qt::Key_F10);

    // Installed before the window is shown, so the first paint cannot slip past the filter.
    TNachErstemBild ende(fenster);
    fenster.showMaximized();
    return anwendung.exec();
}
