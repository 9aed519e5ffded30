#pragma once
/// The modal dialogs and message boxes of the program in the browser (see gui/dialoge.h): HTML
/// dialogs of the page (dialoge.js), each modal, centred, with the texts of the other backends.
///
/// The input dialog (eingabedialog.cpp) has the caption, the prompt as the label of one field, the
/// field with the text selected, "OK" (the default, Enter) and "Abbrechen" (Escape too). The
/// commands wait for its answer as in a modal loop: the program is suspended until the user has
/// closed it (Asyncify). Every change of the field goes through the rule of gui/eingabe.h
/// (quorbel_feld_setze for a paste, quorbel_feld_aenderung for any other change), and the answer is
/// taken by it.
///
/// The boxes (meldungsbox.cpp): the information box (caption "Information", information icon), the
/// plain message box and the error box (caption the application's title, no icon or the stop icon),
/// each with one "OK".

#include "gui/dialoge.h"

class TNativDialoge : public TModaleDialoge {
public:
    bool InputQuery(std::string_view caption, std::string_view prompt, std::string& text) override;
    void ShowBox(const TMeldung& meldung) override;
};
