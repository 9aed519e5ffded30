/*
 * Converts whole texts between Windows-1252 and UTF-8 or UTF-16 at run time. Towards Windows-1252,
 * Byte looks up a character and puts "?" where the table has no code; ill-formed pieces and
 * surrogates get their "?" without a lookup. The other way, Zeichen supplies the character of each
 * byte, which is then encoded as UTF-8 or stored as one UTF-16 unit.
 */
#include "platform/win1252.h"

#include "platform/utf8.h"

namespace {

using win1252_detail::ByteOderNull;
using win1252_detail::Zeichen;

/// The byte of a character, "?" where Windows-1252 has none.
char Byte(char32_t zeichen) noexcept
{
    const char byte = ByteOderNull(zeichen);
    // ByteOderNull answers 0 both for U+0000 and for a missing code; only the character itself
    // tells them apart.
    return byte != 0 || zeichen == 0 ? byte : '?';
}

// The euro sign U+20AC takes the three-byte branch and gives E2 82 AC.
void KodiereUtf8(char32_t zeichen, std::string& aus)
{
    if (zeichen < 0x80) {
        aus += static_cast<char>(zeichen);
    } else if (zeichen < 0x800) {
        aus += static_cast<char>(0xC0 | (zeichen >> 6));
        aus += static_cast<char>(0x80 | (zeichen & 0x3F));
    } else {
        // Every character of Windows-1252 lies in the first plane.
        aus += static_cast<char>(0xE0 | (zeichen >> 12));
        aus += static_cast<char>(0x80 | ((zeichen >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (zeichen & 0x3F));
    }
}

} // namespace

std::string Utf8ZuWin1252(std::string_view utf8)
{
    std::string aus;
    aus.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const TUtf8Stueck stueck = LiesUtf8(utf8, i);
        aus += stueck.zeichen == KeinUtf8Zeichen ? '?' : Byte(stueck.zeichen);
        // The length is at least 1, so the loop moves on even past ill-formed bytes.
        i += stueck.laenge;
    }
    return aus;
}

std::string Win1252ZuUtf8(std::string_view win1252)
{
    std::string aus;
    aus.reserve(win1252.size() + win1252.size() / 2);
    for (const char byte : win1252)
        KodiereUtf8(Zeichen(byte), aus);
    return aus;
}

std::string Utf16ZuWin1252(std::u16string_view utf16)
{
    std::string aus;
    aus.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t einheit = utf16[i];
        if (BeginntPaar(utf16, i)) {
            ++i; // outside the first plane, where Windows-1252 has nothing
            aus += '?';
        } else if (IstHoheHaelfte(einheit) || IstTiefeHaelfte(einheit)) {
            aus += '?';
        } else {
            aus += Byte(einheit);
        }
    }
    return aus;
}

std::u16string Win1252ZuUtf16(std::string_view win1252)
{
    std::u16string aus(win1252.size(), u'\0');
    for (std::size_t i = 0; i < win1252.size(); ++i)
        aus[i] = static_cast<char16_t>(Zeichen(win1252[i]));
    return aus;
}
