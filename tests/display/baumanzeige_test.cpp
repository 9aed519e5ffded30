/*
 * Checks the drawing of a binary tree by running it against a recording canvas, so that the order
 * of pen moves, lines and texts is pinned as well as their positions. The drawing tests build a
 * tree, pass it with a box size through Zeichne, and read the returned call strings directly or
 * turn them back into label centres through Mitten. Long chains cover the cases where the
 * horizontal offset shrinks to nothing and where the depth is extreme. The helpers for powers and
 * for the tree's height have small tables of their own.
 */
#include "support/aufzeichnung.h"
#include "support/baumtext.h"

#include "display/baumanzeige.h"

#include "support/zeilen.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

using ::PrintTo; // a row prints as its name (support/zeilen.h)

using Schritte = std::vector<std::string>;

// Each call records into a fresh canvas, so two drawings never mix their steps. A null tree is
// passed on as it is, which the rows for the empty tree rely on.
Schritte Zeichne(const TBinBaum* baum, std::int32_t breite, std::int32_t hoehe)
{
    TAufzeichnung pb(breite, hoehe);
    ZeichneBaum(baum, pb);
    return pb.schritte;
}

TEST(ZeichneBaumTest, WorkedExampleCallByCall)
{
    // Three levels in a height of 400 lie 400 / 3 = 133 apart; children stand 800 / 4 = 200, then
    // 800 / 8 = 100 to the side of their parent. A two-digit label is 14 pixels wide and starts 7
    // left of its centre, at 393 for the root. Lines leave a node 16 below its top, so at 149 on
    // the second level. The pen moves there before each side even when that child is missing,
    // hence the doubled MoveTo at the leaves.
    const auto baum = IntBaum({50, 30, 70, 20, 40, 80});
    EXPECT_EQ(Zeichne(baum.get(), 800, 400), (Schritte{
                                                 "Refresh",
                                                 "TextOut(393,0,50)",
                                                 "MoveTo(400,16)",
                                                 "LineTo(200,133)",
                                                 "TextOut(193,133,30)",
                                                 "MoveTo(200,149)",
                                                 "LineTo(100,266)",
                                                 "TextOut(93,266,20)",
                                                 "MoveTo(100,282)",
                                                 "MoveTo(100,282)",
                                                 "MoveTo(200,149)",
                                                 "LineTo(300,266)",
                                                 "TextOut(293,266,40)",
                                                 "MoveTo(300,282)",
                                                 "MoveTo(300,282)",
                                                 "MoveTo(400,16)",
                                                 "LineTo(600,133)",
                                                 "TextOut(593,133,70)",
                                                 "MoveTo(600,149)",
                                                 "MoveTo(600,149)",
                                                 "LineTo(700,266)",
                                                 "TextOut(693,266,80)",
                                                 "MoveTo(700,282)",
                                                 "MoveTo(700,282)",
                                             }));
}

struct Form {
    const char* name;
    // Inserted in this order, which decides the tree's shape: 1, 2, 3 gives a chain to the right,
    // while 2, 1, 3 would give a balanced tree.
    std::vector<std::int32_t> schluessel;
    std::int32_t breite, hoehe;
    Schritte schritte;
};

/// Names the row in test output instead of dumping its bytes.
class ZeichneBaumShapeTest : public testing::TestWithParam<Form> {};

TEST_P(ZeichneBaumShapeTest, Steps)
{
    // Stays null when the row has no keys, so those rows draw a null tree.
    std::unique_ptr<TSuchBaum> baum;
    for (const std::int32_t s : GetParam().schluessel)
        Fuege(baum, std::make_unique<TIntSuchbaum>(s));
    EXPECT_EQ(Zeichne(baum.get(), GetParam().breite, GetParam().hoehe), GetParam().schritte);
}

