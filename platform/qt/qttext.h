#pragma once
/// The crossing between the program's Windows-1252 texts and Qt's Unicode.

#include "platform/win1252.h"

#include <QString>

#include <string>
#include <string_view>

inline QString ZuQString(std::string_view win1252)
{
    return QString::fromStdString(Win1252ZuUtf8(win1252));
}

/// Text from the toolkit, first brought to its composed form (Unicode NFC): a letter typed or
/// pasted with a combining mark after it, such as "a" and U+0308, is the one character "ä"
/// where Unicode has one, and so gets its Windows-1252 code. A mark that composes with nothing
/// stays a character of its own and becomes "?".
inline std::string AusQString(const QString& text)
{
    return Utf8ZuWin1252(text.normalized(QString::NormalizationForm_C).toStdString());
}
