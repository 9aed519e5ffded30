// Must not compile: "\xE0\x81\x81" is "A" in three bytes, an overlong form and so no UTF-8,
// which stops the build as a character without a Windows-1252 code does. The test
// literal_not_utf8 expects the compiler's message to name the reason.
#include "platform/win1252.h"

auto text = "\xE0\x81\x81"_w1252;
