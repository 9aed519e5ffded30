#pragma once
/// The geometry that the backends' tests of drawn pictures share, free of any toolkit: a line
/// of the tree drawing as the layout places it, how far a pixel lies from it, and which pixels
/// count as ink.

#include <algorithm>
#include <cmath>

/// A pixel of the picture.
struct TPixel {
    int x;
    int y;
};

/// A straight line from `von` to `bis`.
struct TStrecke {
    TPixel von;
    TPixel bis;
};

/// How far the pixel (x, y) lies from the line `s`, its ends included.
inline double Abstand(double x, double y, const TStrecke& s)
{
    const double dx = s.bis.x - s.von.x;
    const double dy = s.bis.y - s.von.y;
    const double laenge2 = dx * dx + dy * dy;
    double t = laenge2 == 0 ? 0 : ((x - s.von.x) * dx + (y - s.von.y) * dy) / laenge2;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (s.von.x + t * dx), y - (s.von.y + t * dy));
}

/// Where the line `s`, which is not level, crosses the row y.
inline double XBei(const TStrecke& s, int y)
{
    return s.von.x + double(y - s.von.y) * (s.bis.x - s.von.x) / (s.bis.y - s.von.y);
}

/// Whether a pixel of these channels (0 to 255) is ink: its grey, with the weights 11, 16 and 5
/// of 32 for red, green and blue, darker than the middle.
constexpr bool Dunkel(int rot, int gruen, int blau)
{
    return (rot * 11 + gruen * 16 + blau * 5) / 32 < 128;
}
