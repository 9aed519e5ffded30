#pragma once
/// The real dialogs and message boxes, on Qt. Each is modal for the whole application, so
/// while one is open no shortcut or menu of the main window can start a command, and each is
/// centred on the screen.

#include "platform/dialoge.h"

#include <QDialog>

class QLineEdit;
class QLabel;
class QPushButton;

/// The input dialog: caption, prompt, one edit field, "OK" and "Abbrechen".
class TEingabeDialog : public QDialog {
public:
    static constexpr int MaxLaenge = 255;

    TEingabeDialog(const QString& caption, const QString& prompt, const QString& text,
                   QWidget* eltern = nullptr);

    QString Text() const;
    QLineEdit* Feld() const { return feld; }
    QPushButton* OkKnopf() const { return ok; }
    QPushButton* AbbrechenKnopf() const { return abbrechen; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QLabel* prompt;
    QLineEdit* feld;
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
