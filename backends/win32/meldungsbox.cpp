#include "backends/win32/dialoge.h"

#include "backends/win32/griff.h"
#include "backends/win32/text.h"
#include "gui/meldung.h"
#include "platform/utf8.h"

#include <algorithm>
#include <string>

namespace {

thread_local HHOOK zentrierHaken = nullptr;

/// Centres the message box about to open when it is activated, then goes.
LRESULT CALLBACK Zentrierer(int code, WPARAM w, LPARAM l)
{
    const HHOOK haken = zentrierHaken;
    if (code == HCBT_ACTIVATE) {
        ZentriereAufBildschirm(reinterpret_cast<HWND>(w));
        UnhookWindowsHookEx(haken);
        zentrierHaken = nullptr;
        return 0;
    }
    return CallNextHookEx(haken, code, w, l);
}

/// `text` with every word too wide for a line of the box (Zeilenbreite) broken into pieces
/// that fit. A message box does not break a word of its own accord, and one long word (a long
/// answer quoted in an error) would stretch it past the edges of the screen.
std::wstring UmbrichLangeWoerter(std::wstring text, HWND besitzer)
{
    NONCLIENTMETRICSW metrik{};
    metrik.cbSize = sizeof metrik;
    MONITORINFO bildschirm{};
    bildschirm.cbSize = sizeof bildschirm;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrik, &metrik, 0) ||
        !GetMonitorInfoW(MonitorFromWindow(besitzer, MONITOR_DEFAULTTOPRIMARY), &bildschirm))
        return text;
    const TSchrift schrift(CreateFontIndirectW(&metrik.lfMessageFont));
    const TFensterDC dc = HoleDC(nullptr);
    const TAuswahl auswahl(dc.get(), schrift.get());
    const RECT& frei = bildschirm.rcWork;
    const int grenze =
        Zeilenbreite(frei.right - frei.left, frei.bottom - frei.top, [&](int breite) {
            RECT r{0, 0, breite, 0};
            return DrawTextW(dc.get(), text.c_str(), static_cast<int>(text.size()), &r,
                             DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
        });
    auto trenner = [](wchar_t z) { return z == L' ' || z == L'\n' || z == L'\r' || z == L'\t'; };
    std::wstring aus;
    aus.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size();) {
        if (trenner(text[i])) {
            aus += text[i++];
            continue;
        }
        std::size_t ende = i;
        while (ende < text.size() && !trenner(text[ende]))
            ++ende;
        // Piece by piece, as much of the word as fits the limit; at least one character.
        while (i < ende) {
            int passt = 0;
            SIZE groesse{};
            GetTextExtentExPointW(dc.get(), text.data() + i, static_cast<int>(ende - i), grenze,
                                  &passt, nullptr, &groesse);
            std::size_t n = std::clamp<std::size_t>(static_cast<std::size_t>(passt), 1, ende - i);
            if (n < ende - i && n > 1 && IstHoheHaelfte(text[i + n - 1]))
                --n; // not between the halves of a pair
            aus.append(text, i, n);
            i += n;
            if (i < ende)
                aus += L'\n';
        }
    }
    return aus;
}

} // namespace

void TNativDialoge::ShowBox(const TMeldung& meldung)
{
    static constexpr UINT symbol[] = {0, MB_ICONINFORMATION, MB_ICONSTOP};
    const HWND besitzer = Besitzer();
    Steuerelemente();
    const std::wstring botschaft = UmbrichLangeWoerter(ZuUtf16(meldung.text), besitzer);
    zentrierHaken = SetWindowsHookExW(WH_CBT, &Zentrierer, nullptr, GetCurrentThreadId());
    MessageBoxW(besitzer, botschaft.c_str(), ZuUtf16(meldung.Caption(titel)).c_str(),
                MB_OK | symbol[meldung.art] | (besitzer != nullptr ? MB_APPLMODAL : MB_TASKMODAL));
    if (zentrierHaken != nullptr) {
        UnhookWindowsHookEx(zentrierHaken);
        zentrierHaken = nullptr;
    }
}
