#include "platform/qt/qtdialoge.h"

#include "platform/qt/qttext.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

void ZentriereAufBildschirm(QWidget& fenster)
{
    QScreen* bildschirm = fenster.screen() ? fenster.screen() : QGuiApplication::primaryScreen();
    if (bildschirm == nullptr)
        return;
    QRect rahmen = fenster.frameGeometry();
    rahmen.moveCenter(bildschirm->availableGeometry().center());
    fenster.move(rahmen.topLeft());
}

namespace {

/// The window the dialogs belong to, so that they stay above it: the active one, or, while the
/// focus is still on its way back from a dialog just closed, the program's main window.
QWidget* Eltern()
{
    if (QWidget* aktiv = QApplication::activeWindow())
        return aktiv;
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(fenster) && fenster->isVisible())
            return fenster;
    return nullptr;
}

/// Runs a dialog modally and gives the focus back to the window it belongs to, which a
/// desktop without a window manager would otherwise leave without one.
int Ausfuehren(QDialog& dialog)
{
    const QPointer<QWidget> eltern = dialog.parentWidget();
    const int ergebnis = dialog.exec();
    if (eltern)
        eltern->activateWindow();
    return ergebnis;
}

/// A message box that centres itself once it knows its size, which QMessageBox settles only
/// when it is shown.
class TBox : public QMessageBox {
public:
    TBox(QMessageBox::Icon symbol, const QString& caption, const QString& text)
        : QMessageBox(symbol, caption, text, QMessageBox::NoButton, Eltern())
    {
        setDefaultButton(addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        setEscapeButton(defaultButton());
        setTextFormat(Qt::PlainText);
    }

protected:
    void showEvent(QShowEvent* ereignis) override
    {
        QMessageBox::showEvent(ereignis);
        ZentriereAufBildschirm(*this);
    }
};

void ZeigeBox(QMessageBox::Icon symbol, const QString& caption, std::string_view text)
{
    TBox box(symbol, caption, ZuQString(text));
    Ausfuehren(box);
}

} // namespace

TEingabeDialog::TEingabeDialog(const QString& caption, const QString& prompt, const QString& text,
                               QWidget* eltern)
    : QDialog(eltern), prompt(new QLabel(prompt, this)), feld(new QLineEdit(this))
{
    setWindowTitle(caption);
    feld->setMaxLength(MaxLaenge);
    feld->setText(text);
    feld->selectAll();
    feld->setAccessibleName(prompt);
    this->prompt->setBuddy(feld);
    this->prompt->setTextFormat(Qt::PlainText);

    auto* knoepfe = new QDialogButtonBox(this);
    ok = knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    abbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(this->prompt);
    spalte->addWidget(feld);
    spalte->addWidget(knoepfe);
    setMinimumWidth(320);
    feld->setFocus();
}

QString TEingabeDialog::Text() const { return feld->text(); }

void TEingabeDialog::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    ZentriereAufBildschirm(*this);
}

bool TQtDialoge::InputQuery(std::string_view caption, std::string_view prompt, std::string& text)
{
    TEingabeDialog dialog(ZuQString(caption), ZuQString(prompt), ZuQString(text), Eltern());
    if (Ausfuehren(dialog) != QDialog::Accepted)
        return false;
    text = AusQString(dialog.Text());
    return true;
}

void TQtDialoge::Informationsbox(std::string_view text)
{
    ZeigeBox(QMessageBox::Information, QStringLiteral("Information"), text);
}

void TQtDialoge::ShowMessage(std::string_view text)
{
    ZeigeBox(QMessageBox::NoIcon, QCoreApplication::applicationName(), text);
}

void TQtDialoge::Fehlerbox(std::string_view text)
{
    ZeigeBox(QMessageBox::Critical, QCoreApplication::applicationName(), text);
}
