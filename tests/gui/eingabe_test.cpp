// What is typed or pasted into the input dialog's field and the answer taken from it: the rules
// that every backend's field hands its changes to. The rows of the conformance table
// (support/befehlsfaelle.h) run the same rules through each backend's real dialog; here they
// are taken apart, with the caret and the limit.

#include "gui/eingabe.h"
#include "platform/win1252.h"

#include "support/zeilen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using namespace feld;

using ::PrintTo; // a row prints as its name (support/zeilen.h)

// Builds n characters that each take two UTF-16 units, so that counts of characters and of units
// differ: Baeume(255) has 510 units.
std::u16string Baeume(std::size_t n)
{
    std::u16string text;
    for (std::size_t i = 0; i < n; ++i)
        text += u"\U0001F333";
    return text;
}

struct TZeile {
    const char* name;
    std::u16string eingefuegt;
    std::u16string zeile;
};

class EineZeileTest : public testing::TestWithParam<TZeile> {};

// A CR followed by LF counts as one break, LF followed by CR as two, hence two blanks in "a  b".
// Breaks are removed at the end alone: a leading one becomes a blank, and real blanks before a
// trailing break stay.
TEST_P(EineZeileTest, TrailingBreaksGoInnerOnesAndControlsBecomeBlanks)
{
    EXPECT_EQ(EineZeile(GetParam().eingefuegt), GetParam().zeile);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EineZeileTest,
    testing::Values(TZeile{"Plain", u"4711", u"4711"}, TZeile{"TrailingLineFeed", u"563\n", u"563"},
                    TZeile{"TrailingCrLfOfASpreadsheetCell", u"563\r\n", u"563"},
                    TZeile{"SeveralTrailingBreaksOfAllKinds", u"x\r\n\n\u2029\u0085\v\f", u"x"},
                    TZeile{"TwoNumbersStayTwo", u"12\n34", u"12 34"},
                    TZeile{"CrLfInsideIsOneBlank", u"a\r\nb", u"a b"},
                    TZeile{"CrThenLfThenCr", u"a\rb\nc\rd", u"a b c d"},
                    TZeile{"LfCrIsTwoBreaks", u"a\n\rb", u"a  b"},
                    TZeile{"VerticalTabAndFormFeed", u"a\vb\fc", u"a b c"},
                    TZeile{"NextLineAndUnicodeSeparators", u"x\u2028y\u2029z\u0085.", u"x y z ."},
                    TZeile{"Tab", u"Max\tMustermann", u"Max Mustermann"},
                    TZeile{"OtherControlCharacters", u"a\u0001b\u001Bc\u007Fd\u009Fe",
                           u"a b c d e"},
                    TZeile{"NulInside", std::u16string(u"a\0b", 3), u"a b"},
                    TZeile{"LeadingBreakStaysABlank", u"\n7", u" 7"},
                    TZeile{"OnlyBreaks", u"\r\n\r\n", u""},
                    TZeile{"BlanksAtTheEndStay", u"ab  \n", u"ab  "},
                    TZeile{"CharactersBeyondAsciiUntouched", u"Gr\u00FC\u00DFe \U0001F333",
                           u"Gr\u00FC\u00DFe \U0001F333"}),
    Zeilenname);

TEST(ZeichenzahlTest, APairIsOneCharacter)
{
    EXPECT_EQ(Zeichenzahl(u""), 0u);
    EXPECT_EQ(Zeichenzahl(u"abc"), 3u);
    EXPECT_EQ(Zeichenzahl(u"a\U0001F333b"), 3u);
    EXPECT_EQ(Zeichenzahl(Baeume(255)), 255u);
    // A lone half counts as a character of its own.
    EXPECT_EQ(Zeichenzahl(u"\xD83D"), 1u);
    // A low half before a high half is no pair, so the two count separately; the order of the
    // halves matters.
    EXPECT_EQ(Zeichenzahl(u"\xDE00\xD83D"), 2u);
}

