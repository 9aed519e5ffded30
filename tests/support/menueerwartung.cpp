/*
 * Holds the expected menu as constant tables and finds rows in them. The main table is built once,
 * on the first call, from shared caption paths and a shared message ending. The lookup by name
 * walks that same table, so both functions hand out references into one static vector, valid until
 * the program ends. A second, smaller table pairs the items that start a new tree with its kind,
 * and its names have to match rows of the main one.
 */
#include "support/menueerwartung.h"

#include "ui/baumbefehle.h"

#include <stdexcept>

namespace {

// Ending of the expected message for items that only announce a missing feature; the line break
// belongs to the text. The main table copies it on its first call, so that call must not come from
// the initialiser of a global in another source file, where this string might not be constructed
// yet.
const std::string Nni = "\nDiese Option ist noch nicht implementiert.";

// Each path runs from the menu bar downwards and must spell the captions as the rows of those
// menus do, marks included. The path of mi_integer is Neu: "&Bearbeiten" from mi_bearbeiten, then
// "&Neuer Baum" from mi_neuerbaum.
const std::vector<std::string> Datei{"&Datei"}, Export{"&Datei", "&Export"},
    Bearbeiten{"&Bearbeiten"}, Neu{"&Bearbeiten", "&Neuer Baum"}, Baum{"&Bearbeiten", "&Baum"},
    Knoten{"&Bearbeiten", "&Knoten"}, Ansicht{"&Ansicht"}, Eigen{"&Ansicht", "&Baumeigenschaften"};

} // namespace

const std::vector<TMenuErwartung>& Menueerwartung()
{
    // clang-format off
    static const std::vector<TMenuErwartung> zeilen{
        {"mi_datei",          {},         "&Datei",             "",    "menue"},
        {"mi_export",         Datei,      "&Export",            "",    "menue"},
        {"mi_preorder",       Export,     "P&reOrder",          "",    "Nachricht PreOrder-Traversierung des Baumes" + Nni},
        {"mi_inorder",        Export,     "&InOrder",           "",    "Nachricht InOrder-Traversierung des Baumes" + Nni},
        {"mi_postorder",      Export,     "&PostOrder",         "",    "Nachricht PostOrder-Traversierung des Baumes" + Nni},
        {"mi_levelorder",     Export,     "&LevelOrder",        "",    "Nachricht LevelOrder-Traversierung des Baumes" + Nni},
        {"mi_import",         Datei,      "&Import",            "",    "Nachricht Import des Binärbaumes" + Nni},
        {"MI_Trenner_Datei1", Datei,      "-",                  "",    "trenner"},
        {"mi_beenden",        Datei,      "&Beenden",           "",    "geschlossen"},
        {"mi_bearbeiten",     {},         "&Bearbeiten",        "",    "menue"},
        {"mi_neuerbaum",      Bearbeiten, "&Neuer Baum",        "",    "menue"},
        // No mark of their own: the menu gives them I, S, P and A.
        {"mi_integer",        Neu,        "&Integer",           "",    "baumart 0"},
        {"mi_string",         Neu,        "&String",            "",    "baumart 1"},
        {"mi_punkt",          Neu,        "&Punkt",             "",    "baumart 2"},
        {"mi_adresse",        Neu,        "&Adresse",           "",    "baumart 3"},
        {"mi_baum",           Bearbeiten, "&Baum",              "",    "menue"},
        {"mi_ausgleich",      Baum,       "&Ausgleichen",       "",    "Nachricht Ausgleichen eines Knotens im Baum" + Nni},
        {"mi_knoten",         Bearbeiten, "&Knoten",            "",    "menue"},
        {"mi_Einf",           Knoten,     "&Einfügen",          "F4",  "Eingabe Einfügen#Geben Sie die Zahl an:"},
        {"mi_entf",           Knoten,     "&Löschen",           "F3",  "Eingabe Löschen#Geben Sie die Wurzel an:"},
        {"mi_ansicht",        {},         "&Ansicht",           "",    "menue"},
        {"mi_aktual",         Ansicht,    "&Aktualisieren",     "F5",  "gezeichnet"},
        {"mi_baumeigen",      Ansicht,    "&Baumeigenschaften", "",    "menue"},
        {"mi_balH",           Eigen,      "Baum&höhe",          "F7",  "Nachricht Höhenbalance eines Knotens" + Nni},
        {"mi_balG",           Eigen,      "Baum&gewicht",       "F8",  "Nachricht Gewichtsbalance eines Knotens" + Nni},
        {"mi_anzknoten",      Eigen,      "&Knotenanzahl",      "F9",  "Nachricht Ermittlung der Knotenanzahl im Baum" + Nni},
        {"mi_weg",            Eigen,      "mittlerer &Weg",     "F10", "Nachricht Ermittlung der mittleren Weglänge im Baum" + Nni},
    };
    // clang-format on
    return zeilen;
}

// Compares the characters of the names, case included: "mi_Einf" finds its row, "mi_einf" throws.
// An unknown name raises an exception instead of giving a null or default row, so a misspelt name
// cannot pass as an expectation.
const TMenuErwartung& Menueerwartung(const std::string& name)
{
    // This calls the overload without arguments, so it is no recursion.
    for (const TMenuErwartung& zeile : Menueerwartung())
        if (name == zeile.name)
            return zeile;
    throw std::out_of_range("no menu item " + name);
}

const std::vector<TNeuerBaum>& NeueBaeume()
{
    // Walking the rows in order makes the fourth and fifth the same choice, so the fifth is made
    // while an address tree is already current.
    static const std::vector<TNeuerBaum> zeilen{{"mi_integer", TBaumart::Integer},
                                                {"mi_string", TBaumart::String},
                                                {"mi_punkt", TBaumart::Punkt},
                                                {"mi_adresse", TBaumart::Adresse},
                                                {"mi_adresse", TBaumart::Adresse}};
    return zeilen;
}
