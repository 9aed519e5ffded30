#pragma once
/// The program's one window, free of any toolkit. How the pieces meet: the window owns the
/// current tree (`suchbaum`, null when empty) and its kind (`baumart`); its layout and its menu
/// (one table in baumformular.cpp) are what a backend builds the native window from
/// (gui/form.h); every command is the handler of a menu item, which the backend runs
/// through FuehreBefehlAus, so that an error shows in the error box and never reaches the event
/// loop; the insert and delete commands (ui/baumbefehle.h) ask through the dialogs of
/// gui/dialoge.h, waiting for each answer as coroutines (gui/warten.h), change the tree with
/// Einfuegen and Loeschen, and draw it with ZeichneBaum onto `pb_baum`, which keeps the picture
/// until the next drawing, a new tree or a change of the window's size clears it. After every
/// command, once it has ended, the paint box's accessible description is set to the tree as text
/// (BaumBeschreibung), for screen readers.

#include "gui/form.h"
#include "gui/warten.h"
#include "tree/suchbaum.h"
#include "ui/baumarten.h"
#include "ui/baumbefehle.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

class TF_Baum : public TForm {
public:
    /// Lays the window out and has `bau` build it.
    explicit TF_Baum(TFensterbau& bau);
    ~TF_Baum() override;

    // The components of the layout, owned by the window. The paint box is the native window's.
    TMainMenu mm_quorbel;
    TMenuItem mi_datei;
    TMenuItem mi_beenden;
    TMenuItem MI_Trenner_Datei1;
    TMenuItem mi_neuerbaum;
    TPaintBox* pb_baum = nullptr;
    /// The items under "Neuer Baum", one for each row of the table of kinds, in its order and
    /// named by it ("mi_integer", "mi_string", "mi_punkt", "mi_adresse").
    std::deque<TMenuItem> mi_baumarten;
    TMenuItem mi_bearbeiten;
    TMenuItem mi_aktual;
    TMenuItem mi_knoten;
    TMenuItem mi_Einf;
    TMenuItem mi_entf;
    TMenuItem mi_baumeigen;
    TMenuItem mi_balH;
    TMenuItem mi_balG;
    TMenuItem mi_weg;
    TMenuItem mi_ansicht;
    TMenuItem mi_export;
    TMenuItem mi_import;
    TMenuItem mi_anzknoten;
    TMenuItem mi_baum;
    TMenuItem mi_ausgleich;
    TMenuItem mi_preorder;
    TMenuItem mi_inorder;
    TMenuItem mi_postorder;
    TMenuItem mi_levelorder;

    /// The current tree; null is the empty tree. Every node is of the kind `baumart` names.
    std::unique_ptr<TSuchBaum> suchbaum;
    TBaumart baumart = TBaumart::Integer;

    void FormActivate();
    void FormClose();
    void mi_beendenClick();
    /// The handler of every item under "Neuer Baum": releases the tree, clears the paint box
    /// and makes `art` the kind of the new, empty tree.
    void NeuerBaum(TBaumart art);
    void mi_aktualClick();
    TAufgabe<> mi_einfuegenClick();
    TAufgabe<> mi_loeschenClick();
    TAufgabe<> mi_preorderClick();
    TAufgabe<> mi_inorderClick();
    TAufgabe<> mi_postorderClick();
    TAufgabe<> mi_levelorderClick();
    TAufgabe<> mi_importClick();
    TAufgabe<> mi_ausgleichClick();
    TAufgabe<> mi_balHClick();
    TAufgabe<> mi_balGClick();
    TAufgabe<> mi_anzknotenClick();
    TAufgabe<> mi_wegClick();

private:
    void BaueMenue();
    /// Runs the command `befehl` and, once it has ended, describes the tree anew.
    TAufgabe<> Befehl(TAufgabe<> (TF_Baum::*befehl)());
    /// Gives the paint box the current tree as its accessible description.
    void BeschreibeBaum();
};

/// The window, once the program entry has created it.
extern TF_Baum* F_Baum;

/// The window's font, in which the diagram's texts are drawn.
inline const TFont Fensterschrift{"Arial", 13};

/// Tells the user that `titel` is a function the program does not have yet.
TAufgabe<> NochNichtImplementiert(std::string_view titel);