TEST(SetzeTest, ReplacesTheSelectionAndPutsTheCaretAfter)
{
    // The two numbers are the start and end of the replaced range; the result holds the new text
    // and the caret behind what was put in.
    EXPECT_EQ(Setze(u"123", 0, 3, u"42"), (TFeld{u"42", 2}));
    // Equal offsets insert without replacing. The trailing break goes and the inner one becomes a
    // blank, so "3 4" lands between "12" and "89", and the caret moves from 2 to 2 + 3 = 5.
    EXPECT_EQ(Setze(u"1289", 2, 2, u"3\n4\n"), (TFeld{u"123 489", 5}));
    // Offsets past the text are its end.
    EXPECT_EQ(Setze(u"ab", 7, 9, u"c"), (TFeld{u"abc", 3}));
}

// The limit: what goes past 255 characters is cut from the end of what was put in, so the text
// around it stays.
TEST(SetzeTest, HoldsAtMost255Characters)
{
    EXPECT_EQ(Setze(u"", 0, 0, std::u16string(300, u'x')), (TFeld{std::u16string(255, u'x'), 255}));
    // The two characters already there leave room for 255 - 2 = 253, so the caret ends at 1 + 253
    // = 254 and the "b" survives behind it.
    EXPECT_EQ(Setze(u"ab", 1, 1, std::u16string(300, u'x')),
              (TFeld{u"a" + std::u16string(253, u'x') + u"b", 254}));
    const std::u16string voll(255, u'a');
    // A full field takes nothing in, and the caret stays where it was.
    EXPECT_EQ(Setze(voll, 100, 100, u"X"), (TFeld{voll, 100}));
    // Put in place of a selection, it has the selection's room.
    EXPECT_EQ(Setze(voll, 0, 255, std::u16string(256, u'b')),
              (TFeld{std::u16string(255, u'b'), 255}));
}

// A pair counts once against the limit and is cut whole; the field then shows it as the answer
// holds it, one "?".
TEST(SetzeTest, CountsAPairOnceAndNeverSplitsOne)
{
    EXPECT_EQ(Setze(u"", 0, 0, Baeume(256)), (TFeld{std::u16string(255, u'?'), 255}));
    const std::u16string fast = std::u16string(254, u'a');
    EXPECT_EQ(Setze(fast, 254, 254, Baeume(2)), (TFeld{fast + u"?", 255}));
    EXPECT_EQ(Setze(std::u16string(255, u'a'), 3, 3, Baeume(1)),
              (TFeld{std::u16string(255, u'a'), 3}));
}

