#include "display/baumbeschreibung.h"

#include "platform/win1252.h"

namespace {

/// Appends the description of the subtree at `knoten` (not empty) to `text`, and stops
/// descending once `text` is longer than `hoechstens`. Every level adds at least " (links "
/// or " (rechts ", so the recursion is no deeper than `hoechstens` / 8, however deep the tree.
void Beschreibe(const TBinBaum* knoten, std::string& text, std::size_t hoechstens)
{
    text += knoten->AlsText();
    const TBinBaum* links = Teilbaum(knoten, 'L');
    const TBinBaum* rechts = Teilbaum(knoten, 'R');
    if (IstLeer(links) && IstLeer(rechts))
        return;
    text += " (";
    if (!IstLeer(links)) {
        text += "links ";
        if (text.size() > hoechstens)
            return;
        Beschreibe(links, text, hoechstens);
        if (!IstLeer(rechts))
            text += ", ";
    }
    if (!IstLeer(rechts)) {
        text += "rechts ";
        if (text.size() > hoechstens)
            return;
        Beschreibe(rechts, text, hoechstens);
    }
    text += ')';
}

} // namespace

std::string BaumBeschreibung(const TBinBaum* baum, std::string_view art, std::size_t hoechstens)
{
    std::string text = std::string(art) + ": ";
    if (IstLeer(baum))
        text += "leer";
    else if (text.size() <= hoechstens)
        Beschreibe(baum, text, hoechstens);
    if (text.size() > hoechstens) {
        text.resize(hoechstens);
        text += "…"_w1252;
    }
    return text;
}
