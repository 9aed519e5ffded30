#include "gui/fehler.h"

#include "gui/dialoge.h"
#include "platform/sysutils.h"

#include <cstdio>
#include <exception>

namespace {

/// A command that could not even start, ended with its error.
TAufgabe<> Gescheitert(std::exception_ptr fehler)
{
    std::rethrow_exception(fehler);
    co_return;
}

TAufgabe<> Starte(const TBefehlshandler& handler) noexcept
{
    try {
        return handler();
    } catch (...) {
        return Gescheitert(std::current_exception());
    }
}

TAufgabe<> Fehlerbox(std::string text) { co_await ErrorBox(text); }

/// Where not even the error box could show a message: it must not get lost without a trace.
void AufStderr(std::string_view meldung) noexcept
{
    std::fwrite(meldung.data(), 1, meldung.size(), stderr);
    std::fputc('\n', stderr);
}

/// The error box that ZeigeFehler opened last, kept while it is open.
TAufgabe<> offeneFehlerbox;

} // namespace

std::string MitPunkt(std::string meldung)
{
    if (!meldung.empty() && static_cast<unsigned char>(meldung.back()) > '.')
        meldung += '.';
    return meldung;
}

std::string Fehlertext(std::exception_ptr fehler)
{
    try {
        std::rethrow_exception(fehler);
    } catch (const Exception& e) {
        return MitPunkt(e.Message());
    } catch (const std::exception& e) {
        return MitPunkt(e.what());
    } catch (...) {
        return MitPunkt("Unbekannter Fehler");
    }
}

TAufgabe<> FuehreBefehlAus(TBefehlshandler handler)
{
    TAufgabe<> befehl = Starte(handler);
    co_await befehl.Ende();
    if (const std::exception_ptr fehler = befehl.Fehler()) {
        const std::string text = Fehlertext(fehler);
        TAufgabe<> box = Fehlerbox(text);
        co_await box.Ende();
        // The command's own message, not the box's, before or after a wait alike.
        if (box.Fehler())
            AufStderr(text);
    }
}

void ZeigeFehler(std::string_view meldung) noexcept
{
    try {
        offeneFehlerbox = Fehlerbox(MitPunkt(std::string(meldung)));
        if (!offeneFehlerbox.Fehler())
            return;
    } catch (...) {
    }
    AufStderr(meldung);
}

void ZeigeAktuellenFehler() noexcept
{
    try {
        ZeigeFehler(Fehlertext(std::current_exception()));
    } catch (...) {
        ZeigeFehler("Unbekannter Fehler");
    }
}
