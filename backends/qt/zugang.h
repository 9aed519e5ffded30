#pragma once
/// What screen readers and braille displays get from the program's own widgets, beyond what
/// Qt gives every widget:
/// - the paint box (TNativPaintBox) is a chart with a read-only text: its accessible
///   description, which the window sets to the tree as text. A braille display shows that
///   text, and a screen reader can read it by word and by character;
/// - the input dialog's field (TEingabeFeld) is an editable text like any QLineEdit, except
///   that it reports its text attributes as one run over the whole text. Qt's own field
///   reports for every offset an empty run that starts and ends there; a screen reader that
///   joins the runs to find the text to speak (Orca does, for the language of each part) then
///   ends one character short, and the suggestion 563, selected, is read as "56";
/// - the message box (TMeldungsbox) is an alert, whose value is its text, so that a screen
///   reader reads it whole as it opens.
///
/// All are installed through Qt's accessibility factory, and only for these classes.

/// Installs the factory; every later call does nothing. Called by the widgets themselves when
/// they are created, before any interface for them can have been asked for.
void InstalliereZugang();
