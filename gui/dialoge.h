#pragma once
/// The modal dialogs and message boxes, as the commands call them. The calls go to the one
/// implementation installed: the application installs the real dialogs, a test its own. What
/// each box shows is the message box's rule (gui/meldung.h).
/// Every text is Windows-1252.

#include "gui/meldung.h"

#include <string>
#include <string_view>

class TDialoge {
public:
    virtual ~TDialoge() = default;

    /// Caption, prompt above one edit field (at most 255 characters) that starts with `text`
    /// wholly selected, "OK" (default) and "Abbrechen". True only for "OK", and only then is
    /// `text` replaced by what the field holds.
    virtual bool InputQuery(std::string_view caption, std::string_view prompt,
                            std::string& text) = 0;
    /// A message box: its caption (TMeldung::Caption), its icon, the text, "OK", the lines of
    /// the text no wider than Zeilenbreite allows.
    virtual void ShowBox(const TMeldung& meldung) = 0;

    /// Caption "Information", the information icon, the text, "OK".
    void InformationBox(std::string_view text) { ShowBox({TMeldung::Information, text}); }
    /// The application's title as caption, no icon, the text, "OK".
    void ShowMessage(std::string_view text) { ShowBox({TMeldung::Nachricht, text}); }
    /// The application's title as caption, the stop icon, the text as given, "OK".
    void ErrorBox(std::string_view text) { ShowBox({TMeldung::Fehler, text}); }
};

/// Installs the implementation that the calls below use and returns the one before.
TDialoge* SetzeDialoge(TDialoge* dialoge) noexcept;

/// Installs `dialoge` for as long as it lives, and then the implementation installed before.
class TDialogeEingesetzt {
public:
    explicit TDialogeEingesetzt(TDialoge& dialoge) noexcept : vorher(SetzeDialoge(&dialoge)) {}
    ~TDialogeEingesetzt() { SetzeDialoge(vorher); }
    TDialogeEingesetzt(const TDialogeEingesetzt&) = delete;
    TDialogeEingesetzt& operator=(const TDialogeEingesetzt&) = delete;

private:
    TDialoge* vorher;
};

bool InputQuery(std::string_view caption, std::string_view prompt, std::string& text);
void InformationBox(std::string_view text);
void ShowMessage(std::string_view text);
void ErrorBox(std::string_view text);
