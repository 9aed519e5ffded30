#pragma once
/// The modal dialogs and message boxes of the program on Win32 (see platform/dialoge.h).
///
/// The input dialog is built in code from a dialog template in memory: the caption, the
/// prompt above one edit field, "OK" (the default button, Enter) and "Abbrechen" (Escape and
/// the close button cancel too); centred on the screen. The field holds at most 255
/// characters, a surrogate pair counting as one: what goes past them, typed or pasted, is cut
/// off where it was put in. A pasted text becomes one line: line breaks at its end are
/// dropped and every other one becomes a blank. The answer crosses to Windows-1252 through
/// AusUtf16 (platform/win32/text.h).
///
/// The boxes are the system's message boxes with one "OK", centred on the screen: the
/// information box (caption "Information", information icon), the plain message box and the
/// error box (caption the application's title, no icon or the stop icon).
///
/// Each belongs to the window of the program that is active when it opens, which stays
/// disabled while it is open; with none active, every window of the program is.

#include "platform/dialoge.h"

#include <string>
#include <string_view>

class TWin32Dialoge : public TDialoge {
public:
    /// `titel` is the application's title.
    explicit TWin32Dialoge(std::string titel) : titel(std::move(titel)) {}

    bool InputQuery(std::string_view caption, std::string_view prompt, std::string& text) override;
    void Informationsbox(std::string_view text) override;
    void ShowMessage(std::string_view text) override;
    void Fehlerbox(std::string_view text) override;

    /// The most characters the input dialog's field holds.
    static constexpr int MaxLaenge = 255;

private:
    std::string titel;
};
