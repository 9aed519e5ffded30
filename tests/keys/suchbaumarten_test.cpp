/*
 * Pins down how four kinds of search tree node (number, text, point, address) compare, print and
 * settle in a tree. The text type that is cut to twenty characters is tested first, as the limit
 * shows again in the text and address nodes. A node that is greater than a new one sends it left,
 * and otherwise, unless the two are equal, it goes right. Equality and order are separate
 * questions, and for points and addresses both can be answered with no in either direction. The
 * tree tests at the end show what follows from that for inserting and deleting.
 */
#include "support/baumtext.h"

#include "keys/suchbaumarten.h"
#include "platform/sysutils.h"

#include "support/zeilen.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>

namespace {

using ::PrintTo; // a row prints as its name (support/zeilen.h)

// ---- TStr20 ------------------------------------------------------------------------------

struct TextPaar {
    const char* name;
    // Held as std::string because two rows contain a NUL byte, where a C string would end.
    std::string kleiner;
    std::string groesser;
};

/// Names the row in test output instead of dumping its bytes.
class TStr20OrderTest : public testing::TestWithParam<TextPaar> {};

// Asks in both directions, since a comparison that answered yes both ways would pass a one-sided
// check.
TEST_P(TStr20OrderTest, FirstIsSmaller)
{
    const TStr20 a(GetParam().kleiner);
    const TStr20 b(GetParam().groesser);
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_FALSE(a == b);
    // The same through the node that holds the text: the greater node sends the smaller left.
    const TStringSuchbaum ka(GetParam().kleiner);
    const TStringSuchbaum kb(GetParam().groesser);
    EXPECT_TRUE(kb.GroesserAls(ka));
    EXPECT_FALSE(ka.GroesserAls(kb));
    EXPECT_FALSE(ka.Gleich(kb));
}

// Characters compare as unsigned bytes: 0x7F comes before 0x80, and the umlauts come after z. With
// signed bytes these rows would turn round. "ab" and "ab" plus a NUL differ in length alone, so
// unused space filled with zeros must not make them equal. Rows with a NUL at the end or inside
// pass the length explicitly, or the literal would be cut there. The last row differs at the
// twentieth character, the last one that counts.
INSTANTIATE_TEST_SUITE_P(
    Table, TStr20OrderTest,
    testing::Values(
        TextPaar{"UpperBeforeLower", "A", "a"}, TextPaar{"ZBeforeLowerA", "Z", "a"},
        TextPaar{"LowerZBeforeUpperUmlaut", "z", "\xC4"},
        TextPaar{"UpperUmlautBeforeLowerUmlaut", "\xC4", "\xE4"},
        TextPaar{"SharpSBeforeLowerAUmlaut", "\xDF", "\xE4"}, TextPaar{"PrefixFirst", "ab", "abc"},
        TextPaar{"TrailingBlankCounts", "abc", "abc "}, TextPaar{"DigitsAsCharacters", "10", "9"},
        TextPaar{"BlankBeforeDigit", " ", "0"}, TextPaar{"EmptyFirst", "", " "},
        TextPaar{"ByteAbove127", "\x7F", "\x80"},
        TextPaar{"PrefixBeforeNul", "ab", std::string("ab\0", 3)},
        TextPaar{"NulInside", std::string("a\0b", 3), "a\x01"},
        TextPaar{"DifferenceInLastWord", std::string(19, 'x') + "a", std::string(19, 'x') + "b"}),
    Zeilenname);

TEST(TStr20Test, KeepsTheFirstTwentyCharacters)
{
    const std::string lang = "abcdefghijklmnopqrstuvwxy"; // 25
    EXPECT_EQ(TStr20(lang).Text(), lang.substr(0, 20));
    EXPECT_EQ(TStr20(lang), TStr20(lang.substr(0, 20)));
    // The three extra letters stand at positions 21 to 23, so they are cut before the comparison
    // and cannot make a difference.
    EXPECT_EQ(TStr20(lang), TStr20(lang.substr(0, 20) + "ZZZ"));
    EXPECT_EQ(TStr20(std::string(20, '\xE4')).Text(), std::string(20, '\xE4'));
    EXPECT_EQ(TStr20("  x  ").Text(), "  x  ");
    EXPECT_EQ(TStr20("").Text(), "");
    EXPECT_EQ(TStr20(""), TStr20());
}

// The shorter text leaves room where "cdef" stood. Neither the comparison nor the text read back
// may still see those characters.
TEST(TStr20Test, ReassignmentForgetsTheLongerText)
{
    TStr20 t("abcdef");
    t = "ab";
    EXPECT_EQ(t, TStr20("ab"));
    EXPECT_EQ(t.Text(), "ab");
}

// Twenty characters take 20 bytes, which leaves a single byte for everything else; a pointer or a
// wider length field would break this.
TEST(TStr20Test, NeedsNoStorageOutsideItself) { EXPECT_EQ(sizeof(TStr20), 21u); }

// ---- comparisons of all four kinds, as one table -----------------------------------------

struct Vergleich {
    const char* name;
    // A function that builds the node, not the node itself: the table's rows get copied, which a
    // unique_ptr does not allow, and a std::function does.
    std::function<std::unique_ptr<TSuchBaum>()> knoten; // asked
    std::function<std::unique_ptr<TSuchBaum>()> andere; // argument
    bool gleich;
    bool groesser;
};

/// Names the row in test output instead of dumping its bytes.
template <typename Art, typename... Args>
std::function<std::unique_ptr<TSuchBaum>()> Neu(Args... args)
{
    // Captures the arguments by value, so the function can be called long after Neu has returned,
    // and every call builds a fresh node.
    return [=] { return std::make_unique<Art>(args...); };
}

const auto I = [](std::int32_t z) { return Neu<TIntSuchbaum>(z); };
const auto P = [](std::int32_t x, std::int32_t y) { return Neu<TPointSuchbaum>(x, y); };
// The order is surname, first name, postcode, town, whereas the display text puts the first name
// in front.
const auto A = [](const char* n, const char* v, const char* p, const char* o) {
    return Neu<TAdressSuchbaum>(std::string(n), std::string(v), std::string(p), std::string(o));
};
// Written as a subtraction because 2147483648 does not fit into a 32-bit int, so a minus sign
// before it would be applied to a wider type.
constexpr std::int32_t Min = -2147483647 - 1;
constexpr std::int32_t Max = 2147483647;

class ComparisonTest : public testing::TestWithParam<Vergleich> {};

TEST_P(ComparisonTest, GleichAndGroesserAls)
{
    const auto knoten = GetParam().knoten();
    const auto andere = GetParam().andere();
    EXPECT_EQ(knoten->Gleich(*andere), GetParam().gleich);
    EXPECT_EQ(knoten->GroesserAls(*andere), GetParam().groesser);
}

// A point is greater only if both coordinates are: (5|5) is greater than (3|3), but not than (3|5)
// or (3|7). Addresses are ordered by name, then first name, then postcode, all as text, so "999"
// is greater than "1000". The town counts for equality alone. The integer extremes would overflow
// if the comparison subtracted one from the other.
INSTANTIATE_TEST_SUITE_P(
    Table, ComparisonTest,
    testing::Values(
        Vergleich{"IntEqual", I(5), I(5), true, false},
        Vergleich{"IntUnequal", I(5), I(6), false, false},
        Vergleich{"IntSmallerGoesLeft", I(5), I(3), false, true},
        Vergleich{"IntSignedMinusOne", I(1), I(-1), false, true},
        Vergleich{"IntSignedOne", I(-1), I(1), false, false},
        Vergleich{"IntExtremes", I(Min), I(Max), false, false},
        Vergleich{"IntExtremesReversed", I(Max), I(Min), false, true},
        Vergleich{"PointEqual", P(5, 5), P(5, 5), true, false},
        Vergleich{"PointOtherY", P(5, 5), P(5, 6), false, false},
        Vergleich{"PointOtherX", P(5, 5), P(6, 5), false, false},
        Vergleich{"PointSmallerInBoth", P(5, 5), P(3, 3), false, true},
        Vergleich{"PointEqualX", P(5, 5), P(3, 5), false, false},
        Vergleich{"PointEqualY", P(5, 5), P(5, 3), false, false},
        Vergleich{"PointMixedA", P(5, 5), P(3, 7), false, false},
        Vergleich{"PointMixedB", P(5, 5), P(7, 3), false, false},
        Vergleich{"PointGreater", P(5, 5), P(7, 7), false, false},
        Vergleich{"PointSigned", P(0, 0), P(-1, -1), false, true},
        Vergleich{"AddressEqual", A("n", "v", "1", "o"), A("n", "v", "1", "o"), true, false},
        Vergleich{"AddressOnlyTownDiffers", A("n", "v", "1", "o"), A("n", "v", "1", "p"), false,
                  false},
        Vergleich{"AddressOnlyTownDiffersReversed", A("n", "v", "1", "p"), A("n", "v", "1", "o"),
                  false, false},
        Vergleich{"AddressNameFirst", A("b", "a", "1", "a"), A("a", "z", "9", "z"), false, true},
        Vergleich{"AddressNameFirstReversed", A("a", "z", "9", "z"), A("b", "a", "1", "a"), false,
                  false},
        Vergleich{"AddressFirstNameByBytes", A("n", "a", "1", "o"), A("n", "B", "1", "o"), false,
                  true},
        Vergleich{"AddressPostcodeAsText", A("n", "v", "999", "o"), A("n", "v", "1000", "o"), false,
                  true},
        Vergleich{"AddressPostcodeLeadingZero", A("n", "v", "1234", "o"), A("n", "v", "01234", "o"),
                  false, true},
        Vergleich{"AddressCutToTwenty", A("aaaaaaaaaaaaaaaaaaaaX", "v", "1", "o"),
                  A("aaaaaaaaaaaaaaaaaaaaY", "v", "1", "o"), true, false},
        Vergleich{"AddressAllEmpty", A("", "", "", ""), A("", "", "", ""), true, false}),
    Zeilenname);

// Four kinds give 12 mixed pairs, and each is asked both questions. Pairs of the same kind are the
// counter-check that no error is raised there.
TEST(ComparisonTest, EveryOtherKindRaisesInvalidCast)
{
    const std::function<std::unique_ptr<TSuchBaum>()> arten[] = {
        I(1), Neu<TStringSuchbaum>(std::string("1")), P(1, 1), A("1", "1", "1", "1")};
    for (std::size_t i = 0; i < std::size(arten); ++i)
        for (std::size_t j = 0; j < std::size(arten); ++j) {
            const auto knoten = arten[i]();
            const auto andere = arten[j]();
            if (i == j) {
                EXPECT_NO_THROW(knoten->Gleich(*andere));
                continue;
            }
            for (const auto frage : {&TSuchBaum::Gleich, &TSuchBaum::GroesserAls}) {
                try {
                    ((*knoten).*frage)(*andere);
                    // Reached only if the question raised nothing. The failure does not end the
                    // test, so the remaining pairs are still tried.
                    ADD_FAILURE() << "kinds " << i << " and " << j;
                } catch (const EInvalidCast& e) {
                    EXPECT_EQ(e.Message(), "Ung\xFCltige Typumwandlung");
                }
            }
        }
}

// ---- display texts -----------------------------------------------------------------------

TEST(AlsTextTest, EveryKind)
{
    EXPECT_EQ(TIntSuchbaum(0).AlsText(), "0");
    EXPECT_EQ(TIntSuchbaum(-42).AlsText(), "-42");
    EXPECT_EQ(TIntSuchbaum(Max).AlsText(), "2147483647");
    EXPECT_EQ(TIntSuchbaum(Min).AlsText(), "-2147483648");
    EXPECT_EQ(TStringSuchbaum("").AlsText(), "");
    // The literal is split after \xDF because a hex escape takes in every hex digit that follows,
    // and the "e" would become part of it.
    EXPECT_EQ(TStringSuchbaum("Stra\xDF"
                              "e")
                  .AlsText(),
              "Stra\xDF"
              "e");
    EXPECT_EQ(TStringSuchbaum("abcdefghijklmnopqrstuvwxy").AlsText(), "abcdefghijklmnopqrst");
    EXPECT_EQ(TPointSuchbaum(5, 5).AlsText(), "(5|5)");
    EXPECT_EQ(TPointSuchbaum(3, -7).AlsText(), "(3|-7)");
    EXPECT_EQ(TPointSuchbaum(Min, Max).AlsText(), "(-2147483648|2147483647)");
    EXPECT_EQ(TAdressSuchbaum("xyz", "abc", "1234", "qrs").AlsText(), "abc xyz, wohnt in 1234 qrs");
    EXPECT_EQ(TAdressSuchbaum("", "", "", "").AlsText(), " , wohnt in  ");
    const std::string z20(20, 'z');
    // Four fields of 20 make 80, and the fixed parts add 13: a blank, ", wohnt in " with 11, and
    // another blank. The "x" at position 21 is cut.
    EXPECT_EQ(TAdressSuchbaum(z20 + "x", z20, z20, z20).AlsText().size(), 93u);
}

// ---- trees of the unordered kinds --------------------------------------------------------

std::unique_ptr<TSuchBaum> Pt(std::int32_t x, std::int32_t y)
{
    return std::make_unique<TPointSuchbaum>(x, y);
}

TEST(PointTreeTest, UnorderedPointsGoRight)
{
    std::unique_ptr<TSuchBaum> baum;
    // (5|5) is greater than (1|9) in x only, so (1|9) goes right. (9|1) passes both nodes on the
    // right in the same way, which leaves a chain. Fuege returns false for a node that was new.
    for (auto [x, y] : {std::pair{5, 5}, {1, 9}, {9, 1}})
        EXPECT_FALSE(Fuege(baum, Pt(x, y)));
    EXPECT_EQ(BaumText(baum.get()), "(5|5)(., (1|9)(., (9|1)))");
}

TEST(PointTreeTest, DeletionCanLeaveAnUnreachableNode)
{
    std::unique_ptr<TSuchBaum> baum;
    for (auto [x, y] : {std::pair{10, 10}, {1, 9}, {9, 1}, {20, 20}})
        EXPECT_FALSE(Fuege(baum, Pt(x, y)));
    // (1|9) and (9|1) both went left of (10|10), the second to the right of the first. Deleting
    // the root moves (9|1) up, and (1|9) stays on its left.
    EXPECT_TRUE(Loesche(baum, TPointSuchbaum(10, 10)));
    EXPECT_EQ(BaumText(baum.get()), "(9|1)((1|9), (20|20))");
    // The search starts at (9|1), which is not greater than (1|9) because 1 > 9 fails, so it turns
    // right. (20|20) then sends it left into an empty place, while the node sits in the other
    // subtree.
    EXPECT_FALSE(Loesche(baum, TPointSuchbaum(1, 9)));
    EXPECT_EQ(Knotenzahl(baum.get()), 3u);
    // Inserting takes the same path as the search, finds no equal node and adds a second (1|9)
    // below (20|20).
    EXPECT_FALSE(Fuege(baum, Pt(1, 9)));
    EXPECT_EQ(BaumText(baum.get()), "(9|1)((1|9), (20|20)((1|9), .))");
}

TEST(AddressTreeTest, TownOnlyInEquality)
{
    std::unique_ptr<TSuchBaum> baum;
    const auto Adr = [](const char* ort) {
        return std::make_unique<TAdressSuchbaum>("Meier", "Anna", "1234", ort);
    };
    EXPECT_FALSE(Fuege(baum, Adr("Ulm")));
    // Differs from the first in the town alone: not equal, so it is inserted, and not smaller, so
    // it goes right.
    EXPECT_FALSE(Fuege(baum, Adr("Bonn")));
    EXPECT_TRUE(Fuege(baum, Adr("Ulm")));
    EXPECT_EQ(BaumText(baum.get()),
              "Anna Meier, wohnt in 1234 Ulm(., Anna Meier, wohnt in 1234 Bonn)");
}

TEST(StringTreeTest, TwentyCharacterTwinsAreOneKey)
{
    const std::string lang = "abcdefghijklmnopqrstuvwxy";
    std::unique_ptr<TSuchBaum> baum;
    EXPECT_FALSE(Fuege(baum, std::make_unique<TStringSuchbaum>(lang)));
    EXPECT_TRUE(Fuege(baum, std::make_unique<TStringSuchbaum>(lang.substr(0, 20))));
    EXPECT_TRUE(Fuege(baum, std::make_unique<TStringSuchbaum>(lang)));
    EXPECT_TRUE(Loesche(baum, TStringSuchbaum(lang.substr(0, 20) + "!")));
    // One deletion empties the tree, which shows that the two later insertions added no node.
    EXPECT_EQ(baum, nullptr);
}

} // namespace
