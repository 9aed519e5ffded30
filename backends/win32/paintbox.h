#pragma once
/// The paint box of the main window on Win32: a child window that keeps its picture in a
/// backing bitmap. The tree drawing paints through TPaintBox and TCanvas at once, inside the
/// command that draws; every call paints into the bitmap straight away and marks its place for
/// repainting, and the window's paint handler only copies the bitmap to the screen. The window
/// keeps no tree and draws none by itself: a change of size or of the screen's resolution
/// leaves it cleared until the next drawing.
///
/// Coordinates are logical pixels, 96 to the inch, as on Linux: on a display set to 150 % the
/// bitmap has 1.5 device pixels to a logical one and the font is made for that size, so texts
/// stay sharp. Texts are drawn in the window's font (TForm::Font) in the
/// system's window text colour (COLOR_WINDOWTEXT), each on its cell filled with the window
/// colour (COLOR_BTNFACE); lines are solid, one logical pixel wide, in the window text colour.

#include "backends/win32/griff.h"
#include "backends/win32/zugang.h"
#include "gui/form.h"
#include "gui/paintbox.h"

#include "backends/win32/win32.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The header of the paint box's picture: a device-independent bitmap of 32 bits a pixel (blue,
/// green, red, unused), its top row first. The tests read the screen in the same form.
inline BITMAPINFO FarbbildKopf(int breite, int hoehe)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = breite;
    info.bmiHeader.biHeight = -hoehe;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

class TNativPaintBox : public TPaintBox, private TLinienCanvas {
public:
    /// A child window of `eltern`, at first of no size: its owner places it and keeps it on
    /// the client area (MoveWindow). It draws its texts in the window's font `schrift`.
    TNativPaintBox(HWND eltern, TFont schrift);
    ~TNativPaintBox() override;
    TNativPaintBox(const TNativPaintBox&) = delete;
    TNativPaintBox& operator=(const TNativPaintBox&) = delete;

    HWND Handle() const noexcept { return fenster.get(); }

    /// Fills the whole picture with the window colour and repaints the window before it
    /// returns. The picture then matches the window's size and resolution, and the system's
    /// colours are taken anew.
    void Refresh() override;
    std::int32_t Width() const override;
    std::int32_t Height() const override;
    TCanvas& Canvas() override { return *this; }

    /// Dots per inch of the window's screen: 96 for 100 %, 144 for 150 %.
    UINT Dpi() const noexcept { return dpi; }
    /// One pixel of the picture, in device pixels; CLR_INVALID outside it.
    COLORREF Bildpunkt(int x, int y) const;

protected:
    /// A change of the box's name (also the window's text) or of its description, which is its
    /// value too, is announced to screen readers (EVENT_OBJECT_NAMECHANGE,
    /// EVENT_OBJECT_DESCRIPTIONCHANGE and EVENT_OBJECT_VALUECHANGE); the accessible object that
    /// gives them the texts is backends/win32/zugang.h.
    void NameGeaendert() override;
    void BeschreibungGeaendert() override;

private:
    void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    std::int32_t TextWidth(std::string_view text) override;
    std::int32_t TextHeight(std::string_view text) override;

    template <class T>
    friend LRESULT CALLBACK Fensterprozedur(HWND hwnd, UINT nachricht, WPARAM w, LPARAM l);
    LRESULT Nachricht(UINT nachricht, WPARAM w, LPARAM l);

    /// Takes the system's colours, and the font and pen for the window's resolution if that
    /// has changed.
    void UebernimmSchrift();
    /// The picture goes; until the next drawing the window shows its colour alone. A picture
    /// is made only when something is drawn: a maximized window's would cost the start-up time
    /// to make and to fill.
    void VerwirfBild();
    /// Makes sure there is a picture of the window's size (a new one is cleared); false while
    /// the window has no size.
    bool Bild();
    void NeuesBild();
    void Fuelle();
    /// A logical coordinate in device pixels.
    int Geraet(std::int32_t logisch) const noexcept;
    /// A length in device pixels as logical pixels, rounded up so that it covers them.
    std::int32_t Logisch(int geraet) const noexcept;
    /// Marks `bereich` (device pixels) for the next repaint of the window.
    void Zeige(RECT bereich) const;

    TFont fensterschrift;
    /// What screen readers ask for; made at their first question.
    TZugang zugang{*this};
    UINT dpi = 96;
    /// The resolution the font and pen were made for; 0 before the first.
    UINT schriftDpi = 0;
    COLORREF fensterfarbe = 0;
    COLORREF schriftfarbe = 0;
    int zeilenhoehe = 0;
    SIZE bildgroesse{};

    /// The bitmap a new device context comes with, selected while there is no picture.
    HGDIOBJ leeresBild = nullptr;
    TSchrift schrift;
    TStift linie;
    TBitmap bitmap;
    /// Declared after what is selected into it, so that it is deleted first.
    TSpeicherDC dc;
    /// Declared last, so that the window is gone before anything its procedure uses.
    TFensterGriff fenster;
};
