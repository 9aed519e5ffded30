#pragma once
/// What a form's native window does with its events, free of any toolkit. A backend's window
/// holds one TFensterregeln and hands it the events of its toolkit; when a handler runs, and
/// which, is decided here alone. Every handler runs through FuehreAus, every command through
/// FuehreBefehlAus (gui/fehler.h).

#include "gui/form.h"
#include "gui/menue.h"
#include "gui/warten.h"

#include <cstddef>
#include <vector>

class TFensterregeln {
public:
    /// Rules for the window of `form`, whose menu is laid out by now.
    explicit TFensterregeln(TForm& form);

    /// The window has been shown or activated. It is shown again after being minimized and
    /// activated again whenever a dialog closes or the user comes back from another program;
    /// only the first time is the start-up, which runs OnActivate.
    void Aktiviert();
    /// The window closes, by whichever way. The first closing runs OnClose; from then on the
    /// window runs no handler. True for the first closing, false for any after it.
    bool Schliesst();

    /// The commands: the menu's items that run a handler (neither a submenu nor a separator),
    /// numbered from 0 in the order of the menu, each submenu's items in its place.
    const std::vector<TMenuItem*>& Befehle() const noexcept { return befehle; }
    /// The number of the command `item`; Befehle().size() for an item that is none.
    std::size_t Nummer(const TMenuItem& item) const noexcept;
    /// The command numbered `nummer` is chosen, by its item or its shortcut: its OnClick runs,
    /// unless the window is closed or another command still waits for a dialog (the dialogs
    /// are modal: no second command starts meanwhile). It runs up to its first wait; the
    /// dialog's answer resumes it. False when `nummer` numbers no command.
    bool Waehle(std::size_t nummer);
    /// Whether a command has begun and not yet ended: it waits for a dialog, or its error box
    /// is open.
    bool BefehlLaeuft() const noexcept { return beginnt || laufend.Wartet(); }

    /// What the menu shows of `item`, an item of this window's menu.
    TMenueEintrag Eintrag(const TMenuItem& item) const;

    /// Whether the form holds what the user would lose (TForm::HatInhalt); nothing once closed.
    bool HatInhalt() const;

private:
    TForm& form;
    std::vector<TMenuItem*> befehle;
    bool aktiviert = false;
    bool geschlossen = false;
    /// The command chosen last, kept while it waits; released with the window.
    TAufgabe<> laufend;
    bool beginnt = false;
};
