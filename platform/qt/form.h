#pragma once
/// A main window with the two events the program handles: its activation at start-up and its
/// closing. Every other event stays Qt's.

#include <QMainWindow>

#include <functional>

class TForm : public QMainWindow {
public:
    using QMainWindow::QMainWindow;

    /// Runs once, when the window is first shown at start-up, before any command.
    std::function<void()> OnActivate;
    /// Runs on every way of closing: a command, the close button, the system menu, Alt+F4.
    std::function<void()> OnClose;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    bool aktiviert = false;
};
