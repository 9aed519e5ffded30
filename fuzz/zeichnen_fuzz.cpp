// Trees of any shape, up to 64 levels deep, drawn onto a recording paint box of any size from
// 0 to 2^31 - 1 pixels each way. UndefinedBehaviorSanitizer watches the arithmetic; the harness
// replays the recorded calls with a pen of its own and checks the picture against the layout,
// computed here in 64 bits from each node's path:
//  - levels H div (number of levels) apart, the root's text at the top;
//  - the root centred on W div 2, a child of a node at level e W div 2^(e + 2) to the left or
//    right of its parent;
//  - a text of width w starts at its centre minus w div 2;
//  - the line to a node runs from the middle of the bottom edge of its parent's text to the
//    middle of the top edge of its own;
//  - in pre-order, each node's line before its text, a cleared box before everything.
//
// Input: the width and then the height, each a shift byte s and four bytes (least significant
// first) whose low 31 bits are shifted right by s mod 32; then the nodes in pre-order, each a
// byte b (b & 1: a left child follows, b & 2: a right child, within 64 levels) and its key: four
// bytes when b & 4, else one signed byte.

#include "leser.h"
#include "support/aufzeichnung.h"

#include "display/baumanzeige.h"
#include "keys/suchbaumarten.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int MaxEbenen = 64;
constexpr int MaxKnoten = 1000;

// The recording paint box measures 7 pixels per character and 16 high.
constexpr std::int64_t ZeichenBreite = 7;
constexpr std::int64_t TextHoehe = 16;

struct Knoten {
    std::int32_t zahl;
    std::unique_ptr<Knoten> links;
    std::unique_ptr<Knoten> rechts;
};

std::unique_ptr<Knoten> LiesBaum(TLeser& leser, int ebene, int& knoten)
{
    ++knoten;
    const std::uint8_t b = leser.Byte();
    auto k = std::make_unique<Knoten>();
    k->zahl = (b & 4) ? leser.Int32() : static_cast<std::int8_t>(leser.Byte());
    const bool tiefer = ebene + 1 < MaxEbenen;
    if ((b & 1) && tiefer && knoten < MaxKnoten)
        k->links = LiesBaum(leser, ebene + 1, knoten);
    if ((b & 2) && tiefer && knoten < MaxKnoten)
        k->rechts = LiesBaum(leser, ebene + 1, knoten);
    return k;
}

/// The same shape as nodes of the program, linked by hand.
std::unique_ptr<TBinBaum> AlsProgrammBaum(const Knoten* k)
{
    if (k == nullptr)
        return nullptr;
    auto knoten = std::make_unique<TIntSuchbaum>(k->zahl);
    SetzeTeilbaum(*knoten, AlsProgrammBaum(k->links.get()), 'L');
    SetzeTeilbaum(*knoten, AlsProgrammBaum(k->rechts.get()), 'R');
    return knoten;
}

int Ebenen(const Knoten* k)
{
    return k == nullptr ? 0 : 1 + std::max(Ebenen(k->links.get()), Ebenen(k->rechts.get()));
}

std::string Linie(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
{
    return "line (" + std::to_string(x1) + "," + std::to_string(y1) + ")-(" +
           std::to_string(x2) + "," + std::to_string(y2) + ")";
}

std::string Text(std::int64_t x, std::int64_t y, const std::string& text)
{
    return "text (" + std::to_string(x) + "," + std::to_string(y) + ") " + text;
}

struct Layout {
    std::int64_t breite;
    std::int64_t ebenenAbstand;
    std::vector<std::string> bild;

    void Zeichne(const Knoten* k, std::int64_t x, int ebene,
                std::optional<std::pair<std::int64_t, std::int64_t>> vonEltern)
    {
        if (k == nullptr)
            return;
        const std::int64_t y = ebene * ebenenAbstand;
        if (vonEltern)
            bild.push_back(Linie(vonEltern->first, vonEltern->second, x, y));
        const std::string text = std::to_string(k->zahl);
        const std::int64_t breiteText = ZeichenBreite * static_cast<std::int64_t>(text.size());
        bild.push_back(Text(x - breiteText / 2, y, text));
        const std::int64_t versatz = ebene + 2 < 62 ? breite / (std::int64_t{1} << (ebene + 2)) : 0;
        const std::pair<std::int64_t, std::int64_t> unterkante{x, y + TextHoehe};
        Zeichne(k->links.get(), x - versatz, ebene + 1, unterkante);
        Zeichne(k->rechts.get(), x + versatz, ebene + 1, unterkante);
    }
};

std::int32_t LiesGroesse(TLeser& leser)
{
    const int schieben = leser.Byte() % 32;
    return static_cast<std::int32_t>((leser.Wort() & 0x7FFFFFFFu) >> schieben);
}

/// The picture the recorded calls give: a line wherever the pen is drawn from.
std::vector<std::string> Nachgezeichnet(const std::vector<std::string>& schritte)
{
    std::vector<std::string> bild;
    std::optional<std::pair<long long, long long>> stift;
    for (const std::string& schritt : schritte) {
        long long x = 0;
        long long y = 0;
        int gelesen = 0;
        if (schritt == "Refresh") {
            bild.push_back("clear");
        } else if (std::sscanf(schritt.c_str(), "MoveTo(%lld,%lld)%n", &x, &y, &gelesen) == 2 &&
                   gelesen == static_cast<int>(schritt.size())) {
            stift.emplace(x, y);
        } else if (std::sscanf(schritt.c_str(), "LineTo(%lld,%lld)%n", &x, &y, &gelesen) == 2 &&
                   gelesen == static_cast<int>(schritt.size())) {
            bild.push_back(stift ? Linie(stift->first, stift->second, x, y)
                                 : "line from a pen never placed");
            stift.emplace(x, y);
        } else if (std::sscanf(schritt.c_str(), "TextOut(%lld,%lld,%n", &x, &y, &gelesen) == 2 &&
                   schritt.back() == ')') {
            bild.push_back(
                Text(x, y, schritt.substr(gelesen, schritt.size() - 1 - gelesen)));
        } else {
            bild.push_back("unknown call " + schritt);
        }
    }
    return bild;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    TLeser leser(daten, groesse);
    const std::int32_t breite = LiesGroesse(leser);
    const std::int32_t hoehe = LiesGroesse(leser);
    int knoten = 0;
    std::unique_ptr<Knoten> form;
    if (!leser.Leer())
        form = LiesBaum(leser, 0, knoten);
    const std::unique_ptr<TBinBaum> baum = AlsProgrammBaum(form.get());

    TAufzeichnung pb(breite, hoehe);
    ZeichneBaum(baum.get(), pb);

    const int ebenen = Ebenen(form.get());
    Layout layout{breite, ebenen == 0 ? 0 : hoehe / ebenen, {"clear"}};
    layout.Zeichne(form.get(), breite / 2, 0, std::nullopt);

    const std::vector<std::string> bild = Nachgezeichnet(pb.schritte);
    if (bild != layout.bild) {
        std::fprintf(stderr, "box %d x %d, %d levels\n", breite, hoehe, ebenen);
        for (std::size_t i = 0; i < std::max(bild.size(), layout.bild.size()); ++i) {
            const std::string ist = i < bild.size() ? bild[i] : "(nothing)";
            const std::string soll = i < layout.bild.size() ? layout.bild[i] : "(nothing)";
            std::fprintf(stderr, "%s %s | expected %s\n", ist == soll ? " " : "!", ist.c_str(),
                         soll.c_str());
        }
        std::abort();
    }
    return 0;
}
