/*
 * Checks the conversions between text and 32-bit integers, the upper-casing of single characters
 * and the message of the cast error. One table drives the text-to-integer cases: each row runs as
 * a test of its own, and whether it holds a number decides if that value or an EConvertError is
 * expected. Expected messages are spelled in Windows-1252 bytes, where \xFC is the u umlaut.
 */
#include "platform/sysutils.h"

#include "support/zeilen.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using ::PrintTo; // a row prints as its name (support/zeilen.h)

struct Umwandlung {
    const char* name;
    // A std::string and not a plain pointer, so that a row can carry a NUL byte inside its text.
    std::string text;
    std::optional<std::int32_t> wert; // empty: the text is rejected
};

/// Names the row in test output instead of dumping its bytes.
class StrToIntTest : public testing::TestWithParam<Umwandlung> {};

TEST_P(StrToIntTest, AcceptsExactlyTheGrammar)
{
    const Umwandlung& fall = GetParam();
    if (fall.wert) {
        EXPECT_EQ(StrToInt(fall.text), *fall.wert);
        return;
    }
    try {
        StrToInt(fall.text);
        FAIL() << "accepted '" << fall.text << "'";
    } catch (const EConvertError& e) {
        // The message quotes the rejected text whole: for the bytes 1, NUL, 2 all three must stand
        // between the quotes. It ends without a full stop.
        EXPECT_EQ(e.Message(), "'" + fall.text + "' ist kein g\xFCltiger Integerwert");
    }
}

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// Hex digits give the bit pattern: $FFFFFFFF is 4294967295, less 2^32 is -1. Hex is limited by
// digit count, so $000000001 is rejected though its value is 1, while decimal takes any run of
// leading zeros in the table. The NUL row states its length 3, or the string would end after "1".
INSTANTIATE_TEST_SUITE_P(
    Table, StrToIntTest,
    testing::Values(
        Umwandlung{"Null", "0", 0}, Umwandlung{"Plain", "42", 42}, Umwandlung{"Minus", "-7", -7},
        Umwandlung{"Plus", "+7", 7}, Umwandlung{"LeadingZeros", "007", 7},
        Umwandlung{"ManyLeadingZeros", "000000000000002147483647", Max},
        Umwandlung{"Greatest", "2147483647", Max},
        Umwandlung{"OnePastGreatest", "2147483648", std::nullopt},
        Umwandlung{"Smallest", "-2147483648", Min},
        Umwandlung{"OnePastSmallest", "-2147483649", std::nullopt},
        Umwandlung{"HugeNumber", "99999999999999999999999", std::nullopt},
        Umwandlung{"LeadingBlanks", "   12", 12}, Umwandlung{"TrailingBlank", "12 ", std::nullopt},
        Umwandlung{"BlankAfterSign", "- 7", std::nullopt},
        Umwandlung{"LeadingTab", "\t12", std::nullopt}, Umwandlung{"Empty", "", std::nullopt},
        Umwandlung{"OnlyBlanks", "   ", std::nullopt}, Umwandlung{"OnlySign", "-", std::nullopt},
        Umwandlung{"TwoSigns", "+-1", std::nullopt}, Umwandlung{"Letters", "abc", std::nullopt},
        Umwandlung{"DigitsThenLetter", "12a", std::nullopt}, Umwandlung{"Dollar", "$FF", 255},
        Umwandlung{"LowerX", "xff", 255}, Umwandlung{"UpperX", "X1F", 31},
        Umwandlung{"ZeroLowerX", "0x10", 16}, Umwandlung{"ZeroUpperX", "0XaB", 171},
        Umwandlung{"HexBlanksBefore", "  $10", 16},
        Umwandlung{"EightHexDigitsAllBits", "$FFFFFFFF", -1},
        Umwandlung{"HexSignBit", "$80000000", Min},
        Umwandlung{"NineHexDigits", "$000000001", std::nullopt},
        Umwandlung{"HexWithoutDigits", "$", std::nullopt},
        Umwandlung{"ZeroXWithoutDigits", "0x", std::nullopt},
        Umwandlung{"SignedHex", "-$1", std::nullopt},
        Umwandlung{"HexBadDigit", "$1G", std::nullopt},
        Umwandlung{"HexTrailingBlank", "$1 ", std::nullopt},
        Umwandlung{"Umlaut", "\xE4", std::nullopt},
        Umwandlung{"NulByteQuotedWhole",
                   std::string("1\0"
                               "2",
                               3),
                   std::nullopt}),
    Zeilenname);

TEST(IntToStrTest, DecimalForm)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(Max), "2147483647");
    // The smallest value has no positive counterpart in 32 bits, so a conversion that merely
    // negates it would overflow.
    EXPECT_EQ(IntToStr(Min), "-2147483648");
}

TEST(UpCaseTest, OnlyAsciiLettersChange)
{
    EXPECT_EQ(UpCase('l'), 'L');
    EXPECT_EQ(UpCase('r'), 'R');
    EXPECT_EQ(UpCase('L'), 'L');
    EXPECT_EQ(UpCase('1'), '1');
    // 0xE4 is a small a umlaut in Windows-1252; it must not become 0xC4, its capital.
    EXPECT_EQ(UpCase('\xE4'), '\xE4');
}

TEST(ExceptionTest, InvalidCastMessage)
{
    EXPECT_EQ(EInvalidCast().Message(), "Ung\xFCltige Typumwandlung");
}

} // namespace
