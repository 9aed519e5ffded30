#include "platform/qt/form.h"

#include "platform/dialoge.h"

#include <QCloseEvent>

void TForm::showEvent(QShowEvent* ereignis)
{
    QMainWindow::showEvent(ereignis);
    // The window is shown again after being minimized or hidden, and Qt reports activation
    // whenever a dialog closes or the user returns from another program; only the first
    // showing is the start-up.
    if (!aktiviert) {
        aktiviert = true;
        if (OnActivate)
            FuehreAus(OnActivate);
    }
}

void TForm::closeEvent(QCloseEvent* ereignis)
{
    if (OnClose)
        FuehreAus(OnClose);
    ereignis->accept();
}
