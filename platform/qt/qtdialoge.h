#pragma once
/// The real dialogs and message boxes, on Qt. Each is modal for the whole application, so
/// while one is open no shortcut or menu of the main window can start a command, and each is
/// centred on the screen.

#include "platform/dialoge.h"

#include <QDialog>
#include <QLineEdit>

class QLabel;
class QPushButton;

/// The input dialog's one-line field. A line break cannot stand in it: one that is pasted or
/// dropped in is taken out, and the lines are joined, as a browser's one-line field does, so
/// that the answer is what the field shows. (Qt would keep it, shown as a blank, and the answer
/// would span two lines.) Line breaks are LF, CR, VT, FF, NEL and the Unicode line and
/// paragraph separators.
class TEingabeFeld : public QLineEdit {
public:
    explicit TEingabeFeld(QWidget* eltern = nullptr);

    /// The cell of the character at `stelle` in the field's coordinates, or an empty
    /// rectangle where there is none.
    QRect Zeichenzelle(int stelle) const;
};

/// The input dialog: caption, prompt, one edit field, "OK" and "Abbrechen".
class TEingabeDialog : public QDialog {
public:
    static constexpr int MaxLaenge = 255;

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

class TQtDialoge : public TDialoge {
public:
    bool InputQuery(std::string_view caption, std::string_view prompt, std::string& text) override;
    void Informationsbox(std::string_view text) override;
    void ShowMessage(std::string_view text) override;
    void Fehlerbox(std::string_view text) override;
};

/// Moves a window so that its frame stands in the middle of the screen it is on.
void ZentriereAufBildschirm(QWidget& fenster);
