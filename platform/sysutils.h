#pragma once
/// The run-time basics the program rests on: its exceptions, the integer conversions and the
/// upper-casing of one character. Every text here is Windows-1252 bytes in a std::string.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

/// Base of every error the program raises. Message() is the message in Windows-1252, whole:
/// it may quote typed text, which can hold any byte, so it is not read back through what().
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& meldung) : std::runtime_error(meldung), meldung(meldung)
    {
    }
    const std::string& Message() const noexcept { return meldung; }

private:
    std::string meldung;
};

/// A text that is not an integer: "'<text>' ist kein gültiger Integerwert".
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

/// A node handed to an operation of a class it does not belong to: "Ungültige Typumwandlung".
class EInvalidCast : public Exception {
public:
    EInvalidCast();
};

/// Decimal form: a minus sign for a negative value, no leading zeros, no plus sign.
std::string IntToStr(std::int32_t wert);

/// The 32-bit integer a text denotes. After any leading blanks either an optional sign directly
/// followed by decimal digits in range, or one of $, x, X, 0x, 0X followed by 1 to 8 hex digits
/// that give the 32 bits; nothing may follow. Anything else raises EConvertError quoting `text`.
std::int32_t StrToInt(std::string_view text);

/// `a`..`z` become `A`..`Z`; every other byte stays as it is.
constexpr char UpCase(char zeichen) noexcept
{
    return (zeichen >= 'a' && zeichen <= 'z') ? static_cast<char>(zeichen - 'a' + 'A') : zeichen;
}
