/*
 * Forwards the free dialog calls to the one implementation installed, and turns exceptions into
 * error boxes. A call made while none is installed throws std::logic_error; within ZeigeFehler
 * that ends as a line on stderr.
 */
#include "gui/dialoge.h"

#include "platform/sysutils.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>

namespace {

TDialoge* installiert = nullptr;

TDialoge& Dialoge()
{
    if (installiert == nullptr)
        throw std::logic_error("no dialogs installed");
    return *installiert;
}

} // namespace

TDialoge* SetzeDialoge(TDialoge* dialoge) noexcept { return std::exchange(installiert, dialoge); }

bool InputQuery(std::string_view caption, std::string_view prompt, std::string& text)
{
    return Dialoge().InputQuery(caption, prompt, text);
}

void InformationBox(std::string_view text) { Dialoge().InformationBox(text); }

void ShowMessage(std::string_view text) { Dialoge().ShowMessage(text); }

void ErrorBox(std::string_view text) { Dialoge().ErrorBox(text); }

int Zeilenbreite(int breite, int hoehe, const std::function<int(int)>& hoeheBei)
{
    // On 1920 by 1080 this is min(960, 500) = 500, kept while the text is at most 920 high;
    // otherwise lines may be 1760 wide.
    const int schmal = std::min(breite / 2, 500);
    if (hoeheBei(schmal) <= hoehe - 160)
        return schmal;
    return std::max(schmal, breite - 160);
}

std::string MitPunkt(std::string meldung)
{
    // Without the cast, "ä" (0xE4) would compare as negative where char is signed, and get no full
    // stop.
    if (!meldung.empty() && static_cast<unsigned char>(meldung.back()) > '.')
        meldung += '.';
    return meldung;
}

void ZeigeFehler(std::string_view meldung) noexcept
{
    try {
        ErrorBox(MitPunkt(std::string(meldung)));
    } catch (...) {
        // Not even the box could be shown; the message must not get lost without a trace.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(meldung.size()), meldung.data());
    }
}

void ZeigeAktuellenFehler() noexcept
{
    try {
        // Rethrows the exception being handled, so the call must come from within a catch block;
        // with none active, the program terminates.
        throw;
    } catch (const Exception& e) {
        ZeigeFehler(e.Message());
    } catch (const std::exception& e) {
        ZeigeFehler(e.what());
    } catch (...) {
        ZeigeFehler("Unbekannter Fehler");
    }
}
