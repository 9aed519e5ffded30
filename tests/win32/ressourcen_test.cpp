// The program's resources, as Windows reads them from the program file: this test program
// carries the same icon, version and manifest as quorbel.exe.

#include "fensterhilfe.h"

#include "backends/win32/griff.h"
#include "backends/win32/paintbox.h"
#include "backends/win32/win32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The icon of the program file at `groesse` pixels, drawn on white; empty if there is none.
std::vector<COLORREF> Symbol(int groesse)
{
    const TGriff<HICON, DestroyIcon> symbol(static_cast<HICON>(LoadImageW(
        GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, groesse, groesse, 0)));
    if (!symbol)
        return {};
    const TSpeicherDC dc(CreateCompatibleDC(nullptr));
    const BITMAPINFO info = FarbbildKopf(groesse, groesse);
    void* punkte = nullptr;
    const TBitmap bild(CreateDIBSection(dc.get(), &info, DIB_RGB_COLORS, &punkte, nullptr, 0));
    const TAuswahl auswahl(dc.get(), bild.get());
    const RECT alles{0, 0, groesse, groesse};
    FillRect(dc.get(), &alles, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(dc.get(), 0, 0, symbol.get(), groesse, groesse, 0, nullptr, DI_NORMAL);
    std::vector<COLORREF> farben;
    for (int y = 0; y < groesse; ++y)
        for (int x = 0; x < groesse; ++x)
            farben.push_back(GetPixel(dc.get(), x, y));
    return farben;
}

bool Nahe(COLORREF a, COLORREF b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) < 40 &&
           std::abs(GetGValue(a) - GetGValue(b)) < 40 && std::abs(GetBValue(a) - GetBValue(b)) < 40;
}

class SymbolTest : public testing::TestWithParam<int> {};

// Each size shows the picture of packaging/quorbel.svg: the dark blue tile, the yellow root at
// the top, the transparent corners.
TEST_P(SymbolTest, ShowsTheTreeOnItsTile)
{
    const int g = GetParam();
    const std::vector<COLORREF> farben = Symbol(g);
    ASSERT_EQ(farben.size(), static_cast<std::size_t>(g * g));
    auto punkt = [&](double x, double y) {
        return farben[static_cast<std::size_t>(y * g / 64) * g +
                      static_cast<std::size_t>(x * g / 64)];
    };
    EXPECT_EQ(punkt(0, 0), RGB(255, 255, 255)) << "corner not transparent";
    EXPECT_TRUE(Nahe(punkt(32, 14), RGB(0xF2, 0xB1, 0x34))) << "no yellow root";
    EXPECT_TRUE(Nahe(punkt(32, 40), RGB(0x1F, 0x4E, 0x79))) << "no blue tile";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SymbolTest, testing::Values(16, 24, 32, 48, 64, 256));

std::wstring Versionsangabe(const std::vector<char>& daten, const wchar_t* name)
{
    void* wert = nullptr;
    UINT laenge = 0;
    const std::wstring pfad = std::wstring(L"\\StringFileInfo\\040704B0\\") + name;
    if (!VerQueryValueW(daten.data(), pfad.c_str(), &wert, &laenge) || laenge == 0)
        return L"<none>";
    return std::wstring(static_cast<const wchar_t*>(wert));
}

TEST(VersionTest, NamesTheProgramAndItsVersion)
{
    wchar_t datei[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, datei, MAX_PATH);
    DWORD griff = 0;
    std::vector<char> daten(GetFileVersionInfoSizeW(datei, &griff));
    ASSERT_FALSE(daten.empty()) << "no version resource";
    ASSERT_TRUE(GetFileVersionInfoW(datei, 0, static_cast<DWORD>(daten.size()), daten.data()));

    EXPECT_EQ(Versionsangabe(daten, L"ProductName"), L"quorbel");
    EXPECT_EQ(Versionsangabe(daten, L"FileDescription"), L"Suchbaum-Demonstration");
    EXPECT_EQ(Versionsangabe(daten, L"OriginalFilename"), L"quorbel.exe");
    EXPECT_EQ(Versionsangabe(daten, L"ProductVersion"), L"" QUORBEL_VERSION);
    EXPECT_EQ(Versionsangabe(daten, L"FileVersion"), L"" QUORBEL_VERSION);

    VS_FIXEDFILEINFO* fest = nullptr;
    UINT laenge = 0;
    ASSERT_TRUE(VerQueryValueW(daten.data(), L"\\", reinterpret_cast<void**>(&fest), &laenge));
    EXPECT_EQ(fest->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fest->dwFileType, static_cast<DWORD>(VFT_APP));
    const std::wstring version = std::to_wstring(HIWORD(fest->dwFileVersionMS)) + L"." +
                                 std::to_wstring(LOWORD(fest->dwFileVersionMS)) + L"." +
                                 std::to_wstring(HIWORD(fest->dwFileVersionLS));
    EXPECT_EQ(version, L"" QUORBEL_VERSION);
}

// The manifest asks for the common controls of version 6: the loader takes comctl32.dll from
// that side-by-side assembly.
TEST(ManifestTest, CommonControlsComeFromTheAssemblyOfVersion6)
{
    ACTCTX_SECTION_KEYED_DATA umleitung{};
    umleitung.cbSize = sizeof umleitung;
    EXPECT_TRUE(FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_DLL_REDIRECTION,
                                         L"comctl32.dll", &umleitung));
    const HMODULE steuerelemente = LoadLibraryW(L"comctl32.dll");
    ASSERT_NE(steuerelemente, nullptr);
    EXPECT_TRUE(IstSteuerelemente6(steuerelemente));
    FreeLibrary(steuerelemente);
}

// Per-monitor DPI awareness, version 2 where the system has it. Wine makes every program
// per-monitor aware, manifest or not, so the manifest's own words are checked as well.
TEST(ManifestTest, AsksForPerMonitorDpiAwareness)
{
    EXPECT_EQ(GetAwarenessFromDpiAwarenessContext(GetThreadDpiAwarenessContext()),
              DPI_AWARENESS_PER_MONITOR_AWARE);

    const HRSRC stelle =
        FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(stelle, nullptr) << "no manifest";
    const auto* daten =
        static_cast<const char*>(LockResource(LoadResource(GetModuleHandleW(nullptr), stelle)));
    const std::string manifest(daten, SizeofResource(GetModuleHandleW(nullptr), stelle));
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos);
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos);
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos);
}

} // namespace
