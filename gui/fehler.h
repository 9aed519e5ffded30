#pragma once
/// What becomes of an error that an event handler or a command raises: it goes no further than
/// the handler, and its message is shown in the error box (gui/dialoge.h). Every text is
/// Windows-1252.

#include "gui/warten.h"

#include <exception>
#include <string>
#include <string_view>

/// The message of an error as the error box shows it: a full stop is appended when the last
/// character has a greater code than ".".
std::string MitPunkt(std::string meldung);

/// The error box's text for the error `fehler`: its message with MitPunkt, "Unbekannter Fehler."
/// for an error that carries none.
std::string Fehlertext(std::exception_ptr fehler);

/// Runs an event handler that waits for no one. An exception it raises goes no further: its
/// message is shown in the error box, and the event loop goes on.
template <typename Handler>
void FuehreAus(Handler&& handler) noexcept;

/// Runs a command (gui/warten.h), up to its first wait and later on to its end. An exception
/// it raises, before or after a wait, ends it and shows its message in the error box; the task
/// ends once the box is closed. It raises nothing itself.
TAufgabe<> FuehreBefehlAus(TBefehlshandler handler);

/// Shows the error box for the message, not waiting for it to close. Should not even the box
/// open, the message goes to the standard error.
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
