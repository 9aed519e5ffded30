#pragma once
/// The modal dialogs and message boxes of the program on Win32 (see gui/dialoge.h): the input
/// dialog (eingabedialog.cpp) and the message box (meldungsbox.cpp).
///
/// The input dialog is built in code from a dialog template in memory: the caption, the
/// prompt above one edit field, "OK" (the default button, Enter) and "Abbrechen" (Escape and
/// the close button cancel too); centred on the screen. What is typed or pasted into its field
/// goes through the rule of gui/eingabe.h, and the answer is taken by it.
///
/// The boxes are the system's message boxes with one "OK", centred on the screen: the
/// information box (caption "Information", information icon), the plain message box and the
/// error box (caption the application's title, no icon or the stop icon).
///
/// Each belongs to the window of the program that is active when it opens, which stays
/// disabled while it is open; with none active, every window of the program is.

#include "backends/win32/win32.h"
#include "gui/dialoge.h"

#include <string>
#include <string_view>

class TNativDialoge : public TModaleDialoge {
public:
    /// `titel` is the application's title.
    explicit TNativDialoge(std::string titel) : titel(std::move(titel)) {}

    bool InputQuery(std::string_view caption, std::string_view prompt, std::string& text) override;
    void ShowBox(const TMeldung& meldung) override;

private:
    std::string titel;
};

/// Moves `fenster` to the middle of the work area of its screen.
void ZentriereAufBildschirm(HWND fenster);
/// The common controls of version 6, which the manifest asks for: the look of the system in
/// the input dialog and the boxes, and the subclassing of the input field. Set up at the first
/// dialog or box; false where the system has no common controls.
bool Steuerelemente();
/// The program's window that a dialog opened now belongs to, or null.
HWND Besitzer();
