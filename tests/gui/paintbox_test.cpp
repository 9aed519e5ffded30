// The pen that a canvas of whole lines keeps for its backend.

#include "gui/paintbox.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

class TLinien : public TLinienCanvas {
public:
    std::vector<std::array<std::int32_t, 4>> linien;

    void TextOut(std::int32_t, std::int32_t, std::string_view) override {}
    std::int32_t TextWidth(std::string_view) override { return 0; }
    std::int32_t TextHeight(std::string_view) override { return 0; }

private:
    void Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override
    {
        linien.push_back({x1, y1, x2, y2});
    }
};

// A line starts where the pen is: at the origin at first, after MoveTo where it was moved to,
// after a line at that line's end. MoveTo alone draws nothing.
TEST(TLinienCanvasTest, EachLineStartsWhereThePenIs)
{
    TLinien canvas;
    TCanvas& c = canvas;
    c.LineTo(5, 6);
    c.MoveTo(10, 20);
    c.MoveTo(-3, 40);
    c.LineTo(30, 40);
    c.LineTo(30, -7);
    EXPECT_EQ(canvas.linien, (std::vector<std::array<std::int32_t, 4>>{
                                 {0, 0, 5, 6}, {-3, 40, 30, 40}, {30, 40, 30, -7}}));
}

} // namespace
