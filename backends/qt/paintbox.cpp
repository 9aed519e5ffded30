#include "backends/qt/paintbox.h"

#include "backends/qt/text.h"
#include "backends/qt/textcache_p.h"
#include "backends/qt/zugang.h"

#include <QAccessible>
#include <QEvent>
#include <QPaintEvent>
#include <QPen>

// The picture is made only when something is drawn on it or it is read. Until then the box
// is cleared, and the paint event fills it with the window colour directly, which looks the
// same. A maximized window needs a picture of 8 MB at 1920 x 1080; allocating and filling it
// before the first paint, only to show the window colour, made the start-up markedly slower
// than a bare window's (bench/start_quorbel.cpp beside bench/start_basis.cpp, scripts/bench).

TNativPaintBox::TNativPaintBox(QWidget* parent)
    : QWidget(parent), texte(std::make_unique<TQtTextCache>(font()))
{
    InstalliereZugang();
    // paintEvent covers every pixel asked for: no fill of the window's background beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    UebernimmSchrift();
}

TNativPaintBox::~TNativPaintBox() { BeendeMalen(); }

void TNativPaintBox::UebernimmSchrift()
{
    BeendeMalen();
    fensterfarbe = palette().color(QPalette::Window);
    schriftfarbe = palette().color(QPalette::WindowText);
    // Lines in the text colour keep the contrast of the texts under any palette; under the
    // standard light one that is black.
    linienstift = QPen(schriftfarbe, 1, Qt::SolidLine);
    texte->SetzeSchrift(font());
}

bool TNativPaintBox::BildPasst() const
{
    return bild.size() == size() * devicePixelRatioF() &&
           bild.devicePixelRatio() == devicePixelRatioF();
}

void TNativPaintBox::SchaffeBild() const
{
    if (!bild.isNull() || size().isEmpty())
        return;
    const qreal verhaeltnis = devicePixelRatioF();
    bild = QImage(size() * verhaeltnis, QImage::Format_RGB32);
    bild.setDevicePixelRatio(verhaeltnis);
    // Texts are measured for the widget; the picture must resolve fonts at the same
    // resolution, or a font sized in points would be drawn wider or narrower than measured.
    bild.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    bild.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    bild.fill(fensterfarbe);
}

// The painter stays open between drawing calls: one opened per call made drawing a large
// tree slower (bench/zeichnen_bench.cpp).
QPainter* TNativPaintBox::Maler()
{
    if (!maler.isActive()) {
        SchaffeBild();
        if (bild.isNull())
            return nullptr;
        maler.begin(&bild);
        maler.setFont(texte->Schrift());
        maler.setPen(linienstift);
        stiftFuerText = false;
    }
    return &maler;
}

void TNativPaintBox::BeendeMalen() const
{
    if (maler.isActive())
        maler.end();
}

const QImage& TNativPaintBox::Bild() const
{
    BeendeMalen();
    SchaffeBild();
    return bild;
}

void TNativPaintBox::Refresh()
{
    UebernimmSchrift();
    texte->NeueZeichnung();
    // A picture that fits is cleared and used again: a command draws right after this, and
    // filling costs less than a new allocation.
    if (!bild.isNull() && BildPasst())
        bild.fill(fensterfarbe);
    else
        bild = QImage();
    repaint();
}

void TNativPaintBox::NameGeaendert() { setAccessibleName(ZuQString(AccessibleName())); }

void TNativPaintBox::BeschreibungGeaendert()
{
    const QString vorher = accessibleDescription();
    const QString beschreibung = ZuQString(AccessibleDescription());
    setAccessibleDescription(beschreibung);
    // The description is the diagram's text too (backends/qt/zugang.h); a braille display that
    // shows the text learns of the change from this.
    QAccessibleTextUpdateEvent ereignis(this, 0, vorher, beschreibung);
    QAccessible::updateAccessibility(&ereignis);
}

std::int32_t TNativPaintBox::Width() const { return width(); }

std::int32_t TNativPaintBox::Height() const { return height(); }

void TNativPaintBox::Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    if (QPainter* p = Maler()) {
        if (stiftFuerText) {
            p->setPen(linienstift);
            stiftFuerText = false;
        }
        p->drawLine(x1, y1, x2, y2);
    }
    update();
}

void TNativPaintBox::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    const TQtText& gemessen = texte->Gemessen(text);
    if (QPainter* p = Maler()) {
        const QFontMetrics& masse = texte->Masse();
        p->fillRect(QRect(x, y, gemessen.breite, masse.height()), fensterfarbe);
        if (!stiftFuerText) {
            p->setPen(schriftfarbe);
            stiftFuerText = true;
        }
        p->drawText(QPoint(x, y + masse.ascent()), gemessen.text);
    }
    update();
}

std::int32_t TNativPaintBox::TextWidth(std::string_view text)
{
    return texte->Gemessen(text).breite;
}

std::int32_t TNativPaintBox::TextHeight(std::string_view) { return texte->Masse().height(); }

void TNativPaintBox::paintEvent(QPaintEvent* event)
{
    BeendeMalen();
    // On a screen of another pixel ratio the picture would be shown scaled and blurred; like a
    // change of size, that clears the box.
    if (!bild.isNull() && bild.devicePixelRatio() != devicePixelRatioF())
        bild = QImage();
    QPainter maler(this);
    if (bild.isNull())
        maler.fillRect(event->rect(), fensterfarbe);
    else
        maler.drawImage(QPoint(0, 0), bild);
}

void TNativPaintBox::resizeEvent(QResizeEvent*)
{
    BeendeMalen();
    bild = QImage();
}

void TNativPaintBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        UebernimmSchrift();
    QWidget::changeEvent(event);
}
