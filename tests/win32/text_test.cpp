// The crossing between Windows-1252 and the UTF-16 of the Windows API, as Windows (here Wine)
// converts with code page 1252. The rows name characters by their code, so that a failure
// says which one.

#include "platform/win1252.h"
#include "platform/win32/text.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <ostream>
#include <string>

namespace {

struct TFall {
    const char* name;
    std::wstring utf16;
    std::string win1252;
};

void PrintTo(const TFall& fall, std::ostream* aus) { *aus << fall.name; }

class AusUtf16Test : public testing::TestWithParam<TFall> {};

TEST_P(AusUtf16Test, BecomesWin1252) { EXPECT_EQ(AusUtf16(GetParam().utf16), GetParam().win1252); }

INSTANTIATE_TEST_SUITE_P(
    Tabelle, AusUtf16Test,
    testing::Values(TFall{"Empty", L"", ""}, TFall{"Ascii", L"abc XYZ 09", "abc XYZ 09"},
                    TFall{"Umlauts", L"\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC\u00DF",
                          "\xC4\xD6\xDC\xE4\xF6\xFC\xDF"},
                    TFall{"EuroAndQuotes", L"\u20AC \u201Ex\u201C", "\x80 \x84x\x93"},
                    TFall{"NulKept", std::wstring(L"a\0b", 3), std::string("a\0b", 3)},
                    // No look-alikes: Windows' best fit would make "l" of it.
                    TFall{"PolishLWithStroke", L"a\u0142b", "a?b"},
                    TFall{"MinusSign",
                          L"\u2212"
                          L"5",
                          "?5"},
                    TFall{"FullwidthDigit", L"\uFF11", "?"}, TFall{"TwoCjk", L"\u4E2D\u6587", "??"},
                    // One character outside the first plane, two units: one "?".
                    TFall{"SurrogatePair", L"x\U0001F600y", "x?y"},
                    TFall{"TwoSurrogatePairs", L"\U0001F600\U0001F601", "??"},
                    TFall{"LoneHighSurrogate", L"a\xD83D", "a?"},
                    TFall{"LoneLowSurrogate", L"\xDE00z", "?z"},
                    TFall{"LowBeforeHigh", L"\xDE00\xD83D", "??"},
                    // Composed first: what a keyboard or a paste may give decomposed.
                    TFall{"DecomposedUmlaut", L"a\u0308", "\xE4"},
                    TFall{"DecomposedCapitalWithAcute", L"E\u0301", "\xC9"},
                    TFall{"AngstromSignIsARing", L"\u212B", "\xC5"},
                    // A mark with no composed form stays a character of its own, without a code.
                    TFall{"MarkWithoutComposedForm", L"q\u0308", "q?"},
                    TFall{"ControlCharactersOfUndefinedBytes", L"\u0081\u008D\u008F\u0090\u009D",
                          "?????"}),
    [](const testing::TestParamInfo<TFall>& info) { return std::string(info.param.name); });

TEST(ZuUtf16Test, EveryDefinedByteIsItsCharacterAndTheUndefinedOnesAreQuestionMarks)
{
    const std::map<unsigned char, wchar_t> oben = {
        {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026},
        {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160},
        {0x8B, 0x2039}, {0x8C, 0x0152}, {0x8E, 0x017D}, {0x91, 0x2018}, {0x92, 0x2019},
        {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014},
        {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A}, {0x9C, 0x0153},
        {0x9E, 0x017E}, {0x9F, 0x0178}};
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::wstring zeichen = ZuUtf16(byte);
        ASSERT_EQ(zeichen.size(), 1u) << "byte " << b;
        wchar_t soll = static_cast<wchar_t>(b);
        if (b >= 0x80 && b <= 0x9F)
            soll = oben.count(static_cast<unsigned char>(b))
                       ? oben.at(static_cast<unsigned char>(b))
                       : L'?';
        EXPECT_EQ(static_cast<int>(zeichen[0]), static_cast<int>(soll)) << "byte " << b;
    }
}

TEST(ZuUtf16Test, TextKeepsItsLengthAndNulBytes)
{
    EXPECT_EQ(ZuUtf16(std::string("K\xF6ln\0\x81", 6)), std::wstring(L"K\u00F6ln\0?", 6));
    EXPECT_EQ(ZuUtf16(std::string(1000, '\xE4')), std::wstring(1000, L'\u00E4'));
}

TEST(AusUtf16Test, EveryCharacterOfTheFirstPlaneBecomesItsByteOrOneQuestionMark)
{
    // The bytes' characters, as ZuUtf16 gives them (checked above): every other character of
    // the first plane has no code. Characters that composing changes are left to the table.
    std::map<wchar_t, char> code;
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const wchar_t zeichen = ZuUtf16(byte)[0];
        if (zeichen != L'?' || b == '?')
            code[zeichen] = static_cast<char>(b);
    }
    ASSERT_EQ(code.size(), 251u);
    int geprueft = 0;
    for (int z = 1; z < 0x10000; ++z) {
        if (z >= 0xD800 && z <= 0xDFFF)
            continue;
        const wchar_t zeichen = static_cast<wchar_t>(z);
        if (!IsNormalizedString(NormalizationC, &zeichen, 1))
            continue;
        const auto it = code.find(zeichen);
        const std::string soll(1, it != code.end() ? it->second : '?');
        ASSERT_EQ(AusUtf16(std::wstring(1, zeichen)), soll) << "U+" << std::hex << z;
        ++geprueft;
    }
    EXPECT_GT(geprueft, 60000);
}

TEST(AusUtf16Test, SurrogatePairsOfEveryPlaneAreOneQuestionMarkEach)
{
    for (char32_t z = 0x10000; z <= 0x10FFFF; z += 0x1111) {
        const char32_t v = z - 0x10000;
        const std::wstring paar{static_cast<wchar_t>(0xD800 + (v >> 10)),
                                static_cast<wchar_t>(0xDC00 + (v & 0x3FF))};
        ASSERT_EQ(AusUtf16(L"<" + paar + L">"), "<?>")
            << "U+" << std::hex << static_cast<unsigned>(z);
    }
}

TEST(AusUtf16Test, RoundTripOfEveryDefinedByte)
{
    std::string alle;
    for (int b = 0; b < 256; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            alle += static_cast<char>(b);
    EXPECT_EQ(AusUtf16(ZuUtf16(alle)), alle);
}

// The toolkit-free pair that the Linux build has on iconv, here on the Windows API: the same
// answers for the same texts (the shared table of tests/platform runs here too).
TEST(Win1252Utf8Test, AgreesWithTheCrossingForEveryByte)
{
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::wstring utf16 = ZuUtf16(byte);
        char utf8[8] = {};
        const int n =
            WideCharToMultiByte(CP_UTF8, 0, utf16.data(), 1, utf8, sizeof utf8, nullptr, nullptr);
        EXPECT_EQ(Win1252ZuUtf8(byte), std::string(utf8, static_cast<std::size_t>(n)))
            << "byte " << b;
        EXPECT_EQ(Utf8ZuWin1252(Win1252ZuUtf8(byte)), utf16[0] == L'?' ? "?" : byte)
            << "byte " << b;
    }
}

} // namespace
