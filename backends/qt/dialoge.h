#pragma once
/// The real dialogs and message boxes, on Qt: the input dialog (eingabedialog.cpp) and the
/// message box (meldungsbox.cpp). Each is modal for the whole application, so while one is
/// open no shortcut or menu of the main window can start a command, and each is centred on the
/// screen.

#include "gui/dialoge.h"

#include <QDialog>
#include <QLineEdit>

class QLabel;
class QPushButton;

/// The input dialog's one-line field. Whatever is typed, pasted or dropped in goes through the
/// rule of gui/eingabe.h: at most feld::MaxLaenge characters, one line, no control characters.
class TEingabeFeld : public QLineEdit {
public:
    explicit TEingabeFeld(QWidget* eltern = nullptr);

    /// The cell of the character at `stelle` in the field's coordinates, or an empty
    /// rectangle where there is none.
    QRect Zeichenzelle(int stelle) const;

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};

/// The input dialog: caption, prompt, one edit field, "OK" and "Abbrechen".
class TEingabeDialog : public QDialog {
public:
    TEingabeDialog(const QString& caption, const QString& prompt, const QString& text,
                   QWidget* eltern = nullptr);

    QString Text() const;
    TEingabeFeld* Feld() const { return feld; }
    QPushButton* OkKnopf() const { return ok; }
    QPushButton* AbbrechenKnopf() const { return abbrechen; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QLabel* prompt;
    TEingabeFeld* feld;
    QPushButton* ok;
    QPushButton* abbrechen;
};

/// The message box: caption, the icon of its kind (TMeldung::TArt), the text with its lines
/// wrapped as gui/meldung.h says (Zeilenbreite), and "OK", which Enter presses; Escape closes
/// it too. To a screen reader it is an alert, read whole as it opens.
class TMeldungsbox : public QDialog {
public:
    TMeldungsbox(TMeldung::TArt art, const QString& caption, const QString& text,
                 QWidget* eltern = nullptr);

    TMeldung::TArt Art() const { return art; }
    QString Text() const;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    /// Fixes the box's size once it is on its screen: see meldungsbox.cpp.
    void SetzeGroesse();

    TMeldung::TArt art;
    QLabel* meldung;
};

class TNativDialoge : public TModaleDialoge {
public:
    bool InputQuery(std::string_view caption, std::string_view prompt, std::string& text) override;
    void ShowBox(const TMeldung& meldung) override;
};

/// Moves a window so that its frame stands in the middle of the screen it is on.
void ZentriereAufBildschirm(QWidget& fenster);
/// The window a dialog opened now belongs to (see dialoge.cpp).
QWidget* Besitzer();
/// Runs a dialog modally, and then gives the focus back to the window it belongs to.
int ZeigeModal(QDialog& dialog);
