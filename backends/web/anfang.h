#pragma once
/// What the page shows before its program has started, written into it while it is built
/// (backends/web/anfang_schreiben.cpp, backends/web/fertigstellen.py): the menu bar's markup and
/// the diagram's name and description as the main window has them when it opens. The browser
/// draws them with the page itself; the program, once it runs, takes them over (menue.js) and
/// builds nothing anew. Free of the browser: it runs at build time under Node.

#include "gui/fensterregeln.h"
#include "gui/menue.h"

#include <string>
#include <string_view>

/// A Windows-1252 text as HTML in UTF-8, for an element's content or an attribute's value in
/// double quotes: "&", "<", ">" and '"' as their references.
std::string HtmlText(std::string_view win1252);

/// The entries of the menu bar `menue` of the window with the rules `regeln`, as the markup of
/// the bar's list (the list itself is the page's): an entry is a button with the role menuitem
/// in a list item of role none, its accelerator letter underlined and named in data-akzent, its
/// function key shown beside it (hidden from screen readers, which have it from
/// aria-keyshortcuts), its name for tests in data-name; a command has its number in
/// data-nummer, a menu its entries in a hidden list of role menu after its button; a separator
/// is a list item of role separator. Only the bar's first entry is in the page's tab order.
std::string MenueMarkup(const TFensterregeln& regeln, const TMainMenu& menue);
