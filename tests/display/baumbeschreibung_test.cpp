/*
 * Checks the one-line text that describes a tree in words, by building trees from integer keys and
 * comparing the result in UTF-8. A node's children follow it in brackets, left before right, and a
 * missing child is left out. The rows also vary the length cap to place the cut at different
 * points of the text, and a separate test applies it to a very deep tree.
 */
#include "support/baumtext.h"

#include "display/baumbeschreibung.h"
#include "keys/suchbaumarten.h"
#include "platform/win1252.h"
#include "ui/baumarten.h"

#include "support/zeilen.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using ::PrintTo; // a row prints as its name (support/zeilen.h)

struct TBeschreibungsfall {
    const char* name;
    // Supplies only the name that opens the text; the nodes are integer nodes whatever the kind,
    // which is why the rows of the other kinds have no keys.
    TBaumart art;
    std::vector<std::int32_t> schluessel;
    // The limit without the ellipsis: a cut text is one character longer than this.
    std::size_t hoechstens;
    const char* beschreibung; // UTF-8
};

class DescriptionTest : public testing::TestWithParam<TBeschreibungsfall> {};

TEST_P(DescriptionTest, TheTreeAsAScreenReaderReadsIt)
{
    const TBeschreibungsfall& fall = GetParam();
    std::unique_ptr<TSuchBaum> baum;
    for (const std::int32_t s : fall.schluessel)
        Fuege(baum, std::make_unique<TIntSuchbaum>(s));
    // The description comes back in Windows-1252, so it is converted before it is compared with
    // the UTF-8 literal of the row.
    const std::string text = BaumBeschreibung(baum.get(), Baumart(fall.art).name, fall.hoechstens);
    EXPECT_EQ(Win1252ZuUtf8(text), fall.beschreibung);
}

constexpr auto I = TBaumart::Integer;

// The full text of 50, 30, 70 has 38 characters: 14 for the kind with its colon and blank, 24 for
// the nodes. A cap of 38 therefore leaves it whole, while 37 drops the closing bracket and appends
// the ellipsis. A cap of 14 ends right after the kind, and 5 cuts into its name.
INSTANTIATE_TEST_SUITE_P(
    Cases, DescriptionTest,
    testing::Values(
        // The kind opens every description, also of the empty tree.
        TBeschreibungsfall{"IntegerEmpty", I, {}, 2000, "Integer-Baum: leer"},
        TBeschreibungsfall{"StringEmpty", TBaumart::String, {}, 2000, "String-Baum: leer"},
        TBeschreibungsfall{"PointEmpty", TBaumart::Punkt, {}, 2000, "Punkt-Baum: leer"},
        TBeschreibungsfall{"AddressEmpty", TBaumart::Adresse, {}, 2000, "Adress-Baum: leer"},
        TBeschreibungsfall{"OneNode", I, {50}, 2000, "Integer-Baum: 50"},
        TBeschreibungsfall{"BothSides", I, {50, 30, 70}, 2000,
                           "Integer-Baum: 50 (links 30, rechts 70)"},
        TBeschreibungsfall{"LeftOnlyRightBelow", I, {50, 30, 40}, 2000,
                           "Integer-Baum: 50 (links 30 (rechts 40))"},
        TBeschreibungsfall{"RightOnlyBothBelow", I, {-5, 70, 60, 80}, 2000,
                           "Integer-Baum: -5 (rechts 70 (links 60, rechts 80))"},
        TBeschreibungsfall{"DeepAndWide", I, {50, 30, 70, 20, 40, 35, 90}, 2000,
                           "Integer-Baum: 50 (links 30 (links 20, rechts 40 (links 35)), "
                           "rechts 70 (rechts 90))"},
        // The cap counts characters, the kind's name included; the ellipsis marks a cut and
        // only a cut.
        TBeschreibungsfall{"ExactlyAsLongAsAllowed", I, {50, 30, 70}, 38,
                           "Integer-Baum: 50 (links 30, rechts 70)"},
        TBeschreibungsfall{"OneCharacterTooLong", I, {50, 30, 70}, 37,
                           "Integer-Baum: 50 (links 30, rechts 70…"},
        TBeschreibungsfall{"CutWithinAWord", I, {50, 30, 70}, 22, "Integer-Baum: 50 (link…"},
        TBeschreibungsfall{"CutBeforeDescending", I, {50, 30, 70}, 23,
                           "Integer-Baum: 50 (links…"},
        TBeschreibungsfall{"CutInTheLeftSubtree", I, {50, 30, 70, 20}, 29,
                           "Integer-Baum: 50 (links 30 (l…"},
        TBeschreibungsfall{"CutAfterTheKind", I, {50}, 14, "Integer-Baum: …"},
        TBeschreibungsfall{"CutAfterTheKindEmpty", TBaumart::String, {}, 13, "String-Baum: …"},
        TBeschreibungsfall{"CutWithinTheKind", I, {50}, 5, "Integ…"}),
    Zeilenname);

// Keys inserted in order make a list 3000 levels deep: the description reads only the top of
// it, and within the cap.
TEST(DescriptionCapTest, DeepTreeStaysShort)
{
    std::unique_ptr<TSuchBaum> baum;
    // Ascending keys make each node the right child of the one before, so the brackets opened on
    // the way down would close only after the last key, far beyond the cap.
    for (std::int32_t s = 0; s < 3000; ++s)
        Fuege(baum, std::make_unique<TIntSuchbaum>(s));
    const std::string text = BaumBeschreibung(baum.get(), "Integer-Baum", 2000);
    // 2000 characters of description and the ellipsis, which is a single byte in Windows-1252.
    EXPECT_EQ(text.size(), std::size_t{2001});
    EXPECT_TRUE(text.starts_with("Integer-Baum: 0 (rechts 1 (rechts 2 (rechts 3 (rechts "));
    // The literal is converted to Windows-1252 first; in UTF-8 the ellipsis takes three bytes and
    // could not be compared with one char.
    EXPECT_EQ(text.back(), "…"_w1252[0]);
}

} // namespace
