#pragma once
/// Dialogs that answer from a script and write down what they were asked, installed for as
/// long as the object lives.

#include "gui/dialoge.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TSkriptDialoge : public TModaleDialoge {
public:
    /// Confirms the dialog with the text it was opened with.
    static constexpr const char* Unveraendert = "<ok>";
    /// Cancels the dialog.
    static constexpr const char* Abbrechen = "<abbrechen>";

    explicit TSkriptDialoge(std::deque<std::string> antworten = {})
        : antworten(std::move(antworten))
    {
    }

    /// The answers for the input dialogs still to come: a text to confirm, or one of the two
    /// markers above. A dialog with no answer left cancels.
    std::deque<std::string> antworten;
    /// One line per dialog or box: "Eingabe caption#prompt#text", "Information text",
    /// "Nachricht text", "Fehler text".
    std::vector<std::string> protokoll;
    /// Where set, answers the input dialogs instead of `antworten`: given the text a dialog
    /// opens with, the text to confirm, or nothing to cancel.
    std::function<std::optional<std::string>(const std::string&)> antwort;

    bool InputQuery(std::string_view caption, std::string_view prompt, std::string& text) override
    {
        protokoll.push_back("Eingabe " + std::string(caption) + "#" + std::string(prompt) + "#" +
                            text);
        if (antwort) {
            std::optional<std::string> bestaetigt = antwort(text);
            if (bestaetigt)
                text = std::move(*bestaetigt);
            return bestaetigt.has_value();
        }
        if (antworten.empty())
            return false;
        const std::string antwort = antworten.front();
        antworten.pop_front();
        if (antwort == Abbrechen)
            return false;
        if (antwort != Unveraendert)
            text = antwort;
        return true;
    }
    void ShowBox(const TMeldung& meldung) override
    {
        static constexpr const char* art[] = {"Nachricht ", "Information ", "Fehler "};
        protokoll.push_back(art[meldung.art] + std::string(meldung.text));
    }

private:
    /// Installed for the object's lifetime, from its construction on.
    TDialogeEingesetzt eingesetzt{*this};
};
