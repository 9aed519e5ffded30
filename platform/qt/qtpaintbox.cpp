#include "platform/qt/qtpaintbox.h"

#include "platform/qt/qttext.h"

#include <QEvent>
#include <QPen>

namespace {
const QPen Linienstift(Qt::black, 1, Qt::SolidLine);
}

TQtPaintBox::TQtPaintBox(QWidget* parent) : QWidget(parent), schrift(font()), masse(schrift)
{
    UebernimmSchrift();
    NeuesBild();
}

TQtPaintBox::~TQtPaintBox() { BeendeMalen(); }

void TQtPaintBox::UebernimmSchrift()
{
    BeendeMalen();
    fensterfarbe = palette().color(QPalette::Window);
    schriftfarbe = palette().color(QPalette::WindowText);
    if (schrift != font()) {
        schrift = font();
        masse = QFontMetrics(schrift);
        texte.clear();
        reihe.clear();
        vorigeReihe.clear();
        naechste = 0;
        letzter = nullptr;
    }
}

void TQtPaintBox::NeuesBild()
{
    BeendeMalen();
    const qreal verhaeltnis = devicePixelRatioF();
    bild = QImage(size() * verhaeltnis, QImage::Format_RGB32);
    bild.setDevicePixelRatio(verhaeltnis);
    // Texts are measured for the widget; the picture must resolve fonts at the same
    // resolution, or a font sized in points would be drawn wider or narrower than measured.
    bild.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    bild.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    bild.fill(fensterfarbe);
}

QPainter* TQtPaintBox::Maler()
{
    if (!maler.isActive()) {
        if (bild.isNull())
            return nullptr;
        maler.begin(&bild);
        maler.setFont(schrift);
        maler.setPen(Linienstift);
        stiftFuerText = false;
    }
    return &maler;
}

void TQtPaintBox::BeendeMalen() const
{
    if (maler.isActive())
        maler.end();
}

const QImage& TQtPaintBox::Bild() const
{
    BeendeMalen();
    return bild;
}

void TQtPaintBox::Refresh()
{
    UebernimmSchrift();
    NeueZeichnung();
    if (bild.size() != size() * devicePixelRatioF() ||
        bild.devicePixelRatio() != devicePixelRatioF())
        NeuesBild();
    else
        bild.fill(fensterfarbe);
    repaint();
}

void TQtPaintBox::SetAccessibleName(std::string_view name) { setAccessibleName(ZuQString(name)); }

void TQtPaintBox::SetAccessibleDescription(std::string_view text)
{
    // A screen reader announces every change, so an unchanged description is not set again.
    const QString beschreibung = ZuQString(text);
    if (accessibleDescription() != beschreibung)
        setAccessibleDescription(beschreibung);
}

std::int32_t TQtPaintBox::Width() const { return width(); }

std::int32_t TQtPaintBox::Height() const { return height(); }

void TQtPaintBox::MoveTo(std::int32_t x, std::int32_t y) { stift = QPoint(x, y); }

void TQtPaintBox::LineTo(std::int32_t x, std::int32_t y)
{
    const QPoint ziel(x, y);
    if (QPainter* p = Maler()) {
        if (stiftFuerText) {
            p->setPen(Linienstift);
            stiftFuerText = false;
        }
        p->drawLine(stift, ziel);
    }
    stift = ziel;
    update();
}

void TQtPaintBox::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    const TGemessen& gemessen = Gemessen(text);
    if (QPainter* p = Maler()) {
        p->fillRect(QRect(x, y, gemessen.breite, masse.height()), fensterfarbe);
        if (!stiftFuerText) {
            p->setPen(schriftfarbe);
            stiftFuerText = true;
        }
        p->drawText(QPoint(x, y + masse.ascent()), gemessen.text);
    }
    update();
}

std::int32_t TQtPaintBox::TextWidth(std::string_view text) { return Gemessen(text).breite; }

std::int32_t TQtPaintBox::TextHeight(std::string_view) { return masse.height(); }

const TQtPaintBox::TGemessen& TQtPaintBox::Gemessen(std::string_view text)
{
    if (letzter != nullptr && letzter->first == text)
        return letzter->second;
    TTexte::value_type* eintrag = nullptr;
    if (naechste < vorigeReihe.size() && vorigeReihe[naechste]->first == text) {
        eintrag = vorigeReihe[naechste];
    } else if (auto gefunden = texte.find(text); gefunden != texte.end()) {
        eintrag = &*gefunden;
    } else {
        QString q = ZuQString(text);
        const std::int32_t breite = masse.horizontalAdvance(q);
        // Marked as asked for by neither this drawing nor the last.
        const TGemessen neu{std::move(q), breite, zeichnung - 2, 0};
        eintrag = &*texte.emplace(std::string(text), neu).first;
    }
    TGemessen& g = eintrag->second;
    if (g.zeichnung != zeichnung) {
        // Asked for by the last drawing too: this one goes on in the same order from there,
        // also past a node that was inserted or deleted in between.
        if (g.zeichnung == zeichnung - 1)
            naechste = g.stelle + 1;
        g.zeichnung = zeichnung;
        g.stelle = static_cast<std::uint32_t>(reihe.size());
        reihe.push_back(eintrag);
    }
    letzter = eintrag;
    return g;
}

void TQtPaintBox::NeueZeichnung()
{
    if (texte.size() > 2 * reihe.size() + 64)
        std::erase_if(texte, [this](const auto& t) { return t.second.zeichnung != zeichnung; });
    vorigeReihe.swap(reihe);
    reihe.clear();
    naechste = 0;
    letzter = nullptr;
    ++zeichnung;
}

void TQtPaintBox::paintEvent(QPaintEvent*)
{
    // On a screen of another pixel ratio the picture would be shown scaled and blurred; like a
    // change of size, that starts a new one.
    if (bild.devicePixelRatio() != devicePixelRatioF())
        NeuesBild();
    BeendeMalen();
    QPainter(this).drawImage(QPoint(0, 0), bild);
}

void TQtPaintBox::resizeEvent(QResizeEvent*) { NeuesBild(); }

void TQtPaintBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange)
        UebernimmSchrift();
    QWidget::changeEvent(event);
}
