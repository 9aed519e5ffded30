#include "backends/qt/dialoge.h"

#include "backends/qt/text.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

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
        : QMessageBox(symbol, caption, text, QMessageBox::NoButton, Dialogeltern())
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

void TNativDialoge::ShowBox(const TMeldung& meldung)
{
    static constexpr QMessageBox::Icon symbol[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                   QMessageBox::Critical};
    const std::string titel = AusQString(QCoreApplication::applicationName());
    TBox box(symbol[meldung.art], ZuQString(meldung.Caption(titel)), ZuQString(meldung.text));
    ZeigeModal(box);
}
