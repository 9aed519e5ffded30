#pragma once
/// The paint box of the main window. The tree drawing paints on it through TPaintBox and
/// TCanvas at once, inside the command that draws, while Qt lets a widget paint only in its
/// paint event. So the widget keeps its picture in a backing image at the screen's pixel
/// ratio: every drawing call paints into that image straight away and asks for the widget to
/// be shown anew, and the paint event only copies the image to the screen. The widget keeps
/// no tree and has no paint handler that draws one: a change of size, or of the screen's pixel
/// ratio, leaves it cleared until the next drawing.

#include "platform/paintbox.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TQtPaintBox : public QWidget, public TPaintBox, private TCanvas {
    Q_OBJECT

public:
    explicit TQtPaintBox(QWidget* parent = nullptr);
    ~TQtPaintBox() override;

    /// Fills the whole picture with the window colour of the widget's palette and repaints the
    /// widget before it returns. The picture then matches the widget's current size and pixel
    /// ratio, and texts are drawn in the widget's font and colours.
    void Refresh() override;
    /// The widget's size in logical pixels, the unit of every drawing call.
    std::int32_t Width() const override;
    std::int32_t Height() const override;
    TCanvas& Canvas() override { return *this; }
    void SetAccessibleName(std::string_view name) override;
    void SetAccessibleDescription(std::string_view text) override;

    /// The picture as it stands, in device pixels (its devicePixelRatio tells how many per
    /// logical pixel). Painting still open on it is finished first, so the picture is complete.
    const QImage& Bild() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    std::int32_t TextWidth(std::string_view text) override;
    std::int32_t TextHeight(std::string_view text) override;

    /// A text as Qt draws it, its width in the current font, the last drawing that asked for
    /// it and the place in that drawing's order of asking.
    struct TGemessen {
        QString text;
        std::int32_t breite;
        std::uint32_t zeichnung;
        std::uint32_t stelle;
    };
    struct TTextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept
        {
            return std::hash<std::string_view>{}(text);
        }
    };
    using TTexte = std::unordered_map<std::string, TGemessen, TTextHash, std::equal_to<>>;

    /// A new picture of the widget's size and pixel ratio, filled with the window colour.
    void NeuesBild();
    /// Takes the colours from the widget, and its font if that has changed: texts measured in
    /// another font are then forgotten.
    void UebernimmSchrift();
    /// The painter on the picture. It is opened on first use and stays open between drawing
    /// calls (a painter opened per call made drawing a large tree a quarter slower); null
    /// while there is no picture (a widget of no size).
    QPainter* Maler();
    /// Closes the painter, so that the picture can be read, replaced or resized.
    void BeendeMalen() const;
    /// `text` converted and measured. Shaping a text for its width costs nearly half as much
    /// as drawing it; a drawing asks for each text twice, and mostly for the texts of the
    /// drawing before, in the same order (a command changes one node and draws the whole tree
    /// anew). So measured texts are kept, until they outnumber twice those that the last
    /// drawing asked for; and the next text is looked for first where the last drawing went
    /// on, which for a large tree is much quicker than looking it up.
    const TGemessen& Gemessen(std::string_view text);
    /// Starts a new drawing, first forgetting the texts that the last one did not ask for if
    /// too many have piled up.
    void NeueZeichnung();

    QImage bild;
    /// Declared after the picture, so that it is destroyed first.
    mutable QPainter maler;
    /// Whether the painter's pen is the text colour (true) or the black line pen (false).
    bool stiftFuerText = false;

    QPoint stift;
    QColor fensterfarbe;
    QColor schriftfarbe;
    QFont schrift;
    QFontMetrics masse;

    TTexte texte;
    /// The text asked for last, or null.
    TTexte::value_type* letzter = nullptr;
    /// Counts the drawings, each begun by a Refresh.
    std::uint32_t zeichnung = 0;
    /// The texts that this drawing and the last one asked for, each once, in the order asked.
    std::vector<TTexte::value_type*> reihe;
    std::vector<TTexte::value_type*> vorigeReihe;
    /// Where in `vorigeReihe` the next text is likely to stand.
    std::size_t naechste = 0;
};
