/*
 * Builds the main window for one search tree and connects its menu to what changes, draws and
 * describes that tree. A click runs either an immediate handler or a command that waits for
 * dialogs; both paths end in BeschreibeBaum, so the screen reader's text follows the tree. The
 * form owns the tree in suchbaum and keeps its kind in baumart, and the two have to match. The
 * constructor fills the menu before it creates the window and uses pb_baum only afterwards.
 */
#include "ui/baumformular.h"

#include "display/baumanzeige.h"
#include "display/baumbeschreibung.h"
#include "gui/dialoge.h"
#include "platform/win1252.h"
#include "platform/zufall.h"
#include "ui/baumbefehle.h"

#include <string>

// An observing pointer that owns nothing; neither the constructor nor the destructor of TF_Baum
// touches it.
TF_Baum* F_Baum = nullptr;

namespace {

/// One item of the menu: where it hangs (the menu bar for none), its name and caption, its
/// function key and its handler (none for a menu or a separator). The items under "Neuer Baum"
/// are the rows of the table of kinds.
struct TMenuZeile {
    /// A handler that waits for no one, or a command that waits for its dialogs.
    struct THandler {
        // Needed for the rows without a handler: a bare nullptr would convert to both member
        // pointer types below, and the call would be ambiguous.
        constexpr THandler(std::nullptr_t) noexcept {}
        constexpr THandler(void (TF_Baum::*sofort)()) noexcept : sofort(sofort) {}
        constexpr THandler(TAufgabe<> (TF_Baum::*befehl)()) noexcept : befehl(befehl) {}
        // At most one of the two pointers is set, since each constructor fills one or none.
        // BaueMenue tells the kinds of handler apart by testing them for null.
        void (TF_Baum::*sofort)() = nullptr;
        TAufgabe<> (TF_Baum::*befehl)() = nullptr;
    };
    // A pointer to member rather than an address, so the table is independent of any form;
    // BaueMenue applies it to its own form with this->*.
    TMenuItem TF_Baum::*item;
    TMenuItem TF_Baum::*oben;
    const char* name;
    std::string_view caption;
    TShortCut taste;
    THandler handler;
};

using enum TShortCut;
using F = TF_Baum;

// clang-format off
const TMenuZeile Menue[] = {
    {&F::mi_datei,          nullptr,          "mi_datei",          "&Datei"_w1252,             Keiner, nullptr},
    {&F::mi_export,         &F::mi_datei,     "mi_export",         "&Export"_w1252,            Keiner, nullptr},
    {&F::mi_preorder,       &F::mi_export,    "mi_preorder",       "P&reOrder"_w1252,          Keiner, &F::mi_preorderClick},
    {&F::mi_inorder,        &F::mi_export,    "mi_inorder",        "&InOrder"_w1252,           Keiner, &F::mi_inorderClick},
    {&F::mi_postorder,      &F::mi_export,    "mi_postorder",      "&PostOrder"_w1252,         Keiner, &F::mi_postorderClick},
    {&F::mi_levelorder,     &F::mi_export,    "mi_levelorder",     "&LevelOrder"_w1252,        Keiner, &F::mi_levelorderClick},
    {&F::mi_import,         &F::mi_datei,     "mi_import",         "&Import"_w1252,            Keiner, &F::mi_importClick},
    {&F::MI_Trenner_Datei1, &F::mi_datei,     "MI_Trenner_Datei1", "-"_w1252,                  Keiner, nullptr},
    {&F::mi_beenden,        &F::mi_datei,     "mi_beenden",        "&Beenden"_w1252,           Keiner, &F::mi_beendenClick},
    {&F::mi_bearbeiten,     nullptr,          "mi_bearbeiten",     "&Bearbeiten"_w1252,        Keiner, nullptr},
    {&F::mi_neuerbaum,      &F::mi_bearbeiten, "mi_neuerbaum",     "&Neuer Baum"_w1252,        Keiner, nullptr},
    {&F::mi_baum,           &F::mi_bearbeiten, "mi_baum",          "&Baum"_w1252,              Keiner, nullptr},
    {&F::mi_ausgleich,      &F::mi_baum,      "mi_ausgleich",      "&Ausgleichen"_w1252,       Keiner, &F::mi_ausgleichClick},
    {&F::mi_knoten,         &F::mi_bearbeiten, "mi_knoten",        "&Knoten"_w1252,            Keiner, nullptr},
    {&F::mi_Einf,           &F::mi_knoten,    "mi_Einf",           "&Einfügen"_w1252,          F4,     &F::mi_einfuegenClick},
    {&F::mi_entf,           &F::mi_knoten,    "mi_entf",           "&Löschen"_w1252,           F3,     &F::mi_loeschenClick},
    {&F::mi_ansicht,        nullptr,          "mi_ansicht",        "&Ansicht"_w1252,           Keiner, nullptr},
    {&F::mi_aktual,         &F::mi_ansicht,   "mi_aktual",         "&Aktualisieren"_w1252,     F5,     &F::mi_aktualClick},
    {&F::mi_baumeigen,      &F::mi_ansicht,   "mi_baumeigen",      "&Baumeigenschaften"_w1252, Keiner, nullptr},
    {&F::mi_balH,           &F::mi_baumeigen, "mi_balH",           "Baum&höhe"_w1252,          F7,     &F::mi_balHClick},
    {&F::mi_balG,           &F::mi_baumeigen, "mi_balG",           "Baum&gewicht"_w1252,       F8,     &F::mi_balGClick},
    {&F::mi_anzknoten,      &F::mi_baumeigen, "mi_anzknoten",      "&Knotenanzahl"_w1252,      F9,     &F::mi_anzknotenClick},
    {&F::mi_weg,            &F::mi_baumeigen, "mi_weg",            "mittlerer &Weg"_w1252,     F10,    &F::mi_wegClick},
};
// clang-format on

} // namespace

