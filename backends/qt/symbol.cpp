#include "backends/qt/symbol.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>

#include <algorithm>
#include <cstring>

namespace {

// Creating the window renders its icon for the window manager at four sizes. With the SVG
// engine that loads the engine's plugin and draws the picture four times, a large part of
// what a bare window takes to start; decoding four PNG files instead still costs much of
// that, mostly in finding an image reader (the start-up beside a bare window:
// bench/start_quorbel.cpp, bench/startpaare.py, scripts/bench). The same four pictures,
// rendered by the SVG engine while building (backends/qt/symbolbilder.cpp), are served here
// as bare pixels; any other size, mode or state is left to the SVG engine, loaded when first
// asked.
class TSymbolEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        if (modus == QIcon::Normal && zustand == QIcon::Off &&
            groesse.width() == groesse.height() &&
            std::ranges::count(VorgezeichneteSymbolgroessen, groesse.width()) != 0) {
            const QByteArray pixel =
                QResource(QStringLiteral(":/quorbel/quorbel-%1.argb").arg(groesse.width()))
                    .uncompressedData();
            QImage bild(groesse, QImage::Format_ARGB32_Premultiplied);
            if (pixel.size() == bild.sizeInBytes()) {
                std::memcpy(bild.bits(), pixel.constData(), pixel.size());
                return QPixmap::fromImage(std::move(bild));
            }
        }
        return Svg().pixmap(groesse, 1.0, modus, zustand);
    }
    QSize actualSize(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        return Svg().actualSize(groesse, modus, zustand);
    }
    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus,
               QIcon::State zustand) override
    {
        Svg().paint(maler, rechteck, Qt::AlignCenter, modus, zustand);
    }
    QString key() const override { return QStringLiteral("TSymbolEngine"); }
    QIconEngine* clone() const override { return new TSymbolEngine(*this); }

private:
    const QIcon& Svg()
    {
        if (svg.isNull())
            svg = QIcon(QStringLiteral(":/quorbel/quorbel.svg"));
        return svg;
    }

    QIcon svg;
};

} // namespace

QIcon Programmsymbol() { return QIcon(new TSymbolEngine); }
