// What the page shows before its program has started, written while it is built: the menu bar's
// markup, which menue.js takes over as it stands.

#include "support/testfenster.h"
#include "support/zeilen.h"

#include "backends/web/anfang.h"
#include "platform/win1252.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using ::PrintTo; // a row prints as its name (support/zeilen.h)

/// A form (it builds no window: the rules need none) with a menu of two levels, a separator, a
/// function key, texts that HTML must escape, and a command in the menu bar itself without an
/// accelerator:
///   &Datei: &Öffnen (F4), -, &Export (&Zahlen && <Texte>), Be&enden
///   Hilfe (a command)
class TProbeForm : public TForm {
public:
    // The item lists hold the addresses of this object's own members, so the menu is usable only
    // while the form lives.
    explicit TProbeForm(TFensterbau& bau) : TForm(bau)
    {
        Menu = &menue;
        menue.Items = {&datei, &hilfe};
        datei.Items = {&oeffnen, &trenner, &exportieren, &beenden};
        exportieren.Items = {&zahlen};
        Setze(datei, "mi_datei", "&Datei");
        Setze(oeffnen, "mi_oeffnen", "&Öffnen"_w1252);
        oeffnen.ShortCut = TShortCut::F4;
        // The caption "-" alone makes this a separator. It gets no name and no handler, and
        // appears in the markup as a bare list entry.
        trenner.Caption = "-";
        Setze(exportieren, "mi_export", "&Export");
        Setze(zahlen, "mi_zahlen", "&Zahlen && <Texte>");
        Setze(beenden, "mi_beenden", "Be&enden");
        Setze(hilfe, "mi_hilfe", "Hilfe");
        // Only these four are commands; datei and exportieren open menus and stay without a
        // handler. In the expected markup exactly these four carry a data-nummer, 0 to 3 in menu
        // order. The handlers are empty because only their presence matters.
        for (TMenuItem* item : {&oeffnen, &zahlen, &beenden, &hilfe})
            item->OnClick = [] {};
    }

    TMainMenu menue;
    TMenuItem datei, oeffnen, trenner, exportieren, zahlen, beenden, hilfe;

private:
    static void Setze(TMenuItem& item, std::string_view name, std::string_view caption)
    {
        item.Name = name;
        item.Caption = caption;
    }
};

// The expected text follows the menu depth first. Only the first item of the bar has tabindex 0,
// all others have -1. "&Zahlen && <Texte>" gives the accelerator Z, and its "&&" becomes one
// ampersand, written as a reference. "Be&enden" has the accelerator in capitals, "E", but
// underlines the small letter in place. "Hilfe" has no "&", so it gets neither data-akzent nor an
// underline.
TEST(PageOpeningTest, TheMenuBarIsTheMarkupTheMenuScriptTakesOver)
{
    TTestFensterbau bau;
    TProbeForm form(bau);
    const TFensterregeln regeln(form);
    // This opens a list entry and its button and ends in a space, so that an item's own attributes
    // can follow directly.
    const std::string knopf = "<li role=\"none\"><button type=\"button\" role=\"menuitem\" ";
    const std::string menue = "aria-haspopup=\"menu\" aria-expanded=\"false\">";
    EXPECT_EQ(MenueMarkup(regeln, form.menue),
              knopf + "data-name=\"mi_datei\" tabindex=\"0\" data-akzent=\"D\" " + menue +
                  "<span class=\"beschriftung\"><u>D</u>atei</span></button>"
                  "<ul role=\"menu\" aria-label=\"Datei\" hidden>" +
                  knopf +
                  "data-name=\"mi_oeffnen\" tabindex=\"-1\" data-akzent=\"Ö\" "
                  "aria-keyshortcuts=\"F4\" data-nummer=\"0\">"
                  "<span class=\"beschriftung\"><u>Ö</u>ffnen</span>"
                  "<span class=\"taste\" aria-hidden=\"true\">F4</span></button></li>"
                  "<li role=\"separator\"></li>" +
                  knopf + "data-name=\"mi_export\" tabindex=\"-1\" data-akzent=\"E\" " + menue +
                  "<span class=\"beschriftung\"><u>E</u>xport</span></button>"
                  "<ul role=\"menu\" aria-label=\"Export\" hidden>" +
                  knopf +
                  "data-name=\"mi_zahlen\" tabindex=\"-1\" data-akzent=\"Z\" data-nummer=\"1\">"
                  "<span class=\"beschriftung\"><u>Z</u>ahlen &amp; &lt;Texte&gt;</span>"
                  "</button></li></ul></li>" +
                  knopf +
                  "data-name=\"mi_beenden\" tabindex=\"-1\" data-akzent=\"E\" data-nummer=\"2\">"
                  "<span class=\"beschriftung\">Be<u>e</u>nden</span></button></li></ul></li>" +
                  knopf +
                  "data-name=\"mi_hilfe\" tabindex=\"-1\" data-nummer=\"3\">"
                  "<span class=\"beschriftung\">Hilfe</span></button></li>");
}

TEST(PageOpeningTest, AMenuWithoutItemsIsAnEmptyBar)
{
    TTestFensterbau bau;
    TProbeForm form(bau);
    // Only the bar's list is emptied; datei still holds its items. The empty result shows that
    // nothing is written that the bar doesn't lead to.
    form.menue.Items.clear();
    EXPECT_EQ(MenueMarkup(TFensterregeln(form), form.menue), "");
}

// One row: the input is Windows-1252, the expected result UTF-8.
struct THtmlFall {
    std::string_view name;
    std::string_view win1252;
    std::string_view html;
};

class HtmlTextTest : public testing::TestWithParam<THtmlFall> {};

TEST_P(HtmlTextTest, IsUtf8WithTheMarkupsCharactersAsReferences)
{
    EXPECT_EQ(HtmlText(GetParam().win1252), GetParam().html);
}

// An ampersand is escaped even where it already begins a reference, so "&amp;" stays visible as
// text. The single quote is left as it is. In "\xF6schen" the hex escape ends at the "s"; a letter
// from a to f in that place would be read as part of the number.
const THtmlFall HtmlFaelle[] = {
    {"empty", "", ""},
    {"plain", "Baumdiagramm", "Baumdiagramm"},
    {"a_tree", "Integer-Baum: 3(1, 5)", "Integer-Baum: 3(1, 5)"},
    {"markup_characters", "a & b < c > d \"e\" 'f'", "a &amp; b &lt; c &gt; d &quot;e&quot; 'f'"},
    {"a_reference_stays_text", "&amp;", "&amp;amp;"},
    {"windows_1252_as_utf8", "L\xF6schen \x80 \x9F", "Löschen € Ÿ"},
    {"no_element_can_be_made", "</p><script>", "&lt;/p&gt;&lt;script&gt;"},
};
// Without this the parameterised test would have no rows to run; Zeilenname supplies the name of
// each one.
INSTANTIATE_TEST_SUITE_P(Table, HtmlTextTest, testing::ValuesIn(HtmlFaelle), Zeilenname);

} // namespace
