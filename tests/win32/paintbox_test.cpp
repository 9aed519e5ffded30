// The Win32 paint box in a real window, read back by the pixels the screen shows. Positions
// come from the layout of the tree drawing: the worked example on 800 x 400, where Arial at 13
// pixels makes every two-digit key 14 pixels wide and 15 high.

#include "fensterhilfe.h"

#include "backends/win32/griff.h"
#include "backends/win32/paintbox.h"

#include "display/baumanzeige.h"
#include "support/baumtext.h"
#include "support/geometrie.h"
#include "ui/baumformular.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct TZelle {
    const char* text;
    int x;
    int y;
};

bool Dunkel(COLORREF farbe)
{
    return ::Dunkel(GetRValue(farbe), GetGValue(farbe), GetBValue(farbe));
}

/// A window with the paint box filling its client area, as the main window has it.
class PaintBoxTest : public testing::Test {
protected:
    void Fenster(int breite, int hoehe)
    {
        fenster = std::make_unique<TLeeresFenster>(L"Zeichnung", breite, hoehe);
        pb = std::make_unique<TNativPaintBox>(fenster->Handle(), Fensterschrift);
        fenster->beiGroesse = [this](int b, int h) { MoveWindow(pb->Handle(), 0, 0, b, h, TRUE); };
        MoveWindow(pb->Handle(), 0, 0, breite, hoehe, TRUE);
        Pumpe();
    }
    void SetUp() override { Fenster(800, 400); }
    void TearDown() override
    {
        if (fenster)
            fenster->beiGroesse = nullptr;
        pb.reset();
        fenster.reset();
    }

    /// The pixels in `bereich` of the screen that are not the window colour.
    int Abweichend(const TFoto& foto, RECT bereich) const
    {
        int n = 0;
        for (int y = bereich.top; y < bereich.bottom; ++y)
            for (int x = bereich.left; x < bereich.right; ++x)
                n += foto.Punkt(x, y) != GetSysColor(COLOR_BTNFACE) ? 1 : 0;
        return n;
    }

    std::unique_ptr<TLeeresFenster> fenster;
    std::unique_ptr<TNativPaintBox> pb;
};

// The worked example: 50, 30, 70, 20, 40, 80 inserted in this order, three levels 133 apart.
TEST_F(PaintBoxTest, WorkedExampleDrawnWhereTheLayoutPutsIt)
{
    ASSERT_EQ(pb->Width(), 800);
    ASSERT_EQ(pb->Height(), 400);
    // Arial's measures, in Arial or a font with its metrics: the layout below depends on them.
    ASSERT_EQ(pb->Canvas().TextWidth("50"), 14);
    ASSERT_EQ(pb->Canvas().TextHeight("50"), 15);

    const auto baum = IntBaum({50, 30, 70, 20, 40, 80});
    ZeichneBaum(baum.get(), *pb);
    Pumpe();
    const TFoto foto(pb->Handle());
    ASSERT_EQ(foto.Breite(), 800);
    ASSERT_EQ(foto.Hoehe(), 400);

    const int w = 14;
    const int h = 15;
    const std::vector<TZelle> zellen = {{"50", 393, 0},   {"30", 193, 133}, {"20", 93, 266},
                                        {"40", 293, 266}, {"70", 593, 133}, {"80", 693, 266}};
    const std::vector<TStrecke> strecken = {{{400, h}, {200, 133}},
                                            {{200, 133 + h}, {100, 266}},
                                            {{200, 133 + h}, {300, 266}},
                                            {{400, h}, {600, 133}},
                                            {{600, 133 + h}, {700, 266}}};
    const COLORREF fensterfarbe = GetSysColor(COLOR_BTNFACE);
    const COLORREF schriftfarbe = GetSysColor(COLOR_WINDOWTEXT);

    for (int y = 0; y < foto.Hoehe(); ++y)
        for (int x = 0; x < foto.Breite(); ++x) {
            if (foto.Punkt(x, y) == fensterfarbe)
                continue;
            bool erklaert = false;
            for (const TZelle& z : zellen)
                erklaert = erklaert || (x >= z.x && x < z.x + w && y >= z.y && y < z.y + h);
            for (const TStrecke& s : strecken)
                erklaert = erklaert || Abstand(x, y, s) <= 1.0;
            ASSERT_TRUE(erklaert) << "stray pixel at " << x << "," << y;
        }

    for (const TZelle& z : zellen) {
        int tinte = 0;
        bool volleFarbe = false;
        for (int y = z.y; y < z.y + h; ++y)
            for (int x = z.x; x < z.x + w; ++x) {
                tinte += Dunkel(foto.Punkt(x, y)) ? 1 : 0;
                volleFarbe = volleFarbe || foto.Punkt(x, y) == schriftfarbe;
            }
        EXPECT_GT(tinte, 10) << z.text << ": a text cell without ink";
        EXPECT_TRUE(volleFarbe) << z.text << ": no pixel in the window text colour";
        // Beside the cell, on its rows, nothing is drawn: the text starts where the layout
        // puts it.
        EXPECT_EQ(Abweichend(foto, RECT{z.x - 1, z.y, z.x, z.y + h}), 0) << z.text;
        EXPECT_EQ(Abweichend(foto, RECT{z.x + w, z.y, z.x + w + 1, z.y + h}), 0) << z.text;
    }

    for (const TStrecke& s : strecken)
        for (const double t : {0.2, 0.5, 0.8}) {
            const int y = static_cast<int>(std::lround(s.von.y + t * (s.bis.y - s.von.y)));
            const int x = static_cast<int>(std::lround(XBei(s, y)));
            EXPECT_TRUE(foto.Punkt(x - 1, y) == schriftfarbe || foto.Punkt(x, y) == schriftfarbe ||
                        foto.Punkt(x + 1, y) == schriftfarbe)
                << "no line in the window text colour near " << x << "," << y;
        }

    // The screen shows the picture the drawing made, pixel for pixel.
    int anders = 0;
    for (int y = 0; y < foto.Hoehe(); ++y)
        for (int x = 0; x < foto.Breite(); ++x)
            anders += foto.Punkt(x, y) != pb->Bildpunkt(x, y) ? 1 : 0;
    EXPECT_EQ(anders, 0);
}

