#include "backends/qt/dialoge.h"

#include "backends/qt/text.h"
#include "backends/qt/zugang.h"
#include "gui/eingabe.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

namespace {

/// Hands every change of the field to the rule for typed and pasted text (gui/eingabe.h) and
/// gives the field what the rule makes of it.
class TFeldregel : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& stelle) const override
    {
        const feld::TFeld feld =
            feld::Aenderung(bisher, Utf16Ansicht(text), static_cast<std::size_t>(stelle));
        if (feld.text != Utf16Ansicht(text))
            text = AlsQString(feld.text);
        stelle = static_cast<int>(feld.schreibmarke);
        bisher = feld.text;
        return Acceptable;
    }

private:
    /// What the field held after the last change.
    mutable std::u16string bisher;
};

} // namespace

TEingabeFeld::TEingabeFeld(QWidget* eltern) : QLineEdit(eltern)
{
    InstalliereZugang();
    setValidator(new TFeldregel(this));
}

void TEingabeFeld::keyPressEvent(QKeyEvent* ereignis)
{
    // A character that comes with Alt is the key's plain one, never typed (gui/eingabe.h); the
    // dialog has the key then. AltGr is no Alt to Qt on Linux, and Ctrl and Alt together are
    // AltGr on Windows.
    const Qt::KeyboardModifiers mit = ereignis->modifiers();
    const QString text = ereignis->text();
    if ((mit & Qt::AltModifier) && !(mit & Qt::ControlModifier) && !text.isEmpty() &&
        text.front().isPrint()) {
        ereignis->ignore();
        return;
    }
    QLineEdit::keyPressEvent(ereignis);
}

QRect TEingabeFeld::Zeichenzelle(int stelle) const
{
    const QString t = text();
    if (stelle < 0 || stelle >= t.size())
        return {};
    // The caret's rectangle is centred on the caret; a character's place follows from the
    // caret's by the width of the text between them.
    const QFontMetrics fm(font());
    const int x = cursorRect().center().x() + fm.horizontalAdvance(t.left(stelle)) -
                  fm.horizontalAdvance(t.left(cursorPosition()));
    return QRect(x, (height() - fm.height()) / 2, fm.horizontalAdvance(t.mid(stelle, 1)),
                 fm.height());
}

TEingabeDialog::TEingabeDialog(const QString& caption, const QString& prompt, const QString& text,
                               QWidget* eltern)
    : QDialog(eltern), prompt(new QLabel(prompt, this)), feld(new TEingabeFeld(this))
{
    setWindowTitle(caption);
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

bool TNativDialoge::InputQuery(std::string_view caption, std::string_view prompt, std::string& text)
{
    TEingabeDialog dialog(ZuQString(caption), ZuQString(prompt), ZuQString(text), Besitzer());
    if (ZeigeModal(dialog) != QDialog::Accepted)
        return false;
    text = feld::Antwort(Utf16Ansicht(dialog.Text()));
    return true;
}
