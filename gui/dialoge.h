#pragma once
/// The modal dialogs and message boxes, as the commands call them. The calls go to the one
/// implementation installed: the application installs the real dialogs, a test its own.
/// Every text is Windows-1252.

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
    /// Caption "Information", the information icon, the text, "OK".
    virtual void InformationBox(std::string_view text) = 0;
    /// The application's title as caption, no icon, the text, "OK".
    virtual void ShowMessage(std::string_view text) = 0;
    /// The application's title as caption, the stop icon, the text as given, "OK".
    virtual void ErrorBox(std::string_view text) = 0;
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

/// The message of an error as the error box shows it: a full stop is appended when the last
/// character has a greater code than ".".
std::string MitPunkt(std::string meldung);

/// Runs an event handler. An exception it raises goes no further: its message is shown in
/// the error box, and the event loop goes on.
template <typename Handler>
void FuehreAus(Handler&& handler) noexcept;

void ZeigeFehler(std::string_view meldung) noexcept;
void ZeigeAktuellenFehler() noexcept;

template <typename Handler>
void FuehreAus(Handler&& handler) noexcept
{
    try {
        handler();
    } catch (...) {
        ZeigeAktuellenFehler();
    }
}