// Refresh wipes the picture off the screen before it returns, without a message handled.
TEST_F(PaintBoxTest, RefreshIsOnScreenBeforeItReturns)
{
    const auto baum = IntBaum({50, 30, 70, 20, 40, 80});
    ZeichneBaum(baum.get(), *pb);
    Pumpe();
    ASSERT_GT(Abweichend(TFoto(pb->Handle()), RECT{0, 0, 800, 400}), 100);

    pb->Refresh();
    EXPECT_EQ(Abweichend(TFoto(pb->Handle()), RECT{0, 0, 800, 400}), 0);
}

// A new size clears the box; the next drawing is laid out for that size.
TEST_F(PaintBoxTest, ChangeOfSizeClearsAndTheNextDrawingFitsTheNewSize)
{
    const auto baum = IntBaum({50, 30, 70});
    ZeichneBaum(baum.get(), *pb);
    Pumpe();

    fenster->Groesse(600, 300);
    ASSERT_EQ(pb->Width(), 600);
    ASSERT_EQ(pb->Height(), 300);
    const TFoto leer(pb->Handle());
    ASSERT_EQ(leer.Breite(), 600);
    EXPECT_EQ(Abweichend(leer, RECT{0, 0, 600, 300}), 0);

    ZeichneBaum(baum.get(), *pb);
    Pumpe();
    const TFoto neu(pb->Handle());
    // The root centred on 300, its children 150 to either side, 150 further down.
    EXPECT_GT(Abweichend(neu, RECT{293, 0, 307, 15}), 10);
    EXPECT_GT(Abweichend(neu, RECT{143, 150, 157, 165}), 10);
    EXPECT_GT(Abweichend(neu, RECT{443, 150, 457, 165}), 10);
    EXPECT_EQ(Abweichend(neu, RECT{393, 0, 407, 15}), 0); // where the root stood before
}

// A text's cell is filled before the text is drawn: the lines beneath it are gone, and the
// cell looks exactly as the same text drawn on a clear box.
TEST_F(PaintBoxTest, TextCellHidesWhatLayBeneath)
{
    TCanvas& c = pb->Canvas();
    const std::string text = "Wurzel 4711";
    const int w = c.TextWidth(text);
    const int h = c.TextHeight(text);
    c.TextOut(60, 30, text);
    Pumpe();
    const TFoto allein(pb->Handle());

    pb->Refresh();
    for (int y = 25; y < 50; y += 3) {
        c.MoveTo(40, y);
        c.LineTo(60 + w + 20, y + 1);
    }
    c.TextOut(60, 30, text);
    Pumpe();
    const TFoto ueber(pb->Handle());

    for (int y = 30; y < 30 + h; ++y)
        for (int x = 60; x < 60 + w; ++x)
            ASSERT_EQ(ueber.Punkt(x, y), allein.Punkt(x, y)) << x << "," << y;
    // Left of the cell the lines stay.
    EXPECT_GT(Abweichend(ueber, RECT{40, 30, 60, 30 + h}), 20);
}

