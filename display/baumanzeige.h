#pragma once
/// Draws a tree onto a paint box. Each node's text is centred on a place that follows from its
/// path from the root alone, and joined by a line to its parent's text:
///  - levels are the box's height divided by the tree's height apart (0 for a box lower than
///    the tree has levels), the root's text at the top;
///  - the root is centred at width div 2, and a child of a node at level e stands
///    width div 2^(e + 2) to the left or right of its parent (0 once that power passes the width);
///  - nodes are drawn in pre-order: the line from the parent, the text, then the left subtree,
///    then the right; what is drawn later covers what lies beneath.
/// Nothing is stored between drawings; the display texts are asked anew every time.

#include "gui/paintbox.h"
#include "tree/binbaum.h"

#include <cstdint>

/// Clears the paint box and draws `baum` (may be empty) on it.
void ZeichneBaum(const TBinBaum* baum, TPaintBox& pb);

/// Draws the subtree `knoten` with its root's text centred on `xMitte` at level `ebene`, the
/// levels `ebenenAbstand` pixels apart. The pen must stand where the line to `knoten` starts.
void ZeichneKnoten(const TBinBaum* knoten, TPaintBox& pb, std::int32_t xMitte, std::int32_t ebene,
                   std::int32_t ebenenAbstand);

/// The number of levels; 0 for the empty tree.
std::int32_t Hoehe(const TBinBaum* baum);

/// `basis` multiplied `exponent` times into 1; 1 for an exponent of 0 or less.
std::int32_t Potenz(std::int32_t basis, std::int32_t exponent);
