// The text cache's rules, the same for every toolkit: every answer is what the measuring gives
// for the text in the font of the moment, however the drawings before asked; what it forgets
// and when; and that a drawing in the order of the last finds its texts without looking them
// up. A measuring of its own stands in for a toolkit's; tests/qt checks Qt's conversion and
// fonts.

#include "gui/textcache.h"

#include "support/zeilen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using ::PrintTo; // a row prints as its name (support/zeilen.h)

/// A text as the measuring below gives it: the text itself, its width, and the font it was
/// measured in.
struct TGemessen {
    std::string text;
    int breite;
    int schrift;
};

/// A cache that measures in a font of its own: every character as wide as the font's size
/// plus the character's code, so that texts of one length differ in width and a font's change
/// changes every width. It counts how often it measured.
class TMesser {
public:
    TTextCache<TGemessen> cache{[this](std::string_view text) {
        ++messungen;
        return TGemessen{std::string(text), Breite(text, schrift), schrift};
    }};
    int schrift = 13;
    std::uint64_t messungen = 0;

    static int Breite(std::string_view text, int schrift)
    {
        int breite = 0;
        for (const char c : text)
            breite += schrift + static_cast<unsigned char>(c);
        return breite;
    }

    /// Whether the cache's answer for `text` is the text, measured in the font of the moment.
    bool Richtig(const std::string& text)
    {
        const TGemessen& gemessen = cache.Gemessen(text);
        return gemessen.text == text && gemessen.schrift == schrift &&
               gemessen.breite == Breite(text, schrift);
    }

    /// One drawing: each text asked for its width and then drawn, as the tree drawing does.
    void Zeichnung(const std::vector<std::string>& texte)
    {
        cache.NeueZeichnung();
        for (const std::string& t : texte) {
            cache.Gemessen(t);
            cache.Gemessen(t);
        }
    }
};

/// Distinct texts whose widths differ from their neighbours'.
std::vector<std::string> Texte(int anzahl, int ab = 0)
{
    std::vector<std::string> texte;
    for (int i = ab; i < ab + anzahl; ++i)
        texte.push_back(std::string(1 + i % 5, "Wil1m"[i % 5]) + std::to_string(i));
    return texte;
}

// Drawings of a tree that grows, shrinks, is replaced and comes back, in fixed-seed random
// mixes: whichever way each text is found, by the order, by lookup or measured anew after
// being forgotten, it is the right one. A slip in the order's bookkeeping would hand out a
// neighbour's text.
TEST(TextCacheTest, RightAnswerWhateverTheOrder)
{
    TMesser m;
    const std::vector<std::string> alle = Texte(400);
    std::mt19937 zufall(4711);
    std::vector<std::string> baum(alle.begin(), alle.begin() + 50);
    for (int zeichnung = 0; zeichnung < 200; ++zeichnung) {
        switch (zufall() % 5) {
        case 0: // a node inserted
            baum.insert(baum.begin() + zufall() % (baum.size() + 1), alle[zufall() % 400]);
            break;
        case 1: // a node deleted
            if (!baum.empty())
                baum.erase(baum.begin() + zufall() % baum.size());
            break;
        case 2: // another tree, large or small
            baum.assign(alle.begin(), alle.begin() + zufall() % 400);
            std::shuffle(baum.begin(), baum.end(), zufall);
            break;
        default: // drawn again as it is
            break;
        }
        m.cache.NeueZeichnung();
        for (const std::string& t : baum) {
            ASSERT_TRUE(m.Richtig(t)) << t << " in drawing " << zeichnung;
            ASSERT_TRUE(m.Richtig(t)) << t << " in drawing " << zeichnung;
        }
    }
    const TTextCache<TGemessen>::TStatistik& s = m.cache.Statistik();
    EXPECT_TRUE(s.inReihe > 0 && s.nachgeschlagen > 0 && s.gemessen > 0) << "a way left untried";
    EXPECT_EQ(s.gemessen, m.messungen);
}

// A drawing's texts are kept for the next; older ones go once they outnumber twice the texts
// of the drawing just ended, plus 64, so the cache follows the tree on the screen.
struct TVergessen {
    const char* name;
    int vorher;
    int danach;
    std::size_t behalten;
};

class ForgetsWhatPiledUpTest : public testing::TestWithParam<TVergessen> {};

