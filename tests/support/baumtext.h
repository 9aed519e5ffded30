#pragma once
/// Test helpers that show trees as text and build them from key lists.

#include "keys/suchbaumarten.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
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

/// A tree of integer keys inserted in the given order (duplicates are dropped).
std::unique_ptr<TSuchBaum> IntBaum(std::initializer_list<std::int32_t> schluessel);

/// Inserts `neu` and returns `vorhanden`; a candidate that was not taken is released.
bool Fuege(std::unique_ptr<TSuchBaum>& baum, std::unique_ptr<TSuchBaum> neu);

/// Deletes the key of `probe` and returns `gefunden`.
bool Loesche(std::unique_ptr<TSuchBaum>& baum, const TSuchBaum& probe);
