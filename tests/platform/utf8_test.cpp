#include "platform/utf8.h"

#include "support/zeilen.h"

#include <gtest/gtest.h>

#include <ios>
#include <ostream>
#include <string>
#include <vector>

namespace {

using ::PrintTo; // a row prints as its name (support/zeilen.h)

constexpr char32_t Kein = KeinUtf8Zeichen;

struct Fall {
    const char* name;
    std::string utf8;
    /// The pieces that reading `utf8` from its start, piece after piece, must give.
    std::vector<TUtf8Stueck> stuecke;
};

class LiesUtf8Test : public testing::TestWithParam<Fall> {};

std::vector<TUtf8Stueck> Stuecke(std::string_view text)
{
    std::vector<TUtf8Stueck> stuecke;
    for (std::size_t i = 0; i < text.size(); i += stuecke.back().laenge)
        stuecke.push_back(LiesUtf8(text, i));
    return stuecke;
}

} // namespace

void PrintTo(const TUtf8Stueck& stueck, std::ostream* aus)
{
    if (stueck.zeichen == Kein)
        *aus << "{ill-formed, " << stueck.laenge << "}";
    else
        *aus << "{U+" << std::hex << static_cast<unsigned long>(stueck.zeichen) << std::dec << ", "
             << stueck.laenge << "}";
}

namespace {

// Each piece shows where the next one starts: an ill-formed sequence is one piece, and what
// cannot continue it starts a piece of its own. The Windows-1252 conversions make one "?"
// of each ill-formed piece, and a literal with one does not compile.
TEST_P(LiesUtf8Test, CutsIntoPieces) { EXPECT_EQ(Stuecke(GetParam().utf8), GetParam().stuecke); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, LiesUtf8Test, testing::Values(
    // well-formed, at the ends of each length
    Fall{"Nul", std::string(1, '\0'), {{0, 1}}},
    Fall{"Ascii", "A\x7F", {{'A', 1}, {0x7F, 1}}},
    Fall{"TwoBytes", "\xC2\x80\xC3\xA4\xDF\xBF", {{0x80, 2}, {0xE4, 2}, {0x7FF, 2}}},
    Fall{"ThreeBytes", "\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF", {{0x800, 3}, {0x20AC, 3}, {0xFFFF, 3}}},
    Fall{"AroundTheSurrogates", "\xED\x9F\xBF\xEE\x80\x80", {{0xD7FF, 3}, {0xE000, 3}}},
    Fall{"FourBytes", "\xF0\x90\x80\x80\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", {{0x10000, 4}, {0x1F600, 4}, {0x10FFFF, 4}}},
    // overlong: the lead bytes C0 and C1 lead nothing; E0 and F0 lead a piece too short a character
    Fall{"OverlongTwoBytes", "\xC0\x80\xC1\xBF", {{Kein, 1}, {Kein, 1}, {Kein, 1}, {Kein, 1}}},
    Fall{"OverlongThreeBytes", "\xE0\x80\x80\xE0\x9F\xBF", {{Kein, 3}, {Kein, 3}}},
    Fall{"OverlongFourBytes", "\xF0\x80\x80\x80\xF0\x8F\xBF\xBF", {{Kein, 4}, {Kein, 4}}},
    // surrogates encoded in UTF-8
    Fall{"Surrogates", "\xED\xA0\x80\xED\xBF\xBF", {{Kein, 3}, {Kein, 3}}},
    // beyond U+10FFFF
    Fall{"PastTheLastCharacter", "\xF4\x90\x80\x80", {{Kein, 4}}},
    Fall{"LeadBytesPastF4", "\xF5\x80\xFF", {{Kein, 1}, {Kein, 1}, {Kein, 1}}},
    // cut short, at the end or by what cannot continue
    Fall{"CutAtTheEnd", "a\xF0\x9F\x98", {{'a', 1}, {Kein, 3}}},
    Fall{"CutByAscii", "\xE2\x82" "b", {{Kein, 2}, {'b', 1}}},
    Fall{"CutByALeadByte", "\xC3\xC3\xA4", {{Kein, 1}, {0xE4, 2}}},
    // stray continuation bytes
    Fall{"StrayContinuation", "\x80\xBF", {{Kein, 1}, {Kein, 1}}},
    Fall{"OneContinuationTooMany", "\xC3\xA4\xA4", {{0xE4, 2}, {Kein, 1}}},
    Fall{"FourContinuationsAfterF0", "\xF0\x90\x80\x80\x80", {{0x10000, 4}, {Kein, 1}}}),
    Zeilenname);
// clang-format on

TEST(LiesUtf8Test, ReadsWhileCompiling)
{
    static_assert(LiesUtf8("x\xE2\x82\xAC", 1) == TUtf8Stueck{0x20AC, 3});
    static_assert(LiesUtf8("\xED\xA0\x80", 0) == TUtf8Stueck{KeinUtf8Zeichen, 3});
}

struct Einheit {
    char16_t einheit;
    bool hoch;
    bool tief;
};

TEST(SurrogateTest, TellsTheHalvesAtTheirEdges)
{
    for (const Einheit e :
         {Einheit{0xD7FF, false, false}, Einheit{0xD800, true, false}, Einheit{0xDBFF, true, false},
          Einheit{0xDC00, false, true}, Einheit{0xDFFF, false, true}, Einheit{0xE000, false, false},
          Einheit{u'a', false, false}}) {
        EXPECT_EQ(IstHoheHaelfte(e.einheit), e.hoch) << std::hex << int{e.einheit};
        EXPECT_EQ(IstTiefeHaelfte(e.einheit), e.tief) << std::hex << int{e.einheit};
        EXPECT_EQ(IstSurrogat(e.einheit), e.hoch || e.tief) << std::hex << int{e.einheit};
    }
    EXPECT_FALSE(IstSurrogat(0x1D800)); // a character whose low bits look like one
}

TEST(SurrogateTest, APairIsAHighHalfFollowedByALowOne)
{
    const std::u16string_view text = u"a\U0001F600\xD83D"
                                     u"b\xDE00\xD83D";
    // "a", a pair, a high half before "b", a low half, and a high half at the end.
    const bool beginnt[] = {false, true, false, false, false, false, false};
    ASSERT_EQ(std::size(beginnt), text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ(BeginntPaar(text, i), beginnt[i]) << "at " << i;
}

} // namespace
