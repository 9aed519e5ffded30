/*
 * Passes each drawing and measuring call on to the page's canvas functions. Texts become UTF-16
 * first, in a local TJsText that must live until the call returns, as the page gets only its
 * pointer. Neither size nor picture is kept here.
 */
#include "backends/web/paintbox.h"

#include "backends/web/seite.h"
#include "backends/web/text.h"

TNativPaintBox::TNativPaintBox(TFont schrift)
{
    const TJsText name(schrift.Name);
    Pb_Schrift(name.Daten(), name.Laenge(), schrift.Height);
}

void TNativPaintBox::Refresh() { Pb_Leeren(); }

std::int32_t TNativPaintBox::Width() const { return Pb_Breite(); }

std::int32_t TNativPaintBox::Height() const { return Pb_Hoehe(); }

void TNativPaintBox::NameGeaendert()
{
    const TJsText text(AccessibleName());
    Pb_Name(text.Daten(), text.Laenge());
}

void TNativPaintBox::BeschreibungGeaendert()
{
    const TJsText text(AccessibleDescription());
    Pb_Beschreibung(text.Daten(), text.Laenge());
}

void TNativPaintBox::Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    Pb_Linie(x1, y1, x2, y2);
}

void TNativPaintBox::TextOut(std::int32_t x, std::int32_t y, std::string_view text)
{
    const TJsText t(text);
    Pb_Text(x, y, t.Daten(), t.Laenge());
}

std::int32_t TNativPaintBox::TextWidth(std::string_view text)
{
    // The length handed over counts UTF-16 units.
    const TJsText t(text);
    return Pb_Textbreite(t.Daten(), t.Laenge());
}

// The text plays no part: the page gives one height for every string, even an empty one.
std::int32_t TNativPaintBox::TextHeight(std::string_view) { return Pb_Texthoehe(); }