// What the field shows is the key the answer gives: a character without a Windows-1252 code is
// "?" as it comes, outside the first plane too; every other one stays as it is.
TEST(SetzeTest, ShowsEveryCharacterAsTheAnswerHoldsIt)
{
    EXPECT_EQ(Setze(u"", 0, 0, u"\U0001F333a\u03A9b\u1E9Ec\u0663\u20AC\u0160\u0142"),
              (TFeld{u"?a?b?c?\u20AC\u0160?", 10}));
    EXPECT_EQ(Setze(u"12", 1, 1, u"\u0663"), (TFeld{u"1?2", 2}));
    std::string alle;
    for (int b = 0x20; b <= 0xFF; ++b)
        if (b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            alle += static_cast<char>(b);
    const std::u16string mitCode = Win1252ZuUtf16(alle);
    EXPECT_EQ(Setze(u"", 0, 0, mitCode), (TFeld{mitCode, mitCode.size()}));
    EXPECT_EQ(Antwort(mitCode), alle);
}

// A combining mark put in composes with the character before it, as the answer composes them:
// the field shows the composed character, or "?" where it has no code.
TEST(SetzeTest, AMarkComposesWithTheCharacterBefore)
{
    EXPECT_EQ(Setze(u"ab", 1, 1, u"\u0308"), (TFeld{u"\u00E4b", 1}));
    EXPECT_EQ(Setze(u"c", 1, 1, u"\u030Cx"), (TFeld{u"?x", 2}));
    EXPECT_EQ(Setze(u"\u00E4", 1, 1, u"\u0301"), (TFeld{u"\u00E4?", 2}));
    // Not with the character after the selection, nor one that the selection replaces.
    EXPECT_EQ(Setze(u"ae", 1, 2, u"\u0308"), (TFeld{u"\u00E4", 1}));
    EXPECT_EQ(Setze(u"e", 0, 0, u"\u0308"), (TFeld{u"?e", 1}));
}

// The line is made before the limit counts: the blanks that replace inner breaks count, the
// breaks at the end do not.
TEST(SetzeTest, OneLineFirstThenTheLimit)
{
    // 257 units as pasted, but 255 once the line end is gone, so no digit is lost.
    const std::u16string lang = std::u16string(255, u'7') + u"\r\n";
    EXPECT_EQ(Setze(u"", 0, 0, lang).text, std::u16string(255, u'7'));
    // The CR LF turns into one blank, which uses up a place: 1 + 1 + 253 = 255.
    EXPECT_EQ(Setze(u"", 0, 0, u"1\r\n" + std::u16string(300, u'2')).text,
              u"1 " + std::u16string(253, u'2'));
}

// A change as a field reports it after the fact: the text before, the text after and the caret
// after. What was put in is not given; it has to be found from these three.
struct TAenderung {
    const char* name;
    std::u16string vorher;
    std::u16string nachher;
    // Caret in the changed text before the rule is applied, in UTF-16 units. It may lie past the
    // end: 9 with a text of one character gives a caret of 1.
    std::size_t schreibmarke;
    TFeld feld;
};

class AenderungTest : public testing::TestWithParam<TAenderung> {};

// The rule must treat the inserted part, not the whole line. From "1289" to "123\n4\n89" with the
// caret at 6, the insertion is "3\n4\n"; its last break is a trailing one and vanishes, giving
// "123 489". Flattening the whole text would leave a blank before "89".
TEST_P(AenderungTest, TheFieldAsTheRuleMakesIt)
{
    const TAenderung& f = GetParam();
    // The caret settles what the texts leave open: from "aa" to "aaa" with the caret at 1, the new
    // letter is the first one, so the caret must stay at 1 and not jump to the end.
    EXPECT_EQ(Aenderung(f.vorher, f.nachher, f.schreibmarke), f.feld);
}

// A field filled to the limit. An X typed at 100 arrives as 256 characters with the caret at 101;
// the expected result is the old text with the caret back at 100.
const std::u16string Voll(255, u'a');

INSTANTIATE_TEST_SUITE_P(
    Table, AenderungTest,
    testing::Values(TAenderung{"TypedAtTheEnd", u"12", u"123", 3, {u"123", 3}},
                    TAenderung{"TypedOverTheSelection", u"563", u"7", 1, {u"7", 1}},
                    TAenderung{"RepeatedLetterTypedInTheMiddle", u"aa", u"aaa", 1, {u"aaa", 1}},
                    TAenderung{"Deleted", u"1234", u"124", 2, {u"124", 2}},
                    TAenderung{"PastedOverTwoLines", u"", u"12\n34", 5, {u"12 34", 5}},
                    TAenderung{"PastedWithTheLineEndOfACell", u"", u"563\r\n", 5, {u"563", 3}},
                    TAenderung{"PastedInTheMiddle", u"1289", u"123\n4\n89", 6, {u"123 489", 5}},
                    TAenderung{"TypedIntoAFullField",
                               Voll,
                               Voll.substr(0, 100) + u"X" + Voll.substr(100),
                               101,
                               {Voll, 100}},
                    TAenderung{"PastedPastTheLimit",
                               u"ab",
                               u"a" + std::u16string(300, u'x') + u"b",
                               301,
                               {u"a" + std::u16string(253, u'x') + u"b", 254}},
                    TAenderung{"PrefilledText", u"", u"123", 3, {u"123", 3}},
                    TAenderung{"UnchangedText", u"123", u"123", 1, {u"123", 1}},
                    TAenderung{"CaretPastTheEnd", u"", u"\t", 9, {u" ", 1}},
                    TAenderung{"TypedPairShowsItsKey", u"x", u"x\U0001F333", 3, {u"x?", 2}},
                    TAenderung{"TypedInTheMiddleShowsItsKey", u"ab", u"a\u1E9Eb", 2, {u"a?b", 2}},
                    TAenderung{"EuroKeepsItsCode", u"5", u"5\u20AC", 2, {u"5\u20AC", 2}},
                    TAenderung{"MarkTypedAfterItsLetter", u"Mu", u"Mu\u0308", 3, {u"M\u00FC", 2}},
                    TAenderung{"MarkMakesALetterWithoutCode", u"ac", u"ac\u030C", 3, {u"a?", 2}},
                    TAenderung{"DeletedNextToAStandIn", u"a?b", u"?b", 0, {u"?b", 0}}),
    Zeilenname);

struct TAntwort {
    const char* name;
    std::u16string feld;
    // Windows-1252 bytes. Some literals are split because a hex escape takes in every hex digit
    // that follows: "\xDF" directly before an "e" would be read as one larger number.
    std::string antwort;
};

class AntwortTest : public testing::TestWithParam<TAntwort> {};

// Composition has to come before the conversion: u with a separate diaeresis becomes the single
// byte FC, whereas converting first would leave "u?". A character with no Windows-1252 byte gives
// one question mark, a surrogate pair one as well, and each lone half its own.
TEST_P(AntwortTest, ComposedThenWindows1252)
{
    // Marks are sorted by class before composing: c, acute, cedilla composes to one letter outside
    // Windows-1252, hence a single question mark.
    EXPECT_EQ(Antwort(GetParam().feld), GetParam().antwort);
}

// Rows for what Unicode's composition does with these marks; tests/qt/text_test.cpp compares
// the rule with Qt's full composition over every character and mark.
INSTANTIATE_TEST_SUITE_P(
    Table, AntwortTest,
    testing::Values(TAntwort{"Empty", u"", ""}, TAntwort{"Ascii", u"abc XYZ 09", "abc XYZ 09"},
                    TAntwort{"ComposedUmlauts", u"Gr\u00FC\u00DFe",
                             "Gr\xFC\xDF"
                             "e"},
                    TAntwort{"DecomposedUmlaut", u"Mu\u0308ller", "M\xFCller"},
                    TAntwort{"DecomposedCapitals", u"U\u0308ber E\u0301S\u030C",
                             "\xDC"
                             "ber \xC9\x8A"},
                    TAntwort{"EuroAndQuotes", u"\u20AC \u201Ex\u201C", "\x80 \x84x\x93"},
                    TAntwort{"NoLookAlike", u"a\u0142b", "a?b"},
                    TAntwort{"SurrogatePairIsOneQuestionMark", u"x\U0001F333y", "x?y"},
                    TAntwort{"LoneSurrogates", u"a\xD83D \xDE00", "a? ?"},
                    TAntwort{"MarkAlone", u"\u0308", "?"},
                    TAntwort{"MarkWithoutComposedForm", u"q\u0308", "q?"},
                    TAntwort{"ComposedFormOutsideWindows1252", u"c\u030C", "?"},
                    TAntwort{"MarkLeftOver", u"a\u0308\u0301", "\xE4?"},
                    TAntwort{"MarksOrderedByClassBeforeComposing", u"c\u0301\u0327", "?"},
                    TAntwort{"SecondMarkOfTheSameClassIsBlocked", u"a\u0301\u0301", "\xE1?"},
                    TAntwort{"LowerClassMarkComposesFirst", u"\u00E1\u0323", "??"},
                    TAntwort{"MarkAfterAComposedLetter", u"\u00E7\u0301", "?"},
                    TAntwort{"KelvinAndAngstromSigns", u"\u212A \u212B", "K \xC5"},
                    TAntwort{"GreekQuestionMark", u"\u037E", ";"},
                    TAntwort{"UndefinedBytesCharacters", u"\u0081\u008D\u008F\u0090\u009D",
                             "?????"}),
    Zeilenname);

} // namespace
