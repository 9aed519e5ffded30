#include "display/baumanzeige.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

// Both walks keep their own stack of what is still to visit, in place of the call stack: a chain
// of sorted keys is as deep as it is long, deeper than a browser's call stack lets a recursion go.

std::int32_t Hoehe(const TBinBaum* baum)
{
    std::int32_t hoehe = 0;
    std::vector<std::pair<const TBinBaum*, std::int32_t>> offen; // a node and its level, from 1
    if (!IstLeer(baum))
        offen.emplace_back(baum, 1);
    while (!offen.empty()) {
        const auto [knoten, ebene] = offen.back();
        offen.pop_back();
        hoehe = std::max(hoehe, ebene);
        for (const char seite : {'L', 'R'})
            if (const TBinBaum* kind = Teilbaum(knoten, seite); !IstLeer(kind))
                offen.emplace_back(kind, ebene + 1);
    }
    return hoehe;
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
    TCanvas& canvas = pb.Canvas();
    // What is still to do, the next step last: a subtree to draw, or the pen to put back under
    // a node's text, where the line to its right child starts once its left subtree has moved it.
    struct TSchritt {
        const TBinBaum* knoten; // the subtree to draw (not empty); none for the pen's move
        std::int32_t x;         // its xMitte, or where the pen goes
        std::int32_t y;         // its level, or where the pen goes
    };
    std::vector<TSchritt> offen;
    if (!IstLeer(knoten))
        offen.push_back({knoten, xMitte, ebene});
    while (!offen.empty()) {
        const TSchritt schritt = offen.back();
        offen.pop_back();
        if (schritt.knoten == nullptr) {
            canvas.MoveTo(schritt.x, schritt.y);
            continue;
        }
        const std::int32_t y = schritt.y * ebenenAbstand;
        if (schritt.y > 0)
            canvas.LineTo(schritt.x, y);

        const std::string text = schritt.knoten->AlsText();
        canvas.TextOut(schritt.x - canvas.TextWidth(text) / 2, y, text);
        const std::int32_t unterkante = y + canvas.TextHeight(text);
        canvas.MoveTo(schritt.x, unterkante);

        // The left subtree from here, the pen back here, then the right subtree.
        const std::int32_t versatz = Versatz(pb.Width(), schritt.y);
        if (const TBinBaum* rechts = Teilbaum(schritt.knoten, 'R'); !IstLeer(rechts))
            offen.push_back({rechts, schritt.x + versatz, schritt.y + 1});
        offen.push_back({nullptr, schritt.x, unterkante});
        if (const TBinBaum* links = Teilbaum(schritt.knoten, 'L'); !IstLeer(links))
            offen.push_back({links, schritt.x - versatz, schritt.y + 1});
    }
}

void ZeichneBaum(const TBinBaum* baum, TPaintBox& pb)
{
    pb.Refresh();
    const std::int32_t h = Hoehe(baum);
    const std::int32_t ebenenAbstand = h < 1 ? 0 : pb.Height() / h;
    ZeichneKnoten(baum, pb, pb.Width() / 2, 0, ebenenAbstand);
}
