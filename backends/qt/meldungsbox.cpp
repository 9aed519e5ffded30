#include "backends/qt/dialoge.h"

#include "backends/qt/text.h"
#include "backends/qt/zugang.h"
#include "gui/anwendung.h"
#include "gui/meldung.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

/// The free area of the screen that `w` is on.
static QRect FreieFlaeche(const QWidget& w)
{
    const QScreen* bildschirm = w.screen() ? w.screen() : QGuiApplication::primaryScreen();
    return bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 640, 480);
}

/// The message of a box: plain text, its lines wrapped as gui/meldung.h says (Zeilenbreite),
/// so that the whole text, closing quote and full stop included, is always shown. A line feed
/// starts a new line.
///
/// A QLabel that wraps by itself wraps only at blanks: a long word would run past the box's
/// right edge, and the screen's. This one breaks such a word where it reaches the edge.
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

    /// The rule of gui/meldung.h (Zeilenbreite) on the screen the box is on.
    int Hoechstbreite() const
    {
        const QRect frei = FreieFlaeche(*this);
        return Zeilenbreite(frei.width(), frei.height(),
                            [this](int breite) { return Zeilen(breite).hoehe; });
    }
};

TMeldungsbox::TMeldungsbox(TMeldung::TArt art, const QString& caption, const QString& text,
                           QWidget* eltern)
    : QDialog(eltern), art(art), meldung(new TMeldungstext(text, this))
{
    InstalliereZugang();
    setWindowTitle(caption);
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->setCenterButtons(
        style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // The icon of its kind, as the style draws it for message boxes, top left; beside it the
    // text, 7 pixels from the icon or 15 from the edge; below both the button.
    auto* raster = new QGridLayout(this);
    const int mitSymbol = art != TMeldung::Nachricht ? 1 : 0;
    if (mitSymbol) {
        const int groesse = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        auto* symbol = new QLabel(this);
        symbol->setPixmap(style()
                              ->standardIcon(art == TMeldung::Information
                                                 ? QStyle::SP_MessageBoxInformation
                                                 : QStyle::SP_MessageBoxCritical,
                                             nullptr, this)
                              .pixmap(QSize(groesse, groesse), devicePixelRatio()));
        symbol->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        raster->addWidget(symbol, 0, 0, 2, 1, Qt::AlignTop);
    }
    raster->addItem(new QSpacerItem(mitSymbol ? 7 : 15, 1, QSizePolicy::Fixed, QSizePolicy::Fixed),
                    0, mitSymbol, 2, 1);
    raster->addWidget(meldung, 0, mitSymbol + 1);
    raster->addWidget(knoepfe, raster->rowCount(), 0, 1, raster->columnCount());
    raster->setSizeConstraint(QLayout::SetNoConstraint);
}

QString TMeldungsbox::Text() const { return meldung->text(); }

void TMeldungsbox::showEvent(QShowEvent* ereignis)
{
    SetzeGroesse();
    QDialog::showEvent(ereignis);
    ZentriereAufBildschirm(*this);
    // A screen reader reads an alert whole as it opens: caption, text and button.
    QAccessibleEvent alarm(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alarm);
}

void TMeldungsbox::SetzeGroesse()
{
    // As wide as its content, and at least as wide as its caption with room for the title
    // bar's buttons; but never wider than the screen allows (more on a small screen, which it
    // may fill, than on a large one); as high as its content at that width.
    const int frei = FreieFlaeche(*this).width();
    const int grenze = frei <= 1024 ? frei : std::min(frei - 480, 1000);
    QLayout& raster = *layout();
    raster.activate();
    const QFontMetrics titelschrift(QApplication::font("QMdiSubWindowTitleBar"));
    const int breite =
        std::max(raster.totalMinimumSize().width(),
                 std::min(titelschrift.horizontalAdvance(windowTitle()) + 50, grenze));
    setFixedSize(breite, raster.totalHeightForWidth(breite)); // the text's height for width
}

void TNativDialoge::ShowBox(const TMeldung& meldung)
{
    const std::string titel = TApplication::Title();
    TMeldungsbox box(meldung.art, ZuQString(meldung.Caption(titel)), ZuQString(meldung.text),
                     Besitzer());
    ZeigeModal(box);
}
