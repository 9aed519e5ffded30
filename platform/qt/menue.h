#pragma once
/// Menus as the program declares them: captions with "&" before the accelerator letter, "-"
/// for a separator line, function keys as shortcuts.

#include <QStringList>

class QMenu;
class QMenuBar;

/// The accelerator letter of a caption, upper-cased, or a null QChar when it has no mark.
QChar Accelerator(const QString& caption);

/// Automatic accelerators: within one menu, an item without a mark gets the first letter of
/// its caption that no other item of that menu uses. Separators ("-") stay as they are.
QStringList MitAccelerators(const QStringList& captions);

/// Applies MitAccelerators to the items of the menu bar and of every menu below it.
void SetzeAccelerators(QMenuBar& leiste);
