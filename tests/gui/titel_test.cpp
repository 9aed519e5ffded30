// The application's title from the name of the program's file, as Windows and the page give it.

#include "gui/anwendung.h"
#include "platform/win1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TitelAusTest, TheNameWithoutItsExtension)
{
    struct Fall {
        std::string dateiname;
        std::string titel;
    };
    const Fall faelle[] = {
        {"quorbel.exe", "quorbel"},
        {"quorbel.html", "quorbel"},
        {"quorbel", "quorbel"},
        {"quorbel.test.html", "quorbel.test"}, // only the last extension goes
        {"Bäume.html"_w1252, "Bäume"_w1252},
        {"x.", "x"},
        {".exe", ".exe"}, // all extension: nothing would be left
        {".", "."},
        {"", "quorbel"},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(TitelAus(fall.dateiname), fall.titel) << fall.dateiname;
}

} // namespace