// Texts are Windows-1252: an umlaut is drawn as itself, an undefined byte as "?".
TEST_F(PaintBoxTest, DrawsWindows1252Texts)
{
    TCanvas& c = pb->Canvas();
    auto bild = [&](const std::string& text) {
        pb->Refresh();
        c.TextOut(10, 10, text);
        Pumpe();
        const TFoto foto(pb->Handle());
        std::vector<COLORREF> punkte;
        for (int y = 10; y < 10 + c.TextHeight(text); ++y)
            for (int x = 10; x < 40; ++x)
                punkte.push_back(foto.Punkt(x, y));
        return punkte;
    };
    EXPECT_EQ(bild("\x81"), bild("?"));
    EXPECT_NE(bild("\xC4"), bild("?"));
    EXPECT_NE(bild("\xC4"), bild("A"));
    EXPECT_EQ(c.TextWidth("\x80"), c.TextWidth("\x80")); // the euro sign measures
    EXPECT_GT(c.TextWidth("\x80"), 0);
}

// What falls outside the box is cut off at its edges, however far out.
TEST_F(PaintBoxTest, CutsOffAtTheEdges)
{
    TCanvas& c = pb->Canvas();
    c.MoveTo(-2147483647, -5);
    c.LineTo(2147483647, 5);
    c.TextOut(790, 390, "abgeschnitten");
    c.TextOut(-2147483647, 2147483647, "weit weg");
    Pumpe();
    const TFoto foto(pb->Handle());
    EXPECT_GT(Abweichend(foto, RECT{0, 0, 800, 2}), 100);     // the line across the top
    EXPECT_GT(Abweichend(foto, RECT{790, 390, 800, 400}), 0); // the start of the text
}

// Without an area there is nothing to draw on, and drawing is harmless.
TEST_F(PaintBoxTest, WithoutAreaDrawingDoesNothing)
{
    MoveWindow(pb->Handle(), 0, 0, 0, 0, TRUE);
    fenster->beiGroesse = nullptr;
    Pumpe();
    EXPECT_EQ(pb->Width(), 0);
    EXPECT_EQ(pb->Height(), 0);
    const auto baum = IntBaum({50, 30, 70});
    ZeichneBaum(baum.get(), *pb);
    Pumpe();
    EXPECT_EQ(pb->Bildpunkt(0, 0), CLR_INVALID);
}

/// The first of the fixed-pitch fonts that Windows (Courier New) or Wine with the Liberation
/// fonts (Liberation Mono) has; empty where neither is there.
std::string FesteSchrift()
{
    for (const wchar_t* name : {L"Courier New", L"Liberation Mono"}) {
        LOGFONTW gesucht{};
        gesucht.lfCharSet = DEFAULT_CHARSET;
        wcscpy_s(gesucht.lfFaceName, name);
        bool da = false;
        EnumFontFamiliesExW(
            HoleDC(nullptr).get(), &gesucht,
            [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM l) {
                *reinterpret_cast<bool*>(l) = true;
                return 0;
            },
            reinterpret_cast<LPARAM>(&da), 0);
        if (da)
            return Schmal(name);
    }
    return {};
}

// The box draws in the font the window gives it, by its name and height.
TEST_F(PaintBoxTest, DrawsInTheWindowsFont)
{
    TCanvas& klein = pb->Canvas();
    const auto gross = std::make_unique<TNativPaintBox>(
        fenster->Handle(), TFont{Fensterschrift.Name, 2 * Fensterschrift.Height});
    EXPECT_NEAR(gross->Canvas().TextWidth("50"), 2 * klein.TextWidth("50"), 2);
    EXPECT_NEAR(gross->Canvas().TextHeight("50"), 2 * klein.TextHeight("50"), 2);

    const std::string fest = FesteSchrift();
    if (fest.empty())
        GTEST_SKIP() << "no fixed-pitch font";
    const auto andere = std::make_unique<TNativPaintBox>(fenster->Handle(), TFont{fest, 13});
    EXPECT_EQ(andere->Canvas().TextWidth("iiii"), andere->Canvas().TextWidth("WWWW")) << fest;
    EXPECT_LT(klein.TextWidth("iiii"), klein.TextWidth("WWWW"));
}

