#pragma once
/// The functions of the page (seite.js) that the backend calls: the only way from the program to
/// the browser. Every text is UTF-16 in the module's memory, a pointer and a length in units;
/// numbers are CSS pixels.

#include <cstddef>
#include <cstdint>

extern "C" {

/// The page's title.
void Seite_Titel(const char16_t* text, std::size_t laenge);
/// The name of the page's file without its extension ("quorbel"), at most `platz` units of it
/// written to `ziel`; returns how many.
std::int32_t Seite_Programmname(char16_t* ziel, std::int32_t platz);
/// Shows the page, the menu bar over the diagram filling the rest, and gives the diagram the
/// keyboard. Called once the window is built.
void Seite_Zeige();
/// The program has ended: the page says so and takes no more input.
void Seite_Beendet();

/// One entry of the menu bar or of a menu, in order: in the menu `oben` (0 for the menu bar), of
/// kind `art` (0 a command, 1 a menu, 2 a separator line), with its text and the offset of its
/// underlined letter (-1 for none), its function key as shown ("F4", may be empty), and its
/// name for tests ("mi_Einf", ASCII). A command is chosen as number `nummer`. Returns the
/// number under which a menu takes its entries.
std::int32_t Menue_Eintrag(std::int32_t oben, std::int32_t art, const char16_t* text,
                           std::size_t laenge, std::int32_t unterstrichen, const char* taste,
                           const char* name, std::int32_t nummer);

/// The drawing surface: size, clearing, a line from point to point, a text on its cell.
std::int32_t Pb_Breite();
std::int32_t Pb_Hoehe();
void Pb_Schrift(const char16_t* name, std::size_t laenge, std::int32_t hoehe);
void Pb_Leeren();
void Pb_Linie(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
void Pb_Text(std::int32_t x, std::int32_t y, const char16_t* text, std::size_t laenge);
std::int32_t Pb_Textbreite(const char16_t* text, std::size_t laenge);
std::int32_t Pb_Texthoehe();
/// The diagram's name for screen readers, and its description, announced when it changes.
void Pb_Name(const char16_t* text, std::size_t laenge);
void Pb_Beschreibung(const char16_t* text, std::size_t laenge);

/// The input dialog, modal: caption, prompt, the field with `text` selected, "OK" and
/// "Abbrechen". Returns, once the user has closed it, null for a cancel, or the field's text
/// in a block from malloc: its length in units as a 32-bit number, then the units (the caller
/// frees it). The program waits for the answer (Asyncify).
void* Dialog_Frage(const char16_t* caption, std::size_t captionLaenge, const char16_t* prompt,
                   std::size_t promptLaenge, const char16_t* text, std::size_t textLaenge);
/// A message box, modal, with one "OK": kind `art` 0 plain, 1 information, 2 error; returns
/// once the user has closed it.
void Dialog_Box(std::int32_t art, const char16_t* caption, std::size_t captionLaenge,
                const char16_t* text, std::size_t textLaenge);
}
