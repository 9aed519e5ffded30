#pragma once
/// For the start-up measurement: ends the program as soon as the first paint event of a
/// window has been handled, so that a whole run from process start to the first painted main
/// window can be timed from outside (hyperfine, /usr/bin/time).

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

class TNachErstemBild : public QObject {
public:
    explicit TNachErstemBild(QWidget& fenster) : fenster(fenster)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        auto* widget = qobject_cast<QWidget*>(ziel);
        if (!gemalt && ereignis->type() == QEvent::Paint && widget &&
            widget->window() == &fenster) {
            gemalt = true;
            // Quit once this paint event, and whatever else is queued with it, is done.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    QWidget& fenster;
    bool gemalt = false;
};
