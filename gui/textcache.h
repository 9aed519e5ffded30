#pragma once
/// The texts of a paint box's drawings, each converted and measured once by the toolkit and
/// kept from one drawing to the next. A backend gives the cache its way of measuring; the rule
/// of what is kept, and how a text is found again, is this one for every toolkit.
///
/// Guarantees: Gemessen(text) is always what the measuring gives for `text`, whatever was
/// asked before and whatever the cache forgot. Vergiss (after a change of font) forgets every
/// text. Texts that neither the drawing under way nor the one before asked for are forgotten at
/// the start of a drawing once they outnumber twice the texts of the last drawing (plus a small
/// allowance), so the cache stays proportional to the tree on the screen.
///
/// Why a cache, and why this one: shaping a text for its width costs much of what drawing it
/// does (bench/zeichnen_bench.cpp, its texts new or kept), and a drawing asks for each text
/// twice (its width, then the text itself). A
/// command changes one node and draws the whole tree anew, so a drawing mostly asks for the
/// texts of the drawing before, in the same order. The cache therefore keeps that order and
/// looks for each text first where the last drawing went on, which for a large tree is much
/// quicker than a hash lookup; past an inserted or deleted node it picks the order up again
/// at the next text it recognises.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

/// `TText` is what the toolkit keeps of a text: typically the text in its own string type and
/// its width.
template <typename TText>
class TTextCache {
public:
    /// How the texts asked for were found since the cache was made; for tests and tuning.
    struct TStatistik {
        /// Found where the last drawing's order of asking went on.
        std::uint64_t inReihe = 0;
        /// Found by looking the text up.
        std::uint64_t nachgeschlagen = 0;
        /// Not kept: converted and measured.
        std::uint64_t gemessen = 0;
    };

    /// `messen` converts and measures a text (Windows-1252) in the current font.
    explicit TTextCache(std::function<TText(std::string_view)> messen) : messen(std::move(messen))
    {
    }
    TTextCache(const TTextCache&) = delete;
    TTextCache& operator=(const TTextCache&) = delete;

    /// Effects: every kept text is forgotten; call it when the font has changed.
    void Vergiss()
    {
        texte.clear();
        reihe.clear();
        vorigeReihe.clear();
        naechste = 0;
        letzter = nullptr;
    }

    /// Effects: ends the drawing under way and starts the next, first forgetting the texts
    /// that it did not ask for if too many have piled up (see above).
    void NeueZeichnung()
    {
        // The allowance keeps a small tree, drawn over and over, from sweeping after every
        // drawing.
        if (texte.size() > 2 * reihe.size() + 64)
            std::erase_if(texte, [this](const auto& t) { return t.second.zeichnung != zeichnung; });
        vorigeReihe.swap(reihe);
        reihe.clear();
        naechste = 0;
        letzter = nullptr;
        ++zeichnung;
    }

    /// Returns: `text` (Windows-1252) converted and measured. The reference stays valid until
    /// the next call of any member.
    const TText& Gemessen(std::string_view text)
    {
        if (letzter != nullptr && letzter->first == text)
            return letzter->second.gemessen;
        typename TTexte::value_type* eintrag = nullptr;
        if (naechste < vorigeReihe.size() && vorigeReihe[naechste]->first == text) {
            eintrag = vorigeReihe[naechste];
            ++statistik.inReihe;
        } else if (auto gefunden = texte.find(text); gefunden != texte.end()) {
            eintrag = &*gefunden;
            ++statistik.nachgeschlagen;
        } else {
            // Marked as asked for by neither this drawing nor the last.
            TEintrag neu{messen(text), zeichnung - 2, 0};
            eintrag = &*texte.emplace(std::string(text), std::move(neu)).first;
            ++statistik.gemessen;
        }
        TEintrag& e = eintrag->second;
        if (e.zeichnung != zeichnung) {
            // Asked for by the last drawing too: this one goes on in the same order from
            // there, also past a node that was inserted or deleted in between.
            if (e.zeichnung == zeichnung - 1)
                naechste = e.stelle + 1;
            e.zeichnung = zeichnung;
            e.stelle = static_cast<std::uint32_t>(reihe.size());
            reihe.push_back(eintrag);
        }
        letzter = eintrag;
        return e.gemessen;
    }

    /// The number of texts kept.
    std::size_t Anzahl() const { return texte.size(); }
    const TStatistik& Statistik() const { return statistik; }

private:
    /// A kept text, the last drawing that asked for it and its place in that drawing's order.
    struct TEintrag {
        TText gemessen;
        std::uint32_t zeichnung;
        std::uint32_t stelle;
    };
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept
        {
            return std::hash<std::string_view>{}(text);
        }
    };
    using TTexte = std::unordered_map<std::string, TEintrag, THash, std::equal_to<>>;

    std::function<TText(std::string_view)> messen;
    TTexte texte;
    /// The text asked for last, or null: a drawing asks for a text's width and then draws it.
    typename TTexte::value_type* letzter = nullptr;
    /// Counts the drawings.
    std::uint32_t zeichnung = 0;
    /// The texts that this drawing and the last one asked for, each once, in the order asked.
    /// Entries of an unordered_map keep their address until erased, and NeueZeichnung erases
    /// only texts that the drawing just ended did not ask for: none of the list kept.
    std::vector<typename TTexte::value_type*> reihe;
    std::vector<typename TTexte::value_type*> vorigeReihe;
    /// Where in `vorigeReihe` the next text is likely to stand.
    std::size_t naechste = 0;
    TStatistik statistik;
};
