#pragma once
/// The program's one window. How the pieces meet: the window owns the current tree
/// (`suchbaum`, null when empty) and its kind (`baumart`); every command is the handler of a
/// menu item, run through FuehreAus so that an error shows in the error box and never
/// reaches Qt's event loop; the insert and delete commands (ui/baumbefehle.h) ask through
/// the dialogs of platform/dialoge.h, change the tree with Einfuegen and Loeschen, and draw it
/// with ZeichneBaum onto `pb_baum`, which keeps the picture until the next drawing, a new
/// tree or a change of the window's size clears it. After every command the paint box's
/// accessible description is set to the tree as text (BaumBeschreibung), for screen readers.

#include "platform/qt/form.h"
#include "tree/suchbaum.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QAction;
class QMenu;
class QMenuBar;
class TQtPaintBox;

class TF_Baum : public TForm {
public:
    explicit TF_Baum(QWidget* eltern = nullptr);
    ~TF_Baum() override;

    // The components of the window, owned by it through Qt's parent links.
    QMenuBar* mm_quorbel;
    QMenu* mi_datei;
    QAction* mi_beenden;
    QAction* MI_Trenner_Datei1;
    QMenu* mi_neuerbaum;
    TQtPaintBox* pb_baum;
    QAction* mi_integer;
    QAction* mi_string;
    QAction* mi_punkt;
    QAction* mi_adresse;
    QMenu* mi_bearbeiten;
    QAction* mi_aktual;
    QMenu* mi_knoten;
    QAction* mi_Einf;
    QAction* mi_entf;
    QMenu* mi_baumeigen;
    QAction* mi_balH;
    QAction* mi_balG;
    QAction* mi_weg;
    QMenu* mi_ansicht;
    QMenu* mi_export;
    QAction* mi_import;
    QAction* mi_anzknoten;
    QMenu* mi_baum;
    QAction* mi_ausgleich;
    QAction* mi_preorder;
    QAction* mi_inorder;
    QAction* mi_postorder;
    QAction* mi_levelorder;

    /// The current tree; null is the empty tree. Every node is of the kind `baumart` names.
    std::unique_ptr<TSuchBaum> suchbaum;
    /// 0 Integer, 1 String, 2 Punkt, 3 Adresse.
    std::int32_t baumart = 0;

    void FormActivate();
    void FormClose();
    void mi_beendenClick();
    void mi_integerClick();
    void mi_stringClick();
    void mi_punktClick();
    void mi_adresseClick();
    void mi_aktualClick();
    void mi_einfuegenClick();
    void mi_loeschenClick();
    void mi_preorderClick();
    void mi_inorderClick();
    void mi_postorderClick();
    void mi_levelorderClick();
    void mi_importClick();
    void mi_ausgleichClick();
    void mi_balHClick();
    void mi_balGClick();
    void mi_anzknotenClick();
    void mi_wegClick();

private:
    void BaueMenue();
    void NeuerBaum(std::int32_t art);
    /// Gives the paint box the current tree as its accessible description.
    void BeschreibeBaum();
};

/// The window, once the program entry has created it.
extern TF_Baum* F_Baum;

/// Tells the user that `titel` is a function the program does not have yet.
void NochNichtImplementiert(std::string_view titel);

/// The tree as a screen reader reads it, in Windows-1252: "Leerer Baum" for the empty tree,
/// otherwise the root's display text, followed, when it has subtrees, by them in parentheses,
/// each named by its side and described the same way, an empty side left out:
/// "50 (links 30 (rechts 40), rechts 70)". A longer text is cut after `hoechstens` characters
/// and ends in "\x85" (the ellipsis); only as much of the tree is visited as is described.
std::string BaumBeschreibung(const TBinBaum* baum, std::size_t hoechstens);
