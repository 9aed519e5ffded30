#pragma once
/// The native window of a form on Qt: a QMainWindow with the form's caption, bounds, font and
/// menu, and a TNativPaintBox filling the client area. TNativFensterbau builds it from the form's
/// layout (gui/form.h).

#include "gui/fensterregeln.h"

#include <QMainWindow>

#include <memory>

class QFont;
class TNativPaintBox;

/// The Qt font of a form's font: the family, its height in pixels.
QFont QtSchrift(const TFont& schrift);

/// The QMainWindow of a form. It hands its showing and its closing to the window's rules.
class THauptfenster : public QMainWindow {
public:
    explicit THauptfenster(TForm& form) : regeln(form) {}

    TFensterregeln regeln;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
};

class TNativFenster : public TFenster {
public:
    explicit TNativFenster(TForm& form);
    ~TNativFenster() override;

    TPaintBox& PaintBox() override;
    void Close() override;

    /// Shows the window in the state of the form's layout and gives it the focus.
    void Zeige();

    THauptfenster& Hauptfenster() const { return *hauptfenster; }
    TNativPaintBox& QtPaintBox() const { return *pb; }

private:
    std::unique_ptr<THauptfenster> hauptfenster;
    TNativPaintBox* pb;
    TWindowState zustand;
};

class TNativFensterbau : public TFensterbau {
public:
    std::unique_ptr<TFenster> BaueFenster(TForm& form) override;
};
