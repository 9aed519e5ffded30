#pragma once
/// Answers modal dialogs and boxes in window tests, so that no test can hang on one. Each
/// modal window that opens is handed to the next handler in line; one that nobody expected is
/// rejected and reported, and so is a handler whose dialog never came.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>

class TDialogDiener {
public:
    using Handler = std::function<void(QDialog&)>;

    TDialogDiener()
    {
        uhr.setInterval(10);
        QObject::connect(&uhr, &QTimer::timeout, [this] { Schau(); });
        uhr.start();
    }
    ~TDialogDiener() { uhr.stop(); }

    /// The handler for the next modal dialog; it must close the dialog.
    void Dann(Handler handler) { warteschlange.push_back(std::move(handler)); }

    /// True when every queued handler has had its dialog and closed it, and no unexpected one
    /// opened.
    bool Fertig() const { return warteschlange.empty() && unerwartet == 0; }
    int unerwartet = 0;
    /// Takes the dialogs that come when no handler waits, instead of rejecting them.
    Handler sonst;

private:
    void Schau()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog == bedient || !dialog->isVisible())
            return;
        bedient = dialog;
        if (warteschlange.empty() && sonst) {
            sonst(*dialog);
            return;
        }
        if (warteschlange.empty()) {
            ++unerwartet;
            qWarning() << "unexpected dialog" << dialog->windowTitle();
            bedient->reject();
            return;
        }
        Handler handler = std::move(warteschlange.front());
        warteschlange.pop_front();
        handler(*dialog);
        // A handler that failed a check returned before closing its dialog; closed here, the
        // test goes on to report the failure instead of waiting for its timeout.
        if (bedient && bedient->isVisible()) {
            ++unerwartet;
            qWarning() << "a handler left its dialog open" << bedient->windowTitle();
            bedient->reject();
        }
    }

    QTimer uhr;
    QPointer<QDialog> bedient;
    std::deque<Handler> warteschlange;
};

/// Types `text` character by character, as a keyboard or input method would: a character
/// beyond the 16-bit range comes as one key event with both halves of its surrogate pair.
/// Unlike QTest::keyClicks this takes any character, not only Latin-1.
inline void Schreibe(QWidget* ziel, const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString zeichen = text.mid(i, n);
        i += n;
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, zeichen);
        QApplication::sendEvent(ziel, &druck);
        QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, zeichen);
        QApplication::sendEvent(ziel, &los);
    }
}

/// Presses a key in the window once it is active again: after a dialog closes, the window
/// gets the focus back only when the event loop has run.
inline void Druecke(QWidget& fenster, Qt::Key taste)
{
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    QTest::keyClick(&fenster, taste);
}
