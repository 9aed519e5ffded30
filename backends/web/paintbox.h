#pragma once
/// The paint box of the page: a canvas filling the page below the menu bar, drawn with the
/// canvas 2D API at the screen's pixel ratio, so that lines and texts are sharp on a Retina
/// iPad. The canvas keeps its picture; a change of the window's size clears it until the next
/// drawing, as the other backends' backing images do. Texts are drawn in the window's font, in
/// the page's text colour on its window colour, each on its cell. For screen readers the canvas
/// is an image named by the paint box's name and described by its description, and a change of
/// the description is announced.

#include "gui/form.h"
#include "gui/paintbox.h"

#include <cstdint>
#include <string_view>

class TNativPaintBox : public TPaintBox, private TLinienCanvas {
public:
    /// Draws its texts in the window's font `schrift`.
    explicit TNativPaintBox(TFont schrift);

    void Refresh() override;
    std::int32_t Width() const override;
    std::int32_t Height() const override;
    TCanvas& Canvas() override { return *this; }

protected:
    void NameGeaendert() override;
    void BeschreibungGeaendert() override;

private:
    void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    std::int32_t TextWidth(std::string_view text) override;
    std::int32_t TextHeight(std::string_view text) override;
};