// The font the window asks for by the name Arial, as this system gives it: Arial itself on
// Windows; under Wine, which has no Arial, Liberation Sans, whose glyphs have Arial's widths.
// The family is read from the font file's own names and shown in the test's output.
TEST(FontTest, ArialIsArialOrMetricCompatible)
{
    const TSpeicherDC dc(CreateCompatibleDC(nullptr));
    const TSchrift schrift(CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                       DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Arial"));
    const TAuswahl auswahl(dc.get(), schrift.get());
    std::vector<char> puffer(GetOutlineTextMetricsW(dc.get(), 0, nullptr));
    ASSERT_FALSE(puffer.empty()) << "not an outline font";
    auto* masse = reinterpret_cast<OUTLINETEXTMETRICW*>(puffer.data());
    GetOutlineTextMetricsW(dc.get(), static_cast<UINT>(puffer.size()), masse);
    const std::wstring familie(reinterpret_cast<const wchar_t*>(
        puffer.data() + reinterpret_cast<std::size_t>(masse->otmpFamilyName)));
    SIZE groesse{};
    GetTextExtentPoint32W(dc.get(), L"50", 2, &groesse);

    char utf8[LF_FACESIZE * 3] = {};
    WideCharToMultiByte(CP_UTF8, 0, familie.c_str(), -1, utf8, sizeof utf8, nullptr, nullptr);
    RecordProperty("schrift", utf8);
    std::printf("Arial is drawn in: %s\n", utf8);
    EXPECT_TRUE(familie == L"Arial" || familie == L"Liberation Sans") << utf8;
    EXPECT_EQ(groesse.cx, 14);
    EXPECT_EQ(groesse.cy, 15);
}

} // namespace

namespace {

// On a screen of 144 dpi (150 %), the layout stays in logical pixels while the picture has 1.5
// device pixels to each: the worked example's root sits where the layout puts it, scaled, and
// its text is drawn in a font made for that size, not stretched. Runs where Wine was started
// at that resolution (QUORBEL_WINE_DPI=144, tests/win32/CMakeLists.txt); elsewhere skipped.
TEST_F(PaintBoxTest, HiDpiDrawsInLogicalPixelsAtTheScreensResolution)
{
    if (pb->Dpi() != 144)
        GTEST_SKIP() << "the screen has " << pb->Dpi() << " dpi, not 144";
    fenster->Groesse(1200, 600); // device pixels: 800 x 400 logical
    ASSERT_EQ(pb->Width(), 800);
    ASSERT_EQ(pb->Height(), 400);
    const int w = pb->Canvas().TextWidth("50");
    const int h = pb->Canvas().TextHeight("50");
    EXPECT_NEAR(w, 14, 1);
    EXPECT_NEAR(h, 15, 1);

    const auto baum = IntBaum({50, 30, 70, 20, 40, 80});
    ZeichneBaum(baum.get(), *pb);
    Pumpe();
    const TFoto foto(pb->Handle());
    ASSERT_EQ(foto.Breite(), 1200);
    // The root's text: ink only within its cell, scaled; its glyphs as tall as the font at 19.5
    // pixels draws them, half as tall again as at 96 dpi (digits of Arial at 13 pixels are 9
    // or 10 high).
    const int links = (400 - w / 2) * 3 / 2;
    int oben = 1000;
    int unten = -1;
    for (int y = 0; y < h * 3 / 2 + 2; ++y)
        for (int x = links - 3; x < links + w * 3 / 2 + 3; ++x)
            if (Dunkel(foto.Punkt(x, y))) {
                oben = std::min(oben, y);
                unten = std::max(unten, y);
                EXPECT_GE(x, links - 1) << "ink left of the root's cell";
                EXPECT_LE(x, links + w * 3 / 2 + 1) << "ink right of the root's cell";
            }
    ASSERT_GE(unten, oben) << "the root's text is missing";
    EXPECT_GE(unten - oben + 1, 13) << "glyphs not drawn at the screen's resolution";
    // The child 30 one level (133 logical pixels) down, 200 logical pixels to the left.
    int tinte = 0;
    for (int y = 133 * 3 / 2; y < (133 + h) * 3 / 2; ++y)
        for (int x = (200 - w / 2) * 3 / 2; x < (200 + w / 2) * 3 / 2; ++x)
            tinte += Dunkel(foto.Punkt(x, y)) ? 1 : 0;
    EXPECT_GT(tinte, 20);
}

} // namespace
