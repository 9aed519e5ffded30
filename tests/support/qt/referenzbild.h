#pragma once
/// The reference against which the paint box's texts are checked: what QPainter itself draws
/// for a text in the paint box's font and colours. Glyph shapes are never compared with stored
/// pixels, only with this.

#include "backends/qt/paintbox.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

/// `text` drawn by QPainter with `pb`'s font and colours, the top-left corner of its cell at
/// `ecke` (logical pixels), on a picture of the size and resolution of `pb`'s at the pixel
/// ratio `verhaeltnis` (by default that of `pb`'s picture).
inline QImage Referenzbild(const TNativPaintBox& pb, QPoint ecke, const QString& text,
                           qreal verhaeltnis = 0)
{
    const QImage& vorbild = pb.Bild();
    if (verhaeltnis == 0)
        verhaeltnis = vorbild.devicePixelRatio();
    QImage bild(vorbild.size() / vorbild.devicePixelRatio() * verhaeltnis, vorbild.format());
    bild.setDevicePixelRatio(verhaeltnis);
    bild.setDotsPerMeterX(vorbild.dotsPerMeterX());
    bild.setDotsPerMeterY(vorbild.dotsPerMeterY());
    bild.fill(pb.palette().color(QPalette::Window));
    QPainter p(&bild);
    p.setFont(pb.font());
    p.setPen(pb.palette().color(QPalette::WindowText));
    p.drawText(ecke + QPoint(0, QFontMetrics(pb.font()).ascent()), text);
    return bild;
}
