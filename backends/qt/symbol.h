#pragma once
/// The program's icon for its windows, dialogs and boxes: the picture of
/// packaging/quorbel.svg, the same at every size as Qt's SVG icon engine draws it.

#include <QIcon>

#include <array>

/// The sizes at which an X11 window carries its icon, and at which the icon is rendered while
/// building, so that showing the main window renders nothing.
inline constexpr std::array VorgezeichneteSymbolgroessen{16, 32, 64, 128};

QIcon Programmsymbol();
