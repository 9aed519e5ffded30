#pragma once
/// A UTF-8 text as a JSON string, for what the web build hands over as JSON: the page's opening
/// markup to fertigstellen.py (anfang_schreiben.cpp), the tables to the page's tests
/// (tests/web/pruefstand.cpp). Quotes and backslashes are escaped, control characters written as
/// \u00XX; every other byte stays as it is.

#include <string>
#include <string_view>

inline std::string JsonText(std::string_view utf8)
{
    constexpr char Ziffern[] = "0123456789abcdef";
    std::string json = "\"";
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (b < 0x20) {
            json += "\\u00";
            json += Ziffern[b >> 4];
            json += Ziffern[b & 0xF];
        } else {
            json += c;
        }
    }
    return json + '"';
}
