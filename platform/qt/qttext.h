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

inline std::string AusQString(const QString& text) { return Utf8ZuWin1252(text.toStdString()); }