TF_Baum::TF_Baum(TFensterbau& bau) : TForm(bau)
{
    Caption = "Suchbaum-Demonstration";
    Bounds = {174, 148, 745, 489};
    ClientWidth = 737;
    ClientHeight = 435;
    WindowState = TWindowState::wsMaximized;
    Font = Fensterschrift;
    BaueMenue();
    Menu = &mm_quorbel;
    // The callbacks hold `this`, so the form has to stay at its address and outlive their use.
    // They read suchbaum when called, not now.
    OnActivate = [this] { FormActivate(); };
    OnClose = [this] { FormClose(); };
    HatInhalt = [this] { return suchbaum != nullptr; };

    // Caption, sizes, menu and callbacks are set above so that they are in place when the window
    // is created. Fenster() is asked for the paint box only after this call, and BeschreibeBaum
    // needs pb_baum.
    ErzeugeFenster();
    pb_baum = &Fenster().PaintBox();
    pb_baum->SetAccessibleName("Baumdiagramm");
    BeschreibeBaum();
}

TF_Baum::~TF_Baum() = default;

// Call it once per form: every item is appended to its parent's Items, so a second run would list
// them all twice.
void TF_Baum::BaueMenue()
{
    mm_quorbel.Name = "mm_quorbel";
    for (const TBaumartZeile& art : Baumarten()) {
        // The address of this element goes into mi_neuerbaum.Items below, so mi_baumarten must not
        // move its elements as it grows.
        TMenuItem& item = mi_baumarten.emplace_back();
        item.Name = art.item;
        item.Caption = art.caption;
        // Copies only the kind's code out of the row. BeschreibeBaum comes second because it reads
        // the baumart that NeuerBaum sets.
        item.OnClick = [this, art = art.art] {
            NeuerBaum(art);
            BeschreibeBaum();
        };
        mi_neuerbaum.Items.push_back(&item);
    }
    // Siblings appear in table order. A parent's row need not come before its children's, as Items
    // holds addresses of members that already exist: mi_preorder hangs under mi_export, and that
    // under mi_datei, whichever is linked first.
    for (const TMenuZeile& zeile : Menue) {
        TMenuItem& item = this->*zeile.item;
        item.Name = zeile.name;
        item.Caption = zeile.caption;
        item.ShortCut = zeile.taste;
        if (zeile.handler.sofort != nullptr)
            item.OnClick = [this, handler = zeile.handler.sofort] {
                (this->*handler)();
                BeschreibeBaum();
            };
        // This lambda is no coroutine itself; it hands the member pointer to Befehl by value, so
        // the waiting command does not depend on the lambda's captures.
        if (zeile.handler.befehl != nullptr)
            item.OnClick = [this, befehl = zeile.handler.befehl] { return Befehl(befehl); };
        (zeile.oben == nullptr ? mm_quorbel.Items : (this->*zeile.oben).Items).push_back(&item);
    }
}

