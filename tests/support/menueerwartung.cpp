/*
 * Holds the expected main menu as a fixed table, one row per item with its name, the captions of
 * the menus above it, its own caption, its shortcut and the effect of choosing it. Small helpers
 * build the effects, so that a row reads as one line. Callers take the whole table or look up one
 * row by name, and a second, shorter table pairs menu items with the kind of tree they start. Both
 * tables are built on the first call and handed out by reference. The rows copy constants of this
 * file, so the first call must not come from the initialisation of a static object in another
 * source file, which may run before these constants exist.
 */
#include "support/menueerwartung.h"

#include "ui/baumbefehle.h"

#include <stdexcept>

namespace {

// The leading line break puts this sentence on a second line below the title that each row
// prepends.
const std::string Nni = "\nDiese Option ist noch nicht implementiert.";

// Effects without any text or tree kind; the fields not named here keep their defaults.
const TWirkung Menue{.art = TWirkung::Menue}, Trenner{.art = TWirkung::Trenner},
    Gezeichnet{.art = TWirkung::Gezeichnet}, Geschlossen{.art = TWirkung::Geschlossen};
TWirkung Nachricht(std::string text) { return {.art = TWirkung::Nachricht, .text = text}; }
TWirkung Eingabe(std::string caption, std::string prompt)
{
    // Designated initialisers must follow the order in which TWirkung declares its fields.
    return {.art = TWirkung::Eingabe, .caption = caption, .prompt = prompt};
}
TWirkung NeueArt(TBaumart art) { return {.art = TWirkung::Baumart, .baumart = art}; }

// Paths from the menu bar down to the parent, each part spelt with its & exactly as in the
// parent's own row: mi_balH lies under Eigen, whose parts are the captions of mi_ansicht and
// mi_baumeigen. A caption changed in the table must change here too.
const std::vector<std::string> Datei{"&Datei"}, Export{"&Datei", "&Export"},
    Bearbeiten{"&Bearbeiten"}, Neu{"&Bearbeiten", "&Neuer Baum"}, Baum{"&Bearbeiten", "&Baum"},
    Knoten{"&Bearbeiten", "&Knoten"}, Ansicht{"&Ansicht"}, Eigen{"&Ansicht", "&Baumeigenschaften"};

} // namespace

const std::vector<TMenuErwartung>& Menueerwartung()
{
    // clang-format off
    static const std::vector<TMenuErwartung> zeilen{
        {"mi_datei",          {},         "&Datei",             "",    Menue},
        {"mi_export",         Datei,      "&Export",            "",    Menue},
        {"mi_preorder",       Export,     "P&reOrder",          "",    Nachricht("PreOrder-Traversierung des Baumes" + Nni)},
        {"mi_inorder",        Export,     "&InOrder",           "",    Nachricht("InOrder-Traversierung des Baumes" + Nni)},
        {"mi_postorder",      Export,     "&PostOrder",         "",    Nachricht("PostOrder-Traversierung des Baumes" + Nni)},
        {"mi_levelorder",     Export,     "&LevelOrder",        "",    Nachricht("LevelOrder-Traversierung des Baumes" + Nni)},
        {"mi_import",         Datei,      "&Import",            "",    Nachricht("Import des Binärbaumes" + Nni)},
        {"MI_Trenner_Datei1", Datei,      "-",                  "",    Trenner},
        {"mi_beenden",        Datei,      "&Beenden",           "",    Geschlossen},
        {"mi_bearbeiten",     {},         "&Bearbeiten",        "",    Menue},
        {"mi_neuerbaum",      Bearbeiten, "&Neuer Baum",        "",    Menue},
        // No mark of their own: the menu gives them I, S, P and A.
        {"mi_integer",        Neu,        "&Integer",           "",    NeueArt(TBaumart::Integer)},
        {"mi_string",         Neu,        "&String",            "",    NeueArt(TBaumart::String)},
        {"mi_punkt",          Neu,        "&Punkt",             "",    NeueArt(TBaumart::Punkt)},
        {"mi_adresse",        Neu,        "&Adresse",           "",    NeueArt(TBaumart::Adresse)},
        {"mi_baum",           Bearbeiten, "&Baum",              "",    Menue},
        {"mi_ausgleich",      Baum,       "&Ausgleichen",       "",    Nachricht("Ausgleichen eines Knotens im Baum" + Nni)},
        {"mi_knoten",         Bearbeiten, "&Knoten",            "",    Menue},
        {"mi_Einf",           Knoten,     "&Einfügen",          "F4",  Eingabe("Einfügen", "Geben Sie die Zahl an:")},
        {"mi_entf",           Knoten,     "&Löschen",           "F3",  Eingabe("Löschen", "Geben Sie die Wurzel an:")},
        {"mi_ansicht",        {},         "&Ansicht",           "",    Menue},
        {"mi_aktual",         Ansicht,    "&Aktualisieren",     "F5",  Gezeichnet},
        {"mi_baumeigen",      Ansicht,    "&Baumeigenschaften", "",    Menue},
        {"mi_balH",           Eigen,      "Baum&höhe",          "F7",  Nachricht("Höhenbalance eines Knotens" + Nni)},
        {"mi_balG",           Eigen,      "Baum&gewicht",       "F8",  Nachricht("Gewichtsbalance eines Knotens" + Nni)},
        {"mi_anzknoten",      Eigen,      "&Knotenanzahl",      "F9",  Nachricht("Ermittlung der Knotenanzahl im Baum" + Nni)},
        {"mi_weg",            Eigen,      "mittlerer &Weg",     "F10", Nachricht("Ermittlung der mittleren Weglänge im Baum" + Nni)},
    };
    // clang-format on
    return zeilen;
}

// The match is exact and case-sensitive: "mi_Einf" finds its row, "mi_einf" throws. The reference
// points into the static table, so it stays valid after the call.
const TMenuErwartung& Menueerwartung(const std::string& name)
{
    for (const TMenuErwartung& zeile : Menueerwartung())
        if (name == zeile.name)
            return zeile;
    // A mistyped name fails here and is quoted in the message, instead of yielding some default
    // row.
    throw std::out_of_range("no menu item " + name);
}

// The kinds here must agree with the NeueArt effects of the same items in Menueerwartung.
const std::vector<TNeuerBaum>& NeueBaeume()
{
    static const std::vector<TNeuerBaum> zeilen{{"mi_integer", TBaumart::Integer},
                                                {"mi_string", TBaumart::String},
                                                {"mi_punkt", TBaumart::Punkt},
                                                {"mi_adresse", TBaumart::Adresse},
                                                {"mi_adresse", TBaumart::Adresse}};
    return zeilen;
}