TEST_P(ForgetsWhatPiledUpTest, OnlyTheLastDrawingsTextsStay)
{
    const TVergessen& fall = GetParam();
    TMesser m;
    m.Zeichnung(Texte(fall.vorher));
    // The second drawing asks for the first texts again when it has fewer, for others else.
    const std::vector<std::string> zweite =
        Texte(fall.danach, fall.danach < fall.vorher ? 0 : fall.vorher);
    m.Zeichnung(zweite);
    m.cache.NeueZeichnung();
    EXPECT_EQ(m.cache.Anzahl(), fall.behalten);
    // What stayed is found without measuring; what went is measured again, rightly.
    const std::uint64_t gemessen = m.cache.Statistik().gemessen;
    for (const std::string& t : zweite)
        EXPECT_TRUE(m.Richtig(t)) << t;
    EXPECT_EQ(m.cache.Statistik().gemessen, gemessen);
    for (const std::string& t : Texte(fall.vorher))
        EXPECT_TRUE(m.Richtig(t)) << t;
    EXPECT_EQ(m.cache.Statistik().gemessen, m.messungen);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForgetsWhatPiledUpTest,
    // 300 texts, then 10 of them: 300 > 2 * 10 + 64, so only those 10 stay.
    testing::Values(TVergessen{"FewAfterMany", 300, 10, 10},
                    // 100 texts, then 100 others: 200 <= 2 * 100 + 64, all stay.
                    TVergessen{"AsManyOthers", 100, 100, 200},
                    // 60, then 2 of them: 60 <= 2 * 2 + 64, a small tree never sweeps.
                    TVergessen{"SmallTree", 60, 2, 60},
                    // 84 = 2 * 10 + 64 stay; one more, and the sweep comes.
                    TVergessen{"AtTheAllowance", 84, 10, 84},
                    TVergessen{"JustPastTheAllowance", 85, 10, 10}),
    Zeilenname);

// A command changes at most a node and draws the whole tree again: every text of the drawing
// before is then found where that drawing's order goes on, and a change costs at most one
// lookup or measurement.
struct TGleicheReihe {
    const char* name;
    int einfuegen;
    int loeschen;
    std::uint64_t nachgeschlagen;
    std::uint64_t gemessen;
};

class SameOrderNeedsNoLookupTest : public testing::TestWithParam<TGleicheReihe> {};

TEST_P(SameOrderNeedsNoLookupTest, FoundWhereTheLastDrawingWentOn)
{
    const TGleicheReihe& fall = GetParam();
    TMesser m;
    std::vector<std::string> baum = Texte(1000);
    m.Zeichnung(baum);
    if (fall.einfuegen >= 0)
        baum.insert(baum.begin() + fall.einfuegen, "neu");
    if (fall.loeschen >= 0)
        baum.erase(baum.begin() + fall.loeschen);
    const TTextCache<TGemessen>::TStatistik vorher = m.cache.Statistik();
    m.cache.NeueZeichnung();
    for (const std::string& t : baum)
        ASSERT_TRUE(m.Richtig(t)) << t;
    const TTextCache<TGemessen>::TStatistik& s = m.cache.Statistik();
    EXPECT_EQ(s.nachgeschlagen - vorher.nachgeschlagen, fall.nachgeschlagen);
    EXPECT_EQ(s.gemessen - vorher.gemessen, fall.gemessen);
    EXPECT_EQ(s.inReihe - vorher.inReihe, baum.size() - fall.nachgeschlagen - fall.gemessen);
}

INSTANTIATE_TEST_SUITE_P(Table, SameOrderNeedsNoLookupTest,
                         testing::Values(TGleicheReihe{"Unchanged", -1, -1, 0, 0},
                                         TGleicheReihe{"OneInserted", 500, -1, 0, 1},
                                         TGleicheReihe{"OneDeleted", -1, 500, 1, 0},
                                         TGleicheReihe{"FirstDeleted", -1, 0, 1, 0},
                                         TGleicheReihe{"InsertedAtTheEnd", 1000, -1, 0, 1}),
                         Zeilenname);

// Texts measured in one font are worthless in another: Vergiss forgets them all, in the middle
// of a drawing too, and the rest of that drawing is measured in the new font.
TEST(TextCacheTest, ForgettingForgetsEverything)
{
    TMesser m;
    const std::vector<std::string> texte = Texte(50);
    m.Zeichnung(texte);
    ASSERT_EQ(m.cache.Anzahl(), texte.size());

    m.schrift = 21;
    m.cache.Vergiss();
    EXPECT_EQ(m.cache.Anzahl(), 0u);
    m.cache.NeueZeichnung();
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (i == texte.size() / 2) {
            m.schrift = 13;
            m.cache.Vergiss();
        }
        EXPECT_TRUE(m.Richtig(texte[i])) << texte[i];
    }
    // Each text once in each font, nothing found of what was forgotten.
    EXPECT_EQ(m.messungen, 2 * texte.size());
}

} // namespace
