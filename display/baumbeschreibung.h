#pragma once
/// The tree as text, beside its drawing: what the window gives screen readers and braille
/// displays in place of the picture.

#include "tree/binbaum.h"

#include <cstddef>
#include <string>
#include <string_view>

/// The tree as a screen reader reads it, in Windows-1252. It opens with the name of the tree's
/// kind, `art`, and a colon ("Integer-Baum: "), so that a new tree of another kind is
/// announced as such. Then "leer" for the empty tree, otherwise the
/// root's display text, followed, when it has subtrees, by them in parentheses, each named by
/// its side and described the same way, an empty side left out:
/// "Integer-Baum: 50 (links 30 (rechts 40), rechts 70)". A longer text is cut after
/// `hoechstens` characters and ends in an ellipsis; only as much of the tree is
/// visited as is described.
std::string BaumBeschreibung(const TBinBaum* baum, std::string_view art, std::size_t hoechstens);