// The rows pin how the divisions round down. In a width of 801 the root is centred at 400 and its
// 7-pixel label starts 3 to the left, at 397. A height of 2 over three levels gives a distance of
// 0, so every label lands at y = 0. In a width of 100 the third level is offset by 100 / 8 = 12,
// from 75 to 87.
INSTANTIATE_TEST_SUITE_P(
    Table, ZeichneBaumShapeTest,
    testing::Values(
        Form{"EmptyTreeOnlyClears", {}, 800, 400, {"Refresh"}},
        Form{"EmptyTreeInAnEmptyBox", {}, 0, 0, {"Refresh"}},
        Form{"OneNodeCentredAtTheTop",
             {7},
             801,
             400,
             {"Refresh", "TextOut(397,0,7)", "MoveTo(400,16)", "MoveTo(400,16)"}},
        Form{"BoxLowerThanTheLevels",
             {1, 2, 3},
             400,
             2,
             {"Refresh", "TextOut(197,0,1)", "MoveTo(200,16)", "MoveTo(200,16)", "LineTo(300,0)",
              "TextOut(297,0,2)", "MoveTo(300,16)", "MoveTo(300,16)", "LineTo(350,0)",
              "TextOut(347,0,3)", "MoveTo(350,16)", "MoveTo(350,16)"}},
        Form{"OnlyARightChild",
             {10, 20},
             400,
             100,
             {"Refresh", "TextOut(193,0,10)", "MoveTo(200,16)", "MoveTo(200,16)", "LineTo(300,50)",
              "TextOut(293,50,20)", "MoveTo(300,66)", "MoveTo(300,66)"}},
        Form{"ThreeLevelsIn435",
             {2, 1, 3, 4},
             100,
             435,
             {"Refresh", "TextOut(47,0,2)", "MoveTo(50,16)", "LineTo(25,145)", "TextOut(22,145,1)",
              "MoveTo(25,161)", "MoveTo(25,161)", "MoveTo(50,16)", "LineTo(75,145)",
              "TextOut(72,145,3)", "MoveTo(75,161)", "MoveTo(75,161)", "LineTo(87,290)",
              "TextOut(84,290,4)", "MoveTo(87,306)", "MoveTo(87,306)"}}),
    Zeilenname);

/// The centres of the texts, in drawing order, from the recorded TextOut calls of one-digit
/// or longer integer texts (7 pixels a character).
std::vector<std::pair<std::int32_t, std::int32_t>> Mitten(const Schritte& schritte)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> mitten;
    for (const std::string& s : schritte) {
        int x = 0, y = 0;
        char text[64] = {};
        // Only a TextOut string yields all three conversions; MoveTo and LineTo already fail at
        // the literal text. The width 63 leaves room for the terminating null. Multiplying before
        // halving repeats the rounding of the drawing: 397 + 7 / 2 gives 400 for one digit, 393 +
        // 14 / 2 gives 400 for two.
        if (std::sscanf(s.c_str(), "TextOut(%d,%d,%63[^)])", &x, &y, text) == 3)
            mitten.emplace_back(x + 7 * static_cast<int>(std::strlen(text)) / 2, y);
    }
    return mitten;
}

TEST(ZeichneBaumTest, ChainOfFortyHalvesItsOffsetsToZero)
{
    std::unique_ptr<TSuchBaum> baum;
    for (std::int32_t s = 1; s <= 40; ++s)
        Fuege(baum, std::make_unique<TIntSuchbaum>(s));
    const auto mitten = Mitten(Zeichne(baum.get(), 800, 4000));
    ASSERT_EQ(mitten.size(), 40u);
    // The width 800 divided by 4, 8, 16 and so on up to 512, rounded down. The next divisor, 1024,
    // gives 0, so from the ninth level on the nodes stand exactly below each other at x = 797.
    const std::int32_t versatz[] = {200, 100, 50, 25, 12, 6, 3, 1};
    std::int32_t x = 400;
    for (std::size_t ebene = 0; ebene < 40; ++ebene) {
        EXPECT_EQ(mitten[ebene].first, x) << "level " << ebene;
        EXPECT_EQ(mitten[ebene].second, static_cast<std::int32_t>(ebene) * 100);
        x += ebene < 8 ? versatz[ebene] : 0;
    }
}

