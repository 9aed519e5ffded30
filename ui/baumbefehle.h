#pragma once
/// The insert and delete commands of the main window, free of the toolkit: they ask through
/// the installed dialogs (platform/dialoge.h), change the window's tree and draw it on its
/// paint box. Both read the tree kind once, at their start.
///
/// A cancelled dialog ends the questions and the tree is drawn unchanged. An answer that must
/// be an integer and is not one raises EConvertError: nothing has been built or changed and
/// nothing is drawn. A key already present, or absent, is reported in the information box.

#include "platform/paintbox.h"
#include "tree/suchbaum.h"

#include <cstdint>
#include <memory>

/// Tree kinds: the value of TF_Baum::baumart.
enum : std::int32_t { ArtInteger = 0, ArtString = 1, ArtPunkt = 2, ArtAdresse = 3 };

/// Asks for a key of kind `baumart` in dialogs pre-filled with random suggestions and
/// inserts it.
void Einfuegebefehl(std::unique_ptr<TSuchBaum>& suchbaum, std::int32_t baumart, TPaintBox& pb);

/// Asks for a key of kind `baumart` in empty dialogs and deletes it.
void Loeschbefehl(std::unique_ptr<TSuchBaum>& suchbaum, std::int32_t baumart, TPaintBox& pb);
