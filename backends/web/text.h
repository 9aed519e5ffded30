#pragma once
/// The crossing between the program's Windows-1252 texts and the page's JavaScript strings,
/// which are UTF-16: through the one table of platform/win1252.h. A text goes to the page as its
/// UTF-16 units in the module's memory, a pointer and a length (seite.js reads it there), and
/// what the user typed comes back the same way and crosses as an answer (gui/eingabe.h).

#include "platform/win1252.h"

#include <string>
#include <string_view>

/// The units of a text for the page, kept alive for the call that hands them over.
class TJsText {
public:
    explicit TJsText(std::string_view win1252) : utf16(Win1252ZuUtf16(win1252)) {}
    const char16_t* Daten() const noexcept { return utf16.data(); }
    std::size_t Laenge() const noexcept { return utf16.size(); }

private:
    std::u16string utf16;
};
