#include "platform/win1252.h"

#include "support/zeilen.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using ::PrintTo; // a row prints as its name (support/zeilen.h)

struct Zeichen {
    const char* name;
    std::string utf8;
    std::string win1252;
};

/// Names the row in test output instead of dumping its bytes.
class Win1252Test : public testing::TestWithParam<Zeichen> {};

TEST_P(Win1252Test, ConvertsBothWays)
{
    EXPECT_EQ(Utf8ZuWin1252(GetParam().utf8), GetParam().win1252);
    EXPECT_EQ(Win1252ZuUtf8(GetParam().win1252), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Win1252Test,
    testing::Values(Zeichen{"Empty", "", ""}, Zeichen{"Ascii", "abc XYZ 09", "abc XYZ 09"},
                    Zeichen{"Umlauts", "ÄÖÜäöüß", "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"},
                    Zeichen{"Euro", "€", "\x80"}, Zeichen{"TypographicQuotes", "„x“", "\x84x\x93"},
                    Zeichen{"LatinOneTop", "ÿ", "\xFF"}),
    Zeilenname);

TEST(Win1252Test, CharacterWithoutCodeBecomesOneQuestionMark)
{
    EXPECT_EQ(Utf8ZuWin1252("a\xC5\x82"
                            "b"),
              "a?b");                                           // Polish l with stroke
    EXPECT_EQ(Utf8ZuWin1252("\xE4\xB8\xAD\xE6\x96\x87"), "??"); // two CJK characters
    EXPECT_EQ(Utf8ZuWin1252("x\xF0\x9F\x98\x80y"), "x?y");      // an emoji, four bytes
    // Invisible characters the C library would drop silently: a tag letter, a zero-width
    // space, a variation selector.
    EXPECT_EQ(Utf8ZuWin1252("a\xF3\xA0\x81\x81"
                            "b\xE2\x80\x8B"
                            "c\xEF\xB8\x8F"),
              "a?b?c?");
}

TEST(Win1252Test, InvalidUtf8BecomesQuestionMarks)
{
    EXPECT_EQ(Utf8ZuWin1252("a\xFF"
                            "b"),
              "a?b");
    EXPECT_EQ(Utf8ZuWin1252("a\xC3"), "a?");           // cut off at the end
    EXPECT_EQ(Utf8ZuWin1252("\x80\x80"), "??");        // stray continuation bytes
    EXPECT_EQ(Utf8ZuWin1252("\xE0\x80\x80"), "?");     // overlong
    EXPECT_EQ(Utf8ZuWin1252("\xED\xA0\x80"), "?");     // a surrogate
    EXPECT_EQ(Utf8ZuWin1252("\xF4\x90\x80\x80"), "?"); // past U+10FFFF
    EXPECT_EQ(Utf8ZuWin1252("\xC0\xAF"), "??");        // never a lead byte
}

TEST(Win1252Test, UndefinedBytesBecomeQuestionMarks)
{
    EXPECT_EQ(Win1252ZuUtf8("a\x81"
                            "b\x8D\x8F\x90\x9D"),
              "a?b????");
}

TEST(Win1252Test, LongTextsConvertWhole)
{
    const std::string lang(1000, '\xE4');
    std::string utf8;
    for (int i = 0; i < 1000; ++i)
        utf8 += "ä";
    EXPECT_EQ(Win1252ZuUtf8(lang), utf8);
    EXPECT_EQ(Utf8ZuWin1252(utf8), lang);
}

} // namespace
