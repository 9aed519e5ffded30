#pragma once
/// The program keeps every text as Windows-1252 bytes; the toolkit speaks Unicode. These two
/// conversions are the only crossing between them.

#include <string>
#include <string_view>

/// UTF-8 to Windows-1252. A character that has no Windows-1252 code becomes one "?", and so
/// does each ill-formed sequence: a lead byte with the continuation bytes that follow it, or
/// a stray byte. Text from the toolkit is always well-formed.
std::string Utf8ZuWin1252(std::string_view utf8);

/// Windows-1252 to UTF-8. The five byte values that Windows-1252 leaves undefined become "?".
std::string Win1252ZuUtf8(std::string_view win1252);
