#pragma once
/// The main window's menu as the user must find it, one row per item in menu order: the same
/// rows are checked against the form's menu table and against each backend's native menu.
/// Texts are UTF-8, as a screen shows them.

#include "ui/baumarten.h"

#include <cstdint>
#include <string>
#include <vector>

struct TMenuErwartung {
    /// The item's name: "mi_Einf".
    const char* name;
    /// The captions of the menus above it, as shown (with their accelerator marks).
    std::vector<std::string> pfad;
    /// Its caption as shown, with the accelerator mark the menu gives it: "&Integer".
    std::string caption;
    /// The function key shown beside it: "F4"; empty for none.
    std::string taste;
    /// What choosing it does to a window whose tree has one node:
    ///  - "menue" or "trenner": it is a menu, or a separator line;
    ///  - "Nachricht <text>": the plain message box shows <text>;
    ///  - "Eingabe <caption>#<prompt>": the first input dialog opens so;
    ///  - "baumart <n>": a new, empty tree of kind n, the paint box cleared;
    ///  - "gezeichnet": the tree is drawn again;
    ///  - "geschlossen": the window closes and the tree is released.
    std::string wirkung;
};

const std::vector<TMenuErwartung>& Menueerwartung();

/// The row of that name; every name in the table has one.
const TMenuErwartung& Menueerwartung(const std::string& name);

/// The items under "Neuer Baum" with the kind of tree each starts, in menu order and the last
/// once more: choosing the kind that is current already discards the tree just the same.
struct TNeuerBaum {
    const char* name;
    TBaumart art;
};
const std::vector<TNeuerBaum>& NeueBaeume();
