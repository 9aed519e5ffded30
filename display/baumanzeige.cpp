#include "display/baumanzeige.h"

#include <algorithm>
#include <string>

std::int32_t Hoehe(const TBinBaum* baum)
{
    if (IstLeer(baum))
        return 0;
    return 1 + std::max(Hoehe(Teilbaum(baum, 'L')), Hoehe(Teilbaum(baum, 'R')));
}

std::int32_t Potenz(std::int32_t basis, std::int32_t exponent)
{
    std::int32_t produkt = 1;
    for (std::int32_t i = 0; i < exponent; ++i)
        produkt *= basis;
    return produkt;
}

namespace {

/// breite div 2^(ebene + 2). The power is computed only while it does not exceed the width,
/// so it never leaves 32 bits however deep the tree; past the width the offset is 0.
std::int32_t Versatz(std::int32_t breite, std::int32_t ebene)
{
    const std::int32_t exponent = ebene + 2;
    if (exponent >= 31 || (breite >> exponent) == 0)
        return 0;
    return breite / Potenz(2, exponent);
}

} // namespace

void ZeichneKnoten(const TBinBaum* knoten, TPaintBox& pb, std::int32_t xMitte, std::int32_t ebene,
                   std::int32_t ebenenAbstand)
{
    if (IstLeer(knoten))
        return;
    TCanvas& canvas = pb.Canvas();
    const std::int32_t y = ebene * ebenenAbstand;
    if (ebene > 0)
        canvas.LineTo(xMitte, y);

    const std::string text = knoten->AlsText();
    canvas.TextOut(xMitte - canvas.TextWidth(text) / 2, y, text);
    const std::int32_t unterkante = y + canvas.TextHeight(text);
    canvas.MoveTo(xMitte, unterkante);

    const std::int32_t versatz = Versatz(pb.Width(), ebene);
    ZeichneKnoten(Teilbaum(knoten, 'L'), pb, xMitte - versatz, ebene + 1, ebenenAbstand);
    // The left subtree has moved the pen; the line to the right child starts here again.
    canvas.MoveTo(xMitte, unterkante);
    ZeichneKnoten(Teilbaum(knoten, 'R'), pb, xMitte + versatz, ebene + 1, ebenenAbstand);
}

void ZeichneBaum(const TBinBaum* baum, TPaintBox& pb)
{
    pb.Refresh();
    const std::int32_t h = Hoehe(baum);
    const std::int32_t ebenenAbstand = h < 1 ? 0 : pb.Height() / h;
    ZeichneKnoten(baum, pb, pb.Width() / 2, 0, ebenenAbstand);
}
