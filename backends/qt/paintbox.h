#pragma once
/// The paint box of the main window. The tree drawing paints on it through TPaintBox and
/// TCanvas at once, inside the command that draws, while Qt lets a widget paint only in its
/// paint event. So the widget keeps its picture in a backing image at the screen's pixel
/// ratio: every drawing call paints into that image straight away and asks for the widget to
/// be shown anew, and the paint event only copies the image to the screen. The widget keeps
/// no tree and has no paint handler that draws one: a change of size, or of the screen's pixel
/// ratio, leaves it cleared until the next drawing.
///
/// Texts and lines are drawn in the window text colour of the widget's palette, on its window
/// colour. For screen readers and braille displays the widget is a chart whose text is its
/// accessible description (backends/qt/zugang.h).

#include "gui/paintbox.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string_view>

class TQtTextCache;

class TNativPaintBox : public QWidget, public TPaintBox, private TLinienCanvas {
    Q_OBJECT

public:
    explicit TNativPaintBox(QWidget* parent = nullptr);
    ~TNativPaintBox() override;

    /// Fills the whole picture with the window colour of the widget's palette and repaints the
    /// widget before it returns. The picture then matches the widget's current size and pixel
    /// ratio, and texts and lines are drawn in the widget's font and colours.
    void Refresh() override;
    std::int32_t Width() const override;
    std::int32_t Height() const override;
    TCanvas& Canvas() override { return *this; }
    /// The picture as it stands, in device pixels (its devicePixelRatio tells how many per
    /// logical pixel): cleared, or holding what was drawn since. Painting still open on it is
    /// finished first, so the picture is complete; null for a widget of no size.
    const QImage& Bild() const;

protected:
    /// The description is also the box's text for screen readers and braille displays
    /// (backends/qt/zugang.h); a change is announced as a change of that text.
    void NameGeaendert() override;
    void BeschreibungGeaendert() override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    std::int32_t TextWidth(std::string_view text) override;
    std::int32_t TextHeight(std::string_view text) override;

    /// Whether the picture has the widget's size and pixel ratio.
    bool BildPasst() const;
    /// The picture, made now, cleared, if there is none yet.
    void SchaffeBild() const;
    /// Takes the colours from the widget, and its font for the texts.
    void UebernimmSchrift();
    /// The painter on the picture, opened on first use; null for a widget of no size.
    QPainter* Maler();
    /// Closes the painter, so that the picture can be read, replaced or resized.
    void BeendeMalen() const;

    /// Null while the box is cleared and nothing has been drawn since (see the source).
    mutable QImage bild;
    /// Declared after the picture, so that it is destroyed first.
    mutable QPainter maler;
    /// Whether the painter's pen is the text colour (true) or the line pen (false).
    bool stiftFuerText = false;

    QColor fensterfarbe;
    QColor schriftfarbe;
    /// Solid, one pixel wide, in the text colour.
    QPen linienstift;
    std::unique_ptr<TQtTextCache> texte;
};