TEST(ZeichneBaumTest, DeepTreeInAWideBoxStaysIn32Bits)
{
    // A chain of 40 right children in the widest box: the powers up to 2^30 are used, deeper
    // levels get the offset 0, and nothing overflows (the sanitizer build checks that).
    const std::int32_t breite = std::numeric_limits<std::int32_t>::max();
    std::unique_ptr<TSuchBaum> baum;
    for (std::int32_t s = 1; s <= 40; ++s)
        Fuege(baum, std::make_unique<TIntSuchbaum>(s));
    const auto mitten = Mitten(Zeichne(baum.get(), breite, 40));
    ASSERT_EQ(mitten.size(), 40u);
    // Summed in 64 bits so that the expected value cannot overflow itself.
    std::int64_t x = breite / 2;
    for (std::size_t ebene = 0; ebene < 40; ++ebene) {
        EXPECT_EQ(mitten[ebene].first, x) << "level " << ebene;
        // The root's child is offset by a quarter of the width, a shift by 2. The last shift, by
        // 30, still moves the node by 1.
        x += ebene + 2 <= 30 ? (breite >> (ebene + 2)) : 0;
    }
}

// Sorted keys give a chain as deep as the tree is large. It is drawn whole, in the same steps
// a shallow tree is drawn in, at a depth far past what a recursion through its levels would
// leave of the stack, natively, in the sanitizer build and in WebAssembly alike.
TEST(ZeichneBaumTest, ChainOfAHundredThousandDrawnWhole)
{
    constexpr std::size_t n = 100'000;
    for (const std::string_view seiten : {"R", "L", "LR"}) {
        const auto baum = Kette<TIntSuchbaum>(n, seiten);
        // Stops the test if the chain is not n levels deep, since the counts below would then
        // prove nothing about depth.
        ASSERT_EQ(Hoehe(baum.get()), static_cast<std::int32_t>(n)) << seiten;
        const Schritte schritte = Zeichne(baum.get(), 800, 600);
        std::size_t texte = 0, linien = 0;
        for (const std::string& s : schritte) {
            // A search limited to position 0 tests for the prefix, and the result counts as 0 or
            // 1.
            texte += s.rfind("TextOut", 0) == 0;
            linien += s.rfind("LineTo", 0) == 0;
        }
        EXPECT_EQ(texte, n) << seiten;
        // A tree of n nodes has n - 1 edges, and each is drawn once.
        EXPECT_EQ(linien, n - 1) << seiten;
        // The deepest label last: the walk went all the way down.
        const auto letzter = std::find_if(schritte.rbegin(), schritte.rend(),
                                          [](const auto& s) { return s.rfind("TextOut", 0) == 0; });
        ASSERT_NE(letzter, schritte.rend());
        // The comma and the bracket put around the number make the whole label match, so that
        // 199999 would not pass for 99999.
        const std::string tiefster = std::to_string(n - 1);
        EXPECT_TRUE(letzter->ends_with(std::string(",").append(tiefster).append(")"))) << *letzter;
    }
}

TEST(PotenzTest, Table)
{
    EXPECT_EQ(Potenz(2, 0), 1);
    // A negative exponent gives 1, just as 0 does.
    EXPECT_EQ(Potenz(2, -3), 1);
    EXPECT_EQ(Potenz(2, 10), 1024);
    EXPECT_EQ(Potenz(2, 30), 1 << 30);
    EXPECT_EQ(Potenz(3, 4), 81);
}

TEST(HoeheTest, Table)
{
    EXPECT_EQ(Hoehe(nullptr), 0);
    // The temporary tree lives until the end of the full expression, so the raw pointer is valid
    // during the call.
    EXPECT_EQ(Hoehe(IntBaum({1}).get()), 1);
    EXPECT_EQ(Hoehe(IntBaum({50, 30, 70, 20, 40, 80}).get()), 3);
    EXPECT_EQ(Hoehe(IntBaum({1, 2, 3, 4, 5}).get()), 5);
}

TEST(ZeichneBaumTest, SameTreeTwiceSamePicture)
{
    const auto baum = IntBaum({5, 3, 8, 1});
    EXPECT_EQ(Zeichne(baum.get(), 640, 480), Zeichne(baum.get(), 640, 480));
}

} // namespace
