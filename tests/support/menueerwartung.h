#pragma once
/// The main window's menu as the user must find it, one row per item in menu order: the same
/// rows are checked against the form's menu table and against each backend's native menu.
/// Texts are UTF-8, as a screen shows them.

#include "support/namen.h"

#include "ui/baumarten.h"

#include <cstdint>
#include <string>
#include <vector>

/// What choosing an item does to a window whose tree has one node, with the fields its kind
/// needs.
struct TWirkung {
    enum TArt {
        /// It is a menu: items below it, no handler.
        Menue,
        /// A separator line, no handler.
        Trenner,
        /// The plain message box shows `text`.
        Nachricht,
        /// The first input dialog opens with `caption` and `prompt`.
        Eingabe,
        /// A new, empty tree of kind `baumart`, the paint box cleared.
        Baumart,
        /// The tree is drawn again.
        Gezeichnet,
        /// The window closes and the tree is released.
        Geschlossen,
    };
    TArt art;
    std::string text{};
    std::string caption{};
    std::string prompt{};
    TBaumart baumart = TBaumart::Integer;

    /// Whether choosing the item runs a handler: all but menus and separators do.
    bool Waehlbar() const { return art != Menue && art != Trenner; }
};

/// The kinds of effect in lower case, as the page's JSON names them.
inline constexpr TName<TWirkung::TArt> Wirkungsnamen[]{{TWirkung::Menue, "menue"},
                                                       {TWirkung::Trenner, "trenner"},
                                                       {TWirkung::Nachricht, "nachricht"},
                                                       {TWirkung::Eingabe, "eingabe"},
                                                       {TWirkung::Baumart, "baumart"},
                                                       {TWirkung::Gezeichnet, "gezeichnet"},
                                                       {TWirkung::Geschlossen, "geschlossen"}};
constexpr const auto& Namen(TWirkung::TArt) { return Wirkungsnamen; }
static_assert(Eindeutig(Wirkungsnamen));

struct TMenuErwartung {
    /// The item's name: "mi_Einf".
    const char* name;
    /// The captions of the menus above it, as shown (with their accelerator marks).
    std::vector<std::string> pfad;
    /// Its caption as shown, with the accelerator mark the menu gives it: "&Integer".
    std::string caption;
    /// The function key shown beside it: "F4"; empty for none.
    std::string taste;
    TWirkung wirkung;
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
