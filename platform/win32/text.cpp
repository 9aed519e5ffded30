#include "platform/win32/text.h"

#include "platform/win1252.h"

#include "platform/win32/systemfunktion.h"
#include "platform/win32/win32.h"

#include <climits>
#include <stdexcept>

namespace {

constexpr UINT Win1252 = 1252;

/// The bytes Windows-1252 leaves undefined. Windows maps them to the control characters of the
/// same number and back; iconv, and so the Linux build, knows no character for them.
constexpr bool Undefiniert(unsigned zeichen) noexcept
{
    return zeichen == 0x81 || zeichen == 0x8D || zeichen == 0x8F || zeichen == 0x90 ||
           zeichen == 0x9D;
}

constexpr bool Hoch(wchar_t z) noexcept { return z >= 0xD800 && z <= 0xDBFF; }
constexpr bool Tief(wchar_t z) noexcept { return z >= 0xDC00 && z <= 0xDFFF; }

int Laenge(std::size_t n)
{
    if (n > INT_MAX / 4)
        throw std::length_error("text too long to convert");
    return static_cast<int>(n);
}

/// `text` with every surrogate that is not half of a pair replaced by "?": the composition
/// refuses ill-formed UTF-16.
std::wstring OhneEinzelneSurrogate(std::wstring_view text)
{
    std::wstring aus(text);
    for (std::size_t i = 0; i < aus.size(); ++i) {
        if (Hoch(aus[i]) && i + 1 < aus.size() && Tief(aus[i + 1]))
            ++i;
        else if (Hoch(aus[i]) || Tief(aus[i]))
            aus[i] = L'?';
    }
    return aus;
}

/// The composed form (NFC) of well-formed UTF-16.
std::wstring Komponiert(const std::wstring& text)
{
    // Windows 8 and later also have it in kernel32.dll, Windows 7 only in normaliz.dll.
    static const auto normalizeString =
        Systemfunktion<decltype(NormalizeString)>(L"normaliz.dll", "NormalizeString");
    if (text.empty() || normalizeString == nullptr)
        return text;
    // A guess first, then the size the call asks for: composing rarely needs more room.
    int platz = normalizeString(NormalizationC, text.data(), Laenge(text.size()), nullptr, 0);
    for (int versuch = 0; versuch < 4 && platz > 0; ++versuch) {
        std::wstring aus(static_cast<std::size_t>(platz), L'\0');
        const int n =
            normalizeString(NormalizationC, text.data(), Laenge(text.size()), aus.data(), platz);
        if (n > 0) {
            aus.resize(static_cast<std::size_t>(n));
            return aus;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            break;
        platz = -n;
    }
    // The system cannot compose this text; uncomposed, each combining mark becomes "?".
    return text;
}

} // namespace

std::wstring ZuUtf16(std::string_view win1252)
{
    std::wstring aus(win1252.size(), L'\0');
    if (win1252.empty())
        return aus;
    const int n = MultiByteToWideChar(Win1252, 0, win1252.data(), Laenge(win1252.size()),
                                      aus.data(), Laenge(aus.size()));
    if (n != static_cast<int>(aus.size()))
        throw std::runtime_error("code page 1252 is missing");
    for (std::size_t i = 0; i < win1252.size(); ++i)
        if (Undefiniert(static_cast<unsigned char>(win1252[i])))
            aus[i] = L'?';
    return aus;
}

std::string AusUtf16(std::wstring_view utf16)
{
    const std::wstring komponiert = Komponiert(OhneEinzelneSurrogate(utf16));
    // One unit per character, so that each becomes one byte: a pair becomes one "?".
    std::wstring einfach;
    einfach.reserve(komponiert.size());
    for (std::size_t i = 0; i < komponiert.size(); ++i) {
        if (Hoch(komponiert[i])) {
            einfach += L'?';
            ++i;
        } else {
            einfach += komponiert[i];
        }
    }
    std::string aus(einfach.size(), '\0');
    if (einfach.empty())
        return aus;
    // Without best fit, a character without a code becomes the default character instead of a
    // look-alike ("?" rather than "l" for "ł").
    const int n =
        WideCharToMultiByte(Win1252, WC_NO_BEST_FIT_CHARS, einfach.data(), Laenge(einfach.size()),
                            aus.data(), Laenge(aus.size()), "?", nullptr);
    if (n != static_cast<int>(aus.size()))
        throw std::runtime_error("code page 1252 is missing");
    for (char& byte : aus)
        if (Undefiniert(static_cast<unsigned char>(byte)))
            byte = '?';
    return aus;
}

std::string Win1252ZuUtf8(std::string_view win1252)
{
    const std::wstring utf16 = ZuUtf16(win1252);
    if (utf16.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), Laenge(utf16.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string aus(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), Laenge(utf16.size()), aus.data(), n, nullptr,
                        nullptr);
    return aus;
}
