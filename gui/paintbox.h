#pragma once
/// The drawing surface as the tree drawing sees it, free of any toolkit. Coordinates are
/// pixels with the origin at the top-left corner; texts are Windows-1252 bytes.

#include <cstdint>
#include <string>
#include <string_view>

class TCanvas {
public:
    virtual ~TCanvas() = default;

    /// Sets the pen position; draws nothing.
    virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
    /// A solid line, 1 pixel wide, in the colour of the texts (black under the standard light
    /// colours), from the pen position to (x, y); the pen stays there.
    virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
    /// The text on one line, its cell (TextWidth by TextHeight) filled with the window's
    /// colour first, the cell's top-left corner at (x, y).
    virtual void TextOut(std::int32_t x, std::int32_t y, std::string_view text) = 0;
    virtual std::int32_t TextWidth(std::string_view text) = 0;
    virtual std::int32_t TextHeight(std::string_view text) = 0;
};

/// A canvas that keeps the pen position itself, for a backend that draws whole lines.
class TLinienCanvas : public TCanvas {
public:
    void MoveTo(std::int32_t x, std::int32_t y) final
    {
        stiftX = x;
        stiftY = y;
    }
    void LineTo(std::int32_t x, std::int32_t y) final
    {
        Linie(stiftX, stiftY, x, y);
        MoveTo(x, y);
    }

protected:
    /// The line of LineTo, from (x1, y1) to (x2, y2).
    virtual void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;

private:
    std::int32_t stiftX = 0;
    std::int32_t stiftY = 0;
};

class TPaintBox {
public:
    virtual ~TPaintBox() = default;

    /// Fills the whole box with the window's colour; done on screen before it returns.
    virtual void Refresh() = 0;
    /// The box's size in logical pixels, the unit of every drawing call: on a screen of 150 %
    /// a backend draws each of them as one and a half of the screen's.
    virtual std::int32_t Width() const = 0;
    virtual std::int32_t Height() const = 0;
    virtual TCanvas& Canvas() = 0;

    /// What a screen reader announces for the box, and its description of what the box shows
    /// (Windows-1252). The box keeps both; a backend gives them to the system's accessibility
    /// and announces a change, and only a change: setting the text the box has already
    /// announces nothing.
    void SetAccessibleName(std::string_view name);
    void SetAccessibleDescription(std::string_view beschreibung);
    const std::string& AccessibleName() const noexcept { return zugangsname; }
    const std::string& AccessibleDescription() const noexcept { return zugangsbeschreibung; }

protected:
    /// Called after the name, or the description, has become another text: the backend hands
    /// it on and announces it. A box that nobody reads aloud does nothing.
    virtual void NameGeaendert() {}
    virtual void BeschreibungGeaendert() {}

private:
    std::string zugangsname;
    std::string zugangsbeschreibung;
};
