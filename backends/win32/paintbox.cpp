/*
 * Keeps the drawn picture in a bitmap held by a memory device context and copies it to the window
 * when Windows asks for a repaint. Drawing calls take logical units of 96 to the inch, turn them
 * into device pixels, paint into the bitmap and mark the touched area of the window as stale. The
 * bitmap is made on demand by the first drawing call after it was dropped, as on a new size or
 * screen scale; until then the window shows its plain background. Font, pen and colours stay
 * selected in the context, so text can be measured without a picture.
 */
#include "backends/win32/paintbox.h"

#include "backends/win32/bildschirm.h"
#include "backends/win32/fensterprozedur.h"
#include "backends/win32/text.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

namespace {

constexpr wchar_t Klassenname[] = L"quorbel.TPaintBox";

// Saturates instead of wrapping, so a point far outside stays on its own side: 2000000000 logical
// units at 144 dpi give 3000000000, which becomes 2147483647.
int Begrenzt(long long wert)
{
    return static_cast<int>(std::clamp<long long>(wert, INT_MIN, INT_MAX));
}

int TextLaenge(const std::wstring& text)
{
    return static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
}

} // namespace

TNativPaintBox::TNativPaintBox(HWND eltern, TFont schrift)
    : fensterschrift(std::move(schrift)), dc(CreateCompatibleDC(nullptr))
{
    static const ATOM klasse = RegistriereKlasse(Klassenname, &Fensterprozedur<TNativPaintBox>);
    if (klasse == 0 || !dc)
        throw std::runtime_error("the paint box cannot be created");
    // The placeholder bitmap of a new memory context. VerwirfBild selects it back, because GDI
    // does not delete a bitmap that is still selected.
    leeresBild = GetCurrentObject(dc.get(), OBJ_BITMAP);
    SetBkMode(dc.get(), OPAQUE);
    // Created without a size: the parent moves it into place later, and the WM_SIZE this brings is
    // then handled by Nachricht.
    fenster.reset(CreateWindowExW(0, Klassenname, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0,
                                  0, 0, 0, eltern, nullptr, GetModuleHandleW(nullptr), nullptr));
    if (!fenster)
        throw std::runtime_error("the paint box cannot be created");
    // Until here the window's messages went to the default procedure.
    SetWindowLongPtrW(fenster.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Needs the window, whose dpi it asks for, and has to run before the first text is drawn or
    // measured.
    UebernimmSchrift();
}

TNativPaintBox::~TNativPaintBox()
{
    // The window may outlive this object by a message or two while it is destroyed.
    if (fenster)
        SetWindowLongPtrW(fenster.get(), GWLP_USERDATA, 0);
}

LRESULT TNativPaintBox::Nachricht(UINT nachricht, WPARAM w, LPARAM l)
{
    switch (nachricht) {
    case WM_NCDESTROY: {
        // Destroyed with its parent: the handle is no longer the box's to destroy.
        const HWND hwnd = fenster.release();
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        return DefWindowProcW(hwnd, nachricht, w, l);
    }
    case WM_ERASEBKGND:
        return 1; // the picture covers the whole window
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC ziel = BeginPaint(fenster.get(), &ps);
        const RECT& r = ps.rcPaint;
        // Picture and client area share one origin and scale, so the stale rectangle serves as
        // source and target alike.
        if (bitmap) {
            BitBlt(ziel, r.left, r.top, r.right - r.left, r.bottom - r.top, dc.get(), r.left, r.top,
                   SRCCOPY);
        } else {
            FillRect(ziel, &r, GetSysColorBrush(COLOR_BTNFACE));
        }
        EndPaint(fenster.get(), &ps);
        return 0;
    }
    // Only drops the picture. The next drawing call makes one of the new size through Bild.
    case WM_SIZE:
        VerwirfBild();
        InvalidateRect(fenster.get(), nullptr, FALSE);
        return 0;
    case WM_GETOBJECT:
        // A screen reader or UI Automation asks for the box's accessible object.
        if (const LRESULT objekt = zugang.Antworte(fenster.get(), w, l); objekt != 0)
            return objekt;
        return DefWindowProcW(fenster.get(), nachricht, w, l);
    // Reaches a child window after its parent has dealt with the new dpi. The old picture was
    // drawn at the old scale, so it goes even if the size stays the same.
    case WM_DPICHANGED_AFTERPARENT:
        UebernimmSchrift();
        VerwirfBild();
        InvalidateRect(fenster.get(), nullptr, FALSE);
        return 0;
    default:
        return DefWindowProcW(fenster.get(), nachricht, w, l);
    }
}

