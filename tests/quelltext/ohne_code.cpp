// Must not compile: "ł" has no Windows-1252 code, so the literal stops the build. The test
// literal_without_windows1252_code expects the compiler's message to name the reason.
#include "platform/win1252.h"

auto text = "Łódź"_w1252;
