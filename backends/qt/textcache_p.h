#pragma once
/// Internal to the Qt paint box: the texts of its drawings, converted for Qt and measured in
/// its font, kept from one drawing to the next.
///
/// Guarantees: Gemessen(text) is always `text` as Qt draws it (Windows-1252 decoded) and its
/// width in the current font, whatever was asked before and whatever the cache forgot. A
/// change of font forgets every text. Texts that neither the drawing under way nor the one
/// before asked for are forgotten at the start of a drawing once they outnumber twice the
/// texts of the last drawing (plus a small allowance), so the cache stays proportional to the
/// tree on the screen.
///
/// Why a cache, and why this one: shaping a text for its width costs nearly half as much as
/// drawing it, and a drawing asks for each text twice (its width, then the text itself). A
/// command changes one node and draws the whole tree anew, so a drawing mostly asks for the
/// texts of the drawing before, in the same order. The cache therefore keeps that order and
/// looks for each text first where the last drawing went on, which for a large tree is much
/// quicker than a hash lookup; past an inserted or deleted node it picks the order up again
/// at the next text it recognises.

#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TTextCache {
public:
    /// A text as Qt draws it, and its width in the cache's font.
    struct TText {
        QString text;
        std::int32_t breite;
    };

    /// How the texts asked for were found since the cache was made; for tests and tuning.
    struct TStatistik {
        /// Found where the last drawing's order of asking went on.
        std::uint64_t inReihe = 0;
        /// Found by looking the text up.
        std::uint64_t nachgeschlagen = 0;
        /// Not kept: converted and measured.
        std::uint64_t gemessen = 0;
    };

    explicit TTextCache(const QFont& schrift);
    TTextCache(const TTextCache&) = delete;
    TTextCache& operator=(const TTextCache&) = delete;

    /// Effects: measures from now on in `schrift`; if it differs from the current font, every
    /// kept text is forgotten.
    void SetzeSchrift(const QFont& schrift);
    const QFont& Schrift() const { return schrift; }
    const QFontMetrics& Masse() const { return masse; }

    /// Effects: ends the drawing under way and starts the next, first forgetting the texts
    /// that it did not ask for if too many have piled up (see above).
    void NeueZeichnung();

    /// Returns: `text` (Windows-1252) converted and measured. The reference stays valid until
    /// the next call of any member.
    const TText& Gemessen(std::string_view text);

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

    void Vergiss();

    QFont schrift;
    QFontMetrics masse;
    TTexte texte;
    /// The text asked for last, or null: a drawing asks for a text's width and then draws it.
    TTexte::value_type* letzter = nullptr;
    /// Counts the drawings.
    std::uint32_t zeichnung = 0;
    /// The texts that this drawing and the last one asked for, each once, in the order asked.
    /// Entries of an unordered_map keep their address until erased, and NeueZeichnung erases
    /// only texts that the drawing just ended did not ask for: none of the list kept.
    std::vector<TTexte::value_type*> reihe;
    std::vector<TTexte::value_type*> vorigeReihe;
    /// Where in `vorigeReihe` the next text is likely to stand.
    std::size_t naechste = 0;
    TStatistik statistik;
};
