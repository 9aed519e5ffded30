#pragma once
/// The insert and delete commands of the main window, free of the toolkit: they ask through
/// the installed dialogs (gui/dialoge.h), waiting for each answer (`co_await`, gui/warten.h),
/// change the window's tree and draw it on its paint box. Both read the tree kind once, at their
/// start, and ask for the fields of its row in the table of kinds (ui/baumarten.h).
///
/// A cancelled dialog ends the questions and the tree is drawn unchanged. An answer that must
/// be an integer and is not one raises EConvertError: nothing has been built or changed and
/// nothing is drawn. A key already present, or absent, is reported in the information box.

#include "gui/paintbox.h"
#include "gui/warten.h"
#include "tree/suchbaum.h"
#include "ui/baumarten.h"

#include <memory>

/// Asks for a key of kind `baumart` in dialogs pre-filled with random suggestions and
/// inserts it. `suchbaum` and `pb` must outlive the command.
TAufgabe<> Einfuegebefehl(std::unique_ptr<TSuchBaum>& suchbaum, TBaumart baumart, TPaintBox& pb);

/// Asks for a key of kind `baumart` in empty dialogs and deletes it.
TAufgabe<> Loeschbefehl(std::unique_ptr<TSuchBaum>& suchbaum, TBaumart baumart, TPaintBox& pb);
