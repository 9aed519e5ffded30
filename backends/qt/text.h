#pragma once
/// The crossing between the program's Windows-1252 texts and Qt's strings, which are UTF-16:
/// through the one table of platform/win1252.h. What the user typed crosses as an answer
/// (gui/eingabe.h), not here.

#include "platform/win1252.h"

#include <QString>

#include <string>
#include <string_view>

/// The characters of a Windows-1252 text; the five undefined bytes become "?".
inline QString ZuQString(std::string_view win1252)
{
    QString text(static_cast<qsizetype>(win1252.size()), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (const char byte : win1252)
        *ziel++ = QChar(static_cast<char16_t>(Win1252Zeichen(byte)));
    return text;
}

/// A Qt string's UTF-16, as the rules of gui/eingabe.h take it.
inline std::u16string_view Utf16Ansicht(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

inline QString AlsQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()),
                   static_cast<qsizetype>(text.size()));
}

/// A Qt string in Windows-1252, each character without a code "?".
inline std::string AusQString(const QString& text) { return Utf16ZuWin1252(Utf16Ansicht(text)); }
