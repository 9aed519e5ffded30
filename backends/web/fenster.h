#pragma once
/// The native window of a form in the browser: the page itself. Its title is the form's caption;
/// the menu bar is the form's menu, written into the page while it was built
/// (backends/web/anfang.h) and shown before the program has started (menue.js answers it: the
/// accelerator letters underlined, opened by click, tap and keyboard, with the roles of an
/// accessible menu bar); the paint box is the canvas below it, which fills the rest of the
/// browser's window, the state a maximized window has. The page hands a chosen item, and a function
/// key that has an item, to the window by the item's number (quorbel_waehle); while a command runs,
/// its dialogs included, the page takes no other command. The window hands its showing, its closing
/// ("Beenden") and each chosen command to its rules (gui/fensterregeln.h).
///
/// A page cannot close the browser's tab: a closed window says that the program has ended and
/// takes no more input. Leaving the page otherwise, or loading it anew, asks first
/// while the form holds something to lose (TForm::HatInhalt).

#include "backends/web/paintbox.h"
#include "gui/fensterregeln.h"

#include <memory>

class TNativFenster : public TFenster {
public:
    explicit TNativFenster(TForm& form);
    ~TNativFenster() override;
    TNativFenster(const TNativFenster&) = delete;
    TNativFenster& operator=(const TNativFenster&) = delete;

    TPaintBox& PaintBox() override { return pb; }
    void Close() override;

    /// Shows the page and runs OnActivate.
    void Zeige();
    TFensterregeln regeln;

private:

    TNativPaintBox pb;
};

class TNativFensterbau : public TFensterbau {
public:
    std::unique_ptr<TFenster> BaueFenster(TForm& form) override;
};
