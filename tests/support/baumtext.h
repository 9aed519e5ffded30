#pragma once
/// Test helpers that show trees as text, check them, and build them from key lists: one
/// builder per key kind, and one for any kind from the texts of its keys.

#include "keys/suchbaumarten.h"
#include "ui/baumarten.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// The tree in the notation key(left, right): a leaf is its key alone, the empty tree a dot.
/// Keys are shown by their display text.
std::string BaumText(const TBinBaum* baum);

/// Number of nodes.
std::size_t Knotenzahl(const TBinBaum* baum);

/// Display texts in order (left, node, right).
std::vector<std::string> InOrder(const TBinBaum* baum);

/// The search tree check: every node is a TSuchBaum, and the descent for every node's key,
/// started at the root, ends at that very node. Gives the empty text for a sound tree and
/// otherwise names the first node that breaks it.
std::string PruefeSuchbaum(const TSuchBaum* baum);

/// Trees of one key kind, the keys inserted in the given order (duplicates are dropped).
std::unique_ptr<TSuchBaum> IntBaum(std::initializer_list<std::int32_t> schluessel);
std::unique_ptr<TSuchBaum> StringBaum(std::initializer_list<std::string_view> schluessel);
struct TPunkt {
    std::int32_t x;
    std::int32_t y;
};
std::unique_ptr<TSuchBaum> PunktBaum(std::initializer_list<TPunkt> schluessel);
struct TAdresse {
    std::string_view name, vorname, plz, ort;
};
std::unique_ptr<TSuchBaum> AdressBaum(std::initializer_list<TAdresse> schluessel);

/// A node of the tree kind `art`, built as the commands build it from the decimal text of
/// `zahl` given to every field: the number for an integer, the text for a text, both
/// coordinates of a point, and all four fields of an address.
std::unique_ptr<TSuchBaum> Knoten(TBaumart art, std::int32_t zahl);

/// Inserts `neu` and returns `vorhanden`; a candidate that was not taken is released.
bool Fuege(std::unique_ptr<TSuchBaum>& baum, std::unique_ptr<TSuchBaum> neu);

/// Deletes the key of `probe` and returns `gefunden`.
bool Loesche(std::unique_ptr<TSuchBaum>& baum, const TSuchBaum& probe);

/// A chain of `n` nodes of type `TKnoten`, made from 0 to n - 1, linked directly (not inserted):
/// `seiten` gives the side of each link in turn. Quick at any depth, as sorted input makes it
/// ("R") and deeper than a recursion through the levels could walk.
template <typename TKnoten>
std::unique_ptr<TSuchBaum> Kette(std::size_t n, std::string_view seiten)
{
    std::unique_ptr<TSuchBaum> wurzel = std::make_unique<TKnoten>(0);
    TBinBaum* ende = wurzel.get();
    for (std::size_t i = 1; i < n; ++i) {
        const char seite = seiten[i % seiten.size()];
        SetzeTeilbaum(*ende, std::make_unique<TKnoten>(static_cast<std::int32_t>(i)), seite);
        ende = Teilbaum(ende, seite);
    }
    return wurzel;
}
