#include "backends/qt/dialoge.h"

#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>

void ZentriereAufBildschirm(QWidget& fenster)
{
    QScreen* bildschirm = fenster.screen() ? fenster.screen() : QGuiApplication::primaryScreen();
    if (bildschirm == nullptr)
        return;
    QRect rahmen = fenster.frameGeometry();
    rahmen.moveCenter(bildschirm->availableGeometry().center());
    fenster.move(rahmen.topLeft());
}

/// The window the dialogs belong to, so that they stay above it: the active one, or, while the
/// focus is still on its way back from a dialog just closed, the program's main window.
QWidget* Besitzer()
{
    if (QWidget* aktiv = QApplication::activeWindow())
        return aktiv;
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(fenster) && fenster->isVisible())
            return fenster;
    return nullptr;
}

/// Runs a dialog modally and gives the focus back to the window it belongs to, which a
/// desktop without a window manager would otherwise leave without one.
int ZeigeModal(QDialog& dialog)
{
    const QPointer<QWidget> eltern = dialog.parentWidget();
    const int ergebnis = dialog.exec();
    if (eltern)
        eltern->activateWindow();
    return ergebnis;
}
