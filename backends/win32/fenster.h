#pragma once
/// The native window of a form on Win32: a top-level window with the form's caption, bounds,
/// window state and menu, the system's window colour (COLOR_BTNFACE) and the program's icon,
/// and a TNativPaintBox filling the client area in the form's font. TNativFensterbau builds it
/// from the form's layout (gui/form.h).
///
/// The menu is the native menu bar: each caption as stored, its "&" marking the accelerator
/// letter, and a function key shown beside its item ("&Einfügen\tF4"). The function keys work
/// through an accelerator table, which the application's message loop applies before anything
/// else, so that F10 runs its item instead of opening the menu bar; keys without an item (F6)
/// do nothing. Dialogs and message boxes run loops of their own, without the table: while one
/// is open, no shortcut reaches the window.
///
/// The window hands its activation, its closing (Close, the close button, the system menu,
/// Alt+F4) and each chosen command to its rules (gui/fensterregeln.h). Closing the main window
/// ends the application's message loop.

#include "backends/win32/griff.h"
#include "backends/win32/paintbox.h"
#include "backends/win32/win32.h"
#include "gui/fensterregeln.h"

#include <memory>
#include <vector>

class TNativFenster : public TFenster {
public:
    explicit TNativFenster(TForm& form);
    ~TNativFenster() override;
    TNativFenster(const TNativFenster&) = delete;
    TNativFenster& operator=(const TNativFenster&) = delete;

    TPaintBox& PaintBox() override { return *pb; }
    void Close() override;

    /// Shows the window in the state of the form's layout and gives it the focus.
    void Zeige();
    /// Runs the shortcut that `nachricht` is, if it is one for this window; true if so.
    bool Kurzwahl(MSG& nachricht);

    HWND Handle() const noexcept { return fenster.get(); }
    TNativPaintBox& Win32PaintBox() const { return *pb; }

private:
    template <class T>
    friend LRESULT CALLBACK Fensterprozedur(HWND hwnd, UINT nachricht, WPARAM w, LPARAM l);
    LRESULT Nachricht(UINT nachricht, WPARAM w, LPARAM l);
    HMENU BaueMenue(const std::vector<TMenuItem*>& items, bool leiste);

    TForm& form;
    TFensterregeln regeln;
    std::vector<ACCEL> kurzwahlen;
    TGriff<HACCEL, DestroyAcceleratorTable> tabelle;
    /// Null once the window has gone, as when it is closed.
    TFensterGriff fenster;
    std::unique_ptr<TNativPaintBox> pb;
};

class TNativFensterbau : public TFensterbau {
public:
    std::unique_ptr<TFenster> BaueFenster(TForm& form) override;
};
