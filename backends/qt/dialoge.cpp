#include "backends/qt/dialoge.h"

#include "backends/qt/text.h"
#include "backends/qt/zugang.h"
#include "gui/eingabe.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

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

/// Hands every change of the field to the rule for typed and pasted text (gui/eingabe.h) and
/// gives the field what the rule makes of it.
class TFeldregel : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& stelle) const override
    {
        const TFeld feld = Aenderung(bisher, Utf16(text), static_cast<std::size_t>(stelle));
        if (feld.text != Utf16(text))
            text = AlsQString(feld.text);
        stelle = static_cast<int>(feld.schreibmarke);
        bisher = feld.text;
        return Acceptable;
    }

private:
    /// What the field held after the last change.
    mutable std::u16string bisher;
};

/// The message of a box: plain text, its lines wrapped as gui/dialoge.h says (Zeilenbreite),
/// so that the whole text, closing quote and full stop included, is always shown. A line feed
/// starts a new line.
///
/// QLabel, which QMessageBox shows its text in, wraps only at blanks: a long word runs past
/// the box's right edge, and the screen's. So the box shows this label in its place; the
/// box's own label stays, hidden, and keeps the text that the box gives as its text.
class TMeldungstext : public QLabel {
public:
    TMeldungstext(const QString& text, QWidget* eltern) : QLabel(eltern)
    {
        setObjectName(QStringLiteral("meldungstext"));
        setTextFormat(Qt::PlainText);
        setText(text);
        QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
        politik.setHeightForWidth(true);
        setSizePolicy(politik);
    }

    QSize sizeHint() const override
    {
        const int breite = std::min(Zeilen(QWIDGETSIZE_MAX).breite, Hoechstbreite());
        return {breite, heightForWidth(breite)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override { return Zeilen(breite).hoehe; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter maler(this);
        maler.setPen(palette().color(foregroundRole()));
        for (const auto& absatz : Zeilen(width()).absaetze)
            absatz->draw(&maler, QPointF(0, 0));
    }

private:
    struct TUmbruch {
        std::vector<std::unique_ptr<QTextLayout>> absaetze;
        /// The widest line and the height of all.
        int breite = 0;
        int hoehe = 0;
    };

    /// The text broken into lines no wider than `breite`, placed one below the other in the
    /// label's coordinates.
    TUmbruch Zeilen(int breite) const
    {
        TUmbruch u;
        QTextOption art;
        art.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        qreal hoehe = 0;
        for (const QString& absatz : text().split(u'\n')) {
            auto layout = std::make_unique<QTextLayout>(absatz, font());
            layout->setTextOption(art);
            layout->beginLayout();
            for (QTextLine zeile = layout->createLine(); zeile.isValid();
                 zeile = layout->createLine()) {
                zeile.setLineWidth(breite);
                zeile.setPosition(QPointF(0, hoehe));
                hoehe += zeile.height();
                u.breite = std::max(u.breite, int(std::ceil(zeile.naturalTextWidth())));
            }
            layout->endLayout();
            u.absaetze.push_back(std::move(layout));
        }
        u.hoehe = int(std::ceil(hoehe));
        return u;
    }

    /// The rule of gui/dialoge.h (Zeilenbreite) on the screen the box is on.
    int Hoechstbreite() const
    {
        const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
        const QRect frei = bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 640, 480);
        return Zeilenbreite(frei.width(), frei.height(),
                            [this](int breite) { return Zeilen(breite).hoehe; });
    }
};

/// A message box that centres itself once it knows its size, which QMessageBox settles only
/// when it is shown, and that shows its text in a TMeldungstext.
class TBox : public QMessageBox {
public:
    TBox(QMessageBox::Icon symbol, const QString& caption, const QString& text)
        : QMessageBox(symbol, caption, text, QMessageBox::NoButton, Eltern())
    {
        meldung = new TMeldungstext(text, this);
        setDefaultButton(addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
        setEscapeButton(defaultButton());
        setTextFormat(Qt::PlainText);
        ZeigeMeldung();
    }

protected:
    void showEvent(QShowEvent* ereignis) override
    {
        ZeigeMeldung();
        QMessageBox::showEvent(ereignis);
        ZentriereAufBildschirm(*this);
    }
    void changeEvent(QEvent* ereignis) override
    {
        QMessageBox::changeEvent(ereignis);
        // A change of style lays the box out anew, with its own label.
        ZeigeMeldung();
    }

private:
    /// Puts the message in the place of the box's own label, wherever the box's layout has
    /// that label.
    void ZeigeMeldung()
    {
        if (meldung == nullptr)
            return;
        auto* eigenes =
            findChild<QLabel*>(QStringLiteral("qt_msgbox_label"), Qt::FindDirectChildrenOnly);
        if (eigenes == nullptr || layout() == nullptr || layout()->indexOf(eigenes) < 0) {
            // Shown already, or there is no label to stand in for: then the box's own.
            if (layout() == nullptr || layout()->indexOf(meldung) < 0)
                meldung->hide();
            return;
        }
        delete layout()->replaceWidget(eigenes, meldung, Qt::FindDirectChildrenOnly);
        eigenes->hide();
        meldung->show();
    }

    /// Null until the constructor has made it: events may come before.
    TMeldungstext* meldung = nullptr;
};

} // namespace

TEingabeFeld::TEingabeFeld(QWidget* eltern) : QLineEdit(eltern)
{
    InstalliereZugang();
    setValidator(new TFeldregel(this));
}

QRect TEingabeFeld::Zeichenzelle(int stelle) const
{
    const QString t = text();
    if (stelle < 0 || stelle >= t.size() || echoMode() != QLineEdit::Normal)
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
    TEingabeDialog dialog(ZuQString(caption), ZuQString(prompt), ZuQString(text), Eltern());
    if (Ausfuehren(dialog) != QDialog::Accepted)
        return false;
    text = Antwort(Utf16(dialog.Text()));
    return true;
}

void TNativDialoge::ShowBox(const TMeldung& meldung)
{
    static constexpr QMessageBox::Icon symbol[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                   QMessageBox::Critical};
    const std::string titel = AusQString(QCoreApplication::applicationName());
    TBox box(symbol[meldung.art], ZuQString(meldung.Caption(titel)), ZuQString(meldung.text));
    Ausfuehren(box);
}
