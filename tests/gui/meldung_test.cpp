// The message box's rule, for every backend: which caption and icon each box has, and how wide
// the lines of its text may be.

#include "gui/dialoge.h"
#include "gui/meldung.h"
#include "platform/win1252.h"
#include "support/skriptdialoge.h"
#include "support/sofort.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace {

TEST(MessageBoxRuleTest, InformationHasItsOwnCaptionTheOthersTheTitle)
{
    // The boxes below reach this object although it is not passed to them, so it must exist before
    // the first call. Its log then holds one entry per box, in the order of the calls.
    TSkriptDialoge dialoge;
    Sofort(InformationBox("Element bereits vorhanden."));
    Sofort(ShowMessage("Baumhöhe\nDiese Option ist noch nicht implementiert."_w1252));
    Sofort(ErrorBox("'x' ist kein gültiger Integerwert."_w1252));
    EXPECT_EQ(dialoge.protokoll,
              (std::vector<std::string>{"Information Element bereits vorhanden.",
                                        "Nachricht Baumhöhe\nDiese Option ist noch nicht "
                                        "implementiert."_w1252,
                                        "Fehler 'x' ist kein gültiger Integerwert."_w1252}));

    // The argument is the title a box falls back on; of the three kinds only Information ignores
    // it. Nachricht and Fehler in the log above name the kind, not the caption.
    EXPECT_EQ(TMeldung({TMeldung::Information, "t"}).Caption("quorbel"), "Information");
    EXPECT_EQ(TMeldung({TMeldung::Nachricht, "t"}).Caption("quorbel"), "quorbel");
    EXPECT_EQ(TMeldung({TMeldung::Fehler, "t"}).Caption("quorbel"), "quorbel");
}

// The text is measured at the narrow width only: `hoehe` is its height there.
TEST(MessageBoxRuleTest, LinesTakeHalfTheScreenAtMost500UnlessTheTextWouldNotFit)
{
    struct Fall {
        const char* name;
        int breite, hoehe;
        int textHoehe;
        int zeilenbreite;
    };
    // A text fits up to the screen's height less 160: on 800 by 600 that is 440, so 440 keeps the
    // width of 400 and 441 gives 800 - 160 = 640. On 300 by 200 a height of 100 exceeds the limit
    // of 40, but 300 - 160 = 140 would be narrower than half the screen, so 150 stays.
    const Fall faelle[] = {
        {"projector: 500 of 1280", 1280, 1024, 40, 500},
        {"half of a small screen", 800, 600, 40, 400},
        {"narrow phone", 375, 667, 40, 187},
        {"just fits the height", 800, 600, 440, 400},
        {"too tall: the screen less 160", 800, 600, 441, 640},
        {"too tall on a tiny screen: never narrower", 300, 200, 100, 150},
    };
    for (const Fall& f : faelle) {
        std::vector<int> gefragt;
        const int zeilenbreite = Zeilenbreite(f.breite, f.hoehe, [&](int b) {
            gefragt.push_back(b);
            return f.textHoehe;
        });
        EXPECT_EQ(zeilenbreite, f.zeilenbreite) << f.name;
        EXPECT_EQ(gefragt, std::vector<int>{std::min(f.breite / 2, 500)}) << f.name;
    }
}

} // namespace
