#include "gui/menue.h"
#include "platform/win1252.h"

#include <gtest/gtest.h>

namespace {

using Captions = std::vector<std::string>;

TEST(MitAcceleratorsTest, ItemsWithoutAMarkGetTheFirstFreeLetter)
{
    EXPECT_EQ(MitAccelerators({"Integer", "String", "Punkt", "Adresse"}),
              (Captions{"&Integer", "&String", "&Punkt", "&Adresse"}));
    // Letters taken by a mark or by an earlier item are skipped, case aside.
    EXPECT_EQ(MitAccelerators({"&Sonne", "Stern", "-", "stab", "&Tag"}),
              (Captions{"&Sonne", "St&ern", "-", "st&ab", "&Tag"}));
    EXPECT_EQ(MitAccelerators({"A && B", "ab"}), (Captions{"&A && B", "a&b"}));
    EXPECT_EQ(MitAccelerators({"x", "x"}), (Captions{"&x", "x"}));
    EXPECT_EQ(MitAccelerators({"1 2 3", "&Ende"}), (Captions{"1 2 3", "&Ende"}));
}

TEST(MitAcceleratorsTest, UmlautsAreLettersAndCompareByTheirCapitals)
{
    EXPECT_EQ(MitAccelerators({"Öl"_w1252, "öde"_w1252}), (Captions{"&Öl"_w1252, "ö&de"_w1252}));
    EXPECT_EQ(MitAccelerators({"&Übel"_w1252, "über"_w1252}),
              (Captions{"&Übel"_w1252, "ü&ber"_w1252}));
}

TEST(AcceleratorTest, TheMarkedLetterUpperCased)
{
    EXPECT_EQ(Accelerator("Baum&höhe"_w1252), 'H');
    EXPECT_EQ(Accelerator("&Löschen"_w1252), 'L');
    EXPECT_EQ(Accelerator("Gr&öße"_w1252), "Ö"_w1252[0]);
    EXPECT_EQ(Accelerator("Tom && Jerry"), 0);
    EXPECT_EQ(Accelerator("Ende&"), 0);
}

// As a menu drawn by the program shows a caption: the first mark underlines its letter, "&&"
// is an ampersand, a mark at the end stays as it is.
TEST(BeschriftungTest, TextWithoutMarksAndTheUnderlinedLetter)
{
    constexpr auto keiner = std::string::npos;
    EXPECT_EQ(Beschriftung("&Datei"), (TBeschriftung{"Datei", 0}));
    EXPECT_EQ(Beschriftung("Baum&höhe"_w1252), (TBeschriftung{"Baumhöhe"_w1252, 4}));
    EXPECT_EQ(Beschriftung("mittlerer &Weg"), (TBeschriftung{"mittlerer Weg", 10}));
    EXPECT_EQ(Beschriftung("Tom && &Jerry"), (TBeschriftung{"Tom & Jerry", 6}));
    EXPECT_EQ(Beschriftung("Integer"), (TBeschriftung{"Integer", keiner}));
    EXPECT_EQ(Beschriftung("Ende&"), (TBeschriftung{"Ende&", keiner}));
    EXPECT_EQ(Beschriftung("-"), (TBeschriftung{"-", keiner}));
}

TEST(SetzeAcceleratorsTest, EveryMenuOnItsOwn)
{
    TMenuItem datei, neu, integer, string;
    datei.Caption = "Datei";
    neu.Caption = "&Neu";
    integer.Caption = "Integer";
    string.Caption = "Neuer String";
    datei.Items = {&neu};
    neu.Items = {&integer, &string};
    TMainMenu menue;
    menue.Items = {&datei};
    SetzeAccelerators(menue);
    EXPECT_EQ(datei.Caption, "&Datei");
    EXPECT_EQ(neu.Caption, "&Neu");
    // N is taken in the menu bar's submenu, not in this one.
    EXPECT_EQ(integer.Caption, "&Integer");
    EXPECT_EQ(string.Caption, "&Neuer String");
}

TEST(ShortCutToTextTest, FunctionKeys)
{
    EXPECT_EQ(ShortCutToText(TShortCut::Keiner), "");
    EXPECT_EQ(ShortCutToText(TShortCut::F3), "F3");
    EXPECT_EQ(ShortCutToText(TShortCut::F10), "F10");
    EXPECT_EQ(ShortCutToText(TShortCut::F12), "F12");
}

// A separator is a line with no text and no name, whatever its caption holds.
TEST(TextTest, SeparatorHasNone)
{
    TMenuItem trenner, item;
    trenner.Caption = "-";
    item.Caption = "&Import";
    EXPECT_TRUE(trenner.IstTrenner());
    EXPECT_EQ(trenner.Text(), "");
    EXPECT_FALSE(item.IstTrenner());
    EXPECT_EQ(item.Text(), "&Import");
}

// The kind of an item, which the menu shows and the commands follow: a "-" is a separator
// first, whatever it holds; else items make a submenu.
TEST(ArtTest, SeparatorFirstThenSubmenuElseCommand)
{
    TMenuItem befehl, menue, trenner, trennerMitItems, darunter;
    befehl.Caption = "&Import";
    menue.Caption = "&Datei";
    menue.Items = {&darunter};
    trenner.Caption = "-";
    trennerMitItems.Caption = "-";
    trennerMitItems.Items = {&darunter};
    EXPECT_EQ(befehl.Art(), TMenueEintrag::Befehl);
    EXPECT_EQ(menue.Art(), TMenueEintrag::Untermenue);
    EXPECT_EQ(trenner.Art(), TMenueEintrag::Trenner);
    EXPECT_EQ(trennerMitItems.Art(), TMenueEintrag::Trenner);
    // The page takes the kinds by number.
    EXPECT_EQ(static_cast<int>(TMenueEintrag::Befehl), 0);
    EXPECT_EQ(static_cast<int>(TMenueEintrag::Untermenue), 1);
    EXPECT_EQ(static_cast<int>(TMenueEintrag::Trenner), 2);
}

} // namespace
