#pragma once
/// The kinds of tree the window offers, one row each: everything the window and its commands
/// know of a kind. A further kind of key is a class in keys/ and a row here.

#include "tree/suchbaum.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The kind of the window's tree, TF_Baum::baumart, by its code.
enum class TBaumart : std::int32_t { Integer = 0, String = 1, Punkt = 2, Adresse = 3 };

/// One field of a key, asked for in a dialog of its own. Texts are Windows-1252.
struct TSchluesselfeld {
    std::string_view einfuegePrompt;
    std::string_view loeschPrompt;
    /// The insert dialog's suggestion, drawn from the random generator.
    std::string (*vorschlag)();
};

struct TBaumartZeile {
    TBaumart art;
    /// The item under "Neuer Baum" that starts a tree of the kind: its name and caption.
    std::string_view item;
    std::string_view caption;
    /// How a screen reader names a tree of the kind: "Integer-Baum".
    std::string_view name;
    /// The fields of a key, in the order of the dialogs.
    std::span<const TSchluesselfeld> felder;
    /// The node for the answers, one per field, built with the kind's constructor. An answer
    /// that must be an integer and is not one raises EConvertError, and nothing is built.
    std::unique_ptr<TSuchBaum> (*baue)(const std::vector<std::string>& antworten);
    /// Einfuegen and Loeschen for a tree of the kind (EinfuegenFuer, LoeschenFuer of its class).
    std::unique_ptr<TSuchBaum> (*einfuegen)(std::unique_ptr<TSuchBaum>&& baum,
                                            std::unique_ptr<TSuchBaum>&& neu, bool& vorhanden);
    std::unique_ptr<TSuchBaum> (*loeschen)(std::unique_ptr<TSuchBaum>&& baum,
                                           const TSuchBaum& probe, bool& gefunden);
};

/// Every kind, in the order of the menu.
std::span<const TBaumartZeile> Baumarten();

/// The row of a kind.
const TBaumartZeile& Baumart(TBaumart art);
