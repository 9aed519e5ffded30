#pragma once
/// The functions of the page that the backend calls: the only way from the program to the
/// browser (backends/web/*.js). Texts cross one way only: to the page as UTF-16 in the module's
/// memory, a pointer and a length in units (TJsText); from the page as a block that the program
/// takes over (TJsBlock, backends/web/text.h). Numbers are CSS pixels.

#include <cstddef>
#include <cstdint>

extern "C" {

// ---- the page (seite.js) ------------------------------------------------------------------

/// The page's title.
void Seite_Titel(const char16_t* text, std::size_t laenge);
/// The name of the page's file as the address gives it, decoded ("quorbel.html"), as a block.
void* Seite_Programmname();
/// The page, shown with its menu bar over the diagram since before the program started, is the
/// program's now: the diagram is cleared in the window's font and has the keyboard; once the
/// program's start is over, the keys that waited meanwhile go to the window in order. Called
/// once the window is built.
void Seite_Zeige();
/// The program has ended: the page says so and takes no more input.
void Seite_Beendet();

// ---- the menu bar (menue.js) ----------------------------------------------------------------

/// The program takes over the menu bar that the page shows from the start, its markup written
/// while the page was built (backends/web/anfang.h) from the same menu: 1 when the bar's
/// commands by number are those named in `namen`, the names of the program's commands in order,
/// each ended by a line break; 0 when they are not.
std::int32_t Menue_Uebernimm(const char16_t* namen, std::size_t laenge);

// ---- the canvas (leinwand.js) ---------------------------------------------------------------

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

// ---- the dialogs (dialoge.js) ---------------------------------------------------------------

/// The input dialog, modal: caption, prompt, the field with `text` selected, "OK" and
/// "Abbrechen". Opens it and returns at once: 1, and the page hands the answer to
/// quorbel_eingabe_antwort once the user has answered; 0 when it could not be shown.
std::int32_t Dialog_Frage(const char16_t* caption, std::size_t captionLaenge,
                          const char16_t* prompt, std::size_t promptLaenge, const char16_t* text,
                          std::size_t textLaenge);
/// A message box, modal, with one "OK": kind `art` (TMeldung::TArt: 0 plain, 1 information,
/// 2 error), its lines at most `zeilenbreite` wide. Opens it and returns at once: 1, and the
/// page calls quorbel_box_geschlossen once the user has closed it; 0 when it could not be shown.
std::int32_t Dialog_Box(std::int32_t art, const char16_t* caption, std::size_t captionLaenge,
                        const char16_t* text, std::size_t textLaenge, std::int32_t zeilenbreite);
/// The height of a box's text with its lines at most `breite` wide, and the width and height
/// of the browser's window, for the rule of the lines' width (Zeilenbreite).
std::int32_t Dialog_Texthoehe(const char16_t* text, std::size_t laenge, std::int32_t breite);
std::int32_t Dialog_Fensterbreite();
std::int32_t Dialog_Fensterhoehe();
/// What the rule made of the field (quorbel_feld_setze, quorbel_feld_aenderung): its text and
/// the caret, an offset in units.
void Dialog_Feld(const char16_t* text, std::size_t laenge, std::size_t schreibmarke);
}
