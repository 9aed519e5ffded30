#pragma once
/// The dialogs and message boxes of the program in the browser (see gui/dialoge.h): HTML
/// dialogs of the page (dialoge.js), each modal, centred, with the texts of the other backends.
///
/// A dialog answers later: the call opens it and returns, and the command waits (gui/warten.h).
/// The page hands the answer back (quorbel_eingabe_antwort, quorbel_box_geschlossen), and the
/// command goes on within that call, in the same task of the browser as the user's answer, up to
/// its next dialog or its end. One dialog is open at a time: while a command waits, the page
/// starts no other (backends/web/seite.js), and the window refuses one (gui/fensterregeln.h).
///
/// The input dialog (eingabedialog.cpp) has the caption, the prompt as the label of one field, the
/// field with the text selected, "OK" (the default, Enter) and "Abbrechen" (Escape too). Every
/// change of the field goes through the rule of gui/eingabe.h (quorbel_feld_setze for a paste,
/// quorbel_feld_aenderung for any other change), and the answer is taken by it.
///
/// The boxes (meldungsbox.cpp): the information box (caption "Information", information icon), the
/// plain message box and the error box (caption the application's title, no icon or the stop icon),
/// each with one "OK".

#include "gui/dialoge.h"

class TNativDialoge : public TDialoge {
public:
    TNativDialoge() noexcept;
    ~TNativDialoge() override;
    TNativDialoge(const TNativDialoge&) = delete;
    TNativDialoge& operator=(const TNativDialoge&) = delete;

    void Frage(std::string_view caption, std::string_view prompt, std::string_view text,
               TEingabeAntwort& antwort) override;
    void Zeige(const TMeldung& meldung, TBoxAntwort& antwort) override;
    void Vergiss(const TEingabeAntwort& antwort) noexcept override;
    void Vergiss(const TBoxAntwort& antwort) noexcept override;

    /// The page's dialogs, while the application holds them; else null.
    static TNativDialoge* Seitendialoge() noexcept;

    /// Who waits for the open input dialog's answer, and for the open box to close; null when
    /// no one does.
    TEingabeAntwort* eingabe = nullptr;
    TBoxAntwort* box = nullptr;
};
