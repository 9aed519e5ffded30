#pragma once
/// The dialogs and message boxes, as the commands wait for them: `co_await InputQuery(...)`,
/// `co_await InformationBox(...)` (gui/warten.h). The calls go to the one implementation
/// installed: the application installs the real dialogs, a test its own. A dialog answers at
/// once, where it is a modal loop (TModaleDialoge: Qt, Win32, the tests' scripted dialogs), or
/// later, once the user has answered (the page). What each box shows is the message box's rule
/// (gui/meldung.h).
/// Every text is Windows-1252.

#include "gui/meldung.h"
#include "gui/warten.h"

#include <optional>
#include <string>
#include <string_view>

/// A box has no answer but that it was closed.
struct TGeschlossen {};

/// The input dialog's answer: the field's text for "OK", nothing for "Abbrechen".
using TEingabeAntwort = TDialogAntwort<std::optional<std::string>>;
/// A box's answer: that it was closed.
using TBoxAntwort = TDialogAntwort<TGeschlossen>;

class TDialoge {
public:
    virtual ~TDialoge() = default;

    /// Opens the input dialog: caption, prompt above one edit field (at most 255 characters)
    /// that starts with `text` wholly selected, "OK" (default) and "Abbrechen". The answer goes
    /// to `antwort`, before the call returns or once the user has answered. The texts are valid
    /// for the call only.
    virtual void Frage(std::string_view caption, std::string_view prompt, std::string_view text,
                       TEingabeAntwort& antwort) = 0;
    /// Opens a message box: its caption (TMeldung::Caption), its icon, the text, "OK", the lines
    /// of the text no wider than Zeilenbreite allows. `antwort` is given once it is closed.
    virtual void Zeige(const TMeldung& meldung, TBoxAntwort& antwort) = 0;

    /// The command that waits for `antwort` has been released before the answer came: the
    /// answer must not be given any more. Nothing to do for a dialog that answers at once.
    virtual void Vergiss(const TEingabeAntwort& antwort) noexcept { (void)antwort; }
    virtual void Vergiss(const TBoxAntwort& antwort) noexcept { (void)antwort; }
};

/// Dialogs that are modal loops: each call returns once the user has answered, and the answer
/// is there before the command could wait for it.
class TModaleDialoge : public TDialoge {
public:
    /// The input dialog as described for Frage. True only for "OK", and only then is `text`
    /// replaced by what the field holds.
    virtual bool InputQuery(std::string_view caption, std::string_view prompt,
                            std::string& text) = 0;
    /// A message box as described for Zeige.
    virtual void ShowBox(const TMeldung& meldung) = 0;

    /// Caption "Information", the information icon, the text, "OK".
    void InformationBox(std::string_view text) { ShowBox({TMeldung::Information, text}); }
    /// The application's title as caption, no icon, the text, "OK".
    void ShowMessage(std::string_view text) { ShowBox({TMeldung::Nachricht, text}); }
    /// The application's title as caption, the stop icon, the text as given, "OK".
    void ErrorBox(std::string_view text) { ShowBox({TMeldung::Fehler, text}); }

    void Frage(std::string_view caption, std::string_view prompt, std::string_view text,
               TEingabeAntwort& antwort) final;
    void Zeige(const TMeldung& meldung, TBoxAntwort& antwort) final;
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

/// The wait for the input dialog: `co_await` gives true only for "OK", and only then is `text`
/// replaced by what the field holds. The dialog opens when the command begins to wait.
class [[nodiscard]] TEingabeWarten : public TEingabeAntwort {
public:
    TEingabeWarten(std::string_view caption, std::string_view prompt, std::string& text) noexcept
        : caption(caption), prompt(prompt), text(text)
    {
    }
    ~TEingabeWarten();

    bool await_ready() const noexcept { return false; }
    bool await_suspend(koro::coroutine_handle<> wartend);
    bool await_resume();

private:
    std::string_view caption;
    std::string_view prompt;
    std::string& text;
    TDialoge* gefragt = nullptr;
};

/// The wait for a message box, until it is closed. The box opens when the command begins to
/// wait; it holds its own copy of the text.
class [[nodiscard]] TBoxWarten : public TBoxAntwort {
public:
    TBoxWarten(TMeldung::TArt art, std::string_view text) : art(art), text(text) {}
    ~TBoxWarten();

    bool await_ready() const noexcept { return false; }
    bool await_suspend(koro::coroutine_handle<> wartend);
    void await_resume() noexcept {}

private:
    TMeldung::TArt art;
    std::string text;
    TDialoge* gefragt = nullptr;
};

/// The installed dialogs' input dialog, to wait for (TEingabeWarten).
inline TEingabeWarten InputQuery(std::string_view caption, std::string_view prompt,
                                 std::string& text) noexcept
{
    return TEingabeWarten(caption, prompt, text);
}
/// The boxes of TModaleDialoge, from the installed dialogs, to wait for until closed.
inline TBoxWarten InformationBox(std::string_view text)
{
    return TBoxWarten(TMeldung::Information, text);
}
inline TBoxWarten ShowMessage(std::string_view text)
{
    return TBoxWarten(TMeldung::Nachricht, text);
}
inline TBoxWarten ErrorBox(std::string_view text) { return TBoxWarten(TMeldung::Fehler, text); }
