#pragma once
/// The insert and delete commands as a table of cases: what the user answers in each dialog
/// and what comes of it. The same rows are run through scripted dialogs (tests/ui) and through
/// each backend's real dialogs, typed key by key. Texts are UTF-8, as the user types and reads
/// them; a test converts at the crossing into the program.

#include "tree/suchbaum.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

struct TBefehlsfall {
    /// A unique name for the row in test output.
    const char* name;
    /// The tree kind, ArtInteger to ArtAdresse.
    std::int32_t art;
    /// The window's tree before the command.
    std::function<std::unique_ptr<TSuchBaum>()> vorher;
    /// The insert command, or else the delete command.
    bool einfuegen;
    /// What the user does in each dialog, in order: the text typed over the pre-filled one
    /// and confirmed, or Ok (confirm what is there) or Abbrechen (cancel).
    std::vector<std::string> antworten;
    /// The dialogs that open, in order, as "caption#prompt#pre-filled text", the pre-filled
    /// text a regular expression.
    std::vector<std::string> dialoge;
    /// The tree afterwards in the notation of BaumText; a "~" in front makes it a regular
    /// expression.
    std::string baum;
    /// The outcome: Gezeichnet (the tree is drawn, no box), "Information <text>" or
    /// "Fehler <text>" (the information box or the error box with that text).
    std::string ergebnis;
};

inline const std::string Ok = "<ok>";
inline const std::string Abbrechen = "<abbrechen>";
inline const std::string Gezeichnet = "gezeichnet";

const std::vector<TBefehlsfall>& Befehlsfaelle();

/// Names the row in GoogleTest's output instead of dumping its bytes.
void PrintTo(const TBefehlsfall& fall, std::ostream* aus);
