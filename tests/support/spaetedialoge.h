#pragma once
/// Dialogs that answer later, as the page's do: a call opens the dialog, writes it down and
/// returns, and the command waits until the test answers it. Installed for as long as the
/// object lives.

#include "gui/dialoge.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

class TSpaeteDialoge : public TDialoge {
public:
    /// One line per dialog or box opened, as TSkriptDialoge writes them: "Eingabe
    /// caption#prompt#text", "Information text", "Nachricht text", "Fehler text".
    std::vector<std::string> protokoll;
    /// Waits withdrawn because their command was released while it waited.
    int vergessen = 0;

    /// Whether a dialog or a box is open, waiting for its answer.
    bool Offen() const noexcept { return eingabe != nullptr || box != nullptr; }
    bool EingabeOffen() const noexcept { return eingabe != nullptr; }
    bool BoxOffen() const noexcept { return box != nullptr; }

    /// "OK" with `text` in the field, or "Abbrechen" for nothing; the command goes on within the
    /// call.
    void Antworte(std::optional<std::string> text)
    {
        if (eingabe == nullptr)
            throw std::logic_error("no input dialog is open");
        std::exchange(eingabe, nullptr)->Gib(std::move(text));
    }
    /// The open box's "OK".
    void Schliesse()
    {
        if (box == nullptr)
            throw std::logic_error("no box is open");
        std::exchange(box, nullptr)->Gib({});
    }

    void Frage(std::string_view caption, std::string_view prompt, std::string_view text,
               TEingabeAntwort& antwort) override
    {
        if (Offen())
            throw std::logic_error("a second dialog opened while one waits");
        protokoll.push_back("Eingabe " + std::string(caption) + "#" + std::string(prompt) + "#" +
                            std::string(text));
        eingabe = &antwort;
    }
    void Zeige(const TMeldung& meldung, TBoxAntwort& antwort) override
    {
        if (Offen())
            throw std::logic_error("a second dialog opened while one waits");
        static constexpr const char* art[] = {"Nachricht ", "Information ", "Fehler "};
        protokoll.push_back(art[meldung.art] + std::string(meldung.text));
        box = &antwort;
    }
    void Vergiss(const TEingabeAntwort& antwort) noexcept override
    {
        if (eingabe == &antwort) {
            eingabe = nullptr;
            ++vergessen;
        }
    }
    void Vergiss(const TBoxAntwort& antwort) noexcept override
    {
        if (box == &antwort) {
            box = nullptr;
            ++vergessen;
        }
    }

private:
    TEingabeAntwort* eingabe = nullptr;
    TBoxAntwort* box = nullptr;
    TDialogeEingesetzt eingesetzt{*this};
};
