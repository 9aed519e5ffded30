#pragma once
/// The native window of a form on Qt: a QMainWindow with the form's caption, bounds, font and
/// menu, and a TQtPaintBox filling the client area. TQtFensterbau builds it from the form's
/// layout (platform/form.h).

#include "platform/form.h"

#include <QMainWindow>

#include <memory>

class QFont;
class TQtPaintBox;

/// The Qt font of a form's font: the family, its height in pixels.
QFont QtSchrift(const TFont& schrift);

/// The QMainWindow of a form. It raises the form's OnActivate once, at its first showing, and
/// OnClose on every way of closing, each through FuehreAus.
class TQtHauptfenster : public QMainWindow {
public:
    explicit TQtHauptfenster(TForm& form);

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    TForm& form;
    bool aktiviert = false;
};

class TQtFenster : public TFenster {
public:
    explicit TQtFenster(TForm& form);
    ~TQtFenster() override;

    TPaintBox& PaintBox() override;
    void Close() override;

    /// Shows the window in the state of the form's layout and gives it the focus.
    void Zeige();

    TQtHauptfenster& Hauptfenster() const { return *hauptfenster; }
    TQtPaintBox& QtPaintBox() const { return *pb; }

private:
    std::unique_ptr<TQtHauptfenster> hauptfenster;
    TQtPaintBox* pb;
    TWindowState zustand;
};

class TQtFensterbau : public TFensterbau {
public:
    std::unique_ptr<TFenster> BaueFenster(TForm& form) override;
};