// Brings font, pen and colours in line with the system's colours and the window's dpi. If a new
// font or pen cannot be made, it throws with the old ones still selected and schriftDpi unchanged,
// so a later call tries again.
void TNativPaintBox::UebernimmSchrift()
{
    fensterfarbe = GetSysColor(COLOR_BTNFACE);
    const COLORREF textfarbe = GetSysColor(COLOR_WINDOWTEXT);
    dpi = ::Dpi(fenster.get());
    // A missing pen marks the first call. A new text colour needs a new pen, since a pen's colour
    // is fixed, while the context's text colour is simply set below.
    if (dpi != schriftDpi || textfarbe != schriftfarbe || !linie) {
        // The window's font, its character height scaled to the screen.
        TSchrift neueSchrift(CreateFontW(
            -Skaliert(fensterschrift.Height, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
            DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
            DEFAULT_PITCH | FF_SWISS, ZuUtf16(fensterschrift.Name).c_str()));
        TStift neueLinie(CreatePen(PS_SOLID, std::max(1, Skaliert(1, dpi)), textfarbe));
        if (!neueSchrift || !neueLinie)
            throw std::runtime_error("the paint box's font cannot be created");
        // The new objects are selected before the members let go of the old ones, as GDI objects
        // must not be deleted while selected.
        SelectObject(dc.get(), neueSchrift.get());
        SelectObject(dc.get(), neueLinie.get());
        schrift = std::move(neueSchrift);
        linie = std::move(neueLinie);
        schriftDpi = dpi;
        TEXTMETRICW masse{};
        GetTextMetricsW(dc.get(), &masse);
        zeilenhoehe = masse.tmHeight;
    }
    schriftfarbe = textfarbe;
    SetTextColor(dc.get(), schriftfarbe);
    SetBkColor(dc.get(), fensterfarbe);
}

void TNativPaintBox::VerwirfBild()
{
    SelectObject(dc.get(), leeresBild);
    bitmap.reset();
    bildgroesse = SIZE{};
}

// Makes sure a picture of the window's present size exists. False means there is nothing to draw
// on, as when the client area is empty; callers then skip their drawing.
bool TNativPaintBox::Bild()
{
    RECT innen{};
    GetClientRect(fenster.get(), &innen);
    if (!bitmap || innen.right != bildgroesse.cx || innen.bottom != bildgroesse.cy)
        NeuesBild();
    return bitmap != nullptr;
}

void TNativPaintBox::NeuesBild()
{
    VerwirfBild();
    RECT innen{};
    GetClientRect(fenster.get(), &innen);
    if (innen.right <= 0 || innen.bottom <= 0)
        return;
    bildgroesse = SIZE{innen.right, innen.bottom};
    const BITMAPINFO info = FarbbildKopf(bildgroesse.cx, bildgroesse.cy);
    void* punkte = nullptr;
    TBitmap neu(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &punkte, nullptr, 0));
    if (!neu)
        throw std::runtime_error("the paint box's picture cannot be created");
    SelectObject(dc.get(), neu.get());
    bitmap = std::move(neu);
    // A fresh DIB section is all zero, hence black, until it is filled.
    Fuelle();
}

void TNativPaintBox::Fuelle()
{
    if (!bitmap)
        return;
    const RECT alles{0, 0, bildgroesse.cx, bildgroesse.cy};
    // ExtTextOut with nothing but the opaque rectangle fills in the background colour, which
    // is the window colour, without a brush.
    ExtTextOutW(dc.get(), 0, 0, ETO_OPAQUE, &alles, nullptr, 0, nullptr);
}