void TF_Baum::FormActivate()
{
    Randomize();
    baumart = TBaumart::Integer;
}

void TF_Baum::FormClose() { suchbaum.reset(); }

// The menu's lambda still calls BeschreibeBaum after this returns, so Close has to leave the form
// and its paint box alive.
void TF_Baum::mi_beendenClick() { Close(); }

// Drops the old tree without asking. It must go whenever the kind changes: a node of one kind
// compared with a key of another raises EInvalidCast.
void TF_Baum::NeuerBaum(TBaumart art)
{
    suchbaum.reset();
    pb_baum->Refresh();
    baumart = art;
}

void TF_Baum::mi_aktualClick() { ZeichneBaum(suchbaum.get(), *pb_baum); }

// Describes the tree only once the command has finished, since until the last dialog is answered
// suchbaum is still the old tree.
TAufgabe<> TF_Baum::Befehl(TAufgabe<> (TF_Baum::*befehl)())
{
    co_await (this->*befehl)();
    BeschreibeBaum();
}

// suchbaum goes by reference, because the command stores the new root in it; baumart goes by
// value, so the command keeps the kind it started with.
TAufgabe<> TF_Baum::mi_einfuegenClick() { return Einfuegebefehl(suchbaum, baumart, *pb_baum); }
TAufgabe<> TF_Baum::mi_loeschenClick() { return Loeschbefehl(suchbaum, baumart, *pb_baum); }

TAufgabe<> TF_Baum::mi_preorderClick()
{
    return NochNichtImplementiert("PreOrder-Traversierung des Baumes");
}
TAufgabe<> TF_Baum::mi_inorderClick()
{
    return NochNichtImplementiert("InOrder-Traversierung des Baumes");
}
TAufgabe<> TF_Baum::mi_postorderClick()
{
    return NochNichtImplementiert("PostOrder-Traversierung des Baumes");
}
TAufgabe<> TF_Baum::mi_levelorderClick()
{
    return NochNichtImplementiert("LevelOrder-Traversierung des Baumes");
}
TAufgabe<> TF_Baum::mi_importClick()
{
    return NochNichtImplementiert("Import des Binärbaumes"_w1252);
}
TAufgabe<> TF_Baum::mi_ausgleichClick()
{
    return NochNichtImplementiert("Ausgleichen eines Knotens im Baum");
}
TAufgabe<> TF_Baum::mi_balHClick()
{
    return NochNichtImplementiert("Höhenbalance eines Knotens"_w1252);
}
TAufgabe<> TF_Baum::mi_balGClick()
{
    return NochNichtImplementiert("Gewichtsbalance eines Knotens");
}
TAufgabe<> TF_Baum::mi_anzknotenClick()
{
    return NochNichtImplementiert("Ermittlung der Knotenanzahl im Baum");
}
TAufgabe<> TF_Baum::mi_wegClick()
{
    return NochNichtImplementiert("Ermittlung der mittleren Weglänge im Baum"_w1252);
}

// The coroutine holds a view, not the characters. Its callers return the task instead of awaiting
// it, so `titel` must refer to text that outlives them, such as a literal.
TAufgabe<> NochNichtImplementiert(std::string_view titel)
{
    co_await ShowMessage(std::string(titel) + "\nDiese Option ist noch nicht implementiert.");
}

// Requires pb_baum to be set. The kind's name is passed separately because an empty tree is a null
// pointer and cannot tell its kind.
void TF_Baum::BeschreibeBaum()
{
    // Long enough for a tree a class builds by hand; a screen reader reads no more anyway.
    constexpr std::size_t Hoechstens = 2000;
    pb_baum->SetAccessibleDescription(
        BaumBeschreibung(suchbaum.get(), Baumart(baumart).name, Hoechstens));
}
