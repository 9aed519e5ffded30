#pragma once
/// What becomes of an error that an event handler raises: it goes no further than the handler,
/// and its message is shown in the error box (gui/dialoge.h). Every text is Windows-1252.

#include <string>
#include <string_view>

/// The message of an error as the error box shows it: a full stop is appended when the last
/// character has a greater code than ".".
std::string MitPunkt(std::string meldung);

/// Runs an event handler. An exception it raises goes no further: its message is shown in
/// the error box, and the event loop goes on.
template <typename Handler>
void FuehreAus(Handler&& handler) noexcept;

void ZeigeFehler(std::string_view meldung) noexcept;
void ZeigeAktuellenFehler() noexcept;

template <typename Handler>
void FuehreAus(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ZeigeAktuellenFehler();
    }
}
