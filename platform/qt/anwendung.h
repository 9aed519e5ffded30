#pragma once
/// The application object: the Qt application, the real dialogs installed for the program's
/// calls, and the event loop. Its title is the program file's name.

#include "platform/qt/qtdialoge.h"

#include <QApplication>

class TForm;

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    static QString Title();

    /// Shows `hauptfenster` maximized and handles events until it is closed.
    int Run(TForm& hauptfenster);

private:
    QApplication anwendung;
    TQtDialoge dialoge;
    TDialoge* vorher;
};
