// The crossing between Windows-1252 and the UTF-16 of the Windows API, through the program's
// one table, held against Windows' own code page 1252 (here Wine's): the same character for
// every byte that Windows-1252 defines, and "?" where Windows would pass the five undefined
// bytes through as control characters or fit a look-alike in.

#include "backends/win32/text.h"
#include "backends/win32/win32.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool Undefiniert(int b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

TEST(ZuUtf16Test, EveryByteAsCodePage1252HasIt)
{
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        wchar_t system = 0;
        ASSERT_EQ(MultiByteToWideChar(1252, 0, &byte, 1, &system, 1), 1) << "code page 1252";
        const std::wstring zeichen = ZuUtf16(std::string(1, byte));
        ASSERT_EQ(zeichen.size(), 1u);
        EXPECT_EQ(static_cast<int>(zeichen[0]), Undefiniert(b) ? '?' : static_cast<int>(system))
            << "byte " << b;
    }
    EXPECT_EQ(ZuUtf16(std::string("K\xF6ln\0\x81", 6)), std::wstring(L"K\u00F6ln\0?", 6));
}

TEST(AusUtf16Test, EveryCharacterOfTheFirstPlaneAsCodePage1252HasIt)
{
    int mitCode = 0;
    for (int z = 1; z < 0x10000; ++z) {
        if (z >= 0xD800 && z <= 0xDFFF)
            continue;
        const wchar_t zeichen = static_cast<wchar_t>(z);
        char system = 0;
        BOOL ersetzt = FALSE;
        // Without best fit, a character without a code is the default character, not a
        // look-alike ("l" for "ł").
        WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, &zeichen, 1, &system, 1, "?", &ersetzt);
        const bool hatCode = !ersetzt && !Undefiniert(static_cast<unsigned char>(system));
        mitCode += hatCode ? 1 : 0;
        ASSERT_EQ(AusUtf16(std::wstring(1, zeichen)), std::string(1, hatCode ? system : '?'))
            << "U+" << std::hex << z;
    }
    EXPECT_EQ(mitCode, 250); // the 251 defined bytes less NUL
}

TEST(AusUtf16Test, PairsAndLoneHalvesAreOneQuestionMarkEach)
{
    for (char32_t z = 0x10000; z <= 0x10FFFF; z += 0x1111) {
        const char32_t v = z - 0x10000;
        const std::wstring paar{static_cast<wchar_t>(0xD800 + (v >> 10)),
                                static_cast<wchar_t>(0xDC00 + (v & 0x3FF))};
        ASSERT_EQ(AusUtf16(L"<" + paar + L">"), "<?>")
            << "U+" << std::hex << static_cast<unsigned>(z);
    }
    EXPECT_EQ(AusUtf16(L"a\xD83D b\xDE00 \xDE00\xD83D"), "a? b? ??");
}

} // namespace