void TNativPaintBox::Refresh()
{
    // Comes first, so that Fuelle clears with the current background colour.
    UebernimmSchrift();
    RECT innen{};
    GetClientRect(fenster.get(), &innen);
    // A picture of another size goes; without one, the window shows its colour alone.
    if (innen.right != bildgroesse.cx || innen.bottom != bildgroesse.cy)
        VerwirfBild();
    else
        Fuelle();
    RedrawWindow(fenster.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

std::int32_t TNativPaintBox::Width() const
{
    RECT innen{};
    GetClientRect(fenster.get(), &innen);
    // Rounded down: 1001 device pixels at 144 dpi are 667 logical ones.
    return static_cast<std::int32_t>(static_cast<long long>(innen.right) * 96 / dpi);
}

std::int32_t TNativPaintBox::Height() const
{
    RECT innen{};
    GetClientRect(fenster.get(), &innen);
    return static_cast<std::int32_t>(static_cast<long long>(innen.bottom) * 96 / dpi);
}

// Takes device pixels, not logical units, and reads the stored picture rather than the screen.
COLORREF TNativPaintBox::Bildpunkt(int x, int y) const
{
    if (!bitmap)
        return CLR_INVALID;
    return GetPixel(dc.get(), x, y);
}

int TNativPaintBox::Geraet(std::int32_t logisch) const noexcept
{
    // Rounded down, so that neighbouring logical pixels never land on one device pixel.
    long long wert = static_cast<long long>(logisch) * dpi;
    // Division alone would round negative values towards zero. At 144 dpi, -1 gives -144 and then
    // -(239 / 96) = -2, where -144 / 96 would give -1.
    wert = wert >= 0 ? wert / 96 : -((-wert + 95) / 96);
    return Begrenzt(wert);
}

// Rounded up, so that text placed at x plus TextWidth never starts inside the text before it: 100
// device pixels at 144 dpi become 67, and Geraet(67) is 100 again.
std::int32_t TNativPaintBox::Logisch(int geraet) const noexcept
{
    return static_cast<std::int32_t>((static_cast<long long>(geraet) * 96 + dpi - 1) / dpi);
}

void TNativPaintBox::Zeige(RECT bereich) const
{
    if (bitmap)
        InvalidateRect(fenster.get(), &bereich, FALSE);
}

void TNativPaintBox::Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    const POINT von{Geraet(x1), Geraet(y1)};
    const POINT bis{Geraet(x2), Geraet(y2)};
    if (!Bild())
        return;
    MoveToEx(dc.get(), von.x, von.y, nullptr);
    ::LineTo(dc.get(), bis.x, bis.y);
    // The pen's width reaches to both sides of the line, and a rectangle's right and bottom edges
    // are exclusive; the margin covers both.
    const int rand = Skaliert(1, dpi) + 1;
    Zeige(RECT{Begrenzt(static_cast<long long>(std::min(von.x, bis.x)) - rand),
               Begrenzt(static_cast<long long>(std::min(von.y, bis.y)) - rand),
               Begrenzt(static_cast<long long>(std::max(von.x, bis.x)) + rand),
               Begrenzt(static_cast<long long>(std::max(von.y, bis.y)) + rand)});
}

void TNativPaintBox::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    if (!Bild())
        return;
    const std::wstring breit = ZuUtf16(text);
    SIZE groesse{};
    GetTextExtentPoint32W(dc.get(), breit.data(), TextLaenge(breit), &groesse);
    const int links = Geraet(x);
    const int oben = Geraet(y);
    const RECT zelle{links, oben, Begrenzt(static_cast<long long>(links) + groesse.cx),
                     Begrenzt(static_cast<long long>(oben) + zeilenhoehe)};
    // The opaque cell replaces what was there, so a shorter text drawn over a longer one leaves
    // the longer one's tail standing.
    ExtTextOutW(dc.get(), links, oben, ETO_OPAQUE, &zelle, breit.data(),
                static_cast<UINT>(TextLaenge(breit)), nullptr);
    Zeige(zelle);
}

std::int32_t TNativPaintBox::TextWidth(std::string_view text)
{
    const std::wstring breit = ZuUtf16(text);
    SIZE groesse{};
    GetTextExtentPoint32W(dc.get(), breit.data(), TextLaenge(breit), &groesse);
    return Logisch(groesse.cx);
}

std::int32_t TNativPaintBox::TextHeight(std::string_view) { return Logisch(zeilenhoehe); }

void TNativPaintBox::NameGeaendert()
{
    // The name is set before the event goes out, so that a listener asking at once gets the new
    // one.
    SetWindowTextW(fenster.get(), ZuUtf16(AccessibleName()).c_str());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, fenster.get(), OBJID_CLIENT, CHILDID_SELF);
}

void TNativPaintBox::BeschreibungGeaendert()
{
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, fenster.get(), OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, fenster.get(), OBJID_CLIENT, CHILDID_SELF);
}
