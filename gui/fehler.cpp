#include "gui/fehler.h"

#include "gui/dialoge.h"
#include "platform/sysutils.h"

#include <cstdio>
#include <exception>

std::string MitPunkt(std::string meldung)
{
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
        throw;
    } catch (const Exception& e) {
        ZeigeFehler(e.Message());
    } catch (const std::exception& e) {
        ZeigeFehler(e.what());
    } catch (...) {
        ZeigeFehler("Unbekannter Fehler");
    }
}
